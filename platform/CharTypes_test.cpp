#include "platform/CharTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/CodePages.h"

namespace vx {
namespace {

struct Reference {
  std::string category;  // two letters, "Lu"
  std::string bidi;      // "L", "AN", ... or "-" when unassigned
};

// The BMP's categories and bidi classes from Python's unicodedata (made by
// tools/make_chartype_reference.py).
std::vector<Reference> ReadReference() {
  std::ifstream in(VX_TESTDATA_DIR "/chartypes/bmp.txt");
  std::vector<Reference> refs(0x10000);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string first, last, cat, bidi;
    row >> first >> last >> cat >> bidi;
    for (unsigned long c = std::stoul(first, nullptr, 16); c <= std::stoul(last, nullptr, 16); ++c)
      refs[c] = {cat, bidi};
  }
  return refs;
}

// The documented CT_CTYPE1 rules applied to a general category.
uint16_t ExpectedType1(char32_t c, const std::string& cat) {
  const char major = cat[0];
  uint16_t t = 0;
  if (cat == "Lu" || cat == "Lt") t |= C1_UPPER;
  if (cat == "Ll") t |= C1_LOWER;
  if (major == 'L') t |= C1_ALPHA;
  if (cat == "Nd") t |= C1_DIGIT;
  if (cat == "Zs" || cat == "Zl" || cat == "Zp" || (c >= 9 && c <= 13) || c == 0x85) t |= C1_SPACE;
  if (cat == "Zs" || c == 9) t |= C1_BLANK;
  if (major == 'P' || (major == 'S' && c < 0x100)) t |= C1_PUNCT;
  if (cat == "Cc" || c == 0x200C || c == 0x200D) t |= C1_CNTRL;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) t |= C1_XDIGIT;
  if (cat != "Cn") t |= C1_DEFINED;
  return t;
}

uint16_t ExpectedType2(const std::string& bidi) {
  static const std::map<std::string, uint16_t> classes = {
      {"L", C2_LEFTTORIGHT},      {"R", C2_RIGHTTOLEFT},      {"AL", C2_RIGHTTOLEFT},
      {"EN", C2_EUROPENUMBER},    {"ES", C2_EUROPESEPARATOR}, {"ET", C2_EUROPETERMINATOR},
      {"AN", C2_ARABICNUMBER},    {"CS", C2_COMMONSEPARATOR}, {"B", C2_BLOCKSEPARATOR},
      {"S", C2_SEGMENTSEPARATOR}, {"WS", C2_WHITESPACE},      {"ON", C2_OTHERNEUTRAL},
      {"NSM", C2_OTHERNEUTRAL}};
  auto it = classes.find(bidi);
  return it == classes.end() ? C2_NOTAPPLICABLE : it->second;
}

// Every BMP unit's CT_CTYPE1 and CT_CTYPE2 words agree with an independent
// Unicode database under the documented rules, except for the characters
// that Unicode 15 (ICU) assigned after Python's Unicode 14.
TEST(CharTypes, AgreeWithPythonUnicodeDataForTheWholeBmp) {
  std::vector<Reference> refs = ReadReference();
  ASSERT_EQ(refs[0x41].category, "Lu");
  const std::set<char32_t> newInUnicode15 = {0x0CF3, 0x0ECE};
  std::set<char32_t> differences;
  for (char32_t c = 0; c < 0x10000; ++c) {
    const Reference& r = refs[c];
    if (CharType(CT_CTYPE1, static_cast<char16_t>(c)) != ExpectedType1(c, r.category) ||
        CharType(CT_CTYPE2, static_cast<char16_t>(c)) != ExpectedType2(r.bidi))
      differences.insert(c);
  }
  EXPECT_EQ(differences, newInUnicode15);
}

