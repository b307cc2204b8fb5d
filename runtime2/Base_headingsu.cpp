/*
 * Builds the standard column descriptions of each list kind as arrays of grid_head_type32 from
 * compact rows of flags and sizes, and hands them out by list kind. Column turns each row into a
 * grid_head_type32. It numbers the heading with HeadingNumber, so the heading text and hint come
 * from WideHStringFromN. It also maps the flag bits of the row's last field to alignment, output
 * case, wrapping and case change. Rows must stay in the same column order as the text rows of
 * Base_heading_consts.cpp, since both are indexed by column number.
 */
#include "runtime2/Base_headingsu.h"

#include <cstddef>

#include "runtime2/Base_heading_consts.h"

namespace vx {

namespace {

// What a column holds: text, numbers, or numbers that are percentages or
// proportions.
enum Data : uint8_t { kText, kNumber, kPercent };
// Column maps kYes to tanto_faz and kNo to nao_pode in the editable field; no other value is
// produced.
enum Edit : uint8_t { kNo, kYes };
// Departures from the defaults (right-aligned, case as it comes, no wrap,
// no case change), combined with |.
enum Other : uint8_t {
  kNone = 0,
  // Copied to allow_case_change; in the tables below, every text column sets it and no number
  // column does.
  kCase = 1,    // the user may change the case of the text
  kLower = 2,   // lower_case_output
  // OutputCaseOf tests kLower first, so a row with both kLower and kUpper would get
  // lower_case_output.
  kUpper = 4,   // upper_case_output
  kWrap = 8,    // wordwrap
  // AlignmentOf tests the three alignment bits in the order kConc, kPlot, kPlain, so the first of
  // them that is set wins; a row with none of them is right_aligned.
  kConc = 16,   // conc_aligned
  kPlot = 32,   // plotting_aligned
  kPlain = 64,  // default_aligned
};
// The lowest value of signed scores.
constexpr float kLow = -10000000.0f;

// One column in compact form; Column copies each field into a grid_head_type32 and expands data
// and other into several of its fields.
struct ColumnRow {
  // kText makes numerical false; kNumber and kPercent make it true, and only kPercent sets
  // percent_data.
  Data data;
  uint8_t decimals;
  float minimum;
  // Pixel width at 96 dpi, stored as pixel_width96.
  int16_t width;
  Edit edit;
  // Help context number; 0 in many first columns.
  int32_t help;
  // An | of Other bits. It is held as uint8_t because | on the enum gives an int, and the constant
  // values fit, so the braced initializers accept them.
  uint8_t other;
};

// ---- one table per list kind, one row per column, in column order ----
// data, decimals, minimum, width at 96 dpi, editable, help topic, other

constexpr ColumnRow kWordList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 4560, kCase},
    {kNumber, 0, 0, 48, kYes, 4560, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 4560, kNone},
    {kNumber, 0, 0, 48, kYes, 2770, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2770, kNone},
    {kPercent, 2, 0, 48, kNo, 2770, kNone},
    {kText, 0, 0, 48, kNo, 2790, kLower | kCase},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

// P keeps 10 decimals in a 144-pixel column, while the three scores before it keep 2.
constexpr ColumnRow kKeyWordList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 192, kYes, 2420, kCase},
    {kNumber, 0, 0, 48, kYes, 2420, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2420, kNone},
    {kNumber, 0, 0, 48, kNo, 2420, kNone},
    {kNumber, 0, 0, 48, kNo, 2420, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2420, kNone},
    {kNumber, 2, kLow, 72, kNo, 2420, kNone},
    {kNumber, 2, kLow, 72, kNo, 2420, kNone},
    {kNumber, 2, kLow, 72, kNo, 2420, kNone},
    {kNumber, 10, kLow, 144, kNo, 2420, kNone},
    {kText, 0, 0, 48, kNo, 2790, kLower | kCase},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

constexpr ColumnRow kKeywordsDatabase[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2310, kCase},
    {kNumber, 0, 0, 48, kNo, 2310, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2310, kNone},
    {kNumber, 0, 0, 48, kNo, 2310, kNone},
    {kNumber, 0, 0, 48, kNo, 2310, kNone},
    {kText, 0, 0, 288, kNo, 2310, kLower | kCase},
    {kText, 0, 0, 48, kYes, 1950, kCase},
};

