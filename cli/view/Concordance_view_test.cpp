/*
 * Tests the viewer window and the verbex-view program on a fixed two-text concordance with 14
 * English rows and 4 Hebrew rows. Some tests check the list's columns, sets and sort orders
 * through the widget's accessors. The ViewOnScreen tests show the window, grab its pixels and
 * measure where the hit colour and the other text fall around the centre of the concordance
 * column. The program tests first run verbex concord to make printed and stored concordances, then
 * run verbex-view with no display in its environment. They check its exit status, its messages and
 * the screenshots it writes.
 */
#include "cli/view/Concordance_view.h"
#include "cli/view/Stored_concordance.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <fstream>
#include <sstream>

#include "platform/UString.h"
#include "runtime1/painting/Tms_utils.h"
#include "styled/Qt_canvas.h"
#include "styled/testing/Offscreen_render.h"

namespace vx::view {
namespace {

using vx::testing::ColourBounds;
using vx::testing::GrabWidget;
using vx::testing::InkBounds;
using vx::testing::SavePicture;

TConcordance Fixture() {
  TConcordance c;
  std::u16string error;
  // A file that cannot be read fails the expectation but still returns the concordance, even if it
  // is empty.
  EXPECT_TRUE(ReadConcordanceOutput(FileNameToUtf16(VX_TESTDATA_DIR "/view/concordance.txt"), c, error));
  return c;
}

// The N of every row shown, in order.
std::vector<int> ShownNumbers(const TConcordanceView& view) {
  std::vector<int> numbers;
  const TStringList& items = view.List()->Items();
  // The N of each row is field 0 of its text in the shown set, so this follows both set changes
  // and sorts.
  for (int i = 0; i < items.Count(); ++i) numbers.push_back(std::stoi(Utf16ToUtf8(ColumnField(items[i], 0))));
  return numbers;
}

TEST(ConcordanceView, ShowsTheStandardColumnsAndASetPerText) {
  TConcordanceView view;
  view.Show(Fixture());
  // 16 standard columns, with N in column 0 and File in column 13. All 18 rows are in set 0, and
  // the first row shown is N 1.
  ASSERT_EQ(view.Header()->SectionCount(), 16);
  EXPECT_EQ(view.Header()->SectionText(0), u"N");
  EXPECT_EQ(view.Header()->SectionText(view.ConcordanceColumn()), u"Concordance");
  EXPECT_EQ(view.Header()->SectionText(13), u"File");
  EXPECT_EQ(view.List()->Count(), 18);
  EXPECT_EQ(ShownNumbers(view).front(), 1);
  EXPECT_EQ(view.List()->Items()[0],
            u"1\tBeloved, let us love one another: for love is of G\t\t\t\t\t\t\t\t\t\t\t\tenglish.txt\t\t");
  // Three sets: all texts, english.txt and hebrew.txt. The Hebrew text's 4 rows come last in text
  // order, so they are numbered 15 to 18.
  ASSERT_EQ(view.SetChooser()->count(), 3);
  EXPECT_EQ(view.SetChooser()->itemText(2).toStdU16String(), u"hebrew.txt (4)");
  view.SetChooser()->setCurrentIndex(2);
  EXPECT_EQ(ShownNumbers(view), (std::vector<int>{15, 16, 17, 18}));
  // Each case is decided by the first strong letter: Hebrew gives 0x040D, a Latin letter before
  // any Hebrew gives 0x0409, Arabic gives 0x0401, and digits and dots alone give the default
  // 0x0409.
  EXPECT_EQ(LayoutLCID(u"בשנת 1611 King James"), 0x040Du);
  EXPECT_EQ(LayoutLCID(u"1611 King James אהבה"), 0x0409u);
  EXPECT_EQ(LayoutLCID(u"«في عام 2024»"), 0x0401u);
  EXPECT_EQ(LayoutLCID(u"1611 ..."), 0x0409u);
}

// Each column both ways against Python's sorted on the same rows.
TEST(ConcordanceView, SortsEachColumnAsPythonSortsTheRows) {
  std::ifstream in(VX_TESTDATA_DIR "/view/sort_orders.txt");
  ASSERT_TRUE(in);
  int checked = 0;
  // Each line of the file gives a column, "asc" or another direction, and the N order expected in
  // set 0.
  for (std::string line; std::getline(in, line); ++checked) {
    std::istringstream fields(line);
    int column = 0;
    std::string direction;
    fields >> column >> direction;
    std::vector<int> expected;
    for (int n; fields >> n;) expected.push_back(n);
    TConcordanceView view;
    view.Show(Fixture());
    EXPECT_TRUE(view.SortOnColumn(column, direction == "asc"));
    EXPECT_EQ(ShownNumbers(view), expected) << line;
    // Every set is sorted, and each line keeps its row.
    view.SetChooser()->setCurrentIndex(1);
    std::vector<int> english;
    // The English set must hold the rows numbered 14 or less, in the same order as in set 0.
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(english), [](int n) { return n <= 14; });
    EXPECT_EQ(ShownNumbers(view), english) << line;
    for (int i = 0; i < view.List()->Count(); ++i) {
      const auto* row = static_cast<const TViewRow*>(view.List()->Items().Objects(i));
      // Each row object must still be the row whose N the line shows.
      EXPECT_EQ(row->number, english[static_cast<size_t>(i)]);
    }
  }
  // The file is expected to hold exactly 8 lines, so a shortened file fails the test.
  EXPECT_EQ(checked, 8);
}

// The window as a user sees it: the hit of a left-to-right line starts at
// the centre of its column, in the search-word colour, with the text before
// it on the left; the hit of a Hebrew line ends at the centre and the text
// before it, its first characters, stands on the right.
class ViewOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window gets a fixed size, and events are processed so the list is laid out and painted
    // before any pixels are grabbed.
    view.resize(1100, 460);
    view.Show(Fixture());
    view.show();
    QApplication::processEvents();
  }
  QImage List() { return GrabWidget(*view.List()->viewport()); }
  // The cell is the concordance column's x range within the y range of the row at index.
  QRect Cell(int index) {
    int32_t left = 0, width = 0;
    view.List()->GetColumnSize(view.ConcordanceColumn(), left, width);
    const QRect item = view.List()->visualRect(view.List()->model()->index(index, 0));
    return QRect(left, item.top(), width, item.height());
  }
  QColor Hit() { return *QColorOf(view.HitColour()); }
  QColor Back() { return *QColorOf(view.List()->BackgroundColour()); }
  TConcordanceView view;
};

