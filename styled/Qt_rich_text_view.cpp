#include "styled/Qt_rich_text_view.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "styled/Qt_canvas.h"

namespace vx {

namespace {

QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

TQtRichTextView::TQtRichTextView(QTextEdit* edit) : fEdit(edit), fSelection(edit->document()) {}

TQtRichTextView::~TQtRichTextView() {
  if (fInEditBlock) SetRedraw(true);
}

std::u16string TQtRichTextView::Text() { return fEdit->document()->toPlainText().toStdU16String(); }

int32_t TQtRichTextView::FindText(std::u16string_view what, int32_t from, int32_t to, bool wholeWord) {
  if (what.empty() || from < 0) return -1;
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  const QTextCursor found = fEdit->document()->find(ToQString(what), from, flags);
  if (found.isNull() || found.selectionEnd() > to) return -1;
  return found.selectionStart();
}

void TQtRichTextView::SetSelection(int32_t start, int32_t length) {
  const int32_t end = fEdit->document()->characterCount() - 1;  // the last position before the closing break
  fSelection.setPosition(std::clamp(start, 0, end));
  fSelection.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
}

void TQtRichTextView::MergeFormat(const QTextCharFormat& format) {
  if (fSelection.hasSelection()) fSelection.mergeCharFormat(format);
}

void TQtRichTextView::SetSelectionFontStyles(TFontStyles styles) {
  QTextCharFormat format;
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

// Lines on screen: the lines of the blocks above the one at the viewport's
// top, then that block's lines down to it.
int32_t TQtRichTextView::FirstVisibleLine() {
  const QTextCursor top = fEdit->cursorForPosition(QPoint(0, 0));
  const QTextBlock topBlock = top.block();
  int32_t line = 0;
  for (QTextBlock b = fEdit->document()->begin(); b.isValid() && b != topBlock; b = b.next())
    line += b.layout() != nullptr ? std::max(b.layout()->lineCount(), 1) : 1;
  if (topBlock.layout() != nullptr) {
    const QTextLine inBlock = topBlock.layout()->lineForTextPosition(top.positionInBlock());
    if (inBlock.isValid()) line += inBlock.lineNumber();
  }
  return line;
}

void TQtRichTextView::ScrollLines(int32_t lines) {
  QScrollBar* bar = fEdit->verticalScrollBar();
  bar->setValue(bar->value() + lines * FontHeight());
}

void TQtRichTextView::SetCaret(int32_t position) {
  QTextCursor caret = fEdit->textCursor();
  caret.setPosition(std::clamp(position, 0, fEdit->document()->characterCount() - 1));
  fEdit->setTextCursor(caret);
}

void TQtRichTextView::ScrollCaretIntoView() { fEdit->ensureCursorVisible(); }

void TQtRichTextView::TakeFocus() { fEdit->setFocus(); }

bool TQtRichTextView::ParentShowing() {
  const QWidget* parent = fEdit->parentWidget();
  return parent != nullptr ? parent->isVisible() : fEdit->isVisible();
}

void TQtRichTextView::SetInnerMargins(int32_t left, int32_t right) {
  QTextFrame* root = fEdit->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  format.setLeftMargin(left);
  format.setRightMargin(right);
  root->setFrameFormat(format);
}

int32_t TQtRichTextView::FontHeight() { return QFontMetrics(fEdit->document()->defaultFont()).lineSpacing(); }

int32_t TQtRichTextView::ClientHeight() { return fEdit->viewport()->height(); }

}  // namespace vx
