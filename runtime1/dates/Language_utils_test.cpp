/*
 * Pins down which of the five schemes an integer selects, including zero, multiples of five,
 * negatives and the int32 extremes. It also checks that the typeface variant adds only bold faces
 * and leaves the spare bytes zeroed, and that text colours fall back to the style's colour.
 */
#include "runtime1/dates/Language_utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime1/painting/Mytmsstylebase.h"
#include "runtime1/painting/Tms_utils.h"

namespace vx {
namespace {

TEST(LanguageUtils, SchemesCycleAndNegativesCountAsFour) {
  using C = std::array<TColor, 4>;
  EXPECT_EQ(SearchFoundColoursFromNumber(0).colours, (C{0xFFFFFF, 0x006400, 0x006400, 0xFFFFFF}));
  EXPECT_EQ(SearchFoundColoursFromNumber(7).colours, (C{0xFFFFFF, 0xFFFFFF, 0x800080, 0x800080}));
  EXPECT_EQ(SearchFoundColoursFromNumber(5).colours, SearchFoundColoursFromNumber(0).colours);
  EXPECT_EQ(SearchFoundColoursFromNumber(-1).colours, (C{0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF}));
  EXPECT_EQ(SearchFoundColoursFromNumber(-5).colours, SearchFoundColoursFromNumber(0).colours);
  // INT32_MIN % 5 is -3, a negative remainder, so it lands on scheme 4 just as -1 does.
  EXPECT_EQ(SearchFoundColoursFromNumber(INT32_MIN).colours, SearchFoundColoursFromNumber(4).colours);
}

TEST(LanguageUtils, ColoursWithBoldTypefaces) {
  const TMyCanvasColourRecAndTypeface rec = SearchFoundColoursAndFontStyleFromNumber(3);
  EXPECT_EQ(rec.colourset.colours, SearchFoundColoursFromNumber(3).colours);
  EXPECT_EQ(rec.default_typeface.ToBits(), 1u << tf_bold);
  EXPECT_EQ(rec.highlight_typeface.ToBits(), 1u << tf_bold);
  EXPECT_EQ(rec.spare, (std::array<uint8_t, 2>{0, 0}));
}

TEST(LanguageUtils, TextColourCyclesAndNegativesTakeTheStyleText) {
  const std::vector<std::pair<int32_t, TColor>> cases = {
      {1, 0xFF0000}, {2, 0x006400}, {3, 0x8B0000}, {4, 0xD30094}, {9, 0xD30094}, {INT32_MAX, 0x006400}};
  for (const auto& [n, colour] : cases) EXPECT_EQ(TextColourFromNumber(n), colour) << n;
  for (int32_t n : {0, 5, -1, -4, INT32_MIN}) {
    EXPECT_EQ(TextColourFromNumber(n), GetABaseTMSTextColour(GlobalTMSStyle)) << n;
    // Also pins that the global style's text colour is 0 while these tests run.
    EXPECT_EQ(TextColourFromNumber(n), 0) << n;
  }
}

}  // namespace
}  // namespace vx
