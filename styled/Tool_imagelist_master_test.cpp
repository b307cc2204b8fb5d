/*
 * Tests for rounding pixel sizes to image list sizes, the shared lists for each size, loading them
 * from resource files, putting list pictures on menus, buttons, status bar panels and tabs, and
 * reading image constants from a source file. The SharedImages fixture saves GlobalImageHeight and
 * GlobalImageDimension in SetUp and restores them in TearDown. It also empties every shared list,
 * so no pictures carry over into the next test. Each picture's index is coded into its red
 * channel, so a test can read back which list entry an icon came from.
 */
#include "styled/Tool_imagelist_master.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "platform/TestTempFolder.h"
#include "runtime2/Tool_imagelists.h"

namespace vx {
namespace {

// Keeps the image size in use and the shared lists as they were.
class SharedImages : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    savedHeight_ = GlobalImageHeight;
    savedDimension_ = GlobalImageDimension;
  }
  void TearDown() override {
    GlobalImageHeight = savedHeight_;
    GlobalImageDimension = savedDimension_;
    // The lists are globals. Clearing all kImageDimensionCount of them keeps the next test's
    // counts (the load test expects zeros) free of earlier images.
    for (int d = 0; d < kImageDimensionCount; ++d) SharedImageList(static_cast<TImageDimensions>(d)).Clear();
    TempFolderTest::TearDown();
  }
  // Fills the 20-pixel list with images whose red channel is their index.
  static void NumberedImages(int count) {
    TImageList& list = SharedImageList(dim20);
    list.Clear();
    for (int i = 0; i < count; ++i) {
      QImage image(20, 20, QImage::Format_ARGB32);
      // A single flat colour, so any pixel of the picture gives back its index.
      image.fill(qRgb(i, 100, 200));
      list.Add(image);
    }
  }
  // The index an icon was made from (its red channel); -1 for no icon.
  static int IndexOf(const QIcon& icon) {
    if (icon.isNull()) return -1;
    // Samples the centre at 20 pixels, the size that NumberedImages fills.
    return qRed(icon.pixmap(20, 20).toImage().pixel(10, 10));
  }

  // Placeholders; SetUp overwrites both before any test body runs.
  int32_t savedHeight_ = 20;
  TImageDimensions savedDimension_ = dim20;
};

TEST(ToolImagelistMaster, NearestImageSizes) {
  const struct {
    int32_t n;
    TImageDimensions d;
  } cases[] = {{0, dim16},  {17, dim16},  {18, dim20},  {21, dim20},   {22, dim24}, {26, dim24}, {27, dim32},
               {35, dim32}, {36, dim40},  {43, dim40},  {44, dim48},   {55, dim48}, {56, dim64}, {79, dim64},
               {80, dim96}, {111, dim96}, {112, dim20}, {5000, dim20}, {-3, dim20}};
  // Each size covers a band: up to 17 gives 16, 18 to 21 gives 20, and so on up to 80 to 111 for
  // 96. Anything outside 0 to 111 (112, 5000, -3) falls back to 20. Zero counts as 16, but a
  // negative value does not.
  for (const auto& c : cases) EXPECT_EQ(IntegerToNearestImageDimension(c.n), c.d) << c.n;
  // 30 lies in the 27 to 35 band, so 32. Like the dimension routine, a negative value gives 20.
  EXPECT_EQ(IntegerToNearestImageHeight(30), 32);
  EXPECT_EQ(IntegerToNearestImageHeight(-1), 20);
}

TEST_F(SharedImages, TheMainListFollowsTheImageHeight) {
  GlobalImageHeight = 24;
  EXPECT_EQ(ImageListMain().Width(), 24);
  // After ImageListMain is read, GlobalImageDimension is expected to name the list it chose.
  EXPECT_EQ(GlobalImageDimension, dim24);
  GlobalImageHeight = 17;  // not one of the sizes
  EXPECT_EQ(ImageListMain().Width(), 16);
  EXPECT_EQ(GlobalImageDimension, dim16);
  GlobalImageHeight = 20;
  EXPECT_EQ(ImageListMain_Times(2.0).Width(), 40);
  // 20 times 1.5 is 30, which lies in the 32 band.
  EXPECT_EQ(ImageListMain_Times(1.5).Width(), 32);  // 30 pixels
  GlobalImageHeight = 53;
  // 26 is the top of the 24 band; rounding up to 27 would have picked 32.
  EXPECT_EQ(ImageListMain_Times(0.5).Width(), 24);  // 26.5 rounds to the even 26
}

