/*
 * Tests the image list's resource byte format. A fixed two-image list must write exactly a
 * hand-built byte layout and read it back unchanged. Out-of-range sizes, names and images are
 * expected to be clamped or refused, and damaged bytes must be rejected without touching the list.
 * The file tests repeat the round trip through disk, with failures for a missing file, a missing
 * folder and a cut file.
 */
#include "styled/Image_list.h"

#include <gtest/gtest.h>

#include "platform/TestTempFolder.h"

namespace vx {
namespace {

// A list of two 2 x 1 images named "ab", with opaque, half and fully
// transparent pixels.
TImageList TwoImages() {
  TImageList list(2, 1);
  list.SetName(u"ab");
  // ARGB32 keeps each pixel's alpha, so the fully transparent blue and the half-transparent green
  // can be checked in the bytes and again after reading back.
  QImage first(2, 1, QImage::Format_ARGB32), second(2, 1, QImage::Format_ARGB32);
  first.setPixel(0, 0, qRgba(255, 0, 0, 255));
  first.setPixel(1, 0, qRgba(0, 0, 255, 0));
  second.setPixel(0, 0, qRgba(0, 255, 0, 128));
  second.setPixel(1, 0, qRgba(255, 255, 255, 255));
  list.Add(first);
  list.Add(second);
  return list;
}

// The same list written out field by field from the file layout.
constexpr char kTwoImagesLayout[] =
    "VXIL"
    "\x01\x00"  // version
    "\x02\x00"  // width
    "\x01\x00"  // height
    "\x01"      // drawn transparently
    "\x00"
    "\x02\x00\x00\x00"  // two images
    "\x02\x00"          // name of two units
    "a\x00"
    "b\x00"
    "\x00\x00\xFF\xFF"   // red, opaque (blue, green, red, alpha)
    "\xFF\x00\x00\x00"   // blue, fully transparent
    "\x00\xFF\x00\x80"   // green, half
    "\xFF\xFF\xFF\xFF";  // white
// The explicit length keeps the embedded zero bytes, where a plain C-string constructor would stop
// at the first one; the minus one drops the literal's closing NUL.
const std::string kTwoImagesBytes(kTwoImagesLayout, sizeof kTwoImagesLayout - 1);

TEST(ImageList, WritesTheResourceLayoutAndReadsItBack) {
  const TImageList list = TwoImages();
  EXPECT_EQ(list.ToResourceBytes(), kTwoImagesBytes);
  // Starting at 16 x 16 shows that the width and height read back come from the bytes, not from
  // the constructor.
  TImageList read(16, 16);
  ASSERT_TRUE(read.FromResourceBytes(kTwoImagesBytes));
  EXPECT_EQ(read.Width(), 2);
  EXPECT_EQ(read.Height(), 1);
  EXPECT_EQ(read.Name(), u"ab");
  EXPECT_TRUE(read.DrawTransparent());
  ASSERT_EQ(read.Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(read.Image(i), list.Image(i)) << i;
  // Writing the read list again must give the same bytes, so nothing is lost in either direction.
  EXPECT_EQ(read.ToResourceBytes(), kTwoImagesBytes);
}

TEST(ImageList, AddsImagesAtTheListsSize) {
  TImageList list(4, 4);
  QImage big(16, 8, QImage::Format_RGB32);
  big.fill(Qt::blue);
  // The 16 x 8 image is expected back at the list's 4 x 4 size, still blue in its middle, and Add
  // returns its index 0.
  EXPECT_EQ(list.Add(big), 0);
  EXPECT_EQ(list.Image(0).size(), QSize(4, 4));
  EXPECT_EQ(QColor(list.Image(0).pixel(2, 2)), QColor(Qt::blue));
  // A null image is refused with -1 and adds nothing, so index 1 stays empty, as do negative and
  // out-of-range indexes.
  EXPECT_EQ(list.Add(QImage()), -1);
  EXPECT_TRUE(list.Image(1).isNull());
  EXPECT_TRUE(list.Image(-1).isNull());
  EXPECT_TRUE(list.Icon(5).isNull());
  // Sizes are expected clamped to 1..256: width 0 becomes 1 and height 1000 becomes 256; a
  // 300-unit name keeps 255 units.
  EXPECT_EQ(TImageList(0, 1000).Width(), 1);
  EXPECT_EQ(TImageList(0, 1000).Height(), 256);
  list.SetName(std::u16string(300, u'x'));
  EXPECT_EQ(list.Name().size(), 255u);
}

// Bytes that break the layout are refused and change nothing.
TEST(ImageList, RefusesDamagedResources) {
  // Overwrites bytes of the valid layout at one offset, so each case damages exactly one field.
  auto with = [](size_t at, std::string bytes) {
    std::string s = kTwoImagesBytes;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  // Offsets follow the layout: magic 0, version 4, width 6, height 8, flag 10, reserved 11, count
  // 12, name length 16; keeping 17 bytes stops inside the name length.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header cut", kTwoImagesBytes.substr(0, 17)},
      {"magic", with(0, "VXIM")},
      {"version", with(4, std::string("\x02\x00", 2))},
      {"width 0", with(6, std::string("\x00\x00", 2))},
      {"height 257", with(8, std::string("\x01\x01", 2))},
      {"unknown flag", with(10, "\x03")},
      {"reserved byte", with(11, "\x01")},
      {"name too long", with(16, std::string("\x00\x01", 2))},
      {"name past the end", with(16, std::string("\xFF\x00", 2))},
      {"count too high", with(12, std::string("\x03\x00\x00\x00", 4))},
      {"huge count", with(12, "\xFF\xFF\xFF\xFF")},
      {"count too low", with(12, std::string("\x01\x00\x00\x00", 4))},
      {"last pixel cut", kTwoImagesBytes.substr(0, kTwoImagesBytes.size() - 1)},
      {"byte after the end", kTwoImagesBytes + std::string(1, '\0')},
  };
  // Each list starts as 3 x 3 with a name and one image, so any partial read would show in its
  // count, width or name.
  for (const auto& c : cases) {
    TImageList list(3, 3);
    list.SetName(u"kept");
    list.Add(QImage(3, 3, QImage::Format_ARGB32));
    EXPECT_FALSE(list.FromResourceBytes(c.bytes)) << c.name;
    EXPECT_EQ(list.Count(), 1) << c.name;
    EXPECT_EQ(list.Width(), 3) << c.name;
    EXPECT_EQ(list.Name(), u"kept") << c.name;
  }
}

class ImageListFiles : public TempFolderTest {};

TEST_F(ImageListFiles, SavesAndLoadsFiles) {
  const std::u16string file = Path("list.res");
  ASSERT_TRUE(TwoImages().SaveToResourceFile(file));
  EXPECT_EQ(ReadBytes("list.res"), kTwoImagesBytes);
  TImageList read(1, 1);
  EXPECT_TRUE(read.LoadFromResourceFile(file));
  EXPECT_EQ(read.Count(), 2);
  EXPECT_FALSE(read.LoadFromResourceFile(Path("absent.res")));
  EXPECT_FALSE(TwoImages().SaveToResourceFile(Path("no/such/folder/list.res")));
  // A failed load of damaged bytes leaves the list as it was.
  WriteBytes("cut.res", kTwoImagesBytes.substr(0, 30));
  // Thirty bytes hold the 22 of header and name plus the first image's two pixels but not the
  // second's, so the load fails and the two images read earlier stay.
  EXPECT_FALSE(read.LoadFromResourceFile(Path("cut.res")));
  EXPECT_EQ(read.Count(), 2);
}

}  // namespace
}  // namespace vx
