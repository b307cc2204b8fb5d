/*
 * Implements the image list declared in the header. Add fits each picture to the list's size and
 * stores it as ARGB32. ToResourceBytes writes the resource format, and FromResourceBytes checks
 * it, parsing into locals and setting the members only after every check passes. The file routines
 * wrap these two with a QSaveFile commit and a bounded read.
 */
#include "styled/Image_list.h"

#include <QtCore/QSaveFile>
#include <QtGui/QPixmap>
#include <algorithm>

#include "platform/Files.h"
#include "styled/Qt_canvas.h"

namespace vx {

namespace {

constexpr char kMagic[4] = {'V', 'X', 'I', 'L'};
constexpr uint16_t kVersion = 1;
// Header bytes: 4 magic, 2 version, 2 width, 2 height, 1 flags, 1 reserved, 4 count and 2 name
// length, which add up to 18; the name starts here.
constexpr size_t kHeaderBytes = 18;
// The largest file read: far beyond any real list, and bounded so that a
// huge file is never read whole.
constexpr uint64_t kMaxFileBytes = uint64_t{512} << 20;

void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}
// Reads `size` bytes at `at` as a little-endian number, folding from the last byte down. For
// example, the bytes 0x10, 0x00 give 16. The caller must make sure that at + size lies within
// `bytes`.
uint32_t GetLE(std::string_view bytes, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

// Keeps each side within 1 .. kMaxSide, so the 16-bit header fields always hold it and a written
// list passes FromResourceBytes.
int32_t ClampSide(int32_t side) { return std::clamp(side, 1, TImageList::kMaxSide); }

}  // namespace

TImageList::TImageList(int32_t width, int32_t height) : fWidth(ClampSide(width)), fHeight(ClampSide(height)) {}

void TImageList::SetName(std::u16string_view name) { fName = name.substr(0, kMaxNameUnits); }

int32_t TImageList::Add(const QImage& image) {
  if (image.isNull()) return -1;
  // A same-size image is kept as it is. The conversion below then gives the ARGB32 rows that
  // ToResourceBytes reads as QRgb.
  QImage fitted = image.size() == QSize(fWidth, fHeight)
                      ? image
                      : image.scaled(fWidth, fHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  fImages.push_back(fitted.convertToFormat(QImage::Format_ARGB32));
  return Count() - 1;
}

QImage TImageList::Image(int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return fImages[static_cast<size_t>(index)];
}

QIcon TImageList::Icon(int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return QIcon(QPixmap::fromImage(fImages[static_cast<size_t>(index)]));
}

std::string TImageList::ToResourceBytes() const {
  std::string out(kMagic, sizeof kMagic);
  PutU16(out, kVersion);
  PutU16(out, static_cast<uint16_t>(fWidth));
  PutU16(out, static_cast<uint16_t>(fHeight));
  out.push_back(fDrawTransparent ? 1 : 0);
  out.push_back(0);
  PutU32(out, static_cast<uint32_t>(fImages.size()));
  PutU16(out, static_cast<uint16_t>(fName.size()));
  for (char16_t c : fName) PutU16(out, c);
  for (const QImage& image : fImages) {
    // Reads fWidth QRgb values per row, which relies on every stored image being fWidth x fHeight
    // ARGB32, as Add makes them.
    for (int y = 0; y < fHeight; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < fWidth; ++x) PutU32(out, row[x]);  // 0xAARRGGBB: bytes B, G, R, A
    }
  }
  return out;
}

bool TImageList::FromResourceBytes(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, 4) != std::string_view(kMagic, 4)) return false;
  const uint32_t version = GetLE(bytes, 4, 2), width = GetLE(bytes, 6, 2), height = GetLE(bytes, 8, 2);
  const uint32_t flags = GetLE(bytes, 10, 1), reserved = GetLE(bytes, 11, 1), count = GetLE(bytes, 12, 4);
  const size_t nameUnits = GetLE(bytes, 16, 2);
  if (version != kVersion || width < 1 || width > kMaxSide || height < 1 || height > kMaxSide || (flags & ~1u) != 0 ||
      reserved != 0 || nameUnits > kMaxNameUnits)
    return false;
  const size_t pixelsAt = kHeaderBytes + 2 * nameUnits;
  // Never zero, since width and height are at least 1. For example, an 8x8 list with a 2-unit name
  // has pixels from byte 22 and 256 bytes per image, so 534 bytes means a count of 2, while any
  // remainder refuses the file.
  const size_t imageBytes = size_t{width} * height * 4;
  // The count must be exactly what the bytes after the name hold.
  if (bytes.size() < pixelsAt || (bytes.size() - pixelsAt) / imageBytes != count ||
      (bytes.size() - pixelsAt) % imageBytes != 0)
    return false;

  std::u16string name;
  for (size_t i = 0; i < nameUnits; ++i) name.push_back(static_cast<char16_t>(GetLE(bytes, kHeaderBytes + 2 * i, 2)));
  std::vector<QImage> images;
  size_t at = pixelsAt;
  for (uint32_t n = 0; n < count; ++n) {
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x, at += 4) row[x] = GetLE(bytes, at, 4);
    }
    images.push_back(std::move(image));
  }
  // The members change only here, after every check, so refused bytes leave the list as it was.
  fWidth = static_cast<int32_t>(width);
  fHeight = static_cast<int32_t>(height);
  fDrawTransparent = (flags & 1) != 0;
  fName = std::move(name);
  fImages = std::move(images);
  return true;
}

bool TImageList::SaveToResourceFile(const std::u16string& fileName) const {
  QSaveFile file(QStringOf(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string bytes = ToResourceBytes();
  // A short write cancels the save, so the previous file stays; commit puts the new file in its
  // place.
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool TImageList::LoadFromResourceFile(const std::u16string& fileName) {
  std::string bytes;
  // The list changes only when both the bounded read and the parse succeed.
  return ReadFileBytes(fileName, bytes, kMaxFileBytes) && FromResourceBytes(bytes);
}

}  // namespace vx
