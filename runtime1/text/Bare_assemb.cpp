/*
 * Low-level helpers over raw byte and UTF-16 buffers: substring and character search, comparison,
 * in-place character replacement, case changes, bracket compaction, rotation of two adjacent
 * strings, and checksums. The exported functions only fix the character type and call the
 * templates in the anonymous namespace. Where SSE2 is available, searches filter sixteen bytes of
 * start positions at once and finish the remainder one character at a time, and both paths find
 * the same leftmost position. Counts are int numbers of characters; a null buffer or a count of
 * zero or less gives nullptr, 0, true or no change.
 */
#include "runtime1/text/Bare_assemb.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vx {
namespace {

constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;
constexpr char16_t kSpace = 32;

// Counts characters up to the terminating zero; the find strings passed to the searches must carry
// one, though the searched buffers need not.
template <class C>
size_t ZeroTerminatedLength(const C* s) {
  size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

#ifdef __SSE2__
// 16-byte compares. The mask has one bit per character: for 16-bit
// characters only the even bits of the byte mask are kept, so a set bit's
// index divided by sizeof(C) is the character's lane.
inline __m128i Splat(char c) { return _mm_set1_epi8(c); }
inline __m128i Splat(char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); }
inline unsigned EqualMask(__m128i v, __m128i c, char) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, c)));
}
// For 16-bit lanes a match sets both bytes of the lane in the byte mask; 0x5555 keeps only the low
// one, so lane k shows as bit 2k and each match counts once.
inline unsigned EqualMask(__m128i v, __m128i c, char16_t) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, c))) & 0x5555u;
}
template <class C>
__m128i Load(const C* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// A find string in one exact form.
template <class C>
struct ExactForm {
  const C* find;
  size_t length;
  bool First(C c) const { return c == find[0]; }
  bool Last(C c) const { return c == find[length - 1]; }
  // Characters 1 .. length-2; the first and last were tested already.
  bool Middle(const C* at) const {
    // One or two characters have no middle, and length - 2 would wrap for a length of one, so the
    // comparison is skipped.
    return length < 3 || std::memcmp(at + 1, find + 1, (length - 2) * sizeof(C)) == 0;
  }
#ifdef __SSE2__
  // These initialisers read find[0] and find[length - 1] as soon as the object is built, so it
  // must be built with a length of at least one; both callers check that first.
  __m128i first = Splat(find[0]);
  __m128i last = Splat(find[length - 1]);
  unsigned FirstMask(__m128i v) const { return EqualMask(v, first, C{}); }
  unsigned LastMask(__m128i v) const { return EqualMask(v, last, C{}); }
#endif
};

// A find string given in two case forms; each position may match either.
template <class C>
struct TwoForms {
  const C* form1;
  const C* form2;
  size_t length;
  // Positions match either form independently, so with "Ab" and "aB" the text "AB" also matches.
  bool At(C c, size_t i) const { return c == form1[i] || c == form2[i]; }
  bool First(C c) const { return At(c, 0); }
  bool Last(C c) const { return At(c, length - 1); }
  bool Middle(const C* at) const {
    for (size_t i = 1; i + 1 < length; ++i)
      if (!At(at[i], i)) return false;
    return true;
  }
#ifdef __SSE2__
  __m128i first1 = Splat(form1[0]), first2 = Splat(form2[0]);
  __m128i last1 = Splat(form1[length - 1]), last2 = Splat(form2[length - 1]);
  unsigned FirstMask(__m128i v) const { return EqualMask(v, first1, C{}) | EqualMask(v, first2, C{}); }
  unsigned LastMask(__m128i v) const { return EqualMask(v, last1, C{}) | EqualMask(v, last2, C{}); }
#endif
};

// Tries every start 0 .. length - find length. Sixteen bytes of starts are
// filtered at once on the first and the last character of the find string;
// only starts that pass both get the full comparison. Never reads past
// buffer[length - 1].
template <class C, class Form>
const C* Search(const C* buffer, size_t length, const Form& form) {
  const size_t m = form.length;
  if (m == 0 || m > length) return nullptr;
  const size_t lastStart = length - m;
  size_t i = 0;
#ifdef __SSE2__
  constexpr size_t kLanes = 16 / sizeof(C);
  // Example with char16_t, length 20 and a find length of 3: lastStart is 17, this loop tests
  // starts 0-7 and 8-15, stops before 16 because 16 + 7 exceeds 17, and the scalar loop tries 16
  // and 17.
  for (; i + kLanes - 1 <= lastStart; i += kLanes) {
    // The second load starts m - 1 characters later, so lane k of both masks refers to the same
    // start i + k, and ANDing keeps starts whose first and last characters both match.
    unsigned mask = form.FirstMask(Load(buffer + i)) & form.LastMask(Load(buffer + i + m - 1));
    while (mask != 0) {
      // The lowest set bit is the leftmost candidate, so the first match in the buffer is
      // returned; dividing by sizeof(C) turns a bit index into a character offset.
      const C* at = buffer + i + static_cast<unsigned>(__builtin_ctz(mask)) / sizeof(C);
      if (form.Middle(at)) return at;
      mask &= mask - 1;
    }
  }
#endif
  for (; i <= lastStart; ++i)
    if (form.First(buffer[i]) && form.Last(buffer[i + m - 1]) && form.Middle(buffer + i)) return buffer + i;
  return nullptr;
}

const char* ScanFor(const char* buffer, char c, int count) {
  return static_cast<const char*>(std::memchr(buffer, static_cast<unsigned char>(c), static_cast<size_t>(count)));
}

const char16_t* ScanFor(const char16_t* buffer, char16_t c, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128i splat = Splat(c);
  for (; i + 8 <= count; i += 8) {
    const unsigned mask = EqualMask(Load(buffer + i), splat, char16_t{});
    if (mask != 0) return buffer + i + static_cast<unsigned>(__builtin_ctz(mask)) / 2;
  }
#endif
  for (; i < count; ++i)
    if (buffer[i] == c) return buffer + i;
  return nullptr;
}

template <class C>
const C* ExactSearch(const C* buffer, const C* find, int bufferLength) {
  // bufferLength counts characters of buffer, which needs no terminator; find is measured by its
  // terminator.
  if (buffer == nullptr || find == nullptr || bufferLength <= 0) return nullptr;
  const size_t m = ZeroTerminatedLength(find);
  if (m == 0 || m > static_cast<size_t>(bufferLength)) return nullptr;
  if (m == 1) return ScanFor(buffer, find[0], bufferLength);
  return Search(buffer, static_cast<size_t>(bufferLength), ExactForm<C>{find, m});
}

template <class C>
const C* TwoFormSearch(const C* buffer, const C* form1, const C* form2, int bufferLength) {
  if (buffer == nullptr || form1 == nullptr || form2 == nullptr || bufferLength <= 0) return nullptr;
  const size_t m = ZeroTerminatedLength(form1);
  // The two forms must have the same length; forms of different length give nullptr.
  if (m == 0 || m != ZeroTerminatedLength(form2) || m > static_cast<size_t>(bufferLength)) return nullptr;
  return Search(buffer, static_cast<size_t>(bufferLength), TwoForms<C>{form1, form2, m});
}

// Returns how many characters follow the first difference, or 0 when all count characters are
// equal. Example: count 5 with the first difference at index 1 gives 5 - 1 - 1 = 3.
template <class C>
int HowFarEqual(const C* a, const C* b, int count) {
  if (a == nullptr || b == nullptr || count <= 0) return 0;
  const C* end = a + count;
  const C* diff = std::mismatch(a, end, b).first;
  return diff == end ? 0 : count - static_cast<int>(diff - a) - 1;
}

template <class C>
bool EqualContents(const C* a, const C* b, int count) {
  // A null buffer gives the neutral answer, as a zero count does.
  if (count <= 0 || a == nullptr || b == nullptr) return true;
  return std::memcmp(a, b, static_cast<size_t>(count) * sizeof(C)) == 0;
}

template <class C, class Pred>
void SpaceWhere(C* buffer, int count, Pred pred) {
  if (buffer == nullptr) return;
  for (int i = 0; i < count; ++i)
    if (pred(buffer[i])) buffer[i] = C(kSpace);
}

template <class C>
bool IsControl(C c) {
  // The unsigned cast keeps bytes 128-255 out; as signed char they would be negative and so below
  // 32.
  return static_cast<std::make_unsigned_t<C>>(c) < 32;
}

// Each CR, and an LF directly after it, becomes a space; a lone LF stays, and the length never
// changes.
template <class C>
void CarriageReturnsToSpace(C* buffer, int count) {
  if (buffer == nullptr) return;
  for (int i = 0; i < count; ++i) {
    if (buffer[i] != C(kCR)) continue;
    buffer[i] = C(kSpace);
    if (i + 1 < count && buffer[i + 1] == C(kLF)) buffer[i + 1] = C(kSpace);
  }
}

template <class C>
void SetTypeWhere(const C* buffer, uint16_t* types, int count, C c, uint16_t type) {
  if (buffer == nullptr || types == nullptr) return;
  for (int i = 0; i < count; ++i)
    if (buffer[i] == c) types[i] = type;
}

// Position (0-based) of `c` among the first `n` characters of `list`, or -1.
int IndexInList(const ANSILower_or_upperStr_type& list, int n, char c) {
  const uint8_t* chars = list.chars.data();
  const void* hit = n > 0 ? std::memchr(chars, static_cast<unsigned char>(c), static_cast<size_t>(n)) : nullptr;
  return hit == nullptr ? -1 : static_cast<int>(static_cast<const uint8_t*>(hit) - chars);
}

// Removes stretches opening .. closing; the closing character is looked for
// within `span` bytes from the opening one (counting it).
void CompactBetween(char* buffer, char opening, char closing, int count, int span, bool remove) {
  if (buffer == nullptr || count <= 0) return;
  // w never passes r, so the copy can run in place; with remove, "a<bc>d" of count 6 becomes "ad"
  // followed by a zero.
  int w = 0;
  int r = 0;
  while (r < count) {
    if (buffer[r] != opening) {
      buffer[w++] = buffer[r++];
      continue;
    }
    // A span of zero or less gives a reach of zero, so every opening character is dropped; with
    // span 3, "<bc>" has no '>' within "<bc", so only '<' is dropped and "bc>" stays.
    const int reach = std::min(count - r, std::max(span, 0));
    const void* hit = std::memchr(buffer + r, static_cast<unsigned char>(closing), static_cast<size_t>(reach));
    if (hit == nullptr) {
      ++r;  // an opening character with no partner is dropped alone
      continue;
    }
    // The stretch counts both ends: "<bc>" gives 4, written as four spaces when remove is false,
    // so the length is kept.
    const int stretch = static_cast<int>(static_cast<const char*>(hit) - (buffer + r)) + 1;
    if (!remove) {
      std::memset(buffer + w, ' ', static_cast<size_t>(stretch));
      w += stretch;
    }
    r += stretch;
  }
  // When nothing is dropped, w equals count, so the buffer needs room for count + 1 bytes.
  buffer[w] = 0;
}

}  // namespace

