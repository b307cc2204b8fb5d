#include "runtime1/search/Bare_assemb3.h"

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx {

namespace {

void NoSectionEnd(int32_t, int32_t) {}

}  // namespace

THandleTextSectionProc HandleSentenceEndProc = NoSectionEnd;
THandleTextSectionProc HandleParagraphEndProc = NoSectionEnd;
THandleTextSectionProc HandleHeadingEndProc = NoSectionEnd;
THandleTextSectionProc HandleSectionEndProc = NoSectionEnd;

namespace {

// Codes of a parsed search text that the scanner acts on.
constexpr char16_t kAnyWordCode = 0x001A;
constexpr char16_t kDigitsCode = 0x001B;
constexpr char16_t kOneCharCode = 0x001C;
constexpr char16_t kStarCode = 0x001D;
constexpr char16_t kOneLetterCode = 0x001E;
constexpr char16_t kTagOnCode = 0x0019;
constexpr char16_t kTagOffCode = 0x0018;

constexpr bool IsMarker(uint16_t y) { return (y & kTypeMarker) != 0; }
constexpr bool IsTagChar(uint16_t y) { return (y & (kTypeMarker | kTypeTag)) == kTypeTag; }
constexpr bool IsSpaceLike(uint16_t y) { return (y & kSpaceLikeMask) != 0; }
constexpr bool IsSeparator(uint16_t y) { return (y & kSeparatorMask) != 0; }
constexpr bool IsLetterOrDigit(uint16_t y) { return (y & kLetterOrDigitMask) != 0; }
constexpr bool IsDigit(uint16_t y) { return (y & C1_DIGIT) != 0 && y != kNotADigitEntry; }

inline uint16_t Unit(char c) { return static_cast<unsigned char>(c); }
inline uint16_t Unit(char16_t c) { return c; }

// The running counts of one call, kept in locals and stored once at the end.
struct Counters {
  TSearchStatsRec s;
  bool inHeading;
  bool hasEnds[4];  // sentence, paragraph, heading, section

  void WordStarts(int32_t k) {
    s.number[0] += k;
    s.position[1] += k;
    s.position[2] += k;
    s.position[4] += k;
    if (inHeading) s.position[3] += k;
  }
  void EndUnit(int unit, THandleTextSectionProc proc) {
    proc(s.number[unit], s.position[unit]);
    s.number[unit] += 1;
    s.position[unit] = 1;
  }
  void Marker(uint16_t kind) {
    switch (kind) {
      case ts_sentence_start: if (!hasEnds[0]) EndUnit(1, HandleSentenceEndProc); break;
      case ts_sentence_end: EndUnit(1, HandleSentenceEndProc); break;
      case ts_paragraph_start: if (!hasEnds[1]) EndUnit(2, HandleParagraphEndProc); break;
      case ts_paragraph_end: EndUnit(2, HandleParagraphEndProc); break;
      case ts_heading_start:
        inHeading = true;
        if (!hasEnds[2]) HeadingEnd();
        break;
      case ts_heading_end: HeadingEnd(); break;
      case ts_section_start: if (!hasEnds[3]) EndUnit(4, HandleSectionEndProc); break;
      case ts_section_end: EndUnit(4, HandleSectionEndProc); break;
      default: break;
    }
  }
  void HeadingEnd() {
    HandleHeadingEndProc(s.number[3], s.position[3]);
    inHeading = false;
    s.number[3] += 1;
    s.position[3] = 1;
  }
  // Counting for the character whose entry is ty[0] (ty[1] is the next one).
  void Count(const uint16_t* ty) {
    const uint16_t y = ty[0];
    if (IsMarker(y))
      Marker(y & kTypeMarkerKindMask);
    else if (IsSpaceLike(y) && !IsSpaceLike(ty[1]))
      WordStarts(1);
  }
};

// One match attempt's working state. Positions are indexes from the first
// character of the call; `pos` is the last character consumed.
struct Attempt {
  int64_t pos = 0;
  uint32_t hitLen = 0;
  uint32_t e = 0;        // current search element
  uint32_t savedE = 0;   // the element after a star, for the retry
  bool tagMode = false;
  bool starPending = false;
  bool starSpaceNext = false;  // the pending star is followed by a space
  bool starRetry = false;
};

template <class CharT>
class Scanner {
 public:
  Scanner(const CharT* text, int64_t n, const uint16_t* ty, const char16_t* up, const char16_t* lo,
          const char16_t* ti, uint32_t m, bool cs, bool skipPunct)
      : text_(text), n_(n), ty_(ty), up_(up), lo_(lo), ti_(ti), m_(m), cs_(cs), skipPunct_(skipPunct) {}

  void Fetch(Attempt& a) const {
    ++a.e;
    UpdateTagMode(a);
  }
  void UpdateTagMode(Attempt& a) const {
    if (a.e >= m_) return;
    if (lo_[a.e] == kTagOnCode) a.tagMode = true;
    else if (lo_[a.e] == kTagOffCode) a.tagMode = false;
  }

  // Compares the current search element with the character at a.pos; may
  // consume further characters (runs of digits, the rest of a word).
  bool ElementMatches(Attempt& a) const {
    const uint16_t c = Ch(a.pos);
    const uint16_t y = ty_[a.pos];
    if (a.starPending) return StarGoesOn(a, c, y);
    const char16_t sc = Lo(a.e);
    if (c == sc) return true;
    switch (sc) {
      case kOneCharCode: return ZeroWidth(a, y) || (y & kWildcardCharMask) != 0;
      case kOneLetterCode: return ZeroWidth(a, y) || (y & C1_ALPHA) != 0;
      case kDigitsCode:
        if (!IsDigit(y)) return false;
        while (a.pos + 1 < n_ && IsDigit(ty_[a.pos + 1])) Step(a);
        return true;
      case kAnyWordCode: RestOfWord(a); return true;
      case kStarCode:
        if (ZeroWidth(a, y)) return true;
        a.starPending = true;
        a.starSpaceNext = Lo(a.e + 1) == u' ';
        if (!a.starSpaceNext) {
          Fetch(a);
          a.savedE = a.e;
          a.starRetry = false;
        }
        return true;
      default: return !cs_ && (c == Up(a.e) || c == Ti(a.e));
    }
  }

  // Everything after the first element; true when the search text is used up.
  bool MatchRest(Attempt& a) const {
    for (;;) {
      if (!a.starPending) {
        Fetch(a);
        if (a.e >= m_) return true;
      }
      bool spaceElement;
      for (;;) {
        if (!Advance(a)) return false;
        spaceElement = !a.starPending && Lo(a.e) == u' ';
        if (ElementMatches(a)) break;
        if (spaceElement && !a.tagMode && IsSeparator(ty_[a.pos])) break;
        if (!a.starRetry) return false;
        // Back to the element after the star, from the next character on.
        a.e = a.savedE;
        UpdateTagMode(a);
        if (Ch(a.pos) <= 0x20) {
          a.starRetry = false;
          return false;
        }
      }
      // On the buffer's last character the attempt ends: a hit exactly when
      // nothing of the search text is left.
      if (a.pos == n_ - 1) return a.starPending ? (!a.starSpaceNext && a.e >= m_) : a.e + 1 >= m_;
      if (spaceElement) {
        const uint16_t mask = skipPunct_ ? kSeparatorMask : kSpaceLikeMask;
        while (a.pos + 1 < n_ && (ty_[a.pos] & mask) != 0 && (ty_[a.pos + 1] & mask) != 0) Step(a);
      }
    }
  }

 private:
  uint16_t Ch(int64_t i) const { return i < n_ ? Unit(text_[i]) : 0; }
  char16_t Lo(uint32_t k) const { return k < m_ ? lo_[k] : 0; }
  char16_t Up(uint32_t k) const { return k < m_ ? up_[k] : 0; }
  char16_t Ti(uint32_t k) const { return k < m_ ? ti_[k] : 0; }
  static void Step(Attempt& a) {
    ++a.pos;
    ++a.hitLen;
  }

  // Moves to the next character, skipping a whole tag that begins there when
  // the search is not in tag mode. False when the buffer is used up.
  bool Advance(Attempt& a) const {
    if (a.pos + 1 >= n_) return false;
    Step(a);
    if (!a.tagMode && IsTagChar(ty_[a.pos]) && !IsTagChar(ty_[a.pos - 1])) {
      while (a.pos < n_ && IsTagChar(ty_[a.pos])) Step(a);
      if (a.pos >= n_) return false;
    }
    return true;
  }

  // A wildcard that may stand for nothing does so before a space of the
  // search text when the character is a separator: the character is given back.
  bool ZeroWidth(Attempt& a, uint16_t y) const {
    if (Lo(a.e + 1) != u' ' || !IsSeparator(y)) return false;
    --a.pos;
    --a.hitLen;
    a.starPending = false;
    return true;
  }

  // The any-word wildcard: consumes up to the end of the current word.
  void RestOfWord(Attempt& a) const {
    while (a.pos + 1 < n_) {
      const uint16_t next = ty_[a.pos + 1];
      if (IsTagChar(next)) {
        if (a.tagMode) {
          while (a.pos + 1 < n_ && !IsSpaceLike(ty_[a.pos + 1])) Step(a);
          Fetch(a);
          return;
        }
        while (a.pos + 1 < n_ && IsTagChar(ty_[a.pos + 1])) Step(a);
        continue;
      }
      if (IsSpaceLike(next)) return;
      Step(a);
    }
  }

  // A pending star compares each character with the element after it.
  bool StarGoesOn(Attempt& a, uint16_t c, uint16_t y) const {
    if (a.starSpaceNext) {
      if (IsSeparator(y)) {
        --a.pos;
        --a.hitLen;
        a.starPending = false;
      } else if (IsSeparator(ty_[a.pos + 1])) {
        a.starPending = false;
      }
      return true;
    }
    const char16_t sc = Lo(a.e);
    if (c == sc || (!cs_ && (c == Up(a.e) || c == Ti(a.e)))) {
      a.starPending = false;
      a.starRetry = true;
      return true;
    }
    return c > 0x20;  // a star never crosses a space or a control character
  }

  const CharT* text_;
  int64_t n_;
  const uint16_t* ty_;
  const char16_t* up_;
  const char16_t* lo_;
  const char16_t* ti_;
  uint32_t m_;
  bool cs_;
  bool skipPunct_;
};

// ---- Fast paths ----
// A scan with a plain first character jumps from one possible first character
// to the next; the counting runs over whole stretches a block at a time, and
// markers, which are rare, one character at a time.

// The characters a search element may match by plain comparison: its code
// and, without case sensitivity, its upper- and title-case forms.
struct CharSet {
  uint16_t v[3];
  bool any;  // false when none can occur in the text
};

template <class CharT>
CharSet PlainForms(const char16_t* lo, const char16_t* up, const char16_t* ti, uint32_t e, bool cs) {
  CharSet set{{lo[e], cs ? lo[e] : up[e], cs ? lo[e] : ti[e]}, true};
  if constexpr (sizeof(CharT) == 1) {
    // 8-bit text holds no code above 0xFF; an impossible form repeats a possible one.
    set.any = false;
    for (uint16_t x : set.v)
      if (x <= 0xFF) {
        set.any = true;
        for (uint16_t& y : set.v)
          if (y > 0xFF) y = x;
      }
  }
  return set;
}

#if defined(__SSE2__)
template <class CharT>
__m128i EqualsAny(const CharT* p, const __m128i (&b)[3]) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  if constexpr (sizeof(CharT) == 1)
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, b[0]), _mm_cmpeq_epi8(x, b[1])), _mm_cmpeq_epi8(x, b[2]));
  else
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, b[0]), _mm_cmpeq_epi16(x, b[1])), _mm_cmpeq_epi16(x, b[2]));
}

