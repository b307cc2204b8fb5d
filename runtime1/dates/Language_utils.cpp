#include "runtime1/dates/Language_utils.h"

#include <array>

namespace vx {

namespace {
constexpr std::array<TMyCanvasColourRec, 5> kSchemes = {{
    {{0xFFFFFF, 0x006400, 0x006400, 0xFFFFFF}},
    {{0xF0FBFF, 0x8B0000, 0x8B0000, 0xF0FBFF}},
    {{0xFFFFFF, 0xFFFFFF, 0x800080, 0x800080}},
    {{0xF0FBFF, 0x000080, 0x000080, 0xF0FBFF}},
    {{0xFFFFFF, 0x800000, 0x800000, 0xFFFFFF}},
}};
}  // namespace

TMyCanvasColourRec SearchFoundColoursFromNumber(int32_t n) {
  const int32_t scheme = n % 5;  // negative for negative n
  return kSchemes[static_cast<size_t>(scheme < 0 ? 4 : scheme)];
}

TMyCanvasColourRecAndTypeface SearchFoundColoursAndFontStyleFromNumber(int32_t n) {
  TMyCanvasColourRecAndTypeface rec{};
  rec.colourset = SearchFoundColoursFromNumber(n);
  rec.default_typeface = Ttypeface_Set{tf_bold};
  rec.highlight_typeface = Ttypeface_Set{tf_bold};
  return rec;
}

}  // namespace vx
