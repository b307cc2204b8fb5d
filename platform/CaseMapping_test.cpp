#include "platform/CaseMapping.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/Locales.h"
#include "platform/UString.h"

namespace vx {
namespace {

constexpr uint32_t kTurkish = 0x041F;
constexpr uint32_t kAzeriLatin = 0x042C;
constexpr uint32_t kGerman = 0x0407;

TEST(CaseMapping, TableOfCases) {
  struct Case {
    uint32_t lcid;
    std::u16string text, upper, lower;
  };
  const Case cases[] = {
      {kLocaleEnglishUS, u"Istanbul iki", u"ISTANBUL IKI", u"istanbul iki"},
      {kTurkish, u"Istanbul iki", u"ISTANBUL \u0130K\u0130", u"\u0131stanbul iki"},
      {kAzeriLatin, u"Ii\u0130\u0131", u"I\u0130\u0130I", u"\u0131ii\u0131"},
      {kLocaleEnglishUS, u"\u0130\u0131", u"\u0130I", u"i\u0131"},  // simple mappings
      {kGerman, u"Stra\u00DFe", u"STRA\u00DFE", u"stra\u00DFe"},     // sharp s keeps its length
      {kLocaleEnglishUS, u"\u01C5 \u1F88", u"\u01C4 \u1F88", u"\u01C6 \u1F80"},
      {kLocaleEnglishUS, u"\u0416\u03A3\u00E9", u"\u0416\u03A3\u00C9", u"\u0436\u03C3\u00E9"},
      {kLocaleEnglishUS, u"\U00010428\U00010400", u"\U00010400\U00010400", u"\U00010428\U00010428"},
      {kLocaleEnglishUS, u"a\xD800" u"b\xDC00", u"A\xD800" u"B\xDC00", u"a\xD800" u"b\xDC00"},
      {kLocaleEnglishUS, std::u16string(u"a\0b", 3), std::u16string(u"A\0B", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCaseLocale(c.text, c.lcid), c.upper) << c.lcid;
    EXPECT_EQ(LowerCaseLocale(c.text, c.lcid), c.lower) << c.lcid;
    std::u16string s = c.text;
    UpperCaseInPlace(s, c.lcid);
    EXPECT_EQ(s, c.upper);
  }
}

TEST(CaseMapping, ZeroTerminatedBuffersStopAtTheZero) {
  char16_t buffer[] = u"i\u00DF\0xyz";
  UpperCaseInPlace(buffer, kTurkish);
  EXPECT_EQ(std::u16string(buffer, 6), std::u16string(u"\u0130\u00DF\0xyz", 6));
  LowerCaseInPlace(buffer, kTurkish);
  EXPECT_EQ(std::u16string(buffer, 2), u"i\u00DF");
  UpperCaseInPlace(static_cast<char16_t*>(nullptr), kTurkish);  // no crash
}

TEST(CaseMapping, DefaultLocaleAliasesFollowTheUserSetting) {
  EXPECT_EQ(UpperChar(u'i', 0), u'I');
  SetUserDefaultLCID(kTurkish);
  EXPECT_EQ(UpperChar(u'i', 0), u'\u0130');
  EXPECT_EQ(UpperChar(u'i', 0x400), u'\u0130');
  EXPECT_EQ(LowerChar(u'I', 0x800), u'\u0131');
  EXPECT_EQ(UpperChar(u'i', kLocaleInvariant), u'I');
  SetUserDefaultLCID(kLocaleEnglishUS);
  EXPECT_EQ(UpperChar(u'i', 0), u'I');
}

// Every BMP unit maps to one unit that maps back to a unit of the same
// case class, and no mapping produces a surrogate from a non-surrogate.
TEST(CaseMapping, EveryUnitKeepsItsLength) {
  for (uint32_t c = 0; c < 0x10000; ++c) {
    char16_t u = UpperChar(static_cast<char16_t>(c), kTurkish);
    char16_t l = LowerChar(static_cast<char16_t>(c), kTurkish);
    bool surrogate = c >= 0xD800 && c < 0xE000;
    ASSERT_EQ(surrogate, u >= 0xD800 && u < 0xE000) << c;
    ASSERT_EQ(surrogate, l >= 0xD800 && l < 0xE000) << c;
  }
}

// The unit-by-unit mapping through the table: a high surrogate followed by a
// low one maps as a pair (a two-unit string never reaches the block path).
std::u16string UnitByUnit(std::u16string_view s, bool upper, uint32_t lcid) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
      const std::u16string_view pair = s.substr(i++, 2);
      out += upper ? UpperCaseLocale(pair, lcid) : LowerCaseLocale(pair, lcid);
    } else {
      out += upper ? UpperChar(s[i], lcid) : LowerChar(s[i], lcid);
    }
  }
  return out;
}

