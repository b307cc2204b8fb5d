#include "runtime1/text/My_string_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CharTypes.h"
#include "platform/UString.h"

namespace vx {
namespace {

// The wide flag chooses how the text is read: the same bytes as UTF-16 or
// as 8-bit text in the locale's code page.
TEST(GetStringTypeExNT2000, WideFlagChoosesTheTextForm) {
  const char16_t wide[] = u"\u05D0b";
  uint16_t types[2] = {};
  ASSERT_TRUE(GetStringTypeExNT2000(true, 0x040D, CT_CTYPE2, wide, 2, types));
  EXPECT_EQ(types[0], C2_RIGHTTOLEFT);
  EXPECT_EQ(types[1], C2_LEFTTORIGHT);

  const char hebrew[] = "\xE0" "5";  // alef in code page 1255, then a digit
  ASSERT_TRUE(GetStringTypeExNT2000(false, 0x040D, CT_CTYPE2, hebrew, 2, types));
  EXPECT_EQ(types[0], C2_RIGHTTOLEFT);
  EXPECT_EQ(types[1], C2_EUROPENUMBER);
  ASSERT_TRUE(GetStringTypeExNT2000(false, 0x0409, CT_CTYPE2, hebrew, 1, types));
  EXPECT_EQ(types[0], C2_LEFTTORIGHT);  // a-grave in code page 1252

  EXPECT_FALSE(GetStringTypeExNT2000(true, 0x0409, 16, wide, 2, types));
}

TEST(ReadableCodes, BecomeTheirCharacters) {
  struct Case {
    std::u16string typed, work;
  };
  const std::vector<Case> cases = {
      {u"a{CHR(x42)}c", u"aBc"},
      {u"{chr(65)}{CHR(42h)}{CHR($43)}", u"ABC"},
      {u"{CHR(128512)}", u"\U0001F600"},
      {u"#65;", u"A;"},  // a semicolon belongs only to a hexadecimal code
      {u"#x41;#X42#$43;#hH44", u"ABCD"},
      {u"#65#66", u"AB"},
      // Codes outside 1..0x10FFFF or without a number stay as typed.
      {u"{CHR()}{CHR(0)}{CHR(1114112)}{CHR(x)}", u"{CHR()}{CHR(0)}{CHR(1114112)}{CHR(x)}"},
      {u"{CHR(65", u"{CHR(65"},
      {u"#0 #65", u"#0 #65"},  // a "#" that does not read ends the pass
      {u"#x #65", u"#x #65"},
      {u"#99999999999", u"#99999999999"},
      {u"{CHR(35)}66", u"B"},  // braced codes come first, so their result is read again
  };
  for (const Case& c : cases)
    EXPECT_EQ(VXFormattedReadableStringToWorkString(c.typed), c.work) << std::string(c.typed.begin(), c.typed.end());
}

TEST(ReadableCodes, WrittenBackAndNumberForms) {
  EXPECT_EQ(VXFormattedWorkStringToReadableString(u"a\x01" u"b\x1F" u" ", 32), u"a{CHR(1)}b{CHR(31)} ");
  EXPECT_EQ(VXFormattedWorkStringToReadableString(u"ab", 0x62), u"{CHR(97)}b");
  EXPECT_EQ(BracedNumberStrToDigitalformat(u"x41"), u"$41");
  EXPECT_EQ(BracedNumberStrToDigitalformat(u"41h"), u"$41");
  EXPECT_EQ(BracedNumberStrToDigitalformat(u"65"), u"65");
  // Round trip of every control character.
  std::u16string controls;
  for (char16_t c = 1; c < 32; ++c) controls += c;
  EXPECT_EQ(VXFormattedReadableStringToWorkString(VXFormattedWorkStringToReadableString(controls, 32)), controls);
}

TEST(JoiningCleaningCase, AddToListWithSeparatorIfNeeded) {
  EXPECT_EQ(AddToListWithSeparatorIfNeeded(u"", u"x", u"/"), u"x");
  EXPECT_EQ(AddToListWithSeparatorIfNeeded(u"a", u"x", u"/"), u"a/x");
  EXPECT_EQ(AddToListWithSeparatorIfNeeded(u"a", u"", u"\t"), u"a\t");
}

TEST(JoiningCleaningCase, StrippedDoubleSpacesReducesOnlyBlankRuns) {
  EXPECT_EQ(StrippedDoubleSpaces(u"a   b  "), u"a b ");
  EXPECT_EQ(StrippedDoubleSpaces(u"   "), u" ");
  EXPECT_EQ(StrippedDoubleSpaces(u"a\t\tb"), u"a\t\tb");  // only code 32
  EXPECT_EQ(StrippedDoubleSpaces(u""), u"");
}

TEST(JoiningCleaningCase, TitleCase) {
  struct Case {
    std::u16string_view in;
    bool everyWord;
    std::u16string_view out;
  };
  const Case cases[] = {
      {u"hello-world o'neil", true, u"Hello-World O'Neil"},
      {u"hello-world o'neil", false, u"Hello-world o'neil"},
      {u"HELLO", false, u"Hello"},
      {u"a1b c@d e[f g`h i{j", true, u"A1b C@D E[F G`H I{j"},  // "{" starts nothing
      {u"\u00C9T\u00C9", false, u"\u00C9t\u00E9"},
      {u"", true, u""},
      // Deseret: a letter outside the BMP is upper-cased as a whole pair.
      {u"\U00010428\U00010428 \U00010428", true, u"\U00010400\U00010428 \U00010400"},
  };
  for (const Case& c : cases) EXPECT_EQ(TitleCase(c.in, c.everyWord), c.out) << Utf16ToUtf8(c.in);
}

}  // namespace
}  // namespace vx
