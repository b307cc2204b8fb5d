/*
 * Maps a style number to colours. Nine base colours per style come from one constant table, read
 * by style row and column, and any unknown style falls to a shared last row. The colours of
 * particular kinds of data are fixed constants or forward to the base getters. The colour-set
 * builders combine these: StyleColours fills four slots, Exchanged swaps the pairs for search
 * display, and WithTypefaces attaches two typeface sets. No state is shared and the order of calls
 * does not matter.
 */
#include "runtime1/painting/Tms_utils.h"

#include <array>
#include <cstddef>

namespace vx {

namespace {

// Columns of the base colour table.
enum BaseColumn : size_t {
  // Column indexes into kBaseColours. Base reads by position, so this order must match the column
  // order of every table row and of BaseRow in the test.
  kBackground,
  kHighlightBackground,
  kHighlightedText,
  kGradientLight,
  kGradientDark,
  kButton,
  kScrollLight,
  kScrollDark,
  kScrollText,
  kBaseColumns
};

// Table entry for the system face colour. The sixth row and the last row use it where a slot
// follows the system instead of a fixed value.
constexpr TColor kSystemFace = static_cast<TColor>(0xFF00000F);

// One row per known style, then the fallback row for any other value.
constexpr std::array<std::array<TColor, kBaseColumns>, kKnownTMSStyles + 1> kBaseColours = {{
    {0xFDEADA, 0xFADAC4, 0xFFFFFF, 0xFDEADA, 0xFADAC4, 0xE3B28D, 0xFADDC6, 0xDEC4B0, 0x000000},
    {0xCBC0FF, 0xCBC0FF, 0xFFFFFF, 0xE1E4FF, 0xB469FF, 0xCBC0FF, 0xC1B6FF, 0xCBC0FF, 0x000000},
    {0xCFF0EA, 0x8CC0B1, 0xFFFFFF, 0xE4F0F2, 0x8CC0B1, 0x447A63, 0xCFF0EA, 0x81BFAE, 0x000000},
    {0xFFF8F0, 0xFFF8F0, 0x000000, 0xFFFFF0, 0xFDF0D7, 0xFFF8F0, 0xFFFFFF, 0xFBEDD3, 0x000000},
    {0xFCEBDC, 0xFFF8F8, 0x000000, 0xFDEADA, 0xFCDBC1, 0xFCEBDC, 0xFFF8F0, 0xED9564, 0x000000},
    {kSystemFace, 0xFADAC4, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, kSystemFace, kSystemFace, 0xC0C0C0, 0x000000},
    {0xFFF8F0, 0x7BEEFF, 0x000000, 0xFDEADA, 0xFADAC4, 0xF0DAC7, 0xFFF8F0, 0xF6E8DC, 0x73391F},
    {0xFFFFFF, 0x7BEEFF, 0x000000, 0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xFFFFFF, 0xEEEAE6, 0x000000},
    {0xBFBFBF, 0x7BEEFF, 0x000000, 0xBFBFBF, 0x919191, 0x919191, 0xC0C0C0, 0x4B4B4B, 0xFFFFFF},
    {0xFFFFFF, 0x7BEEFF, 0x000000, 0xF6F6F6, 0xDEDEDE, 0xE5E5E5, 0xF3F3F3, 0xD4D4D4, 0x000000},
    {0xFFFFFF, 0x7BEEFF, 0x000000, 0xF6F6F6, 0xDEDEDE, 0xF7F6F5, 0xF3F3F3, 0xD4D4D4, 0x000000},
    {0xFFFFFF, 0xA9A9A9, 0xFFFFFF, 0xF6F6F6, 0xDEDEDE, 0xB2B2B2, 0xF3F3F3, 0xD4D4D4, 0x000000},
    {0xD3D3D3, 0xA9A9A9, 0xFFFFFF, 0xC0C0C0, 0x908070, 0x363636, 0xF3F3F3, 0xD4D4D4, 0x000000},
    {0xFDEADA, 0xE0A57D, 0xFFFFFF, kSystemFace, kSystemFace, kSystemFace, kSystemFace, kSystemFace, 0x000000},
}};

TColor Base(TTMSStyle style, BaseColumn column) {
  // Any style at or beyond kKnownTMSStyles reads the fallback row. For example, style 255 fails
  // the comparison and reads the last row, the same row the test expects for style 13.
  const size_t row = style < kKnownTMSStyles ? static_cast<size_t>(style) : static_cast<size_t>(kKnownTMSStyles);
  return kBaseColours[row][column];
}

using StyleColourFn = TColor (*)(TTMSStyle);

// The style's four standard colours, text and background from the given routines.
TMyCanvasColourRec StyleColours(TTMSStyle style, StyleColourFn text, StyleColourFn background) {
  // Text and background come from the caller's routines, but selected text and selected background
  // always come from the base table. For the test's grey-highlight style this gives text 0x000000,
  // selected text 0xFFFFFF, background 0xFFFFFF and selected background 0xA9A9A9.
  TMyCanvasColourRec rec;
  rec.colours[tct_text] = text(style);
  rec.colours[tct_selected_text] = GetABaseTMSHighlightedTextColour(style);
  rec.colours[tct_background] = background(style);
  rec.colours[tct_selected_background] = GetABaseTMSHighlightBackgroundColour(style);
  return rec;
}

TMyCanvasColourRecAndTypeface WithTypefaces(const TMyCanvasColourRec& colours, Ttypeface_Set defaultTypeface,
                                            Ttypeface_Set highlightTypeface) {
  TMyCanvasColourRecAndTypeface rec;  // spare bytes zero
  rec.colourset = colours;
  rec.default_typeface = defaultTypeface;
  rec.highlight_typeface = highlightTypeface;
  return rec;
}

// Swaps text with selected text and background with selected background, so applying it twice
// gives back the input. For steel blue, {0x000000, 0x000000, 0xFCEBDC, 0xFFF8F8} becomes
// {0x000000, 0x000000, 0xFFF8F8, 0xFCEBDC}.
TMyCanvasColourRec Exchanged(const TMyCanvasColourRec& c) {
  TMyCanvasColourRec rec;
  rec.colours[tct_text] = c.colours[tct_selected_text];
  rec.colours[tct_selected_text] = c.colours[tct_text];
  rec.colours[tct_background] = c.colours[tct_selected_background];
  rec.colours[tct_selected_background] = c.colours[tct_background];
  return rec;
}

}  // namespace

// Each base getter reads one column of the style's row through Base. A new per-style colour needs
// a new column, a value in every row and a getter here.
TColor GetABaseTMSBackgroundColour(TTMSStyle style) { return Base(style, kBackground); }
TColor GetABaseTMSHighlightBackgroundColour(TTMSStyle style) { return Base(style, kHighlightBackground); }
TColor GetABaseTMSHighlightedTextColour(TTMSStyle style) { return Base(style, kHighlightedText); }
TColor GetABaseTMSGradientBackgroundLightColour(TTMSStyle style) { return Base(style, kGradientLight); }
TColor GetABaseTMSGradientBackgroundDarkColour(TTMSStyle style) { return Base(style, kGradientDark); }
TColor GetABaseTMSButtonColour(TTMSStyle style) { return Base(style, kButton); }
TColor GetABaseTMSScrollLightBackgroundColour(TTMSStyle style) { return Base(style, kScrollLight); }
TColor GetABaseTMSScrollDarkBackgroundColour(TTMSStyle style) { return Base(style, kScrollDark); }
TColor GetABaseTMSScrollTextColour(TTMSStyle style) { return Base(style, kScrollText); }
// Not in the table: the style is ignored, so the text slot is 0x000000 in every colour set built
// below.
TColor GetABaseTMSTextColour(TTMSStyle) { return 0x000000; }

// These ignore the style, so any value gets the same result, including values past the table; the
// test checks this for style 200.
TColor GetABaseTMSTextColour_SEARCHWORD(TTMSStyle) { return 0xFF0000; }
TColor GetABaseTMSTextColour_MAINSORT(TTMSStyle) { return 0x000080; }
TColor GetABaseTMSTextColour_SECONDSORT(TTMSStyle) { return 0x006400; }
TColor GetABaseTMSTextColour_THIRDSORT(TTMSStyle) { return 0xD30094; }
TColor GetABaseTMSTextColour_CONTEXTWORD(TTMSStyle) { return 0x8B3D48; }
TColor GetABaseTMSTextColour_TAGS(TTMSStyle) { return 0x808080; }
TColor GetABaseTMSTextColour_DELETED(TTMSStyle) { return 0x808080; }
TColor GetABaseTMSTextColour_MOSTFREQUENT(TTMSStyle) { return 0x0000FF; }
TColor GetABaseTMSTextColour_VIEWTEXT_KWS(TTMSStyle) { return 0x000080; }
TColor GetABaseTMSBackgroundColour_VIEWTEXT_KWS(TTMSStyle) { return 0xCDFAFF; }
TColor GetABaseTMSUNwantedTextColour(TTMSStyle) { return 0x00D7FF; }
TColor GetABaseTMSUNWantedBackgroundColour(TTMSStyle) { return 0x006400; }
TColor GetABaseTMSColour_SORT_TRIANGLE(TTMSStyle) { return 0x0000FF; }
TColor GetABaseTMSColour_WONT_FIT(TTMSStyle) { return 0x800080; }
TColor GetABaseTMSColour_TIMELINE_HITS_LINE(TTMSStyle) { return 0x008000; }
TColor GetABaseTMSColour_TIMELINE_HITS_BLOB(TTMSStyle) { return 0x000000; }
TColor GetABaseTMSColour_TIMELINE_QUANTITY_LINE(TTMSStyle) { return 0x0000FF; }
TColor GetABaseTMSColour_TIMELINE_QUANTITY_BLOB(TTMSStyle) { return 0x000000; }
TColor GetABaseTMSColour_TIMELINE_QUANTITY_FILL(TTMSStyle) { return 0x808080; }
TColor GetABaseTMSColour_TIMELINE_YEAR_DIVIDER(TTMSStyle) { return 0x000080; }
TColor GetABaseTMSColour_TIMELINE_HORIZ_DIVIDER(TTMSStyle) { return 0xC0C0C0; }

// These forward rather than hold their own value, so changing GetABaseTMSTextColour or
// GetABaseTMSTextColour_MOSTFREQUENT changes them too.
TColor GetABaseTMSTextColour_VIEWTEXT(TTMSStyle style) { return GetABaseTMSTextColour(style); }
TColor GetABaseTMSColour_CLOUD_WORD(TTMSStyle style) { return GetABaseTMSTextColour(style); }
TColor GetABaseTMSColour_CLOUD_SHAPE(TTMSStyle style) { return GetABaseTMSTextColour_MOSTFREQUENT(style); }

// Every background here is the style's kBackground column; for style 0 each returns 0xFDEADA.
TColor GetABaseTMSBackgroundColour_VIEWTEXT(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_TAGS(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_SEARCHWORD(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_MAINSORT(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_SECONDSORT(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_THIRDSORT(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_CONTEXTWORD(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_DELETED(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSBackgroundColour_MOSTFREQUENT(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSColour_CLOUD_WORD_BACKGROUND(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }
TColor GetABaseTMSColour_CLOUD_BACKGROUND(TTMSStyle style) { return GetABaseTMSBackgroundColour(style); }

// The VIEWTEXT routines used by the next builder forward to the same text and background routines,
// so both builders give equal sets.
TMyCanvasColourRec StyleStandardColours(TTMSStyle style) {
  return StyleColours(style, GetABaseTMSTextColour, GetABaseTMSBackgroundColour);
}

TMyCanvasColourRec StyleStandardColoursViewtext(TTMSStyle style) {
  return StyleColours(style, GetABaseTMSTextColour_VIEWTEXT, GetABaseTMSBackgroundColour_VIEWTEXT);
}

TMyCanvasColourRecAndTypeface StyleStandardColoursAndTypeface(TTMSStyle style) {
  return WithTypefaces(StyleStandardColours(style), {tf_strikeout}, {});
}

TMyCanvasColourRecAndTypeface StyleStandardColoursAndTypefaceViewtext(TTMSStyle style) {
  return WithTypefaces(StyleStandardColoursViewtext(style), {tf_strikeout}, {});
}

// Exchanging after building means a style whose background and selected background match, such as
// pink, keeps its backgrounds and only swaps the text pair.
TMyCanvasColourRecAndTypeface SearchStandardColoursAndTypeface(TTMSStyle style) {
  return WithTypefaces(Exchanged(StyleStandardColours(style)), {tf_bold}, {tf_bold});
}

TMyCanvasColourRecAndTypeface SearchStandardColoursAndTypefaceViewText(TTMSStyle style) {
  return WithTypefaces(Exchanged(StyleStandardColoursViewtext(style)), {tf_bold}, {tf_bold});
}

}  // namespace vx