TEST_F(ViewOnScreen, HitsAreCentredInTheSearchWordColourEachWayRound) {
  SavePicture(GrabWidget(view), "verbex_view");
  EXPECT_EQ(view.HitColour(), GetABaseTMSTextColour_SEARCHWORD(GlobalTMSStyle));
  const QImage image = List();
  // Row N = 5: "is of God; and every one that |loveth| is born of God ..."
  const QRect latin = Cell(4);
  // The tolerances allow a few pixels' rounding between the centre of the cell and the midpoint
  // the drawer uses.
  const int centre = latin.left() + latin.width() / 2;
  const QRect lit = ColourBounds(image, latin, Hit());
  ASSERT_FALSE(lit.isEmpty());
  EXPECT_GE(lit.left(), centre - 1);
  EXPECT_LE(lit.left(), centre + 3);
  const QRect before =
      InkBounds(image, QRect(latin.left(), latin.top(), centre - latin.left(), latin.height()), Back());
  EXPECT_LT(before.left(), centre - 100);
  // Ink more than 50 pixels wide must start 8 pixels past the hit, so the text after the hit is
  // drawn.
  EXPECT_GT(InkBounds(image, QRect(lit.right() + 8, latin.top(), 200, latin.height()), Back()).width(), 50);

  // Row N = 18: "אור תרגום King James ובו מילת |אהבה| רבות פעמים."
  const QRect hebrew = Cell(17);
  const QRect litHebrew = ColourBounds(image, hebrew, Hit());
  ASSERT_FALSE(litHebrew.isEmpty());
  // In the Hebrew line the hit ends at the centre, so it is laid out right to left.
  EXPECT_LE(litHebrew.right(), centre + 1);
  EXPECT_GE(litHebrew.right(), centre - 4);
  const QRect first =
      InkBounds(image, QRect(centre + 2, hebrew.top(), hebrew.right() - centre, hebrew.height()), Back());
  EXPECT_GT(first.right(), centre + 100);  // the text before the hit, on the right
  // No pixel of the hit colour may appear right of the centre, so only the text before the hit
  // stands there.
  EXPECT_EQ(ColourBounds(image, QRect(centre + 2, hebrew.top(), hebrew.right() - centre, hebrew.height()), Hit()),
            QRect());
  const QRect after = InkBounds(
      image, QRect(hebrew.left(), hebrew.top(), litHebrew.left() - hebrew.left() - 4, hebrew.height()), Back());
  // The text after the hit lies to the left of it and must be more than 50 pixels wide.
  EXPECT_GT(after.width(), 50);
}

TEST_F(ViewOnScreen, TheSearchWordColourCanBeChosen) {
  view.HitColourBox()->SetSelected(0x0000FF);  // red
  QApplication::processEvents();
  // Choosing a colour in the box changes the hit colour at once, and the repainted row shows it in
  // place of the default.
  EXPECT_EQ(view.HitColour(), 0x0000FF);
  const QImage image = List();
  EXPECT_FALSE(ColourBounds(image, Cell(4), Qt::red).isEmpty());
  EXPECT_TRUE(ColourBounds(image, Cell(4), Qt::blue).isEmpty());
}

