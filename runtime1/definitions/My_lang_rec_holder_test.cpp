/*
 * Tests the language record types: the list of stored language records, the setters of a defined
 * language, system language records from the locale data, the list of all system languages, and
 * how TListOfAllNamesStringlist frees its holders. Records are compared through their stored
 * bytes. A counting holder shows which holders are still alive.
 */
#include "runtime1/definitions/My_lang_rec_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Exception.h"
#include "platform/Locales.h"
#include "runtime1/dates/Locale_utilities.h"

namespace vx {
namespace {

// Copies at most 50 units of name; the units left over stay zero, so a short name ends at its
// first zero.
fiftywidechar Fixed50(std::u16string_view name) {
  fiftywidechar chars{};
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 50), chars.begin());
  return chars;
}

fixed_lang_details_rec32 Language(uint32_t lcid, std::u16string_view name) {
  fixed_lang_details_rec32 rec;
  rec.lcid = lcid;
  rec.nome = Fixed50(name);
  return rec;
}

// With two records, index 2 is already past the end: reads there give a default record, and writes
// there change nothing and add no line.
TEST(LanguageRecords, ListOfRecordsAnswersPastTheEndWithNothing) {
  TFixedLangDetailsList list;
  list.AddALang(Language(0x0409, u"English"));
  list.AddALang(Language(0x0416, u"Portuguese"));

  // Records are compared by their stored bytes, which cover every listed field.
  const auto zero = StoredBytes(fixed_lang_details_rec32{});
  EXPECT_EQ(StoredBytes(list.GetALang(2)), zero);
  EXPECT_EQ(StoredBytes(list.GetALang(1000)), zero);
  EXPECT_EQ(list.GetALang(1).lcid, 0x0416u);

  list.SetALang(2, Language(0x0407, u"German"));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetALang(0).lcid, 0x0409u);
  EXPECT_EQ(list.GetALang(1).lcid, 0x0416u);

  list.SetALang(0, Language(0x0407, u"German"));
  EXPECT_EQ(list.GetALang(0).lcid, 0x0407u);
  EXPECT_EQ(list.GetALang(0).nome, Fixed50(u"German"));

  // Negative indexes raise instead of being treated like indexes past the end.
  EXPECT_THROW(list.GetALang(-1), EListError);
  EXPECT_THROW(list.SetALang(-1, Language(1, u"")), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(StoredBytes(list.GetALang(0)), zero);
}

TEST(LanguageRecords, DefinedLanguageSettersChangeOnlyTheirField) {
  fixed_lang_details_rec32 rec = Language(0x0419, u"Russian");
  rec.new_win_font.charset = 204;
  rec.new_win_font.fontsize = 10;
  SetARecFontname(rec.new_win_font, u"Arial");
  TVXDefinedLanguageHolder holder(rec, 7);
  EXPECT_EQ(holder.versionNumber, 7);

  // Twelve characters are cut to the first ten, and unit 10 holds the closing zero.
  EXPECT_TRUE(holder.SetAllowables(u"'-abcdefghij"));  // 12 characters
  EXPECT_EQ(TenWideCharTostring(holder.data.allowable_middle_letters), u"'-abcdefgh");
  EXPECT_EQ(holder.data.allowable_middle_letters[10], u'\0');

  EXPECT_TRUE(holder.SetWinFontSize(14));
  EXPECT_EQ(holder.data.new_win_font.fontsize, 14);
  EXPECT_EQ(holder.data.new_win_font.charset, 204);
  EXPECT_EQ(holder.data.new_win_font.fontname, rec.new_win_font.fontname);

  // A name of 120 units is cut to 100, and the size set before it stays.
  EXPECT_TRUE(holder.SetWinFontName(std::u16string(120, u'x')));
  EXPECT_EQ(std::u16string(holder.data.new_win_font.fontname.data()), std::u16string(100, u'x'));
  EXPECT_EQ(holder.data.new_win_font.fontsize, 14);

  EXPECT_TRUE(holder.SetCustomLanguage(true));
  EXPECT_TRUE(holder.SetPreference(lang_a_preferida));
  EXPECT_TRUE(holder.SetHyphenBreaks(true));
  EXPECT_TRUE(holder.data.custom_language && holder.data.hyphen_breaks_word);
  EXPECT_EQ(holder.data.preference, lang_a_preferida);
  EXPECT_EQ(holder.data.lcid, 0x0419u);
  EXPECT_EQ(holder.data.nome, rec.nome);
}

