#pragma once
// Page settings for the suite's printing: one record holds the chosen
// printer, the paper and printable areas, the margins in the user's units,
// an optional header and footer line, colour and orientation. The routines
// fill the record with defaults, set its parts, convert margins between
// inches, centimetres and printer dots, and derive the area inside the
// margins. Drawing the pages is the tools' business.
//
// Rounding: "nearest" is the nearest integer, halves to the even neighbour.
// Products of a single and an integer are formed in extended precision
// before rounding, so a length converted to dots and back is exact where the
// factors allow (2.54 cm at 600 dpi is 600 dots). Results beyond 32 bits are
// held at the nearest 32-bit limit rather than wrapping, and a NaN length
// gives 0. The routines test nothing else: margins larger than the printable
// area give a negative width or height, stored as it comes.
//
// Stored form of TVXPrinter_rec: 917 bytes, little-endian, the fields in
// declaration order without padding (Record_fields.h: ReadRecord,
// WriteRecord). Booleans are one byte, enumerations one byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/Export.h"
#include "platform/Rect.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

enum print_orientation_type : uint8_t { portrait, landscape };

// The paper's size in millimetres.
struct papersize_rec {
  static constexpr size_t kStoredSize = 8;
  int32_t MMwidth = 0;
  int32_t MMheight = 0;
};
template <class V>
void VisitFields(V& v, papersize_rec& r) {
  v(0, r.MMwidth, "MMwidth");
  v(4, r.MMheight, "MMheight");
}

// A printer's name, driver or port: 160 bytes of UTF-16, zero-terminated
// when shorter than 80 units. Nothing here reads or writes them.
using printer_name_field = std::array<char16_t, 80>;

struct TVXPrinter_rec {
  static constexpr size_t kStoredSize = 917;
  printer_name_field nome{};
  printer_name_field driver{};
  printer_name_field port{};
  int32_t PrinterPrint_to_Width = 0;   // the area inside the margins, in printer dots
  int32_t PrinterPrint_to_height = 0;
  int32_t ScreenPixelsPerPolegada = 0;  // screen pixels per inch
  int32_t DotsPerInch = 0;              // printer dots per inch
  TRect print_area_MM;             // the printable area, in millimetres
  TRect print_to_area_MM;          // the area inside the margins, in millimetres
  TRect print_to_area;             // the area inside the margins, in printer dots
  TRect print_area_in_print_dots;  // the printable area, in printer dots
  papersize_rec current_papersize;
  float PrintToScreenRatio = 0;  // printer dots per screen pixel
  bool HeaderWanted = false;
  bool FooterWanted = false;
  eightywidechar Header{};  // at most 80 characters, zero-terminated
  eightywidechar Footer{};
  float LeftMargin = 0;  // the margins, in `units`
  float RightMargin = 0;
  float TopMargin = 0;
  float BottomMargin = 0;
  TPrint_measurement_units units = pmu_inches;
  bool monochrome = false;
  print_orientation_type orientation = portrait;
};

namespace printutilities_detail {
template <class V>
void VisitRect(V& v, size_t at, TRect& r) {
  v(at, r.Left, "Left");
  v(at + 4, r.Top, "Top");
  v(at + 8, r.Right, "Right");
  v(at + 12, r.Bottom, "Bottom");
}
}  // namespace printutilities_detail

template <class V>
void VisitFields(V& v, TVXPrinter_rec& r) {
  using printutilities_detail::VisitRect;
  v(0, r.nome, "nome");
  v(160, r.driver, "driver");
  v(320, r.port, "port");
  v(480, r.PrinterPrint_to_Width, "PrinterPrint_to_Width");
  v(484, r.PrinterPrint_to_height, "PrinterPrint_to_height");
  v(488, r.ScreenPixelsPerPolegada, "ScreenPixelsPerPolegada");
  v(492, r.DotsPerInch, "DotsPerInch");
  VisitRect(v, 496, r.print_area_MM);
  VisitRect(v, 512, r.print_to_area_MM);
  VisitRect(v, 528, r.print_to_area);
  VisitRect(v, 544, r.print_area_in_print_dots);
  v(560, r.current_papersize, "current_papersize");
  v(568, r.PrintToScreenRatio, "PrintToScreenRatio");
  v(572, r.HeaderWanted, "HeaderWanted");
  v(573, r.FooterWanted, "FooterWanted");
  v(574, r.Header, "Header");
  v(736, r.Footer, "Footer");
  v(898, r.LeftMargin, "LeftMargin");
  v(902, r.RightMargin, "RightMargin");
  v(906, r.TopMargin, "TopMargin");
  v(910, r.BottomMargin, "BottomMargin");
  v(914, r.units, "units");
  v(915, r.monochrome, "monochrome");
  v(916, r.orientation, "orientation");
}

