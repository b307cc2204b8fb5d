#include "platform/CaseMapping.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/Locales.h"
#include "platform/UString.h"

namespace vx {
namespace {

constexpr uint32_t kLangTurkish = 0x1F;
constexpr uint32_t kLangAzeri = 0x2C;
constexpr char16_t kDottedCapitalI = 0x0130;
constexpr char16_t kDotlessSmallI = 0x0131;

enum class Direction { kUpper, kLower };

// Units below 0x100 map by a fixed offset within two ranges (ASCII letters
// and the Latin-1 letters but for the sign between them). Two units leave
// the range when upper-cased (micro sign to Greek mu, y with diaeresis to
// U+0178): they take the table's path, as does the Turkish i.
struct LatinRule {
  char16_t asciiFirst, asciiLast, latinFirst, latinLast, latinSkip;
  int delta;
  char16_t exception1, exception2;  // 0xFFFF when there is none
};

constexpr LatinRule kUpperRule{u'a', u'z', 0xE0, 0xFE, 0xF7, -0x20, 0xB5, 0xFF};
constexpr LatinRule kLowerRule{u'A', u'Z', 0xC0, 0xDE, 0xD7, 0x20, 0xFFFF, 0xFFFF};

constexpr const LatinRule& RuleOf(Direction dir) { return dir == Direction::kUpper ? kUpperRule : kLowerRule; }

constexpr char16_t ByRule(char16_t c, const LatinRule& r) {
  const bool moves = (c >= r.asciiFirst && c <= r.asciiLast) || (c >= r.latinFirst && c <= r.latinLast && c != r.latinSkip);
  return moves ? static_cast<char16_t>(c + r.delta) : c;
}

// Simple case mappings of every BMP unit, built once. Surrogates and units
// whose mapping leaves the BMP map to themselves.
struct CaseTables {
  std::unique_ptr<char16_t[]> upper{new char16_t[65536]};
  std::unique_ptr<char16_t[]> lower{new char16_t[65536]};
  // Whether the offset rule gives exactly the table's mapping below 0x100
  // (the exceptions aside); when the Unicode data says otherwise, every unit
  // takes the table's path.
  bool latinRuleHolds[2] = {false, false};
  CaseTables() {
    for (UChar32 c = 0; c < 65536; ++c) {
      UChar32 u = u_toupper(c);
      UChar32 l = u_tolower(c);
      upper[c] = static_cast<char16_t>(u < 0x10000 ? u : c);
      lower[c] = static_cast<char16_t>(l < 0x10000 ? l : c);
    }
    latinRuleHolds[0] = RuleHolds(upper.get(), kUpperRule);
    latinRuleHolds[1] = RuleHolds(lower.get(), kLowerRule);
  }
  static bool RuleHolds(const char16_t* table, const LatinRule& r) {
    for (char16_t c = 0; c < 0x100; ++c)
      if (c != r.exception1 && c != r.exception2 && table[c] != ByRule(c, r)) return false;
    return true;
  }
  const char16_t* Table(Direction dir) const { return dir == Direction::kUpper ? upper.get() : lower.get(); }
  bool RuleHolds(Direction dir) const { return latinRuleHolds[dir == Direction::kUpper ? 0 : 1]; }
};

const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

// The unit that the Turkish rules map differently, in either direction.
constexpr char16_t TurkicSource(Direction dir) { return dir == Direction::kUpper ? u'i' : u'I'; }
constexpr char16_t TurkicTarget(Direction dir) { return dir == Direction::kUpper ? kDottedCapitalI : kDotlessSmallI; }

// Maps one unit; Turkish rules first when they apply.
char16_t MapUnit(char16_t c, Direction dir, bool turkic, const CaseTables& t) {
  if (turkic && c == TurkicSource(dir)) return TurkicTarget(dir);
  return t.Table(dir)[c];
}

// Maps a surrogate pair when its mapping is again a pair.
void MapPair(const char16_t* from, char16_t* to, Direction dir) {
  const UChar32 c = 0x10000 + ((from[0] - 0xD800) << 10) + (from[1] - 0xDC00);
  const UChar32 m = dir == Direction::kUpper ? u_toupper(c) : u_tolower(c);
  if (m < 0x10000) {
    to[0] = from[0];
    to[1] = from[1];
    return;
  }
  to[0] = static_cast<char16_t>(0xD800 + ((m - 0x10000) >> 10));
  to[1] = static_cast<char16_t>(0xDC00 + ((m - 0x10000) & 0x3FF));
}

// What one call maps: `n` units from `from` into `to` (the same place for
// mapping in place); a high surrogate followed by a low one maps as a pair.
struct Mapping {
  const char16_t* from;
  char16_t* to;
  size_t n;
  Direction dir;
  bool turkic;
};

// Maps the units from `i` up to `end` one at a time; a pair that starts
// before `end` is finished. Returns where it stopped.
size_t MapUnitsFrom(const Mapping& m, size_t i, size_t end, const CaseTables& t) {
  while (i < end) {
    const char16_t c = m.from[i];
    if (IsHighSurrogate(c) && i + 1 < m.n && IsLowSurrogate(m.from[i + 1])) {
      MapPair(m.from + i, m.to + i, m.dir);
      i += 2;
    } else {
      m.to[i++] = MapUnit(c, m.dir, m.turkic, t);
    }
  }
  return i;
}

#ifdef __SSE2__
// Eight units at once by the offset rule. Refuses (false, nothing written)
// when a unit is 0x100 or above, is an exception of the rule or is the
// Turkish i.
class LatinBlock {
 public:
  LatinBlock(const LatinRule& r, bool turkic, Direction dir)
      : asciiBelow_(Splat(r.asciiFirst - 1)),
        asciiAbove_(Splat(r.asciiLast + 1)),
        latinBelow_(Splat(r.latinFirst - 1)),
        latinAbove_(Splat(r.latinLast + 1)),
        latinSkip_(Splat(r.latinSkip)),
        delta_(Splat(r.delta)),
        exception1_(Splat(r.exception1)),
        exception2_(Splat(r.exception2)),
        turkic_(Splat(turkic ? TurkicSource(dir) : 0xFFFF)) {}

