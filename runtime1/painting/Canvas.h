#pragma once
// The drawing surface of the painting routines. Runtime code never talks to a
// window system: it draws on an ICanvas, which a host implements on its
// toolkit (the styled package's QPainter canvas) and tests and hosts without a
// screen implement with the fixed-width recording canvas (Recording_canvas).
//
// The model is the classic device context:
// - Coordinates are device pixels. A TRect's left and top are inside it, its
//   right and bottom just outside.
// - A text is placed by the top of its cell and by its left edge, or by its
//   right edge when the text alignment is TA_RIGHT. In opaque background mode
//   the text's cell is first filled with the brush colour (a clear brush
//   fills nothing); in transparent mode only the letters are drawn.
// - ETO_CLIPPED keeps a text inside its clip rectangle; ETO_RTLREADING lays it
//   out with a right-to-left paragraph direction (the text engine still puts
//   a left-to-right word inside it in its own order).
// - Colours are TColor values (0x00BBGGRR); a top byte of 0xFF names a system
//   colour (ColorToRGB resolves it) and clNone is no colour: a brush of clNone
//   fills nothing, a font of clNone draws nothing.
// - The state (brush, font, background mode, text alignment) lasts until it is
//   changed. A font change that the canvas cannot make fails and leaves the
//   previous font in place.
// A canvas belongs to the thread that paints with it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/Rect.h"
#include "platform/SmallSet.h"
#include "platform/TextMeasure.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = SmallSet<TFontStyle>;

enum TBrushStyle : uint8_t { bsSolid, bsClear };
enum TBkMode : uint8_t { bk_transparent = 1, bk_opaque = 2 };

// Text alignment reference (SetTextAlign).
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_RIGHT = 2;

// Options of TextOut (ExtTextOutW).
inline constexpr uint32_t ETO_CLIPPED = 0x0004;
inline constexpr uint32_t ETO_RTLREADING = 0x0080;

// Formats of DrawText (DrawTextW); always one line.
inline constexpr uint32_t DT_LEFT = 0x0000;
inline constexpr uint32_t DT_CENTER = 0x0001;
inline constexpr uint32_t DT_RIGHT = 0x0002;
inline constexpr uint32_t DT_VCENTER = 0x0004;
inline constexpr uint32_t DT_BOTTOM = 0x0008;
inline constexpr uint32_t DT_SINGLELINE = 0x0020;
inline constexpr uint32_t DT_NOPREFIX = 0x0800;
inline constexpr uint32_t DT_PATH_ELLIPSIS = 0x4000;
inline constexpr uint32_t DT_END_ELLIPSIS = 0x8000;
inline constexpr uint32_t DT_MODIFYSTRING = 0x10000;
inline constexpr uint32_t DT_RTLREADING = 0x20000;

// The ellipsis that shortened texts carry.
inline constexpr char16_t kEllipsis = u'\u2026';

// The 0x00BBGGRR value to paint with: a system colour resolved through the
// platform's scheme, any other value with its top byte cleared.
VX_EXPORT uint32_t ColorToRGB(TColor colour);

struct TCanvasFont {
  std::u16string name = u"DejaVu Sans";
  int32_t size = 10;  // points
  TColor colour = 0;
  TFontStyles style;
};

class VX_EXPORT ICanvas : public TTextMeasurer {
 public:
  // ---- what an implementation provides ----
  // TextExtent (TTextMeasurer): width and height of a text in the current font.
  // Draws `text` at (x, y) as the model above says; `clip` is used with ETO_CLIPPED.
  virtual void TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) = 0;
  // Fills `r` with the brush.
  virtual void FillRect(const TRect& r) = 0;

  // ---- state ----
  TColor BrushColour() const { return fBrushColour; }
  void SetBrushColour(TColor colour) { fBrushColour = colour; }
  TBrushStyle BrushStyle() const { return fBrushStyle; }
  void SetBrushStyle(TBrushStyle style) { fBrushStyle = style; }
  TBkMode BkMode() const { return fBkMode; }
  void SetBkMode(TBkMode mode) { fBkMode = mode; }
  uint32_t TextAlign() const { return fTextAlign; }
  void SetTextAlign(uint32_t align) { fTextAlign = align; }

  const TCanvasFont& Font() const { return fFont; }
  TColor FontColour() const { return fFont.colour; }
  void SetFontColour(TColor colour) { fFont.colour = colour; }
  TFontStyles FontStyle() const { return fFont.style; }
  // False, with the font unchanged, when the canvas cannot make the font.
  bool SetFontStyle(TFontStyles style);
  bool SetFontName(const std::u16string& name);
  bool SetFontSize(int32_t points);

  // ---- built on the primitives ----
  // The extent of `text`; {0, 0} when it cannot be measured.
  TSize Extent(std::u16string_view text);
  // Draws `text` on one line inside `rect`: left, centred (DT_CENTER) or right
  // (DT_RIGHT); at the top, centred (DT_VCENTER) or at the bottom (DT_BOTTOM);
  // clipped to the rectangle. A text too wide for it is shortened with an
  // ellipsis: at its end (DT_END_ELLIPSIS), or, keeping the part after the
  // last "\" or "/", inside the folders (DT_PATH_ELLIPSIS). With
  // DT_MODIFYSTRING `text` receives what was drawn. Returns the text's height.
  int32_t DrawText(std::u16string& text, const TRect& rect, uint32_t format);

 protected:
  // Told before the font changes; false refuses the change.
  virtual bool FontChanging(const TCanvasFont& wanted) {
    (void)wanted;
    return true;
  }

 private:
  bool ChangeFont(const TCanvasFont& wanted);

  TColor fBrushColour = 0xFFFFFF;
  TBrushStyle fBrushStyle = bsSolid;
  TBkMode fBkMode = bk_opaque;
  uint32_t fTextAlign = TA_LEFT;
  TCanvasFont fFont;
};

// The longest start of `text` that, followed by an ellipsis, is at most
// `width` wide, with the ellipsis (an ellipsis alone when nothing fits); the
// text itself when it fits.
VX_EXPORT std::u16string EndEllipsisText(ICanvas& canvas, std::u16string_view text, int32_t width);
// The same for a path: the folders are shortened from their end and the part
// from the last "\" or "/" kept; a path whose last part alone is too wide, or
// a text without folders, is shortened at its end.
VX_EXPORT std::u16string PathEllipsisText(ICanvas& canvas, std::u16string_view text, int32_t width);

}  // namespace vx
