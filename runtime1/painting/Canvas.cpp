/*
 * Implements the canvas helpers that sit on the drawing primitives. The font setters all go
 * through ChangeFont, which asks FontChanging before it stores the font. DrawText measures the
 * text, shortens it if needed, aligns it and then draws it with one TextOut. Shortening
 * binary-searches prefix lengths and measures each candidate with the canvas's own TextExtent, so
 * the result depends on the current font.
 */
#include "runtime1/painting/Canvas.h"

#include "platform/SystemColours.h"

namespace vx {

namespace {

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Cuts never fall between the two units of a surrogate pair.
size_t CharBoundaryAtOrBefore(std::u16string_view text, size_t n) {
  // A cut at index n that lands on a low surrogate would split a pair, so it moves back one unit
  // to before the high surrogate. An n equal to the size is always a boundary.
  if (n > 0 && n < text.size() && IsLowSurrogate(text[n])) --n;
  return n;
}

// The longest start of `head` (at most its length) such that start + tail is
// at most `width` wide; widths grow with the start, so a binary search does.
size_t LongestFittingStart(ICanvas& canvas, std::u16string_view head, std::u16string_view tail, int32_t width) {
  size_t low = 0, high = head.size();
  while (low < high) {
    // Rounding mid up keeps the loop moving when high is low + 1; mid = low would set low = mid
    // forever. For example, low 3 and high 4 give mid 4.
    const size_t mid = (low + high + 1) / 2;
    std::u16string candidate(head.substr(0, mid));
    candidate += tail;
    if (canvas.Extent(candidate).cx <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return CharBoundaryAtOrBefore(head, low);
}

}  // namespace

uint32_t ColorToRGB(TColor colour) {
  const auto value = static_cast<uint32_t>(colour);
  // A top byte of 0xFF marks a system colour whose index is the low byte: 0xFF00000F looks up
  // index 15.
  if ((value >> 24) == 0xFF) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0xFFFFFF;
}

bool ICanvas::ChangeFont(const TCanvasFont& wanted) {
  if (!FontChanging(wanted)) return false;
  fFont = wanted;
  return true;
}

bool ICanvas::SetFontStyle(TFontStyles style) {
  // A style equal to the current one returns true without asking FontChanging, so an unchanged
  // style never fails.
  if (style == fFont.style) return true;
  TCanvasFont wanted = fFont;
  wanted.style = style;
  return ChangeFont(wanted);
}

bool ICanvas::SetFontName(const std::u16string& name) {
  TCanvasFont wanted = fFont;
  wanted.name = name;
  return ChangeFont(wanted);
}

bool ICanvas::SetFontSize(int32_t points) {
  if (points <= 0) return false;
  TCanvasFont wanted = fFont;
  wanted.size = points;
  return ChangeFont(wanted);
}

TSize ICanvas::Extent(std::u16string_view text) {
  TSize size;
  // A failed measurement gives {0, 0}, so a text that cannot be measured counts as fitting any
  // rectangle of non-negative width.
  if (!TextExtent(text, size)) return {};
  return size;
}

int32_t ICanvas::DrawText(std::u16string& text, const TRect& rect, uint32_t format) {
  const int32_t width = rect.Right - rect.Left;
  std::u16string shown = text;
  TSize size = Extent(shown);
  if (size.cx > width) {
    if (format & DT_PATH_ELLIPSIS)
      shown = PathEllipsisText(*this, shown, width);
    else if (format & DT_END_ELLIPSIS)
      shown = EndEllipsisText(*this, shown, width);
    size = Extent(shown);
  }
  int32_t x = rect.Left;
  if (format & DT_CENTER)
    x = rect.Left + (width - size.cx) / 2;
  else if (format & DT_RIGHT)
    x = rect.Right - size.cx;
  int32_t y = rect.Top;
  if (format & DT_VCENTER)
    y = rect.Top + (rect.Bottom - rect.Top - size.cy) / 2;
  else if (format & DT_BOTTOM)
    y = rect.Bottom - size.cy;

  // The computed x is a left edge, so the alignment is forced to TA_LEFT for this TextOut and
  // restored afterwards, leaving the caller's state as it was.
  const uint32_t savedAlign = TextAlign();
  SetTextAlign(TA_LEFT);
  TextOut(x, y, ETO_CLIPPED | ((format & DT_RTLREADING) ? ETO_RTLREADING : 0), rect, shown);
  SetTextAlign(savedAlign);
  if (format & DT_MODIFYSTRING) text = shown;
  return size.cy;
}

std::u16string EndEllipsisText(ICanvas& canvas, std::u16string_view text, int32_t width) {
  if (canvas.Extent(text).cx <= width) return std::u16string(text);
  const std::u16string ellipsis(1, kEllipsis);
  std::u16string shown(text.substr(0, LongestFittingStart(canvas, text, ellipsis, width)));
  return shown + ellipsis;
}

std::u16string PathEllipsisText(ICanvas& canvas, std::u16string_view text, int32_t width) {
  if (canvas.Extent(text).cx <= width) return std::u16string(text);
  const size_t slash = text.find_last_of(u"\\/");
  // With no separator, or only one at index 0, there are no folders to shorten, so the whole text
  // is cut at its end.
  if (slash == std::u16string_view::npos || slash == 0) return EndEllipsisText(canvas, text, width);
  std::u16string tail(1, kEllipsis);
  tail += text.substr(slash);
  // When the ellipsis plus the last part is already too wide, that tail is itself cut at its end.
  // With 5 cells of width, "…\name.txt" becomes "…\na…".
  if (canvas.Extent(tail).cx > width) return EndEllipsisText(canvas, tail, width);
  const std::u16string_view head = text.substr(0, slash);
  return std::u16string(head.substr(0, LongestFittingStart(canvas, head, tail, width))) + tail;
}

}  // namespace vx
