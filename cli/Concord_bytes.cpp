/*
 * Counts the words of a text and the hits of each search word straight from its UTF-8 or
 * single-byte code-page bytes, taking ASCII shortcuts and decoding only what they cannot settle.
 * CountRegion first runs CountHits per word: CountHits finds byte positions that match the word's
 * ASCII anchor, widens each to its whole word with WordAround, and hands that word to HitsInWord
 * for the engine's scanner. CountWords then counts word starts sixteen bytes at a time and falls
 * back to CountNonAscii for runs of non-ASCII bytes. previousSpace_ carries the word-start state
 * from one call and region to the next, and units_ and types_ are scratch buffers reused by Decode
 * and the scanner calls.
 */
#include "cli/Concord_bytes.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/CharTypes.h"
#include "platform/CodePages.h"
#include "platform/UString.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

namespace {

// Whether each ASCII byte is white space or a control character to the engine.
std::array<bool, 128> AsciiSpaceLike() {
  // Space-like means the engine's CT_CTYPE1 entry has a kSpaceLikeMask bit, which here covers
  // control characters as well as white space.
  std::array<bool, 128> t{};
  for (char16_t c = 0; c < 128; ++c) t[c] = (CharType(CT_CTYPE1, c) & kSpaceLikeMask) != 0;
  return t;
}
const std::array<bool, 128>& AsciiSpace() {
  static const std::array<bool, 128> table = AsciiSpaceLike();
  return table;
}
// The sixteen-at-a-time count takes the ASCII white space and controls to
// be the bytes up to 0x20 and 0x7F; true when the classification agrees.
bool AsciiRuleHolds() {
  // Usable returns false when this fails, so the vector word count never runs on a rule the table
  // does not hold.
  for (int b = 0; b < 128; ++b)
    if (AsciiSpace()[static_cast<size_t>(b)] != (b <= 0x20 || b == 0x7F)) return false;
  return true;
}

// The engine's type entries of the ASCII characters.
const std::array<uint16_t, 128>& AsciiTypes() {
  static const std::array<uint16_t, 128> table = [] {
    std::array<char16_t, 128> chars{};
    for (size_t c = 0; c < 128; ++c) chars[c] = static_cast<char16_t>(c);
    std::array<uint16_t, 128> t{};
    // Classified once under locale 0x0409; HitsInWord uses these entries only for an all-ASCII
    // word when the counter's lcid is that same value.
    GetStringTypeExNT2000(true, 0x0409, CT_CTYPE1, chars.data(), 128, t.data());
    return t;
  }();
  return table;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
// A continuation or ASCII byte gives 1, so a stray byte advances one place.
size_t Utf8Length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

const std::u16string& Copy(const TSearch_word_format_rec& w, sw_copy_type k) {
  // A case-sensitive word uses its unchanged form in all three slots, so its upper, lower and
  // title anchors are the same bytes.
  return w.flags.Contains(myCaseIsSensitive) ? w.copies[unchanged_copy] : w.copies[k];
}

// A code the scanner acts on, other than those matching within one word.
bool BreaksTheWordRule(char16_t c) {
  // These three codes are let through before the test that refuses controls below 0x20 and
  // space-like characters.
  if (c == 0x001B || c == 0x001C || c == 0x001E) return false;
  return c < 0x20 || (CharType(CT_CTYPE1, c) & kSpaceLikeMask) != 0;
}

bool PlainAscii(const TSearch_word_format_rec& w, size_t k) {
  const char16_t c = w.search_text[k];
  // Position k qualifies only as a printable ASCII character whose three case forms also exist
  // there and are ASCII, since anchor bytes are compared with raw text bytes.
  if (c <= 0x20 || c >= 0x80) return false;
  for (sw_copy_type t : {upper_copy, lower_copy, title_copy})
    if (k >= Copy(w, t).size() || Copy(w, t)[k] >= 0x80) return false;
  return true;
}

}  // namespace

bool TByteCounter::Usable(const std::vector<const TSearch_word_format_rec*>& words) {
  if (words.empty() || !AsciiRuleHolds()) return false;
  for (const TSearch_word_format_rec* w : words) {
    // A plain ASCII first character gives every anchor at least one byte. No character may be a
    // control or space-like code, except the three exempted ones, because hits are sought only
    // inside one word.
    if (w->search_text.empty() || w->copies_converted || !PlainAscii(*w, 0)) return false;
    for (char16_t c : w->search_text)
      if (BreaksTheWordRule(c)) return false;
  }
  return true;
}

bool TByteCounter::SingleByteSystemCodePage() {
  if (!IsSingleByteCodePage(SystemAnsiCodePage())) return false;
  std::string ascii(128, '\0');
  for (size_t c = 0; c < 128; ++c) ascii[c] = static_cast<char>(c);
  const std::u16string decoded = AnsiToUtf16(ascii);
  // Each of the 128 bytes must decode to exactly one unit of the same value, so ASCII bytes read
  // as they would in UTF-8.
  return decoded.size() == 128 && std::equal(ascii.begin(), ascii.end(), decoded.begin(),
                                             [](char a, char16_t d) { return static_cast<char16_t>(a) == d; });
}

void TByteCounter::Decode(std::string_view bytes) {
  units_.clear();
  if (utf8_)
    AppendUtf8ToUtf16(bytes, units_);
  else
    units_ = AnsiToUtf16(bytes);
}

TByteCounter::TByteCounter(const std::vector<const TSearch_word_format_rec*>& words, uint32_t lcid, bool utf8)
    : words_(words), lcid_(lcid), utf8_(utf8) {
  for (const TSearch_word_format_rec* w : words_) {
    Anchor a;
    // The anchor is the longest run of plain ASCII characters from the start. Its three forms stay
    // equally long because the loop stops at the first position where any of them fails.
    for (size_t k = 0; k < w->search_text.size() && PlainAscii(*w, k); ++k) {
      a.up += static_cast<char>(Copy(*w, upper_copy)[k]);
      a.lo += static_cast<char>(Copy(*w, lower_copy)[k]);
      a.ti += static_cast<char>(Copy(*w, title_copy)[k]);
    }
    anchors_.push_back(std::move(a));
  }
}

size_t TByteCounter::RegionEnd(std::string_view bytes) {
  for (size_t i = bytes.size(); i > 0; --i) {
    const auto b = static_cast<unsigned char>(bytes[i - 1]);
    // Only ASCII bytes are tested, so a region never ends inside a multi-byte character; "ab cd"
    // gives 3, just after the space.
    if (b < 0x80 && AsciiSpace()[b]) return i;
  }
  return 0;
}

int64_t TByteCounter::CountRegion(std::string_view bytes, std::vector<int64_t>& hits) {
  for (size_t w = 0; w < words_.size(); ++w) CountHits(bytes, w, hits);
  return CountWords(bytes);
}

int64_t TByteCounter::CountWords(std::string_view bytes) {
  int64_t count = 0;
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n) {
#if defined(__SSE2__)
    // A word starts at each byte that is no white space after one that is:
    // byte lanes gain 1 at every start and are summed before they can wrap.
    const __m128i limit = _mm_set1_epi8(0x21);
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i zero = _mm_setzero_si128();
    // Lane 0 stands for the byte before this block: 0xFF when it was white space, so a word
    // beginning at the block's first byte is counted.
    __m128i carry = _mm_cvtsi32_si128(previousSpace_ ? 0xFF : 0);  // the byte before the block
    __m128i lanes = zero;
    int blocks = 0;
    auto handOver = [&] {
      const __m128i sums = _mm_sad_epu8(lanes, zero);
      count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
      lanes = zero;
      blocks = 0;
    };
    for (; i + 16 <= n; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
      if (_mm_movemask_epi8(v) != 0) break;  // a byte of a non-ASCII character
      // A signed compare suffices because any block holding a byte of 0x80 or more has already
      // left the loop.
      const __m128i space = _mm_or_si128(_mm_cmplt_epi8(v, limit), _mm_cmpeq_epi8(v, del));
      const __m128i before = _mm_or_si128(_mm_slli_si128(space, 1), carry);
      // A start lane is 0xFF, and subtracting it adds 1; a block beginning "ab cd" after white
      // space marks lanes 0 and 3. A lane gains at most 1 per block, so handOver sums the lanes at
      // 255 blocks, before a lane can wrap.
      lanes = _mm_sub_epi8(lanes, _mm_andnot_si128(space, before));
      // Lane 15's space flag moves to lane 0 and becomes the next block's byte before.
      carry = _mm_srli_si128(space, 15);
      if (++blocks == 255) handOver();
    }
    handOver();
    // When no block ran, carry still holds the old flag, so previousSpace_ is unchanged.
    previousSpace_ = (_mm_cvtsi128_si32(carry) & 0xFF) != 0;
#endif
    if (i >= n) break;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80) {
      count += CountNonAscii(bytes, i);
      continue;
    }
    const bool space = AsciiSpace()[b];
    if (!space && previousSpace_) ++count;
    previousSpace_ = space;
    ++i;
  }
  return count;
}

