/*
 * Checks that MyColourToRGB swaps a colour whose top byte is 0xFF for the system colour its low
 * byte names, returns any other colour as given, and that global_own_HWnd starts at 0.
 */
#include "runtime1/definitions/Wdef_mini.h"

#include <gtest/gtest.h>

#include "platform/SystemColours.h"

namespace vx {
namespace {

TEST(WdefMini, SystemColoursAreLookedUpAndOthersPassThrough) {
  constexpr int kBtnFace = 15;
  const uint32_t saved = GetSysColor(kBtnFace);
  SetSysColor(kBtnFace, 0x00123456);
  EXPECT_EQ(MyColourToRGB(static_cast<TColor>(0xFF00000F)), 0x00123456);
  // Put back before the next checks so the changed colour does not reach them.
  SetSysColor(kBtnFace, saved);
  EXPECT_EQ(MyColourToRGB(static_cast<TColor>(0xFF000005)), 0x00FFFFFF);  // window background
  EXPECT_EQ(MyColourToRGB(static_cast<TColor>(0xFF0000FE)), 0);           // no such system colour
  EXPECT_EQ(MyColourToRGB(0x000000FF), 0x000000FF);                       // pure red
  EXPECT_EQ(MyColourToRGB(0x1FFFFFFF), 0x1FFFFFFF);                       // "no colour"
  EXPECT_EQ(global_own_HWnd, 0);
}

}  // namespace
}  // namespace vx
