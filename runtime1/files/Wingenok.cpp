#include "runtime1/files/Wingenok.h"

#include <algorithm>
#include <array>

#include "platform/CaseMapping.h"
#include "platform/SystemInfo.h"
#include "platform/UString.h"

namespace vx {

const std::u16string CRLF = u"\r\n";
const TThreeBytes UTF8_signature = kUtf8SignatureBytes;
const std::u16string HexCharactersStr = u"0123456789ABCDEFabcdef";
const std::u16string HexSignalStr = u"Xx$Hh";

TRect Work_Area;
uint32_t DriveBits = 0;

namespace {
int batchCounter = 0;

// File systems here are reached by paths, not drive letters: the
// logical-drive mask is empty, so no letter names a present drive.
bool DrivePresent() {
  DriveBits = 0;
  return false;
}
}  // namespace

std::u16string Lowercase(uint32_t locale, std::u16string_view s) { return LowerCaseLocale(s, locale); }
std::u16string Uppercase(uint32_t locale, std::u16string_view s) { return UpperCaseLocale(s, locale); }
std::u16string Lowercase(std::u16string_view s) { return LowerCaseLocale(s, kLocaleInvariant); }
std::u16string Uppercase(std::u16string_view s) { return UpperCaseLocale(s, kLocaleInvariant); }
void LowercaseIt(uint32_t locale, char16_t* text) { LowerCaseInPlace(text, locale); }
void UppercaseIt(uint32_t locale, char16_t* text) { UpperCaseInPlace(text, locale); }

std::u16string Rightstr(std::u16string_view s, int n) {
  if (n <= 0) return {};
  const size_t keep = std::min(s.size(), static_cast<size_t>(n));
  return std::u16string(s.substr(s.size() - keep));
}

std::u16string DoubleAnyAmpersands(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != u'&') {
      out += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == u'&') {
      out += u"&&";  // already a literal ampersand
      ++i;
    } else {
      out += u"&&";
    }
  }
  return out;
}

const char16_t* StrLScanW(const char16_t* text, char16_t c, int count) {
  if (text == nullptr || count <= 0) return text;
  for (int i = 0; i < count; ++i)
    if (text[i] == c) return text + i;
  return nullptr;
}

void StrSwapByteOrder(char16_t* text) {
  if (text == nullptr) return;
  for (; *text != 0; ++text) *text = static_cast<char16_t>((*text >> 8) | (*text << 8));
}

std::u16string AttributesToStr(uint32_t attributes) {
  static constexpr std::array<std::pair<uint32_t, char16_t>, 5> kLetters = {
      {{0x01, u'r'}, {0x20, u'a'}, {0x04, u's'}, {0x02, u'h'}, {0x10, u'd'}}};
  std::u16string out;
  for (const auto& [bit, letter] : kLetters)
    if (attributes & bit) out += letter;
  return out;
}

std::u16string BooleanToStr(bool b) { return b ? u"true" : u"false"; }
bool StrToBoolean(std::u16string_view s) { return SameTextAscii(s, u"true"); }
bool IsOrdinaryNumberChar(char16_t c) { return c >= u'0' && c <= u'9'; }
bool FileNameHasWildCards(std::u16string_view name) {
  return name.find_first_of(u"*?") != std::u16string_view::npos;
}

std::u16string NormalisedPath(std::u16string_view path) {
  if (path.size() <= 3) return std::u16string(path);
  return FullPathName(path);
}

void NormalisedPathW(std::u16string_view path, char16_t (&buffer)[261]) {
  const std::u16string full = NormalisedPath(path);
  const size_t n = std::min<size_t>(full.size(), 260);
  std::copy_n(full.begin(), n, buffer);
  buffer[n] = 0;
}

bool ValidDrive(char) { return DrivePresent(); }
bool ValidDriveW(char16_t) { return DrivePresent(); }
bool Fixed_Drive(std::u16string_view) { return false; }

std::u16string GetLastErrorString() { return LastErrorMessage().substr(0, 255); }

float Int64ToSingle(int64_t i) { return static_cast<float>(i); }

void SetBatchFileStartNumberTo(int n) { batchCounter = std::max(n, 0); }
int GetBatchFileStartNumber() { return batchCounter; }

}  // namespace vx