template <class CharT>
void Broadcast(const CharSet& set, __m128i (&b)[3]) {
  for (int k = 0; k < 3; ++k)
    b[k] = sizeof(CharT) == 1 ? _mm_set1_epi8(static_cast<char>(set.v[k]))
                              : _mm_set1_epi16(static_cast<int16_t>(set.v[k]));
}

// Lanes whose type entry (of the characters at p) is a tag character.
template <class CharT>
__m128i TagLanes(const uint16_t* ty) {
  const __m128i mask = _mm_set1_epi16(static_cast<int16_t>(kTypeMarker | kTypeTag));
  const __m128i tag = _mm_set1_epi16(static_cast<int16_t>(kTypeTag));
  auto lanes = [&](const uint16_t* q) {
    return _mm_cmpeq_epi16(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), mask), tag);
  };
  if constexpr (sizeof(CharT) == 1)
    return _mm_packs_epi16(lanes(ty), lanes(ty + 8));
  else
    return lanes(ty);
}
#endif

// The first index from `from` on whose character is in `first` and, when
// `second` is given, whose next character is in `second` or is a tag
// character (a tag there would be skipped before the next comparison);
// n when there is none. The second test is only a filter: a few places that
// fail it may still be returned.
template <class CharT>
int64_t FindCandidate(const CharT* text, const uint16_t* ty, int64_t from, int64_t n, const CharSet& first,
                      const CharSet* second) {
  int64_t i = from;
#if defined(__SSE2__)
  constexpr int64_t kLanes = 16 / sizeof(CharT);
  __m128i b0[3], b1[3];
  Broadcast<CharT>(first, b0);
  if (second != nullptr) {
    Broadcast<CharT>(*second, b1);
    // The next character's lanes reach one further.
    for (; i + kLanes < n; i += kLanes) {
      const __m128i pair = _mm_and_si128(EqualsAny(text + i, b0),
                                         _mm_or_si128(EqualsAny(text + i + 1, b1), TagLanes<CharT>(ty + i + 1)));
      const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(pair));
      if (bits != 0) return i + std::countr_zero(bits) / static_cast<int>(sizeof(CharT));
    }
  }
  for (; i + kLanes <= n; i += kLanes) {
    const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(EqualsAny(text + i, b0)));
    if (bits != 0) return i + std::countr_zero(bits) / static_cast<int>(sizeof(CharT));
  }
