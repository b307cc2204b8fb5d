#include "platform/DisplayWidth.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vx {
namespace {

// Every assigned code point against the table that Python's unicodedata made
// (tools/make_display_width_reference.py). Characters whose East Asian width
// changed after the table's Unicode version are few; they are listed here.
TEST(DisplayWidth, EveryAssignedCodePointAgainstPythonsTable) {
  std::ifstream in(VX_TESTDATA_DIR "/display_width/widths.tsv");
  ASSERT_TRUE(in) << "testdata/display_width/widths.tsv";
  std::string line;
  size_t checked = 0, differ = 0;
  std::string firstDiffering;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    unsigned long from = 0, to = 0;
    int width = 0;
    fields >> std::hex >> from >> to >> std::dec >> width;
    ASSERT_FALSE(fields.fail()) << line;
    for (unsigned long c = from; c <= to; ++c, ++checked) {
      if (CodePointDisplayWidth(static_cast<char32_t>(c)) == width) continue;
      if (++differ == 1) firstDiffering = line + " at " + std::to_string(c);
    }
  }
  EXPECT_GT(checked, 140000u);
  EXPECT_EQ(differ, 0u) << "first: " << firstDiffering;
}

TEST(DisplayWidth, TextsCountPairsOnceAndMarksNotAtAll) {
  struct Case {
    std::u16string text;
    size_t columns;
  } cases[] = {
      {u"", 0},
      {u"love", 4},
      {u"cafe\u0301", 4},             // e and a combining acute: one column
      {u"\u65E5\u672C\u8A9E", 6},     // three wide ideographs
      {u"\uFF21b", 3},                // fullwidth A, then b
      {u"\U0001D49C", 1},             // a pair: one character of one column
      {u"\U00020000", 2},             // a wide ideograph beyond the first plane
      {u"\u1100\u1161\u11A8", 2},     // a Hangul syllable spelt in jamo
      {u"a\u200Db\u00ADc", 3},        // a joiner and a soft hyphen take no room
      {std::u16string(1, u'\xD800') + u"x", 2},  // a lone surrogate shows as one
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.columns;
}

}  // namespace
}  // namespace vx
