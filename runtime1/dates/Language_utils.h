#pragma once
// The cycle of five colour schemes with which the tools tell the search
// words (or languages) of a list apart.
#include <cstdint>

#include "platform/Export.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

// Text, selected text, background and selected background for scheme
// N mod 5; a negative remainder counts as scheme 4.
VX_EXPORT TMyCanvasColourRec SearchFoundColoursFromNumber(int32_t n);
// The same colours, with bold default and highlight typefaces.
VX_EXPORT TMyCanvasColourRecAndTypeface SearchFoundColoursAndFontStyleFromNumber(int32_t n);
// The text colour of scheme N mod 5; scheme 0, and a negative remainder, give
// the text colour of the current style.
VX_EXPORT TColor TextColourFromNumber(int32_t n);

}  // namespace vx
