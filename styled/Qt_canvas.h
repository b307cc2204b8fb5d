#pragma once
// The runtime's canvas on a QPainter: the text drawer of the runtime package
// paints list items, grid cells and concordance lines through it.
//
// The painter is borrowed and must stay active while the canvas is used; the
// canvas sets the painter's pen, brush, font and clipping for each operation
// and restores them afterwards. Text is laid out by Qt's text engine, which
// shapes Arabic and orders the characters of each text by the bidirectional
// algorithm; ETO_RTLREADING gives that layout a right-to-left paragraph
// direction. Widths and heights come from QFontMetrics on the painter's
// device, so measuring and drawing agree. System colours (top byte 0xFF) are
// the platform's scheme (SystemColours.h). GUI thread only.
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Export.h"
#include "runtime1/painting/Canvas.h"
#include "runtime1/painting/Colour_utils.h"

namespace vx {

// The colour to paint a TColor with; nullopt for clNone.
VX_EXPORT std::optional<QColor> QColorOf(TColor colour);

class VX_EXPORT TQtCanvas : public ICanvas {
 public:
  // The canvas starts with the painter's font family and size.
  explicit TQtCanvas(QPainter* painter);

  bool TextExtent(std::u16string_view text, TSize& size) override;
  void TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) override;
  void FillRect(const TRect& r) override;

  QPainter* Painter() const { return fPainter; }
  const QFont& QtFont() const { return fFont; }

 protected:
  bool FontChanging(const TCanvasFont& wanted) override;

 private:
  int32_t Width(std::u16string_view text);

  QPainter* fPainter;
  QFont fFont;
  QFontMetrics fMetrics;
  // Widths of the texts measured in the current font: a concordance view
  // measures the same words again and again.
  std::unordered_map<std::u16string, int32_t> fWidths;
};

}  // namespace vx
