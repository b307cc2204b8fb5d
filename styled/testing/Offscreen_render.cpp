/*
 * Test helpers that paint into an RGB32 image or grab a widget, save pictures as PNGs under
 * VX_PICTURES_DIR, and answer pixel questions. The counting and bounds queries all go through
 * ForPixels. It clips the area to the image and compares colours on their RGB bits only, so alpha
 * never changes a result.
 */
#include "styled/testing/Offscreen_render.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>

namespace vx::testing {

QImage RenderImage(QSize size, QColor background, const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the fill has to come before any painting.
  image.fill(background);
  QPainter painter(&image);
  paint(painter);
  // Ending the painter makes the painting complete in `image` before it is returned.
  painter.end();
  return image;
}

QImage GrabWidget(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::string SavePicture(const QImage& image, const std::string& name) {
  const QString folder = QStringLiteral(VX_PICTURES_DIR);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) return {};
  const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
  return image.save(path, "PNG") ? path.toStdString() : std::string();
}

namespace {

// Calls `visit` with every pixel of `area` inside the image whose colour
// (alpha ignored) is, or with `equal` false is not, `colour`.
template <class Visit>
void ForPixels(const QImage& image, const QRect& area, QColor colour, bool equal, Visit visit) {
  // Clipping keeps pixel() from being called outside the image; an area entirely outside visits
  // nothing.
  const QRect inside = area.intersected(image.rect());
  const QRgb wanted = colour.rgb() & 0xFFFFFF;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (((image.pixel(x, y) & 0xFFFFFF) == wanted) == equal) visit(x, y);
}

QRect Bounds(const QImage& image, const QRect& area, QColor colour, bool equal) {
  QRect bounds;
  // Uniting a null QRect with a pixel yields that pixel, so the first match starts the bounds.
  // With no match, the result stays empty.
  ForPixels(image, area, colour, equal, [&](int x, int y) { bounds = bounds.united(QRect(x, y, 1, 1)); });
  return bounds;
}

}  // namespace

int CountColour(const QImage& image, const QRect& area, QColor colour) {
  int count = 0;
  ForPixels(image, area, colour, true, [&](int, int) { ++count; });
  return count;
}

QRect ColourBounds(const QImage& image, const QRect& area, QColor colour) { return Bounds(image, area, colour, true); }

QRect InkBounds(const QImage& image, const QRect& area, QColor background) {
  return Bounds(image, area, background, false);
}

}  // namespace vx::testing
