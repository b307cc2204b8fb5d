#pragma once
// Drawing routines of the styled controls and the tools: the sort triangle
// of column headers, colour gradients, the points of a crown, rectangles
// around a point, font-size conversions, block copies between images and
// painters, bitmaps as vector pictures (SVG), the characters a font can show,
// the screen's scale, and icon files read into image lists.
//
// Colours are TColor values (0x00BBGGRR; a top byte of 0xFF names a system
// colour; clNone is no colour). Rectangles are TRects: right and bottom just
// outside. "Canvas" is a QPainter that is active; it keeps the pen and brush
// a routine leaves it with, as a device context does. GUI thread only.
#include <QtCore/QByteArray>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/Point.h"
#include "platform/Rect.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {

class TQtCanvas;

// ---- shapes and geometry ----

// A triangle outlined with a pen of `colour` and filled with the canvas's
// brush. With half = width / 2 (truncated): pointing down, the corners are
// (x - half, y), (x + half, y) and the apex (x, y + height); otherwise
// (x - half, y + height), (x + half, y + height) and the apex (x, y).
VX_EXPORT void DrawATriangle(QPainter& canvas, TColor colour, TPoint apex, bool pointingDown, int32_t width,
                             int32_t height);

// Fills `rect` with up to `steps` + 1 bands going from colour1 to colour2,
// left to right (horizontal) or top to bottom. The number of steps is at
// most the rectangle's extent less one and at least 1; each band's colour
// is colour1 plus k / steps of the difference per channel (halves rounded to
// even), so the last band is colour2 exactly. A rectangle of no height draws
// nothing; one upside down is turned over. When a colour is clNone, the
// other fills the whole rectangle (colour1 when both are missing, which
// draws nothing).
VX_EXPORT void MyDrawGradient(QPainter& canvas, TColor colour1, TColor colour2, int32_t steps, TRect rect,
                              bool horizontal);

// Point i of a crown of n points round `centre`: at i * 360 / n degrees, 0
// straight below the centre, at `radius` for even i and 6/5 of it for odd i,
// worked in 32-bit floats and rounded (halves to even). The centre itself
// when n is not positive.
VX_EXPORT TPoint CrownPos(int32_t i, int32_t n, int32_t radius, TPoint centre);
// The rectangle reaching round(1.05 * a) above and below `centre` and
// round(1.05 * b) to its left and right.
VX_EXPORT TRect RectCentredOnPoint(TPoint centre, int32_t a, int32_t b);
// Each side moved inwards by n.
VX_EXPORT TRect ShrinkRect(const TRect& rect, int32_t n);

// A font size in points as a character height in tenths of a millimetre,
// negative: -trunc(size * 254 / 72). MapFontSize is the way back,
// trunc(height * 72 / 254).
VX_EXPORT int32_t MapFontHeight(int32_t size);
VX_EXPORT int32_t MapFontSize(int32_t height);

// ---- the screen ----

// The primary screen's logical pixels per inch; 96 without a screen.
VX_EXPORT int32_t ScreenPixelsPerInch();
// `size` (pixels at 96 per inch and a font scale of 1) for the screen's
// resolution and `fontScale`.
VX_EXPORT double ScreenScaled(int32_t size, double fontScale);

// ---- copies and pictures ----

// `bitmap` becomes the width x height region of `canvas` from (x, y); parts
// outside the canvas are transparent black.
VX_EXPORT void CopyARegionOfCanvasToABitmap(int32_t x, int32_t y, int32_t width, int32_t height, QImage& bitmap,
                                            const QImage& canvas);
// Replaces `rect` of the canvas with the bitmap's top-left part of that size
// (no blending; nothing outside the bitmap is copied).
VX_EXPORT void CopyABitmapToARegionOfCanvas(const TRect& rect, const QImage& bitmap, QPainter& canvas);

// The bitmap as a scalable picture: an SVG document of the bitmap's size
// with the bitmap drawn at (0, 0). The platform has no Windows metafiles;
// SVG is the vector format that other programs read. Empty for a null
// bitmap.
VX_EXPORT QByteArray ConvertBitmapToWindowsMetafile(const QImage& bitmap);
// The same, written to `fileName` (through a temporary file); false when
// the bitmap is null or the file cannot be written.
VX_EXPORT bool ConvertBitmapToWindowsMetafileAndSave(const QImage& bitmap, const std::u16string& fileName);

// Every code point from 0 to 0xFFFF (surrogates excepted) that the font
// itself has a glyph for, no fallback fonts counted, ascending. The caller
// owns the list; it is empty when the font cannot be loaded.
VX_EXPORT std::unique_ptr<TCardinalList> CharNums16BitViewableInFont(const QFont& font);
// The same for the canvas's current font.
VX_EXPORT std::unique_ptr<TCardinalList> CharNums16BitViewableInFont(TQtCanvas& canvas);

// ---- icon files and image lists ----

// One icon that may go into image lists.
struct T2StringAndIntArray {
  std::u16string icon_fname;
  std::u16string description;
  std::vector<int32_t> valid_icon_sizes;  // pixels
};

// For each entry of the icon file's directory, in file order, whose bit
// count is `bitCount`: the first of `wanted` that matches its size (a width
// byte equal to the size; 256 matches a width byte of 0, which is how the
// format writes 256). A size may come several times. Empty when the file
// cannot be read, is not an icon file (type 1) or has a directory cut short.
VX_EXPORT std::vector<int32_t> IconsizesInAnIconfile(const std::u16string& fileName, int32_t bitCount,
                                                     const std::vector<int32_t>& wanted);
VX_EXPORT bool DimensionIsInArrayOfValidIconSizes(int32_t size, const std::vector<int32_t>& sizes);
// The icon of an icon file at size x size: the image of that size with the
// most bits per pixel, else the largest image scaled. A null image when the
// file cannot be read as an icon.
VX_EXPORT QImage LoadIconFromFile(const std::u16string& fileName, int32_t size);
// Makes the image list "ImageList<size>" of size x size images from the
// entries whose icon file exists and whose valid sizes hold `size`, in order,
// and writes it as the resource file `fileName` when it holds at least one
// icon. Returns the indices of the entries that went in; empty when none
// did or the file could not be written.
VX_EXPORT std::vector<int32_t> SaveImageListFromListOfIconFiles(const std::vector<T2StringAndIntArray>& entries,
                                                                int32_t size, const std::u16string& fileName);

}  // namespace vx
