#include "runtime1/dates/Language_utils.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(LanguageUtils, SchemesCycleAndNegativesCountAsFour) {
  using C = std::array<TColor, 4>;
  EXPECT_EQ(SearchFoundColoursFromNumber(0).colours, (C{0xFFFFFF, 0x006400, 0x006400, 0xFFFFFF}));
  EXPECT_EQ(SearchFoundColoursFromNumber(7).colours, (C{0xFFFFFF, 0xFFFFFF, 0x800080, 0x800080}));
  EXPECT_EQ(SearchFoundColoursFromNumber(5).colours, SearchFoundColoursFromNumber(0).colours);
  EXPECT_EQ(SearchFoundColoursFromNumber(-1).colours, (C{0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF}));
  EXPECT_EQ(SearchFoundColoursFromNumber(-5).colours, SearchFoundColoursFromNumber(0).colours);
  EXPECT_EQ(SearchFoundColoursFromNumber(INT32_MIN).colours, SearchFoundColoursFromNumber(4).colours);
}

TEST(LanguageUtils, ColoursWithBoldTypefaces) {
  const TMyCanvasColourRecAndTypeface rec = SearchFoundColoursAndFontStyleFromNumber(3);
  EXPECT_EQ(rec.colourset.colours, SearchFoundColoursFromNumber(3).colours);
  EXPECT_EQ(rec.default_typeface.ToBits(), 1u << tf_bold);
  EXPECT_EQ(rec.highlight_typeface.ToBits(), 1u << tf_bold);
  EXPECT_EQ(rec.spare, (std::array<uint8_t, 2>{0, 0}));
}

}  // namespace
}  // namespace vx
