#pragma once
// An image list: pictures of one size, kept as 32-bit images whose alpha
// channel is the mask, and stored in image-list resource files of our own
// format.
//
// Resource file, all numbers little-endian:
//   offset  size  field
//   0       4     "VXIL"
//   4       2     version, 1
//   6       2     width of every image, 1 .. 256 pixels
//   8       2     height of every image, 1 .. 256 pixels
//   10      1     flags: bit 0 = drawn transparently; other bits 0
//   11      1     0
//   12      4     number of images
//   16      2     length of the list's name in UTF-16 units, 0 .. 255
//   18      2*n   the name, UTF-16LE
//   then, per image, width * height pixels, rows from the top, each pixel
//   four bytes blue, green, red, alpha (alpha not premultiplied; 0 is fully
//   masked).
// Nothing may follow the last image. A file that breaks any of these rules
// (a count the bytes cannot hold included) is refused whole and the list is
// left as it was. Files are written to a temporary file and renamed, so a
// failed save leaves the previous file.
//
// The list owns its images. Not bound to a thread, but QIcon and QPixmap
// (Icon) need the GUI thread.
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

class VX_EXPORT TImageList {
 public:
  static constexpr int32_t kMaxSide = 256;
  static constexpr size_t kMaxNameUnits = 255;

  // A list of width x height images (each clamped to 1 .. kMaxSide).
  TImageList(int32_t width, int32_t height);

  int32_t Width() const { return fWidth; }
  int32_t Height() const { return fHeight; }
  int32_t Count() const { return static_cast<int32_t>(fImages.size()); }
  const std::u16string& Name() const { return fName; }
  // Names longer than kMaxNameUnits are cut there.
  void SetName(std::u16string_view name);
  bool DrawTransparent() const { return fDrawTransparent; }
  void SetDrawTransparent(bool on) { fDrawTransparent = on; }

  // Appends the image, scaled smoothly to the list's size when it differs;
  // returns its index, -1 for a null image.
  int32_t Add(const QImage& image);
  // Image `index` as ARGB32 (not premultiplied); a null image outside
  // 0 .. Count-1.
  QImage Image(int32_t index) const;
  // The same as an icon; an empty icon outside 0 .. Count-1.
  QIcon Icon(int32_t index) const;
  void Clear() { fImages.clear(); }

  // The resource file's bytes, and reading them back (false, list
  // unchanged, for bytes that break the format).
  std::string ToResourceBytes() const;
  bool FromResourceBytes(std::string_view bytes);
  bool SaveToResourceFile(const std::u16string& fileName) const;
  bool LoadFromResourceFile(const std::u16string& fileName);

 private:
  int32_t fWidth;
  int32_t fHeight;
  bool fDrawTransparent = true;
  std::u16string fName;
  std::vector<QImage> fImages;  // each fWidth x fHeight, ARGB32
};

}  // namespace vx
