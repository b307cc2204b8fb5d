/*
 * Tests for the styled list boxes, the column list with its header, the row sorter, the tree
 * export, the containers and the component registry. Each test builds real widgets, shows them and
 * runs pending events, so the geometry and painting are settled before anything is measured. The
 * offscreen helpers take pictures of the widgets. Their pixels are then compared with the style's
 * colours, and text positions are compared with font metrics. ColumnWindow sets up a header above
 * a column list the way a form places them. The sort test reads its rows and expected orders from
 * test data files.
 */
#include "styled/Mystyledtmscomponents.h"

#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <fstream>
#include <sstream>

#include "platform/UString.h"
#include "runtime1/painting/Rtl_and_ltr_painting.h"
#include "runtime1/painting/Tms_utils.h"
#include "styled/Component_registry.h"
#include "styled/Qt_canvas.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

using testing::ColourBounds;
using testing::CountColour;
using testing::GrabWidget;
using testing::InkBounds;
using testing::SavePicture;

// Turns a TColor into a QColor so that pixels can be compared with it. It dereferences whatever
// QColorOf returns.
QColor Q(TColor c) { return *QColorOf(c); }

// Builds a string list with one line per argument, in the order given, for feeding SetItems and
// the sets of rows.
TStringList Lines(std::initializer_list<const char16_t*> lines) {
  TStringList list;
  for (const char16_t* l : lines) list.Add(l);
  return list;
}

// A window holding a header over a column list, as a form places them.
struct ColumnWindow {
  // Both widgets are children of the window, so the window owns them. The header is linked to the
  // list only after the layout has stacked them, so the list's sections are set up for the window
  // the test sees.
  ColumnWindow() : header(new THeaderControl(&window)), list(new TStyledColumnListbox(&window)) {
    auto* layout = new QVBoxLayout(&window);
    // With no margins and no spacing the header sits flush on top of the list, and both start at
    // the same left edge. This lets section edges be compared with cell edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(list);
    list->setFrameShape(QFrame::NoFrame);
    window.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    window.resize(600, 300);
    // SetHeaderControl borrows the header, and the header stays alive as long as the window does.
    list->SetHeaderControl(header);
    window.show();
    // Showing the window and running pending events gives the viewport its final width before
    // Client() is read.
    QApplication::processEvents();
  }
  // The client width that the automatic and percentage sizing divide up.
  int Client() const { return list->viewport()->width(); }
  std::vector<int> Widths() const {
    std::vector<int> widths;
    for (int i = 0; i < header->SectionCount(); ++i) widths.push_back(header->SectionWidth(i));
    return widths;
  }
  QWidget window;
  THeaderControl* header;
  TStyledColumnListbox* list;
};

// ---- plain and owner-drawn list boxes ----

