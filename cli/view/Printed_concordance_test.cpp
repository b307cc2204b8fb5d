/*
 * Checks the reader against a saved concord output and against broken inputs. Each broken input
 * must fail with a message naming its line and leave the target untouched. It also checks a search
 * word spelled "words" and lines ending in CR LF.
 */
#include "cli/view/Printed_concordance.h"

#include <gtest/gtest.h>

#include "platform/UString.h"

namespace vx::view {
namespace {

TEST(PrintedConcordance, ReadsWhatTheConcordCommandPrinted) {
  TConcordance c;
  std::u16string error;
  ASSERT_TRUE(ReadConcordanceOutput(FileNameToUtf16(VX_TESTDATA_DIR "/view/concordance.txt"), c, error))
      << Utf16ToUtf8(error);
  ASSERT_EQ(c.rows.size(), 18u);
  EXPECT_EQ(c.rows[0].file, u"english.txt");
  EXPECT_EQ(c.rows[0].position, 17);
  EXPECT_EQ(c.rows[0].left, u"Beloved, let us ");
  EXPECT_EQ(c.rows[0].hit, u"love");
  EXPECT_EQ(c.rows[0].right, u" one another: for love is of G");
  // Row 14 is at the very start of its text, so its left context is empty; its Hebrew hit shows
  // that the UTF-8 fields are decoded.
  EXPECT_EQ(c.rows[14].left, u"");
  EXPECT_EQ(c.rows[14].hit, u"אהבה");
  ASSERT_EQ(c.words.size(), 3u);
  EXPECT_EQ(c.words[1].typed, u"lov*");
  EXPECT_EQ(c.words[1].hits, 9);
  // The total comes from the closing "words" line, not from the search-word counts.
  EXPECT_EQ(c.totalWords, 82);
  // Each file is listed once, in the order of its first hit.
  EXPECT_EQ(c.Files(), (std::vector<std::u16string>{u"english.txt", u"hebrew.txt"}));
}

TEST(PrintedConcordance, RefusesOtherTextNamingTheLine) {
  const struct {
    const char* bytes;
    const char16_t* error;
  } cases[] = {
      {"", u"line 0: the closing \"words\" line is missing"},
      {"a.txt\t3\tl\thit\tr\n", u"line 1: the closing \"words\" line is missing"},
      {"a.txt\t3\tl\thit\tr\nhit\t1\n", u"line 2: the closing \"words\" line is missing"},
      {"a.txt\tx\tl\thit\tr\nwords\t3\n", u"line 1: the position is not a number"},
      {"a.txt\t0\tl\thit\tr\nwords\t3\n", u"line 1: the position is not a number"},
      {"a.txt\t-4\tl\thit\tr\nwords\t3\n", u"line 1: the position is not a number"},
      {"a.txt\t4\tl\t\tr\nwords\t3\n", u"line 1: the hit is empty"},
      {"a.txt\t4\tl\thit\nwords\t3\n", u"line 1: not a line of verbex concord output"},
      {"hit\t1\na.txt\t4\tl\thit\tr\nwords\t3\n", u"line 2: a hit after the counts"},
      {"hit\tmany\nwords\t3\n", u"line 1: the count is not a number"},
      {"words\t99999999999999999999\n", u"line 1: the count is not a number"},
  };
  for (const auto& c : cases) {
    TConcordance read;
    // A value the parser never writes on failure, to show that out is left alone.
    read.totalWords = 7;
    std::u16string error;
    EXPECT_FALSE(ParseConcordanceOutput(c.bytes, read, error)) << c.bytes;
    EXPECT_EQ(error, c.error) << c.bytes;
    EXPECT_EQ(read.totalWords, 7) << "left as it was";
  }
  // A search word may be "words" itself: the last count is the total.
  TConcordance read;
  std::u16string error;
  // The last line has no newline and is still read. The hit row's left and right contexts are
  // empty, which is allowed, unlike an empty hit.
  ASSERT_TRUE(ParseConcordanceOutput("a.txt\t1\t\twords\t\nwords\t1\nwords\t5", read, error));
  ASSERT_EQ(read.words.size(), 1u);
  EXPECT_EQ(read.words[0].typed, u"words");
  EXPECT_EQ(read.totalWords, 5);
  // Lines ending in CR LF read as the same lines.
  ASSERT_TRUE(ParseConcordanceOutput("a.txt\t1\tl \thit\t r\r\nhit\t1\r\nwords\t5\r\n", read, error))
      << Utf16ToUtf8(error);
  // Only the CR is stripped; the leading space of the right context stays.
  EXPECT_EQ(read.rows[0].right, u" r");
  EXPECT_EQ(read.words[0].hits, 1);
  EXPECT_EQ(read.totalWords, 5);
  // A file that cannot be read gets only the path in its message, with no line number.
  EXPECT_FALSE(ReadConcordanceOutput(u"/nonexistent/concordance.txt", read, error));
  EXPECT_EQ(error, u"cannot read /nonexistent/concordance.txt");
}

}  // namespace
}  // namespace vx::view
