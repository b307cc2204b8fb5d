#pragma once
// Colour names (the web colour table and the suite's own colours), the
// readable contrast to a colour, and mixing two colours.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

// 0x1FFFFFFF: no colour at all.
inline constexpr TColor clNone = 0x1FFFFFFF;

// One named colour.
struct TMyColourArrayEntry {
  int32_t colour = 0;
  std::u16string name;
};
using TMyColourArray = std::vector<TMyColourArrayEntry>;

// Every distinct colour of the web table under the first of its names (without
// "clWeb"), then the suite's six colours. Built when the library loads.
VX_EXPORT extern TMyColourArray MyColourArray;

// An entry of the web colour table: the value and "clWeb" + the colour's name.
struct TWebNamedColor {
  TColor Value;
  const char16_t* Name;
};
// The HTML/CSS named colours (the grey spellings only as "Gray") in the
// published alphabetical order; "Aqua"/"Cyan" and "Fuchsia"/"Magenta" share
// their values.
inline constexpr size_t kWebNamedColorCount = 140;
VX_EXPORT extern const std::array<TWebNamedColor, kWebNamedColorCount> WebNamedColors;

// Rebuilds `array` as MyColourArray is built at load.
VX_EXPORT void FillMyColourArray(TMyColourArray& array);

// The name of the first entry with that colour; empty when there is none.
VX_EXPORT std::u16string NameOfAMyColourArrayColour(TColor colour, const TMyColourArray& array);
// The colour of the first entry with that name, case ignored; clNone when none.
VX_EXPORT TColor ColourOfAMyColourArrayName(std::u16string_view name, const TMyColourArray& array);

// The web table's name of the colour (first in table order) without "clWeb";
// "Black" when the colour has no web name.
VX_EXPORT std::u16string WebColourToName(TColor colour);
// The value of the web colour "clWeb" + name, case ignored; 0 (black) when none.
VX_EXPORT TColor NameToWebColour(std::u16string_view name);

// Black (0) or white (0xFFFFFF), whichever reads better on `colour`; white for
// black and every system colour.
VX_EXPORT TColor GetContrastingBackgroundColour(TColor colour);
// Per channel (weight * colour1 + (255 - weight) * colour2) / 256, truncated;
// the top bytes of the inputs are ignored.
VX_EXPORT TColor MixColors(TColor colour1, TColor colour2, uint8_t weight);

}  // namespace vx
