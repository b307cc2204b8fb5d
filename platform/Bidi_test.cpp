#include "platform/Bidi.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/CharTypes.h"

namespace vx {
namespace {

std::vector<uint16_t> Classes(std::u16string_view text) {
  std::vector<uint16_t> out(text.size());
  BidiClasses(text, out.data());
  return out;
}

TEST(Bidi, ClassesKeepArabicAndMarkedWordsWhole) {
  using V = std::vector<uint16_t>;
  constexpr uint16_t L = C2_LEFTTORIGHT, R = C2_RIGHTTOLEFT, EN = C2_EUROPENUMBER, AN = C2_ARABICNUMBER,
                     WS = C2_WHITESPACE, ON = C2_OTHERNEUTRAL, CS = C2_COMMONSEPARATOR, NA = C2_NOTAPPLICABLE;
  EXPECT_EQ(Classes(u"كتب"), (V{R, R, R}));                  // Arabic letters: right to left
  EXPECT_EQ(Classes(u"كَتَب"), (V{R, R, R, R, R}));            // a vowel mark takes its letter's class
  EXPECT_EQ(Classes(u"e\u0301 \u0301"), (V{L, L, WS, WS}));   // ... after white space too
  EXPECT_EQ(Classes(u"\u0301a"), (V{ON, L}));                // at the start: other neutral
  EXPECT_EQ(Classes(u"\U0001D49C1"), (V{L, L, EN}));         // a pair: both units
  EXPECT_EQ(Classes(u"١,!\u00AD"), (V{AN, CS, ON, NA}));     // boundary neutral: not applicable
}

TEST(Bidi, VisualOrder) {
  EXPECT_EQ(VisualOrder(u"abc אבג def", false), u"abc גבא def");
  EXPECT_EQ(VisualOrder(u"אבג abc דהו", true), u"והד abc גבא");
  EXPECT_EQ(VisualOrder(u"אבג 12", true), u"12 גבא");
  EXPECT_EQ(VisualOrder(u"", true), u"");
}

}  // namespace
}  // namespace vx
