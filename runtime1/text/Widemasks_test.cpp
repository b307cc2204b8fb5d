/*
 * Checks the mask functions declared in Widemasks.h: how BuildAMask splits a typed list, how
 * MatchesMask and MatchesWildcard differ on blanks and ";", which index WhereInAMask returns, that
 * many stars stay fast, and that MatchesWildcard agrees with a table of cases read from a file.
 */
#include "runtime1/text/Widemasks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/UString.h"

namespace vx {
namespace {

TEST(Widemasks, BuildsMaskArrays) {
  struct Case {
    const char16_t* text;
    TMaskArray masks;
  };
  for (const Case& c : {
           Case{u"", {}},
           Case{u"  \t ", {}},
           Case{u"*.txt", {u"*.txt"}},
           Case{u"  *.txt; *.htm  ", {u"*.txt", u" *.htm"}},
           Case{u"a;;b", {u"a", u"", u"b"}},
           Case{u"a;", {u"a"}},
           Case{u";a", {u"", u"a"}},
           Case{u"*.txt\r\n*.doc", {u"*.txt", u"*.doc"}},
           // A lone CR or LF is no separator.
           Case{u"a\nb", {u"a\nb"}},
       }) {
    // The array starts non-empty, so each case also shows that BuildAMask clears what was there
    // before it appends.
    TMaskArray masks{u"left over"};
    BuildAMask(masks, c.text);
    EXPECT_EQ(masks, c.masks) << Utf16ToUtf8(c.text);
  }
}

TEST(Widemasks, MatchesLikeThePlatformPathMatch) {
  struct Case {
    const char16_t* name;
    const char16_t* mask;
    bool matches;
  };
  for (const Case& c : {
           Case{u"Report.TXT", u"*.txt", true},
           Case{u"report.txt", u"*.TXT", true},
           Case{u"ÉTÉ.txt", u"été.*", true},
           Case{u"README", u"*.*", true},
           Case{u"a.txt", u"   *.txt", true},   // blanks before a mask are skipped
           Case{u"a.htm", u"*.txt; *.htm", true},  // ";" starts another mask
           Case{u"a.doc", u"*.txt;*.htm", false},
           Case{u"ab", u"a?", true},
           Case{u"a", u"a?", false},
           Case{u"a😀", u"a?", true},  // a surrogate pair is one character
           Case{u"a😀b", u"a?b", true},
           Case{u"abc", u"", false},
           Case{u"", u"*", false},
           Case{u"x.txt.bak", u"*.txt", false},
           Case{u"folder/a.txt", u"*.txt", true},  // "*" crosses delimiters
       }) {
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << Utf16ToUtf8(c.name) << " " << Utf16ToUtf8(c.mask);
  }
}

TEST(Widemasks, ListingPatternsKeepBlanksAndSemicolons) {
  EXPECT_FALSE(MatchesWildcard(u"a.htm", u" *.htm"));
  EXPECT_TRUE(MatchesWildcard(u" a.htm", u" *.htm"));
  EXPECT_FALSE(MatchesWildcard(u"a.htm", u"*.txt;*.htm"));
  EXPECT_TRUE(MatchesWildcard(u"noext", u"*.*"));
}

TEST(Widemasks, FindsTheFirstMatchingElement) {
  TMaskArray masks;
  // The ";;" makes an empty element at index 1, which WhereInAMask skips, so "*.txt" sits at index
  // 2 and "r*" at 3; "Report.TXT" matches both, and the first of them, 2, is returned.
  BuildAMask(masks, u"*.doc;;*.txt;r*");
  EXPECT_EQ(WhereInAMask(u"Report.TXT", masks), 2);
  EXPECT_EQ(WhereInAMask(u"report.doc", masks), 0);
  EXPECT_EQ(WhereInAMask(u"x.htm", masks), -1);
  BuildAMask(masks, u"   ");
  EXPECT_EQ(WhereInAMask(u"x", masks), -1);
}

TEST(Widemasks, ManyStarsDoNotBacktrackExponentially) {
  // 20000 units against eight stars: a matcher that retried every split of the name for each star
  // would take exponential time, while the iterative one needs at most name length times mask
  // length steps.
  const std::u16string name(20000, u'a');
  EXPECT_FALSE(MatchesMask(name, u"*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(MatchesMask(name + u"b", u"*a*a*a*a*a*a*a*a*b"));
}

// Random names and patterns against Python's fnmatch on case-folded text
// (tools/make_mask_cases.py).
TEST(Widemasks, AgreesWithPythonFnmatch) {
  std::ifstream in(VX_TESTDATA_DIR "/masks/wildcard_cases.tsv");
  ASSERT_TRUE(in) << "missing testdata/masks/wildcard_cases.tsv";
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    // Each line is name, tab, pattern, tab, expected flag; the name ends at the first tab and the
    // flag starts after the last, so a pattern may itself hold tabs. A line with fewer than two
    // tabs gives t1 == t2 (both npos, or the same tab) and fails.
    const size_t t1 = line.find('\t');
    const size_t t2 = line.rfind('\t');
    ASSERT_NE(t1, t2) << line;
    const std::u16string name = Utf8ToUtf16(line.substr(0, t1));
    const std::u16string pattern = Utf8ToUtf16(line.substr(t1 + 1, t2 - t1 - 1));
    // Only the flag "1" means a match; any other text expects no match.
    EXPECT_EQ(MatchesWildcard(name, pattern), line.substr(t2 + 1) == "1") << line;
    ++cases;
  }
  // A fixed count, so that a short or truncated data file fails the test instead of passing on
  // fewer cases.
  EXPECT_EQ(cases, 4000);
}

}  // namespace
}  // namespace vx
