/*
 * Checks ParseListKind against numbers, stored labels and malformed text. Checks HeadingLines
 * against exact lines of known column tables, kinds sharing the word list's table, and a kind with
 * none. The fixture test writes a help-map file in a temporary folder to check the added
 * topic-name field and the exception for a missing map.
 */
#include "cli/Headings_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/TestTempFolder.h"

namespace vx::cli {
namespace {

TEST(ParseListKind, NumbersAndStoredLabels) {
  const struct {
    const char* text;
    int want;  // -1: no list kind
  } cases[] = {
      {"0", 0},          {"42", 42},           {" 19 ", 19},          {"43", -1},
      {"-1", -1},        {"1x", -1},           {"", -1},              {"x", -1},
      {"Concordance32", 10}, {"concordance", 10}, {"WORD LIST32", 0},  {"Word List", 0},
      {"Text List32", 22},   {" Text List", 22},  {"Promin Database32", 2}, {"CharGram List", 33},
      {"Notes", 26},     {"lt_boll", 35},      {"Statistics List32 x", -1},
  };
  // Each failure prints its input text, so a broken case can be told apart within the table.
  for (const auto& c : cases) {
    const std::optional<list_type> kind = ParseListKind(c.text);
    EXPECT_EQ(kind ? static_cast<int>(*kind) : -1, c.want) << "'" << c.text << "'";
  }
}

// std::getline drops each "\n", and the final "\n" yields no empty trailing element, so the count
// equals the number of columns.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HeadingLines, OneLinePerStandardColumn) {
  const std::vector<std::string> words = Lines(HeadingLines(lt_word_list, nullptr));
  ASSERT_EQ(words.size(), 9u);
  EXPECT_EQ(words[0], "0\t100\tN\t\tnumber\t0\t0\t48\tno\t0\tright\tas-is\t\tN");
  // A percent column: its data prints as "percent", its minimum as "0.01", and the heading "%"
  // gives the XML name "_".
  EXPECT_EQ(words[3], "3\t103\t%\t% of running words\tpercent\t2\t0.01\t48\tno\t4560\tright\tas-is\t\t_");
  EXPECT_EQ(words[7], "7\t107\tLemmas\tjoined words\ttext\t0\t0\t48\tno\t2790\tright\tlower\tcase-change\tLemmas");
  const std::vector<std::string> plot = Lines(HeadingLines(lt_concordance_plot_list, nullptr));
  ASSERT_EQ(plot.size(), 7u);
  // Both flags set give "wrap,case-change".
  EXPECT_EQ(plot[1], "1\t1301\tFile\t\ttext\t0\t0\t96\tno\t2010\tright\tas-is\twrap,case-change\tFile");
  EXPECT_EQ(plot[5], "5\t1305\tDispersion\tamount of dispersion\tnumber\t3\t-10000000\t48\tno\t4600\tright\tas-is\t\t"
                     "Dispersion");
  // A plot-aligned column prints "plot", with output case "upper".
  EXPECT_EQ(plot[6], "6\t1306\tPlot\tplot of distribution in the text\ttext\t0\t0\t480\tno\t2010\tplot\tupper\t"
                     "case-change\tPlot");
  EXPECT_EQ(Lines(HeadingLines(lt_statistics_list, nullptr)).size(), 78u);
  // These kinds print the same lines as the word list, so they share its column table.
  for (list_type same : {lt_KWs_as_word_list, lt_clumps_as_word_list, lt_wordlist_index_list}) {
    EXPECT_EQ(HeadingLines(same, nullptr), HeadingLines(lt_word_list, nullptr)) << int{same};
  }
  // A kind without a table gives an empty string, not an error.
  EXPECT_EQ(HeadingLines(lt_clump_list, nullptr), "");
}

// TempFolderTest supplies WriteBytes and Path, which make the help-map files below.
class HeadingLinesHelpMap : public TempFolderTest {};

TEST_F(HeadingLinesHelpMap, AddsTheTopicNames) {
  // The map also names topic 0, so the first row's check shows that topic 0 still gives an empty
  // name rather than "none".
  const std::u16string map = WriteBytes("help.map", "none = 0\nfreq_help = 4560\nset_help = 1950\n");
  const std::vector<std::string> lines = Lines(HeadingLines(lt_word_list, &map));
  ASSERT_EQ(lines.size(), 9u);
  // With a help map every line gains a final field; for topic 0 it is empty, leaving a trailing
  // TAB.
  EXPECT_EQ(lines[0], "0\t100\tN\t\tnumber\t0\t0\t48\tno\t0\tright\tas-is\t\tN\t");
  EXPECT_TRUE(lines[2].ends_with("\t4560\tright\tas-is\t\tFreq\tfreq_help")) << lines[2];
  EXPECT_TRUE(lines[8].ends_with("\tSet\tset_help")) << lines[8];
  const std::u16string absent = Path("absent.map");
  // A map path that does not exist makes HeadingLines throw EFileError.
  EXPECT_THROW(HeadingLines(lt_word_list, &absent), EFileError);
}

}  // namespace
}  // namespace vx::cli
