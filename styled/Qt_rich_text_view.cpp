/*
 * Adapts a QTextEdit to the IRichTextView interface. Positions, finding and formatting go through
 * the edit's document and a private cursor, fSelection, which is kept apart from the caret the
 * user sees. Line numbers count layout lines, so a wrapped paragraph counts as several.
 * FirstVisibleLine and ScrollLines both walk those lines with WalkLines, comparing their tops and
 * bottoms with the scroll bar's pixel value. SetRedraw(false) and SetRedraw(true) bracket a run of
 * format changes, and the destructor closes a bracket that was left open.
 */
#include "styled/Qt_rich_text_view.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

#include "styled/Qt_canvas.h"

namespace vx {

namespace {

// Walks the lines on screen from the document's first: `visit` gets each
// line's number and its top and bottom in document coordinates, and stops the
// walk by returning true. Block rectangles come from the document's layout,
// which lays blocks out as they are asked for.
template <class Visit>
int32_t WalkLines(QTextDocument* document, Visit visit) {
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  int32_t line = 0;
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
    const QRectF rect = layout->blockBoundingRect(b);
    const QTextLayout* lines = b.layout();
    // A block with no layout, or one not yet split into lines, still counts as one line and is
    // visited with its whole rectangle.
    const int count = lines != nullptr ? lines->lineCount() : 0;
    if (count == 0 && visit(line, rect.top(), rect.bottom())) return line;
    for (int i = 0; i < count; ++i) {
      const QRectF r = lines->lineAt(i).rect();
      // Line rectangles are relative to their block, so the block's top is added to put them in
      // document coordinates.
      if (visit(line + i, rect.top() + r.top(), rect.top() + r.bottom())) return line + i;
    }
    // For example, blocks of 3 and 0 lines take numbers 0 to 2 and 3, and a walk that never stops
    // returns 4.
    line += std::max(count, 1);
  }
  return line;
}

}  // namespace

// fSelection is a separate cursor on the same document, so selecting text for formatting never
// moves the caret.
TQtRichTextView::TQtRichTextView(QTextEdit* edit) : fEdit(edit), fSelection(edit->document()) {}

TQtRichTextView::~TQtRichTextView() {
  // Closes an edit block and turns updates back on if a SetRedraw(false) was never matched.
  if (fInEditBlock) SetRedraw(true);
}

std::u16string TQtRichTextView::Text() { return fEdit->document()->toPlainText().toStdU16String(); }

int32_t TQtRichTextView::FindText(std::u16string_view what, int32_t from, int32_t to, bool wholeWord) {
  // An empty pattern or a negative start gives -1 without searching.
  if (what.empty() || from < 0) return -1;
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  // Without FindCaseSensitively the document's search ignores case.
  const QTextCursor found = fEdit->document()->find(QStringOf(what), from, flags);
  // The search returns the earliest match at or after `from`, so if that match ends past `to`, no
  // match fits. For "God" at g with to = g + 2, the end g + 3 is too far.
  if (found.isNull() || found.selectionEnd() > to) return -1;
  return found.selectionStart();
}

void TQtRichTextView::SetSelection(int32_t start, int32_t length) {
  // For the text "abc", characterCount is 4 and end is 3.
  const int32_t end = fEdit->document()->characterCount() - 1;  // the last position before the closing break
  fSelection.setPosition(std::clamp(start, 0, end));
  // The anchor is set first and the position is then moved with KeepAnchor, so the selection spans
  // both. Ends past the text are clamped: start 2 with length 10 in "abc" selects 2..3.
  fSelection.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
}

void TQtRichTextView::MergeFormat(const QTextCharFormat& format) {
  // With no selection, nothing changes.
  if (fSelection.hasSelection()) fSelection.mergeCharFormat(format);
}

void TQtRichTextView::SetSelectionFontStyles(TFontStyles styles) {
  QTextCharFormat format;
  // All four styles are set explicitly, so merging also turns off any style not in `styles`.
  format.setFontWeight(styles.Contains(fsBold) ? QFont::Bold : QFont::Normal);
  format.setFontItalic(styles.Contains(fsItalic));
  format.setFontUnderline(styles.Contains(fsUnderline));
  format.setFontStrikeOut(styles.Contains(fsStrikeOut));
  MergeFormat(format);
}

