/*
 * Maps any integer to one of five fixed colour schemes by its remainder mod 5, giving a
 * four-colour set, the same set with bold typefaces, or a single text colour. Negative remainders
 * select scheme 4 for the colour set but the current style's text colour for the text colour.
 */
#include "runtime1/dates/Language_utils.h"

#include <array>

#include "runtime1/painting/Mytmsstylebase.h"
#include "runtime1/painting/Tms_utils.h"

namespace vx {

namespace {
constexpr std::array<TMyCanvasColourRec, 5> kSchemes = {{
    {{0xFFFFFF, 0x006400, 0x006400, 0xFFFFFF}},
    {{0xF0FBFF, 0x8B0000, 0x8B0000, 0xF0FBFF}},
    {{0xFFFFFF, 0xFFFFFF, 0x800080, 0x800080}},
    {{0xF0FBFF, 0x000080, 0x000080, 0xF0FBFF}},
    {{0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF}},
}};
// Text colours of schemes 1 to 4; scheme 0 follows the style.
constexpr std::array<TColor, 5> kTextColours = {0, 0xFF0000, 0x006400, 0x8B0000, 0xD30094};
}  // namespace

TMyCanvasColourRec SearchFoundColoursFromNumber(int32_t n) {
  const int32_t scheme = n % 5;  // negative for negative n
  // In C++ the remainder keeps the dividend's sign, so -1 % 5 is -1 and INT32_MIN % 5 is -3; both
  // select index 4.
  return kSchemes[static_cast<size_t>(scheme < 0 ? 4 : scheme)];
}

TMyCanvasColourRecAndTypeface SearchFoundColoursAndFontStyleFromNumber(int32_t n) {
  TMyCanvasColourRecAndTypeface rec{};
  rec.colourset = SearchFoundColoursFromNumber(n);
  rec.default_typeface = Ttypeface_Set{tf_bold};
  rec.highlight_typeface = Ttypeface_Set{tf_bold};
  return rec;
}

TColor TextColourFromNumber(int32_t n) {
  const int32_t scheme = n % 5;  // negative for negative n
  // Scheme 0 and any negative remainder (n = -6 gives -1) return the global style's text colour
  // and never read a table entry.
  if (scheme <= 0) return GetABaseTMSTextColour(GlobalTMSStyle);
  return kTextColours[static_cast<size_t>(scheme)];
}

}  // namespace vx
