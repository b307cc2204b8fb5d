#include "platform/CaseMapping.h"

#include <unicode/uchar.h>

#include <memory>

#include "platform/Locales.h"
#include "platform/UString.h"

namespace vx {
namespace {

constexpr uint32_t kLangTurkish = 0x1F;
constexpr uint32_t kLangAzeri = 0x2C;
constexpr char16_t kDottedCapitalI = 0x0130;
constexpr char16_t kDotlessSmallI = 0x0131;

// Simple case mappings of every BMP unit, built once. Surrogates and units
// whose mapping leaves the BMP map to themselves.
struct CaseTables {
  std::unique_ptr<char16_t[]> upper{new char16_t[65536]};
  std::unique_ptr<char16_t[]> lower{new char16_t[65536]};
  CaseTables() {
    for (UChar32 c = 0; c < 65536; ++c) {
      UChar32 u = u_toupper(c);
      UChar32 l = u_tolower(c);
      upper[c] = static_cast<char16_t>(u < 0x10000 ? u : c);
      lower[c] = static_cast<char16_t>(l < 0x10000 ? l : c);
    }
  }
};

const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

enum class Direction { kUpper, kLower };

// Maps one unit; Turkish rules first when they apply.
char16_t MapUnit(char16_t c, Direction dir, bool turkic, const CaseTables& t) {
  if (turkic) {
    if (dir == Direction::kUpper && c == u'i') return kDottedCapitalI;
    if (dir == Direction::kLower && c == u'I') return kDotlessSmallI;
  }
  return dir == Direction::kUpper ? t.upper[c] : t.lower[c];
}

// Maps a surrogate pair in place when its mapping is again a pair.
void MapPair(char16_t* p, Direction dir) {
  UChar32 c = 0x10000 + ((p[0] - 0xD800) << 10) + (p[1] - 0xDC00);
  UChar32 m = dir == Direction::kUpper ? u_toupper(c) : u_tolower(c);
  if (m < 0x10000) return;
  p[0] = static_cast<char16_t>(0xD800 + ((m - 0x10000) >> 10));
  p[1] = static_cast<char16_t>(0xDC00 + ((m - 0x10000) & 0x3FF));
}

// Maps `n` units in place; n == SIZE_MAX means "up to the terminating zero".
void MapInPlace(char16_t* text, size_t n, Direction dir, uint32_t lcid) {
  if (!text) return;
  const CaseTables& t = Tables();
  bool turkic = UsesTurkicCasing(lcid);
  for (size_t i = 0; i < n && text[i] != 0; ++i) {
    char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
      MapPair(text + i, dir);
      ++i;
    } else {
      text[i] = MapUnit(c, dir, turkic, t);
    }
  }
}

void MapString(std::u16string& s, Direction dir, uint32_t lcid) {
  // Embedded zeros are ordinary units here: map them one run at a time.
  size_t start = 0;
  while (start < s.size()) {
    MapInPlace(s.data() + start, s.size() - start, dir, lcid);
    size_t zero = s.find(u'\0', start);
    if (zero == std::u16string::npos) break;
    start = zero + 1;
  }
}

}  // namespace

bool UsesTurkicCasing(uint32_t lcid) {
  if (lcid == kLocaleInvariant) return false;
  uint32_t lang = PrimaryLanguageOf(ResolveLCID(lcid));
  return lang == kLangTurkish || lang == kLangAzeri;
}

char16_t UpperChar(char16_t c, uint32_t lcid) { return MapUnit(c, Direction::kUpper, UsesTurkicCasing(lcid), Tables()); }
char16_t LowerChar(char16_t c, uint32_t lcid) { return MapUnit(c, Direction::kLower, UsesTurkicCasing(lcid), Tables()); }

std::u16string UpperCaseLocale(std::u16string_view s, uint32_t lcid) {
  std::u16string out(s);
  MapString(out, Direction::kUpper, lcid);
  return out;
}

std::u16string LowerCaseLocale(std::u16string_view s, uint32_t lcid) {
  std::u16string out(s);
  MapString(out, Direction::kLower, lcid);
  return out;
}

void UpperCaseInPlace(std::u16string& s, uint32_t lcid) { MapString(s, Direction::kUpper, lcid); }
void LowerCaseInPlace(std::u16string& s, uint32_t lcid) { MapString(s, Direction::kLower, lcid); }
void UpperCaseInPlace(char16_t* text, uint32_t lcid) { MapInPlace(text, SIZE_MAX, Direction::kUpper, lcid); }
void LowerCaseInPlace(char16_t* text, uint32_t lcid) { MapInPlace(text, SIZE_MAX, Direction::kLower, lcid); }

}  // namespace vx
