#pragma once
// The nine sizes in which the suite's images exist, and the size the user
// interface currently uses. The three variables are process-wide and
// unguarded: the styled components read and set them on the main thread.
#include <array>
#include <cstdint>

#include "platform/Export.h"

namespace vx {

enum TImageDimensions : uint8_t { dim16, dim20, dim24, dim32, dim40, dim48, dim64, dim96, dim128 };
inline constexpr int kImageDimensionCount = 9;

// The side of a square image of each size, in pixels.
inline constexpr std::array<int32_t, kImageDimensionCount> ImageDimensionSizes = {16, 20, 24, 32, 40,
                                                                                 48, 64, 96, 128};

// The image size in use: dim20, 20 pixels, and no scaling until the styled
// components set them.
VX_EXPORT extern TImageDimensions GlobalImageDimension;
VX_EXPORT extern int32_t GlobalImageHeight;
// The factor by which the components scale for the screen's resolution.
VX_EXPORT extern float GlobalMonitorFontScale;

// ImageDimensionSizes[d]; 0 for a value outside the enumeration (a byte read
// from elsewhere), which no image list has.
VX_EXPORT int32_t ImageDimensionToInteger(TImageDimensions d);
// The size of that many pixels; dim16 for any number that is not one of the
// nine sizes.
VX_EXPORT TImageDimensions IntegerToImageDimension(int32_t n);

}  // namespace vx