constexpr ColumnRow kDetailedConsistencyRelationsList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2760, kCase},
    {kNumber, 0, 0, 48, kNo, 2760, kNone},
    {kText, 0, 0, 144, kYes, 2760, kCase},
    {kNumber, 0, 0, 48, kNo, 2760, kNone},
    {kNumber, 0, 0, 48, kNo, 2760, kNone},
    {kNumber, 3, kLow, 48, kNo, 2760, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

constexpr ColumnRow kDetailedConsistencyList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2760, kCase},
    {kNumber, 0, 0, 48, kNo, 2760, kNone},
    {kNumber, 0, 0, 48, kNo, 2760, kNone},
    {kNumber, 0, 0, 24, kNo, 2790, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

constexpr ColumnRow kCollocateList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 96, kYes, 1980, kCase},
    {kText, 0, 0, 96, kYes, 1980, kCase},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kNumber, 2, kLow, 48, kNo, 1980, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
    {kNumber, 0, 0, 48, kNo, 1980, kNone},
    {kNumber, 0, 0, 48, kNo, 1980, kNone},
    {kNumber, 0, 0, 48, kNo, 1980, kNone},
    {kNumber, 0, 0, 48, kNo, 1980, kNone},
};

// The only kind that uses kConc, on its Concordance column; its N column also has a help topic
// where many kinds use 0.
constexpr ColumnRow kConcordanceList[] = {
    {kNumber, 0, 0, 48, kNo, 2040, kNone},
    {kText, 0, 0, 480, kNo, 2040, kConc | kCase},
    {kText, 0, 0, 24, kYes, 1950, kCase},
    {kText, 0, 0, 24, kNo, 2120, kCase},
    {kNumber, 0, 0, 48, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kNumber, 0, 0, 24, kNo, 2040, kNone},
    {kText, 0, 0, 96, kNo, 2040, kCase},
    {kText, 0, 0, 96, kNo, 2040, kCase},
    {kPercent, 0, 0, 48, kNo, 2040, kNone},
};

// Dispersion takes help topic 4600, as in the concordance plot and timeline lists, and Keyness
// takes the keyword list's 2420.
constexpr ColumnRow kKeywordsPlotList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2390, kCase},
    {kNumber, 3, kLow, 40, kNo, 4600, kNone},
    {kNumber, 2, kLow, 40, kNo, 2420, kNone},
    {kNumber, 0, 0, 48, kNo, 2390, kNone},
    {kNumber, 0, 0, 48, kNo, 2390, kNone},
    {kText, 0, 0, 480, kNo, 2390, kPlot | kUpper | kCase},
};

// File is the only column in all the tables with kWrap; Plot is upper-case with plotting
// alignment.
constexpr ColumnRow kConcordancePlotList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 96, kNo, 2010, kWrap | kCase},
    {kNumber, 0, 0, 48, kNo, 2010, kNone},
    {kNumber, 0, 0, 48, kNo, 2010, kNone},
    {kNumber, 2, 0.01f, 48, kNo, 2010, kNone},
    {kNumber, 3, kLow, 48, kNo, 4600, kNone},
    {kText, 0, 0, 480, kNo, 2010, kPlot | kUpper | kCase},
};

constexpr ColumnRow kConcordanceClusterList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 288, kYes, 2000, kCase},
    {kNumber, 0, 0, 48, kNo, 2000, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
    {kNumber, 0, 0, 48, kNo, 2000, kNone},
    {kText, 0, 0, 288, kNo, 2000, kCase},
};

constexpr ColumnRow kConcordancePatternList[] = {
    {kNumber, 0, 0, 72, kNo, 0, kNone},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
    {kText, 0, 0, 72, kYes, 2130, kCase},
};

constexpr ColumnRow kAssociateList[] = {
    {kNumber, 0, 0, 48, kNo, 2230, kNone},
    {kText, 0, 0, 144, kYes, 2230, kCase},
    {kNumber, 3, kLow, 64, kNo, 2230, kNone},
    {kNumber, 0, 0, 48, kNo, 2230, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2230, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

constexpr ColumnRow kFilenameList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 336, kYes, 1450, kCase},
};

