/*
 * Tests the Qt canvas by drawing into a white offscreen image and counting or bounding pixels of
 * given colours. It covers measuring as the font changes, fills, clipped right-aligned text, and
 * the runtime's text drawer laying out concordance lines and right-to-left cells on this canvas.
 * Each test also saves its picture.
 */
#include "styled/Qt_canvas.h"

#include <gtest/gtest.h>

#include "platform/SystemColours.h"
#include "runtime1/painting/Rtl_and_ltr_painting.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

using testing::ColourBounds;
using testing::CountColour;
using testing::InkBounds;
using testing::RenderImage;
using testing::SavePicture;

// The fill of every test image, against which ink is found.
const QColor kWhite(255, 255, 255);

// A canvas in DejaVu Sans 10 on a painter of a fresh image.
struct Drawing {
  // Members are built in declaration order, so the painter opens on an existing image and the
  // canvas reads an existing painter's font.
  explicit Drawing(QSize size) : image(size, QImage::Format_RGB32), painter(&image), canvas(&painter) {
    image.fill(kWhite);
    canvas.SetFontName(u"DejaVu Sans");
    canvas.SetFontSize(10);
  }
  QImage Done() {
    // Ending the painter finishes its drawing into the image before the image is read.
    painter.end();
    return image;
  }
  QImage image;
  QPainter painter;
  TQtCanvas canvas;
};

TEST(QtCanvas, MeasuresInTheCurrentFont) {
  Drawing d({100, 100});
  const TSize plain = d.canvas.Extent(u"Concordance");
  EXPECT_GT(plain.cx, 40);
  EXPECT_GT(plain.cy, 8);
  EXPECT_EQ(d.canvas.Extent(u"").cx, 0);
  ASSERT_TRUE(d.canvas.SetFontStyle({fsBold}));
  EXPECT_GT(d.canvas.Extent(u"Concordance").cx, plain.cx);
  EXPECT_TRUE(d.canvas.QtFont().bold());
  ASSERT_TRUE(d.canvas.SetFontStyle({}));
  // Going back to no style must give exactly the first extent, since the same name, size and style
  // find the same cached font.
  EXPECT_EQ(d.canvas.Extent(u"Concordance"), plain);
  ASSERT_TRUE(d.canvas.SetFontSize(20));
  EXPECT_GT(d.canvas.Extent(u"Concordance").cy, plain.cy);
}

