/*
 * Tests TQtRichTextView on a real QTextEdit inside a shown window. It is driven both directly and
 * through the Rtf_utils routines: finding, colouring a word list, centring a line and setting
 * margins. Each test builds its own Window, fills the edit, and calls Settle before measuring, so
 * that layout and painting have run.
 */
#include "styled/Qt_rich_text_view.h"

#include <gtest/gtest.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtWidgets/QApplication>
#include <cmath>
#include <memory>

#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

// Four lines, with "God" three times, "dark" only inside "darkness", and "light" twice.
constexpr char16_t kGenesis[] =
    u"In the beginning God created the heaven and the earth.\n"
    u"And the earth was without form, and void; and darkness was upon the face of the deep.\n"
    u"And the Spirit of God moved upon the face of the waters.\n"
    u"And God said, Let there be light: and there was light.";

// An edit of fixed size inside a shown window.
struct Window {
  // top is declared before edit, so it exists when edit is given it as a parent.
  Window() : edit(new QTextEdit(&top)) {
    top.resize(480, 240);
    edit->setGeometry(0, 0, 480, 240);
    // A fixed size and font keep the count of visible lines the same from run to run.
    edit->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    top.show();
  }
  // Runs pending events, so layout and painting are done before anything is measured.
  void Settle() { QApplication::processEvents(); }
  QWidget top;
  QTextEdit* edit;  // owned by top
};

// Reads the format of the character at `position`.
QTextCharFormat FormatAt(QTextEdit* edit, int position) {
  QTextCursor c(edit->document());
  c.setPosition(position + 1);  // the format of the character before the cursor
  return c.charFormat();
}

// Builds a search list, with default settings, from pairs of a word and its flags.
std::unique_ptr<TSimpleSearchlist> Words(std::initializer_list<std::pair<const char16_t*, TMySearchFlags>> words) {
  auto list = std::make_unique<TSimpleSearchlist>(TSimpleSearchSettings{});
  for (const auto& [seek, flags] : words) list->AddOne({seek, 1, flags});
  return list;
}

TEST(QtRichTextView, FindsWithTheDocumentsPositions) {
  Window w;
  w.edit->setPlainText(QString::fromStdU16String(kGenesis));
  TQtRichTextView view(w.edit);
  const std::u16string text = view.Text();
  EXPECT_EQ(text, kGenesis);  // a line break is one character
  const auto god = static_cast<int32_t>(text.find(u"God"));
  EXPECT_EQ(view.FindText(u"god", 0, 1000, true), god);                    // case ignored
  // Searching from one past the first match finds the second.
  EXPECT_EQ(view.FindText(u"God", god + 1, 1000, false), static_cast<int32_t>(text.find(u"God", god + 1)));
  EXPECT_EQ(view.FindText(u"dark", 0, 1000, true), -1);                    // only inside "darkness"
  EXPECT_EQ(view.FindText(u"dark", 0, 1000, false), static_cast<int32_t>(text.find(u"dark")));
  EXPECT_EQ(view.FindText(u"God", 0, god + 2, false), -1);                 // must end by `to`
  EXPECT_EQ(view.FindText(u"", 0, 1000, false), -1);
}