// Numbers end one "M" before the right edge; other texts start at the left;
// a long path is shortened to fit; the selected item and the space below
// the last item are in the list's colours.
TEST(StyledListbox, DrawsNumbersRightAndTextLeftInTheStylesColours) {
  QWidget window;
  window.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  // Built with style 0, so its colours must be light blue's base colours.
  auto* list = new TStyledListbox(&window);
  list->setGeometry(0, 0, 260, 200);
  list->SetItems(Lines({u"12,5%", u"banana", u"/usr/share/texts/a/very/long/folder/name/for/the/text.txt", u"1234"}));
  // Fatal mode stops the test as soon as the list's own item model breaks a rule of the model API.
  QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Item 1 is selected, so its row is painted in the selected colour and its ink is measured
  // against that background.
  list->SetItemIndex(1);
  window.show();
  QApplication::processEvents();
  const QImage image = GrabWidget(*list->viewport());
  SavePicture(GrabWidget(*list), "styled_listbox");

  const TColor back = GetABaseTMSBackgroundColour(tms_light_blue);  // style 0
  EXPECT_EQ(list->BackgroundColour(), back);
  EXPECT_EQ(list->SelectedColour(), GetABaseTMSHighlightBackgroundColour(tms_light_blue));
  // Numbers end one "M" before the right edge, so the width of "M" sets the expected right end.
  const int m = QFontMetrics(list->font()).horizontalAdvance(u'M');
  const int width = list->viewport()->width();
  for (int row = 0; row < list->Count(); ++row) {
    SCOPED_TRACE(row);
    const QRect item = list->visualRect(list->model()->index(row, 0));
    const TColor rowBack = row == 1 ? list->SelectedColour() : back;
    const QRect ink = InkBounds(image, item, Q(rowBack));
    ASSERT_FALSE(ink.isEmpty());
    // The test uses the same IsANumber test as the drawing code to decide which rows must be
    // right-aligned.
    if (IsANumber(list->Items()[row])) {
      // The rightmost ink pixel is at index width - m - 1. The tolerance of 2 allows for the
      // glyph's side bearing.
      EXPECT_NEAR(ink.right(), width - m - 1, 2);
    } else {
      EXPECT_LE(ink.left(), 2);
      // The long path must be shortened enough that no ink falls past the viewport.
      EXPECT_LT(ink.right(), width);
    }
  }
  EXPECT_GT(CountColour(image, list->visualRect(list->model()->index(1, 0)), Q(list->SelectedColour())), 0);
  // A 20-pixel strip under the last row must be entirely the background colour, because the
  // control below the items is filled with it.
  const QRect below(0, list->visualRect(list->model()->index(3, 0)).bottom() + 1, width, 20);
  EXPECT_EQ(CountColour(image, below, Q(back)), below.width() * below.height());
}

TEST(StyledListbox, OwnerDrawnRowsTakeTheirHeightFromTheFontAndDrawByTheEvent) {
  QWidget window;
  auto* list = new TStyledListboxOwnerDrawnFixed(&window);
  // The font is set before ItemHeight is read, and the expected height is worked out from that
  // same font. For a line height of 24, the rows would be round(28.8) = 29 pixels high.
  list->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
  const int expected = static_cast<int>(std::lround(1.2 * QFontMetrics(list->font()).height()));
  EXPECT_EQ(list->ItemHeight(), expected);
  list->setGeometry(0, 0, 200, 200);
  list->SetItems(Lines({u"one", u"two", u"three"}));
  std::vector<int32_t> drawn;
  // The event replaces the standard drawing. Row 2 is filled green and the others blue, so only
  // the third row's band is green.
  list->OnDrawItem = [&](TStyledListbox* sender, ICanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState) {
    EXPECT_EQ(sender, list);
    drawn.push_back(index);
    canvas.SetBrushColour(index == 2 ? 0x00FF00 : 0x0000FF);
    canvas.FillRect(rect);
  };
  window.show();
  QApplication::processEvents();
  const QImage image = GrabWidget(*list->viewport());
  // The green band starts two rows down and spans the viewport, which is the list's 200 pixels
  // less a frame on each side. It is clipped to the image in case the row reaches past it.
  EXPECT_EQ(ColourBounds(image, image.rect(), QColor(0, 255, 0)),
            QRect(0, 2 * expected, 200 - 2 * list->frameWidth(), expected).intersected(image.rect()));
  // A row may be drawn more than once while the window is shown, so only a lower bound is checked.
  EXPECT_EQ(drawn.size() >= 3, true);
}

// ---- column list: columns and sets of rows ----

