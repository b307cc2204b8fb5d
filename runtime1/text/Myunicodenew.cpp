/*
 * Allocates and frees zero-terminated char and char16_t copies, scans and expands UTF-16 text,
 * moves text in and out of the fixed search-word buffer, and rewrites typed character codes into
 * characters. MyFormatValidNumberStr runs ReplaceBracedCodes first and passes its result on to
 * ReplaceHashCodes, and both turn a parsed number into one or two units through CharacterOf. Text
 * measuring goes through the replaceable MyGetTextExtentExPointW hook, which starts out pointing
 * at a forwarder to the platform call. A static object runs FinaliseMyunicodenew when static
 * objects are destroyed.
 */
#include "runtime1/text/Myunicodenew.h"

#include <algorithm>
#include <cstring>

#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {
namespace {

// Allocates count + 1 units and writes the terminator itself, so a zero count with a null source
// is allowed because memcpy is then skipped.
template <class C>
C* NewCopy(const C* source, size_t count) {
  C* copy = new C[count + 1];
  if (count > 0) std::memcpy(copy, source, count * sizeof(C));
  copy[count] = 0;
  return copy;
}

// Counts units up to the first 0, so the text must be terminated.
template <class C>
size_t Length(const C* text) {
  size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

template <class C>
C* CheckedNewLen(const C* source, int count) {
  // A null source or a count of zero or less still yields a one-unit buffer holding only the
  // terminator, so callers always get something to pass to delete[].
  if (source == nullptr || count <= 0) return NewCopy<C>(nullptr, 0);
  return NewCopy(source, static_cast<size_t>(count));
}

template <class C>
C* NewOrNull(const C* text) {
  if (text == nullptr || text[0] == 0) return nullptr;
  return NewCopy(text, Length(text));
}

constexpr long kLastCodePoint = 0x10FFFF;

// Decimal digits only, as a code point; -1 when empty, not all digits or
// past U+10FFFF.
long ParseCode(std::u16string_view digits) {
  // Checking the limit after every digit keeps n small: "99999999999" already fails at its seventh
  // digit, because 9999999 is above 1114111.
  if (digits.empty()) return -1;
  long n = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
    if (n > kLastCodePoint) return -1;
  }
  return n;
}

// Codes above U+FFFF are split into a surrogate pair, e.g. 128512 (0x1F600): v = 0xF600, 0xD800 +
// 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
std::u16string CharacterOf(long code) {
  if (code <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(code));
  const long v = code - 0x10000;
  return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

// "{CHR(n)}" codes; returns the last code inserted or `result`.
int ReplaceBracedCodes(std::u16string& text, int result) {
  static constexpr std::u16string_view kOpen = u"{CHR(";
  static constexpr std::u16string_view kClose = u")}";
  for (;;) {
    // The mark is searched in an uppercased copy so that "{chr(" also matches, and that position
    // is then used on `text`, so the copy must keep the same length.
    const size_t p = AsciiUpper(text).find(kOpen);
    // q is the first ")}" anywhere in the text, not the first one after p, so a stray ")}" in
    // front of the mark ends the pass.
    const size_t q = text.find(kClose);
    if (p == std::u16string::npos || q == std::u16string::npos || q < p + kOpen.size()) return result;
    const long code = ParseCode(std::u16string_view(text).substr(p + kOpen.size(), q - p - kOpen.size()));
    if (code < 0) return result;
    // Replaces everything from '{' through '}': in "a{chr(65)}b", p = 1 and q = 8, so 9 units
    // become "A", giving "aAb".
    text.replace(p, q + kClose.size() - p, CharacterOf(code));
    result = static_cast<int>(code);
  }
}

// "#n" codes.
int ReplaceHashCodes(std::u16string& text, int result) {
  size_t from = 0;
  for (;;) {
    const size_t hash = text.find(u'#', from);
    if (hash == std::u16string::npos) return result;
    MyYieldProcess();
    size_t end = hash + 1;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
    const long code = ParseCode(std::u16string_view(text).substr(hash + 1, end - hash - 1));
    // A '#' without digits, or with a number past the limit, stays as it is, and the scan goes on
    // after it.
    if (code < 0) {
      from = hash + 1;
      continue;
    }
    text.replace(hash, end - hash, CharacterOf(code));
    result = static_cast<int>(code);
    // The scan restarts at the inserted character, so an inserted '#' is looked at again: "#35#36"
    // becomes "##36" and then "#$".
    from = hash;
  }
}

struct MyunicodenewFinaliser {
  // Calls GetLogFilename in the constructor so that the logging state is set up before this object
  // and is therefore destroyed after it.
  MyunicodenewFinaliser() { (void)GetLogFilename(); }  // the log outlives this unit
  ~MyunicodenewFinaliser() { FinaliseMyunicodenew(); }
};
const MyunicodenewFinaliser kFinaliser;

// The hook's starting value, which forwards every argument to the platform call unchanged.
bool PlatformTextExtentExPoint(HDC dc, const char16_t* text, int count, int maxExtent, int& fit,
                               std::vector<int>& dx, TSize& size) {
  return GetTextExtentExPointW(dc, text, count, maxExtent, fit, dx, size);
}

}  // namespace

TGetTextExtentExPointWFunc MyGetTextExtentExPointW = PlatformTextExtentExPoint;

char* CheckedNewLenPAnsichar(const char* source, int count) { return CheckedNewLen(source, count); }
char16_t* CheckedNewLenPchar(const char16_t* source, int count) { return CheckedNewLen(source, count); }
char* MyNewPAnsichar(const char* text) { return NewOrNull(text); }
char16_t* MyNewPChar(const char16_t* text) { return NewOrNull(text); }
// Pairs with the new[] in NewCopy, so buffers from the functions above must be released here and
// nowhere else.
void DeletePAnsichar(char* text) { delete[] text; }
void DeletePWideChar(char16_t* text) { delete[] text; }

int StrScanIndex(std::u16string_view text, char16_t c, int start) {
  // Turns the 1-based start into a 0-based offset, e.g. start 3 in "abcabc" searches from 2, finds
  // 'b' at 4 and returns 5.
  const size_t from = static_cast<size_t>(std::max(start, 1) - 1);
  if (from >= text.size()) return 0;
  const size_t at = text.find(c, from);
  return at == std::u16string_view::npos ? 0 : static_cast<int>(at + 1);
}

std::u16string ExpandTabbedWideString(std::u16string_view text, int n) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'\t') out.append(static_cast<size_t>(std::max(n, 0)), u' ');
    else out += c;
  }
  return out;
}