constexpr ColumnRow kLinkList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2340, kCase},
    {kNumber, 0, 0, 48, kNo, 2340, kNone},
    {kNumber, 0, 0, 48, kNo, 2340, kNone},
    {kText, 0, 0, 288, kNo, 2340, kLower | kCase},
};

// Seventy-eight rows, matching the statistics heading texts: 28 named rows, then the fifty
// word-length counts two per line.
constexpr ColumnRow kStatisticsList[] = {
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // N
    {kText, 0, 0, 96, kYes, 2850, kCase},       // text file
    {kNumber, 0, 0, 60, kYes, 2850, kNone},     // file size
    {kNumber, 0, 0, 60, kYes, 2850, kNone},     // tokens in text
    {kNumber, 0, 0, 60, kNo, 2850, kNone},      // tokens used for word list
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // sum of entries
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // types
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  // type/token ratio
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  // standardised TTR
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  // STTR std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // STTR basis
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  // mean word length
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  // word length std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // sentences
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   mean
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // paragraphs
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   mean
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // headings
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   mean
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // sections
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   mean
    {kNumber, 2, 0.01f, 48, kNo, 2850, kNone},  //   std.dev.
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // numbers removed
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // stoplist tokens removed
    {kNumber, 0, 0, 48, kNo, 2850, kNone},      // stoplist types removed
    // 1-letter to 50-letter words
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
    {kNumber, 0, 0, 48, kNo, 2850, kNone}, {kNumber, 0, 0, 48, kNo, 2850, kNone},
};

constexpr ColumnRow kTimelineList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 96, kNo, 5560, kCase},
    {kNumber, 0, 0, 48, kNo, 5560, kNone},
    {kNumber, 0, 0, 48, kNo, 5560, kNone},
    {kNumber, 2, 0.01f, 48, kNo, 5560, kNone},
    {kNumber, 3, kLow, 48, kNo, 4600, kNone},
    {kText, 0, 0, 480, kNo, 5560, kPlot | kUpper | kCase},
};

constexpr ColumnRow kAlignerList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 480, kYes, 2600, kCase},
    {kText, 0, 0, 480, kYes, 2600, kCase},
};

// The only row with kPlain, giving default_aligned instead of right_aligned.
constexpr ColumnRow kTextList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 336, kYes, 2640, kPlain | kCase},
};

constexpr ColumnRow kKeywordsClusterList[] = {
    {kNumber, 0, 0, 48, kNo, 4570, kNone},
    {kText, 0, 0, 384, kYes, 4570, kCase},
    {kNumber, 0, 0, 48, kNo, 4570, kNone},
};

// Word 2 is not editable though Word 1 is; the counts between them are editable, while the scores
// are not.
constexpr ColumnRow kMutualInformationList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2820, kCase},
    {kNumber, 0, 0, 48, kYes, 2820, kNone},
    {kText, 0, 0, 144, kNo, 2820, kCase},
    {kNumber, 0, 0, 48, kYes, 2820, kNone},
    {kNumber, 0, 0, 48, kYes, 2820, kNone},
    {kNumber, 0, 0, 36, kYes, 2820, kNone},
    {kNumber, 0, 0, 48, kYes, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kNumber, 2, kLow, 72, kNo, 2820, kNone},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

constexpr ColumnRow kChargramList[] = {
    {kNumber, 0, 0, 48, kNo, 0, kNone},
    {kText, 0, 0, 144, kYes, 2986, kCase},
    {kText, 0, 0, 144, kYes, 2986, kCase},
    {kNumber, 0, 0, 48, kYes, 2986, kNone},
    {kNumber, 0, 0, 48, kYes, 2986, kNone},
    {kNumber, 0, 0, 48, kYes, 2986, kNone},
    {kPercent, 2, 0.01f, 48, kNo, 2986, kNone},
    {kText, 0, 0, 288, kNo, 2986, kLower | kCase},
    {kText, 0, 0, 24, kYes, 1950, kCase},
};

// For example, kPlot | kUpper | kCase gives plotting_aligned, and kCase alone gives right_aligned.
TVXAlignment AlignmentOf(uint8_t other) {
  if (other & kConc) return conc_aligned;
  if (other & kPlot) return plotting_aligned;
  if (other & kPlain) return default_aligned;
  return right_aligned;
}

