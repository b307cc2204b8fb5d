#pragma once
// The runtime's canvas on a QPainter: the text drawer of the runtime package
// paints list items, grid cells and concordance lines through it.
//
// The painter is borrowed and must stay active while the canvas is used. A
// text sets the painter's pen and font to its own and leaves them so; a
// clipped text restores the painter's clipping. Text is laid out by Qt's text engine, which
// shapes Arabic and orders the characters of each text by the bidirectional
// algorithm; ETO_RTLREADING gives that layout a right-to-left paragraph
// direction. Widths and heights come from QFontMetrics on the painter's
// device, so measuring and drawing agree. System colours (top byte 0xFF) are
// the platform's scheme (SystemColours.h). GUI thread only.
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QStaticText>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Export.h"
#include "runtime1/painting/Canvas.h"
#include "runtime1/painting/Colour_utils.h"

namespace vx {

// A UTF-16 text as a QString.
VX_EXPORT QString QStringOf(std::u16string_view text);
// The colour to paint a TColor with; nullopt for clNone.
VX_EXPORT std::optional<QColor> QColorOf(TColor colour);
// Rectangles both ways (a TRect's right and bottom are just outside it).
VX_EXPORT QRect ToQRect(const TRect& r);
VX_EXPORT TRect ToTRect(const QRect& r);

class VX_EXPORT TQtCanvas : public ICanvas {
 public:
  // The canvas starts with the painter's font family and size.
  explicit TQtCanvas(QPainter* painter);

  bool TextExtent(std::u16string_view text, TSize& size) override;
  void TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) override;
  void FillRect(const TRect& r) override;

  QPainter* Painter() const { return fPainter; }
  const QFont& QtFont() const { return fCurrent->font; }

 protected:
  bool FontChanging(const TCanvasFont& wanted) override;

 private:
  // What is known of one text in one font: its width and its layouts.
  struct TextInFont {
    int32_t width = -1;
    std::optional<QStaticText> leftToRight, rightToLeft;
  };
  // Looks texts up by a view, without making a string.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>()(s); }
  };
  // A font with its metrics and the texts measured and laid out in it. A
  // concordance view measures and draws the same words again and again, in
  // two or three fonts: Qt shapes each text once per font. Each font is kept
  // while the canvas lives.
  struct FontCache {
    FontCache(const QFont& f, QPaintDevice* device) : font(f), metrics(f, device) {}
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::u16string, TextInFont, TextHash, std::equal_to<>> texts;
  };

  TextInFont& Known(std::u16string_view text);
  int32_t Width(std::u16string_view text);
  const QStaticText& Laid(std::u16string_view text, bool rightToLeft);

  QPainter* fPainter;
  std::unordered_map<std::u16string, std::unique_ptr<FontCache>> fFonts;
  FontCache* fCurrent = nullptr;
};

}  // namespace vx
