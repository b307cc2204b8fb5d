/*
 * Holds the web colour table and the suite's named-colour list, and converts between names and
 * colours in both directions. It also picks black or white as a readable contrast and mixes two
 * colours. The list is built once at load from the web table, keeping only the first name of each
 * value, and the suite's six colours are appended after it. Lookups are linear scans, so the order
 * of the table and of the list decides which name or colour wins. Misses return sentinels (empty,
 * clNone, "Black" or 0), never an error.
 */
#include "runtime1/painting/Colour_utils.h"

#include <algorithm>

#include "platform/UString.h"

namespace vx {

namespace {

// Web colours are published as 0xRRGGBB; a TColor holds red in the low byte.
constexpr TColor Html(uint32_t rgb) {
  // Reverses the byte order of a 24-bit value: 0xF0F8FF becomes 0xFFF8F0. Any bits above 24 are
  // dropped by the masks.
  return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

constexpr std::u16string_view kWebPrefix = u"clWeb";

struct SuiteColour {
  TColor colour;
  const char16_t* name;
};
// These values are already in TColor byte order, so unlike the web table they are not passed
// through Html, and their names carry no web prefix.
constexpr std::array<SuiteColour, 6> kSuiteColours = {{
    {0xE4F0F2, u"VLightOlive_TMS"},
    {0x7BEEFF, u"Yellow_TMS"},
    {0x8CC0B1, u"LightOlive"},
    {0xFDEADA, u"LightBlue_TMS"},
    {0xFADAC4, u"BlueX_TMS"},
    {0xFDF0D7, u"LightSkyBlue_TMS"},
}};

std::u16string WithoutWebPrefix(std::u16string_view name) {
  // The prefix is removed only when it is present with that exact case. Suite names pass through
  // unchanged, and "clWebRed" becomes "Red".
  if (name.substr(0, kWebPrefix.size()) == kWebPrefix) name.remove_prefix(kWebPrefix.size());
  return std::u16string(name);
}

// MyColourArray is initialized from this at load. WebNamedColors is defined earlier in this file,
// so it is initialized first.
TMyColourArray BuiltColourArray() {
  TMyColourArray array;
  FillMyColourArray(array);
  return array;
}

}  // namespace

// Table order decides which name wins when a colour has two: the earlier one, Aqua before Cyan and
// Fuchsia before Magenta, is the one that value lookups return.
const std::array<TWebNamedColor, kWebNamedColorCount> WebNamedColors = {{
    {Html(0xF0F8FF), u"clWebAliceBlue"},
    {Html(0xFAEBD7), u"clWebAntiqueWhite"},
    {Html(0x00FFFF), u"clWebAqua"},
    {Html(0x7FFFD4), u"clWebAquamarine"},
    {Html(0xF0FFFF), u"clWebAzure"},
    {Html(0xF5F5DC), u"clWebBeige"},
    {Html(0xFFE4C4), u"clWebBisque"},
    {Html(0x000000), u"clWebBlack"},
    {Html(0xFFEBCD), u"clWebBlanchedAlmond"},
    {Html(0x0000FF), u"clWebBlue"},
    {Html(0x8A2BE2), u"clWebBlueViolet"},
    {Html(0xA52A2A), u"clWebBrown"},
    {Html(0xDEB887), u"clWebBurlyWood"},
    {Html(0x5F9EA0), u"clWebCadetBlue"},
    {Html(0x7FFF00), u"clWebChartreuse"},
    {Html(0xD2691E), u"clWebChocolate"},
    {Html(0xFF7F50), u"clWebCoral"},
    {Html(0x6495ED), u"clWebCornflowerBlue"},
    {Html(0xFFF8DC), u"clWebCornsilk"},
    {Html(0xDC143C), u"clWebCrimson"},
    {Html(0x00FFFF), u"clWebCyan"},
    {Html(0x00008B), u"clWebDarkBlue"},
    {Html(0x008B8B), u"clWebDarkCyan"},
    {Html(0xB8860B), u"clWebDarkGoldenrod"},
    {Html(0xA9A9A9), u"clWebDarkGray"},
    {Html(0x006400), u"clWebDarkGreen"},
    {Html(0xBDB76B), u"clWebDarkKhaki"},
    {Html(0x8B008B), u"clWebDarkMagenta"},
    {Html(0x556B2F), u"clWebDarkOliveGreen"},
    {Html(0xFF8C00), u"clWebDarkOrange"},
    {Html(0x9932CC), u"clWebDarkOrchid"},
    {Html(0x8B0000), u"clWebDarkRed"},
    {Html(0xE9967A), u"clWebDarkSalmon"},
    {Html(0x8FBC8F), u"clWebDarkSeaGreen"},
    {Html(0x483D8B), u"clWebDarkSlateBlue"},
    {Html(0x2F4F4F), u"clWebDarkSlateGray"},
    {Html(0x00CED1), u"clWebDarkTurquoise"},
    {Html(0x9400D3), u"clWebDarkViolet"},
    {Html(0xFF1493), u"clWebDeepPink"},
    {Html(0x00BFFF), u"clWebDeepSkyBlue"},
    {Html(0x696969), u"clWebDimGray"},
    {Html(0x1E90FF), u"clWebDodgerBlue"},
    {Html(0xB22222), u"clWebFireBrick"},
    {Html(0xFFFAF0), u"clWebFloralWhite"},
    {Html(0x228B22), u"clWebForestGreen"},
    {Html(0xFF00FF), u"clWebFuchsia"},
    {Html(0xDCDCDC), u"clWebGainsboro"},
    {Html(0xF8F8FF), u"clWebGhostWhite"},
    {Html(0xFFD700), u"clWebGold"},
    {Html(0xDAA520), u"clWebGoldenrod"},
    {Html(0x808080), u"clWebGray"},
    {Html(0x008000), u"clWebGreen"},
    {Html(0xADFF2F), u"clWebGreenYellow"},
    {Html(0xF0FFF0), u"clWebHoneydew"},
    {Html(0xFF69B4), u"clWebHotPink"},
    {Html(0xCD5C5C), u"clWebIndianRed"},
    {Html(0x4B0082), u"clWebIndigo"},
    {Html(0xFFFFF0), u"clWebIvory"},
    {Html(0xF0E68C), u"clWebKhaki"},
    {Html(0xE6E6FA), u"clWebLavender"},
    {Html(0xFFF0F5), u"clWebLavenderBlush"},
    {Html(0x7CFC00), u"clWebLawnGreen"},
    {Html(0xFFFACD), u"clWebLemonChiffon"},
    {Html(0xADD8E6), u"clWebLightBlue"},
    {Html(0xF08080), u"clWebLightCoral"},
    {Html(0xE0FFFF), u"clWebLightCyan"},
    {Html(0xFAFAD2), u"clWebLightGoldenrodYellow"},
    {Html(0xD3D3D3), u"clWebLightGray"},
    {Html(0x90EE90), u"clWebLightGreen"},
    {Html(0xFFB6C1), u"clWebLightPink"},
    {Html(0xFFA07A), u"clWebLightSalmon"},
    {Html(0x20B2AA), u"clWebLightSeaGreen"},
    {Html(0x87CEFA), u"clWebLightSkyBlue"},
    {Html(0x778899), u"clWebLightSlateGray"},
    {Html(0xB0C4DE), u"clWebLightSteelBlue"},
    {Html(0xFFFFE0), u"clWebLightYellow"},
    {Html(0x00FF00), u"clWebLime"},
    {Html(0x32CD32), u"clWebLimeGreen"},
    {Html(0xFAF0E6), u"clWebLinen"},
    {Html(0xFF00FF), u"clWebMagenta"},
    {Html(0x800000), u"clWebMaroon"},
    {Html(0x66CDAA), u"clWebMediumAquamarine"},
    {Html(0x0000CD), u"clWebMediumBlue"},
    {Html(0xBA55D3), u"clWebMediumOrchid"},
    {Html(0x9370DB), u"clWebMediumPurple"},
    {Html(0x3CB371), u"clWebMediumSeaGreen"},
    {Html(0x7B68EE), u"clWebMediumSlateBlue"},
    {Html(0x00FA9A), u"clWebMediumSpringGreen"},
    {Html(0x48D1CC), u"clWebMediumTurquoise"},
    {Html(0xC71585), u"clWebMediumVioletRed"},
    {Html(0x191970), u"clWebMidnightBlue"},
    {Html(0xF5FFFA), u"clWebMintCream"},
    {Html(0xFFE4E1), u"clWebMistyRose"},
    {Html(0xFFE4B5), u"clWebMoccasin"},
    {Html(0xFFDEAD), u"clWebNavajoWhite"},
    {Html(0x000080), u"clWebNavy"},
    {Html(0xFDF5E6), u"clWebOldLace"},
    {Html(0x808000), u"clWebOlive"},
    {Html(0x6B8E23), u"clWebOliveDrab"},
    {Html(0xFFA500), u"clWebOrange"},
    {Html(0xFF4500), u"clWebOrangeRed"},
    {Html(0xDA70D6), u"clWebOrchid"},
    {Html(0xEEE8AA), u"clWebPaleGoldenrod"},
    {Html(0x98FB98), u"clWebPaleGreen"},
    {Html(0xAFEEEE), u"clWebPaleTurquoise"},
    {Html(0xDB7093), u"clWebPaleVioletRed"},
    {Html(0xFFEFD5), u"clWebPapayaWhip"},
    {Html(0xFFDAB9), u"clWebPeachPuff"},
    {Html(0xCD853F), u"clWebPeru"},
    {Html(0xFFC0CB), u"clWebPink"},
    {Html(0xDDA0DD), u"clWebPlum"},
    {Html(0xB0E0E6), u"clWebPowderBlue"},
    {Html(0x800080), u"clWebPurple"},
    {Html(0xFF0000), u"clWebRed"},
    {Html(0xBC8F8F), u"clWebRosyBrown"},
    {Html(0x4169E1), u"clWebRoyalBlue"},
    {Html(0x8B4513), u"clWebSaddleBrown"},
    {Html(0xFA8072), u"clWebSalmon"},
    {Html(0xF4A460), u"clWebSandyBrown"},
    {Html(0x2E8B57), u"clWebSeaGreen"},
    {Html(0xFFF5EE), u"clWebSeaShell"},
    {Html(0xA0522D), u"clWebSienna"},
    {Html(0xC0C0C0), u"clWebSilver"},
    {Html(0x87CEEB), u"clWebSkyBlue"},
    {Html(0x6A5ACD), u"clWebSlateBlue"},
    {Html(0x708090), u"clWebSlateGray"},
    {Html(0xFFFAFA), u"clWebSnow"},
    {Html(0x00FF7F), u"clWebSpringGreen"},
    {Html(0x4682B4), u"clWebSteelBlue"},
    {Html(0xD2B48C), u"clWebTan"},
    {Html(0x008080), u"clWebTeal"},
    {Html(0xD8BFD8), u"clWebThistle"},
    {Html(0xFF6347), u"clWebTomato"},
    {Html(0x40E0D0), u"clWebTurquoise"},
    {Html(0xEE82EE), u"clWebViolet"},
    {Html(0xF5DEB3), u"clWebWheat"},
    {Html(0xFFFFFF), u"clWebWhite"},
    {Html(0xF5F5F5), u"clWebWhiteSmoke"},
    {Html(0xFFFF00), u"clWebYellow"},
    {Html(0x9ACD32), u"clWebYellowGreen"},
}};

TMyColourArray MyColourArray = BuiltColourArray();

void FillMyColourArray(TMyColourArray& array) {
  // Clearing first makes the result independent of what the array held, so a stale array is fully
  // replaced.
  array.clear();
  for (const TWebNamedColor& web : WebNamedColors) {
    // This linear search over what has already been added keeps only the first name of each value.
    // With 140 entries the quadratic cost stays small.
    const bool known = std::any_of(array.begin(), array.end(),
                                   [&](const TMyColourArrayEntry& e) { return e.colour == web.Value; });
    if (!known) array.push_back({web.Value, WithoutWebPrefix(web.Name)});
  }
  // The suite's colours are appended without the duplicate check, so each one is kept even if a
  // web colour had the same value.
  for (const SuiteColour& own : kSuiteColours) array.push_back({own.colour, WithoutWebPrefix(own.name)});
}

std::u16string NameOfAMyColourArrayColour(TColor colour, const TMyColourArray& array) {
  // The first entry with the colour wins. A miss gives an empty string, which callers must tell
  // apart from a real name.
  for (const TMyColourArrayEntry& e : array)
    if (e.colour == colour) return e.name;
  return {};
}

TColor ColourOfAMyColourArrayName(std::u16string_view name, const TMyColourArray& array) {
  for (const TMyColourArrayEntry& e : array)
    if (SameTextAscii(e.name, name)) return e.colour;
  return clNone;
}

std::u16string WebColourToName(TColor colour) {
  for (const TWebNamedColor& web : WebNamedColors)
    if (web.Value == colour) return WithoutWebPrefix(web.Name);
  // A miss returns "Black", the same name that black itself gets.
  return u"Black";
}

TColor NameToWebColour(std::u16string_view name) {
  // The prefix is always added, so a name that already starts with "clWeb" becomes "clWebclWeb…"
  // and misses, returning 0 just as black does.
  const std::u16string wanted = std::u16string(kWebPrefix) + std::u16string(name);
  for (const TWebNamedColor& web : WebNamedColors)
    if (SameTextAscii(web.Name, wanted)) return web.Value;
  return 0;
}

TColor GetContrastingBackgroundColour(TColor colour) {
  constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF;
  // Zero and any negative value return white before any channel is read. White itself is matched
  // exactly and returns black.
  if (colour <= 0) return kWhite;
  if (colour == kWhite) return kBlack;
  // Red sits in the low byte and blue in the third. The top byte is never read, so clNone reads as
  // (255, 255, 255) and gets black.
  const long double red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  // Worked numbers: 0x808080 has luminance 128/255 ≈ 0.502 and darkness ≈ 0.498, so it gets black.
  // 0x7F7F7F has darkness ≈ 0.502, so it gets white.
  const long double darkness = 1.0L - (0.299L * red + 0.587L * green + 0.114L * blue) / 255.0L;
  return darkness >= 0.5L ? kWhite : kBlack;
}

TColor MixColors(TColor colour1, TColor colour2, uint8_t weight) {
  const auto c1 = static_cast<uint32_t>(colour1), c2 = static_cast<uint32_t>(colour2);
  uint32_t mixed = 0;
  // Only shifts 0, 8 and 16 are taken, so the top bytes of the inputs never reach the result.
  for (int shift = 0; shift <= 16; shift += 8) {
    // The weights add up to 255, but the sum is shifted by 8, so each channel is divided by 256
    // and two whites give 0xFE. Each sum is at most 65025, so the shifted channel stays within 8
    // bits. For 0xFF0000 with 0x0000FF at weight 128: blue is 32640 >> 8 = 0x7F, and red is 32385
    // >> 8 = 0x7E.
    const uint32_t channel = (weight * ((c1 >> shift) & 0xFF) + (255u - weight) * ((c2 >> shift) & 0xFF)) >> 8;
    mixed |= channel << shift;
  }
  return static_cast<TColor>(mixed);
}

}  // namespace vx
