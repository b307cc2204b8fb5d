#include "platform/TextMeasure.h"

namespace vx {

bool GetTextExtentPoint32W(HDC dc, const char16_t* text, int count, TSize& size) {
  if (dc == nullptr || text == nullptr || count < 0) return false;
  TSize measured;
  if (!dc->TextExtent(std::u16string_view(text, static_cast<size_t>(count)), measured)) return false;
  size = measured;
  return true;
}

bool GetTextExtentExPointW(HDC dc, const char16_t* text, int count, int maxExtent, int& fit,
                           std::vector<int>& dx, TSize& size) {
  if (!GetTextExtentPoint32W(dc, text, count, size)) return false;
  dx.clear();
  // Extents grow with the prefix, so measuring stops at the first prefix
  // that no longer fits.
  for (int n = 1; n <= count; ++n) {
    TSize prefix;
    if (!dc->TextExtent(std::u16string_view(text, static_cast<size_t>(n)), prefix)) return false;
    if (prefix.cx > maxExtent) break;
    dx.push_back(prefix.cx);
  }
  fit = static_cast<int>(dx.size());
  return true;
}

}  // namespace vx
