#include "platform/Collation.h"

#include "platform/Locales.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace vx {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Collation, TableOfComparisons) {
  struct Case {
    uint32_t lcid;
    bool ignoreCase;
    std::u16string a, b;
    int sign;
  };
  const Case cases[] = {
      {0x0409, true, u"apple", u"Banana", -1},      // not code-unit order
      {0x0409, true, u"ABC", u"abc", 0},
      {0x0409, false, u"abc", u"ABC", -1},
      {0x0409, true, u"resume", u"r\u00E9sum\u00E9", -1},  // accents count at secondary strength
      {0x0409, true, u"r\u00E9sum\u00E9", u"resumes", -1},  // ... after the letters
      {0x0407, true, u"\u00F6l", u"zebra", -1},   // German: o-umlaut with o
      {0x041D, true, u"\u00F6l", u"zebra", 1},    // Swedish: after z
      {0x041F, true, u"I", u"\u0131", 0},         // Turkish: I is the capital of dotless i
      {0x041F, true, u"I", u"i", -1},
      {0x0409, true, u"I", u"i", 0},
      {0x1234, true, u"apple", u"Banana", -1},    // unknown locale: root collation
      {0x0409, false, u"", u"", 0},
      {0x0409, false, u"", u"a", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareStringLocale(c.lcid, c.ignoreCase, c.a, c.b)), c.sign) << c.lcid;
    EXPECT_EQ(Sign(CompareStringLocale(c.lcid, c.ignoreCase, c.b, c.a)), -c.sign) << c.lcid;
    // Sort keys order as the comparison does.
    const std::string ka = CollationSortKey(c.lcid, c.ignoreCase, c.a);
    const std::string kb = CollationSortKey(c.lcid, c.ignoreCase, c.b);
    EXPECT_EQ(Sign(ka.compare(kb)), c.sign) << "keys, " << c.lcid;
  }
  // A text longer than the first guess at its key's size.
  const std::u16string longText(300, u'\u4E00');
  EXPECT_EQ(Sign(CollationSortKey(0x0409, true, longText).compare(CollationSortKey(0x0409, true, longText + u"a"))),
            Sign(CompareStringLocale(0x0409, true, longText, longText + u"a")));
}

TEST(Collation, SharedCollatorsAcrossThreads) {
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 500; ++i) {
        uint32_t lcid = (i + t) % 2 ? 0x041D : 0x0407;
        int want = lcid == 0x041D ? 1 : -1;
        if (Sign(CompareStringLocale(lcid, true, u"\u00F6l", u"zebra")) != want) ++wrong[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// String lists sort and find by the user's locale out of the box; a
// case-insensitive list ignores case but not accents.
TEST(Collation, IsTheStringListDefault) {
  ASSERT_EQ(StringListCompareHook(), &LocaleCompareStrings);
  TStringList list;
  for (const char16_t* s : {u"zebra", u"\u00F6l", u"Apple", u"apple", u"\u00C9t\u00E9", u"ete"}) list.Add(s);
  list.Sort();
  std::vector<std::u16string> sorted;
  for (int i = 0; i < list.Count(); ++i) sorted.push_back(list[i]);
  EXPECT_EQ(sorted[0].substr(1), u"pple");
  EXPECT_EQ(sorted[2], u"ete");
  EXPECT_EQ(sorted[3], u"\u00C9t\u00E9");
  EXPECT_EQ(sorted[4], u"\u00F6l");
  EXPECT_EQ(sorted[5], u"zebra");
  EXPECT_EQ(list.IndexOf(u"ZEBRA"), 5);
  EXPECT_EQ(list.IndexOf(u"\u00E9t\u00E9"), 3);
  EXPECT_EQ(list.IndexOf(u"E\u0301te\u0301"), 3);  // the decomposed spelling is the same text
  EXPECT_EQ(list.IndexOf(u"Ete"), 2);

  SetUserDefaultLCID(0x041D);  // Swedish: o-umlaut after z
  list.Sort();
  EXPECT_EQ(list[list.Count() - 1], u"\u00F6l");
  SetUserDefaultLCID(kLocaleEnglishUS);
}

}  // namespace
}  // namespace vx