TEST_F(SharedImages, ListsLoadFromTheirResourceFiles) {
  // Writes a list of `images` blank square pictures of `side` pixels to `name` in the temp folder.
  auto save = [&](const char* name, int side, int images) {
    TImageList list(side, side);
    for (int i = 0; i < images; ++i) list.Add(QImage(side, side, QImage::Format_ARGB32));
    ASSERT_TRUE(list.SaveToResourceFile(Path(name)));
  };
  save("ImageListMain16.res", 16, 2);
  // The 24 list must refuse 16-pixel pictures, so it stays empty.
  save("ImageListMain24.res", 16, 1);  // images of the wrong size
  save("ImageListMain128.res", 128, 3);
  WriteBytes("ImageListMain20.res", "VXIL damaged");
  SharedImageList(dim32).Add(QImage(32, 32, QImage::Format_ARGB32));  // emptied by the load
  // The 2 counts the files that loaded (16 and 128). The damaged 20 file, the mis-sized 24 file
  // and the absent files do not count.
  EXPECT_EQ(LoadupAllTheImageLists(FileNameToUtf16(dir_.string())), 2);
  // Indices run from 16 pixels at 0 up to 128 at the last. Only the 16 and 128 lists hold images,
  // and the 32 list lost the picture added before the load.
  const int expected[kImageDimensionCount] = {2, 0, 0, 0, 0, 0, 0, 0, 3};
  for (int d = 0; d < kImageDimensionCount; ++d)
    EXPECT_EQ(SharedImageList(static_cast<TImageDimensions>(d)).Count(), expected[d]) << d;
  EXPECT_EQ(SharedImageList(dim16).Width(), 16);
}

TEST_F(SharedImages, MenuItemsComeOnceParentsFirstWithoutSeparators) {
  QMenu menu;
  QAction* open = menu.addAction(QStringLiteral("Open"));
  open->setData(49);
  menu.addSeparator();
  QMenu* sub = menu.addMenu(QStringLiteral("Tools"));
  sub->menuAction()->setData(-50);
  QAction* concord = sub->addAction(QStringLiteral("Concord"));
  concord->setData(305);
  sub->addSeparator();
  QAction* other = sub->addAction(QStringLiteral("Other"));
  other->setData(7);
  sub->addAction(open);  // already listed
  // The expected order has the parent before its children and no separators. `open` appears once,
  // although it sits in both menus.
  EXPECT_EQ(AllMenuItemsAsList(menu), (std::vector<QAction*>{open, sub->menuAction(), concord, other}));

  // Pictures by |tag| for 20 pixels: 49 -> 3, 50 -> 2, 305 -> 0, and 7 -> 17,
  // which the list of four does not hold.
  GlobalImageHeight = 20;
  NumberedImages(4);
  EXPECT_EQ(GetImagesListOfMenuItems(menu).size(), 4u);
  EXPECT_EQ(IndexOf(open->icon()), 3);
  EXPECT_EQ(IndexOf(sub->menuAction()->icon()), 2);
  EXPECT_EQ(IndexOf(concord->icon()), 0);
  // An index past the list's end leaves the icon null and does not raise.
  EXPECT_EQ(IndexOf(other->icon()), -1);
}

