/*
 * Tests the colour utilities. The web table is checked against a CSS colour list read from test
 * data. The built colour list is checked for its deduplication, its order and its suite tail. The
 * tests also cover every lookup with its miss value, the luminance threshold for contrast, and the
 * divide-by-256 mixing with worked channel values.
 */
#include "runtime1/painting/Colour_utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vx {
namespace {

constexpr TColor FromRgb(uint32_t rgb) {
  // Performs the same byte swap as Html, so CSS hex values compare directly with table values.
  // Because rgb >> 16 is unmasked, inputs must fit in 24 bits.
  return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
}

std::string Lower(std::u16string_view s) {
  std::string out;
  // Lowercases ASCII only; any other code unit becomes '?'.
  for (char16_t c : s) out += static_cast<char>(c < 0x80 ? std::tolower(static_cast<int>(c)) : '?');
  return out;
}

// Every web table entry carries its published CSS value; the only CSS names
// left out are the "grey" spellings of names the table has as "gray".
TEST(ColourUtils, WebTableHoldsThePublishedCssColours) {
  std::ifstream in(VX_TESTDATA_DIR "/painting/css_colours.txt");
  ASSERT_TRUE(in) << "missing testdata/painting/css_colours.txt";
  std::map<std::string, TColor> css;
  std::string name, hex;
  while (in >> name >> hex) css[name] = FromRgb(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
  // The file has 147 CSS names against 140 table entries, and the loop at the end requires each
  // leftover name to contain "grey".
  ASSERT_EQ(css.size(), 147u);

  std::set<std::string> seen;
  for (const TWebNamedColor& web : WebNamedColors) {
    ASSERT_NE(web.Name, nullptr);
    const std::u16string_view id(web.Name);
    ASSERT_EQ(id.substr(0, 5), u"clWeb");
    const std::string key = Lower(id.substr(5));
    ASSERT_TRUE(css.count(key)) << key;
    EXPECT_EQ(web.Value, css[key]) << key;
    // A name listed twice would still pass the value check, so the set catches duplicates.
    EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
  }
  for (const auto& [cssName, value] : css) {
    if (!seen.count(cssName)) {
      EXPECT_NE(cssName.find("grey"), std::string::npos) << "missing: " << cssName;
    }
  }
}

TEST(ColourUtils, ColourArrayKeepsFirstNameOfEachWebColourThenTheSuitesOwn) {
  std::set<TColor> webValues;
  for (const TWebNamedColor& web : WebNamedColors) webValues.insert(web.Value);
  // The expected size is computed from the distinct table values, so each shared value counts
  // once.
  ASSERT_EQ(MyColourArray.size(), webValues.size() + 6);

  // Aqua/Cyan and Fuchsia/Magenta share values: the first name in the table wins.
  EXPECT_EQ(NameOfAMyColourArrayColour(FromRgb(0x00FFFF), MyColourArray), u"Aqua");
  EXPECT_EQ(NameOfAMyColourArrayColour(FromRgb(0xFF00FF), MyColourArray), u"Fuchsia");
  // Cyan's value was already taken by Aqua, so Cyan has no entry and its lookup misses.
  EXPECT_EQ(ColourOfAMyColourArrayName(u"Cyan", MyColourArray), clNone);
  EXPECT_EQ(MyColourArray.front().name, u"AliceBlue");

  const std::vector<std::pair<TColor, std::u16string>> own = {
      {0xE4F0F2, u"VLightOlive_TMS"}, {0x7BEEFF, u"Yellow_TMS"},    {0x8CC0B1, u"LightOlive"},
      {0xFDEADA, u"LightBlue_TMS"},   {0xFADAC4, u"BlueX_TMS"},     {0xFDF0D7, u"LightSkyBlue_TMS"}};
  for (size_t i = 0; i < own.size(); ++i) {
    // The suite's colours must be the last six entries, in their own order.
    const TMyColourArrayEntry& e = MyColourArray[MyColourArray.size() - own.size() + i];
    EXPECT_EQ(e.colour, own[i].first);
    EXPECT_EQ(e.name, own[i].second);
  }

  // Seeding the array with a stale entry checks that FillMyColourArray clears it before filling.
  TMyColourArray rebuilt = {{1, u"stale"}};
  FillMyColourArray(rebuilt);
  ASSERT_EQ(rebuilt.size(), MyColourArray.size());
  EXPECT_EQ(rebuilt.front().name, u"AliceBlue");
}

TEST(ColourUtils, NameLookupsAndTheirMisses) {
  EXPECT_EQ(ColourOfAMyColourArrayName(u"yellow_tms", MyColourArray), 0x7BEEFF);
  EXPECT_EQ(ColourOfAMyColourArrayName(u"NoSuchColour", MyColourArray), clNone);
  EXPECT_EQ(ColourOfAMyColourArrayName(u"Red", TMyColourArray{}), clNone);
  EXPECT_EQ(NameOfAMyColourArrayColour(0x123456, MyColourArray), u"");

  EXPECT_EQ(WebColourToName(FromRgb(0x00FFFF)), u"Aqua");
  EXPECT_EQ(WebColourToName(FromRgb(0x6495ED)), u"CornflowerBlue");
  EXPECT_EQ(WebColourToName(0x123456), u"Black");
  EXPECT_EQ(NameToWebColour(u"cornflowerBLUE"), FromRgb(0x6495ED));
  EXPECT_EQ(NameToWebColour(u"Magenta"), FromRgb(0xFF00FF));
  EXPECT_EQ(NameToWebColour(u"clWebRed"), 0);  // the prefix is added, not expected
  EXPECT_EQ(NameToWebColour(u"NoSuchColour"), 0);
}

TEST(ColourUtils, ContrastingColourIsBlackOrWhiteByLuminance) {
  constexpr TColor kBlack = 0, kWhite = 0xFFFFFF;
  // 0x808080 and 0x7F7F7F sit on either side of the 0.5 darkness threshold. clNone's channels are
  // all 0xFF, which is why it expects black.
  const std::vector<std::pair<TColor, TColor>> cases = {
      {0x808080, kBlack},  {0x7F7F7F, kWhite},
      {static_cast<TColor>(0xFF00000F), kWhite},  // system colour
      {0x000000, kWhite},  {0xFFFFFF, kBlack},
      {0x0000FF, kWhite},  // red: 1 - 0.299
      {0x00FF00, kBlack},  // green: 1 - 0.587
      {0xFF0000, kWhite},  // blue: 1 - 0.114
      {clNone, kBlack},
  };
  for (const auto& [colour, expected] : cases)
    EXPECT_EQ(GetContrastingBackgroundColour(colour), expected) << std::hex << colour;
}

TEST(ColourUtils, MixingWeighsChannelsAndDividesBy256) {
  for (int w : {0, 1, 128, 254, 255}) EXPECT_EQ(MixColors(0xFFFFFF, 0xFFFFFF, static_cast<uint8_t>(w)), 0xFEFEFE);
  // Weight 255 leaves a 1/256 share out, so 0xFF becomes 0xFE and 0x80 becomes 0x7F.
  EXPECT_EQ(MixColors(0x00FF80, 0x123456, 255), 0x00FE7F);  // colour 1 one lower, 0 stays 0
  EXPECT_EQ(MixColors(0x123456, 0x00FF80, 0), 0x00FE7F);
  EXPECT_EQ(MixColors(0xFF0000, 0x0000FF, 128), 0x7F007E);
  // The red channel is 255 * 15 >> 8 = 14, and both top bytes vanish, giving 0x0E.
  EXPECT_EQ(MixColors(static_cast<TColor>(0xFF00000F), static_cast<TColor>(0xAA000000), 255), 0x0E);
}

}  // namespace
}  // namespace vx