TEST(StyledColumnListbox, WithoutAHeaderEveryFieldHasTheWholeWidth) {
  QWidget window;
  auto* list = new TStyledColumnListbox(&window);
  // The list stands 30 pixels in from its parent's left. Without a header, every column's left
  // edge is that position.
  list->setGeometry(30, 10, 300, 100);
  list->SetColumns(3);
  EXPECT_EQ(list->Columns(), 3);
  EXPECT_TRUE(list->HeaderHeadings().empty());
  int32_t left = 0, width = 0;
  list->GetColumnSize(2, left, width);
  EXPECT_EQ(left, 30);
  // Without a header, the cell is the client width less the width of a vertical scroll bar.
  EXPECT_EQ(width, list->viewport()->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST(StyledColumnListbox, ColumnsGetSectionsAndAutomaticWidths) {
  ColumnWindow w;
  EXPECT_EQ(w.list->CurrentSortColumn(), -1);
  EXPECT_EQ(w.list->CurrentStringSet(), -1);
  // The automatic widths are based on the client width, but the last column is stretched to the
  // list's full outer width. That is why both values are read.
  const int client = w.Client(), full = w.list->width();
  const struct {
    int columns;
    std::vector<int> widths;
  } cases[] = {
      {1, {client}},
      {2, {(client / 3) * 2, client / 3}},
      {3, {client / 3, (client - client / 3) / 2, full - client / 3 - (client - client / 3) / 2}},
      {5,
       {client / 3, (client - client / 3) / 4, (client - client / 3) / 4, (client - client / 3) / 4,
        full - client / 3 - 3 * ((client - client / 3) / 4)}},
  };
  for (const auto& c : cases) {
    w.list->SetColumns(c.columns);
    // SetColumns rebuilds the sections from nothing, so the count always equals the new number of
    // columns.
    ASSERT_EQ(w.header->SectionCount(), c.columns);
    EXPECT_EQ(w.Widths(), c.widths) << c.columns;
    // A new section is headed by its 0-based column number.
    EXPECT_EQ(w.header->SectionText(c.columns - 1), IntToStr(c.columns - 1));
    // Every column starts out asking for ascending order on its first click.
    EXPECT_EQ(w.list->ColumnSort(), std::vector<bool>(static_cast<size_t>(c.columns), true));
  }
  // The last column's cell stops a scroll bar's width short of its section.
  int32_t left = 0, width = 0;
  // Column 4 is the last of the five. Its cell loses a scroll bar's width so the text does not run
  // under the bar.
  w.list->GetColumnSize(4, left, width);
  EXPECT_EQ(left, w.header->SectionLeft(4));
  EXPECT_EQ(width, w.header->SectionWidth(4) - w.list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST(StyledColumnListbox, HeadingsWithPercentagesShareTheClientWidth) {
  ColumnWindow w;
  w.list->SetColumns(3);
  // Passing false for autosize makes the percentages fixed. Each width is rounded from its share
  // of the client width, and the last column takes whatever is left after the others. For a client
  // of 600, that gives 300, 180 and 120.
  w.list->DefineHeaders({{u"Word", 50}, {u"Freq.", 30}, {u"Set", 20}}, false);
  const int client = w.Client();
  const int half = static_cast<int>(std::lround(client * 0.5)), tenths = static_cast<int>(std::lround(client * 0.3));
  EXPECT_EQ(w.Widths(), (std::vector<int>{half, tenths, client - half - tenths}));
  EXPECT_FALSE(w.list->Autosizing_Columns);
  EXPECT_EQ(w.header->SectionText(1), u"Freq.");
  // More headings than columns make more columns.
  w.list->DefineHeaders({{u"N", 0}, {u"Word", 0}, {u"Freq.", 0}, {u"%", 0}}, true);
  EXPECT_EQ(w.list->Columns(), 4);
  EXPECT_EQ(w.list->HeaderHeadings(), (std::vector<std::u16string>{u"N", u"Word", u"Freq.", u"%"}));
  EXPECT_TRUE(w.list->Autosizing_Columns);
  EXPECT_EQ(w.header->SectionWidth(0), client / 3);
}

// Dragging a section stops automatic sizing and stretches the last column
// to the edge; later resizes keep the dragged widths.
TEST(StyledColumnListbox, UserResizingStopsAutomaticWidths) {
  ColumnWindow w;
  w.list->SetColumns(3);
  ASSERT_TRUE(w.list->Autosizing_Columns);
  // A program call to resizeSection is treated as a user drag here, which switches automatic
  // sizing off.
  w.header->resizeSection(0, 100);  // as the user's drag does
  EXPECT_FALSE(w.list->Autosizing_Columns);
  // After the drag, the last section reaches the list's right edge.
  EXPECT_EQ(w.header->SectionLeft(2) + w.header->SectionWidth(2), w.list->width());
  // A wider window must keep the dragged width of 100 and only stretch the last section again.
  w.window.resize(800, 300);
  QApplication::processEvents();
  EXPECT_EQ(w.header->SectionWidth(0), 100);
  EXPECT_EQ(w.header->SectionLeft(2) + w.header->SectionWidth(2), w.list->width());
}

TEST(StyledColumnListbox, SetsOfRowsSwitch) {
  ColumnWindow w;
  TArrayOfStringLists sets;
  sets.push_back(std::make_unique<TStringList>(Lines({u"1\tlove", u"2\thate"})));
  sets.push_back(std::make_unique<TStringList>(Lines({u"1\tapple"})));
  // A null entry stands for a set that exists in the array but has no list.
  sets.push_back(nullptr);
  // An index past the end empties the list and keeps no reference to the sets.
  w.list->SetStringData(&sets, 2, 5);  // no such set: nothing shown
  EXPECT_EQ(w.list->Count(), 0);
  EXPECT_EQ(w.list->CurrentStrings(), nullptr);
  // Index 2 is inside the array but null, so the list stays empty.
  w.list->SetStringData(&sets, 2, 2);  // a set that is not there
  EXPECT_EQ(w.list->Count(), 0);
  w.list->SetStringData(&sets, 2, 0);
  EXPECT_EQ(w.list->Columns(), 2);
  EXPECT_EQ(w.list->CurrentStrings(), &sets);
  EXPECT_EQ(w.list->Count(), 2);
  EXPECT_EQ(w.list->Items()[1], u"2\thate");
  w.list->SetCurrentStringSet(1);
  EXPECT_EQ(w.list->CurrentStringSet(), 1);
  ASSERT_EQ(w.list->Count(), 1);
  EXPECT_EQ(w.list->Items()[0], u"1\tapple");
  // An index outside the sets leaves both the shown set and its rows unchanged.
  w.list->SetCurrentStringSet(7);  // outside: nothing changes
  EXPECT_EQ(w.list->CurrentStringSet(), 1);
  EXPECT_EQ(w.list->Count(), 1);
}

// ---- column list: sorting by clicking a heading ----

TEST(StyledColumnListbox, ClickingAHeadingAsksForAscendingThenDescending) {
  ColumnWindow w;
  w.list->SetColumns(3);
  std::vector<std::pair<int32_t, bool>> asked;
  bool sorts = true;
  // The callback records each request and returns the flag sorts. While the flag is true, every
  // request counts as sorted.
  w.list->OnSortTheColumn = [&](TStyledColumnListbox*, int32_t column, bool ascending) {
    asked.emplace_back(column, ascending);
    return sorts;
  };
  auto click = [&](int section) {
    // The click lands 5 pixels inside the section, halfway down the header, so it hits that
    // section and not its border.
    QTest::mouseClick(w.header->viewport(), Qt::LeftButton, {},
                      QPoint(w.header->SectionLeft(section) + 5, w.header->height() / 2));
  };
  click(2);
  click(2);
  // Each sort that succeeds flips the column's direction. The first click asks ascending, the
  // second descending, and after two clicks the column asks ascending again.
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, bool>>{{2, true}, {2, false}}));
  EXPECT_EQ(w.list->CurrentSortColumn(), 2);
  EXPECT_TRUE(w.list->ColumnSort()[2]);
  // A sort that did not happen changes nothing.
  sorts = false;
  click(0);
  EXPECT_EQ(asked.back(), (std::pair<int32_t, bool>{0, true}));
  EXPECT_EQ(w.list->CurrentSortColumn(), 2);
  EXPECT_TRUE(w.list->ColumnSort()[0]);
}

// The sorted column's heading carries a red triangle: pointing up while the
// next click asks for descending order, down otherwise.
TEST(StyledColumnListbox, TheSortedHeadingShowsItsDirection) {
  ColumnWindow w;
  w.list->DefineHeaders({{u"N", 0}, {u"Word", 0}, {u"Freq.", 0}}, true);
  // Every request is reported as sorted, so each click flips the direction and marks column 1.
  w.list->OnSortTheColumn = [](TStyledColumnListbox*, int32_t, bool) { return true; };
  auto triangle = [&](const char* picture) {
    const QImage image = GrabWidget(*w.header);
    SavePicture(image, picture);
    for (int s : {0, 2}) {
      const QRect section(w.header->SectionLeft(s), 0, w.header->SectionWidth(s), image.height());
      // Only the sorted heading carries red. The other sections must have none.
      EXPECT_EQ(CountColour(image, section, Qt::red), 0) << s;
    }
    const QRect section(w.header->SectionLeft(1), 0, w.header->SectionWidth(1), image.height());
    const QRect red = ColourBounds(image, section, Qt::red);
    EXPECT_GT(red.width(), 2);
    EXPECT_GT(red.left(), section.center().x());  // at the right of the heading
    // Counts the red pixels on the triangle's top row and on its bottom row. The shorter of the
    // two rows is the apex, which gives the direction.
    return std::make_pair(CountColour(image, QRect(red.left(), red.top(), red.width(), 1), Qt::red),
                          CountColour(image, QRect(red.left(), red.bottom(), red.width(), 1), Qt::red));
  };
  // The header's event handler is called directly, with no mouse involved.
  w.list->HeaderSectionClick(w.header, 1);  // sorted ascending; next asks descending
  const auto [top1, bottom1] = triangle("column_header_ascending");
  EXPECT_LT(top1, bottom1);  // apex at the top: pointing up
  w.list->HeaderSectionClick(w.header, 1);
  const auto [top2, bottom2] = triangle("column_header_descending");
  EXPECT_GT(top2, bottom2);
  // The heading's text contrasts with the style's dark scroll colour.
  const QImage image = GrabWidget(*w.header);
  const TColor dark = GetABaseTMSScrollDarkBackgroundColour(GlobalTMSStyle);
  // More than half of the header's pixels are the dark scroll colour of the current style, so the
  // heading is painted on it.
  EXPECT_GT(CountColour(image, image.rect(), Q(dark)), image.width() * image.height() / 2);
}

// Each column against Python's sorted on the same rows, both ways.
TEST(StyledColumnListbox, RowsSortOnEachColumnAsPythonSortsThem) {
  // Each line of the orders file holds a column, asc or desc, and then the expected order as
  // indexes of the original rows.
  std::ifstream rowsIn(VX_TESTDATA_DIR "/styled/columns.tsv");
  std::ifstream ordersIn(VX_TESTDATA_DIR "/styled/column_orders.txt");
  ASSERT_TRUE(rowsIn && ordersIn);
  std::vector<std::u16string> rows;
  for (std::string line; std::getline(rowsIn, line);) rows.push_back(Utf8ToUtf16(line));
  // Columns 0 and 2 are compared by numeric value, and columns 1 and 3 by text.
  const bool numerical[] = {true, false, true, false};
  int checked = 0;
  for (std::string line; std::getline(ordersIn, line); ++checked) {
    std::istringstream in(line);
    int column = 0;
    std::string direction;
    in >> column >> direction;
    std::vector<int> expected;
    for (int i; in >> i;) expected.push_back(i);
    TStringList list;
    // Each row's object points at its own index, so the sorted order can be read back from the
    // objects. The vector is not resized after this, so the pointers stay valid while the list is
    // used.
    std::vector<int> tags(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      tags[i] = static_cast<int>(i);
      list.AddObject(rows[i], &tags[i]);
    }
    SortRowsOnColumn(list, column, direction == "asc", numerical[column]);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) {
      order.push_back(*static_cast<int*>(list.Objects(i)));
      // Each line must still carry its own object after the sort.
      EXPECT_EQ(list[i], rows[static_cast<size_t>(order.back())]);
    }
    EXPECT_EQ(order, expected) << line;
  }
  // Four columns, each checked in both directions, make 8 lines.
  EXPECT_EQ(checked, 8);
  EXPECT_EQ(ColumnField(u"a\tb\tc", 2), u"c");
  // A row with fewer fields than the column asked for yields an empty field.
  EXPECT_EQ(ColumnField(u"a\tb", 5), u"");
}

// ---- column list: drawing ----

// Numbers right-aligned in their own column, words from the left of theirs,
// and the search word of the text drawer highlighted in its column only.
TEST(StyledColumnListbox, FieldsAreDrawnInTheirColumnsWithSearchWordsHighlighted) {
  ColumnWindow w;
  // Fixed widths of 15, 45 and 40 percent give each field a cell of its own.
  w.list->DefineHeaders({{u"N", 15}, {u"Word", 45}, {u"Freq.", 40}}, false);
  TArrayOfStringLists sets;
  sets.push_back(std::make_unique<TStringList>(
      Lines({u"1\tlove is patient\t25", u"2\tlovely words\t3", u"3\tnothing here\t1234"})));
  w.list->SetStringData(&sets, 3, 0);
  TMyTextDrawer drawer;
  drawer.AddASearchRequest(u"love");
  TMyCanvasColourRecAndTypeface search = SearchStandardColoursAndTypeface(GlobalTMSStyle);
  // Hits get a distinct orange background, so highlighted pixels can be told apart from text and
  // background.
  search.colourset.colours[tct_background] = 0x00A5FF;  // orange behind a hit
  drawer.SetSearchColoursAndTypefaces(search);
  // Once a drawer is set, text fields are drawn through it, and the list passes it its own main
  // colours.
  w.list->SetTextDrawer(&drawer);
  w.list->viewport()->update();
  QApplication::processEvents();
  SavePicture(GrabWidget(w.window), "column_listbox");
  const QImage image = GrabWidget(*w.list->viewport());
  const TColor back = w.list->BackgroundColour();
  const int m = QFontMetrics(w.list->font()).horizontalAdvance(u'M');
  const int space = QFontMetrics(w.list->font()).horizontalAdvance(u' ');
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const QRect item = w.list->visualRect(w.list->model()->index(row, 0));
    auto cell = [&](int column) {
      int32_t left = 0, width = 0;
      w.list->GetColumnSize(column, left, width);
      return QRect(left, item.top(), width, item.height());
    };
    const QRect number = InkBounds(image, cell(0), Q(back));
    // A number ends 2 spaces and 1 "M" before its cell's right edge.
    EXPECT_NEAR(number.right(), cell(0).right() - 2 * space - m, 2);
    const QRect word = InkBounds(image, cell(1), Q(back));
    // A word starts one space in from its cell's left edge.
    EXPECT_NEAR(word.left(), cell(1).left() + space, 2);
    const QRect freq = InkBounds(image, cell(2), Q(back));
    EXPECT_NEAR(freq.right(), cell(2).right() - 2 * space - m, 2);
    const int lit = CountColour(image, cell(1), QColor(0xFF, 0xA5, 0x00));
    // "lovely" contains "love" but is not highlighted. Only the first row's whole word "love" is a
    // hit.
    EXPECT_EQ(lit > 0, row == 0) << "only the whole word \"love\" is a hit";
    // The number column has no search highlight in any row.
    EXPECT_EQ(CountColour(image, cell(0), QColor(0xFF, 0xA5, 0x00)), 0);
  }
}