TEST_F(SharedImages, ControlsGetTheirPictures) {
  GlobalImageHeight = 20;
  NumberedImages(4);
  QWidget window;
  QToolBar toolbar(&window);
  auto* tool = new QToolButton(&toolbar);
  auto* label = new QLabel(QStringLiteral("text"), &window);
  SetImagesAndNumberForToolbarButton(toolbar, tool, 50);
  EXPECT_EQ(IndexOf(tool->icon()), 2);
  // Setting a button's picture also sets the toolbar's icon size to the list's size.
  EXPECT_EQ(toolbar.iconSize(), QSize(20, 20));
  // Widgets of the wrong type are expected to be left untouched, with no error.
  SetImagesAndNumberForToolbarButton(toolbar, label, 50);  // not a tool button
  EXPECT_EQ(label->text(), QStringLiteral("text"));

  auto* push = new QPushButton(QStringLiteral("Go"), &window);
  SetImagesAndNumberForButton(push, 305);
  EXPECT_EQ(IndexOf(push->icon()), 0);
  SetImagesAndNumberForButton(label, 305);
  EXPECT_EQ(label->text(), QStringLiteral("text"));

  QStatusBar bar(&window);
  auto* first = new QLabel(QStringLiteral("one"));
  auto* second = new QLabel(QStringLiteral("two"));
  bar.addWidget(first);
  bar.addWidget(second);
  // Panels count from zero, so 1 is the second label; the first keeps no pixmap.
  SetImagesAndNumberForStatusBarPanel(bar, 1, 49);
  EXPECT_EQ(qRed(second->pixmap().toImage().pixel(10, 10)), 3);
  EXPECT_TRUE(first->pixmap().isNull());
  // An index past the last panel is expected to be ignored without raising.
  SetImagesAndNumberForStatusBarPanel(bar, 2, 49);  // no third panel

  QTabWidget pager(&window);
  auto* page = new QWidget;
  pager.addTab(new QWidget, QStringLiteral("a"));
  pager.addTab(page, QStringLiteral("b"));
  // The tab is found by its page widget, not by its position; here that is tab 1.
  SetImagesAndNumberForAdvOfficePager(pager, page, 305);
  EXPECT_EQ(IndexOf(pager.tabIcon(1)), 0);
  EXPECT_TRUE(pager.tabIcon(0).isNull());

  QImage bitmap;
  EXPECT_TRUE(GetABitmap(3, bitmap));
  EXPECT_EQ(qRed(bitmap.pixel(0, 0)), 3);
  // Index 4 is past a list of four, so the call returns false and leaves `bitmap` as it was (still
  // picture 3).
  EXPECT_FALSE(GetABitmap(4, bitmap));
  EXPECT_EQ(qRed(bitmap.pixel(0, 0)), 3);
}

TEST_F(SharedImages, ImageConstantsOfASourceFile) {
  const std::u16string file = WriteBytes("master.pas",
                                         "unit master;\n"
                                         "  cm_Ignored : 1\n"
                                         "{ Master_ImageListNumbers start }\n"
                                         "  cm_Before : 3\n"
                                         "\n"
                                         "  cm_VerbexTag , cm_Concord : 5\n"
                                         "  cm_WordList : 6 ; with more\n"
                                         "  CM_Upper, other_name , cm_Two : 12\n"
                                         "  cm_Negative : -4\n"
                                         "  cm_NoColon\n"
                                         "  cm_Hex : $1F\n"
                                         "  cm_Last : 7\n"
                                         "// *** assumes this routine placed just after the list\n"
                                         "  cm_After : 9\n");
  // Reading starts at the cm_VerbexTag line, so cm_Ignored and cm_Before are not reported. Only
  // the names that begin with "cm_", in any case, are reported; other_name is not. Lines with text
  // after the number, a negative number or no colon give nothing. "$1F" is read as hexadecimal,
  // 31. Every name on a line shares that line's number.
  const std::vector<TNamedImageNumber> found = ComputeMASTER_16_ConstsForIcons(file);
  const std::vector<std::pair<std::u16string, int32_t>> expected = {
      {u"cm_VerbexTag", 5}, {u"cm_Concord", 5}, {u"CM_Upper", 12}, {u"cm_Two", 12}, {u"cm_Hex", 31}};
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].name, expected[i].first) << i;
    EXPECT_EQ(found[i].number, expected[i].second) << i;
  }
  // Without a "cm_VerbexTag" line the reading starts at the top.
  const std::u16string plain = WriteBytes("plain.pas", "cm_A, cm_B : 2\ncm_C:3\n");
  const std::vector<TNamedImageNumber> all = ComputeMASTER_16_ConstsForIcons(plain);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].name, u"cm_C");
  EXPECT_EQ(all[2].number, 3);
  // A missing file gives an empty list rather than an exception.
  EXPECT_TRUE(ComputeMASTER_16_ConstsForIcons(Path("absent.pas")).empty());
}

}  // namespace
}  // namespace vx
