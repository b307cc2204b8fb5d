#pragma once
// The translatable texts of the standard column headings and their hints,
// found by number.
//
// Numbering: column c (from 0) of the list kind whose list_type value is t
// has the heading number (t + 1) * 100 + c, so the word list's columns are
// 100 to 108 and the statistics list's 2000 to 2077. The hint of a column
// has the heading number plus 32768 (bit 15 set). The word lists made from
// other lists (list_type 6 to 9 and 23) show the word list's columns and have
// no texts of their own; neither do kinds without standard columns.
//
// The texts are constant data of the library; calls need no set-up and may
// come from any thread.
#include <cstdint>
#include <string>

#include "platform/Export.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// Added to a heading number to give the number of its hint.
inline constexpr int32_t kHintNumberOffset = 32768;

// The heading number of column `column` of list kind `kind`.
constexpr int32_t HeadingNumber(list_type kind, int32_t column) {
  return (static_cast<int32_t>(kind) + 1) * 100 + column;
}

// The text numbered n (a heading, or a hint with bit 15 set), or an empty
// string for a number that has none. A column without a hint has no text at
// its hint's number.
VX_EXPORT std::u16string WideHStringFromN(int32_t n);

}  // namespace vx
