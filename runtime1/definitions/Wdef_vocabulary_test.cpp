// The shared vocabulary: global settings, name tables, type entries and the
// small conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/DateTime.h"
#include "platform/UString.h"
#include "runtime1/definitions/Lemmastopmatchtypes.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/search/Bare_assemb3.h"

namespace vx {
namespace {

// Reads the globals as the program starts. OneFilesRunningStatistics sets Global_in_heading, but
// its ClearGlobalOneTextStats call puts it back to false.
TEST(GlobalSettings, ValuesAtStart) {
  EXPECT_TRUE(autosearch_confirm && mask_wanted && whole_word_search);
  EXPECT_FALSE(digraph_sorting || go_now || indexing_wordlist || no_check_exit || reverse_sorting || utter_bollocks);
  EXPECT_EQ(default_tag_translation_starter, u'&');
  EXPECT_EQ(default_tag_switch_off, u'/');
  EXPECT_FALSE(Global_in_heading);
  EXPECT_EQ(Global_LowestJumpTo, 0);
  EXPECT_EQ(Global_batch_mode, simple_list);
  // The blank ignore-tag set renders as an empty string.
  EXPECT_EQ(IgnoreTag_TypeToString(Global_Blank_ignoreTags), u"");
  EXPECT_FALSE(Global_HelpProc);
  EXPECT_EQ(file_reload[as_relation], file_load_unchanged);
}

TEST(NameTables, EntriesAndCounts) {
  EXPECT_EQ(sort_str_arr[cs_centre], u"Centre");
  EXPECT_EQ(sort_str_arr[cs_file_percent], u"File %");
  EXPECT_EQ(sort_str_arr[cs_byte_position], u"position in file");
  EXPECT_EQ(TBaseDescriptivesStrings[gc_sd], u"Sd.");
  EXPECT_EQ(TBaseDescriptivesStrings[gc_12], u"%d/%d");
  EXPECT_EQ(maths_functions[mf_Absolute], u"Abs");
  EXPECT_EQ(win_codepages[_874_Thai], 874);
  EXPECT_EQ(win_codepages[_950TradChineseBig5], 950);
  // The kinds listed with 2147483647 have the largest int32_t value as their threshold.
  const struct {
    list_type lt;
    int32_t threshold;
  } thresholds[] = {{lt_word_list, 80000},     {lt_clumps_as_word_list, 1000}, {lt_concordance_list, 2000},
                    {lt_KW_plot_list, 8000},  {lt_statistics_list, 8000},     {lt_timeline_list, 2000},
                    {lt_wordlist_index_list, 80000}, {lt_none_in_use, 2147483647}, {lt_relationship_list, 1000},
                    {lt_markup_list, 2147483647}, {lt_chargram_list, 80000}, {lt_sorting, 2147483647}};
  // Each row's list type goes into the failure message, so a wrong row can be told apart.
  for (const auto& t : thresholds) EXPECT_EQ(progress_show_in_Shell_thresholds[t.lt], t.threshold) << int(t.lt);
  EXPECT_EQ(MutualInfoChoices(MI_MI), u"Specific Mutual Information");
  EXPECT_EQ(MutualInfoChoices(MI_Log_Ratio), u"Log ratio");
  EXPECT_EQ(Type_Mode_Str(setting_categories), u"Set");
  // The file name follows the kind's description and a space.
  EXPECT_EQ(LemmaMatchStopFileTypeStr(as_stop, u"x.txt"), u"stop list file x.txt");
}

TEST(TypeEntries, MarkerBits) {
  // plain has the top four bits clear and all has them set, with the same low 28 bits. The marker
  // predicates are false on plain and true on all, TypeRecIsUnmarked the reverse, and
  // TypeRecWithoutTextMarker takes all back to plain.
  const TTypeRec plain = 0x0ABCDEF1;
  const TTypeRec all = static_cast<TTypeRec>(0xFABCDEF1u);
  EXPECT_TRUE(TypeRecIsUnmarked(plain));
  EXPECT_FALSE(TypeRecIsTextEnd(plain) || TypeRecIsParaHeadEnd(plain) || TypeRecIsSentEnd(plain) ||
               TypeRecIsPunctEnd(plain));
  EXPECT_TRUE(TypeRecIsTextEnd(all) && TypeRecIsParaHeadEnd(all) && TypeRecIsSentEnd(all) && TypeRecIsPunctEnd(all));
  EXPECT_FALSE(TypeRecIsUnmarked(all));
  EXPECT_EQ(TypeRecWithoutTextMarker(all), plain);
  // 0x20000000 alone is a sentence end but not a paragraph or heading end, and 0x10000000 alone
  // already makes an entry marked.
  EXPECT_TRUE(TypeRecIsSentEnd(0x20000000) && !TypeRecIsParaHeadEnd(0x20000000));
  EXPECT_FALSE(TypeRecIsUnmarked(0x10000000));
}

TEST(Conversions, TagTreatmentTexts) {
  EXPECT_EQ(TallierTagTreatmentToString(wltt_none), u"tag treatment = words, no tags");
  EXPECT_EQ(TallierTagTreatmentToString(wltt_tags_as_suffix), u"tag treatment = tags as suffix to words");
  // Each treatment's text converts back to the same treatment.
  for (auto t : {wltt_none, wltt_tags_as_prefix, wltt_tags_as_suffix, wltt_list_tags_only}) {
    EXPECT_EQ(StringToTallierTagTreatment(TallierTagTreatmentToString(t)), t);
  }
  // A text that is none of the four exactly, here one ending in a space, falls back to wltt_none.
  EXPECT_EQ(StringToTallierTagTreatment(u"tag treatment = tags only, no words "), wltt_none);
}

TEST(Conversions, MarkupDelimiters) {
  // Pieces split at commas, and each piece splits at "*" into an on and an off delimiter, filling
  // slots 0, 1 and so on. Spaces around a piece are dropped, as the rebuilt text shows.
  const TIgnore_tag_type tags = StringToIgnoreTag_Type(u"<*>, [*]");
  EXPECT_EQ(tags[tag_on][0], u'<');
  EXPECT_EQ(tags[tag_off][0], u'>');
  EXPECT_EQ(tags[tag_on][1], u'[');
  EXPECT_EQ(tags[tag_off][1], u']');
  EXPECT_EQ(tags[tag_on][2], 0);
  EXPECT_EQ(IgnoreTag_TypeToString(tags), u"<*>,[*]");
  // A piece of one character is both ends; a seventh piece overwrites the sixth pair.
  EXPECT_EQ(IgnoreTag_TypeToString(StringToIgnoreTag_Type(u"|,a*b,c*d,e*f,g*h,i*j,k*l")), u"|*|,a*b,c*d,e*f,g*h,k*l");
  // Empty pieces give no pairs, so the text rebuilds as empty.
  EXPECT_EQ(IgnoreTag_TypeToString(StringToIgnoreTag_Type(u",,")), u"");
}

TEST(Conversions, SpansAndSorts) {
  const struct {
    int span;
    const char16_t* text;
  } spans[] = {{0, u"L50"}, {45, u"L5"}, {49, u"L1"}, {50, u"Centre"}, {51, u"R1"}, {100, u"R50"}, {101, u"Centre"}};
  for (const auto& s : spans) EXPECT_EQ(ConcordanceSpanStr(static_cast<TConcordance_span_type>(s.span)), s.text);
  const Tdouble_colloc_span_type window = CollocSpan({5, 3});
  EXPECT_EQ(window.leftmost, span_L05);
  EXPECT_EQ(window.rightmost, span_R03);
  EXPECT_EQ(SortSpanFromSort(cs_left5), span_L05);
  EXPECT_EQ(SortSpanFromSort(cs_centre), span_Centre);
  EXPECT_EQ(SortSpanFromSort(cs_right5), span_R05);
  // All three keys, first set to cs_set, are replaced by the default.
  treble_sort_type sort{cs_set, cs_set, cs_set};
  SetConcSortToDefault(sort);
  EXPECT_EQ(sort, (treble_sort_type{cs_left1, cs_right1, cs_right1}));
}

TEST(Conversions, NumberCodes) {
  EXPECT_EQ(TagToMatchAction(156), delete_matches);
  EXPECT_EQ(TagToMatchAction(209), remove_match_marking);
  EXPECT_EQ(TagToMatchAction(158), match_now);
  const struct {
    int16_t n;
    text_select_type atAll, within;
  } cases[] = {{1, incluir_and, excluir_and},  {2, incluir_or, excluir_or},   {10, incluir_and, excluir_or},
               {12, incluir_or, excluir_or},   {13, excluir_and, excluir_and}, {14, excluir_or, excluir_or},
               {15, excluir_or, incluir_and},  {16, excluir_or, incluir_or},   {-3, incluir_or, excluir_and}};
  // Each number sets both selection kinds, so the two functions are checked together for the same
  // input.
  for (const auto& c : cases) {
    EXPECT_EQ(SelectAtAllTypeFromNumber(c.n), c.atAll) << c.n;
    EXPECT_EQ(SelectWithinTypeFromNumber(c.n), c.within) << c.n;
  }
  EXPECT_EQ(BiDiModeFromLCID(0x0401), 1);
  EXPECT_EQ(BiDiModeFromLCID(0x040D), 1);
  EXPECT_EQ(BiDiModeFromLCID(0x0429), 1);
  EXPECT_EQ(BiDiModeFromLCID(0x0463), 1);
  EXPECT_EQ(BiDiModeFromLCID(0x0409), 0);
  EXPECT_TRUE(BiDiModeFromCharset(177) && BiDiModeFromCharset(178) && !BiDiModeFromCharset(0));
  // The two identifiers differ only in their upper byte.
  EXPECT_TRUE(SamePrimaryLanguage(0x0809, 0x0409));
  // These cases fit the index of the first element above the value: in {3, 5, 8} that is 8 at
  // index 2, while {3, 5} and the empty list have none and give -1.
  EXPECT_EQ(CorrectDivision(5, {3, 5, 8}), 2);
  EXPECT_EQ(CorrectDivision(5, {3, 5}), -1);
  EXPECT_EQ(CorrectDivision(0, {}), -1);
  EXPECT_EQ(FirstChosenInArrayOfBoolean({false, true, true, false}), 1);
  EXPECT_EQ(LastChosenInArrayOfBoolean({false, true, true, false}), 2);
  // With no true entry, the last-chosen search gives 0.
  EXPECT_EQ(LastChosenInArrayOfBoolean({false, false}), 0);
  Ttypeface_Set faces{tf_bold};
  EXPECT_EQ(ToggledTypeface(tf_bold, faces), Ttypeface_Set{});
  EXPECT_EQ(ToggledTypeface(tf_italics, faces), (Ttypeface_Set{tf_bold, tf_italics}));
}

TEST(Conversions, FixedArraysAndDosDates) {
  fixed_character_format_rec32 font;
  // The "z" fill shows that the slot after the 100 copied characters receives a terminator.
  font.fontname.fill(u'z');
  SetARecFontname(font, std::u16string(120, u'A'));
  EXPECT_EQ(font.fontname[99], u'A');
  EXPECT_EQ(font.fontname[100], 0);
  EXPECT_EQ(TenWideCharTostring(StringToTenWidechar(u"abcdefghijklmn")), u"abcdefghij");
  // A string shorter than the array leaves zeros after its end.
  EXPECT_EQ(StringToThirtyWideChar(u"ab")[2], 0);

  // Years since 1980 sit from bit 9, the month in bits 5 to 8 and the day in the low five bits.
  // The time packs hours from bit 11, minutes from bit 5 and half the seconds below, so 15 means
  // 30 seconds.
  const uint16_t date = ((2020 - 1980) << 9) | (5 << 5) | 17;
  const uint16_t time = (13 << 11) | (45 << 5) | 15;
  EXPECT_DOUBLE_EQ(LastModTimeAndDateToDateTime(time, date), EncodeDate(2020, 5, 17) + EncodeTime(13, 45, 30, 0));
  // A date word of 0 has month 0, which gives the value 0 instead of a date.
  EXPECT_EQ(LastModTimeAndDateToDateTime(time, 0), 0);  // month 0
}

TEST(Conversions, TextHelpers) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } paths[] = {{u"C:", u"C:\\"}, {u"C:data", u"C:\\data"}, {u"C:\\data", u"C:\\data"}, {u"  D: ", u"D:\\"},
               {u"/home/x", u"/home/x"}};
  // A bare drive gains a backslash, a drive followed directly by a name gets one inserted,
  // surrounding spaces go, and a path without a drive letter passes unchanged.
  for (const auto& p : paths) EXPECT_EQ(CorrectedPathname(p.in), p.out) << Utf16ToUtf8(p.in);
  // Quotes are cut only when the text both starts and ends with one; a lone quote character stays.
  EXPECT_EQ(CutOutsideQuotes(u"\"a b\""), u"a b");
  EXPECT_EQ(CutOutsideQuotes(u"\"a b"), u"\"a b");
  EXPECT_EQ(CutOutsideQuotes(u"\""), u"\"");
  EXPECT_EQ(ChrClearedFromString(u'a', u"banana"), u"bnn");
  // Removal repeats until no "ab" is left: "aabbc" becomes "abc" and then "c".
  EXPECT_EQ(SubStrClearedFromString(u"ab", u"aabbc"), u"c");
  // Letters after a space or an apostrophe are raised and the others lowered. The second case
  // shows a one-letter word after the first staying lower case.
  EXPECT_EQ(TitleCasedString(u"hello wORLD, o'neil"), u"Hello World, O'Neil");
  EXPECT_EQ(TitleCasedString(u"a b"), u"A b");
}