TEST(QtCanvas, FillsBackgroundsAndClipsText) {
  Drawing d({200, 60});
  TQtCanvas& c = d.canvas;
  // A TColor keeps red in its low byte, so 0x0000FF is red and 0xFF0000 is blue.
  c.SetBrushColour(0x0000FF);  // red
  c.FillRect({0, 0, 10, 10});
  c.SetBrushStyle(bsClear);
  c.FillRect({20, 0, 30, 10});  // a clear brush fills nothing
  c.SetBrushStyle(bsSolid);
  c.SetBrushColour(static_cast<TColor>(0xFF00000F));  // the button face of the system scheme
  c.FillRect({40, 0, 50, 10});
  c.SetBrushColour(clNone);
  c.FillRect({60, 0, 70, 10});

  // Opaque: the text's cell is filled; transparent: only the letters.
  c.SetBrushColour(0xFF0000);  // blue
  c.SetFontColour(0x000000);
  c.SetBkMode(bk_opaque);
  c.TextOut(0, 20, 0, {}, u"abc");
  const TSize abc = c.Extent(u"abc");
  c.SetBkMode(bk_transparent);
  c.TextOut(100, 20, 0, {}, u"abc");
  // Right-aligned and clipped: "abcdef" ends at 190 and is cut at 170.
  c.SetTextAlign(TA_RIGHT);
  // The clip {150, 40, 170, 60} is QRect(150, 40, 20, 20), so the ink must lie in columns 150 to
  // 169.
  c.TextOut(190, 40, ETO_CLIPPED, {150, 40, 170, 60}, u"abcdef");
  const QImage image = d.Done();
  SavePicture(image, "qt_canvas_basics");

  // Check rectangles are x, y, width, height, so 100 pixels is the full 10 by 10 square.
  EXPECT_EQ(CountColour(image, {0, 0, 10, 10}, QColor(255, 0, 0)), 100);
  EXPECT_EQ(CountColour(image, {20, 0, 10, 10}, kWhite), 100);
  const uint32_t face = GetSysColor(15);
  // The system colour is unpacked in the same byte order as any TColor.
  EXPECT_EQ(CountColour(image, {40, 0, 10, 10}, QColor(face & 0xFF, (face >> 8) & 0xFF, face >> 16)), 100);
  EXPECT_EQ(CountColour(image, {60, 0, 10, 10}, kWhite), 100);
  // The opaque fill is exactly the text's cell: top left at (0, 20), with the size the extent
  // reports.
  EXPECT_EQ(ColourBounds(image, {0, 15, 100, 30}, QColor(0, 0, 255)), QRect(0, 20, abc.cx, abc.cy));
  EXPECT_EQ(CountColour(image, {100, 15, 100, 30}, QColor(0, 0, 255)), 0);
  EXPECT_FALSE(InkBounds(image, {100, 15, 100, 30}, kWhite).isEmpty());
  const QRect clipped = InkBounds(image, {0, 35, 200, 25}, kWhite);
  EXPECT_GE(clipped.left(), 150);
  EXPECT_LE(clipped.right(), 169);
  // Ink reaching column 160 shows the text was cut at the clip rather than left undrawn.
  EXPECT_GE(clipped.right(), 160);
}

// Concordance lines as a user sees them: the hit on a highlighted background
// starting at the centre (ending there for right-to-left text), its contexts
// around it, in Latin, Hebrew and Arabic with English words and numbers.
TEST(QtCanvas, ConcordanceLinesCentreTheirHits) {
  struct Line {
    const char16_t* text;
    const char16_t* hit;
    uint32_t lcid;
  };
  const Line lines[] = {
      {u"In the beginning God created the heaven and the earth. And the earth was without form", u"God", 0x0409},
      {u"and the LORD God formed man of the dust of the ground, and breathed into his nostrils", u"LORD", 0x0409},
      {u"בראשית ברא אלהים את השמים ואת הארץ, והארץ היתה תהו ובהו", u"אלהים", 0x040D},
      {u"בשנת 1611 יצא לאור תרגום King James של התנך, ובו 66 ספרים", u"תרגום", 0x040D},
      {u"في عام 2024 قرأ الطالب كتاب Moby Dick في 3 أيام فقط", u"كتاب", 0x0401},
      {u"قال المعلم إن رواية The Old Man and the Sea قصيرة، 127 صفحة فقط", u"رواية", 0x0401},
  };
  const TColor highlight = 0x004CFF;  // orange, 0x00BBGGRR
  const QColor highlightQ(0xFF, 0x4C, 0x00);
  constexpr int kWidth = 760, kRow = 28;
  Drawing d({kWidth, kRow * static_cast<int>(std::size(lines))});
  TMyTextDrawer drawer;
  std::vector<int32_t> hitWidths;
  for (size_t i = 0; i < std::size(lines); ++i) {
    const std::u16string text = lines[i].text;
    // Character positions count from 1. "God" is at index 17 of the first line, so the hit runs
    // from 18 to 20, with switch_off_at_char inclusive.
    const auto midpoint = static_cast<int32_t>(text.find(lines[i].hit)) + 1;
    const auto length = static_cast<int32_t>(std::u16string(lines[i].hit).size());
    TExtraFontList ranges;
    TExtraFontRec hit;
    hit.switch_on_at_char = midpoint;
    hit.switch_off_at_char = midpoint + length - 1;
    hit.colour_rec.colours = {0xFFFFFF, 0xFFFFFF, highlight, highlight};
    hit.default_typeface = {tf_bold};
    ranges.AddOne(hit);
    TRect R{0, static_cast<int32_t>(i) * kRow, kWidth, static_cast<int32_t>(i + 1) * kRow};
    drawer.DrawConcText(text, midpoint, length, &d.canvas, lines[i].lcid, &ranges, R, false, false, pra_screen);
    d.canvas.SetFontStyle({fsBold});
    // The hit is drawn bold, so its expected width is measured in bold before the style is set
    // back.
    hitWidths.push_back(d.canvas.Extent(lines[i].hit).cx);
    d.canvas.SetFontStyle({});
  }
  const QImage image = d.Done();
  ASSERT_FALSE(SavePicture(image, "concordance_lines").empty());

  // With a width of 760 the centre is column 380. Lines with lcid 0x0409 are checked as
  // left-to-right, with the hit starting there; the others must end at 379.
  const int centre = kWidth / 2;
  for (size_t i = 0; i < std::size(lines); ++i) {
    SCOPED_TRACE(i);
    const QRect row(0, static_cast<int>(i) * kRow, kWidth, kRow);
    const QRect lit = ColourBounds(image, row, highlightQ);
    ASSERT_FALSE(lit.isEmpty());
    // The highlighted span must be exactly as wide as the bold hit.
    EXPECT_EQ(lit.width(), hitWidths[i]);
    if (lines[i].lcid == 0x0409)
      EXPECT_EQ(lit.left(), centre);
    else
      EXPECT_EQ(lit.right(), centre - 1);
    // Context on both sides of the hit.
    const QRect ink = InkBounds(image, row, kWhite);
    // More than 20 pixels of ink beyond each side show that both contexts were drawn.
    EXPECT_LT(ink.left(), lit.left() - 20);
    EXPECT_GT(ink.right(), lit.right() + 20);
  }
}

