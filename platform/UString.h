#pragma once
// UTF-16 text, the system's one string type, and its conversions.
//
// Text is std::u16string / char16_t throughout (never wchar_t, which is 32-bit
// here). 8-bit text is std::string of bytes in a named code page. Positions
// handed to or returned by the helpers at the bottom are 1-based, as the rest
// of the system counts them; 0 means "not found".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The two halves of a UTF-16 surrogate pair.
constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// UTF-8 to UTF-16. Ill-formed sequences (overlong forms, surrogates, values
// past U+10FFFF, truncated sequences) each become one U+FFFD.
VX_EXPORT std::u16string Utf8ToUtf16(std::string_view utf8);
// The same, appended to `out`: a caller that decodes block after block
// reuses one string's memory.
VX_EXPORT void AppendUtf8ToUtf16(std::string_view utf8, std::u16string& out);

// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
VX_EXPORT std::string Utf16ToUtf8(std::u16string_view utf16);
// The same, appended to `out`.
VX_EXPORT void AppendUtf16ToUtf8(std::u16string_view utf16, std::string& out);

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or
// values past U+10FFFF).
VX_EXPORT bool IsWellFormedUtf8(std::string_view bytes);

// File names from the operating system are bytes that are usually, but not
// always, UTF-8. These two map them to UTF-16 and back without loss: each byte
// that is not part of a well-formed sequence becomes the lone surrogate
// U+DC00 + byte, and such surrogates turn back into the byte.
VX_EXPORT std::u16string FileNameToUtf16(std::string_view bytes);
VX_EXPORT std::string Utf16ToFileName(std::u16string_view name);

// Length of a zero-terminated UTF-16 text; 0 for a null pointer.
VX_EXPORT size_t StrLenW(const char16_t* s);

// ASCII-only case folding, for names and tags where locale rules must not apply.
VX_EXPORT std::u16string AsciiUpper(std::u16string_view s);
VX_EXPORT std::u16string AsciiLower(std::u16string_view s);
VX_EXPORT bool SameTextAscii(std::u16string_view a, std::u16string_view b);

// The text without the blanks and control characters (codes up to U+0020)
// at either end, as the run-time library's Trim does.
VX_EXPORT std::u16string_view TrimView(std::u16string_view s);
VX_EXPORT std::u16string Trim(std::u16string_view s);

// Decimal text of an integer, as UTF-16.
VX_EXPORT std::u16string IntToStr(long long value);

// ---- 1-based position helpers, for UTF-16 and 8-bit strings alike ----

// Position of the first `sub` in `s` at or after position `offset`, or 0.
// An empty `sub` or an offset outside 1..length gives 0.
template <class CharT>
int Pos(std::basic_string_view<CharT> sub, std::basic_string_view<CharT> s, int offset = 1) {
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  size_t at = s.find(sub, static_cast<size_t>(offset - 1));
  return at == std::basic_string_view<CharT>::npos ? 0 : static_cast<int>(at + 1);
}
inline int Pos(std::u16string_view sub, std::u16string_view s, int offset = 1) {
  return Pos<char16_t>(sub, s, offset);
}
inline int Pos(std::string_view sub, std::string_view s, int offset = 1) {
  return Pos<char>(sub, s, offset);
}

// Up to `count` characters from position `index`. An index below 1 counts
// as 1; an index past the end or a count <= 0 gives the empty string.
template <class CharT>
std::basic_string<CharT> Copy(std::basic_string_view<CharT> s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
  return std::basic_string<CharT>(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}
inline std::u16string Copy(std::u16string_view s, int index, int count) {
  return Copy<char16_t>(s, index, count);
}
inline std::string Copy(std::string_view s, int index, int count) { return Copy<char>(s, index, count); }

// Removes up to `count` characters from position `index`; an index outside
// 1..length or a count <= 0 leaves the string as it is.
template <class CharT>
void Delete(std::basic_string<CharT>& s, int index, int count) {
  if (index < 1 || count <= 0 || static_cast<size_t>(index) > s.size()) return;
  s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

// Inserts `sub` so that it starts at position `index`; an index below 1
// counts as 1 and one past the end appends.
template <class CharT>
void Insert(std::basic_string_view<CharT> sub, std::basic_string<CharT>& s, int index) {
  if (index < 1) index = 1;
  size_t at = static_cast<size_t>(index - 1);
  if (at > s.size()) at = s.size();
  s.insert(at, sub);
}
inline void Insert(std::u16string_view sub, std::u16string& s, int index) { Insert<char16_t>(sub, s, index); }
inline void Insert(std::string_view sub, std::string& s, int index) { Insert<char>(sub, s, index); }

}  // namespace vx