TEST(Conversions, ProgramOnALocalDiskIsNoNetworkCopy) {
  // The test program runs from the local build folder.
  EXPECT_FALSE(Network_Copy());
}

TEST(Conversions, EncodedControlCharacters) {
  const std::u16string coded = EncodedCRLFTAB(u"a*\"*<Enter>x?<Tab>#");
  EXPECT_EQ(coded, std::u16string(u"a\x1d\"*\r\nx\x1c\t\x1b"));
  EXPECT_EQ(EncodedCRLFTAB(u"*a"), u"*a");
  // Converting back gives the original text exactly.
  EXPECT_EQ(EncodedCRLFTABToReadableStr(coded), u"a*\"*<Enter>x?<Tab>#");
}

TEST(Conversions, RelationshipThresholds) {
  TConcgramMutualChecks checks;
  // MI must reach 3 and the T score 2. MI's 3.0 meets its threshold exactly and still passes.
  checks.proc_settings[MI_MI] = {true, 3.0f};
  checks.proc_settings[MI_T_Score] = {true, 2.0f};
  TMutualInfoProcArray scores{};
  scores[MI_MI] = 3.0f;
  scores[MI_T_Score] = 1.0f;
  checks.test_all_procedures = true;
  EXPECT_FALSE(PassesRelationshipThresholdTests(checks, scores));
  scores[MI_T_Score] = 2.5f;
  EXPECT_TRUE(PassesRelationshipThresholdTests(checks, scores));
  scores[MI_T_Score] = std::numeric_limits<float>::quiet_NaN();
  // A NaN score fails its comparison.
  EXPECT_FALSE(PassesRelationshipThresholdTests(checks, scores));

  // Now the first enabled measure alone decides, unless test_all_words lets a later one pass. With
  // no measure enabled, nothing passes.
  checks.test_all_procedures = false;
  scores[MI_MI] = 1.0f;  // the first enabled measure fails
  scores[MI_T_Score] = 5.0f;
  EXPECT_FALSE(PassesRelationshipThresholdTests(checks, scores));
  checks.test_all_words = true;  // ...and the next one is tried
  EXPECT_TRUE(PassesRelationshipThresholdTests(checks, scores));
  EXPECT_FALSE(PassesRelationshipThresholdTests(TConcgramMutualChecks{}, scores));
}

