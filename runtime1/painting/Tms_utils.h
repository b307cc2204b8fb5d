#pragma once
// The colours that go with a style: window backgrounds, gradients, buttons,
// scroll areas, highlights, and the fixed colours of particular kinds of data.
// A colour whose top byte is 0xFF is a system colour (0xFF00000F: the face
// colour of buttons and dialogs).
#include "platform/Export.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/painting/Mytmsstylebase.h"

namespace vx {

// ---- Base colours: one row per style; styles above 12 share a fallback row ----
VX_EXPORT TColor GetABaseTMSBackgroundColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSHighlightBackgroundColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSHighlightedTextColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSGradientBackgroundLightColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSGradientBackgroundDarkColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSButtonColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSScrollLightBackgroundColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSScrollDarkBackgroundColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSScrollTextColour(TTMSStyle style);
// Black for every style.
VX_EXPORT TColor GetABaseTMSTextColour(TTMSStyle style);

// ---- Colours of particular kinds of data ----
// Fixed colours: the style is ignored.
VX_EXPORT TColor GetABaseTMSTextColour_SEARCHWORD(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_MAINSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_SECONDSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_THIRDSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_CONTEXTWORD(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_TAGS(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_DELETED(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_MOSTFREQUENT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSTextColour_VIEWTEXT_KWS(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_VIEWTEXT_KWS(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSUNwantedTextColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSUNWantedBackgroundColour(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_SORT_TRIANGLE(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_WONT_FIT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_HITS_LINE(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_HITS_BLOB(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_QUANTITY_LINE(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_QUANTITY_BLOB(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_QUANTITY_FILL(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_YEAR_DIVIDER(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_TIMELINE_HORIZ_DIVIDER(TTMSStyle style);
// The style's text colour.
VX_EXPORT TColor GetABaseTMSTextColour_VIEWTEXT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_CLOUD_WORD(TTMSStyle style);
// The most-frequent-word colour.
VX_EXPORT TColor GetABaseTMSColour_CLOUD_SHAPE(TTMSStyle style);
// The style's background colour.
VX_EXPORT TColor GetABaseTMSBackgroundColour_VIEWTEXT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_TAGS(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_SEARCHWORD(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_MAINSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_SECONDSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_THIRDSORT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_CONTEXTWORD(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_DELETED(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSBackgroundColour_MOSTFREQUENT(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_CLOUD_WORD_BACKGROUND(TTMSStyle style);
VX_EXPORT TColor GetABaseTMSColour_CLOUD_BACKGROUND(TTMSStyle style);

// ---- Colour sets for a style ----
// Text, selected text, background and selected background of the style.
VX_EXPORT TMyCanvasColourRec StyleStandardColours(TTMSStyle style);
VX_EXPORT TMyCanvasColourRec StyleStandardColoursViewtext(TTMSStyle style);
// The same colours; the default typeface strikes out, the highlight one is
// plain. The spare bytes are zero.
VX_EXPORT TMyCanvasColourRecAndTypeface StyleStandardColoursAndTypeface(TTMSStyle style);
VX_EXPORT TMyCanvasColourRecAndTypeface StyleStandardColoursAndTypefaceViewtext(TTMSStyle style);
// The standard colours with each pair exchanged (text with selected text,
// background with selected background), both typefaces bold.
VX_EXPORT TMyCanvasColourRecAndTypeface SearchStandardColoursAndTypeface(TTMSStyle style);
VX_EXPORT TMyCanvasColourRecAndTypeface SearchStandardColoursAndTypefaceViewText(TTMSStyle style);

}  // namespace vx
