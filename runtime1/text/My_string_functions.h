#pragma once
// The general string library: splitting, joining, string lists, cleaning,
// case, numbers, words and code pages.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Classifies `count` characters of `text` into `types` (one 16-bit word per
// character; `infoType` 1, 2 or 4 for CT_CTYPE1, CT_CTYPE2, CT_CTYPE3).
// With `wide` the text is UTF-16, otherwise 8-bit text in the locale's code
// page. True when the classification succeeded.
VX_EXPORT bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                                     uint16_t* types);

// ---- Readable character codes ----

// Replaces readable character codes by the characters: "{CHR(n)}" (either
// case; n decimal, or hexadecimal as "x41", "$41" or "41h") and "#n" (decimal)
// or "#x41;" ("#" then one or more of "Xx$Hh", hexadecimal digits and an
// optional ";"). A code outside 1..0x10FFFF, or one whose number does not
// read, stays as typed; such a "#" code also ends the search for more "#" codes.
VX_EXPORT std::u16string VXFormattedReadableStringToWorkString(std::u16string_view text);
// Writes every character below `limit` as "{CHR(" + its decimal code + ")}".
VX_EXPORT std::u16string VXFormattedWorkStringToReadableString(std::u16string_view text, uint32_t limit);
// Upper-cases a number text and marks hexadecimal with a leading "$": a
// leading "X" becomes "$", a trailing "H" is dropped and "$" put in front.
VX_EXPORT std::u16string BracedNumberStrToDigitalformat(std::u16string_view number);

// ---- Joining, cleaning and case ----

// list + separator + item, the separator only when list is not empty.
VX_EXPORT std::u16string AddToListWithSeparatorIfNeeded(std::u16string_view list, std::u16string_view item,
                                                        std::u16string_view separator);
// Every run of blanks (code 32) reduced to one blank.
VX_EXPORT std::u16string StrippedDoubleSpaces(std::u16string_view s);
// s lower-cased with its first character upper-cased; with `everyWord` also
// every character after one of code 0-47, 58-64 or 91-96.
VX_EXPORT std::u16string TitleCase(std::u16string_view s, bool everyWord);

}  // namespace vx