TEST(Conversions, ConditionTexts) {
  EXPECT_EQ(ConditionArguments(ccp_Between, u"3", u"", u"9", u"", u"Freq", 2, 0, 0, true, false),
            u"Freq column value is between 3 and 9");
  EXPECT_EQ(ConditionArguments(ccp_FoundWithinNWordsToLeftOf, u"cat", u"", u"", u"dog", u"Word", 1, 0, 4, false, false),
            u"cat found in Word column text within 4 words left of dog");
  // The last argument compares with another column instead of a value. The tenth chooses numeric
  // wording ("above") or alphabetical wording ("before ... alphabetically"), and when both columns
  // share a name their numbers are added.
  EXPECT_EQ(ConditionArguments(ccp_GreaterThan, u"", u"Keyness", u"", u"", u"Freq", 2, 3, 0, true, true),
            u"value of column Freq is above value of column Keyness");
  EXPECT_EQ(ConditionArguments(ccp_LessThan, u"", u"Word", u"", u"", u"Word", 1, 4, 0, false, true),
            u"col 1 (Word) value before col 4 (Word) value alphabetically");
  EXPECT_EQ(ConditionArguments(ccp_WordLengthGreaterThan, u"'7'", u"", u"", u"", u"Word", 1, 0, 0, false, false),
            u"length of Word column text is above '7'");
  EXPECT_EQ(ConditionArguments(ccp_WordLengthEquals, u"seven", u"", u"", u"", u"Word", 1, 0, 0, false, false),
            u"length of Word column text = ??");
  EXPECT_EQ(ConditionArguments(ccp_is_marked, u"x", u"", u"", u"", u"Word", 1, 0, 0, false, false), u"item is marked");
  EXPECT_EQ(ConditionArguments(ccp_spare4, u"x", u"", u"", u"", u"Word", 1, 0, 0, false, false), u"");

  // The texts use !C for the column, !X and !Y for values and !W for the word.
  EXPECT_EQ(ConditionDropdownOption(ccp_FoundWithinNWordsOf), u"!X found in !C within 99999 words of !W");
  EXPECT_EQ(ConditionDropdownOption(ccp_Between), u"!C is between !X and !Y");
  EXPECT_EQ(ConditionDropdownOption(ccp_LessThan), u"!C is below !X");
  EXPECT_EQ(ConditionDropdownOption(ccp_WordLengthEquals), u"length of !C = !X");
  EXPECT_EQ(ConditionDropdownOption(ccp_Ignore), u"ignore");
}