const char* FastStrPos(const char* buffer, const char* find, int bufferLength) {
  return ExactSearch(buffer, find, bufferLength);
}

const char16_t* FastStrPosW(const char16_t* buffer, const char16_t* find, int bufferLength) {
  return ExactSearch(buffer, find, bufferLength);
}

const char* FastStrIPos(const char* buffer, const char* form1, const char* form2, int bufferLength) {
  return TwoFormSearch(buffer, form1, form2, bufferLength);
}

const char16_t* FastStrIPosW(const char16_t* buffer, const char16_t* form1, const char16_t* form2,
                             int bufferLength) {
  return TwoFormSearch(buffer, form1, form2, bufferLength);
}

const char* FastStrScan(const char* buffer, char c, int count) {
  return buffer == nullptr || count <= 0 ? nullptr : ScanFor(buffer, c, count);
}

const char16_t* FastStrScanW(const char16_t* buffer, char16_t c, int count) {
  return buffer == nullptr || count <= 0 ? nullptr : ScanFor(buffer, c, count);
}

bool EqualContentsA(const char* a, const char* b, int count) { return EqualContents(a, b, count); }
bool EqualContentsW(const char16_t* a, const char16_t* b, int count) { return EqualContents(a, b, count); }
int HowFarEqualContentsA(const char* a, const char* b, int count) { return HowFarEqual(a, b, count); }
int HowFarEqualContentsW(const char16_t* a, const char16_t* b, int count) { return HowFarEqual(a, b, count); }