#else
  (void)ty;
  (void)second;
#endif
  for (; i < n; ++i) {
    const uint16_t c = Unit(text[i]);
    if (c == first.v[0] || c == first.v[1] || c == first.v[2]) return i;
  }
  return n;
}

// Counting for the characters [a, b); ty[b] must be readable.
void CountRange(Counters& k, const uint16_t* ty, int64_t a, int64_t b) {
  int64_t i = a;
#if defined(__SSE2__)
  const __m128i spaceLike = _mm_set1_epi16(static_cast<int16_t>(kSpaceLikeMask));
  const __m128i zero = _mm_setzero_si128();
  // Word starts are summed per lane (each lane gains at most 1 a block) and
  // handed over before a marker and before a lane could overflow.
  __m128i lanes = zero;
  int blocks = 0;
  auto handOver = [&] {
    alignas(16) uint16_t sums[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), lanes);
    int32_t words = 0;
    for (uint16_t v : sums) words += v;
    k.WordStarts(words);
    lanes = zero;
    blocks = 0;
  };
  for (; i + 8 <= b; i += 8) {
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ty + i));
    if ((_mm_movemask_epi8(y) & 0xAAAA) != 0) {  // a marker among the eight
      handOver();
      for (int64_t j = i; j < i + 8; ++j) k.Count(ty + j);
      continue;
    }
    const __m128i y1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ty + i + 1));
    const __m128i notSpace = _mm_cmpeq_epi16(_mm_and_si128(y, spaceLike), zero);
    const __m128i nextNotSpace = _mm_cmpeq_epi16(_mm_and_si128(y1, spaceLike), zero);
    lanes = _mm_sub_epi16(lanes, _mm_andnot_si128(notSpace, nextNotSpace));  // a start lane is -1
    if (++blocks == 0xFFFF) handOver();
  }
  handOver();