void TQtRichTextView::SetSelectionTextColour(TColor colour) {
  QTextCharFormat format;
  if (const auto c = QColorOf(colour))
    format.setForeground(*c);
  else
    format.clearForeground();
  MergeFormat(format);
}

void TQtRichTextView::SetSelectionBackgroundColour(TColor colour) {
  QTextCharFormat format;
  if (const auto c = QColorOf(colour))
    format.setBackground(*c);
  else
    format.setBackground(Qt::NoBrush);
  MergeFormat(format);
}

// Calls do not nest: a second SetRedraw(false) is ignored, and one SetRedraw(true) ends the block.
// Updates go off before the block opens, and come back only after it closes, so the closing layout
// is painted once.
void TQtRichTextView::SetRedraw(bool on) {
  if (!on && !fInEditBlock) {
    fEdit->setUpdatesEnabled(false);
    fSelection.beginEditBlock();
    fInEditBlock = true;
  } else if (on && fInEditBlock) {
    fSelection.endEditBlock();
    fInEditBlock = false;
    fEdit->setUpdatesEnabled(true);
  }
}

int32_t TQtRichTextView::FirstVisibleLine() {
  // The vertical scroll bar's value is the document y that lies at the viewport's top.
  const int top = fEdit->verticalScrollBar()->value();
  // The first line whose bottom lies below that y is at least partly visible. If there is none,
  // the result is the total line count.
  return WalkLines(fEdit->document(), [&](int32_t, qreal, qreal bottom) { return bottom > top; });
}

// Scrolls so that the line `lines` below (above) the first visible one
// stands exactly at the top.
void TQtRichTextView::ScrollLines(int32_t lines) {
  const int32_t wanted = std::max(FirstVisibleLine() + lines, 0);
  qreal top = 0;
  // top ends up as the top of `wanted`, or of the last line when `wanted` is past the end.
  WalkLines(fEdit->document(), [&](int32_t line, qreal lineTop, qreal) {
    top = lineTop;
    return line >= wanted;
  });
  QScrollBar* bar = fEdit->verticalScrollBar();
  bar->setValue(wanted == 0 ? bar->minimum() : static_cast<int>(std::lround(top)));
}

void TQtRichTextView::SetCaret(int32_t position) {
  QTextCursor caret = fEdit->textCursor();
  caret.setPosition(std::clamp(position, 0, fEdit->document()->characterCount() - 1));
  // textCursor returns a copy, so the moved cursor must be set back for the caret to move.
  fEdit->setTextCursor(caret);
}

void TQtRichTextView::ScrollCaretIntoView() { fEdit->ensureCursorVisible(); }

void TQtRichTextView::TakeFocus() { fEdit->setFocus(); }

bool TQtRichTextView::ParentShowing() {
  const QWidget* parent = fEdit->parentWidget();
  // An edit with no parent answers with its own visibility.
  return parent != nullptr ? parent->isVisible() : fEdit->isVisible();
}

void TQtRichTextView::SetInnerMargins(int32_t left, int32_t right) {
  QTextFrame* root = fEdit->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  format.setLeftMargin(left);
  format.setRightMargin(right);
  // The margins go on the root frame, so they apply to the whole document.
  root->setFrameFormat(format);
}

// The height of the document's first line as laid out; the font's line
// spacing while there is none.
int32_t TQtRichTextView::FontHeight() {
  QTextDocument* document = fEdit->document();
  const QTextBlock first = document->begin();
  // Called only for its effect: it lays out the first block so that the block's line count can be
  // read.
  document->documentLayout()->blockBoundingRect(first);
  if (first.layout() != nullptr && first.layout()->lineCount() > 0)
    return static_cast<int32_t>(std::lround(first.layout()->lineAt(0).height()));
  return QFontMetrics(document->defaultFont()).lineSpacing();
}

// The viewport's height excludes the edit's frame and any horizontal scroll bar.
int32_t TQtRichTextView::ClientHeight() { return fEdit->viewport()->height(); }

}  // namespace vx