TEST(LanguageRecords, SystemLanguageRecordsComeFromTheLocaleData) {
  const TMyLangRec english = MyLangRecFromLCID(0x0409);
  EXPECT_EQ(english.FLCID, 0x0409u);
  EXPECT_TRUE(english.IsInstalled);
  EXPECT_EQ(english.LangName, LocalLanguageNameFromLCID(0x0409));
  EXPECT_FALSE(english.LangName.empty());

  // The test expects 0x03FF to be unknown, which leaves the name empty and the record not
  // installed.
  const TMyLangRec unknown = MyLangRecFromLCID(0x03FF);
  EXPECT_FALSE(unknown.IsInstalled);
  EXPECT_TRUE(unknown.LangName.empty());

  // The name goes through the replaceable locale query.
  const TGetLocaleFunct saved = GetLocaleDataProc;
  // The replacement answers only the language-name item. The checks use EXPECT rather than ASSERT,
  // so the saved query is always restored afterwards.
  GetLocaleDataProc = [](uint32_t, uint32_t item) { return item == LOCALE_SLANGUAGE ? std::u16string(u"Hosted") : u""; };
  EXPECT_EQ(MyLangRecFromLCID(0x0409).LangName, u"Hosted");
  GetLocaleDataProc = saved;
}

TEST(LanguageRecords, ListOfAllSystemLanguagesIsSortedAndHoldsItsRecords) {
  const std::unique_ptr<TListOfAllNamesStringlist> list = ListOfAllSystemLanguages();
  ASSERT_GT(list->Count(), 100);
  int english = -1;
  for (int i = 0; i < list->Count(); ++i) {
    if (i > 0) {
      // Order is checked with the list's own string comparison rather than a plain string compare.
      EXPECT_LE(list->CompareStrings(list->Strings(i - 1), list->Strings(i)), 0) << i;
    }
    // dynamic_cast checks that each line holds a TMyLangRecHolder, not just any holder.
    const auto* holder = dynamic_cast<const TMyLangRecHolder*>(list->Holder(i));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->data.IsInstalled);
    EXPECT_EQ(holder->data.LangName, list->Strings(i));
    if (holder->data.FLCID == 0x0409) english = i;
  }
  ASSERT_GE(english, 0);
  EXPECT_EQ(list->Strings(english), LocalLanguageNameFromLCID(0x0409));
}

// Counts the holders alive, to show which the list has freed.
class CountedHolder : public TLanguageHolder {
 public:
  CountedHolder() { ++alive; }
  ~CountedHolder() override { --alive; }
  static int alive;
};
int CountedHolder::alive = 0;

TEST(LanguageRecords, NamesListFreesTheHoldersItOwns) {
  {
    TListOfAllNamesStringlist list;
    list.AddObject(u"English", new CountedHolder);
    list.AddObject(u"French", new CountedHolder);
    list.AddObject(u"none", nullptr);
    // The lines are now Arabic, English, French and none; the null line adds no owner.
    list.InsertObject(0, u"Arabic", new CountedHolder);
    EXPECT_EQ(CountedHolder::alive, 3);

    list.Delete(1);  // English
    EXPECT_EQ(CountedHolder::alive, 2);
    // The new holder raises the count to 3, and freeing Arabic's brings it back to 2.
    list.SetObjects(0, new CountedHolder);  // replaces Arabic's
    EXPECT_EQ(CountedHolder::alive, 2);
    // Index 10 is past the four lines, so the call raises.
    EXPECT_THROW(list.SetObjects(10, nullptr), EListError);

    list.SetText(u"Dutch\r\nGerman");  // drops the lines, not yet their holders
    EXPECT_EQ(CountedHolder::alive, 2);
    list.AddObject(u"Greek", new CountedHolder);
    // Clear frees Greek's holder and the two that SetText left behind.
    list.Clear();
    EXPECT_EQ(CountedHolder::alive, 0);
    // The list's destructor frees Hindi's holder, as the check after the block shows.
    list.AddObject(u"Hindi", new CountedHolder);
  }
  EXPECT_EQ(CountedHolder::alive, 0);
}

}  // namespace
}  // namespace vx