// Decodes the run of non-ASCII characters at i and counts its word starts
// unit by unit, as the engine classifies them.
int64_t TByteCounter::CountNonAscii(std::string_view bytes, size_t& i) {
  size_t j = i;
  while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) >= 0x80) ++j;
  Decode(bytes.substr(i, j - i));
  types_.assign(units_.size() + 2, 0);
  GetStringTypeExNT2000(true, lcid_, CT_CTYPE1, units_.data(), static_cast<int>(units_.size()), types_.data());
  int64_t count = 0;
  for (size_t k = 0; k < units_.size(); ++k) {
    // Word starts are counted per UTF-16 unit, so each half of a surrogate pair is classified on
    // its own.
    const bool space = (types_[k] & kSpaceLikeMask) != 0;
    if (!space && previousSpace_) ++count;
    previousSpace_ = space;
  }
  i = j;
  return count;
}

void TByteCounter::CountHits(std::string_view bytes, size_t word, std::vector<int64_t>& hits) {
  const Anchor& a = anchors_[word];
  const size_t m = a.lo.size();
  if (bytes.size() < m) return;
  const size_t last = bytes.size() - m;  // the last place the anchor can start
  auto matches = [&](size_t p) {
    for (size_t k = 0; k < m; ++k) {
      const char b = bytes[p + k];
      if (b != a.lo[k] && b != a.up[k] && b != a.ti[k]) return false;
    }
    return true;
  };
  size_t scannedTo = 0;  // words before this have been scanned
  auto candidate = [&](size_t p) {
    // Candidates arrive in increasing order, so after a word has been scanned whole, later anchor
    // matches inside it are skipped and its hits are counted once. For example, with anchor "ca"
    // in "cacao", the match at 2 is skipped.
    if (p < scannedTo || !matches(p)) return;
    size_t start = 0, end = 0;
    WordAround(bytes, p, start, end);
    hits[word] += HitsInWord(word, bytes.substr(start, end - start));
    scannedTo = end;
  };
  size_t p = 0;
#if defined(__SSE2__)
  // The first two bytes of the anchor, in any of its case forms, sixteen
  // places at a time; a place that passes is checked in full.
  const __m128i u0 = _mm_set1_epi8(a.up[0]), l0 = _mm_set1_epi8(a.lo[0]), t0 = _mm_set1_epi8(a.ti[0]);
  const size_t second = m > 1 ? 1 : 0;
  const __m128i u1 = _mm_set1_epi8(a.up[second]), l1 = _mm_set1_epi8(a.lo[second]),
                t1 = _mm_set1_epi8(a.ti[second]);
  // The bound keeps the second load, at p + second, inside the bytes; for a one-byte anchor both
  // loads read the same place.
  for (; p + 16 + second <= bytes.size(); p += 16) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + p + second));
    const __m128i e0 = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v0, u0), _mm_cmpeq_epi8(v0, l0)), _mm_cmpeq_epi8(v0, t0));
    const __m128i e1 = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v1, u1), _mm_cmpeq_epi8(v1, l1)), _mm_cmpeq_epi8(v1, t1));
    for (auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(e0, e1))); bits != 0; bits &= bits - 1) {
      const size_t at = p + static_cast<size_t>(std::countr_zero(bits));
      // Matches too close to the end for the full anchor are dropped here; the scalar loop below
      // carries on from where the blocks stopped.
      if (at <= last) candidate(at);
    }
  }