#endif
  for (; i < b; ++i) k.Count(ty + i);
}

// What one call of the scanner looks at (see NewFindWantedInBuffer).
template <class CharT>
struct ScanParams {
  const CharT* text;
  int64_t n;             // characters from text to the buffer's end
  const uint16_t* ty;    // the type entry of text[0]
  bool atBufferStart;    // text[0] is the buffer's first character
  const char16_t* up;    // the search text in upper, lower and title case
  const char16_t* lo;
  const char16_t* ti;
  uint32_t m;            // the search length
  bool caseSensitive;
  bool boundedLeft;
  bool boundedRight;
  bool skipPunct;
};

// The lengths of a hit.
struct ScanHit {
  uint32_t hitChars = 0;
  uint32_t exactHitLength = 0;
};

// The scan of one call.
template <class CharT>
const CharT* Scan(const ScanParams<CharT>& p, ScanHit& found, Counters& k) {
  const CharT* const text = p.text;
  const int64_t n = p.n;
  const uint16_t* const ty = p.ty;
  const char16_t* const lo = p.lo;
  const Scanner<CharT> scanner(text, n, ty, p.up, lo, p.ti, p.m, p.caseSensitive, p.skipPunct);
  Attempt first;
  first.e = 0;
  scanner.UpdateTagMode(first);

  // A plain first character is sought directly, and when the second element
  // is a plain character too, the pair; wildcards are tried everywhere.
  auto plain = [](char16_t c) { return c < kAnyWordCode || c > kOneLetterCode; };
  const bool plainFirst = plain(lo[0]);
  const CharSet first0 = PlainForms<CharT>(lo, p.up, p.ti, 0, p.caseSensitive);
  CharSet second0{};
  const CharSet* second = nullptr;
  // A space there may match any separator, so it filters nothing.
  if (p.m > 1 && plain(lo[1]) && lo[1] != u' ') {
    second0 = PlainForms<CharT>(lo, p.up, p.ti, 1, p.caseSensitive);
    if (second0.any) second = &second0;
  }

  // Counting never changes how a match goes, so it is done in long runs: up
  // to the character where a hit was found, or to the end of the buffer.
  for (int64_t i = 0; i < n;) {
    if (plainFirst) {
      i = first0.any ? FindCandidate(text, ty, i, n, first0, second) : n;
      if (i >= n) break;
    }
    const int64_t at = i++;
    // A match starts on a tag character only when the search word begins in tag mode.
    if (IsTagChar(ty[at]) && !first.tagMode) continue;
    Attempt a = first;
    a.pos = at;
    if (!scanner.ElementMatches(a) || a.pos < 0) continue;
    const int64_t h = a.pos;
    if (p.boundedLeft && (h > 0 || !p.atBufferStart)) {
      const uint16_t before = ty[h - 1];
      if (!IsMarker(before) && !IsTagChar(before) && IsLetterOrDigit(before)) continue;
    }
    a.hitLen = 1;
    if (!scanner.MatchRest(a)) continue;
    const uint16_t after = ty[a.pos + 1];
    if (p.boundedRight) {
      if (IsLetterOrDigit(after) && !IsMarker(after)) continue;
      found.hitChars = found.exactHitLength = a.hitLen;
    } else {
      found.exactHitLength = a.hitLen;
      int64_t j = a.pos + 1;
      while (j < n && (ty[j] == kZeroWidthJoinerEntry || IsLetterOrDigit(ty[j]))) ++j;
      found.hitChars = a.hitLen + static_cast<uint32_t>(j - a.pos - 1);
    }
    CountRange(k, ty, 0, at + 1);
    return text + h;
  }
  CountRange(k, ty, 0, n);
  return nullptr;
}

}  // namespace

