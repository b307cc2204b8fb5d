#include "styled/testing/Offscreen_render.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>

namespace vx::testing {

QImage RenderImage(QSize size, QColor background, const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  paint(painter);
  painter.end();
  return image;
}

QImage GrabWidget(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::string SavePicture(const QImage& image, const std::string& name) {
  const QString folder = QStringLiteral(VX_PICTURES_DIR);
  if (!QDir().mkpath(folder)) return {};
  const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
  return image.save(path, "PNG") ? path.toStdString() : std::string();
}

int CountColour(const QImage& image, const QRect& area, QColor colour) {
  const QRect inside = area.intersected(image.rect());
  const QRgb wanted = colour.rgb() & 0xFFFFFF;
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == wanted) ++count;
  return count;
}

QRect ColourBounds(const QImage& image, const QRect& area, QColor colour) {
  const QRect inside = area.intersected(image.rect());
  const QRgb wanted = colour.rgb() & 0xFFFFFF;
  QRect bounds;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == wanted) bounds = bounds.united(QRect(x, y, 1, 1));
  return bounds;
}

QRect InkBounds(const QImage& image, const QRect& area, QColor background) {
  const QRect inside = area.intersected(image.rect());
  const QRgb plain = background.rgb() & 0xFFFFFF;
  QRect bounds;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != plain) bounds = bounds.united(QRect(x, y, 1, 1));
  return bounds;
}

}  // namespace vx::testing
