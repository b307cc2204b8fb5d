/*
 * Holds the process-wide image-size settings and converts between TImageDimensions values and
 * pixel sides, by indexing ImageDimensionSizes or by searching it in order.
 */
#include "runtime2/Tool_image_basics.h"

namespace vx {

TImageDimensions GlobalImageDimension = dim20;
int32_t GlobalImageHeight = 20;
float GlobalMonitorFontScale = 1.0f;

int32_t ImageDimensionToInteger(TImageDimensions d) {
  return d < kImageDimensionCount ? ImageDimensionSizes[d] : 0;
}

TImageDimensions IntegerToImageDimension(int32_t n) {
  for (int d = 0; d < kImageDimensionCount; ++d) {
    if (ImageDimensionSizes[d] == n) return static_cast<TImageDimensions>(d);
  }
  return dim16;
}

}  // namespace vx