const void* NewFindWantedInBuffer(const void* textPos, uint32_t count, const uint16_t* typePos,
                                  const uint16_t* typeStart, const uint16_t* typeEnd, const char16_t* upperCopy,
                                  const char16_t* lowerCopy, const char16_t* titleCopy, uint32_t searchLength,
                                  bool caseSensitive, bool boundedLeft, bool boundedRight, bool textIsUtf16,
                                  bool skipPunctuation, bool /*skipTags*/, uint32_t& hitChars,
                                  uint32_t& exactHitLength, TSearchStatsRec& stats, bool& inHeading,
                                  bool hasSentenceEnds, bool hasParagraphEnds, bool hasHeadingEnds,
                                  bool hasSectionEnds) {
  if (searchLength == 0 || textPos == nullptr || typePos == nullptr || typeStart == nullptr ||
      typeEnd == nullptr || upperCopy == nullptr || lowerCopy == nullptr || titleCopy == nullptr)
    return nullptr;
  // The type array must cover every character and the two entries after them.
  if (typePos < typeStart || typeEnd < typePos || static_cast<uint64_t>(typeEnd - typePos) < uint64_t{count} + 1)
    return nullptr;
  Counters k{stats, inHeading, {hasSentenceEnds, hasParagraphEnds, hasHeadingEnds, hasSectionEnds}};
  const bool atBufferStart = typePos == typeStart;
  ScanHit found;
  const void* hit;
  if (textIsUtf16)
    hit = Scan(ScanParams<char16_t>{static_cast<const char16_t*>(textPos), count, typePos, atBufferStart, upperCopy,
                                    lowerCopy, titleCopy, searchLength, caseSensitive, boundedLeft, boundedRight,
                                    skipPunctuation},
               found, k);
  else
    hit = Scan(ScanParams<char>{static_cast<const char*>(textPos), count, typePos, atBufferStart, upperCopy,
                                lowerCopy, titleCopy, searchLength, caseSensitive, boundedLeft, boundedRight,
                                skipPunctuation},
               found, k);
  if (hit != nullptr) {
    hitChars = found.hitChars;
    exactHitLength = found.exactHitLength;
  }
  for (int u = 1; u < 5; ++u) k.s.out_of[u] = k.s.position[u];
  stats = k.s;
  inHeading = k.inHeading;
  return hit;
}