TEST(QtRichTextView, ColoursEveryWordInOneEditBlock) {
  Window w;
  w.edit->setPlainText(QString::fromStdU16String(kGenesis));
  // Undo is enabled, and the stack is emptied after setPlainText, so the only undo steps left are
  // the colouring's.
  w.edit->document()->setUndoRedoEnabled(true);
  w.edit->document()->clearUndoRedoStacks();
  w.Settle();
  TQtRichTextView view(w.edit);
  const auto words = Words({{u"God", {myLeftBounded, myRightBounded}},
                            {u"dark", {myLeftBounded}},
                            {u"light", {mySW_To_Avoid, myLeftBounded, myRightBounded}}});
  TRichEditColouring colours;
  colours.found_text = 0x0000C0;
  colours.found_background = 0xC0FFFF;
  colours.found_styles = {fsBold};
  colours.avoided_text = 0x808080;
  colours.avoided_background = 0xFFFFFF;
  colours.avoided_styles = {fsStrikeOut};
  T3LongintList found;
  bool working = false;
  const int32_t first = RichEdit_ColourAllTheseWords(view, u"", colours, words.get(), &found, nullptr, working);
  w.Settle();

  const std::u16string text = kGenesis;
  EXPECT_EQ(first, static_cast<int32_t>(text.find(u"God")));
  // Three "God", one "dark" (left-bounded only, so it matches inside "darkness") and two "light".
  ASSERT_EQ(found.Count(), 3 + 1 + 2);
  for (int i = 0; i < found.Count(); ++i) {
    // long0 is the start, long1 the length, and long2 the index of the word in the list.
    const T3_longint_rec r = found.GetATriple(i);
    SCOPED_TRACE(i);
    const TSimpleSearch_rec word = words->GetAValue(r.long2);
    EXPECT_EQ(text.substr(static_cast<size_t>(r.long0), static_cast<size_t>(r.long1)), word.seek);
    // Reads the match's last character.
    const QTextCharFormat inside = FormatAt(w.edit, r.long0 + r.long1 - 1);
    const bool avoided = word.flags.Contains(mySW_To_Avoid);
    EXPECT_EQ(inside.foreground().color(), avoided ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0, 0));
    EXPECT_EQ(inside.fontStrikeOut(), avoided);
    EXPECT_EQ(inside.fontWeight() == QFont::Bold, !avoided);
    // The character just after the match, and the one just before it, keep a different colour, so
    // the colouring covers exactly the word.
    EXPECT_NE(FormatAt(w.edit, r.long0 + r.long1).foreground().color(), inside.foreground().color());
    if (r.long0 > 0) {
      EXPECT_NE(FormatAt(w.edit, r.long0 - 1).foreground().color(), inside.foreground().color());
    }
  }
  // The caret is expected at the first match.
  EXPECT_EQ(w.edit->textCursor().position(), first);
  // One edit block: a single undo takes the whole colouring back.
  QTextDocument* document = w.edit->document();
  ASSERT_TRUE(document->isUndoAvailable());
  document->undo();
  // After one undo nothing is left to undo, so the whole colouring was a single step.
  EXPECT_FALSE(document->isUndoAvailable());
  EXPECT_EQ(FormatAt(w.edit, first).foreground().style(), Qt::NoBrush);
  document->redo();
  // Updates are on again, so redrawing was switched back on.
  EXPECT_TRUE(w.edit->updatesEnabled());

  const QImage picture = testing::GrabWidget(*w.edit);
  testing::SavePicture(picture, "rich_text_colouring");
  // The found background 0xC0FFFF is expected on screen as QColor 0xFFFFC0, over more than 100
  // pixels.
  EXPECT_GT(testing::CountColour(picture, picture.rect(), QColor(0xFF, 0xFF, 0xC0)), 100);
}

TEST(QtRichTextView, CentresLinesAndSetsMargins) {
  Window w;
  // With no wrapping, each text line is one layout line, so line numbers match the "line i" texts.
  w.edit->setLineWrapMode(QTextEdit::NoWrap);
  QString lines;
  for (int i = 0; i < 200; ++i) lines += QStringLiteral("line %1\n").arg(i);
  w.edit->setPlainText(lines);
  w.Settle();
  TQtRichTextView view(w.edit);
  EXPECT_EQ(view.FirstVisibleLine(), 0);
  const int visible = static_cast<int>(std::nearbyint(double(view.ClientHeight()) / view.FontHeight()));
  ASSERT_GT(visible, 3);
  CentreLineVerticallyInEdit(view, 100);
  w.Settle();
  EXPECT_EQ(view.FirstVisibleLine(), 100 - static_cast<int>(std::nearbyint(visible / 2.0)) + 1);
  CentreLineVerticallyInEdit(view, 2);
  w.Settle();
  EXPECT_EQ(view.FirstVisibleLine(), 0);

  SetRicheditMargins(view, 12, 30);
  const QTextFrameFormat frame = w.edit->document()->rootFrame()->frameFormat();
  EXPECT_EQ(frame.leftMargin(), 12);
  EXPECT_EQ(frame.rightMargin(), 30);
}

}  // namespace
}  // namespace vx
