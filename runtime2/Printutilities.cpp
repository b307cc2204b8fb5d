/*
 * Implements the page-setting routines: names for orientation and units, date insertion into
 * header text, conversions between inches, centimetres and printer dots, and the setters that fill
 * a TVXPrinter_rec. Lengths are converted by multiplying in long double and rounding once through
 * Nearest, which holds results within 32 bits. Clamp32 holds 64-bit sums and differences the same
 * way. SetPrinterSizesToMargins combines FactorsFor, Scaled and Clamp32 to derive the area inside
 * the margins from the record's own units and device fields.
 */
#include "runtime2/Printutilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime1/strings/Generalruntime2const.h"

namespace vx {

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Callers form sums of two 32-bit values in int64_t, so an extreme rectangle saturates here
// instead of wrapping.
int32_t Clamp32(int64_t x) { return static_cast<int32_t>(std::clamp(x, kInt32Min, kInt32Max)); }

// x rounded to the nearest integer, halves to even (the default rounding
// mode), held within 32 bits; NaN gives 0.
int32_t Nearest(long double x) {
  if (std::isnan(x)) return 0;
  // nearbyint follows the current rounding mode; under the default mode 12.5 gives 12 and 13.5
  // gives 14.
  const long double r = std::nearbyint(x);
  // Testing before the cast keeps out-of-range values and infinities from an undefined conversion:
  // infinity gives INT32_MAX.
  if (r <= kInt32Min) return static_cast<int32_t>(kInt32Min);
  if (r >= kInt32Max) return static_cast<int32_t>(kInt32Max);
  return static_cast<int32_t>(r);
}

void CopyLine(eightywidechar& line, std::u16string_view text) {
  line.fill(0);
  // At most size()-1 units are copied, so the last element keeps its zero; 79 letters then a pair
  // (81 units) start at n = 80, end on a high surrogate and drop to 79.
  size_t n = std::min<size_t>(text.size(), line.size() - 1);
  // Never keep half of a surrogate pair.
  if (n < text.size() && n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  std::copy_n(text.begin(), n, line.begin());
}

// How many printer dots and how many millimetres one unit of the record's
// margins makes.
struct MarginFactors {
  float dots;
  float millimetres;
};

MarginFactors FactorsFor(const TVXPrinter_rec& rec) {
  // Inches give DotsPerInch dots and inch_to_mm millimetres per unit; centimetres give
  // DotsPerInch/inch_to_cm dots (about 236.22 at 600 dpi) and 10 millimetres; any other unit
  // counts as one of each.
  switch (rec.units) {
    case pmu_inches: return {static_cast<float>(rec.DotsPerInch), inch_to_mm};
    case pmu_centimetres:
      return {static_cast<float>(static_cast<long double>(rec.DotsPerInch) / inch_to_cm), 10.0f};
    default: return {1.0f, 1.0f};
  }
}

int32_t Scaled(float length, float factor) {
  return Nearest(static_cast<long double>(length) * factor);
}

}  // namespace

std::u16string OrientationToStr(print_orientation_type orientation) {
  switch (orientation) {
    case portrait: return std::u16string(_VXPortrait);
    case landscape: return std::u16string(_VXLandscape);
  }
  return {};
}

std::u16string UnitsToStr(TPrint_measurement_units units) {
  switch (units) {
    case pmu_inches: return std::u16string(_VXInches);
    case pmu_centimetres: return std::u16string(_VXCentimetres);
    case pmu_print_dots: return std::u16string(_VXPixels);
  }
  return {};
}

std::u16string FormattedWithDateStr(std::u16string_view text) { return FormattedWithDateStr(text, Date()); }

std::u16string FormattedWithDateStr(std::u16string_view text, TDateTime day) {
  std::u16string result(text);
  // Only the first, case-sensitive occurrence is replaced.
  const size_t at = result.find(kDatePlaceholder);
  if (at != std::u16string::npos) result.replace(at, kDatePlaceholder.size(), FormatDateTime(u"dd mmm yyyy", day));
  return result;
}

float DefaultMarginForUnits(TPrint_measurement_units units) {
  return units == pmu_centimetres ? inch_to_cm : 1.0f;
}

float PrintMarginValue(TPrint_measurement_units units, float dotsPerInch, float inches) {
  switch (units) {
    case pmu_centimetres: return static_cast<float>(static_cast<long double>(inches) * inch_to_cm);
    case pmu_print_dots: return static_cast<float>(static_cast<long double>(inches) * dotsPerInch);
    default: return inches;
  }
}

int32_t PixelWidth(TPrint_measurement_units units, int32_t dotsPerInch, float length) {
  // For centimetres the dot count is divided after the product: 2.54 cm at 600 dpi is 1524 / 2.54
  // = 600.
  const long double dots = static_cast<long double>(dotsPerInch) * length;
  switch (units) {
    case pmu_inches: return Nearest(dots);
    case pmu_centimetres: return Nearest(dots / inch_to_cm);
    case pmu_print_dots: return Nearest(length);
    default: return dotsPerInch;
  }
}

void InvertTheRect(TRect& rect) {
  // Taken in 64 bits: {0, INT32_MIN, 1, INT32_MAX} has height 2^32 - 1, so Right is held at
  // INT32_MAX and Bottom becomes INT32_MIN + 1.
  const int64_t width = int64_t{rect.Right} - rect.Left;
  const int64_t height = int64_t{rect.Bottom} - rect.Top;
  rect.Right = Clamp32(rect.Left + height);
  rect.Bottom = Clamp32(rect.Top + width);
}

void SetPrinterUnitsToDefault(TVXPrinter_rec& rec) {
  rec.units = UserDefaultMeasurements(0) ? pmu_centimetres : pmu_inches;
  const float margin = DefaultMarginForUnits(rec.units);
  rec.LeftMargin = rec.RightMargin = rec.TopMargin = rec.BottomMargin = margin;
  rec.monochrome = false;
  rec.orientation = portrait;
}

void SetOrientation(TVXPrinter_rec& rec, print_orientation_type orientation) { rec.orientation = orientation; }
void SetHeaderWanted(TVXPrinter_rec& rec, bool wanted) { rec.HeaderWanted = wanted; }
void SetFooterWanted(TVXPrinter_rec& rec, bool wanted) { rec.FooterWanted = wanted; }
void SetHeader(TVXPrinter_rec& rec, std::u16string_view text) { CopyLine(rec.Header, text); }
void SetFooter(TVXPrinter_rec& rec, std::u16string_view text) { CopyLine(rec.Footer, text); }

void SetMargins(TVXPrinter_rec& rec, float left, float top, float right, float bottom,
                TPrint_measurement_units units) {
  rec.units = units;
  rec.LeftMargin = left;
  rec.TopMargin = top;
  rec.RightMargin = right;
  rec.BottomMargin = bottom;
}

void SetPrinterSizesToMargins(TVXPrinter_rec& rec, float left, float top, float right, float bottom,
                              TPrint_measurement_units /*units*/) {
  // The factors come from rec.units, so these margins are read in the record's units whatever the
  // last argument says.
  const MarginFactors f = FactorsFor(rec);
  const TRect& dots = rec.print_area_in_print_dots;
  // Dot margins count from 0, not from print_area_in_print_dots's left and top: at 600 dpi in
  // inches, margins of 1 on a 5100-dot width give Left 600 and Right 4500.
  rec.print_to_area.Left = Scaled(left, f.dots);
  rec.print_to_area.Top = Scaled(top, f.dots);
  rec.print_to_area.Right = Clamp32(int64_t{dots.Right} - Scaled(right, f.dots));
  rec.print_to_area.Bottom = Clamp32(int64_t{dots.Bottom} - Scaled(bottom, f.dots));

  const TRect& mm = rec.print_area_MM;
  rec.print_to_area_MM.Left = Clamp32(int64_t{mm.Left} + Scaled(left, f.millimetres));
  rec.print_to_area_MM.Top = Clamp32(int64_t{mm.Top} + Scaled(top, f.millimetres));
  rec.print_to_area_MM.Right = Clamp32(int64_t{mm.Right} - Scaled(right, f.millimetres));
  rec.print_to_area_MM.Bottom = Clamp32(int64_t{mm.Bottom} - Scaled(bottom, f.millimetres));

  const TRect& area = rec.print_to_area;
  // Read from print_to_area after it is set; margins wider than the area leave these negative.
  rec.PrinterPrint_to_height = Clamp32(int64_t{area.Bottom} - area.Top);
  rec.PrinterPrint_to_Width = Clamp32(int64_t{area.Right} - area.Left);
}

void ComputePtoS_and_StoPRatios(TVXPrinter_rec& rec) {
  // Without a positive screen density the old ratio stays; 600 dpi over 96 pixels gives 6.25.
  if (rec.ScreenPixelsPerPolegada <= 0) return;
  rec.PrintToScreenRatio =
      static_cast<float>(static_cast<long double>(rec.DotsPerInch) / rec.ScreenPixelsPerPolegada);
}

}  // namespace vx
