#include "runtime2/Help_file_includes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exception.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

class HelpMapTest : public TempFolderTest {};

// One help-map file, looked up by number.
TEST_F(HelpMapTest, NamesByTopicNumber) {
  const std::string map =
      "; help map of the suite\r\n"
      "word_list_display = 1240\r\n"
      "  \tleading_blanks   =   4560 comment\r\n"
      "glued=2770\r\n"
      "second_1240 = 1240\r\n"
      "tab_after =\t1950\r\n"        // only blanks may follow "="
      "no_equals 2790\r\n"
      "arabic_digits = \xd9\xa3\xd9\xa4\r\n"  // U+0663 U+0664
      "too_big = 99999999999\r\n"
      "digits_then = 2420abc\r\n"
      "= 2310\r\n"
      "name with blanks = 2040\r\n"
      "zeros = 0007\r\n"
      "negative = -5\r\n"
      "empty_number = \r\n"
      "\x01" "ctrl_name = 5560\x02\r\n";
  const std::u16string file = WriteBytes("help.map", "\xEF\xBB\xBF" + map);
  const struct {
    int32_t number;
    const char16_t* want;
  } cases[] = {
      {1240, u"word_list_display"},  // the first of two lines wins
      {4560, u"leading_blanks"},
      {2770, u"glued=2770"},         // no blank ends the name
      {1950, u""},
      {2790, u""},
      {663, u""},
      {34, u""},                     // not read as 3 and 4
      {1215752191, u""},             // 99999999999 does not wrap
      {2420, u"digits_then"},
      {2310, u"="},
      {2040, u"name"},
      {7, u"zeros"},
      {-5, u""},
      {5, u""},
      {0, u""},
      {5560, u"ctrl_name"},          // control characters trimmed at both ends
      {1, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFromNumber(c.number, file), c.want) << c.number;
}

TEST_F(HelpMapTest, EncodingsAndMissingFiles) {
  // UTF-16 with its mark, and 8-bit text in the system code page (1252).
  const std::u16string utf16 = WriteBytes("u16.map", std::string("\xFF\xFE", 2) + std::string(
      "c\0a\0f\0\xe9\0 \0=\0 \0" "1\0" "2\0\r\0\n\0", 22));
  EXPECT_EQ(NameFromNumber(12, utf16), u"caf\u00e9");
  const std::u16string ansi = WriteBytes("ansi.map", "na\xefve = 3\r\n");
  EXPECT_EQ(NameFromNumber(3, ansi), u"na\u00efve");
  EXPECT_EQ(NameFromNumber(3, WriteBytes("empty.map", "")), u"");
  EXPECT_THROW(NameFromNumber(3, Path("absent.map")), EFileError);
}

}  // namespace
}  // namespace vx