void ReplaceCharacterBySpace(char* buffer, char c, int count) {
  SpaceWhere(buffer, count, [c](char x) { return x == c; });
}
void ReplaceCharacterBySpaceW(char16_t* buffer, char16_t c, int count) {
  SpaceWhere(buffer, count, [c](char16_t x) { return x == c; });
}
void ReplaceControlCharsBySpaceA(char* buffer, int count) { SpaceWhere(buffer, count, IsControl<char>); }
void ReplaceControlCharsBySpaceW(char16_t* buffer, int count) { SpaceWhere(buffer, count, IsControl<char16_t>); }
void ReplaceCarriageReturnsBySpaceA(char* buffer, int count) { CarriageReturnsToSpace(buffer, count); }
void ReplaceCarriageReturnsBySpaceW(char16_t* buffer, int count) { CarriageReturnsToSpace(buffer, count); }
void ReplaceTabsBySpace(char* buffer, int count) {
  SpaceWhere(buffer, count, [](char x) { return x == '\t'; });
}

void BlankOutSomeBytesA(char* buffer, int count) {
  if (buffer != nullptr && count > 0) std::memset(buffer, ' ', static_cast<size_t>(count));
}
void BlankOutSomeBytesW(char16_t* buffer, int count) {
  if (buffer != nullptr && count > 0) std::fill(buffer, buffer + count, kSpace);
}
void ZeroSomeBytesW(char16_t* buffer, int count) {
  if (buffer != nullptr && count > 0) std::fill(buffer, buffer + count, char16_t{0});
}

