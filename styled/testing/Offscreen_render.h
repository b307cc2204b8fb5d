#pragma once
// Helpers of the styled package's tests: paint into an image or grab a
// widget, keep the picture as a PNG to look at, and read pixels. Pictures go
// to <build folder>/pictures/<name>.png. Fonts differ between machines, so
// tests assert what pixels can say (a colour present in an area, where ink
// begins) and never compare whole images.
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>

namespace vx::testing {

// An image of `size` filled with `background`, painted by `paint`.
QImage RenderImage(QSize size, QColor background, const std::function<void(QPainter&)>& paint);
// The widget as it shows, at its current size.
QImage GrabWidget(QWidget& widget);
// Writes the image as pictures/<name>.png; returns the path, empty on failure.
std::string SavePicture(const QImage& image, const std::string& name);

// Pixels of exactly `colour` (alpha ignored) inside `area`, and the smallest
// rectangle holding them (empty when there is none).
int CountColour(const QImage& image, const QRect& area, QColor colour);
QRect ColourBounds(const QImage& image, const QRect& area, QColor colour);
// The smallest rectangle holding every pixel of `area` that differs from
// `background`; empty when there is none.
QRect InkBounds(const QImage& image, const QRect& area, QColor background);

}  // namespace vx::testing