  bool Map(const char16_t* from, char16_t* to) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    // All units below 0x100 from here on, so signed compares are exact.
    const __m128i wide = _mm_cmpeq_epi16(_mm_srli_epi16(v, 8), _mm_setzero_si128());
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, exception1_), _mm_cmpeq_epi16(v, exception2_)),
                                         _mm_cmpeq_epi16(v, turkic_));
    if (_mm_movemask_epi8(_mm_andnot_si128(special, wide)) != 0xFFFF) return false;
    const __m128i ascii = _mm_and_si128(_mm_cmpgt_epi16(v, asciiBelow_), _mm_cmplt_epi16(v, asciiAbove_));
    const __m128i latin = _mm_andnot_si128(_mm_cmpeq_epi16(v, latinSkip_),
                                           _mm_and_si128(_mm_cmpgt_epi16(v, latinBelow_), _mm_cmplt_epi16(v, latinAbove_)));
    const __m128i moved = _mm_add_epi16(v, _mm_and_si128(_mm_or_si128(ascii, latin), delta_));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), moved);
    return true;
  }

 private:
  static __m128i Splat(int unit) { return _mm_set1_epi16(static_cast<short>(unit)); }
  __m128i asciiBelow_, asciiAbove_, latinBelow_, latinAbove_, latinSkip_, delta_, exception1_, exception2_, turkic_;
};
#endif

// Maps m.n units: blocks of ASCII and Latin-1 text by the offset rule, any
// other block unit by unit through the table.
void MapUnits(const Mapping& m) {
  const CaseTables& t = Tables();
  size_t i = 0;
#ifdef __SSE2__
  if (t.RuleHolds(m.dir)) {
    const LatinBlock block(RuleOf(m.dir), m.turkic, m.dir);
    while (i + 8 <= m.n) {
      if (block.Map(m.from + i, m.to + i))
        i += 8;
      else
        i = MapUnitsFrom(m, i, i + 8, t);
    }
  }
#endif
  MapUnitsFrom(m, i, m.n, t);
}

void MapString(std::u16string& s, Direction dir, uint32_t lcid) {
  // Embedded zeros are ordinary units here.
  MapUnits({s.data(), s.data(), s.size(), dir, UsesTurkicCasing(lcid)});
}

// Maps up to the terminating zero.
void MapInPlace(char16_t* text, Direction dir, uint32_t lcid) {
  if (!text) return;
  size_t n = 0;
  while (text[n] != 0) ++n;
  MapUnits({text, text, n, dir, UsesTurkicCasing(lcid)});
}

// A mapped copy, made in steps that stay in the cache: each step is copied,
// then mapped where it lies. A step never ends between the units of a pair.
std::u16string MappedCopy(std::u16string_view s, Direction dir, uint32_t lcid) {
  constexpr size_t kStep = 4096;
  const bool turkic = UsesTurkicCasing(lcid);
  std::u16string out;
  out.reserve(s.size());
  for (size_t at = 0; at < s.size();) {
    size_t end = std::min(s.size(), at + kStep);
    if (end < s.size() && IsHighSurrogate(s[end - 1])) --end;
    out.append(s.substr(at, end - at));
    MapUnits({out.data() + at, out.data() + at, end - at, dir, turkic});
    at = end;
  }
  return out;
}

}  // namespace

bool UsesTurkicCasing(uint32_t lcid) {
  if (lcid == kLocaleInvariant) return false;
  uint32_t lang = PrimaryLanguageOf(ResolveLCID(lcid));
  return lang == kLangTurkish || lang == kLangAzeri;
}

char16_t UpperChar(char16_t c, uint32_t lcid) { return MapUnit(c, Direction::kUpper, UsesTurkicCasing(lcid), Tables()); }
char16_t LowerChar(char16_t c, uint32_t lcid) { return MapUnit(c, Direction::kLower, UsesTurkicCasing(lcid), Tables()); }

std::u16string UpperCaseLocale(std::u16string_view s, uint32_t lcid) { return MappedCopy(s, Direction::kUpper, lcid); }
std::u16string LowerCaseLocale(std::u16string_view s, uint32_t lcid) { return MappedCopy(s, Direction::kLower, lcid); }

void UpperCaseInPlace(std::u16string& s, uint32_t lcid) { MapString(s, Direction::kUpper, lcid); }
void LowerCaseInPlace(std::u16string& s, uint32_t lcid) { MapString(s, Direction::kLower, lcid); }
void UpperCaseInPlace(char16_t* text, uint32_t lcid) { MapInPlace(text, Direction::kUpper, lcid); }
void LowerCaseInPlace(char16_t* text, uint32_t lcid) { MapInPlace(text, Direction::kLower, lcid); }

}  // namespace vx