// For example, kLower | kCase gives lower_case_output; rows with neither bit give
// as_it_comes_output.
TOutput_results_case OutputCaseOf(uint8_t other) {
  if (other & kLower) return lower_case_output;
  if (other & kUpper) return upper_case_output;
  return as_it_comes_output;
}

// c serves both as the heading's column in HeadingNumber and as original_column, so the text of g
// comes from row c of the kind's text table. Fields of grid_head_type32 not assigned here keep
// what its default construction gives.
grid_head_type32 Column(list_type kind, int c, const ColumnRow& row) {
  grid_head_type32 g;
  g.localization_number = HeadingNumber(kind, c);
  // Every table has fewer than 100 rows, so the int16_t cast keeps c intact.
  g.original_column = static_cast<int16_t>(c);
  g.numerical = row.data != kText;
  g.percent_data = row.data == kPercent;
  g.decimals = row.decimals;
  g.minimum = row.minimum;
  g.pixel_width96 = row.width;
  g.editable = row.edit == kYes ? tanto_faz : nao_pode;
  g.HelpContext = row.help;
  g.allow_case_change = (row.other & kCase) != 0;
  g.alignment = AlignmentOf(row.other);
  g.output_case = OutputCaseOf(row.other);
  g.wordwrap = (row.other & kWrap) != 0;
  g.heading_visible = true;
  return g;
}

// The table of a kind; its length must be the size its header declares.
template <size_t N>
std::array<grid_head_type32, N> Table(list_type kind, const ColumnRow (&rows)[N]) {
  // N is deduced from the row array, so assigning the result to a std::array of another size does
  // not compile; this ties each declared size to its table's row count.
  std::array<grid_head_type32, N> table;
  for (size_t c = 0; c < N; ++c) table[c] = Column(kind, static_cast<int>(c), rows[c]);
  return table;
}

}  // namespace

// Column count of each list kind, indexed by list_type value. The word list (0) has 9 and the
// statistics list (19) has 78. The word lists made from other lists (6 to 9 and 23) repeat the
// word list's 9.
const std::array<int32_t, kListTypeCount> OfficialStandardNOfHeaders = {
    9,  13, 8, 8,  6, 15, 9, 9, 9, 9, 16, 7, 7, 6, 12, 6, 1, 2, 5, 78, 7, 3,
    2,  9,  3, 1,  1, 1,  16, 1, 1, 1, 1,  9, 1, 1, 1,  1, 1, 1, 1,  1, 1};

