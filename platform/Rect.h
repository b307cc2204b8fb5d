#pragma once
// A rectangle in device units: left and top inclusive, right and bottom
// exclusive.
#include <cstdint>

namespace vx {

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace vx
