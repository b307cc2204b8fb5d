#include "runtime1/text/My_string_functions.h"

#include <gtest/gtest.h>

#include "platform/CharTypes.h"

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

}  // namespace
}  // namespace vx