#endif
  for (; p <= last; ++p) candidate(p);
}

bool TByteCounter::SpaceLikeCharBefore(std::string_view bytes, size_t at, size_t& charStart) {
  charStart = at - 1;
  while (utf8_ && charStart > 0 && IsContinuation(static_cast<unsigned char>(bytes[charStart]))) --charStart;
  Decode(bytes.substr(charStart, at - charStart));
  for (char16_t u : units_)
    if ((CharType(CT_CTYPE1, u) & kSpaceLikeMask) != 0) return true;
  return false;
}

bool TByteCounter::SpaceLikeCharAt(std::string_view bytes, size_t at, size_t& charEnd) {
  charEnd = std::min(bytes.size(), at + (utf8_ ? Utf8Length(static_cast<unsigned char>(bytes[at])) : 1));
  Decode(bytes.substr(at, charEnd - at));
  for (char16_t u : units_)
    if ((CharType(CT_CTYPE1, u) & kSpaceLikeMask) != 0) return true;
  return false;
}

void TByteCounter::WordAround(std::string_view bytes, size_t at, size_t& start, size_t& end) {
  const std::array<bool, 128>& asciiSpace = AsciiSpace();
  start = at;
  while (start > 0) {
    const auto b = static_cast<unsigned char>(bytes[start - 1]);
    size_t charStart = start - 1;
    // ASCII bytes use the table; other bytes are decoded a character at a time, and start moves to
    // that character's first byte.
    if (b < 0x80 ? asciiSpace[b] : SpaceLikeCharBefore(bytes, start, charStart)) break;
    start = charStart;
  }
  end = at;
  while (end < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[end]);
    size_t charEnd = end + 1;
    if (b < 0x80 ? asciiSpace[b] : SpaceLikeCharAt(bytes, end, charEnd)) break;
    end = charEnd;
  }
}