// Index of each kind's "Set" column, by list_type value, or -1 for a kind without one: for example
// 8 for the word list at index 0 and for the word lists made from other lists.
const std::array<int32_t, kListTypeCount> PredefinedSetColumnNumber = {
    8,  12, 7,  7,  5,  10, 8,  8,  8,  8,  2,  -1, -1, 3,  -1, 5,  -1, -1, -1, -1, -1, -1,
    -1, 8,  -1, -1, -1, -1, 15, -1, -1, -1, -1, 8,  -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Built during dynamic initialization by Table; each heading's localization number is
// HeadingNumber of its kind and column.
const std::array<grid_head_type32, 9> VXBH_WORD_LIST = Table(lt_word_list, kWordList);
const std::array<grid_head_type32, 13> VXBH_KEY_WORD_LIST = Table(lt_keyword_list, kKeyWordList);
const std::array<grid_head_type32, 8> VXBH_KEYWORDS_DATABASE = Table(lt_KW_database_list, kKeywordsDatabase);
const std::array<grid_head_type32, 8> VXBH_DETAILED_CONSISTENCY_RELATIONS_LIST =
    Table(lt_detailed_consistency_relations_list, kDetailedConsistencyRelationsList);
const std::array<grid_head_type32, 6> VXBH_DETAILED_CONSISTENCY_LIST =
    Table(lt_detailed_consistency_list, kDetailedConsistencyList);
const std::array<grid_head_type32, 15> VXBH_COLLOCATE_LIST = Table(lt_collocate_list, kCollocateList);
const std::array<grid_head_type32, 16> VXBH_CONCORDANCE_LIST = Table(lt_concordance_list, kConcordanceList);
const std::array<grid_head_type32, 7> VXBH_KEYWORDS_PLOT_LIST = Table(lt_KW_plot_list, kKeywordsPlotList);
const std::array<grid_head_type32, 7> VXBH_CONCORDANCE_PLOT_LIST =
    Table(lt_concordance_plot_list, kConcordancePlotList);
const std::array<grid_head_type32, 6> VXBH_CONCORDANCE_CLUSTER_LIST =
    Table(lt_concordance_cluster_list, kConcordanceClusterList);
const std::array<grid_head_type32, 12> VXBH_CONCORDANCE_PATTERN_LIST =
    Table(lt_concordance_pattern_list, kConcordancePatternList);
const std::array<grid_head_type32, 6> VXBH_ASSOCIATE_LIST = Table(lt_associate_list, kAssociateList);
const std::array<grid_head_type32, 2> VXBH_FILENAME_LIST = Table(lt_filename_list, kFilenameList);
const std::array<grid_head_type32, 5> VXBH_LINK_LIST = Table(lt_link_list, kLinkList);
const std::array<grid_head_type32, 78> VXBH_STATISTICS_LIST = Table(lt_statistics_list, kStatisticsList);
const std::array<grid_head_type32, 7> VXBH_TIMELINE_LIST = Table(lt_timeline_list, kTimelineList);
const std::array<grid_head_type32, 3> VXBH_ALIGNER_LIST = Table(lt_aligner_list, kAlignerList);
// The aligner's plain-text kind uses kTextList and is numbered under lt_aligner_plaintext_list,
// matching its entry in the heading text table.
const std::array<grid_head_type32, 2> VXBH_TEXT_LIST = Table(lt_aligner_plaintext_list, kTextList);
const std::array<grid_head_type32, 3> VXBH_KEYWORDS_CLUSTER_LIST = Table(lt_kw_cluster_list, kKeywordsClusterList);
const std::array<grid_head_type32, 16> VXBH_MUTUAL_INFORMATION_LIST =
    Table(lt_relationship_list, kMutualInformationList);
const std::array<grid_head_type32, 9> VXBH_CHARGRAM_LIST = Table(lt_chargram_list, kChargramList);

// Returns a view of one of the arrays above, so the span stays valid for the program's life. The
// five kinds listed with lt_word_list share its array. Since that array's heading numbers are the
// word list's, their headings and hints come from the word list's texts.
std::span<const grid_head_type32> StandardColumnsOf(list_type kind) {
  switch (kind) {
    case lt_word_list:
    case lt_KWs_as_word_list:
    case lt_KWDB_as_word_list:
    case lt_associates_as_word_list:
    case lt_clumps_as_word_list:
    case lt_wordlist_index_list: return VXBH_WORD_LIST;
    case lt_keyword_list: return VXBH_KEY_WORD_LIST;
    case lt_KW_database_list: return VXBH_KEYWORDS_DATABASE;
    case lt_detailed_consistency_relations_list: return VXBH_DETAILED_CONSISTENCY_RELATIONS_LIST;
    case lt_detailed_consistency_list: return VXBH_DETAILED_CONSISTENCY_LIST;
    case lt_collocate_list: return VXBH_COLLOCATE_LIST;
    case lt_concordance_list: return VXBH_CONCORDANCE_LIST;
    case lt_KW_plot_list: return VXBH_KEYWORDS_PLOT_LIST;
    case lt_concordance_plot_list: return VXBH_CONCORDANCE_PLOT_LIST;
    case lt_concordance_cluster_list: return VXBH_CONCORDANCE_CLUSTER_LIST;
    case lt_concordance_pattern_list: return VXBH_CONCORDANCE_PATTERN_LIST;
    case lt_associate_list: return VXBH_ASSOCIATE_LIST;
    case lt_filename_list: return VXBH_FILENAME_LIST;
    case lt_link_list: return VXBH_LINK_LIST;
    case lt_statistics_list: return VXBH_STATISTICS_LIST;
    case lt_timeline_list: return VXBH_TIMELINE_LIST;
    case lt_aligner_list: return VXBH_ALIGNER_LIST;
    case lt_aligner_plaintext_list: return VXBH_TEXT_LIST;
    case lt_kw_cluster_list: return VXBH_KEYWORDS_CLUSTER_LIST;
    case lt_relationship_list: return VXBH_MUTUAL_INFORMATION_LIST;
    case lt_chargram_list: return VXBH_CHARGRAM_LIST;
    // Every kind not listed above gets a span of size 0.
    default: return {};
  }
}

}  // namespace vx