void StringToSearch_word_type32(std::u16string_view text, search_word_type32& buffer) {
  // Clears all 81 units and copies at most 80, so buffer[80] is always 0 and no older text is left
  // behind the new one.
  buffer.fill(0);
  const size_t n = std::min(text.size(), buffer.size() - 1);
  std::copy_n(text.begin(), n, buffer.begin());
}

std::u16string Search_word_type32ToString(const search_word_type32& buffer) {
  const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
  return std::u16string(buffer.begin(), end);
}

bool IsHashSymbol(char16_t c) { return c == u'\x1B'; }
bool IsHashOrBrace(char16_t c) { return c == u'#' || c == u'{'; }

int MyFormatValidNumberStr(std::u16string& text) {
  // The braced pass runs first and its result seeds the hash pass, so "{CHR(35)}66" first becomes
  // "#66" and then "B".
  return ReplaceHashCodes(text, ReplaceBracedCodes(text, -1));
}

void FillWChar(char16_t* buffer, int sizeInBytes, char16_t c) {
  // An odd byte count is rounded down, so 5 bytes fill 2 units.
  if (buffer != nullptr && sizeInBytes >= 2) std::fill_n(buffer, sizeInBytes / 2, c);
}

void FinaliseMyunicodenew() {
  if (keeping_log) AddToLogFile(u"quit myUnicodeNew, ", false);
}

bool GetTextExtentW(HDC dc, const char16_t* text, int count, TSize& size) {
  // The size is cleared before the call, and cleared again on failure, so a caller never sees a
  // leftover or partly written size.
  size = TSize{};
  if (count <= 0 || !GetTextExtentPoint32W(dc, text, count, size)) {
    size = TSize{};
    return false;
  }
  return true;
}

}  // namespace vx
