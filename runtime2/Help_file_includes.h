#pragma once
// Help-topic names from a help-map file. A help-map line has the form
//   name  =  topic-number  anything
// (blanks around "=" optional, the number in decimal digits); the file may be
// UTF-16 or UTF-8 with a byte-order mark, else it is read in the system's
// 8-bit code page.
#include <cstdint>
#include <string>

#include "platform/Export.h"

namespace vx {

// The name that the first line of the help-map file with topic `number`
// gives it: the trimmed line's leading run of characters above U+0020 (so a
// line "name=1240" answers with all of "name=1240"). Lines without "=", and
// lines whose digits after "=" and its blanks are missing, of another
// script or too many for a signed 32-bit number, never match. Empty when no
// line matches. A missing or unreadable file raises EFileError.
VX_EXPORT std::u16string NameFromNumber(int32_t number, const std::u16string& fileName);

}  // namespace vx