// Every hit of the search word in one word of the text, found as the engine
// finds them: each search resumes one character after the last hit's start.
// White space lies before and after the word, so its bounds hold at both ends.
int64_t TByteCounter::HitsInWord(size_t word, std::string_view wordBytes) {
  const TSearch_word_format_rec& w = *words_[word];
  const bool ascii = std::all_of(wordBytes.begin(), wordBytes.end(), [](char b) { return (b & 0x80) == 0; });
  if (ascii)
    units_.assign(wordBytes.begin(), wordBytes.end());
  else
    Decode(wordBytes);
  const size_t n = units_.size();
  types_.assign(n + 2, 0);
  if (ascii && lcid_ == 0x0409)
    for (size_t k = 0; k < n; ++k) types_[k] = AsciiTypes()[units_[k]];
  else
    GetStringTypeExNT2000(true, lcid_, CT_CTYPE1, units_.data(), static_cast<int>(n), types_.data());
  const bool cs = w.flags.Contains(myCaseIsSensitive);
  const auto length = static_cast<uint32_t>(w.search_text.size());
  int64_t found = 0;
  TSearchStatsRec stats;
  bool inHeading = false;
  for (size_t pos = 0; pos < n;) {
    uint32_t hitChars = 0, exact = 0;
    const void* hit = NewFindWantedInBuffer(
        units_.data() + pos, static_cast<uint32_t>(n - pos), types_.data() + pos, types_.data(),
        types_.data() + n + 1, Copy(w, upper_copy).data(), Copy(w, lower_copy).data(), Copy(w, title_copy).data(),
        length, cs, w.flags.Contains(myLeftBounded), w.flags.Contains(myRightBounded), true, false, false, hitChars,
        exact, stats, inHeading, false, false, false, false);
    if (hit == nullptr) break;
    ++found;
    // Resuming one unit after the hit's start, not after its end, lets overlapping hits each
    // count.
    pos = static_cast<size_t>(static_cast<const char16_t*>(hit) - units_.data()) + 1;
  }
  return found;
}

}  // namespace vx::cli
