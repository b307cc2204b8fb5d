/*
 * Painting helpers for a QPainter that imitate a device context: triangles, banded gradients,
 * crown and rectangle geometry, font-size and screen-scale arithmetic, and image copies. Bitmaps
 * can be written out as SVG through an atomically replaced file. A small reader of the ICO
 * directory lets the icon functions list sizes by colour depth, pick the best image of a given
 * size, and gather icons into a saved TImageList.
 */
#include "styled/Graphics_utilities.h"

#include <QtCore/QBuffer>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtGui/QPolygon>
#include <QtGui/QRawFont>
#include <QtGui/QScreen>
#include <QtSvg/QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/painting/Colour_utils.h"
#include "styled/Image_list.h"
#include "styled/Qt_canvas.h"

namespace vx {

namespace {

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// One channel (0 red, 1 green, 2 blue) of a 0x00BBGGRR value.
int Channel(uint32_t rgb, int channel) { return static_cast<int>((rgb >> (8 * channel)) & 0xFF); }

}  // namespace

void DrawATriangle(QPainter& canvas, TColor colour, TPoint apex, bool pointingDown, int32_t width, int32_t height) {
  // Integer half of the base, so an odd width loses a pixel: width 7 spans x-3 to x+3.
  const int32_t half = width / 2;
  const int x = apex.X, y = apex.Y;
  QPolygon corners;
  if (pointingDown)
    corners << QPoint(x - half, y) << QPoint(x + half, y) << QPoint(x, y + height);
  else
    corners << QPoint(x - half, y + height) << QPoint(x + half, y + height) << QPoint(x, y);
  // The fill uses the painter's current brush with no outline; the outline is drawn separately
  // below.
  canvas.setPen(Qt::NoPen);
  canvas.drawPolygon(corners);
  // The outline through every corner pixel, as a device context's pen
  // draws it (Qt's own polygon outline leaves out the right-most pixels).
  if (const auto pen = QColorOf(colour)) {
    canvas.setPen(QPen(*pen, 1, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i < 3; ++i) canvas.drawLine(corners[i], corners[(i + 1) % 3]);
  }
}

void MyDrawGradient(QPainter& canvas, TColor colour1, TColor colour2, int32_t steps, TRect rect, bool horizontal) {
  // A zero-height rect draws nothing. An upside-down rect is turned right way up first, but a zero
  // or negative width still draws nothing.
  if (rect.Top == rect.Bottom) return;
  if (rect.Bottom < rect.Top) std::swap(rect.Top, rect.Bottom);
  if (rect.Right <= rect.Left) return;
  // When exactly one colour is clNone, the rect is filled flat with the other. When QColorOf gives
  // no colour, nothing is drawn.
  if (colour1 == clNone || colour2 == clNone) {
    if (const auto fill = QColorOf(colour1 == clNone && colour2 != clNone ? colour2 : colour1))
      canvas.fillRect(ToQRect(rect), *fill);
    return;
  }
  const uint32_t rgb1 = ColorToRGB(colour1), rgb2 = ColorToRGB(colour2);
  // One less than the width (or height), and the step count is clamped to 1..extent. Example: Left
  // 0, Right 11 and 4 steps give extent 10 and band 2.5, with bands starting at 0, 2, 5, 7 and 10,
  // the last one cut off at the rect's edge.
  const int32_t extent = (horizontal ? rect.Right - rect.Left : rect.Bottom - rect.Top) - 1;
  steps = std::max(std::min(steps, extent), 1);
  const double band = static_cast<double>(extent) / steps;
  // Band plus one, rounded down, so each band overlaps the next instead of leaving a gap between
  // truncated starts: in the example, 3 pixels wide, covering 0 to 11.
  const auto bandLength = static_cast<int32_t>(band + 1);
  // steps + 1 bands run from colour1 at k = 0 to colour2 at k = steps. Red going from 0 to 255
  // over 4 steps gives 0, 64, 128, 191 and 255.
  for (int32_t k = 0; k <= steps; ++k) {
    int rgb[3];
    for (int c = 0; c < 3; ++c)
      rgb[c] = Channel(rgb1, c) + RoundHalfEven(static_cast<double>(k) * (Channel(rgb2, c) - Channel(rgb1, c)) / steps);
    const QColor colour(rgb[0], rgb[1], rgb[2]);
    // Pen and brush are left at the last band's colour when the function returns.
    canvas.setPen(colour);
    canvas.setBrush(colour);
    const auto p = static_cast<int32_t>(k * band);
    if (horizontal) {
      const int32_t from = rect.Left + p, to = std::min(from + bandLength, rect.Right);
      if (to > from) canvas.fillRect(QRect(from, rect.Top, to - from, rect.Bottom - rect.Top), colour);
    } else {
      const int32_t from = rect.Top + p, to = std::min(from + bandLength, rect.Bottom);
      if (to > from) canvas.fillRect(QRect(rect.Left, from, rect.Right - rect.Left, to - from), colour);
    }
  }
}

TPoint CrownPos(int32_t i, int32_t n, int32_t radius, TPoint centre) {
  if (n <= 0) return centre;
  // Point i of n, spaced evenly round the circle, with the angle measured from +Y towards +X; odd
  // points sit at 6/5 of the radius. With n 4, radius 10 and centre (0,0), i 0 gives (0,10) and i
  // 1 gives (12,0).
  const float degrees = static_cast<float>(i) * (360.0f / static_cast<float>(n));
  const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float r = (i % 2 == 0) ? static_cast<float>(radius) : static_cast<float>(radius) * 6.0f / 5.0f;
  return {centre.X + static_cast<int32_t>(std::nearbyint(std::sin(radians) * r)),
          centre.Y + static_cast<int32_t>(std::nearbyint(std::cos(radians) * r))};
}

TRect RectCentredOnPoint(TPoint centre, int32_t a, int32_t b) {
  // a sets the vertical and b the horizontal half-size, each enlarged by 5 per cent: a 20 gives
  // 21, and b 10 gives 10.5, which rounds to 10.
  const int32_t dy = RoundHalfEven(1.05 * a), dx = RoundHalfEven(1.05 * b);
  return {centre.X - dx, centre.Y - dy, centre.X + dx, centre.Y + dy};
}

TRect ShrinkRect(const TRect& rect, int32_t n) {
  // A positive n shrinks the rect and a negative n grows it.
  return {rect.Left + n, rect.Top + n, rect.Right - n, rect.Bottom - n};
}

// Integer arithmetic truncating toward zero, with the height negative. Size 12 gives -42, and
// MapFontSize(42) gives 11, so a round trip can lose a point.
int32_t MapFontHeight(int32_t size) { return static_cast<int32_t>(-(int64_t{size} * 254 / 72)); }
int32_t MapFontSize(int32_t height) { return static_cast<int32_t>(int64_t{height} * 72 / 254); }

int32_t ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int32_t>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

// Example: size 10 at scale 1.5 on a 144-per-inch screen gives 22.5; with no primary screen, 96
// per inch is assumed.
double ScreenScaled(int32_t size, double fontScale) { return size * fontScale * ScreenPixelsPerInch() / 96.0; }

void CopyARegionOfCanvasToABitmap(int32_t x, int32_t y, int32_t width, int32_t height, QImage& bitmap,
                                  const QImage& canvas) {
  bitmap = canvas.copy(x, y, width, height);
}

void CopyABitmapToARegionOfCanvas(const TRect& rect, const QImage& bitmap, QPainter& canvas) {
  // The source is the rect's size clipped to the bitmap, drawn at the rect's top-left; nothing
  // happens when they do not overlap.
  const QRect source = QRect(0, 0, rect.Right - rect.Left, rect.Bottom - rect.Top).intersected(bitmap.rect());
  if (source.isEmpty()) return;
  const QPainter::CompositionMode mode = canvas.compositionMode();
  // Source mode copies the pixels, alpha included, instead of blending them; the caller's mode is
  // restored afterwards.
  canvas.setCompositionMode(QPainter::CompositionMode_Source);
  canvas.drawImage(QPoint(rect.Left, rect.Top), bitmap, source);
  canvas.setCompositionMode(mode);
}

// The result is an SVG document in memory; a null image gives an empty array.
QByteArray ConvertBitmapToWindowsMetafile(const QImage& bitmap) {
  if (bitmap.isNull()) return {};
  QByteArray document;
  QBuffer buffer(&document);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // 96 per inch: one pixel of the bitmap is one CSS pixel of the picture.
  svg.setResolution(96);
  svg.setSize(bitmap.size());
  svg.setViewBox(QRect(QPoint(0, 0), bitmap.size()));
  QPainter painter(&svg);
  painter.drawImage(QPoint(0, 0), bitmap);
  painter.end();
  return document;
}

bool ConvertBitmapToWindowsMetafileAndSave(const QImage& bitmap, const std::u16string& fileName) {
  const QByteArray document = ConvertBitmapToWindowsMetafile(bitmap);
  if (document.isEmpty()) return false;
  // QSaveFile writes to a temporary file and replaces fileName only on commit, so a failed write
  // leaves any existing file as it was.
  QSaveFile file(QStringOf(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(document) != document.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

std::unique_ptr<TCardinalList> CharNums16BitViewableInFont(const QFont& font) {
  auto result = std::make_unique<TCardinalList>();
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return result;
  // Covers every code point of the Basic Multilingual Plane except the surrogate range, which
  // holds no characters on its own. An invalid raw font gives an empty list, not null.
  for (uint32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (raw.supportsCharacter(static_cast<char32_t>(c))) result->AddOne(c);
  }
  return result;
}

std::unique_ptr<TCardinalList> CharNums16BitViewableInFont(TQtCanvas& canvas) {
  return CharNums16BitViewableInFont(canvas.QtFont());
}

// ---- icon files ----

namespace {

// One entry of an icon file's directory.
struct IconEntry {
  int width;  // the width byte: 0 stands for 256
  int height;
  int bitCount;
  uint32_t dataSize;
};

int SideOf(int sizeByte) { return sizeByte == 0 ? 256 : sizeByte; }

// The directory of an icon file (type 1); false when the file cannot be
// read, is of another type or ends inside the directory.
bool ReadIconDirectory(const std::u16string& fileName, std::vector<IconEntry>& entries) {
  entries.clear();
  try {
    TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
    unsigned char header[6];
    if (file.Read(header, sizeof header) != sizeof header) return false;
    // Both fields are little-endian 16-bit values that follow two leading bytes.
    const int type = header[2] | (header[3] << 8), count = header[4] | (header[5] << 8);
    if (type != 1) return false;
    for (int i = 0; i < count; ++i) {
      unsigned char e[16];
      if (file.Read(e, sizeof e) != sizeof e) return false;
      const uint32_t dataSize = e[8] | (e[9] << 8) | (e[10] << 16) | (static_cast<uint32_t>(e[11]) << 24);
      // Bytes 0 and 1 hold width and height, bytes 6 and 7 the bit count, and bytes 8 to 11 the
      // data size, all little-endian.
      entries.push_back({e[0], e[1], e[6] | (e[7] << 8), dataSize});
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool SizeMatches(int32_t size, const IconEntry& entry) {
  return size == entry.width || (size == 256 && entry.width == 0);
}

}  // namespace

std::vector<int32_t> IconsizesInAnIconfile(const std::u16string& fileName, int32_t bitCount,
                                           const std::vector<int32_t>& wanted) {
  std::vector<IconEntry> entries;
  std::vector<int32_t> sizes;
  if (!ReadIconDirectory(fileName, entries)) return sizes;
  for (const IconEntry& entry : entries) {
    if (entry.bitCount != bitCount) continue;
    // Only the width is compared, and only the first matching wanted size counts. Two entries with
    // the same width and depth both add it, so duplicates are possible.
    const auto match = std::find_if(wanted.begin(), wanted.end(), [&](int32_t s) { return SizeMatches(s, entry); });
    if (match != wanted.end()) sizes.push_back(*match);
  }
  return sizes;
}

bool DimensionIsInArrayOfValidIconSizes(int32_t size, const std::vector<int32_t>& sizes) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

QImage LoadIconFromFile(const std::u16string& fileName, int32_t size) {
  std::vector<IconEntry> entries;
  if (size < 1 || !ReadIconDirectory(fileName, entries) || entries.empty()) return {};
  // The exact size with the most bits per pixel; else the largest image.
  int best = -1;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const IconEntry& e = entries[static_cast<size_t>(i)];
    // Strictly greater keeps the first of equal depths. The height must match too, so an entry of
    // the right width that is not square is passed over.
    if (SizeMatches(size, e) && SideOf(e.height) == size &&
        (best < 0 || e.bitCount > entries[static_cast<size_t>(best)].bitCount))
      best = i;
  }
  if (best < 0) {
    best = 0;
    // When no square image of the size exists, the widest entry is taken, the first one on ties.
    for (int i = 1; i < static_cast<int>(entries.size()); ++i)
      if (SideOf(entries[static_cast<size_t>(i)].width) > SideOf(entries[static_cast<size_t>(best)].width)) best = i;
  }
  QImageReader reader(QStringOf(fileName), "ico");
  // The directory index is used as the reader's image index.
  if (!reader.jumpToImage(best)) return {};
  QImage image = reader.read();
  if (image.isNull()) return {};
  // Any image that is not exactly size by size is stretched smoothly, ignoring its aspect ratio.
  if (image.size() != QSize(size, size))
    image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<int32_t> SaveImageListFromListOfIconFiles(const std::vector<T2StringAndIntArray>& entries, int32_t size,
                                                      const std::u16string& fileName) {
  TImageList list(size, size);
  list.SetName(u"ImageList" + IntToStr(size));
  list.SetDrawTransparent(true);
  std::vector<int32_t> added;
  for (size_t i = 0; i < entries.size(); ++i) {
    const T2StringAndIntArray& entry = entries[i];
    // An entry is skipped when its file is missing, when size is not among its valid sizes, or
    // when no image loads.
    if (!FileExists(entry.icon_fname) || !DimensionIsInArrayOfValidIconSizes(size, entry.valid_icon_sizes)) continue;
    const QImage icon = LoadIconFromFile(entry.icon_fname, size);
    if (icon.isNull()) continue;
    list.Add(icon);
    added.push_back(static_cast<int32_t>(i));
  }
  // The result is empty both when no icon loaded and when the save failed. Otherwise it holds the
  // indices into `entries` of the added icons, in image-list order.
  if (added.empty() || !list.SaveToResourceFile(fileName)) return {};
  return added;
}

}  // namespace vx