// A right-to-left cell starts at its right margin; the same text wrapped
// starts each line there.
TEST(QtCanvas, RightToLeftTextStartsAtTheRightMargin) {
  Drawing d({300, 120});
  TMyTextDrawer drawer;
  const TRect one{0, 0, 300, 20}, wrapped{0, 30, 300, 120};
  drawer.DrawAChunkofText(u"שלום עולם", &d.canvas, true, false, false, false, default_aligned, 0x040D, one);
  const int32_t height = drawer.DrawAChunkofText(u"בראשית ברא אלהים את השמים ואת הארץ והארץ היתה תהו ובהו",
                                                 &d.canvas, true, true, false, false, default_aligned, 0x040D, wrapped);
  // The expected margin is the width of one "M" in the canvas's font after drawing.
  const int32_t margin = d.canvas.Extent(u"M").cx;
  const QImage image = d.Done();
  SavePicture(image, "right_to_left_cells");
  // The single line's ink must end within 3 pixels of the cell's right edge.
  EXPECT_GE(InkBounds(image, {0, 0, 300, 20}, kWhite).right(), 300 - 3);
  const int pitch = drawer.line_height + drawer.interline_spacing;
  int lines = 0;
  // Bands one pitch apart are scanned from the top of the wrapped cell until one holds no ink.
  // Each line must end at most 3 pixels left of the right margin and stay clear of the left
  // margin.
  for (QRect ink; !(ink = InkBounds(image, {0, 30 + lines * pitch, 300, drawer.line_height}, kWhite)).isEmpty();
       ++lines) {
    EXPECT_LE(ink.right(), 300 - margin) << lines;
    EXPECT_GE(ink.right(), 300 - margin - 3) << lines;
    EXPECT_GE(ink.left(), margin) << lines;
  }
  EXPECT_GE(lines, 2);
  // The returned height covers exactly the lines found, each a full pitch.
  EXPECT_EQ(height, lines * pitch);
}

}  // namespace
}  // namespace vx