// ---- texts ----

// "portrait" or "landscape"; empty for any other value.
VX_EXPORT std::u16string OrientationToStr(print_orientation_type orientation);
// "inches", "centimetres" or "pixels"; empty for any other value.
VX_EXPORT std::u16string UnitsToStr(TPrint_measurement_units units);
// The text with its first "<date>" replaced by the day as "dd mmm yyyy" (two
// digits, the locale's abbreviated month name, four digits); a text without
// "<date>" comes back unchanged. Without a day, today.
VX_EXPORT std::u16string FormattedWithDateStr(std::u16string_view text);
VX_EXPORT std::u16string FormattedWithDateStr(std::u16string_view text, TDateTime day);
inline constexpr std::u16string_view kDatePlaceholder = u"<date>";

// ---- numbers ----

// 2.54 for centimetres; 1 for any other unit (an inch, or a printer dot).
VX_EXPORT float DefaultMarginForUnits(TPrint_measurement_units units);
// A length given in inches, expressed in `units` (unchanged for inches and
// any unknown unit).
VX_EXPORT float PrintMarginValue(TPrint_measurement_units units, float dotsPerInch, float inches);
// A length given in `units`, in printer dots; for an unknown unit, the dots
// per inch unchanged.
VX_EXPORT int32_t PixelWidth(TPrint_measurement_units units, int32_t dotsPerInch, float length);
// Swaps the rectangle's width and height, keeping its left and top.
VX_EXPORT void InvertTheRect(TRect& rect);

// ---- setting the record ----

// Units from the user's locale (centimetres where it measures in the metric
// system, else inches), the four margins DefaultMarginForUnits of them, in
// colour, portrait. Nothing else changes.
VX_EXPORT void SetPrinterUnitsToDefault(TVXPrinter_rec& rec);
VX_EXPORT void SetOrientation(TVXPrinter_rec& rec, print_orientation_type orientation);
VX_EXPORT void SetHeaderWanted(TVXPrinter_rec& rec, bool wanted);
VX_EXPORT void SetFooterWanted(TVXPrinter_rec& rec, bool wanted);
// The line is cleared, then holds the text's first 80 UTF-16 units (79 when
// the 80th would split a surrogate pair), zero-terminated.
VX_EXPORT void SetHeader(TVXPrinter_rec& rec, std::u16string_view text);
VX_EXPORT void SetFooter(TVXPrinter_rec& rec, std::u16string_view text);
// Stores the units and the four margins. Note the order: left, top, right,
// bottom.
VX_EXPORT void SetMargins(TVXPrinter_rec& rec, float left, float top, float right, float bottom,
                          TPrint_measurement_units units);
// Derives the area inside the margins (print_to_area in dots, measured from
// 0 at the left and top; print_to_area_MM inside print_area_MM) and its width
// and height, from margins given in the record's own `units` (the `units`
// argument takes no part) and the device fields DotsPerInch, print_area_MM
// and print_area_in_print_dots, which the caller fills first.
VX_EXPORT void SetPrinterSizesToMargins(TVXPrinter_rec& rec, float left, float top, float right, float bottom,
                                        TPrint_measurement_units units);
// PrintToScreenRatio = DotsPerInch / ScreenPixelsPerPolegada; left as it was
// while ScreenPixelsPerPolegada is not above 0.
VX_EXPORT void ComputePtoS_and_StoPRatios(TVXPrinter_rec& rec);

}  // namespace vx
