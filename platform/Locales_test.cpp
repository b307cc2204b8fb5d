/*
 * Checks the locale lookups against a table of known LCIDs, covering the ICU locale, code pages
 * and locale-info items. It also covers how unknown LCIDs and unsupplied items come back empty,
 * how the alias LCIDs follow a user default that can be changed, and how the TFormatSettings that
 * FormatSettingsForLCID builds from ICU compare with the built-in en-US settings and with other
 * locales. DefaultAliasesFollowTheUserSetting changes the process-wide user default and sets it
 * back to en-US before it ends.
 */
#include "platform/Locales.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "platform/UString.h"

namespace vx {
namespace {

// One expected answer per LCID; TableOfLocales turns each field into one or more assertions.
struct LocaleRow {
  // The Windows locale identifier passed to every lookup.
  uint32_t lcid;
  // Compared with IcuLocaleForLCID as a string.
  const char* icuLocale;
  // Expected code pages; 0 marks a locale with no ANSI or OEM code page, as in the hi_IN and ka_GE
  // rows.
  uint32_t ansi, oem;
  // English names are compared after conversion to UTF-16, so a non-ASCII name would also have to
  // be UTF-8 here.
  const char* englishLanguage;
  const char* country;
  // A null pointer means the symbol is not pinned, and the test only requires a non-empty answer.
  const char* currency;  // UTF-8
};

// Code pages are the Windows defaults; names and currency come from ICU.
const LocaleRow kLocales[] = {
    {0x0409, "en_US", 1252, 437, "English", "United States", "$"},
    {0x0809, "en_GB", 1252, 850, "English", "United Kingdom", "£"},
    {0x0C09, "en_AU", 1252, 850, "English", "Australia", "$"},
    {0x1009, "en_CA", 1252, 850, "English", "Canada", "$"},
    {0x0407, "de_DE", 1252, 850, "German", "Germany", "€"},
    {0x0807, "de_CH", 1252, 850, "German", "Switzerland", "CHF"},
    {0x040C, "fr_FR", 1252, 850, "French", "France", "€"},
    {0x0C0C, "fr_CA", 1252, 850, "French", "Canada", "$"},
    {0x0410, "it_IT", 1252, 850, "Italian", "Italy", "€"},
    {0x0C0A, "es_ES", 1252, 850, "Spanish", "Spain", "€"},
    {0x080A, "es_MX", 1252, 850, "Spanish", "Mexico", "$"},
    {0x0416, "pt_BR", 1252, 850, "Portuguese", "Brazil", "R$"},
    {0x0816, "pt_PT", 1252, 850, "Portuguese", "Portugal", "€"},
    {0x0413, "nl_NL", 1252, 850, "Dutch", "Netherlands", "€"},
    {0x041D, "sv_SE", 1252, 850, "Swedish", "Sweden", "kr"},
    {0x0415, "pl_PL", 1250, 852, "Polish", "Poland", "zł"},
    {0x0405, "cs_CZ", 1250, 852, "Czech", "Czechia", "Kč"},
    {0x040E, "hu_HU", 1250, 852, "Hungarian", "Hungary", "Ft"},
    {0x041A, "hr_HR", 1250, 852, "Croatian", "Croatia", "€"},
    {0x081A, "sr_Latn_CS", 1250, 852, "Serbian", "Serbia", nullptr},
    {0x0C1A, "sr_Cyrl_CS", 1251, 855, "Serbian", "Serbia", nullptr},
    {0x0419, "ru_RU", 1251, 866, "Russian", "Russia", "₽"},
    {0x0422, "uk_UA", 1251, 866, "Ukrainian", "Ukraine", "₴"},
    {0x0408, "el_GR", 1253, 737, "Greek", "Greece", "€"},
    {0x041F, "tr_TR", 1254, 857, "Turkish", "Turkey", "₺"},
    {0x042C, "az_Latn_AZ", 1254, 857, "Azerbaijani", "Azerbaijan", "₼"},
    {0x082C, "az_Cyrl_AZ", 1251, 866, "Azerbaijani", "Azerbaijan", "₼"},
    {0x0443, "uz_Latn_UZ", 1254, 857, "Uzbek", "Uzbekistan", nullptr},
    {0x0843, "uz_Cyrl_UZ", 1251, 866, "Uzbek", "Uzbekistan", nullptr},
    {0x040D, "he_IL", 1255, 862, "Hebrew", "Israel", "₪"},
    {0x0401, "ar_SA", 1256, 720, "Arabic", "Saudi Arabia", nullptr},
    {0x0429, "fa_IR", 1256, 720, "Persian", "Iran", nullptr},
    {0x0425, "et_EE", 1257, 775, "Estonian", "Estonia", "€"},
    {0x0427, "lt_LT", 1257, 775, "Lithuanian", "Lithuania", "€"},
    {0x042A, "vi_VN", 1258, 1258, "Vietnamese", "Vietnam", "₫"},
    {0x041E, "th_TH", 874, 874, "Thai", "Thailand", "฿"},
    {0x0411, "ja_JP", 932, 932, "Japanese", "Japan", nullptr},
    {0x0804, "zh_CN", 936, 936, "Chinese", "China", "¥"},
    {0x0412, "ko_KR", 949, 949, "Korean", "South Korea", "₩"},
    {0x0404, "zh_Hant_TW", 950, 950, "Chinese", "Taiwan", nullptr},
    {0x0C04, "zh_Hant_HK", 950, 950, "Chinese", "Hong Kong SAR China", "HK$"},
    {0x0439, "hi_IN", 0, 0, "Hindi", "India", "₹"},
    {0x0437, "ka_GE", 0, 0, "Georgian", "Georgia", "₾"},
};

// Each row is checked against every lookup, so a row added here is covered with nothing else to
// change.
TEST(Locales, TableOfLocales) {
  for (const LocaleRow& row : kLocales) {
    // Tags any failure with the ICU locale name, so the failing row can be found in the loop
    // output.
    SCOPED_TRACE(row.icuLocale);
    EXPECT_TRUE(IsKnownLCID(row.lcid));
    EXPECT_EQ(IcuLocaleForLCID(row.lcid), row.icuLocale);
    EXPECT_EQ(AnsiCodePageForLCID(row.lcid), row.ansi);
    EXPECT_EQ(OemCodePageForLCID(row.lcid), row.oem);
    EXPECT_EQ(GetLocaleInfoW(row.lcid, LOCALE_SENGLANGUAGE), Utf8ToUtf16(row.englishLanguage));
    EXPECT_EQ(GetLocaleInfoW(row.lcid, LOCALE_SENGCOUNTRY), Utf8ToUtf16(row.country));
    // Rows with a null currency take the else branch, which asks only for some symbol.
    if (row.currency) EXPECT_EQ(GetLocaleInfoW(row.lcid, LOCALE_SCURRENCY), Utf8ToUtf16(row.currency));
    else EXPECT_FALSE(GetLocaleInfoW(row.lcid, LOCALE_SCURRENCY).empty());
    // The code-page items as text; Unicode-only locales answer "0" and "1".
    EXPECT_EQ(GetLocaleInfoW(row.lcid, LOCALE_IDEFAULTANSICODEPAGE), IntToStr(row.ansi));
    // The OEM item falls back to "1" when the row's OEM code page is 0, while the ANSI item keeps
    // "0". For hi_IN, for example, the two items expected are "0" and "1".
    EXPECT_EQ(GetLocaleInfoW(row.lcid, LOCALE_IDEFAULTCODEPAGE), IntToStr(row.oem ? row.oem : 1));
  }
}

// LOCALE_SLANGUAGE gives the language and country in the locale's own language, unlike the English
// items checked in the table.
TEST(Locales, NamesInTheirOwnLanguageAndMeasurement) {
  EXPECT_EQ(GetLocaleInfoW(0x0409, LOCALE_SLANGUAGE), u"English (United States)");
  EXPECT_EQ(GetLocaleInfoW(0x040C, LOCALE_SLANGUAGE), u"fran\u00E7ais (France)");
  EXPECT_EQ(GetLocaleInfoW(0x0419, LOCALE_SLANGUAGE), u"\u0440\u0443\u0441\u0441\u043A\u0438\u0439 (\u0420\u043E\u0441\u0441\u0438\u044F)");
  // Per these expectations, en-US answers "1" for LOCALE_IMEASURE while en-GB and de-DE answer
  // "0".
  EXPECT_EQ(GetLocaleInfoW(0x0409, LOCALE_IMEASURE), u"1");
  EXPECT_EQ(GetLocaleInfoW(0x0809, LOCALE_IMEASURE), u"0");
  EXPECT_EQ(GetLocaleInfoW(0x0407, LOCALE_IMEASURE), u"0");
}

TEST(Locales, UnknownLocalesGiveNeutralResults) {
  // None of these four values is in the table. Each must report unknown and give 0 code pages.
  for (uint32_t lcid : {0x1234u, 0x0123u, 0xFFFFFFFFu, 0x007Fu + 0x10000u}) {
    SCOPED_TRACE(lcid);
    EXPECT_FALSE(IsKnownLCID(lcid));
    EXPECT_EQ(AnsiCodePageForLCID(lcid), 0u);
    EXPECT_EQ(OemCodePageForLCID(lcid), 0u);
    // Every string item that the table test answers must come back empty for an unknown LCID, and
    // never a guessed or default value.
    for (uint32_t item : {LOCALE_SLANGUAGE, LOCALE_SENGLANGUAGE, LOCALE_SENGCOUNTRY, LOCALE_SCURRENCY,
                          LOCALE_IDEFAULTCODEPAGE, LOCALE_IDEFAULTANSICODEPAGE})
      EXPECT_EQ(GetLocaleInfoW(lcid, item), u"");
  }
  // A known LCID with an item outside the supplied set also gives an empty string.
  EXPECT_EQ(GetLocaleInfoW(0x0409, 0x9999), u"");  // an item we do not supply
}

// 0, 0x400 and 0x800 act as aliases that resolve to the current user default, which starts as
// en-US.
TEST(Locales, DefaultAliasesFollowTheUserSetting) {
  EXPECT_EQ(UserDefaultLCID(), kLocaleEnglishUS);
  for (uint32_t alias : {0x0u, 0x400u, 0x800u}) EXPECT_EQ(IcuLocaleForLCID(alias), "en_US");
  // After this call all three aliases resolve to Russian, so LCID 0 gets the 1251 ANSI code page
  // from the ru_RU row.
  SetUserDefaultLCID(0x0419);
  EXPECT_EQ(ResolveLCID(0x400), 0x0419u);
  EXPECT_EQ(AnsiCodePageForLCID(0), 1251u);
  EXPECT_EQ(GetLocaleInfoW(0x800, LOCALE_SENGLANGUAGE), u"Russian");
  // Setting an alias is ignored and the previous default stays.
  SetUserDefaultLCID(0x400);  // an alias cannot become the default
  EXPECT_EQ(UserDefaultLCID(), 0x0419u);
  // Restores en-US so the process-wide state matches what the other tests expect.
  SetUserDefaultLCID(kLocaleEnglishUS);
  EXPECT_EQ(ResolveLCID(0), kLocaleEnglishUS);
}

// en-US from ICU matches the run-time library's own en-US settings, except
// that ICU writes negative amounts "-$1" where Windows writes "($1)".
TEST(FormatSettingsForLCID, EnglishMatchesTheBuiltInSettings) {
  // The ICU-built settings are compared field by field with the library's fixed en-US settings.
  const TFormatSettings icu = FormatSettingsForLCID(0x0409);
  const TFormatSettings builtIn = EnUsFormatSettings();
  EXPECT_EQ(icu.DecimalSeparator, builtIn.DecimalSeparator);
  EXPECT_EQ(icu.ThousandSeparator, builtIn.ThousandSeparator);
  EXPECT_EQ(icu.DateSeparator, builtIn.DateSeparator);
  EXPECT_EQ(icu.TimeSeparator, builtIn.TimeSeparator);
  EXPECT_EQ(icu.ShortDateFormat, builtIn.ShortDateFormat);
  EXPECT_EQ(icu.LongDateFormat, builtIn.LongDateFormat);
  EXPECT_EQ(icu.ShortTimeFormat, builtIn.ShortTimeFormat);
  EXPECT_EQ(icu.LongTimeFormat, builtIn.LongTimeFormat);
  EXPECT_EQ(icu.TimeAMString, builtIn.TimeAMString);
  EXPECT_EQ(icu.TimePMString, builtIn.TimePMString);
  EXPECT_EQ(icu.ShortMonthNames, builtIn.ShortMonthNames);
  EXPECT_EQ(icu.LongMonthNames, builtIn.LongMonthNames);
  EXPECT_EQ(icu.ShortDayNames, builtIn.ShortDayNames);
  EXPECT_EQ(icu.LongDayNames, builtIn.LongDayNames);
  EXPECT_EQ(icu.CurrencyString, builtIn.CurrencyString);
  EXPECT_EQ(icu.CurrencyFormat, builtIn.CurrencyFormat);
  // Compared with a fixed 1 rather than the built-in value, because of the negative-amount
  // difference noted above.
  EXPECT_EQ(icu.NegCurrFormat, 1);
  EXPECT_EQ(icu.CurrencyDecimals, builtIn.CurrencyDecimals);
  EXPECT_EQ(icu.ListSeparator, builtIn.ListSeparator);
}

// Spot checks of locales whose separators, formats or names differ from en-US.
TEST(FormatSettingsForLCID, OtherLocales) {
  const TFormatSettings de = FormatSettingsForLCID(0x0407);
  EXPECT_EQ(de.DecimalSeparator, u',');
  EXPECT_EQ(de.ThousandSeparator, u'.');
  EXPECT_EQ(de.ListSeparator, u';');
  EXPECT_EQ(de.DateSeparator, u'.');
  // The format keeps "/" and "." as placeholders while DateSeparator holds the real character.
  EXPECT_EQ(de.ShortDateFormat, u"dd/MM/yyyy");  // "/" stands for the separator
  EXPECT_EQ(de.LongDateFormat, u"dddd, d. MMMM yyyy");
  EXPECT_EQ(de.ShortTimeFormat, u"hh:mm");
  // The month and day arrays are zero-based and the day names start with Sunday, so [2] is March
  // and [0] is Sunday.
  EXPECT_EQ(de.LongMonthNames[2], u"M\u00E4rz");
  EXPECT_EQ(de.LongDayNames[0], u"Sonntag");
  EXPECT_EQ(de.CurrencyString, u"\u20AC");
  EXPECT_EQ(de.CurrencyFormat, 3);  // "1 €"
  // "ddddd" expands to ShortDateFormat with "/" replaced by the '.' separator, so 5 March 2024
  // gives 05.03.2024.
  EXPECT_EQ(FormatDateTime(u"ddddd", EncodeDate(2024, 3, 5), de), u"05.03.2024");
  // "dddddd" uses LongDateFormat; 2024-03-05 falls on a Tuesday, hence the day name.
  EXPECT_EQ(FormatDateTime(u"dddddd", EncodeDate(2024, 3, 5), de), u"Dienstag, 5. M\u00E4rz 2024");

  // The Japanese settings differ in date order, currency decimals (none) and the AM string.
  const TFormatSettings ja = FormatSettingsForLCID(0x0411);
  EXPECT_EQ(ja.ShortDateFormat, u"yyyy/MM/dd");
  EXPECT_EQ(ja.CurrencyDecimals, 0);
  EXPECT_EQ(ja.TimeAMString, u"\u5348\u524D");

  // Shows the time separator comes from the locale and is not fixed to ':'.
  EXPECT_EQ(FormatSettingsForLCID(0x040B).TimeSeparator, u'.');           // Finnish: 9.05
  // The AMPM marker may precede the time in ShortTimeFormat.
  EXPECT_EQ(FormatSettingsForLCID(0x0412).ShortTimeFormat, u"AMPM h:mm");  // Korean: AM/PM first

  // Saudi Arabia: Gregorian month names and Latin-digit separators.
  const TFormatSettings ar = FormatSettingsForLCID(0x0401);
  // Latin-digit separators are expected even though the locale is Arabic.
  EXPECT_EQ(ar.DecimalSeparator, u'.');
  EXPECT_EQ(ar.DateSeparator, u'/');
  EXPECT_EQ(ar.LongMonthNames[0], u"\u064A\u0646\u0627\u064A\u0631");

  // An unknown LCID falls back to the en-US settings rather than failing.
  const TFormatSettings unknown = FormatSettingsForLCID(0x1234);
  EXPECT_EQ(unknown.ShortDateFormat, EnUsFormatSettings().ShortDateFormat);
  EXPECT_EQ(unknown.NegCurrFormat, EnUsFormatSettings().NegCurrFormat);
}

}  // namespace
}  // namespace vx
