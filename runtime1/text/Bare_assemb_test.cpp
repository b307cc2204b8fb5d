#include "runtime1/text/Bare_assemb.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace vx {
namespace {

// ---- Slow, obviously correct references for the searches ----

template <class C>
const C* SlowExact(const C* buffer, const std::basic_string<C>& find, int length) {
  const int m = static_cast<int>(find.size());
  if (m == 0 || m > length) return nullptr;
  for (int i = 0; i + m <= length; ++i) {
    int j = 0;
    while (j < m && buffer[i + j] == find[j]) ++j;
    if (j == m) return buffer + i;
  }
  return nullptr;
}

template <class C>
const C* SlowTwoForms(const C* buffer, const std::basic_string<C>& f1, const std::basic_string<C>& f2, int length) {
  const int m = static_cast<int>(f1.size());
  if (m == 0 || f2.size() != f1.size() || m > length) return nullptr;
  for (int i = 0; i + m <= length; ++i) {
    int j = 0;
    while (j < m && (buffer[i + j] == f1[j] || buffer[i + j] == f2[j])) ++j;
    if (j == m) return buffer + i;
  }
  return nullptr;
}

// Random text over a tiny alphabet so that partial matches abound; each
// buffer is copied into an exactly sized heap block so that the address
// sanitizer catches any read past its end.
template <class C>
void CompareSearchesWithReference(const std::basic_string<C>& alphabet, uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&](size_t n) {
    std::basic_string<C> s;
    for (size_t i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    const size_t length = rng() % 70;
    const std::basic_string<C> text = pick(length);
    std::vector<C> exact(text.begin(), text.end());
    const C* buffer = exact.empty() ? nullptr : exact.data();
    const std::basic_string<C> f1 = pick(1 + rng() % 5);
    // The second form differs from the first at random places.
    std::basic_string<C> f2 = f1;
    for (auto& c : f2)
      if (rng() % 2) c = alphabet[rng() % alphabet.size()];
    const int n = static_cast<int>(length);
    SCOPED_TRACE(::testing::Message() << "round " << round << " length " << n << " find " << f1.size());
    if constexpr (sizeof(C) == 1) {
      EXPECT_EQ(FastStrPos(buffer, f1.c_str(), n), SlowExact(buffer, f1, n));
      EXPECT_EQ(FastStrIPos(buffer, f1.c_str(), f2.c_str(), n), SlowTwoForms(buffer, f1, f2, n));
    } else {
      EXPECT_EQ(FastStrPosW(buffer, f1.c_str(), n), SlowExact(buffer, f1, n));
      EXPECT_EQ(FastStrIPosW(buffer, f1.c_str(), f2.c_str(), n), SlowTwoForms(buffer, f1, f2, n));
    }
  }
}

TEST(BareAssembSearch, AgreesWithSlowReference8Bit) {
  CompareSearchesWithReference<char>("ab", 1);
  CompareSearchesWithReference<char>("abc\xE9", 2);
}

TEST(BareAssembSearch, AgreesWithSlowReferenceWide) {
  CompareSearchesWithReference<char16_t>(u"ab", 3);
  // Units sharing one byte with 'a' catch a compare that looks at bytes.
  CompareSearchesWithReference<char16_t>(u"a\u0161\u6100", 4);
}

TEST(BareAssembSearch, LongTextFindsHitsInEveryLane) {
  // A hit at each offset of a long buffer, also ending on its last unit.
  std::u16string text(100, u'x');
  for (int at = 0; at + 3 <= 100; ++at) {
    std::u16string t = text;
    t.replace(static_cast<size_t>(at), 3, u"abc");
    EXPECT_EQ(FastStrPosW(t.data(), u"abc", 100), t.data() + at);
    EXPECT_EQ(FastStrIPosW(t.data(), u"abc", u"ABC", 100), t.data() + at);
    std::string narrow(t.begin(), t.end());
    EXPECT_EQ(FastStrPos(narrow.data(), "abc", 100), narrow.data() + at);
    EXPECT_EQ(FastStrIPos(narrow.data(), "ABC", "abc", 100), narrow.data() + at);
  }
}

TEST(BareAssembSearch, EdgeCases) {
  const char16_t* abcd = u"abcd";
  EXPECT_EQ(FastStrIPosW(abcd, u"bc", u"BC", 4), abcd + 1);
  const char16_t* mixed = u"aBcd";
  EXPECT_EQ(FastStrIPosW(mixed, u"bc", u"BC", 4), mixed + 1);
  EXPECT_EQ(FastStrIPosW(abcd, u"b", u"B", 4), abcd + 1);

  // A find string as long as the buffer is found by both searches: every
  // start up to length - find length is tried.
  const char* abc = "abc";
  EXPECT_EQ(FastStrPos(abc, "abc", 3), abc);
  EXPECT_EQ(FastStrIPos(abc, "abc", "abc", 3), abc);
  EXPECT_EQ(FastStrIPos(abc, "bc", "BC", 3), abc + 1);  // hit ending on the last byte

  // The buffer is never read past its length.
  EXPECT_EQ(FastStrPos("abcd", "cd", 3), nullptr);
  EXPECT_EQ(FastStrIPos("abcd", "cd", "CD", 3), nullptr);

  // Neutral results.
  EXPECT_EQ(FastStrPos(nullptr, "a", 3), nullptr);
  EXPECT_EQ(FastStrPos(abc, nullptr, 3), nullptr);
  EXPECT_EQ(FastStrPos(abc, "", 3), nullptr);
  EXPECT_EQ(FastStrPos(abc, "a", 0), nullptr);
  EXPECT_EQ(FastStrPos(abc, "a", -5), nullptr);
  EXPECT_EQ(FastStrPos(abc, "abcd", 3), nullptr);
  EXPECT_EQ(FastStrIPos(abc, "ab", "ABC", 3), nullptr);  // forms of unequal length
  EXPECT_EQ(FastStrIPos(abc, nullptr, "A", 3), nullptr);
}

TEST(BareAssembSearch, Scan) {
  const char* s = "abcabc";
  EXPECT_EQ(FastStrScan(s, 'c', 6), s + 2);
  EXPECT_EQ(FastStrScan(s, 'c', 2), nullptr);
  EXPECT_EQ(FastStrScan(s, 'a', 0), nullptr);
  EXPECT_EQ(FastStrScan(nullptr, 'a', 4), nullptr);
  // Long enough to pass through the vector loop and the tail.
  std::u16string w(37, u'.');
  for (size_t at : {size_t{0}, size_t{7}, size_t{8}, size_t{31}, size_t{36}}) {
    std::u16string t = w;
    t[at] = u'\u4E2D';
    EXPECT_EQ(FastStrScanW(t.data(), u'\u4E2D', 37), t.data() + at);
    EXPECT_EQ(FastStrScanW(t.data(), u'\u4E2D', static_cast<int>(at)), nullptr);
  }
  EXPECT_EQ(FastStrScanW(w.data(), u'.', 0), nullptr);
}

// ---- Comparison ----

TEST(BareAssembCompare, EqualAndHowFar) {
  EXPECT_TRUE(EqualContentsA("abcd", "abXd", 2));
  EXPECT_FALSE(EqualContentsA("abcd", "abXd", 3));
  EXPECT_TRUE(EqualContentsA("x", "y", 0));
  EXPECT_TRUE(EqualContentsW(u"ab", u"ab", 2));
  EXPECT_FALSE(EqualContentsW(u"ab", u"aB", 2));
  // A null buffer is the neutral case, like a zero count.
  EXPECT_TRUE(EqualContentsA(nullptr, "ab", 2));
  EXPECT_TRUE(EqualContentsW(u"ab", nullptr, 2));

  struct Case { const char* a; const char* b; int count; int expected; };
  for (const Case& c : {Case{"abcd", "abXd", 4, 1}, Case{"abcd", "abcd", 4, 0}, Case{"abcd", "abcX", 4, 0},
                        Case{"Xbcd", "abcd", 4, 3}, Case{"abcd", "abcd", 0, 0}}) {
    EXPECT_EQ(HowFarEqualContentsA(c.a, c.b, c.count), c.expected) << c.a << " " << c.b;
    std::u16string wa(c.a, c.a + 4), wb(c.b, c.b + 4);
    EXPECT_EQ(HowFarEqualContentsW(wa.data(), wb.data(), c.count), c.expected) << c.a << " " << c.b;
  }
}

// ---- Length-keeping rewrites ----

TEST(BareAssembRewrite, SpacesAndControls) {
  std::string a("a\tb\0c\x1F\x7F", 7);
  ReplaceControlCharsBySpaceA(a.data(), 6);
  EXPECT_EQ(a, std::string("a b c \x7F", 7));

  std::string t = "a\tb\tc";
  ReplaceTabsBySpace(t.data(), 3);
  EXPECT_EQ(t, "a b\tc");

  std::u16string w = u"x\u00E9x\u00E9";
  ReplaceCharacterBySpaceW(w.data(), u'\u00E9', 4);
  EXPECT_EQ(w, u"x x ");
  std::u16string wc = u"\u0001\u00A0\u001F";
  ReplaceControlCharsBySpaceW(wc.data(), 3);
  EXPECT_EQ(wc, u" \u00A0 ");

  std::string b = "xyz";
  BlankOutSomeBytesA(b.data(), 2);
  EXPECT_EQ(b, "  z");
  BlankOutSomeBytesA(b.data(), -1);
  EXPECT_EQ(b, "  z");
  std::u16string z = u"abc";
  ZeroSomeBytesW(z.data(), 2);
  EXPECT_EQ(z, std::u16string(u"\0\0c", 3));
}

TEST(BareAssembRewrite, CarriageReturns) {
  std::u16string w = u"a\r\nb\nc\r";
  ReplaceCarriageReturnsBySpaceW(w.data(), 7);
  EXPECT_EQ(w, u"a  b\nc ");
  // A CR at the end of the region leaves the LF after it alone.
  std::string a = "a\r\n\r\r\n";
  ReplaceCarriageReturnsBySpaceA(a.data(), 5);
  EXPECT_EQ(a, "a    \n");
}

TEST(BareAssembRewrite, ZeroWidthJoinerTypes) {
  const std::u16string text = u"a\u200Db\u200C";
  std::vector<uint16_t> types = {0x0381, 0x0001, 0x0382, 0x0001};
  SetZeroWidthJoinersToDefined(text.data(), types.data(), 4);
  SetZeroWidthNonJoinersToDefinedAlpha(text.data(), types.data(), 4);
  EXPECT_EQ(types, (std::vector<uint16_t>{0x0381, 0x0200, 0x0382, 0x0300}));
}

TEST(BareAssembRewrite, CapitaliseWithLetterLists) {
  const ANSILower_or_upperStr_type lower("\xE9\xE8\xFF");
  const ANSILower_or_upperStr_type upper("\xC9\xC8");  // shorter: \xFF has no partner
  std::string s = "az{\xE9\xE8\xFF AZ1";
  CapitaliseABuffer(s.data(), lower, upper, static_cast<int>(s.size()));
  EXPECT_EQ(s, "AZ{\xC9\xC8\xFF AZ1");
}

TEST(BareAssembRewrite, CutLowercaseWords) {
  const ANSILower_or_upperStr_type none;
  std::string s = "the Cat sAt";
  CutLowercaseWords(s.data(), none, none, static_cast<int>(s.size()));
  EXPECT_EQ(s, "    Cat  At");

  // Listed letters above 'z': a lower-case one is blanked, an upper-case
  // one counts as a capital; digits and punctuation stay.
  const ANSILower_or_upperStr_type lower("\xE9");
  const ANSILower_or_upperStr_type upper("\xC9");
  std::string t = "\xE9t\xE9 \xC9t\xE9 a1[b \xFFq";
  CutLowercaseWords(t.data(), lower, upper, static_cast<int>(t.size()));
  EXPECT_EQ(t, std::string("    \xC9t\xE9  1[  \xFF "));
}

TEST(BareAssembRewrite, Swap2Strings) {
  struct Case { std::u16string text; int a; int b; std::u16string expected; };
  for (const Case& c : {Case{u"abcXY", 3, 2, u"XYabc"}, Case{u"abcdXY", 4, 2, u"XYabcd"},
                        Case{u"abXYZW", 2, 4, u"XYZWab"}, Case{u"abc", 3, 0, u"abc"}, Case{u"abc", 0, 3, u"abc"},
                        Case{u"aXYZ", 1, 3, u"XYZa"}}) {
    std::u16string t = c.text;
    Swap2Strings(t.data(), c.a, c.b);
    EXPECT_EQ(t, c.expected) << c.a << "," << c.b;
  }
}

TEST(BareAssembRewrite, SearchAndReplaceKeepsLength) {
  std::u16string t = u"aaaa.ab.aab";
  EXPECT_EQ(SearchAndReplaceFastW(t.data(), u"aa", u"XY", 11, 2), 3);
  EXPECT_EQ(t, u"XYXY.ab.XYb");
  std::u16string s = u"cat cat";
  EXPECT_EQ(SearchAndReplaceFastW(s.data(), u"cat", u"a", 7, 3), 2);
  EXPECT_EQ(s, u"a   a  ");
  EXPECT_EQ(SearchAndReplaceFastW(s.data(), u"zz", u"y", 7, 2), 0);
}

// ---- Compacting rewrites ----

TEST(BareAssembCompact, BetweenChars) {
  char a[] = "a<b>c<d?";
  ClearBetweenChars(a, '<', '>', 7);
  EXPECT_STREQ(a, "acd");

  char same[] = "a|b|c";
  ClearBetweenChars(same, '|', '|', 5);
  EXPECT_STREQ(same, "abc");

  char keep[] = "x<a>y<long>z?";
  CleanBetweenChars(keep, '<', '>', 12, 3, false);
  EXPECT_STREQ(keep, "x   ylong>z");

  char drop[] = "x<a>y<long>z?";
  CleanBetweenChars(drop, '<', '>', 12, 6, true);
  EXPECT_STREQ(drop, "xyz");

  // The closing character must stand inside the region.
  char outside[] = "a<b>";
  CleanBetweenChars(outside, '<', '>', 3, 10, true);
  EXPECT_STREQ(outside, "ab");
}

TEST(BareAssembCompact, CutDoubleCRLFs) {
  std::u16string t = u"a\r\n\r\n\r\nb?";
  CutDoubleCRLFsW(t.data(), 8);
  EXPECT_EQ(t.substr(0, 5), std::u16string(u"a\r\nb\0", 5));

  // Nothing cut: nothing written past the text.
  std::u16string u = u"a\r\nb\r\n?";
  CutDoubleCRLFsW(u.data(), 6);
  EXPECT_EQ(u, u"a\r\nb\r\n?");

  // A second pair cut off by the region's end does not count.
  std::u16string v = u"\r\n\r\n";
  CutDoubleCRLFsW(v.data(), 3);
  EXPECT_EQ(v, u"\r\n\r\n");
}

TEST(BareAssembCompact, UnixAndSpaces) {
  std::string s = "a\r\nb\n\nc";
  EXPECT_EQ(LengthConvertedToUnix(s.data(), 7), 4);
  EXPECT_EQ(s.substr(0, 4), "a\rbc");

  struct Case { std::u16string in; int count; std::u16string out; };
  for (const Case& c : {Case{u"a  b?", 4, u"a b"}, Case{u"a   ?", 4, u"a "}, Case{u"  a\t\tb  c?", 9, u" a\t\tb c"},
                        Case{u"abc?", 3, u"abc"}}) {
    std::u16string t = c.in;
    EXPECT_EQ(RemoveRedundantSpaceW(t.data(), c.count), static_cast<int>(c.out.size()));
    EXPECT_EQ(std::u16string(t.c_str()), c.out);
  }
}

// ---- Tests and checksums ----

TEST(BareAssembChecks, ByteOrderMarks) {
  const unsigned char le[] = {0xFF, 0xFE}, be[] = {0xFE, 0xFF}, no[] = {0xEF, 0xBB};
  EXPECT_TRUE(UnicodeSigned(le));
  EXPECT_TRUE(UnicodeSigned(be));
  EXPECT_FALSE(UnicodeSigned(no));
  EXPECT_FALSE(UnicodeByteReversed(le));
  EXPECT_TRUE(UnicodeByteReversed(be));
  EXPECT_FALSE(UnicodeSigned(nullptr));
}

TEST(BareAssembChecks, Checksums) {
  const unsigned char bytes[] = {0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(My4Checksum(bytes, 7), 0x04030201u);  // trailing three bytes ignored
  EXPECT_EQ(My4Checksum(bytes, 3), 0u);
  const unsigned char wrap[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0};
  EXPECT_EQ(My4Checksum(wrap, 8), 1u);
  EXPECT_EQ(My2Checksum(bytes, 2), 0x0201 + 0x0403);
  const unsigned char wrap2[] = {0xFF, 0xFF, 0x03, 0x00};
  EXPECT_EQ(My2Checksum(wrap2, 2), 2);
  EXPECT_EQ(My2Checksum(nullptr, 2), 0);
  EXPECT_EQ(My4Checksum(bytes, -4), 0u);
  // Long runs against a word-by-word sum, every length from 0 to 70 words.
  std::mt19937 rng(5);
  std::vector<unsigned char> random(4 * 71);
  for (unsigned char& c : random) c = static_cast<unsigned char>(rng());
  uint32_t sum4 = 0;
  uint16_t sum2 = 0;
  for (int words = 0; words <= 70; ++words) {
    EXPECT_EQ(My4Checksum(random.data(), 4 * words + words % 4), sum4) << words;
    EXPECT_EQ(My2Checksum(random.data(), words), sum2) << words;
    const unsigned char* w = random.data() + 4 * words;
    sum4 += static_cast<uint32_t>(w[0] | w[1] << 8 | w[2] << 16) | static_cast<uint32_t>(w[3]) << 24;
    sum2 = static_cast<uint16_t>(sum2 + (random[2 * static_cast<size_t>(words)] |
                                         random[2 * static_cast<size_t>(words) + 1] << 8));
  }
}

// Counts whose byte offsets pass 2^31, over untouched zero pages (reserved,
// never backed by memory) with a few bytes set: each sum takes exactly the
// words the count covers.
TEST(BareAssembChecks, ChecksumsOfCountsNearTheLargestInt) {
  const size_t size = (size_t{1} << 31) + 8192;
  void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  // Where the system allows, reading maps one shared zero page per 2 MiB.
  madvise(mapped, size, MADV_HUGEPAGE);
  auto* b = static_cast<unsigned char*>(mapped);
  b[0] = 1;
  // INT_MAX bytes hold 536870911 whole words; the last ends at byte 2^31 - 5.
  b[size_t{INT_MAX} - 7] = 2;  // first byte of the last whole word
  b[size_t{INT_MAX} - 3] = 4;  // one of the three trailing bytes: ignored
  b[size_t{INT_MAX} + 1] = 8;  // past the count
  EXPECT_EQ(My4Checksum(b, INT_MAX), 3u);
  // 2^30 + 1 words end 2 bytes past 2^31, so they take in the 8 too.
  b[(size_t{1} << 31) + 2] = 16;  // the next word: past the count
  EXPECT_EQ(My2Checksum(b, (1 << 30) + 1), 1 + 2 + 4 + 8);
  munmap(mapped, size);
}

}  // namespace
}  // namespace vx
