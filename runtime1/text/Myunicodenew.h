#pragma once
// Small helpers for zero-terminated buffers, tab expansion, the fixed
// search-word buffer of stored settings, typed character codes ("{CHR(n)}"
// and "#n") and text measuring.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/TextMeasure.h"

namespace vx {

// A search word as typed: 80 UTF-16 units and a terminating 0.
using search_word_type32 = std::array<char16_t, 81>;

// Newly allocated zero-terminated copies of `count` units of `source`; a
// null source or a count <= 0 gives a new empty string. Free them with
// DeletePAnsichar / DeletePWideChar.
VX_EXPORT char* CheckedNewLenPAnsichar(const char* source, int count);
VX_EXPORT char16_t* CheckedNewLenPchar(const char16_t* source, int count);
// Newly allocated copies of a zero-terminated text; null for a null or
// empty text.
VX_EXPORT char* MyNewPAnsichar(const char* text);
VX_EXPORT char16_t* MyNewPChar(const char16_t* text);
VX_EXPORT void DeletePAnsichar(char* text);
VX_EXPORT void DeletePWideChar(char16_t* text);

// 1-based position of the first `c` at or after `start` (a start below 1
// counts as 1), or 0.
VX_EXPORT int StrScanIndex(std::u16string_view text, char16_t c, int start);

// Every TAB replaced by `n` blanks (removed when n <= 0).
VX_EXPORT std::u16string ExpandTabbedWideString(std::u16string_view text, int n);

// Zero-fills the buffer, then copies in the first 80 units of the text.
VX_EXPORT void StringToSearch_word_type32(std::u16string_view text, search_word_type32& buffer);
// The text up to the buffer's first 0 unit.
VX_EXPORT std::u16string Search_word_type32ToString(const search_word_type32& buffer);

// U+001B, the internal code of the "#" wildcard.
VX_EXPORT bool IsHashSymbol(char16_t c);
VX_EXPORT bool IsHashOrBrace(char16_t c);

// Replaces typed character codes in place: first every "{CHR(n)}" (the
// mark found case-insensitively), then every "#" followed by decimal
// digits, by the character with code n. Returns the code of the last
// character inserted, or -1. A code that does not parse as a number up to
// U+10FFFF, or a ")}" before "{CHR(", ends the braced pass and leaves that
// text as it is; codes above U+FFFF become a surrogate pair.
VX_EXPORT int MyFormatValidNumberStr(std::u16string& text);

// Fills sizeInBytes / 2 units with `c`.
VX_EXPORT void FillWChar(char16_t* buffer, int sizeInBytes, char16_t c);

// With count > 0, the extent of the first `count` units; otherwise, or on
// failure, the size is (0, 0) and the result false.
VX_EXPORT bool GetTextExtentW(HDC dc, const char16_t* text, int count, TSize& size);

// The shape of the platform's GetTextExtentExPointW. The process has one
// such measuring routine, MyGetTextExtentExPointW, which starts as the
// platform's own; a host may put its own there before measuring starts.
using TGetTextExtentExPointWFunc = bool (*)(HDC dc, const char16_t* lpszStr, int cchString, int nMaxExtent,
                                            int& lpnFit, std::vector<int>& alpDX, TSize& lpSize);
VX_EXPORT extern TGetTextExtentExPointWFunc MyGetTextExtentExPointW;

// What the unit does when the library is unloaded (it runs then by itself):
// notes "quit myUnicodeNew, " in the log when the log is kept.
VX_EXPORT void FinaliseMyunicodenew();

}  // namespace vx
