#include "styled/Qt_canvas.h"

#include <QtCore/QRect>
#include <QtCore/QString>

namespace vx {

namespace {

QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

QFont FontFor(const TCanvasFont& font, const QFont& base) {
  QFont f(base);
  f.setFamily(QString::fromStdU16String(font.name));
  f.setPointSize(font.size);
  f.setBold(font.style.Contains(fsBold));
  f.setItalic(font.style.Contains(fsItalic));
  f.setUnderline(font.style.Contains(fsUnderline));
  f.setStrikeOut(font.style.Contains(fsStrikeOut));
  return f;
}

// A painter holding the state it had when the guard was made, whatever an
// operation changes.
class SavedPainter {
 public:
  explicit SavedPainter(QPainter* p) : fPainter(p) { fPainter->save(); }
  ~SavedPainter() { fPainter->restore(); }
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  QPainter* fPainter;
};

}  // namespace

std::optional<QColor> QColorOf(TColor colour) {
  if (colour == clNone) return std::nullopt;
  const uint32_t rgb = ColorToRGB(colour);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

TQtCanvas::TQtCanvas(QPainter* painter)
    : fPainter(painter), fFont(painter->font()), fMetrics(painter->font(), painter->device()) {
  TCanvasFont start;
  start.name = fFont.family().toStdU16String();
  start.size = fFont.pointSize() > 0 ? fFont.pointSize() : start.size;
  SetFontName(start.name);
  SetFontSize(start.size);
}

bool TQtCanvas::FontChanging(const TCanvasFont& wanted) {
  fFont = FontFor(wanted, fPainter->font());
  fMetrics = QFontMetrics(fFont, fPainter->device());
  fWidths.clear();
  return true;
}

int32_t TQtCanvas::Width(std::u16string_view text) {
  std::u16string key(text);
  const auto known = fWidths.find(key);
  if (known != fWidths.end()) return known->second;
  const int32_t width = fMetrics.horizontalAdvance(ToQString(text));
  // The cache only serves repeated words; a screenful never fills it, a long
  // measuring pass is kept from growing without end.
  if (fWidths.size() > 20000) fWidths.clear();
  fWidths.emplace(std::move(key), width);
  return width;
}

bool TQtCanvas::TextExtent(std::u16string_view text, TSize& size) {
  size = {Width(text), fMetrics.height()};
  return true;
}

void TQtCanvas::TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) {
  const int32_t width = Width(text);
  const QRect cell((TextAlign() & TA_RIGHT) ? x - width : x, y, width, fMetrics.height());
  SavedPainter saved(fPainter);
  if (options & ETO_CLIPPED) fPainter->setClipRect(ToQRect(clip), Qt::IntersectClip);
  if (BkMode() == bk_opaque && BrushStyle() == bsSolid) {
    if (const auto brush = QColorOf(BrushColour())) fPainter->fillRect(cell, *brush);
  }
  const auto ink = QColorOf(FontColour());
  if (!ink || text.empty()) return;
  fPainter->setPen(*ink);
  fPainter->setFont(fFont);
  fPainter->setLayoutDirection((options & ETO_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
  fPainter->drawText(cell, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     ToQString(text));
}

void TQtCanvas::FillRect(const TRect& r) {
  if (BrushStyle() != bsSolid) return;
  if (const auto brush = QColorOf(BrushColour())) fPainter->fillRect(ToQRect(r), *brush);
}

}  // namespace vx
