#include "styled/Graphics_utilities.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtSvg/QSvgRenderer>
#include <cmath>
#include <set>

#include "platform/Files.h"
#include "platform/SystemColours.h"
#include "platform/TestTempFolder.h"
#include "runtime1/painting/Colour_utils.h"
#include "styled/Image_list.h"
#include "styled/Qt_canvas.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

using testing::ColourBounds;
using testing::CountColour;
using testing::RenderImage;
using testing::SavePicture;

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

std::u16string Icon(const char* name) { return FileNameToUtf16(std::string(VX_TESTDATA_DIR "/icons/") + name); }

QColor Rgb(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

TEST(GraphicsUtilities, TrianglesPointUpOrDownFromTheirApex) {
  struct Case {
    bool down;
    int32_t width;
    QRect bounds;  // for the apex (20, 10) and height 6
  };
  // Width 7 and width 8 both give a half-width of 3 and 4: the corners are
  // x - half and x + half.
  const Case cases[] = {
      {true, 7, QRect(17, 10, 7, 7)},
      {false, 7, QRect(17, 10, 7, 7)},
      {true, 8, QRect(16, 10, 9, 7)},
      {true, 1, QRect(20, 10, 1, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const QImage image = RenderImage({40, 30}, kWhite, [&](QPainter& p) {
      p.setBrush(Qt::blue);
      DrawATriangle(p, 0x0000FF, {20, 10}, c.down, c.width, 6);
    });
    const QRect red = ColourBounds(image, image.rect(), kRed);
    EXPECT_EQ(red, c.bounds);
    // The base is the full width on its row; the apex is one pixel.
    const int baseRow = c.down ? 10 : 16, apexRow = c.down ? 16 : 10;
    EXPECT_EQ(CountColour(image, QRect(0, baseRow, 40, 1), kRed), c.bounds.width());
    EXPECT_EQ(ColourBounds(image, QRect(0, apexRow, 40, 1), kRed), QRect(20, apexRow, 1, 1));
  }
}

// Gradients read back pixel by pixel along their direction.
TEST(GraphicsUtilities, GradientBandsFollowTheStepsAndEndInTheSecondColour) {
  const TColor face = static_cast<TColor>(0xFF00000F);
  struct Case {
    const char* name;
    TRect rect;
    int32_t steps;
    bool horizontal;
    TColor c1, c2;
    std::vector<uint32_t> along;  // expected 0x00BBGGRR of each pixel, left to right or top down
  };
  const Case cases[] = {
      // 10 steps over 5 pixels: extent 4, so 4 steps and 5 one-pixel bands.
      {"five_bands", {0, 0, 5, 3}, 10, true, 0x000000, 0x0000C8, {0x00, 0x32, 0x64, 0x96, 0xC8}},
      // k * 10 / 4 = 2.5 and 7.5: halves go to the even neighbour.
      {"halves_to_even", {0, 0, 5, 3}, 4, true, 0x000000, 0x00000A, {0, 2, 5, 8, 10}},
      // The same going down, in green.
      {"vertical", {0, 0, 3, 5}, 4, false, 0x000000, 0x000A00, {0, 0x200, 0x500, 0x800, 0xA00}},
      // 2 steps over 11 pixels: bands 6 wide from 0, 5 and 10, later ones on top.
      {"wide_bands",
       {0, 0, 11, 2},
       2,
       true,
       0x000000,
       0x640000,
       {0, 0, 0, 0, 0, 0x320000, 0x320000, 0x320000, 0x320000, 0x320000, 0x640000}},
      // Upside down is turned over.
      {"upside_down", {0, 5, 3, 0}, 4, false, 0x000000, 0x00000A, {0, 2, 5, 8, 10}},
      // A missing colour lets the other fill everything.
      {"first_missing", {0, 0, 4, 2}, 4, true, clNone, 0x123456, {0x123456, 0x123456, 0x123456, 0x123456}},
      {"second_missing", {0, 0, 4, 2}, 4, true, 0x654321, clNone, {0x654321, 0x654321, 0x654321, 0x654321}},
      {"both_missing", {0, 0, 4, 2}, 4, true, clNone, clNone, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
      // A system colour is resolved before mixing.
      {"system_colour", {0, 0, 2, 2}, 1, true, face, face, {GetSysColor(15), GetSysColor(15)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = RenderImage(
        {12, 6}, kWhite, [&](QPainter& p) { MyDrawGradient(p, c.c1, c.c2, c.steps, c.rect, c.horizontal); });
    const int across = std::abs(c.horizontal ? c.rect.Bottom - c.rect.Top : c.rect.Right - c.rect.Left);
    for (size_t k = 0; k < c.along.size(); ++k) {
      for (int j = 0; j < across; ++j) {
        const int x = c.horizontal ? static_cast<int>(k) : j, y = c.horizontal ? j : static_cast<int>(k);
        EXPECT_EQ(QColor(image.pixel(x, y)), Rgb(c.along[k])) << "pixel " << x << "," << y;
      }
    }
    // Nothing outside the rectangle.
    const int beyond = static_cast<int>(c.along.size());
    EXPECT_EQ(CountColour(image, c.horizontal ? QRect(beyond, 0, 12, 6) : QRect(0, beyond, 12, 6), kWhite),
              c.horizontal ? (12 - beyond) * 6 : 12 * (6 - beyond));
  }
  // A rectangle of no height draws nothing.
  const QImage flat = RenderImage({8, 8}, kWhite, [](QPainter& p) {
    MyDrawGradient(p, 0, 0xFF, 4, {0, 3, 8, 3}, true);
  });
  EXPECT_EQ(CountColour(flat, flat.rect(), kWhite), 64);
}

TEST(GraphicsUtilities, CrownPointsAlternateTheirRadius) {
  const TPoint centre{100, 100};
  EXPECT_EQ(CrownPos(0, 8, 10, centre), (TPoint{100, 110}));  // straight below
  EXPECT_EQ(CrownPos(2, 8, 10, centre), (TPoint{110, 100}));
  EXPECT_EQ(CrownPos(4, 8, 10, centre), (TPoint{100, 90}));   // straight above
  EXPECT_EQ(CrownPos(1, 8, 10, centre), (TPoint{108, 108}));  // 12 * sin 45 = 8.49
  for (int i = 0; i < 16; ++i) {
    const TPoint p = CrownPos(i, 16, 50, centre);
    const double r = std::hypot(p.X - 100, p.Y - 100);
    EXPECT_NEAR(r, i % 2 == 0 ? 50 : 60, 1.0) << i;
  }
  EXPECT_EQ(CrownPos(3, 0, 10, centre), centre);
}

TEST(GraphicsUtilities, RectanglesAndFontSizes) {
  // 1.05 * 10 = 10.5 and 1.05 * 30 = 31.5: halves go to the even neighbour.
  EXPECT_EQ(RectCentredOnPoint({50, 50}, 10, 20), (TRect{29, 40, 71, 60}));
  EXPECT_EQ(RectCentredOnPoint({50, 50}, 30, 0), (TRect{50, 18, 50, 82}));
  EXPECT_EQ(ShrinkRect({10, 20, 110, 220}, 5), (TRect{15, 25, 105, 215}));
  EXPECT_EQ(ShrinkRect({10, 20, 110, 220}, -2), (TRect{8, 18, 112, 222}));

  const struct {
    int32_t in, height, size;
  } fonts[] = {{12, -42, 3}, {42, -148, 11}, {10, -35, 2}, {0, 0, 0}, {-42, 148, -11}};
  for (const auto& f : fonts) {
    EXPECT_EQ(MapFontHeight(f.in), f.height) << f.in;
    EXPECT_EQ(MapFontSize(f.in), f.size) << f.in;
  }
}

TEST(GraphicsUtilities, CopiesBlocksBetweenImagesAndPainters) {
  QImage canvas(20, 10, QImage::Format_ARGB32);
  canvas.fill(Qt::red);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) canvas.setPixel(x, y, qRgb(0, 0, 255));
  QImage bitmap;
  CopyARegionOfCanvasToABitmap(8, 2, 6, 4, bitmap, canvas);
  ASSERT_EQ(bitmap.size(), QSize(6, 4));
  EXPECT_EQ(CountColour(bitmap, bitmap.rect(), kRed), 2 * 4);
  EXPECT_EQ(CountColour(bitmap, bitmap.rect(), QColor(0, 0, 255)), 4 * 4);

  // The bitmap replaces what was there, alpha included, and only its own
  // part of a larger rectangle is copied.
  QImage half(4, 4, QImage::Format_ARGB32);
  half.fill(qRgba(0, 255, 0, 128));
  QImage target(12, 12, QImage::Format_ARGB32);
  target.fill(qRgba(255, 255, 255, 255));
  QPainter painter(&target);
  CopyABitmapToARegionOfCanvas({2, 2, 10, 10}, half, painter);
  painter.end();
  EXPECT_EQ(target.pixel(3, 3), qRgba(0, 255, 0, 128));
  EXPECT_EQ(target.pixel(5, 5), qRgba(0, 255, 0, 128));
  EXPECT_EQ(target.pixel(6, 6), qRgba(255, 255, 255, 255));
  EXPECT_EQ(target.pixel(1, 1), qRgba(255, 255, 255, 255));
}

class GraphicsFiles : public TempFolderTest {};

// A bitmap saved as SVG and drawn again by Qt's SVG renderer gives the same
// colours where they are.
TEST_F(GraphicsFiles, BitmapsBecomeSvgPictures) {
  QImage bitmap(16, 8, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x) bitmap.setPixel(x, y, qRgb(0, 0, 255));
  const QByteArray svg = ConvertBitmapToWindowsMetafile(bitmap);
  ASSERT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(ConvertBitmapToWindowsMetafile(QImage()).isEmpty());

  const std::u16string file = Path("picture.svg");
  ASSERT_TRUE(ConvertBitmapToWindowsMetafileAndSave(bitmap, file));
  EXPECT_FALSE(ConvertBitmapToWindowsMetafileAndSave(bitmap, Path("no/such/folder/picture.svg")));
  QSvgRenderer renderer(QStringOf(file));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 16, 8));
  const QImage drawn = RenderImage({16, 8}, kWhite, [&](QPainter& p) { renderer.render(&p); });
  EXPECT_EQ(QColor(drawn.pixel(3, 4)), kRed);
  EXPECT_EQ(QColor(drawn.pixel(12, 4)), QColor(0, 0, 255));
}

// The font's characters against fontconfig's reading of the same font file.
TEST(GraphicsUtilities, CharactersOfAFontAgreeWithFontconfig) {
  const QFont font(QStringLiteral("DejaVu Sans"), 10);
  const std::unique_ptr<TCardinalList> ours = CharNums16BitViewableInFont(font);
  std::set<uint32_t> mine;
  for (int i = 0; i < ours->Count(); ++i) {
    if (i > 0) {
      ASSERT_LT(ours->GetAValue(i - 1), ours->GetAValue(i));
    }
    mine.insert(ours->GetAValue(i));
  }
  EXPECT_TRUE(mine.count(u'A') && mine.count(0x05D0) && mine.count(0x0627));  // Latin, Hebrew, Arabic
  EXPECT_FALSE(mine.count(0x4E00));                                           // no CJK

  QProcess match, query;
  match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"), font.family()});
  ASSERT_TRUE(match.waitForFinished());
  const QString file = QString::fromUtf8(match.readAllStandardOutput());
  query.start(QStringLiteral("fc-query"), {QStringLiteral("-f"), QStringLiteral("%{charset}"), file});
  ASSERT_TRUE(query.waitForFinished());
  std::set<uint32_t> theirs;
  for (const QString& range : QString::fromUtf8(query.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts)) {
    const QStringList ends = range.split(u'-');
    const uint32_t first = ends[0].toUInt(nullptr, 16), last = ends.back().toUInt(nullptr, 16);
    for (uint32_t c = first; c <= last && c <= 0xFFFF; ++c) theirs.insert(c);
  }
  ASSERT_GT(theirs.size(), 1000u);
  // Fontconfig never lists control characters, whatever the font maps.
  std::erase_if(mine, [](uint32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); });
  EXPECT_EQ(mine, theirs);
}

// ---- icon files ----

TEST(GraphicsUtilities, IconSizesComeFromTheDirectory) {
  const std::u16string five = Icon("five_entries.ico");
  struct Case {
    std::u16string file;
    int32_t bits;
    std::vector<int32_t> wanted, found;
  };
  const Case cases[] = {
      {five, 32, {16, 32, 48}, {16, 32, 16}},  // 16 red, 32 green, 16 magenta
      {five, 32, {256, 16}, {16, 256, 16}},    // the PNG's width byte is 0
      {five, 32, {16, 16}, {16, 16}},          // the first match per entry
      {five, 24, {32, 16}, {16}},
      {five, 8, {16, 32}, {}},
      {five, 32, {}, {}},
      {Icon("cursor.cur"), 32, {16}, {}},     // not an icon file
      {Icon("cut_short.ico"), 32, {16}, {}},  // directory cut short
      {Icon("absent.ico"), 32, {16}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(IconsizesInAnIconfile(c.file, c.bits, c.wanted), c.found);
  EXPECT_TRUE(DimensionIsInArrayOfValidIconSizes(24, {16, 24}));
  EXPECT_FALSE(DimensionIsInArrayOfValidIconSizes(20, {16, 24}));
}

TEST(GraphicsUtilities, IconsLoadAtTheWantedSize) {
  struct Case {
    int32_t size;
    QColor colour;  // of the middle pixel
    bool masked;    // the top-left corner is transparent
  };
  // Exact sizes pick the most bits (red before blue and magenta); 20 has no
  // image and comes from the largest, the 256-pixel PNG.
  const Case cases[] = {{16, kRed, true},
                        {32, QColor(0, 255, 0), true},
                        {256, QColor(255, 255, 0), false},
                        {20, QColor(255, 255, 0), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const QImage icon = LoadIconFromFile(Icon("five_entries.ico"), c.size);
    ASSERT_EQ(icon.size(), QSize(c.size, c.size));
    EXPECT_EQ(QColor(icon.pixel(c.size / 2, c.size / 2)), c.colour);
    EXPECT_EQ(qAlpha(icon.pixel(c.size / 2, c.size / 2)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), c.masked ? 0 : 255);
  }
  EXPECT_TRUE(LoadIconFromFile(Icon("cursor.cur"), 16).isNull());
  EXPECT_TRUE(LoadIconFromFile(Icon("absent.ico"), 16).isNull());
}

TEST_F(GraphicsFiles, IconFilesBecomeImageListResources) {
  const std::vector<T2StringAndIntArray> entries = {
      {Icon("five_entries.ico"), u"red", {16, 32}},
      {Icon("absent.ico"), u"missing", {16}},
      {Icon("five_entries.ico"), u"not at 16", {32}},
      {Icon("one_entry.ico"), u"cyan", {16}},
  };
  const std::u16string file = Path("ImageListMain16.res");
  EXPECT_EQ(SaveImageListFromListOfIconFiles(entries, 16, file), (std::vector<int32_t>{0, 3}));
  TImageList list(20, 20);
  ASSERT_TRUE(list.LoadFromResourceFile(file));
  EXPECT_EQ(list.Name(), u"ImageList16");
  EXPECT_EQ(list.Width(), 16);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(QColor(list.Image(0).pixel(8, 8)), kRed);
  EXPECT_EQ(QColor(list.Image(1).pixel(8, 8)), QColor(0, 255, 255));
  EXPECT_EQ(qAlpha(list.Image(1).pixel(1, 1)), 0);
  SavePicture(list.Image(0).scaled(64, 64), "icon_from_ico_16");

  // No icon fits: nothing is written.
  const std::u16string none = Path("none.res");
  EXPECT_TRUE(SaveImageListFromListOfIconFiles(entries, 48, none).empty());
  EXPECT_FALSE(FileExists(none));
}

}  // namespace
}  // namespace vx
