/*
 * Tests the colour list box and combo against the shared table MyColourArray: their models,
 * sorting on shared and private tables, selection by colour, item height and texts, offscreen
 * painting of swatches, placement and state of the combo's label, and registration. Sorted orders
 * are checked against a reference file read into a map of named line lists. Each control is
 * created with `new` as a child of the fixture's window and is destroyed with it. Tests may
 * re-sort the process-wide table, so the fixture rebuilds it after each test.
 */
#include "styled/Colourlistboxesandcombos.h"

#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <fstream>
#include <map>

#include "runtime1/painting/Tms_utils.h"
#include "styled/Component_registry.h"
#include "styled/Graphics_utilities.h"
#include "styled/Qt_canvas.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

using testing::ColourBounds;
using testing::CountColour;
using testing::GrabWidget;
using testing::RenderImage;
using testing::SavePicture;

// Turns a TColor into a QColor so that rendered pixels can be compared with it.
QColor Q(TColor c) { return *QColorOf(c); }

// Lower-cases ASCII and writes '?' for any other unit, so that table names compare with the
// reference file's lines; "AliceBlue" becomes "aliceblue".
std::string Lower(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out += static_cast<char>(c < 0x80 ? std::tolower(static_cast<int>(c)) : '?');
  return out;
}

std::vector<std::string> Names(const TMyColourArray& table) {
  std::vector<std::string> names;
  for (const auto& e : table) names.push_back(Lower(e.name));
  return names;
}

// testdata/colours/orders.txt: the table and its sorted orders, by Python.
std::map<std::string, std::vector<std::string>> ReferenceOrders() {
  // If the file cannot be opened, the loop reads nothing, the map stays empty, and the first `.at`
  // throws, which fails the test.
  std::ifstream in(VX_TESTDATA_DIR "/colours/orders.txt");
  std::map<std::string, std::vector<std::string>> orders;
  std::string line, kind;
  while (std::getline(in, line)) {
    // A "[hue]" line starts the list keyed "hue"; every other line, empty ones included, is
    // appended to the current list, and lines before any header go under the empty key.
    if (!line.empty() && line.front() == '[')
      kind = line.substr(1, line.size() - 2);
    else
      orders[kind].push_back(line);
  }
  return orders;
}

// Looks up by name, so it still finds the right value after the shared table has been re-sorted.
TColor ColourNamed(std::u16string_view name) { return ColourOfAMyColourArrayName(name, MyColourArray); }

// Every test leaves MyColourArray in its built order.
class ColourControls : public ::testing::Test {
 protected:
  // Needed because a test sorts the shared table, which every later control and test would
  // otherwise see.
  void TearDown() override { FillMyColourArray(MyColourArray); }
  QWidget window;
};

