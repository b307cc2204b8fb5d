/*
 * Tests the locale helpers in three ways: against a small fixed table swapped into
 * GetLocaleDataProc by a fixture, against the platform's real locale data, and with plain text or
 * LCID inputs that need no query. The fixture saves the routine when it is constructed and
 * restores it in TearDown, so a test that replaces it, even with null, does not affect later
 * tests.
 */
#include "runtime1/dates/Locale_utilities.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/Locales.h"
#include "runtime1/dates/Lcid_consts.h"

namespace vx {
namespace {

// A locale table of our own in place of the platform's, to pin the answers.
std::u16string FakeLocaleData(uint32_t lcid, uint32_t item) {
  // Keys are (LCID, item code) pairs; the lower-case "australia" beside "Australia" probes
  // duplicate names, and the non-numeric "1252x" probes code page parsing.
  static const std::map<std::pair<uint32_t, uint32_t>, std::u16string> kTable = {
      {{0x0409, LOCALE_SCURRENCY}, u"$"},          {{0x0409, LOCALE_SENGCOUNTRY}, u"United States"},
      {{0x1009, LOCALE_SCURRENCY}, u"$"},          {{0x1009, LOCALE_SENGCOUNTRY}, u"Canada"},
      {{0x0809, LOCALE_SCURRENCY}, u"\u00A3"},     {{0x0809, LOCALE_SENGCOUNTRY}, u"United Kingdom"},
      {{0x0C09, LOCALE_SCURRENCY}, u"A$"},         {{0x0C09, LOCALE_SENGCOUNTRY}, u"australia"},
      {{0x2809, LOCALE_SCURRENCY}, u"BZ$"},        {{0x2809, LOCALE_SENGCOUNTRY}, u"Australia"},
      {{0x040C, LOCALE_SCURRENCY}, u"\u20AC"},     {{0x040C, LOCALE_SENGCOUNTRY}, u"France"},
      {{0x0409, LOCALE_IDEFAULTCODEPAGE}, u"437"}, {{0x0409, LOCALE_IDEFAULTANSICODEPAGE}, u"1252x"},
  };
  const auto it = kTable.find({lcid, item});
  return it == kTable.end() ? std::u16string() : it->second;
}

class LocaleUtilities : public testing::Test {
 protected:
  void SetUp() override { GetLocaleDataProc = FakeLocaleData; }
  void TearDown() override { GetLocaleDataProc = saved_; }
  // Initialised before SetUp runs, so it holds whichever routine was installed before the fake.
  TGetLocaleFunct saved_ = GetLocaleDataProc;
};

TEST_F(LocaleUtilities, CurrenciesOfOneLanguageInOrderEachOnce) {
  // "$" occurs inside the "A$" already listed, so the substring test skips
  // it; "BZ$" does not occur in the text and is added. The unknown English
  // locale 0x4009 has no symbol and adds nothing; French is another language.
  const TArrayOfLCID lcids = {0x040C, 0x0C09, 0x0409, 0x1009, 0x0809, 0x4009, 0x2809};
  EXPECT_EQ(LCIDAllCurrencyString(0x0809, lcids), u"A$,\u00A3,BZ$");
  // Both locales give "$"; the second is found in the text and skipped.
  EXPECT_EQ(LCIDAllCurrencyString(0x0409, {0x0409, 0x1009}), u"$");
  EXPECT_EQ(LCIDAllCurrencyString(0x040C, lcids), u"\u20AC");
  // No entry shares the primary language of 0x0411, so the result is empty, with no stray
  // separator.
  EXPECT_EQ(LCIDAllCurrencyString(0x0411, lcids), u"");
}

TEST_F(LocaleUtilities, VarietiesSortedOncePerCountryWithFirstLocale) {
  const TArrayOfLCID lcids = {0x1009, 0x040C, 0x2809, 0x0409, 0x0C09, 0x0809};
  const auto list = LCIDSubVarieties(0x0409, lcids);
  // Of six entries, the French one is filtered out and the one whose "australia" the list treats
  // as already present beside "Australia" is dropped, leaving four lines; this pins that the
  // list's name lookup ignores case.
  ASSERT_EQ(list->Count(), 4);
  // "Australia" keeps 0x2809 because that entry comes before 0x0C09 in the input, and sorting
  // keeps each LCID with its name.
  const std::pair<std::u16string, uint32_t> expected[] = {
      {u"Australia", 0x2809}, {u"Canada", 0x1009}, {u"United Kingdom", 0x0809}, {u"United States", 0x0409}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list->Strings(i), expected[i].first);
    EXPECT_EQ(LCIDOfVariety(*list, i), expected[i].second);
  }
}

TEST_F(LocaleUtilities, CodePagesAreDecimalOrZero) {
  EXPECT_EQ(DOSCodepageFromLCID(0x0409), 437);
  EXPECT_EQ(WindowsCodepageFromLCID(0x0409), 0);  // "1252x" is not a number
  EXPECT_EQ(DOSCodepageFromLCID(0x7777), 0);
  // Set to null inside the fixture, so TearDown still restores the saved routine.
  GetLocaleDataProc = nullptr;
  EXPECT_EQ(CountryFromLCID(0x0409), u"");
}

// Uses whatever routine is installed, normally the platform's, so these answers depend on the
// system's locale data.
TEST(LocaleUtilitiesPlatform, RealLocaleData) {
  EXPECT_EQ(EnglishLanguageNameFromLCID(0x0407), u"German");
  EXPECT_EQ(CountryFromLCID(0x0C07), u"Austria");
  EXPECT_EQ(CurrencyFromLCID(0x0411), u"\uFFE5");
  EXPECT_EQ(WindowsCodepageFromLCID(0x0411), 932);
  EXPECT_EQ(DOSCodepageFromLCID(0x0419), 866);
  EXPECT_EQ(ShortenedSysLanguageName(LocalLanguageNameFromLCID(0x040C)), u"fran\u00E7ais");
  EXPECT_EQ(DOSCodepageFromLCID(0x7C7C), 0);  // a locale nobody knows
  EXPECT_EQ(CountryFromLCID(0x7C7C), u"");
}

TEST(LocaleUtilitiesLanguages, UnicodeAndCombiningLists) {
  EXPECT_TRUE(LanguageRequiresUnicode(LCID_JAPANESE));
  EXPECT_TRUE(LanguageRequiresUnicode(0x0463));  // Pashto
  EXPECT_FALSE(LanguageRequiresUnicode(LCID_ENGLISH_US));
  EXPECT_FALSE(LanguageRequiresUnicode(0x0439));  // Hindi combines, but has no such need listed
  // Values below 0x400 are LCIDs with sublanguage 0; the range 104 to 1023 covers primary numbers
  // above every entry in the Unicode list, whose largest is 99.
  for (uint32_t primary = 104; primary < 0x400; ++primary) EXPECT_FALSE(LanguageRequiresUnicode(primary));
  EXPECT_TRUE(LanguageHasCombiningCharacters(LCID_HINDI));
  EXPECT_TRUE(LanguageHasCombiningCharacters(0x046A));  // Yoruba
  EXPECT_FALSE(LanguageHasCombiningCharacters(LCID_CHINESE_TAIWAN));
  EXPECT_FALSE(LanguageHasCombiningCharacters(0x0409));
}

TEST(LocaleUtilitiesLanguages, SystemLanguageNames) {
  struct Case { std::u16string in, shortened, variant; };
  // The second case shows that only the first " (" splits the name, and the fourth that a
  // parenthesis with no blank before it does not split at all.
  for (const Case& c : {Case{u"English (United States)", u"English", u"United States"},
                        Case{u"Chinese (Traditional) (Taiwan)", u"Chinese", u"Traditional Taiwan"},
                        Case{u"English", u"English", u"English"},
                        Case{u"Norwegian(Bokmal)", u"Norwegian(Bokmal)", u"NorwegianBokmal"},
                        Case{u"", u"", u""}}) {
    EXPECT_EQ(ShortenedSysLanguageName(c.in), c.shortened);
    EXPECT_EQ(SysLanguageVariantName(c.in), c.variant);
  }
}

}  // namespace
}  // namespace vx