TEST(CharTypes, SamplesOfEachInformationType) {
  struct Case {
    uint32_t type;
    char16_t c;
    uint16_t want;
  };
  const Case cases[] = {
      {CT_CTYPE1, u'A', C1_UPPER | C1_ALPHA | C1_XDIGIT | C1_DEFINED},
      {CT_CTYPE1, u'\u00E9', C1_LOWER | C1_ALPHA | C1_DEFINED},
      {CT_CTYPE1, u'\u0301', C1_DEFINED},                        // a mark: defined, not alpha
      {CT_CTYPE1, u'\u0663', C1_DIGIT | C1_DEFINED},             // Arabic-Indic three
      {CT_CTYPE1, u'$', C1_PUNCT | C1_DEFINED},                  // ASCII symbol
      {CT_CTYPE1, u'\u00D7', C1_PUNCT | C1_DEFINED},             // Latin-1 symbol
      {CT_CTYPE1, u'\u20AC', C1_DEFINED},                        // other symbols are not punctuation
      {CT_CTYPE1, u'\t', C1_SPACE | C1_BLANK | C1_CNTRL | C1_DEFINED},
      {CT_CTYPE1, u'\u00A0', C1_SPACE | C1_BLANK | C1_DEFINED},
      {CT_CTYPE1, u'\u200D', C1_CNTRL | C1_DEFINED},
      {CT_CTYPE1, u'\xD800', C1_DEFINED},
      {CT_CTYPE1, u'\uFFFF', 0},
      {CT_CTYPE2, u'\u05D0', C2_RIGHTTOLEFT},
      {CT_CTYPE2, u'\u0627', C2_RIGHTTOLEFT},
      {CT_CTYPE2, u'\u0661', C2_ARABICNUMBER},
      {CT_CTYPE2, u'%', C2_EUROPETERMINATOR},
      {CT_CTYPE2, u'\u0301', C2_OTHERNEUTRAL},
      {CT_CTYPE2, u'\u200C', C2_NOTAPPLICABLE},
      {CT_CTYPE3, u'\u0301', C3_NONSPACING | C3_DIACRITIC},
      {CT_CTYPE3, u'\u093F', C3_VOWELMARK | C3_ALPHA},
      {CT_CTYPE3, u'\u30AB', C3_KATAKANA | C3_FULLWIDTH | C3_ALPHA},
      {CT_CTYPE3, u'\uFF76', C3_KATAKANA | C3_HALFWIDTH | C3_ALPHA},
      {CT_CTYPE3, u'\u3042', C3_HIRAGANA | C3_FULLWIDTH | C3_ALPHA},
      {CT_CTYPE3, u'\u4E00', C3_IDEOGRAPH | C3_FULLWIDTH | C3_ALPHA},
      {CT_CTYPE3, u'\u0640', C3_KASHIDA | C3_LEXICAL | C3_ALPHA},
      {CT_CTYPE3, u'-', C3_LEXICAL | C3_HALFWIDTH},
      {CT_CTYPE3, u'+', C3_SYMBOL | C3_HALFWIDTH},
      {CT_CTYPE3, u'\xDC00', C3_LOWSURROGATE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharType(c.type, c.c), c.want) << "type " << c.type << " U+" << std::hex << int(c.c);
}

TEST(CharTypes, StringFormsAndBadArguments) {
  const char16_t text[] = u"a1 \u0416";
  uint16_t out[6] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  ASSERT_TRUE(GetStringTypeExW(0, CT_CTYPE1, text, 3, out));
  EXPECT_EQ(out[0], C1_LOWER | C1_ALPHA | C1_XDIGIT | C1_DEFINED);
  EXPECT_EQ(out[1], C1_DIGIT | C1_XDIGIT | C1_DEFINED);
  EXPECT_EQ(out[3], 0xEEEE);  // nothing past the count
  ASSERT_TRUE(GetStringTypeExW(0, CT_CTYPE1, text, -1, out));
  EXPECT_EQ(out[3], C1_UPPER | C1_ALPHA | C1_DEFINED);
  EXPECT_EQ(out[4], C1_CNTRL | C1_DEFINED);  // the terminating zero
  EXPECT_EQ(out[5], 0xEEEE);

  EXPECT_FALSE(GetStringTypeExW(0, 3, text, 3, out));
  EXPECT_FALSE(GetStringTypeExW(0, CT_CTYPE1, nullptr, 3, out));
  EXPECT_FALSE(GetStringTypeExW(0, CT_CTYPE1, text, 3, nullptr));
  EXPECT_FALSE(GetStringTypeExA(0, 8, "a", 1, out));
  EXPECT_TRUE(GetStringTypeExW(0, CT_CTYPE1, text, 0, out));
}

// 8-bit text is decoded in the locale's code page; each byte of a double-byte
// character gets that character's type.
TEST(CharTypes, EightBitTextUsesTheLocaleCodePage) {
  uint16_t out[8] = {};
  ASSERT_TRUE(GetStringTypeExA(0x0419, CT_CTYPE1, "\xC6", 1, out));  // Russian: 1251
  EXPECT_EQ(out[0], C1_UPPER | C1_ALPHA | C1_DEFINED);
  ASSERT_TRUE(GetStringTypeExA(0x0409, CT_CTYPE1, "\xC6", 1, out));  // English: 1252, AE
  EXPECT_EQ(out[0], C1_UPPER | C1_ALPHA | C1_DEFINED);
  ASSERT_TRUE(GetStringTypeExA(0x0409, CT_CTYPE1, "\xD7", 1, out));  // multiplication sign
  EXPECT_EQ(out[0], C1_PUNCT | C1_DEFINED);

  const std::string japanese = Utf16ToCodePage(932, u"a\u3042\uFF76!");  // a, hiragana (2 bytes), kana (1), !
  ASSERT_EQ(japanese.size(), 5u);
  ASSERT_TRUE(GetStringTypeExA(0x0411, CT_CTYPE3, japanese.data(), 5, out));
  EXPECT_EQ(out[1], out[2]);
  EXPECT_TRUE(out[1] & C3_HIRAGANA);
  EXPECT_TRUE(out[3] & C3_HALFWIDTH && out[3] & C3_KATAKANA);
  EXPECT_EQ(out[4], C3_HALFWIDTH);

  // A lead byte cut off by the count is an undefined character, not a read
  // past the end.
  ASSERT_TRUE(GetStringTypeExA(0x0411, CT_CTYPE1, japanese.data(), 2, out));
  EXPECT_EQ(out[1], CharType(CT_CTYPE1, u'\uFFFD'));
}

}  // namespace
}  // namespace vx
