#pragma once
// Measuring text in a device context's current font, with the shapes of the
// platform's GetTextExtentPoint32W and GetTextExtentExPointW. A device
// context is anything that can measure a run of text; the canvases of the
// painting layer provide one, and tests use a fixed-width fake.
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};

class VX_EXPORT TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  // The extent of the whole text in the current font; false on failure.
  virtual bool TextExtent(std::u16string_view text, TSize& size) = 0;
};

using HDC = TTextMeasurer*;

// The extent of the first `count` units of `text`; false (size untouched)
// for a null context or text, a negative count, or a failed measurement.
VX_EXPORT bool GetTextExtentPoint32W(HDC dc, const char16_t* text, int count, TSize& size);

// `size` gets the extent of the first `count` units; `fit` the number of
// leading units whose extent stays within `maxExtent`; `dx[i]` the extent
// of the first i + 1 units, for those that fit. False as above.
VX_EXPORT bool GetTextExtentExPointW(HDC dc, const char16_t* text, int count, int maxExtent, int& fit,
                                     std::vector<int>& dx, TSize& size);

}  // namespace vx