// types runs parallel to buffer; each position holding U+200D gets the fixed type value, and other
// entries are left untouched.
void SetZeroWidthJoinersToDefined(const char16_t* buffer, uint16_t* types, int count) {
  SetTypeWhere(buffer, types, count, u'\u200D', uint16_t{0x0200});
}
void SetZeroWidthNonJoinersToDefinedAlpha(const char16_t* buffer, uint16_t* types, int count) {
  SetTypeWhere(buffer, types, count, u'\u200C', uint16_t{0x0300});
}

// ASCII a-z are raised by 32. Bytes above 'z' are looked up in lower and replaced by the byte at
// the same index in upper; m, the shorter of the two lengths, keeps that index valid in both.
// Bytes below 'a' and bytes not in lower stay.
void CapitaliseABuffer(char* buffer, const ANSILower_or_upperStr_type& lower,
                       const ANSILower_or_upperStr_type& upper, int count) {
  if (buffer == nullptr) return;
  const int m = std::min(lower.Length(), upper.Length());
  for (int i = 0; i < count; ++i) {
    const auto b = static_cast<unsigned char>(buffer[i]);
    if (b < 'a') continue;
    if (b <= 'z') {
      buffer[i] = static_cast<char>(b - 32);
    } else if (const int k = IndexInList(lower, m, buffer[i]); k >= 0) {
      buffer[i] = static_cast<char>(upper.chars[static_cast<size_t>(k)]);
    }
  }
}

