#include "platform/Collation.h"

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
  }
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

}  // namespace
}  // namespace vx
