#include "cli/Concord_lines.h"

#include <gtest/gtest.h>

#include "cli/Concord_context.h"
#include "platform/UString.h"

namespace vx::cli {
namespace {

TEST(ConcordSortKeys, ReadAndWrittenBack) {
  struct Case {
    const char* text;
    bool ok;
    const char* back;
  } cases[] = {
      {"L1", true, "L1"},          {"r2-,c,l5", true, "R2-,C,L5"}, {"C-", true, "C-"},
      {"L1,R1,C", true, "L1,R1,C"}, {"L1,R1,C,R2", false, ""},      {"L6", false, ""},
      {"L0", false, ""},           {"R", false, ""},               {"", false, ""},
      {"L1,", false, ""},          {"L1--", false, ""},            {"X1", false, ""},
  };
  for (const Case& c : cases) {
    std::vector<TSortKey> keys;
    EXPECT_EQ(ParseSortKeys(c.text, keys), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(SortKeysText(keys), c.back) << c.text;
    }
  }
  std::vector<TSortKey> keys;
  ASSERT_TRUE(ParseSortKeys("L3,R4-", keys));
  EXPECT_EQ(keys[0].key, cs_left3);
  EXPECT_FALSE(keys[0].descending);
  EXPECT_EQ(keys[1].key, cs_right4);
  EXPECT_TRUE(keys[1].descending);
}

// Words around a hit: runs of letters and digits, the hit's own word left
// out on both sides.
TEST(ConcordWords, AroundAHit) {
  const std::u16string text = u"one, two-3 four; fivefold";
  // "one" at 0, "two" at 5, "3" at 9, "four" at 11, "fivefold" at 17
  EXPECT_EQ(WordStartAt(text, 14), 11u);  // inside "four"
  EXPECT_EQ(WordEndAt(text, 21), 25u);    // inside "fivefold"
  const auto before = WordsBefore(text, 11, 5);
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0], u"3");
  EXPECT_EQ(before[2], u"one");
  const auto after = WordsAfter(text, 4, 2);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1], u"3");
  EXPECT_EQ(NthWordStartBefore(text, 11, 2), 5u);
  EXPECT_EQ(NthWordStartBefore(text, 11, 9), 0u);
  EXPECT_EQ(NthWordStartBefore(text, 11, 0), 11u);
  EXPECT_EQ(NthWordEndAfter(text, 4, 2), 10u);
  // The last word runs to the end of the text: more text could lengthen it.
  EXPECT_EQ(NthWordEndAfter(text, 16, 1), std::u16string_view::npos);
  EXPECT_EQ(NthWordEndAfter(text, 0, 4), 15u);
}

// Equal lines keep the order they were found in, whatever the direction;
// later keys order only lines equal on the earlier ones.
TEST(ConcordSort, ThreeKeysAndTies) {
  // hit, R1, L1 of each line, in the order found
  const std::vector<std::array<std::u16string, 3>> found = {
      {u"b", u"x", u"p"}, {u"a", u"y", u"q"}, {u"B", u"x", u"p"}, {u"a", u"x", u"r"},
      {u"b", u"y", u"p"}, {u"A", u"x", u"q"}, {u"b", u"x", u"p"},
  };
  struct Case {
    const char* keys;
    std::vector<int64_t> order;
  } cases[] = {
      {"C", {1, 3, 5, 0, 2, 4, 6}},
      {"C-", {0, 2, 4, 6, 1, 3, 5}},
      {"C,R1-", {1, 3, 5, 4, 0, 2, 6}},
      {"C-,R1,L1-", {0, 2, 6, 4, 3, 5, 1}},
      {"R1,L1", {0, 2, 6, 5, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    std::vector<TSortKey> keys;
    ASSERT_TRUE(ParseSortKeys(c.keys, keys));
    std::vector<std::unique_ptr<TConcordLine>> lines;
    for (size_t i = 0; i < found.size(); ++i) {
      auto line = std::make_unique<TConcordLine>();
      line->sequence = static_cast<int64_t>(i);
      const std::vector<std::u16string_view> before = {found[i][2]}, after = {found[i][1]};
      SetSortKeys(*line, keys, 0x0409, false, found[i][0], before, after);
      lines.push_back(std::move(line));
    }
    SortConcordLines(lines, keys);
    std::vector<int64_t> order;
    for (const auto& l : lines) order.push_back(l->sequence);
    EXPECT_EQ(order, c.order) << c.keys;
  }
}

// Contexts cut by terminal columns: wide characters take two, marks none and
// stay with their letter.
TEST(ConcordKwic, ContextsFillTheirColumns) {
  struct Case {
    std::u16string text;
    size_t hitStart, hitEnd, columns;
    std::u16string left, right;
  } cases[] = {
      {u"abc HIT def", 4, 7, 3, u"bc ", u" de"},
      {u"abc HIT def", 4, 7, 20, u"abc ", u" def"},
      {u"\u65E5\u672C HIT \u8A9E\u8A9E", 2, 7, 3, u"\u672C", u"\u8A9E"},  // a wide character
      {u"\u65E5\u672C HIT \u8A9E\u8A9E", 2, 7, 4, u"\u65E5\u672C", u"\u8A9E\u8A9E"},
      {u"xe\u0301 HIT e\u0301x", 4, 7, 2, u"e\u0301 ", u" e\u0301"},   // the mark stays with its e
      {u"xe\u0301HIT", 3, 6, 1, u"e\u0301", u""},
      {u"\U0001D49Cab HIT", 5, 8, 2, u"b ", u""},
      {u"\U0001D49Cab HIT", 5, 8, 4, u"\U0001D49Cab ", u""},  // a pair is one character
      {u"ab\nHIT\tc", 3, 6, 2, u"b\n", u"\tc"},  // control characters show as spaces
      {u"HIT", 0, 3, 0, u"", u""},
  };
  for (const Case& c : cases) {
    const TKwicParts p = KwicParts(c.text, c.hitStart, c.hitEnd, c.columns);
    EXPECT_EQ(std::u16string(p.left), c.left) << Utf16ToUtf8(c.text) << " " << c.columns;
    EXPECT_EQ(std::u16string(p.right), c.right) << Utf16ToUtf8(c.text) << " " << c.columns;
  }
  EXPECT_EQ(ShownColumns(u"a\t\u65E5e\u0301"), 5u);
}

}  // namespace
}  // namespace vx::cli
