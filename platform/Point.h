#pragma once
// A point of two signed 32-bit coordinates.
#include <cstdint>

namespace vx {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace vx