// ---- Preparing the type array ----

namespace {

template <class CharT>
void MiddleChars(const CharT* text, uint16_t* types, const char16_t* allowed, uint16_t numAllowed, int64_t n,
                 bool atRight, bool atLeft) {
  // The first entry beyond the tag characters in direction `dir`, or null.
  auto neighbour = [&](int64_t i, int64_t dir) -> const uint16_t* {
    for (int64_t j = i + dir; j >= 0 && j < n; j += dir)
      if (!IsTagChar(types[j])) return types + j;
    return nullptr;
  };
  // Accepts a neighbour that is a letter or a digit; notes whether it is a digit.
  auto accepts = [](const uint16_t* y, bool& digit) {
    if (y == nullptr || IsMarker(*y) || !IsLetterOrDigit(*y)) return false;
    digit = digit || (*y & C1_DIGIT) != 0;
    return true;
  };
  for (uint16_t a = 0; a < numAllowed; ++a) {
    const uint16_t c = allowed[a];
    for (int64_t i = 0; i + 1 < n; ++i) {
      if (Unit(text[i]) != c || IsTagChar(types[i])) continue;
      bool digit = false;
      if (!atLeft && !accepts(neighbour(i, -1), digit)) continue;
      if (!atRight && !accepts(neighbour(i, +1), digit)) continue;
      types[i] = digit ? kInWordDigitEntry : kInWordLetterEntry;
    }
  }
}

template <class CharT>
void MiddleCharsInNumbers(const CharT* text, uint16_t* types, int64_t n, bool spacesToo) {
  for (int64_t i = 0; i + 2 < n; ++i) {
    if (!IsDigit(types[i]) || IsDigit(types[i + 1]) || !IsDigit(types[i + 2])) continue;
    const uint16_t c = Unit(text[i + 1]);
    if (c == u'.' || c == u',' || c == 0x00B7 || (spacesToo && c == u' ')) types[i + 1] = kInWordDigitEntry;
  }
}

template <class CharT>
uint32_t RemoveChar(CharT* text, CharT c, uint32_t length) {
  if (text == nullptr) return 0;
  uint32_t kept = 0;
  for (uint32_t i = 0; i < length; ++i)
    if (text[i] != c) text[kept++] = text[i];
  if (kept < length) text[kept] = 0;
  return kept;
}

}  // namespace

void HandleMiddleChars(const void* text, uint16_t* types, const char16_t* allowed, uint16_t numAllowed,
                       uint32_t bufferLength, bool textIsUtf16, bool allow_middles_at_right,
                       bool allow_middles_at_left) {
  if (text == nullptr || types == nullptr || allowed == nullptr) return;
  if (textIsUtf16)
    MiddleChars(static_cast<const char16_t*>(text), types, allowed, numAllowed, bufferLength, allow_middles_at_right,
                allow_middles_at_left);
  else
    MiddleChars(static_cast<const char*>(text), types, allowed, numAllowed, bufferLength, allow_middles_at_right,
                allow_middles_at_left);
}

void HandleMiddleCharsInNumbers(bool textIsUtf16, bool spacesToo, const void* text, uint16_t* types,
                                uint32_t bufferLength) {
  if (text == nullptr || types == nullptr) return;
  if (textIsUtf16)
    MiddleCharsInNumbers(static_cast<const char16_t*>(text), types, bufferLength, spacesToo);
  else
    MiddleCharsInNumbers(static_cast<const char*>(text), types, bufferLength, spacesToo);
}

int32_t ScanForInt(int32_t value, const int32_t* values, int32_t count) {
  if (values == nullptr) return 0;
  for (int32_t i = 0; i < count; ++i)
    if (values[i] == value) return i + 1;
  return 0;
}

uint32_t RemoveCharA(char* text, char c, uint32_t length) { return RemoveChar(text, c, length); }
uint32_t RemoveCharW(char16_t* text, char16_t c, uint32_t length) { return RemoveChar(text, c, length); }

void ReplaceChar1ByChar2W(char16_t* text, char16_t from, char16_t to, uint32_t length) {
  if (text == nullptr) return;
  for (uint32_t i = 0; i < length; ++i)
    if (text[i] == from) text[i] = to;
}

}  // namespace vx
