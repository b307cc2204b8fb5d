/*
 * Exercises the Myunicodenew helpers with GoogleTest: buffer copies and their release, 1-based
 * scanning, tab expansion, the search-word buffer, the replacement of typed character codes, and
 * measuring. FixedWidthFont acts as a measurer with fixed numbers, so the expected extents can be
 * worked out by hand. The last test swaps the measuring hook and puts the saved routine back, so
 * that later tests still measure with the platform routine.
 */
#include "runtime1/text/Myunicodenew.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

TEST(MyUnicodeNew, NewCopies) {
  char* a = CheckedNewLenPAnsichar("abcdef", 3);
  EXPECT_STREQ(a, "abc");
  DeletePAnsichar(a);
  // A null source with a positive count still has to give an empty, terminated buffer rather than
  // null.
  char16_t* w = CheckedNewLenPchar(nullptr, 5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w[0], 0);
  DeletePWideChar(w);
  char16_t* copy = MyNewPChar(u"xyz");
  EXPECT_EQ(std::u16string(copy), u"xyz");
  DeletePWideChar(copy);
  // An empty text gives null here, unlike CheckedNewLenPchar, which gives an empty buffer.
  EXPECT_EQ(MyNewPChar(u""), nullptr);
  EXPECT_EQ(MyNewPAnsichar(nullptr), nullptr);
}

TEST(MyUnicodeNew, ScanTabsAndFill) {
  EXPECT_EQ(StrScanIndex(u"abcabc", u'b', 1), 2);
  EXPECT_EQ(StrScanIndex(u"abcabc", u'b', 3), 5);
  EXPECT_EQ(StrScanIndex(u"abcabc", u'b', 6), 0);
  EXPECT_EQ(StrScanIndex(u"abc", u'a', 9), 0);
  // A start below 1 counts as 1, so the 'a' at the first position is found.
  EXPECT_EQ(StrScanIndex(u"abc", u'a', 0), 1);

  EXPECT_EQ(ExpandTabbedWideString(u"\ta\tb", 2), u"  a  b");
  EXPECT_EQ(ExpandTabbedWideString(u"\ta\tb", 0), u"ab");

  char16_t buf[4] = {1, 1, 1, 1};
  // 5 bytes cover only 2 units, so the last two units keep their old value 1.
  FillWChar(buf, 5, u'x');
  EXPECT_EQ(std::u16string(buf, 4), std::u16string(u"xx\x01\x01"));
}

TEST(MyUnicodeNew, SearchWordBuffer) {
  search_word_type32 buffer;
  buffer.fill(u'?');
  // 100 units are cut down to 80, and the '?' units filled in beforehand show that unit 80 has
  // been overwritten with 0.
  StringToSearch_word_type32(std::u16string(100, u'w'), buffer);
  EXPECT_EQ(Search_word_type32ToString(buffer), std::u16string(80, u'w'));
  EXPECT_EQ(buffer[80], 0);
  StringToSearch_word_type32(u"cat", buffer);
  EXPECT_EQ(Search_word_type32ToString(buffer), u"cat");
  EXPECT_EQ(buffer[3], 0);
  EXPECT_EQ(buffer[79], 0);  // zero-filled, not just terminated
}

TEST(MyUnicodeNew, HashAndBrace) {
  EXPECT_TRUE(IsHashSymbol(u'\x1B'));
  EXPECT_FALSE(IsHashSymbol(u'#'));
  EXPECT_TRUE(IsHashOrBrace(u'#'));
  EXPECT_TRUE(IsHashOrBrace(u'{'));
  EXPECT_FALSE(IsHashOrBrace(u'}'));
}

// Each case runs the whole rewrite on a copy of the input and checks both the text it leaves and
// the code it returns.
TEST(MyUnicodeNew, TypedCharacterCodes) {
  struct Case { std::u16string in; std::u16string out; int result; };
  for (const Case& c : {
           Case{u"a{chr(65)}b#66", u"aAbB", 66},
           Case{u"#", u"#", -1},
           Case{u"#x", u"#x", -1},
           Case{u"#35#36", u"#$", 36},  // an inserted "#" is looked at again
           Case{u"{CHR(233)}{Chr(10)}", u"\u00E9\n", 10},
           Case{u"{CHR(x)}#65", u"{CHR(x)}A", 65},         // unparsable code ends the braced pass
           Case{u")} {CHR(65)}", u")} {CHR(65)}", -1},     // close before open ends it too
           Case{u"#128512", u"\U0001F600", 128512},         // beyond the BMP: a surrogate pair
           Case{u"#99999999999", u"#99999999999", -1},     // too large: left alone
           Case{u"", u"", -1}}) {
    std::u16string text = c.in;
    EXPECT_EQ(MyFormatValidNumberStr(text), c.result);
    EXPECT_EQ(text, c.out);
  }
}

// Every character is 7 units wide and 13 high; "!" cannot be measured.
class FixedWidthFont : public TTextMeasurer {
 public:
  // Fails for any text that contains '!', so the tests can reach the failure path of
  // GetTextExtentW.
  bool TextExtent(std::u16string_view text, TSize& size) override {
    if (text.find(u'!') != std::u16string_view::npos) return false;
    size = {static_cast<int>(text.size()) * 7, 13};
    return true;
  }
};

TEST(MyUnicodeNew, Measuring) {
  FixedWidthFont font;
  TSize size{5, 5};
  // Only the first 3 of the 4 units are measured: 3 * 7 = 21 wide and 13 high.
  EXPECT_TRUE(GetTextExtentW(&font, u"abcd", 3, size));
  EXPECT_EQ(size, (TSize{21, 13}));
  EXPECT_FALSE(GetTextExtentW(&font, u"abcd", 0, size));
  EXPECT_EQ(size, TSize{});
  size = {5, 5};
  EXPECT_FALSE(GetTextExtentW(&font, u"a!", 2, size));
  EXPECT_EQ(size, TSize{});
  // A null device has to give false as well.
  EXPECT_FALSE(GetTextExtentW(nullptr, u"a", 1, size));

  int fit = -1;
  std::vector<int> dx;
  // With a limit of 30, 4 units fit (28 wide, while 5 units would be 35); dx holds the running
  // widths and size covers all 6 units, 42 wide.
  ASSERT_TRUE(MyGetTextExtentExPointW(&font, u"abcdef", 6, 30, fit, dx, size));
  EXPECT_EQ(fit, 4);
  EXPECT_EQ(dx, (std::vector<int>{7, 14, 21, 28}));
  EXPECT_EQ(size, (TSize{42, 13}));
}

// A host may put its own measuring routine in the hook.
TEST(MyUnicodeNew, MeasuringHookIsReplaceable) {
  // Saved so it can be put back at the end, so the replacement cannot leak into the other tests.
  const TGetTextExtentExPointWFunc saved = MyGetTextExtentExPointW;
  // A lambda without captures converts to the plain function pointer that the hook holds.
  MyGetTextExtentExPointW = [](HDC, const char16_t*, int count, int, int& fit, std::vector<int>& dx, TSize& size) {
    fit = count;
    dx.assign(static_cast<size_t>(count), 1);
    size = {count, 1};
    return true;
  };
  int fit = 0;
  std::vector<int> dx;
  TSize size;
  EXPECT_TRUE(MyGetTextExtentExPointW(nullptr, u"ab", 2, 0, fit, dx, size));
  EXPECT_EQ(fit, 2);
  MyGetTextExtentExPointW = saved;
}

}  // namespace
}  // namespace vx
