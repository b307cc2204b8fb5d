#include "runtime1/text/My_string_functions.h"

#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                           uint16_t* types) {
  if (wide) return GetStringTypeExW(lcid, infoType, static_cast<const char16_t*>(text), count, types);
  return GetStringTypeExA(lcid, infoType, static_cast<const char*>(text), count, types);
}

// ---- Readable character codes ----

namespace {

constexpr std::u16string_view kHexDigits = u"0123456789ABCDEFabcdef";
constexpr std::u16string_view kHexPrefixes = u"Xx$Hh";
constexpr int64_t kLastCodePoint = 0x10FFFF;

// The character with code `code` (a surrogate pair above U+FFFF).
std::u16string CodeToText(int64_t code) {
  if (code <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(code));
  const auto v = static_cast<uint32_t>(code - 0x10000);
  return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

// Reads an integer ("$" for hexadecimal) that names a character.
bool ReadCode(std::u16string_view number, int64_t& code) {
  return TryStrToInt64(number, code) && code >= 1 && code <= kLastCodePoint;
}

// The length of the run of characters from `set` that starts at `from`.
size_t RunOf(std::u16string_view text, size_t from, std::u16string_view set) {
  size_t end = from;
  while (end < text.size() && set.find(text[end]) != std::u16string_view::npos) ++end;
  return end - from;
}

void ReplaceBracedCodes(std::u16string& text) {
  constexpr std::u16string_view kOpen = u"{CHR(", kClose = u")}";
  for (size_t start = 0;;) {
    MyYieldProcess();
    const size_t open = AsciiUpper(text).find(kOpen, start);
    if (open == std::u16string::npos) return;
    const size_t numberAt = open + kOpen.size();
    const size_t close = text.find(kClose, numberAt);
    if (close == std::u16string::npos) return;
    int64_t code = 0;
    if (close > numberAt &&
        ReadCode(BracedNumberStrToDigitalformat(std::u16string_view(text).substr(numberAt, close - numberAt)), code))
      text.replace(open, close + kClose.size() - open, CodeToText(code));
    start = open + 1;
  }
}

void ReplaceHashCodes(std::u16string& text) {
  MyYieldProcess();
  for (size_t hash = text.find(u'#'); hash != std::u16string::npos; hash = text.find(u'#', hash + 1)) {
    const size_t prefix = RunOf(text, hash + 1, kHexPrefixes);
    const bool hex = prefix > 0;
    const size_t digitsAt = hash + 1 + prefix;
    const size_t digits = RunOf(text, digitsAt, hex ? kHexDigits : std::u16string_view(u"0123456789"));
    int64_t code = 0;
    const std::u16string number = (hex ? u"$" : u"") + text.substr(digitsAt, digits);
    if (digits == 0 || !ReadCode(number, code)) return;
    size_t end = digitsAt + digits;
    if (hex && end < text.size() && text[end] == u';') ++end;
    text.replace(hash, end - hash, CodeToText(code));
    MyYieldProcess();
  }
}

}  // namespace

std::u16string BracedNumberStrToDigitalformat(std::u16string_view number) {
  std::u16string s = AsciiUpper(number);
  if (!s.empty() && s.front() == u'X') {
    s.front() = u'$';
  } else if (!s.empty() && s.back() == u'H') {
    s.pop_back();
    s.insert(0, u"$");
  }
  return s;
}

std::u16string VXFormattedReadableStringToWorkString(std::u16string_view text) {
  std::u16string s(text);
  ReplaceBracedCodes(s);
  ReplaceHashCodes(s);
  return s;
}

std::u16string VXFormattedWorkStringToReadableString(std::u16string_view text, uint32_t limit) {
  std::u16string out;
  for (char16_t c : text) {
    if (c < limit)
      out += u"{CHR(" + IntToStr(c) + u")}";
    else
      out += c;
  }
  return out;
}

// ---- Joining, cleaning and case ----

std::u16string AddToListWithSeparatorIfNeeded(std::u16string_view list, std::u16string_view item,
                                              std::u16string_view separator) {
  std::u16string out(list);
  if (!out.empty()) out += separator;
  out += item;
  return out;
}

std::u16string StrippedDoubleSpaces(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u' ' && i > 0 && s[i - 1] == u' ') continue;
    out += s[i];
    MyYieldProcess();
  }
  return out;
}

std::u16string TitleCase(std::u16string_view s, bool everyWord) {
  std::u16string out = LowerCaseLocale(s, kLocaleInvariant);
  // Below the digits, between digits and capitals, between capitals and small letters.
  const auto startsWord = [](char16_t c) { return c <= 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96); };
  for (size_t i = 0; i < out.size(); ++i) {
    if (i != 0 && !(everyWord && startsWord(out[i - 1]))) continue;
    if (IsHighSurrogate(out[i]) && i + 1 < out.size() && IsLowSurrogate(out[i + 1])) {
      // A letter outside the BMP: the pair maps as a whole.
      out.replace(i, 2, UpperCaseLocale(std::u16string_view(out).substr(i, 2), kLocaleInvariant));
      ++i;
    } else {
      out[i] = UpperChar(out[i], kLocaleInvariant);
    }
  }
  return out;
}

}  // namespace vx