// The converted text is what is drawn: a word turned into a number stands
// right-aligned.
TEST(StyledColumnListbox, DrawsTheConvertedTextOfAnItem) {
  ColumnWindow w;
  w.list->SetColumns(1);
  TArrayOfStringLists sets;
  sets.push_back(std::make_unique<TStringList>(Lines({u"word", u"word"})));
  w.list->SetStringData(&sets, 1, 0);
  // The text is converted before it is drawn. Item 1 becomes "12345", which is a number and so is
  // right-aligned. Item 0 keeps "word" at the left.
  w.list->OnConvertItemText = [](TStyledColumnListbox*, int32_t index, const std::u16string& current) {
    return index == 1 ? u"12345" : current;
  };
  w.list->viewport()->update();
  QApplication::processEvents();
  const QImage image = GrabWidget(*w.list->viewport());
  const QColor back = Q(w.list->BackgroundColour());
  const QRect first = InkBounds(image, w.list->visualRect(w.list->model()->index(0, 0)), back);
  const QRect second = InkBounds(image, w.list->visualRect(w.list->model()->index(1, 0)), back);
  EXPECT_LT(first.left(), 20);
  EXPECT_GT(second.left(), image.width() / 2);
}

// ---- the tree ----

QStandardItemModel* TreeModel(QObject* parent) {
  // Three columns with headings. "Group A" holds "love" and "Inner", "Inner" holds "café", and
  // "hate" is a second root.
  auto* model = new QStandardItemModel(0, 3, parent);
  model->setHorizontalHeaderLabels({QStringLiteral("Word"), QStringLiteral("Freq."), QStringLiteral("Texts")});
  auto row = [](std::initializer_list<const char*> cells) {
    QList<QStandardItem*> items;
    for (const char* c : cells) items << new QStandardItem(QString::fromUtf8(c));
    return items;
  };
  QList<QStandardItem*> group = row({"Group A", "", ""});
  group[0]->appendRow(row({"love", "5", "2"}));
  QList<QStandardItem*> inner = row({"Inner", "", "x"});
  inner[0]->appendRow(row({"café", "1", "1"}));
  group[0]->appendRow(inner);
  model->appendRow(group);
  model->appendRow(row({"hate", "3", "1"}));
  return model;
}