TEST(Conversions, OneFilesRunningStatistics) {
  TSearchStatsRec chunk;
  chunk.number = {10, 2, 1, 0, 0};
  chunk.position = {0, 3, 4, 0, 0};
  chunk.out_of = {0, 5, 6, 0, 1};
  ClearGlobalOneTextStats();
  // The five slots of each array are added element by element into GlobalOneFilesStats, so two
  // copies double every count: position[2] becomes 4 + 4 = 8.
  CopyAChunkTextStats(chunk);
  CopyAChunkTextStats(chunk);
  EXPECT_EQ(GlobalOneFilesStats.number, (std::array<int32_t, 5>{20, 4, 2, 0, 0}));
  EXPECT_EQ(GlobalOneFilesStats.position[2], 8);
  EXPECT_EQ(GlobalOneFilesStats.out_of[4], 2);
  Global_in_heading = true;
  ClearGlobalOneTextStats();
  EXPECT_EQ(GlobalOneFilesStats.number[0], 0);
  EXPECT_FALSE(Global_in_heading);
}

TEST(Conversions, TextSelectionMarkers) {
  // The text splits at "*": the part before it gives length_of_seek 2, and the part after lands in
  // seekEnd.
  const TSelectTextFile_RecW rec = StringToTSelectTextFile_RecW(u"ab*cd");
  EXPECT_TRUE(rec.contains_wildcard);
  EXPECT_EQ(rec.length_of_seek, 2);
  EXPECT_EQ(TenWideCharTostring(StringToTenWidechar(std::u16string(rec.seekEnd.data()))), u"cd");
  EXPECT_EQ(TSelectTextFile_RecWToString(rec), u"ab*cd");

  // A text with no "*" is cut to 80 characters, with a terminator at index 80.
  const TSelectTextFile_RecW plain = StringToTSelectTextFile_RecW(std::u16string(100, u'p'));
  EXPECT_FALSE(plain.contains_wildcard);
  EXPECT_EQ(plain.length_of_seek, 80);
  EXPECT_EQ(plain.seekStart[80], 0);
  EXPECT_EQ(TSelectTextFile_RecWToString(plain), std::u16string(80, u'p'));
}

}  // namespace
}  // namespace vx
