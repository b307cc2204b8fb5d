/*
 * Checks that the login name is not blank and that its initials follow InitialsOf, then works
 * through fixed names, including lower-case starts, punctuation, accents and an empty name.
 */
#include "runtime1/files/Registry_utils.h"

#include <gtest/gtest.h>

#include "platform/UString.h"

namespace vx {
namespace {

TEST(Registry_utils, LoginNameAndInitials) {
  const std::u16string name = Registry_Current_User();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(Registry_Current_User_Initials(), InitialsOf(name));

  const struct {
    const char16_t* name;
    const char16_t* initials;
  } cases[] = {
      {u"JohnSmith", u"JS"}, {u"ABC", u"AB"},         {u"john", u""},           {u"", u""},
      {u"mike Scott", u"S"}, {u"\u00C9mileZola", u"\u00C9Z"}, {u"J.R.R. Tolkien", u"JR"},
  };
  for (const auto& c : cases) EXPECT_EQ(InitialsOf(c.name), c.initials) << Utf16ToUtf8(c.name);
}

}  // namespace
}  // namespace vx
