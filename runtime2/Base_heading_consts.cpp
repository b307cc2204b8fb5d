/*
 * Holds a table of heading and hint texts in column order for each list kind that has standard
 * columns. WideHStringFromN answers by splitting a heading number into kind and column, finding
 * the kind's table by a linear search of kAllTexts, and picking the row. A hint number is first
 * turned back into its heading number by subtracting kHintNumberOffset, and the same row then
 * yields the hint instead of the heading. A column's number is its index in its table, so adding
 * or moving a row renumbers every later column of that kind.
 */
#include "runtime2/Base_heading_consts.h"

#include <span>
#include <string_view>

namespace vx {

namespace {

// One column's heading and hint; an empty hint means the column has none.
struct ColumnTexts {
  std::u16string_view heading;
  std::u16string_view hint;
};

// ---- one table per list kind, one row per column, in column order ----

constexpr ColumnTexts kWordList[] = {
    {u"N", u""},
    {u"Word", u""},
    {u"Freq.", u"frequency"},
    {u"%", u"% of running words"},
    {u"Texts", u"number of texts"},
    {u"%", u"% of texts"},
    {u"Dispersion", u"Dispersion"},
    {u"Lemmas", u"joined words"},
    {u"Set", u"user-defined class"},
};

// The keyword list's last column, 12, is its "Set" column.
constexpr ColumnTexts kKeyWordList[] = {
    {u"N", u""},
    {u"Key word", u"click to sort"},
    {u"Freq.", u"frequency in this text"},
    {u"%", u"% in this text"},
    {u"Texts", u"number of texts"},
    {u"RC. Freq.", u"frequency in reference corpus"},
    {u"RC. %", u"% of reference corpus tokens"},
    {u"BIC", u"BIC score (Bayes factor)"},
    {u"Log_L", u"Log Likelihood"},
    {u"Log_R", u"Log Ratio"},
    {u"P", u"significance"},
    {u"Lemmas", u"joined KWs"},
    {u"Set", u"user-defined class"},
};

constexpr ColumnTexts kKeywordsDatabase[] = {
    {u"N", u""},
    {u"KW", u"Key word"},
    {u"Texts", u"no. of texts"},
    {u"%", u"% of texts"},
    {u"Overall Freq.", u"total frequency as a KW"},
    {u"No. Ass.", u"number of associates"},
    {u"Associates", u"top associates"},
    {u"Set", u"user-defined class"},
};

constexpr ColumnTexts kDetailedConsistencyRelationsList[] = {
    {u"N", u""},
    {u"File 1", u""},
    {u"Count", u"number of types in file 1"},
    {u"File 2", u""},
    {u"Count", u"number of types in file 2"},
    {u"Joint", u"number of joint types"},
    {u"Relation", u"relation strength"},
    {u"Set", u"user-defined class"},
};

constexpr ColumnTexts kDetailedConsistencyList[] = {
    {u"N", u""},
    {u"Word", u""},
    {u"Total", u"frequency"},
    {u"Texts", u"number of texts"},
    {u"No. of Lemmas", u"number of joined words"},
    {u"Set", u"user-defined class"},
};

// Here "Set" is column 10, followed by four count columns, so it is not the last column.
constexpr ColumnTexts kCollocateList[] = {
    {u"N", u""},
    {u"Word", u""},
    {u"With", u"search-word"},
    {u"Dice", u"Dice score"},
    {u"MI", u"mutual information score"},
    {u"MI3", u"MI3 score"},
    {u"Z", u"Z score"},
    {u"Log_L", u"log likelihood score"},
    {u"T", u"T score"},
    {u"Log_R", u"log ratio score"},
    {u"Set", u"user-defined class"},
    {u"Texts", u"number of texts"},
    {u"Total", u"total overall"},
    {u"Total Left", u"total to the left"},
    {u"Total Right", u"total to the right"},
};

// "Set" is column 2 here, right after the concordance line, not at the end of the table.
constexpr ColumnTexts kConcordanceList[] = {
    {u"N", u""},
    {u"Concordance", u"click to sort"},
    {u"Set", u"user-defined class"},
    {u"Tag", u"tag context"},
    {u"Word #", u"word number in the text"},
    {u"Sent. #", u"sentence number"},
    {u"Sent. Pos.", u"sentence position"},
    {u"Para. #", u"paragraph number"},
    {u"Para. Pos.", u"paragraph position"},
    {u"Head. #", u"heading number"},
    {u"Head. Pos.", u"heading position"},
    {u"Sect. #", u"section number"},
    {u"Sect. Pos.", u"section position"},
    {u"File", u"filename"},
    {u"Date", u"text date"},
    {u"%", u"% position in its text"},
};

constexpr ColumnTexts kKeywordsPlotList[] = {
    {u"N", u""},
    {u"Key word", u"Key word"},
    {u"Dispersion", u"amount of dispersion"},
    {u"Keyness", u"Keyness"},
    {u"Link tokens", u"links with other KWs (tokens)"},
    {u"Hits", u"frequency in the text"},
    {u"Plot", u"plot of distribution in the text"},
};

constexpr ColumnTexts kConcordancePlotList[] = {
    {u"N", u""},
    {u"File", u""},
    {u"Words", u"running words in text"},
    {u"Hits", u"frequency in the text"},
    {u"per 1,000", u"per 1,000 words"},
    {u"Dispersion", u"amount of dispersion"},
    {u"Plot", u"plot of distribution in the text"},
};

constexpr ColumnTexts kConcordanceClusterList[] = {
    {u"N", u""},
    {u"Cluster", u"computed cluster"},
    {u"Freq.", u"frequency in concordance"},
    {u"Set", u"user-defined class"},
    {u"Length", u"cluster length"},
    {u"Related", u"related clusters"},
};

// No "Set" column: the centre word is column 6, with L5 to L1 at columns 1 to 5 and R1 to R5 at 7
// to 11.
constexpr ColumnTexts kConcordancePatternList[] = {
    {u"N", u""},
    {u"L5", u"5th to the left"},
    {u"L4", u"4th to the left"},
    {u"L3", u"3rd to the left"},
    {u"L2", u"2nd to the left"},
    {u"L1", u"word to the left"},
    {u"Centre", u"centre word"},
    {u"R1", u"word to the right"},
    {u"R2", u"2nd to the right"},
    {u"R3", u"3rd to the right"},
    {u"R4", u"4th to the right"},
    {u"R5", u"5th to the right"},
};

constexpr ColumnTexts kAssociateList[] = {
    {u"N", u""},
    {u"Associate", u"Associate"},
    {u"Strength", u"strength of association"},
    {u"Texts", u"number of texts"},
    {u"%", u"% of texts"},
    {u"Set", u"user-defined class"},
};

// Two columns and no "Set" column.
constexpr ColumnTexts kFilenameList[] = {
    {u"N", u""},
    {u"filename", u"source text filename"},
};

constexpr ColumnTexts kLinkList[] = {
    {u"N", u""},
    {u"Key word", u"Key word"},
    {u"Link types", u"links to other KWs (types)"},
    {u"Hits", u"frequency in text"},
    {u"Linked KWs", u"Linked KWs"},
};

// The statistics list's columns have no hints.
constexpr ColumnTexts kStatisticsList[] = {
    {u"N", u""},
    {u"text file", u""},
    {u"file size", u""},
    {u"tokens (running words) in text", u""},
    {u"tokens used for word list", u""},
    {u"sum of entries", u""},
    {u"types (distinct words)", u""},
    {u"type/token ratio (TTR)", u""},
    {u"standardised TTR", u""},
    {u"STTR std.dev.", u""},
    {u"STTR basis", u""},
    {u"mean word length (in characters)", u""},
    {u"word length std.dev.", u""},
    {u"sentences", u""},
    {u"mean (in words)", u""},
    {u"std.dev.", u""},
    {u"paragraphs", u""},
    {u"mean (in words)", u""},
    {u"std.dev.", u""},
    {u"headings", u""},
    {u"mean (in words)", u""},
    {u"std.dev.", u""},
    {u"sections", u""},
    {u"mean (in words)", u""},
    {u"std.dev.", u""},
    {u"numbers removed", u""},
    {u"stoplist tokens removed", u""},
    {u"stoplist types removed", u""},
    {u"1-letter words", u""},
    {u"2-letter words", u""},
    {u"3-letter words", u""},
    {u"4-letter words", u""},
    {u"5-letter words", u""},
    {u"6-letter words", u""},
    {u"7-letter words", u""},
    {u"8-letter words", u""},
    {u"9-letter words", u""},
    {u"10-letter words", u""},
    {u"11-letter words", u""},
    {u"12-letter words", u""},
    {u"13-letter words", u""},
    {u"14-letter words", u""},
    {u"15-letter words", u""},
    {u"16-letter words", u""},
    {u"17-letter words", u""},
    {u"18-letter words", u""},
    {u"19-letter words", u""},
    {u"20-letter words", u""},
    {u"21-letter words", u""},
    {u"22-letter words", u""},
    {u"23-letter words", u""},
    {u"24-letter words", u""},
    {u"25-letter words", u""},
    {u"26-letter words", u""},
    {u"27-letter words", u""},
    {u"28-letter words", u""},
    {u"29-letter words", u""},
    {u"30-letter words", u""},
    {u"31-letter words", u""},
    {u"32-letter words", u""},
    {u"33-letter words", u""},
    {u"34-letter words", u""},
    {u"35-letter words", u""},
    {u"36-letter words", u""},
    {u"37-letter words", u""},
    {u"38-letter words", u""},
    {u"39-letter words", u""},
    {u"40-letter words", u""},
    {u"41-letter words", u""},
    {u"42-letter words", u""},
    {u"43-letter words", u""},
    {u"44-letter words", u""},
    {u"45-letter words", u""},
    {u"46-letter words", u""},
    {u"47-letter words", u""},
    {u"48-letter words", u""},
    {u"49-letter words", u""},
    {u"50-letter words", u""},
};

// Same layout as the concordance plot list, with "Spread" and "Timeline" in place of "Dispersion"
// and "Plot".
constexpr ColumnTexts kTimelineList[] = {
    {u"N", u""},
    {u"File", u""},
    {u"Words", u"running words in text"},
    {u"Hits", u"frequency in the text"},
    {u"per 1,000", u"per 1,000 words"},
    {u"Spread", u"amount of spread"},
    {u"Timeline", u"text times & dates"},
};

constexpr ColumnTexts kAlignerList[] = {
    {u"N", u""},
    {u"sentences", u"sentences"},
    {u"paragraphs", u"paragraphs"},
};

constexpr ColumnTexts kTextList[] = {
    {u"N", u""},
    {u"Text", u"Text"},
};

constexpr ColumnTexts kKeywordsClusterList[] = {
    {u"N", u""},
    {u"KW Cluster", u"KW Cluster"},
    {u"Freq.", u"frequency in these KWs"},
};

// Used for lt_relationship_list in kAllTexts; "Set" is its last column, 15.
constexpr ColumnTexts kMutualInformationList[] = {
    {u"N", u""},
    {u"Word 1", u""},
    {u"Freq.", u"frequency word 1"},
    {u"Word 2", u""},
    {u"Freq.", u"frequency word 2"},
    {u"Texts", u"texts with pair"},
    {u"Gap", u"typical gap distance"},
    {u"Joint", u"joint frequency"},
    {u"MI", u"mutual information score"},
    {u"Z", u"Z score"},
    {u"MI3", u"MI3 score"},
    {u"Log L.", u"log likelihood score"},
    {u"T score", u"T score"},
    {u"Dice", u"dice coefficient"},
    {u"Log Ratio", u"Log Ratio"},
    {u"Set", u"user-defined class"},
};

constexpr ColumnTexts kChargramList[] = {
    {u"N", u""},
    {u"Chargram", u""},
    {u"Position", u"word-position"},
    {u"Freq.", u"frequency"},
    {u"Length", u"Length"},
    {u"Texts", u"number of texts"},
    {u"%", u"% of texts"},
    {u"Contexts", u"typical contexts"},
    {u"Set", u"user-defined class"},
};

// Ties a list kind to its table; the span takes its length from the array, so the bound FindColumn
// checks is always the table's own row count.
struct KindTexts {
  list_type kind;
  std::span<const ColumnTexts> columns;
};

// Kinds absent here, among them the word lists made from other lists, have no texts of their own.
// StandardColumnsOf gives those kinds the word list's columns, whose heading numbers belong to
// lt_word_list, so their texts are still found through that entry. The search stops at the first
// entry of a kind.
constexpr KindTexts kAllTexts[] = {
    {lt_word_list, kWordList},
    {lt_keyword_list, kKeyWordList},
    {lt_KW_database_list, kKeywordsDatabase},
    {lt_detailed_consistency_relations_list, kDetailedConsistencyRelationsList},
    {lt_detailed_consistency_list, kDetailedConsistencyList},
    {lt_collocate_list, kCollocateList},
    {lt_concordance_list, kConcordanceList},
    {lt_KW_plot_list, kKeywordsPlotList},
    {lt_concordance_plot_list, kConcordancePlotList},
    {lt_concordance_cluster_list, kConcordanceClusterList},
    {lt_concordance_pattern_list, kConcordancePatternList},
    {lt_associate_list, kAssociateList},
    {lt_filename_list, kFilenameList},
    {lt_link_list, kLinkList},
    {lt_statistics_list, kStatisticsList},
    {lt_timeline_list, kTimelineList},
    {lt_aligner_list, kAlignerList},
    {lt_aligner_plaintext_list, kTextList},
    {lt_kw_cluster_list, kKeywordsClusterList},
    {lt_relationship_list, kMutualInformationList},
    {lt_chargram_list, kChargramList},
};

// Splits the number with integer division. For example, 2077 gives kind 2077 / 100 - 1 = 19 and
// column 77, the statistics list's last row. 2099 finds the same kind, but column 99 is past its
// 78 rows, so the result is null. WideHStringFromN passes only non-negative numbers, so the size_t
// cast of the column never wraps.
const ColumnTexts* FindColumn(int32_t number) {
  const int32_t kind = number / 100 - 1;
  const int32_t column = number % 100;
  for (const KindTexts& k : kAllTexts) {
    // k.kind is compared as an integer, so a kind value with no entry falls through to the null
    // return.
    if (k.kind != kind) continue;
    return static_cast<size_t>(column) < k.columns.size() ? &k.columns[column] : nullptr;
  }
  return nullptr;
}

}  // namespace

// Numbers below 100 have no kind and give an empty string at once. Any number from
// kHintNumberOffset up is taken as a hint: 32870 is 102 plus the offset and gives the word list's
// "frequency", where 102 gives "Freq.". A column with an empty hint returns that empty string,
// which looks the same as a number with no entry.
std::u16string WideHStringFromN(int32_t n) {
  if (n < 100) return {};
  const bool hint = n >= kHintNumberOffset;
  const ColumnTexts* texts = FindColumn(hint ? n - kHintNumberOffset : n);
  if (texts == nullptr) return {};
  // The view is copied into a new string, so the caller owns the result.
  return std::u16string(hint ? texts->hint : texts->heading);
}

}  // namespace vx
