#include "platform/Precompose.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Precompose, ComposesPairsOnly) {
  struct Case {
    std::u16string in, out;
  };
  const Case cases[] = {
      {u"e\u0301", u"\u00E9"},
      {u"e\u0302\u0301x", u"\u1EBFx"},         // two steps: e+circumflex, then +acute
      {u"a\u0323\u0302", u"\u1EAD"},            // dot below then circumflex
      {u"\u212B", u"\u212B"},                   // singleton kept (NFC would change it)
      {u"\u1100\u1161\u11A8", u"\uAC01"},      // Hangul jamo compose in pairs
      {u"\u0301e", u"\u0301e"},                 // a mark with no base stays
      {u"q\u0301", u"q\u0301"},                 // no composed form
      {u"\U0001D15E\xD800", u"\U0001D15E\xD800"},  // surrogates untouched
      {u"", u""},
  };
  for (const Case& c : cases) {
    std::u16string out = PrecomposePairs(c.in);
    EXPECT_EQ(out, c.out);
    EXPECT_LE(out.size(), c.in.size());
  }
}

}  // namespace
}  // namespace vx
