/*
 * Checks the colour routines against literal values: sampled table rows, and the fallback row for
 * styles 13 and 255. It also checks the fixed and forwarded data colours, the four-slot sets with
 * their typefaces and spare bytes, and the global style's starting value. Expectations are written
 * by hand, so any change to the table must be copied here.
 */
#include "runtime1/painting/Tms_utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

using Row = std::array<TColor, 9>;

// The nine base routines, in the column order of the rows below.
Row BaseRow(TTMSStyle s) {
  // Gathering the nine getters into one array lets each style be checked with a single comparison
  // that reports the whole row on failure.
  return {GetABaseTMSBackgroundColour(s),           GetABaseTMSHighlightBackgroundColour(s),
          GetABaseTMSHighlightedTextColour(s),      GetABaseTMSGradientBackgroundLightColour(s),
          GetABaseTMSGradientBackgroundDarkColour(s), GetABaseTMSButtonColour(s),
          GetABaseTMSScrollLightBackgroundColour(s), GetABaseTMSScrollDarkBackgroundColour(s),
          GetABaseTMSScrollTextColour(s)};
}

// Same value as kSystemFace, which sits in an unnamed namespace in the source file and so cannot
// be named here.
constexpr TColor kFace = static_cast<TColor>(0xFF00000F);

TEST(TmsUtils, BaseColoursFollowTheStyleAndUnknownStylesGetTheFallbackRow) {
  // Expected for every style at or above the known count; style 13 checks the boundary and 255 a
  // far value.
  const Row other = {0xFDEADA, 0xE0A57D, 0xFFFFFF, kFace, kFace, kFace, kFace, kFace, 0x000000};
  const std::vector<std::pair<int, Row>> rows = {
      {0, {0xFDEADA, 0xFADAC4, 0xFFFFFF, 0xFDEADA, 0xFADAC4, 0xE3B28D, 0xFADDC6, 0xDEC4B0, 0x000000}},
      {2, {0xCFF0EA, 0x8CC0B1, 0xFFFFFF, 0xE4F0F2, 0x8CC0B1, 0x447A63, 0xCFF0EA, 0x81BFAE, 0x000000}},
      {5, {kFace, 0xFADAC4, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, kFace, kFace, 0xC0C0C0, 0x000000}},
      {6, {0xFFF8F0, 0x7BEEFF, 0x000000, 0xFDEADA, 0xFADAC4, 0xF0DAC7, 0xFFF8F0, 0xF6E8DC, 0x73391F}},
      {8, {0xBFBFBF, 0x7BEEFF, 0x000000, 0xBFBFBF, 0x919191, 0x919191, 0xC0C0C0, 0x4B4B4B, 0xFFFFFF}},
      {10, {0xFFFFFF, 0x7BEEFF, 0x000000, 0xF6F6F6, 0xDEDEDE, 0xF7F6F5, 0xF3F3F3, 0xD4D4D4, 0x000000}},
      {12, {0xD3D3D3, 0xA9A9A9, 0xFFFFFF, 0xC0C0C0, 0x908070, 0x363636, 0xF3F3F3, 0xD4D4D4, 0x000000}},
      {13, other},
      {255, other},
  };
  for (const auto& [style, expected] : rows) {
    EXPECT_EQ(BaseRow(static_cast<TTMSStyle>(style)), expected) << "style " << style;
    // The text colour does not come from the table, so it is zero for known and unknown styles
    // alike.
    EXPECT_EQ(GetABaseTMSTextColour(static_cast<TTMSStyle>(style)), 0) << "style " << style;
  }
}