TEST_F(ViewOnScreen, ClickingAHeadingSortsTheRows) {
  const THeaderControl* header = view.Header();
  const QPoint concordance(header->SectionLeft(view.ConcordanceColumn()) + 20, header->height() / 2);
  QTest::mouseClick(view.Header()->viewport(), Qt::LeftButton, {}, concordance);
  // The first click on the concordance heading puts row 3 first, and a second click gives an order
  // with row 18 first. The list remembers the concordance column as its sort column.
  EXPECT_EQ(ShownNumbers(view).front(), 3);  // "love is of God"
  QTest::mouseClick(view.Header()->viewport(), Qt::LeftButton, {}, concordance);
  EXPECT_EQ(ShownNumbers(view).front(), 18);
  EXPECT_EQ(view.List()->CurrentSortColumn(), view.ConcordanceColumn());
}

// ---- the program ----

struct Finished {
  int status;
  std::string errors;
};

// Runs a program of the build as a user would: no Qt variables, no display.
Finished Program(const char* name, const QStringList& arguments, const QString& folder = {}) {
  QProcess process;
  // The Qt variables and the display variables are removed, so the program runs as it would with
  // no display.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& key : environment.keys())
    if (key.startsWith(QStringLiteral("QT_")) || key == QStringLiteral("DISPLAY") ||
        key == QStringLiteral("WAYLAND_DISPLAY"))
      environment.remove(key);
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(QStringLiteral(VX_BINARY_DIR "/") + QString::fromLatin1(name), arguments);
  // A run over 120 seconds gives status -1 and "did not finish". So does a crash, because an
  // abnormal exit is mapped to -1.
  if (!process.waitForFinished(120000)) return {-1, "did not finish"};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

TEST(VerbexView, ScreenshotsAConcordanceOfTheConcordCommand) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString output = dir.filePath(QStringLiteral("love.txt")), picture = dir.filePath(QStringLiteral("love.png"));
  QProcess concord;
  concord.setWorkingDirectory(QStringLiteral(VX_TESTDATA_DIR "/view"));
  concord.setStandardOutputFile(output);
  // The search field separates the search words with slashes; here they are two English forms and
  // one Hebrew word.
  concord.start(QStringLiteral(VX_BINARY_DIR "/verbex"),
                {QStringLiteral("concord"), QStringLiteral("--search"), QStringLiteral("love/lov*/אהבה"),
                 QStringLiteral("english.txt"), QStringLiteral("hebrew.txt")});
  ASSERT_TRUE(concord.waitForFinished(120000));
  ASSERT_EQ(concord.exitCode(), 0);

  const Finished run = Program("verbex-view", {QStringLiteral("--screenshot"), picture, output});
  ASSERT_EQ(run.status, 0) << run.errors;
  // A screenshot run must write nothing to stderr, must produce a 1100×460 image, and must show
  // more than 100 pixels in the default hit colour.
  EXPECT_EQ(run.errors, "");  // a screenshot is taken quietly
  const QImage image(picture);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1100, 460));
  SavePicture(image, "verbex_view_screenshot");
  const QColor hit = *QColorOf(GetABaseTMSTextColour_SEARCHWORD(GlobalTMSStyle));
  EXPECT_GT(vx::testing::CountColour(image, image.rect(), hit), 100);
}

// The fixture search, printed to `printed` and stored in `stored`.
void ConcordBoth(const QString& printed, const QString& stored) {
  QProcess concord;
  concord.setWorkingDirectory(QStringLiteral(VX_TESTDATA_DIR "/view"));
  concord.setStandardOutputFile(printed);
  concord.start(QStringLiteral(VX_BINARY_DIR "/verbex"),
                {QStringLiteral("concord"), QStringLiteral("--search"), QStringLiteral("love/lov*/אהבה"),
                 QStringLiteral("--save"), stored, QStringLiteral("english.txt"), QStringLiteral("hebrew.txt")});
  ASSERT_TRUE(concord.waitForFinished(120000));
  ASSERT_EQ(concord.exitCode(), 0);
}

