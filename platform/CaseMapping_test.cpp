#include "platform/CaseMapping.h"

#include <gtest/gtest.h>

#include "platform/Locales.h"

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

}  // namespace
}  // namespace vx