TEST(MyAdvTreeView, ExportsEveryRowAsTabSeparatedText) {
  TMyAdvTreeView tree;
  tree.setModel(TreeModel(&tree));
  // Fatal mode stops the test as soon as the tree's model breaks a rule of the model API.
  QAbstractItemModelTester tester(tree.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Collapsed or not, every node is a line; headings of groups get a blank.
  EXPECT_EQ(AllStringsOfTreeview(tree),
            u"Word\tFreq.\tTexts\r\n"
            u" \tGroup A\t\t\r\n"
            u"1\tlove\t5\t2\r\n"
            u" \tInner\t\tx\r\n"
            u"2\tcafé\t1\t1\r\n"
            u"3\thate\t3\t1\r\n");
  // The callback reads the node's sibling in the requested column and turns it into upper case.
  // Its result replaces the model's display text.
  const TGetNodeText upper = [](TMyAdvTreeView* t, const QModelIndex& node, int32_t column) {
    return t->model()->index(node.row(), column, node.parent()).data().toString().toUpper().toStdU16String();
  };
  EXPECT_EQ(
      AllStringsOfTreeview(tree, upper),
      u"Word\tFreq.\tTexts\r\n \tGROUP A\t\t\r\n1\tLOVE\t5\t2\r\n \tINNER\t\tX\r\n2\tCAFÉ\t1\t1\r\n3\tHATE\t3\t1\r\n");
  // An empty first heading keeps its place.
  tree.model()->setHeaderData(0, Qt::Horizontal, QString());
  // The first 14 characters are a TAB, "Freq.", a TAB, "Texts" and CR LF, so the empty heading
  // still leaves its TAB.
  EXPECT_EQ(AllStringsOfTreeview(tree).substr(0, 14), u"\tFreq.\tTexts\r\n");
  TMyAdvTreeView empty;
  // A tree with no model exports an empty string.
  EXPECT_EQ(AllStringsOfTreeview(empty), u"");
}

// Whatever style it is given, the tree wears the suite's current one.
TEST(MyAdvTreeView, WearsTheSuitesCurrentStyle) {
  // The global style is saved here and restored after SetComponentStyle. By then the tree has
  // copied olive's colours, even though pink was asked for.
  const TTMSStyle saved = GlobalTMSStyle;
  GlobalTMSStyle = tms_olive;
  QWidget window;
  auto* tree = new TMyAdvTreeView(&window);
  tree->setModel(TreeModel(tree));
  tree->SetComponentStyle(tms_pink);
  GlobalTMSStyle = saved;
  tree->setGeometry(0, 0, 300, 160);
  tree->expandAll();
  tree->setCurrentIndex(tree->model()->index(1, 0));
  window.show();
  QApplication::processEvents();
  const QImage image = GrabWidget(*tree);
  SavePicture(image, "adv_tree_view");
  EXPECT_EQ(tree->BackgroundColour(), GetABaseTMSBackgroundColour(tms_olive));
  EXPECT_EQ(tree->SelectedNodeBrushColour(), GetABaseTMSHighlightBackgroundColour(tms_olive));
  const QImage viewport = GrabWidget(*tree->viewport());
  EXPECT_GT(CountColour(viewport, viewport.rect(), Q(GetABaseTMSBackgroundColour(tms_olive))), 1000);
  EXPECT_GT(CountColour(viewport, viewport.rect(), Q(GetABaseTMSHighlightBackgroundColour(tms_olive))), 100);
  // The frame in the border colour; the header from light down to dark.
  EXPECT_EQ(QColor(image.pixel(0, 80)), Q(GetABaseTMSGradientBackgroundDarkColour(tms_olive)));
  const QImage header = GrabWidget(*tree->header());
  EXPECT_EQ(QColor(header.pixel(header.width() / 2, 0)), Q(GetABaseTMSGradientBackgroundLightColour(tms_olive)));
  EXPECT_EQ(QColor(header.pixel(header.width() - 30, header.height() - 1)),
            Q(GetABaseTMSGradientBackgroundDarkColour(tms_olive)));
}

// ---- containers and the registry ----

TEST(StyledContainers, TakeTheirParentsColourOrNone) {
  QWidget parent;
  QPalette red = parent.palette();
  red.setColor(QPalette::Window, Qt::red);
  parent.setPalette(red);
  parent.setAutoFillBackground(true);
  parent.resize(100, 50);
  // The box must paint in its parent's red.
  auto* box = new TContainBox(&parent);
  box->setGeometry(0, 0, 50, 50);
  auto* group = new TTransparentContainingGroup(&parent);
  group->setGeometry(50, 0, 50, 50);
  QPalette blue = group->palette();
  blue.setColor(QPalette::Window, Qt::blue);
  // The group is given a blue palette. Since it paints no background, none of that blue may show.
  group->setPalette(blue);
  auto* child = new QWidget(group);  // holds children
  EXPECT_EQ(child->parentWidget(), group);
  parent.show();
  QApplication::processEvents();
  const QImage image = GrabWidget(parent);
  // All 100 x 50 pixels are red: the box's in its parent's colour, and the group's from the parent
  // showing through.
  EXPECT_EQ(CountColour(image, image.rect(), Qt::red), 100 * 50);
}

TEST(StyledComponents, SixClassesAreOnTheSamplesPage) {
  Mystyledtmscomponents::Register();
  const char16_t* names[] = {u"TStyledListbox", u"TStyledListboxOwnerDrawnFixed", u"TStyledColumnListbox",
                             u"TMyAdvTreeView", u"TTransparentContainingGroup",   u"TContainBox"};
  QWidget parent;
  for (const char16_t* name : names) {
    const auto& all = RegisteredComponents();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.className == name; });
    ASSERT_NE(found, all.end()) << Utf16ToUtf8(name);
    EXPECT_EQ(found->page, u"Samples");
    // Each registered factory must create its widget as a child of the parent it is given.
    QWidget* made = found->create(&parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentWidget(), &parent);
  }
  // The factory registered under the column list's name must create an actual
  // TStyledColumnListbox, not some other widget.
  EXPECT_NE(dynamic_cast<TStyledColumnListbox*>(
                std::find_if(RegisteredComponents().begin(), RegisteredComponents().end(),
                             [](const auto& c) { return c.className == u"TStyledColumnListbox"; })
                    ->create(&parent)),
            nullptr);
}

}  // namespace
}  // namespace vx