std::string FileBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(VerbexView, OpensAStoredConcordanceAsThePrintedOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString printed = dir.filePath(QStringLiteral("love.txt")), stored = dir.filePath(QStringLiteral("love.cnc"));
  ConcordBoth(printed, stored);
  TConcordance fromPrinted, fromStored;
  std::u16string error;
  ASSERT_TRUE(ReadConcordanceFile(printed.toStdU16String(), fromPrinted, error)) << Utf16ToUtf8(error);
  ASSERT_TRUE(ReadConcordanceFile(stored.toStdU16String(), fromStored, error)) << Utf16ToUtf8(error);
  // The printed file has no stored header, so the two reads take different paths, yet they must
  // give the same rows, search words and word total.
  EXPECT_FALSE(HasStoredConcordanceHeader(printed.toStdU16String()));
  ASSERT_EQ(fromStored.rows.size(), 18u);
  ASSERT_EQ(fromStored.rows.size(), fromPrinted.rows.size());
  for (size_t i = 0; i < fromStored.rows.size(); ++i) {
    const TConcordanceRow &a = fromStored.rows[i], &b = fromPrinted.rows[i];
    EXPECT_EQ(std::tie(a.file, a.position, a.left, a.hit, a.right), std::tie(b.file, b.position, b.left, b.hit, b.right))
        << "row " << i;
  }
  ASSERT_EQ(fromStored.words.size(), fromPrinted.words.size());
  for (size_t i = 0; i < fromStored.words.size(); ++i) {
    EXPECT_EQ(fromStored.words[i].typed, fromPrinted.words[i].typed);
    EXPECT_EQ(fromStored.words[i].hits, fromPrinted.words[i].hits);
  }
  EXPECT_EQ(fromStored.totalWords, fromPrinted.totalWords);

  // Both show the same list, row for row.
  TConcordanceView a, b;
  a.Show(fromStored);
  b.Show(fromPrinted);
  EXPECT_EQ(a.List()->Items().Text(), b.List()->Items().Text());

  const QString picture = dir.filePath(QStringLiteral("stored.png"));
  const Finished run = Program("verbex-view", {QStringLiteral("--screenshot"), picture, stored});
  ASSERT_EQ(run.status, 0) << run.errors;
  const QImage image(picture);
  ASSERT_FALSE(image.isNull());
  SavePicture(image, "verbex_view_stored");
  const QColor hit = *QColorOf(GetABaseTMSTextColour_SEARCHWORD(GlobalTMSStyle));
  EXPECT_GT(vx::testing::CountColour(image, image.rect(), hit), 100);
}

TEST(VerbexView, RefusesADamagedStoredConcordance) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString printed = dir.filePath(QStringLiteral("love.txt")), stored = dir.filePath(QStringLiteral("love.cnc"));
  ConcordBoth(printed, stored);
  const std::string bytes = FileBytes(stored);
  ASSERT_GT(bytes.size(), 6000u);
  std::string hugeCount = bytes;  // the search words' count, just after the settings
  // This copy overwrites 4 bytes with the largest positive 32-bit count.
  hugeCount.replace(57 + 3028 + 2580, 4, "\xff\xff\xff\x7f");
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"cut_in_settings.cnc", bytes.substr(0, 400), "the settings are cut short"},
      {"cut_in_lines.cnc", bytes.substr(0, bytes.size() - 7), "cut_in_lines.cnc"},
      {"huge_count.cnc", hugeCount, "words"},
      {"trailing.cnc", bytes + "x", "bytes after the last line"},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    std::ofstream(path.toStdString(), std::ios::binary) << c.bytes;
    const Finished run = Program("verbex-view", {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("x.png")), path});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.errors.find(std::string("verbex-view: ") + path.toStdString() + ": "), std::string::npos)
        << c.name << ": " << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.name << ": " << run.errors;
  }
}

TEST(VerbexView, ReportsBadUsageAndBadFiles) {
  QTemporaryDir dir;
  const QString damaged = dir.filePath(QStringLiteral("damaged.txt"));
  // The line has four tab-separated fields, which is not the concord output format.
  std::ofstream(damaged.toStdString()) << "a.txt\t1\tleft\thit\n";
  const struct {
    QStringList arguments;
    int status;
    const char* message;
  } cases[] = {
      {{}, 2, "Usage: verbex-view"},
      {{QStringLiteral("--screenshot")}, 2, "Usage: verbex-view"},
      {{QStringLiteral("a"), QStringLiteral("b")}, 2, "Usage: verbex-view"},
      {{QStringLiteral("--bad"), QStringLiteral("a")}, 2, "Usage: verbex-view"},
      {{QStringLiteral("/nonexistent/c.txt")}, 1, "verbex-view: cannot read /nonexistent/c.txt"},
      {{QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("x.png")), damaged},
       1,
       "damaged.txt: line 1: not a line of verbex concord output"},
      {{QStringLiteral(VX_TESTDATA_DIR "/view/concordance.txt")}, 1, "verbex-view: no display to show the window on"},
  };
  for (const auto& c : cases) {
    const Finished run = Program("verbex-view", c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
  // --help exits with 0.
  EXPECT_EQ(Program("verbex-view", {QStringLiteral("--help")}).status, 0);
}

}  // namespace
}  // namespace vx::view
