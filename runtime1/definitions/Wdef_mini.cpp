/*
 * Holds the host window handle and turns a colour whose top byte is 0xFF into that system colour's
 * current value.
 */
#include "runtime1/definitions/Wdef_mini.h"

#include "platform/SystemColours.h"

namespace vx {

intptr_t global_own_HWnd = 0;

TColor MyColourToRGB(TColor colour) {
  const auto bits = static_cast<uint32_t>(colour);
  if ((bits >> 24) != 0xFF) return colour;
  return static_cast<TColor>(GetSysColor(static_cast<int>(bits & 0xFF)));
}

}  // namespace vx