// Within each word bounded by bytes 0-32, lowercase letters before the first capital become spaces
// and the rest stays. Example: "the dOg" becomes five spaces then "Og": t, h, e and d are blanked,
// O sets capitalSeen, and g is kept.
void CutLowercaseWords(char* buffer, const ANSILower_or_upperStr_type& lower,
                       const ANSILower_or_upperStr_type& upper, int count) {
  if (buffer == nullptr) return;
  bool capitalSeen = false;
  for (int i = 0; i < count; ++i) {
    const auto b = static_cast<unsigned char>(buffer[i]);
    if (b <= 32) {
      capitalSeen = false;
    } else if (b >= 'A' && b <= 'Z') {
      capitalSeen = true;
    } else if (capitalSeen || b < 'a') {
      // bytes 33-64 and 91-96, and everything after a capital, stay
    } else if (b <= 'z' || IndexInList(lower, lower.Length(), buffer[i]) >= 0) {
      buffer[i] = ' ';
    } else if (IndexInList(upper, upper.Length(), buffer[i]) >= 0) {
      capitalSeen = true;
    }
  }
}

// Rotates the buffer so the second string comes first: each character moves from i to (i +
// secondLength) mod n, one cycle at a time, until all n have moved. Example: "abXYZ" with lengths
// 2 and 3 becomes "XYZab".
void Swap2Strings(char16_t* buffer, int firstLength, int secondLength) {
  if (buffer == nullptr || buffer[0] == 0 || firstLength < 0 || secondLength < 0) return;
  const long long n = static_cast<long long>(firstLength) + secondLength;
  if (n == 0) return;
  long long moved = 0;
  for (long long start = 0; moved < n; ++start) {
    char16_t carried = buffer[start];
    long long i = start;
    do {
      i = (i + secondLength) % n;
      std::swap(carried, buffer[i]);
      ++moved;
    } while (i != start);
  }
}

// Replaces non-overlapping occurrences left to right without changing the length: the replacement
// is cut to findLength characters, and a shorter one is padded with spaces, so "cat" replaced by
// "a" becomes "a" and two spaces. Returns the number replaced.
int SearchAndReplaceFastW(char16_t* buffer, const char16_t* find, const char16_t* replacement, int bufferLength,
                          int findLength) {
  if (buffer == nullptr || find == nullptr || replacement == nullptr || findLength <= 0 ||
      findLength > bufferLength)
    return 0;
  const auto m = static_cast<size_t>(findLength);
  const size_t replacementLength = std::min(ZeroTerminatedLength(replacement), m);
  int replaced = 0;
  size_t at = 0;
  while (at + m <= static_cast<size_t>(bufferLength)) {
    const char16_t* hit = Search<char16_t>(buffer + at, static_cast<size_t>(bufferLength) - at, ExactForm<char16_t>{find, m});
    if (hit == nullptr) break;
    char16_t* out = buffer + (hit - buffer);
    std::copy(replacement, replacement + replacementLength, out);
    std::fill(out + replacementLength, out + m, kSpace);
    ++replaced;
    at = static_cast<size_t>(out - buffer) + m;
  }
  return replaced;
}

void ClearBetweenChars(char* buffer, char opening, char closing, int count) {
  CompactBetween(buffer, opening, closing, count, count, true);
}

void CleanBetweenChars(char* buffer, char opening, char closing, int count, int maxSpan, bool remove) {
  CompactBetween(buffer, opening, closing, count, maxSpan, remove);
}

