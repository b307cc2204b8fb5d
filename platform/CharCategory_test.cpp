#include "platform/CharCategory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vx {
namespace {

constexpr const char* kCodes[] = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl",
                                  "No", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc",
                                  "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn"};

// The category of every BMP code point from Python's unicodedata (made by
// tools/make_chartype_reference.py).
std::vector<std::string> ReadCategories() {
  std::ifstream in(VX_TESTDATA_DIR "/chartypes/bmp.txt");
  std::vector<std::string> cats(0x10000);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string first, last, cat;
    row >> first >> last >> cat;
    for (unsigned long c = std::stoul(first, nullptr, 16); c <= std::stoul(last, nullptr, 16); ++c) cats[c] = cat;
  }
  return cats;
}

// Agrees with an independent Unicode database everywhere but the two BMP
// characters that Unicode 15 (ICU) assigned after Python's Unicode 14.
TEST(CharCategory, AgreesWithPythonUnicodeDataForTheWholeBmp) {
  const std::vector<std::string> cats = ReadCategories();
  ASSERT_EQ(cats[0x41], "Lu");
  std::set<char32_t> differences;
  for (char32_t c = 0; c < 0x10000; ++c)
    if (kCodes[UnicodeCategory(static_cast<char16_t>(c))] != cats[c]) differences.insert(c);
  EXPECT_EQ(differences, (std::set<char32_t>{0x0CF3, 0x0ECE}));
}

// The White_Space property list of Unicode's PropList.txt.
TEST(CharCategory, WhiteSpaceIsExactlyThePropertyList) {
  std::set<char32_t> want = {0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  for (char32_t c = 0x09; c <= 0x0D; ++c) want.insert(c);
  for (char32_t c = 0x2000; c <= 0x200A; ++c) want.insert(c);
  std::set<char32_t> got;
  for (char32_t c = 0; c < 0x10000; ++c)
    if (IsWhiteSpaceUnit(static_cast<char16_t>(c))) got.insert(c);
  EXPECT_EQ(got, want);
}

TEST(CharCategory, GroupTests) {
  EXPECT_TRUE(IsLetterOrDigitUnit(u'\u02B0'));   // Lm
  EXPECT_TRUE(IsLetterOrDigitUnit(u'\u0663'));   // Arabic-Indic three
  EXPECT_FALSE(IsLetterOrDigitUnit(u'\u00B2'));  // superscript two is No
  EXPECT_FALSE(IsLetterOrDigitUnit(u'\u0301'));
  EXPECT_TRUE(IsPunctuationUnit(u'_'));
  EXPECT_TRUE(IsPunctuationUnit(u'\u00BF'));
  EXPECT_FALSE(IsPunctuationUnit(u'$'));
  EXPECT_FALSE(IsPunctuationUnit(u'+'));
}

}  // namespace
}  // namespace vx
