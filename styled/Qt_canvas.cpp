/*
 * Implements the runtime's canvas over a borrowed QPainter, along with helpers that convert UTF-16
 * text, colours and rectangles. FontChanging picks a per-font cache as fCurrent, and every
 * measuring and drawing call reads that cache. Within a font, each text's width and its prepared
 * layouts are filled in lazily, so every text is measured and shaped once per font.
 */
#include "styled/Qt_canvas.h"

#include <QtCore/QRect>
#include <QtCore/QString>

namespace vx {

namespace {

// Starts from the painter's font, so attributes the canvas record lacks stay as they were.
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
  // Copying is deleted so that each save is matched by exactly one restore.
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  QPainter* fPainter;
};

}  // namespace

// A TRect's right and bottom are exclusive: {150, 40, 170, 60} becomes QRect(150, 40, 20, 20),
// whose right() is 169, and ToTRect maps that back to {150, 40, 170, 60}.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QString QStringOf(std::u16string_view text) {
  // char16_t and QChar are both one UTF-16 code unit, so the buffer is read as is; the explicit
  // length keeps any embedded nulls.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::optional<QColor> QColorOf(TColor colour) {
  if (colour == clNone) return std::nullopt;
  // Red sits in the low byte and blue in bits 16 to 23: 0x004CFF gives red 0xFF, green 0x4C, blue
  // 0x00.
  const uint32_t rgb = ColorToRGB(colour);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

TQtCanvas::TQtCanvas(QPainter* painter) : fPainter(painter) {
  // FontChanging is called directly so that fCurrent is set before any measuring. A pixel-sized
  // painter font reports pointSize -1, and the record's size is then kept.
  TCanvasFont start = Font();
  start.name = painter->font().family().toStdU16String();
  if (painter->font().pointSize() > 0) start.size = painter->font().pointSize();
  FontChanging(start);
  SetFontName(start.name);
  SetFontSize(start.size);
}

bool TQtCanvas::FontChanging(const TCanvasFont& wanted) {
  // The NUL ends the name so it cannot run into the size and style bits, which follow as one code
  // unit each.
  std::u16string key = wanted.name;
  key += u'\0';
  key += static_cast<char16_t>(wanted.size);
  key += static_cast<char16_t>(wanted.style.ToBits());
  // operator[] inserts an empty pointer for a new key, which is filled from the painter's current
  // font and device. Every font is accepted.
  std::unique_ptr<FontCache>& cache = fFonts[key];
  if (!cache) cache = std::make_unique<FontCache>(FontFor(wanted, fPainter->font()), fPainter->device());
  fCurrent = cache.get();
  return true;
}

// A font's texts are dropped when there are many: they serve the words of a
// screenful, and a long measuring pass must not keep every text it saw.
constexpr size_t kCachedTexts = 20000;

TQtCanvas::TextInFont& TQtCanvas::Known(std::u16string_view text) {
  // The lookup goes by view through the transparent hash, so a hit allocates nothing. Past
  // kCachedTexts entries, all of the current font's texts are dropped; a new record's width of -1
  // means it has not been measured yet.
  auto& texts = fCurrent->texts;
  const auto known = texts.find(text);
  if (known != texts.end()) return known->second;
  if (texts.size() > kCachedTexts) texts.clear();
  return texts.emplace(std::u16string(text), TextInFont{}).first->second;
}

int32_t TQtCanvas::Width(std::u16string_view text) {
  TextInFont& known = Known(text);
  if (known.width < 0) known.width = fCurrent->metrics.horizontalAdvance(QStringOf(text));
  return known.width;
}

const QStaticText& TQtCanvas::Laid(std::u16string_view text, bool rightToLeft) {
  // Each direction has its own slot, prepared once with the painter's transform at that time,
  // unwrapped and as plain text.
  std::optional<QStaticText>& laid = rightToLeft ? Known(text).rightToLeft : Known(text).leftToRight;
  if (!laid) {
    laid.emplace(QStringOf(text));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    laid->setTextOption(option);
    laid->setTextFormat(Qt::PlainText);
    laid->prepare(fPainter->transform(), fCurrent->font);
  }
  return *laid;
}

bool TQtCanvas::TextExtent(std::u16string_view text, TSize& size) {
  // The height is the font's height and is the same for every text.
  size = {Width(text), fCurrent->metrics.height()};
  return true;
}

void TQtCanvas::TextOut(int32_t x, int32_t y, uint32_t options, const TRect& clip, std::u16string_view text) {
  const int32_t width = Width(text);
  // The cell is the text's width by the font's height, with y at its top. Under TA_RIGHT, x is the
  // right edge: x 190 and width 60 give a left of 130.
  const QRect cell((TextAlign() & TA_RIGHT) ? x - width : x, y, width, fCurrent->metrics.height());
  // Only a text reaching out of its clip rectangle needs the clip, and only
  // then the painter's state is saved.
  const bool clipping = (options & ETO_CLIPPED) && !ToQRect(clip).contains(cell);
  // Declared before drawing, so the clip is restored when the function returns, including on the
  // early return.
  std::optional<SavedPainter> saved;
  if (clipping) {
    saved.emplace(fPainter);
    fPainter->setClipRect(ToQRect(clip), Qt::IntersectClip);
  }
  // An opaque solid background fills the cell even when no letters follow.
  if (BkMode() == bk_opaque && BrushStyle() == bsSolid) {
    if (const auto brush = QColorOf(BrushColour())) fPainter->fillRect(cell, *brush);
  }
  const auto ink = QColorOf(FontColour());
  if (!ink || text.empty()) return;
  // Pen and font are set only when they differ from the painter's.
  if (fPainter->pen().color() != *ink || fPainter->pen().style() != Qt::SolidLine) fPainter->setPen(*ink);
  if (fPainter->font() != fCurrent->font) fPainter->setFont(fCurrent->font);
  fPainter->drawStaticText(cell.topLeft(), Laid(text, (options & ETO_RTLREADING) != 0));
}

void TQtCanvas::FillRect(const TRect& r) {
  // Only a solid brush paints, and clNone paints nothing.
  if (BrushStyle() != bsSolid) return;
  if (const auto brush = QColorOf(BrushColour())) fPainter->fillRect(ToQRect(r), *brush);
}

}  // namespace vx