TEST_F(ColourControls, ModelsListEveryNamedColourInTableOrder) {
  const auto reference = ReferenceOrders();
  // 144 entries, so 143 is the last valid index and 144 is just past the end in the tests below.
  ASSERT_EQ(reference.at("table").size(), 144u);
  EXPECT_EQ(Names(MyColourArray), reference.at("table"));

  auto* list = new TColourSharingListbox(&window);
  auto* combo = new TColourSharingCombo(&window);
  // Fatal mode aborts as soon as the model breaks the QAbstractItemModel contract.
  QAbstractItemModelTester listTester(list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QAbstractItemModelTester comboTester(combo->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (QAbstractItemModel* model : {list->model(), combo->model()}) {
    ASSERT_EQ(model->rowCount(), 144);
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex i = model->index(row, 0);
      EXPECT_EQ(i.data().toString().toStdU16String(), MyColourArray[static_cast<size_t>(row)].name);
      EXPECT_EQ(i.data(TColourTableModel::kColourRole).toInt(), MyColourArray[static_cast<size_t>(row)].colour);
    }
  }
  EXPECT_EQ(list->size(), QSize(80, 70));
}

// Each order against Python's sorted on the same table, on a private copy
// that leaves the shared table and its other users alone.
TEST_F(ColourControls, PrivateCopiesSortWithoutDisturbingTheSharedTable) {
  const auto reference = ReferenceOrders();
  // This combo keeps sharing throughout, to show that private sorts never reach the shared table.
  auto* sharing = new TColourSharingCombo(&window);
  const struct {
    TColorArraySortType kind;
    const char* name;
  } kinds[] = {{csName, "name"}, {csValue, "value"}, {csHue, "hue"}, {csLuminance, "luminance"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    auto* list = new TColourSharingListbox(&window);
    auto* combo = new TColourSharingCombo(&window);
    // Switching sharing off copies the shared table, so the sorts below change only the copies.
    list->SetUseSharedArray(false);
    combo->SetUseSharedArray(false);
    list->SortTheColours(k.kind);
    combo->SortTheColours(k.kind);
    EXPECT_EQ(Names(list->ColourTable()), reference.at(k.name));
    EXPECT_EQ(Names(combo->ColourTable()), reference.at(k.name));
    // The model must be refreshed after the sort, so row 0 shows the copy's new first name.
    EXPECT_EQ(combo->model()->index(0, 0).data().toString().toStdU16String(), combo->ColourTable()[0].name);
    EXPECT_EQ(Names(MyColourArray), reference.at("table"));
    EXPECT_EQ(Names(sharing->ColourTable()), reference.at("table"));
    // Sorted reads the shared table even though this list uses its own, so it stays false here.
    EXPECT_FALSE(list->Sorted());
  }
  // Sorting a shared table sorts it for everyone.
  auto* list = new TColourSharingListbox(&window);
  sharing->SortTheColours(csValue);
  EXPECT_EQ(Names(MyColourArray), reference.at("value"));
  // An ascending sort by value puts 0 first.
  EXPECT_EQ(list->GetAColour(0), 0);  // black comes first
  EXPECT_TRUE(list->Sorted());
  // A private copy is taken from the shared table as it stands, and kept.
  list->SetUseSharedArray(false);
  list->SetUseSharedArray(true);
  list->SetUseSharedArray(false);
  EXPECT_EQ(Names(list->ColourTable()), reference.at("value"));
}

TEST_F(ColourControls, SelectingByColour) {
  auto* list = new TColourSharingListbox(&window);
  auto* combo = new TColourSharingCombo(&window);
  const TColor red = ColourNamed(u"Red");
  // In 0x00BBGGRR, pure red is the low byte.
  ASSERT_EQ(red, 0x0000FF);
  // Position found by name in the current table order; it equals the table size if the name is
  // absent.
  const int32_t redIndex = static_cast<int32_t>(
      std::find_if(MyColourArray.begin(), MyColourArray.end(), [](const auto& e) { return e.name == u"Red"; }) -
      MyColourArray.begin());
  list->SetSelectedColour(red);
  combo->SetSelectedColour(red);
  EXPECT_EQ(list->ItemIndex(), redIndex);
  EXPECT_EQ(combo->currentIndex(), redIndex);
  EXPECT_EQ(list->SelectedColourName(), u"Red");
  EXPECT_EQ(combo->SelectedColourName(), u"Red");
  EXPECT_EQ(combo->SelectedColour(), red);
  // A colour the table does not hold selects nothing, which reads as 0.
  list->SetSelectedColour(0x123456);
  combo->SetSelectedColour(0x123456);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(list->SelectedColour(), 0);
  EXPECT_EQ(combo->SelectedColour(), 0);
  EXPECT_EQ(list->SelectedColourName(), u"");
  // One below and one past the valid range both read as 0.
  EXPECT_EQ(list->GetAColour(-1), 0);
  EXPECT_EQ(list->GetAColour(144), 0);
  // Shared values select their first name.
  list->SetSelectedColour(NameToWebColour(u"Cyan"));
  EXPECT_EQ(list->SelectedColourName(), u"Aqua");
}

TEST_F(ColourControls, ItemHeightFollowsTheFontScale) {
  auto* list = new TColourSharingListbox(&window);
  EXPECT_EQ(list->ItemHeight(), 16);
  // Scales the expected height by the screen's resolution relative to 96 per inch.
  const double perInch = ScreenPixelsPerInch() / 96.0;
  list->CorrectForScreenResolucao(1.5f);
  // At 96 per inch, round(16 × 1.5) = 24.
  EXPECT_EQ(list->ItemHeight(), std::lround(16 * 1.5 * perInch));
  list->SetItemHeight(5);
  // Neither the scale nor the resolution changed, so the height set by hand stays.
  list->CorrectForScreenResolucao(1.5f);  // nothing changed since: left alone
  EXPECT_EQ(list->ItemHeight(), 5);
  list->CorrectForScreenResolucao(2.0f);
  // At 96 per inch, 16 × 2.0 = 32.
  EXPECT_EQ(list->ItemHeight(), std::lround(32 * perInch));
}

TEST_F(ColourControls, ListTextsFollowTheSwatch) {
  auto* list = new TColourSharingListbox(&window);
  EXPECT_EQ(list->ItemText(0), u"AliceBlue");
  list->SetShowText({ts_index, ts_hex, ts_description});
  // A three-digit number counted from 1, then eight hex digits, then the name, separated by
  // spaces.
  EXPECT_EQ(list->ItemText(0), u"001 00FFF8F0 AliceBlue");  // #F0F8FF as 0x00BBGGRR
  // Entry 143, the last one, is numbered 144.
  EXPECT_EQ(list->ItemText(143), u"144 00FDF0D7 LightSkyBlue_TMS");
  list->SetShowText({ts_hex});
  EXPECT_EQ(list->ItemText(1), u"00D7EBFA");
  list->SetShowText({});
  // An empty set shows no text at all.
  EXPECT_EQ(list->ItemText(0), u"");
  EXPECT_EQ(list->ItemText(144), u"");
}

// The list as a user sees it: the style's colours, each swatch exactly its
// colour, the default colour marked, the selected row in the selection colours.
TEST_F(ColourControls, ListPaintsSwatchesMarksAndSelection) {
  window.resize(320, 400);
  auto* list = new TColourSharingListbox(&window);
  list->setGeometry(0, 0, 320, 400);
  // A fixed font and item height keep the rendering the same from run to run.
  list->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  // With 18-pixel rows, the swatch fills the row less one pixel at the top and bottom: 16 pixels
  // high.
  list->SetItemHeight(18);
  list->SetComponentStyle(tms_light_blue);
  list->SetShowText({ts_index, ts_hex, ts_description});
  list->SetDefaultColour(ColourNamed(u"Bisque"));  // entry 6
  list->SetSelectedColour(ColourNamed(u"Black"));  // entry 7
  window.show();
  QApplication::processEvents();
  SavePicture(GrabWidget(*list), "colour_listbox");
  // The viewport is grabbed because visualRect gives coordinates in the viewport.
  const QImage image = GrabWidget(*list->viewport());  // in the items' coordinates

  const TColor back = GetABaseTMSBackgroundColour(tms_light_blue);
  const TColor selectedBack = GetABaseTMSHighlightBackgroundColour(tms_light_blue);
  // 12 rows of 18 pixels (216) fit within the 400-pixel list, so all of them are painted.
  for (int32_t row = 0; row < 12; ++row) {
    SCOPED_TRACE(row);
    const QRect item = list->visualRect(list->model()->index(row, 0));
    ASSERT_EQ(item.height(), 18);
    const TColor colour = list->GetAColour(row);
    // The swatch: a run of the entry's colour in the middle of the row.
    const QRect swatch = ColourBounds(image, QRect(0, item.top() + 1, 80, item.height() - 2), Q(colour));
    EXPECT_GE(swatch.width(), 20);
    EXPECT_EQ(swatch.height(), 16);
    const TColor rowBack = row == 7 ? selectedBack : back;
    // The leftmost 4 pixels show the row's background, which is the selection colour only on the
    // selected row 7.
    EXPECT_GT(CountColour(image, QRect(0, item.top(), 4, item.height()), Q(rowBack)), 0);
    // The default-colour mark is painted in this tint, and only row 6, Bisque, must contain it.
    const int marks = CountColour(image, item, Q(GetHighLightColor(0xFADAC4, 19)));
    EXPECT_EQ(marks > 0, row == 6);
  }
}

// A light swatch is framed black, selected or not; a dark one white when
// selected and in its own colour otherwise.
TEST_F(ColourControls, ComboFramesSwatchesByTheirLightness) {
  auto* combo = new TColourSharingCombo(&window);
  combo->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  const struct {
    const char16_t* name;
    bool selected;
    QColor frame;
  } cases[] = {
      {u"LemonChiffon", false, Qt::black},
      {u"LemonChiffon", true, Qt::black},
      {u"Navy", true, Qt::white},
      {u"Navy", false, QColor(0, 0, 0x80)},
  };
  for (const auto& c : cases) {
    combo->SetSelected(ColourNamed(c.name));
    const int32_t index = combo->currentIndex();
    // DrawItem is called directly on a canvas over an offscreen painter, with a grey background,
    // so no widget has to be shown.
    const QImage image = RenderImage({160, 20}, QColor(200, 200, 200), [&](QPainter& p) {
      p.setFont(combo->font());
      TQtCanvas canvas(&p);
      combo->DrawItem(canvas, index, {0, 0, 160, 20}, c.selected ? TOwnerDrawState{odSelected} : TOwnerDrawState{});
    });
    SavePicture(image, "colour_combo_item_" + Lower(c.name) + (c.selected ? "_selected" : ""));
    // Swatch (1, 1) .. (18, 18): the frame on its edge, the colour inside.
    EXPECT_EQ(QColor(image.pixel(1, 1)), c.frame) << Lower(c.name);
    EXPECT_EQ(QColor(image.pixel(18, 10)), c.frame) << Lower(c.name);
    EXPECT_EQ(QColor(image.pixel(9, 9)), Q(ColourNamed(c.name))) << Lower(c.name);
    // The name after the swatch.
    EXPECT_FALSE(testing::InkBounds(image, QRect(24, 0, 136, 20), QColor(image.pixel(150, 2))).isEmpty());
  }
}

TEST_F(ColourControls, ComboShowsItsColourClosedAndOpen) {
  window.resize(300, 300);
  auto* combo = new TColourSharingCombo(&window);
  combo->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  combo->setGeometry(100, 20, 180, 26);
  combo->SetSelected(ColourNamed(u"Red"));
  window.show();
  QApplication::processEvents();
  const QImage closed = GrabWidget(*combo);
  SavePicture(closed, "colour_combo_closed");
  // The closed box must show the selected colour's swatch, not just its name.
  EXPECT_GT(CountColour(closed, closed.rect(), Qt::red), 100);
  combo->showPopup();
  QApplication::processEvents();
  // The popup's list sits in its own top-level window, which is the one grabbed here.
  QWidget* popup = combo->view()->window();
  const QImage open = GrabWidget(*popup);
  SavePicture(open, "colour_combo_open");
  EXPECT_GT(CountColour(open, open.rect(), Qt::red), 100);
  combo->hidePopup();
}

TEST_F(ColourControls, LabelsStandWhereTheirPositionSays) {
  window.resize(600, 400);
  auto* combo = new TColourSharingCombo(&window);
  // The box is made narrower than the caption so that the centred positions below can be checked.
  combo->setGeometry(200, 150, 60, 24);
  window.show();
  EXPECT_EQ(combo->LabelCaption(), u"");
  combo->SetLabelCaption(u"A rather long caption");
  QLabel* label = combo->Label();
  ASSERT_NE(label, nullptr);
  // The label is placed on the box's parent, not on the box.
  EXPECT_EQ(label->parentWidget(), &window);
  EXPECT_EQ(combo->LabelCaption(), u"A rather long caption");
  ASSERT_GT(label->width(), combo->width());
  const int m = combo->LabelMargin();
  ASSERT_EQ(m, 4);
  const QRect box = combo->geometry();
  // The label is moved as soon as its position is set, so reading its geometry right after is
  // enough.
  auto at = [&](TLabelPosition p) {
    combo->SetLabelPosition(p);
    return label->geometry();
  };
  QRect l = at(lpLeftTop);
  // QRect::right() is the last pixel column, so right() + 1 is the edge, and the margin m
  // separates that edge from the box.
  EXPECT_EQ(l.right() + 1 + m, box.left());
  EXPECT_EQ(l.top(), box.top());
  l = at(lpLeftBottom);
  EXPECT_EQ(l.bottom(), box.bottom());
  l = at(lpTopLeft);
  EXPECT_EQ(l.bottom() + 1 + m, box.top());
  EXPECT_EQ(l.left(), box.left());
  l = at(lpBottomLeft);
  EXPECT_EQ(l.top(), box.bottom() + 1 + m);
  l = at(lpLeftTopLeft);
  EXPECT_EQ(l.left(), box.left() - m);
  // A label wider than the box is centred over it, reaching out equally.
  l = at(lpTopCenter);
  // A difference of 1 allows for odd widths that cannot be split evenly.
  EXPECT_LE(std::abs((box.left() - l.left()) - (l.right() - box.right())), 1);
  EXPECT_EQ(l.bottom() + 1 + m, box.top());
  l = at(lpBottomCenter);
  EXPECT_LE(std::abs((box.left() - l.left()) - (l.right() - box.right())), 1);
  // A label taller than the box is centred on it, not put far below.
  QFont big(QStringLiteral("DejaVu Sans"), 40);
  label->setFont(big);
  combo->SetLabelFont(big);
  // Marking the box as having a font of its own means that, once Loaded has run, the label keeps
  // its own large font and stops following the box's font.
  combo->setAttribute(Qt::WA_SetFont);
  combo->Loaded();  // from now on the label has its own font
  ASSERT_GT(label->height(), box.height());
  l = at(lpLeftCenter);
  EXPECT_LE(std::abs(l.center().y() - box.center().y()), 1);
  l = at(lpLeftCenterLeft);
  EXPECT_LE(std::abs(l.center().y() - box.center().y()), 1);
  EXPECT_EQ(l.left(), box.left() - m);
}

TEST_F(ColourControls, BoundsMakeRoomForTheLabelWhenAligned) {
  auto* combo = new TColourSharingCombo(&window);
  combo->SetLabelCaption(u"Colour");
  // The label sizes itself to its caption, so these values are read only after the caption is set.
  const int lw = combo->Label()->width(), lh = combo->Label()->height(), m = combo->LabelMargin();
  combo->SetBounds(10, 20, 200, 24);
  EXPECT_EQ(combo->geometry(), QRect(10, 20, 200, 24));
  combo->SetAlign(alTop);
  combo->SetBounds(10, 20, 200, 24);
  // With alTop and a left label, the box moves right by lw + m and narrows by as much.
  EXPECT_EQ(combo->geometry(), QRect(10 + lw + m, 20, 200 - lw - m, 24));
  combo->SetLabelPosition(lpTopCenter);
  combo->SetBounds(10, 20, 200, 24);
  // A label above it moves the box down by the label's height, lh, with no margin added.
  EXPECT_EQ(combo->geometry(), QRect(10, 20 + lh, 200, 24));
  combo->SetAlign(alBottom);  // a label above a box at the bottom needs no room
  combo->SetBounds(10, 20, 200, 24);
  EXPECT_EQ(combo->geometry(), QRect(10, 20, 200, 24));
}

TEST_F(ColourControls, LabelsFollowTheBoxUnlessAlwaysEnabled) {
  window.resize(300, 100);
  auto* combo = new TColourSharingCombo(&window);
  combo->setGeometry(120, 10, 120, 24);
  combo->SetLabelCaption(u"&Colour");
  window.show();
  QApplication::processEvents();
  QLabel* label = combo->Label();
  // Disabling the box disables the label too, through the box's changeEvent.
  combo->setEnabled(false);
  EXPECT_FALSE(label->isEnabled());
  combo->SetLabelAlwaysEnabled(true);
  EXPECT_TRUE(label->isEnabled());
  combo->setEnabled(true);
  combo->SetLabelAlwaysEnabled(false);
  // Clearing always-enabled while the box is enabled leaves the label enabled.
  EXPECT_TRUE(label->isEnabled());
  // The label's font follows the box's while the box has none of its own.
  combo->setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
  // Loaded has not run here, so the label still follows the box's font.
  EXPECT_EQ(label->font().pointSize(), 15);
  // The ampersand of a mnemonic takes no room.
  combo->SetLabelPosition(lpLeftTop);
  // lpLeftTop places the label's right edge at the box, so its x stays the same only if the "&"
  // adds no width.
  const int withMnemonic = label->x();
  combo->SetLabelCaption(u"Colour");
  EXPECT_EQ(label->x(), withMnemonic);
  // The label goes with the box.
  QPointer<QLabel> watched(label);
  delete combo;
  // The label is removed by a deferred delete, so posted deletions are flushed before checking
  // that the QPointer has become null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
}

TEST(ColourRegistry, BothControlsAreOnTheSamplesPage) {
  Colourlistboxesandcombos::Register();
  // Registering twice must still list each class once, which the count of 2 below checks.
  Colourlistboxesandcombos::Register();
  QWidget parent;
  int found = 0;
  for (const TRegisteredComponent& c : RegisteredComponents()) {
    if (c.className == u"TColourSharingListbox") {
      ++found;
      EXPECT_EQ(c.page, u"Samples");
      // The factory's widget belongs to `parent` and must actually be of the registered class.
      EXPECT_NE(dynamic_cast<TColourSharingListbox*>(c.create(&parent)), nullptr);
    } else if (c.className == u"TColourSharingCombo") {
      ++found;
      EXPECT_NE(dynamic_cast<TColourSharingCombo*>(c.create(&parent)), nullptr);
    }
  }
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace vx
