#pragma once
// The visual style that every window of the suite currently wears.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

// The styles known to the suite's colour routines, stored as one byte. Only the
// ordinal matters here: it selects a row of style colours (Tms_utils). Values
// above tms_dark_grey are accepted and get the fallback colours.
enum TTMSStyle : uint8_t {
  tms_light_blue = 0,
  tms_pink = 1,
  tms_olive = 2,
  tms_alice_blue = 3,
  tms_steel_blue = 4,
  tms_system = 5,
  tms_navy_text = 6,
  tms_white = 7,
  tms_grey = 8,
  tms_light_grey = 9,
  tms_light_grey_buttons = 10,
  tms_grey_highlight = 11,
  tms_dark_grey = 12,
};
inline constexpr int kKnownTMSStyles = 13;

// The suite's current style; tms_white until a tool assigns another. The styled
// components read it when they are given their style.
VX_EXPORT extern TTMSStyle GlobalTMSStyle;

}  // namespace vx