TEST(TmsUtils, DataColoursAreFixedOrFollowTheBaseRoutines) {
  // Styles 0 and 8 are table rows and 200 is past them, showing that the fixed colours ignore the
  // style.
  for (int s : {0, 8, 200}) {
    const auto style = static_cast<TTMSStyle>(s);
    EXPECT_EQ(GetABaseTMSTextColour_SEARCHWORD(style), 0xFF0000);
    EXPECT_EQ(GetABaseTMSTextColour_THIRDSORT(style), 0xD30094);
    EXPECT_EQ(GetABaseTMSBackgroundColour_VIEWTEXT_KWS(style), 0xCDFAFF);
    EXPECT_EQ(GetABaseTMSUNwantedTextColour(style), 0x00D7FF);
    EXPECT_EQ(GetABaseTMSColour_TIMELINE_HORIZ_DIVIDER(style), 0xC0C0C0);
    EXPECT_EQ(GetABaseTMSColour_CLOUD_SHAPE(style), GetABaseTMSTextColour_MOSTFREQUENT(style));
    EXPECT_EQ(GetABaseTMSTextColour_VIEWTEXT(style), GetABaseTMSTextColour(style));
    for (auto background : {GetABaseTMSBackgroundColour_VIEWTEXT, GetABaseTMSBackgroundColour_TAGS,
                            GetABaseTMSBackgroundColour_SEARCHWORD, GetABaseTMSBackgroundColour_MAINSORT,
                            GetABaseTMSBackgroundColour_SECONDSORT, GetABaseTMSBackgroundColour_THIRDSORT,
                            GetABaseTMSBackgroundColour_CONTEXTWORD, GetABaseTMSBackgroundColour_DELETED,
                            GetABaseTMSBackgroundColour_MOSTFREQUENT, GetABaseTMSColour_CLOUD_WORD_BACKGROUND,
                            GetABaseTMSColour_CLOUD_BACKGROUND})
      EXPECT_EQ(background(style), GetABaseTMSBackgroundColour(style)) << "style " << s;
  }
}

TEST(TmsUtils, StandardAndSearchColourSets) {
  const TTMSStyle style = tms_grey_highlight;  // distinct colours in all four slots
  // Text 0x000000 comes from GetABaseTMSTextColour; selected text 0xFFFFFF, background 0xFFFFFF
  // and selected background 0xA9A9A9 come from the base table.
  const std::array<TColor, 4> standard = {0x000000, 0xFFFFFF, 0xFFFFFF, 0xA9A9A9};
  EXPECT_EQ(StyleStandardColours(style).colours, standard);
  EXPECT_EQ(StyleStandardColoursViewtext(style).colours, standard);

  for (auto make : {StyleStandardColoursAndTypeface, StyleStandardColoursAndTypefaceViewtext}) {
    const TMyCanvasColourRecAndTypeface rec = make(style);
    EXPECT_EQ(rec.colourset.colours, standard);
    EXPECT_EQ(rec.default_typeface, Ttypeface_Set{tf_strikeout});
    EXPECT_TRUE(rec.highlight_typeface.Empty());
    EXPECT_EQ(rec.spare, (std::array<uint8_t, 2>{0, 0}));
  }

  const TTMSStyle pink = tms_pink;  // text 0, selected text white, background/selected both 0xCBC0FF
  for (auto make : {SearchStandardColoursAndTypeface, SearchStandardColoursAndTypefaceViewText}) {
    const TMyCanvasColourRecAndTypeface rec = make(tms_steel_blue);
    // Steel blue's standard set {0, 0, 0xFCEBDC, 0xFFF8F8} with both pairs swapped; the text pair
    // looks unchanged because both are black.
    EXPECT_EQ(rec.colourset.colours, (std::array<TColor, 4>{0x000000, 0x000000, 0xFFF8F8, 0xFCEBDC}));
    EXPECT_EQ(rec.default_typeface, Ttypeface_Set{tf_bold});
    EXPECT_EQ(rec.highlight_typeface, Ttypeface_Set{tf_bold});
    // With equal backgrounds only the text pair visibly swaps: 0x000000 and 0xFFFFFF trade places.
    EXPECT_EQ(make(pink).colourset.colours, (std::array<TColor, 4>{0xFFFFFF, 0x000000, 0xCBC0FF, 0xCBC0FF}));
  }
}

// Fails if anything run before this test leaves GlobalTMSStyle at a value other than 7.
TEST(TmsUtils, SuiteStartsInTheWhiteStyle) { EXPECT_EQ(GlobalTMSStyle, 7); }

}  // namespace
}  // namespace vx