// Where one CR LF pair is followed by another, the first is dropped, so a run of pairs shrinks to
// one: three pairs in a row leave a single CR LF.
void CutDoubleCRLFsW(char16_t* buffer, int count) {
  if (buffer == nullptr || count <= 0) return;
  auto pairAt = [&](int64_t i) { return i + 1 < count && buffer[i] == kCR && buffer[i + 1] == kLF; };
  int64_t w = 0;
  bool cut = false;
  for (int64_t r = 0; r < count;) {
    if (pairAt(r) && pairAt(r + 2)) {
      r += 2;
      cut = true;
    } else {
      buffer[w++] = buffer[r++];
    }
  }
  // The zero is written only after a cut, when w is below count and so inside the buffer.
  if (cut) buffer[w] = 0;
}

// Removes every LF byte, moving the rest down, and returns the new length; CR bytes are kept, and
// bytes past the new length are not cleared.
int LengthConvertedToUnix(char* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(std::remove(buffer, buffer + count, '\n') - buffer);
}

// Collapses each run of spaces to one and returns the new length; with nothing collapsed, the zero
// lands at buffer[count], so one spare character is needed.
int RemoveRedundantSpaceW(char16_t* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  int w = 0;
  bool afterSpace = false;
  for (int r = 0; r < count; ++r) {
    const bool space = buffer[r] == kSpace;
    if (!(space && afterSpace)) buffer[w++] = buffer[r];
    afterSpace = space;
  }
  buffer[w] = 0;
  return w;
}

// Reads only the first two bytes, looking for a UTF-16 byte order mark in either order, so bytes
// must hold at least two.
bool UnicodeSigned(const void* bytes) {
  if (bytes == nullptr) return false;
  const auto* b = static_cast<const unsigned char*>(bytes);
  return (b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF);
}

bool UnicodeByteReversed(const void* bytes) {
  if (bytes == nullptr) return false;
  const auto* b = static_cast<const unsigned char*>(bytes);
  return b[0] == 0xFE && b[1] == 0xFF;
}

// Byte offsets are 64-bit: a count near INT_MAX reaches past 2^31 bytes.
// Sums wrap, and wrapping addition does not care about order, so sixteen
// bytes at a time are added lane by lane and the lanes summed at the end.
uint16_t My2Checksum(const void* data, int wordCount) {
  if (data == nullptr || wordCount <= 0) return 0;
  const auto* b = static_cast<const unsigned char*>(data);
  const size_t words = static_cast<size_t>(wordCount);
  size_t w = 0;
  uint16_t sum = 0;
#ifdef __SSE2__
  __m128i lanes = _mm_setzero_si128();
  for (; w + 8 <= words; w += 8) lanes = _mm_add_epi16(lanes, Load(b + 2 * w));
  alignas(16) uint16_t parts[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(parts), lanes);
  for (uint16_t part : parts) sum = static_cast<uint16_t>(sum + part);
#endif
  for (; w < words; ++w) sum = static_cast<uint16_t>(sum + (b[2 * w] | (b[2 * w + 1] << 8)));
  return sum;
}

uint32_t My4Checksum(const void* data, int byteCount) {
  if (data == nullptr || byteCount <= 0) return 0;
  const auto* b = static_cast<const unsigned char*>(data);
  // Only whole 4-byte words are summed, and the total wraps modulo 2^32: a byteCount of 10 adds
  // two words and ignores the last two bytes.
  const size_t words = static_cast<size_t>(byteCount) / 4;
  size_t w = 0;
  uint32_t sum = 0;
#ifdef __SSE2__
  __m128i lanes = _mm_setzero_si128();
  for (; w + 4 <= words; w += 4) lanes = _mm_add_epi32(lanes, Load(b + 4 * w));
  alignas(16) uint32_t parts[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(parts), lanes);
  for (uint32_t part : parts) sum += part;
#endif
  for (; w < words; ++w) {
    const unsigned char* at = b + 4 * w;
    sum += static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
  }
  return sum;
}

}  // namespace vx
