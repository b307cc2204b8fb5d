/*
 * Unit tests for the UTF-16 helpers: UTF-8 round trips, replacement of ill-formed input, the
 * lossless file-name mapping, the 1-based position helpers, and an exception's message text.
 */
#include "platform/UString.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"

namespace vx {
namespace {

TEST(UString, Utf8RoundTripsEveryPlane) {
  const std::u16string text = u"a\u00e9\u4e2d\U0001F600z";
  EXPECT_EQ(Utf16ToUtf8(text), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z");
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  // Long ASCII runs are taken eight bytes at a time: put the other
  // characters at every offset of such a block.
  std::u16string mixed;
  // Piece k has k leading x's, k running from 0 to 19, so each copy of the text starts after a run
  // of a different length and its multibyte characters shift against the eight-byte block
  // boundaries.
  for (int k = 0; k < 20; ++k) mixed += std::u16string(static_cast<size_t>(k), u'x') + text;
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(mixed)), mixed);
  EXPECT_TRUE(IsWellFormedUtf8(Utf16ToUtf8(mixed)));
}

// A truncated sequence with a valid lead byte gives one replacement, while the overlong, surrogate
// and out-of-range cases give one per byte: two, three and four bytes become two, three and four
// replacements.
TEST(UString, IllFormedUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* bytes;
    std::u16string expected;
  } cases[] = {
      {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE4\xB8", u"\uFFFD"},                // truncated: one replacement
      {"a\x80" "b", u"a\uFFFDb"},             // stray continuation byte
      {"0123456789abcdef\xE4\xB8", u"0123456789abcdef\uFFFD"},  // after a long ASCII run
  };
  // Every case must also fail the validator, so that decoding and validation agree on what is
  // ill-formed.
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected) << c.bytes;
    EXPECT_FALSE(IsWellFormedUtf8(c.bytes));
  }
  EXPECT_TRUE(IsWellFormedUtf8("plain \xC3\xA9"));
}

TEST(UString, LoneSurrogateBecomesReplacementInUtf8) {
  EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x") + char16_t(0xD800)), "x\xEF\xBF\xBD");
}

TEST(UString, FileNamesMapLosslessly) {
  const std::string names[] = {"plain.txt", "caf\xC3\xA9", "latin1-\xE9t\xE9", "\xFF\xFE", "half-\xE4\xB8"};
  for (const std::string& n : names) EXPECT_EQ(Utf16ToFileName(FileNameToUtf16(n)), n);
  // A lone byte 0xE9 is not well-formed UTF-8, so it maps to 0xDC00 + 0xE9 = 0xDCE9.
  EXPECT_EQ(FileNameToUtf16("\xE9"), std::u16string(1, char16_t(0xDCE9)));
}

TEST(UString, OneBasedPositions) {
  EXPECT_EQ(Pos(u"lo", u"hello world"), 4);
  // Searching from position 6 skips the o at 5; the next o is at 0-based index 7, reported as 8.
  EXPECT_EQ(Pos(u"o", u"hello world", 6), 8);
  EXPECT_EQ(Pos(u"", u"abc"), 0);
  EXPECT_EQ(Pos(u"a", u"abc", 4), 0);
  EXPECT_EQ(Copy(u"hello", 2, 3), u"ell");
  EXPECT_EQ(Copy(u"hello", 0, 2), u"he");
  // Copy clamps the count to what is left: from position 4 only two characters remain.
  EXPECT_EQ(Copy(u"hello", 4, 100), u"lo");
  EXPECT_EQ(Copy(u"hello", 6, 1), u"");
  std::u16string s = u"hello";
  Delete(s, 2, 2);
  EXPECT_EQ(s, u"hlo");
  Delete(s, 9, 1);
  EXPECT_EQ(s, u"hlo");
  Insert(u"EL", s, 2);
  EXPECT_EQ(s, u"hELlo");
  Insert(u"!", s, 99);
  EXPECT_EQ(s, u"hELlo!");
}

TEST(UString, ExceptionsCarryTheirMessage) {
  EListError e(7);
  EXPECT_EQ(e.Message(), u"List index out of bounds (7)");
  EXPECT_STREQ(e.what(), "List index out of bounds (7)");
}

}  // namespace
}  // namespace vx