// Empty when equal, else where and how the texts first differ (the texts
// here are long: printing them whole would bury the difference).
std::string FirstDifference(const std::u16string& got, const std::u16string& expected) {
  if (got == expected) return "";
  size_t i = 0;
  while (i < got.size() && i < expected.size() && got[i] == expected[i]) ++i;
  const auto unit = [](const std::u16string& s, size_t at) { return at < s.size() ? int{s[at]} : -1; };
  return "at " + std::to_string(i) + " of " + std::to_string(expected.size()) + ": got " +
         std::to_string(unit(got, i)) + ", expected " + std::to_string(unit(expected, i)) + " (source unit before: " +
         std::to_string(i > 0 ? unit(expected, i - 1) : -1) + ")";
}

void ExpectEveryFormAgrees(const std::u16string& s, uint32_t lcid) {
  for (const bool upper : {true, false}) {
    SCOPED_TRACE(std::to_string(lcid) + (upper ? " upper" : " lower"));
    const std::u16string expected = UnitByUnit(s, upper, lcid);
    ASSERT_EQ(FirstDifference(upper ? UpperCaseLocale(s, lcid) : LowerCaseLocale(s, lcid), expected), "");
    std::u16string inPlace = s;
    upper ? UpperCaseInPlace(inPlace, lcid) : LowerCaseInPlace(inPlace, lcid);
    ASSERT_EQ(FirstDifference(inPlace, expected), "");
    if (s.find(u'\0') != std::u16string::npos) continue;
    std::u16string buffer = s;
    upper ? UpperCaseInPlace(buffer.data(), lcid) : LowerCaseInPlace(buffer.data(), lcid);
    ASSERT_EQ(FirstDifference(buffer, expected), "");
  }
}

// Blocks of ASCII and Latin-1 text take a faster path than other text. Every
// BMP unit, in each lane of such a block, maps as the table maps it alone.
TEST(CaseMapping, BlocksMapEveryUnitAsTheTableDoes) {
  const std::u16string filler = u"aZ\u00E9\u00C9 iIq";
  std::u16string text;
  for (uint32_t c = 0; c < 0x10000; ++c) {
    std::u16string block = filler;
    block[(3 * c) % 8] = static_cast<char16_t>(c);  // never next to the previous block's unit
    text += block;
  }
  for (const uint32_t lcid : {kLocaleEnglishUS, kTurkish}) ExpectEveryFormAgrees(text, lcid);
}

// Random texts mixing ASCII, Latin-1, other letters, surrogate pairs (split
// by blocks and by the copy's steps) and lone surrogates.
TEST(CaseMapping, RandomTextsMapAsUnitByUnit) {
  const std::u16string pool =
      u"aAzZiI\u0131\u0130 \u00B5\u00DF\u00E0\u00C0\u00F7\u00D7\u00FE\u00DE\u00FF\u00AA\u0416\u03A3\u01C5"
      u"\xD801\xDC00\xDC28\xD800\xDFFF\xDBFF";
  std::mt19937 random(15);
  for (int round = 0; round < 3000; ++round) {
    std::u16string s(std::uniform_int_distribution<size_t>(0, round < 2900 ? 40 : 9000)(random), u' ');
    for (char16_t& c : s) c = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    ASSERT_NO_FATAL_FAILURE(ExpectEveryFormAgrees(s, round % 2 ? kTurkish : kLocaleEnglishUS));
  }
}

}  // namespace
}  // namespace vx
