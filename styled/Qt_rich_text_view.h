#pragma once
// The runtime's rich-text view on a QTextEdit, so that the colouring,
// centring and scrolling routines of Rtf_utils drive a real widget.
//
// Positions are those of the edit's document: a paragraph break is one
// character. Finding uses the document's own search, which does not match
// across a paragraph break. While redrawing is off the widget is not updated
// and every format change goes into one edit block, so that colouring many
// words costs one layout, not one per word. The edit is borrowed. GUI thread
// only.
#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

#include "platform/Export.h"
#include "runtime1/painting/Rtf_utils.h"

namespace vx {

class VX_EXPORT TQtRichTextView : public IRichTextView {
 public:
  explicit TQtRichTextView(QTextEdit* edit);
  ~TQtRichTextView() override;

  std::u16string Text() override;
  int32_t FindText(std::u16string_view what, int32_t from, int32_t to, bool wholeWord) override;
  void SetSelection(int32_t start, int32_t length) override;
  void SetSelectionFontStyles(TFontStyles styles) override;
  void SetSelectionTextColour(TColor colour) override;
  void SetSelectionBackgroundColour(TColor colour) override;
  void SetRedraw(bool on) override;
  int32_t FirstVisibleLine() override;
  void ScrollLines(int32_t lines) override;
  void SetCaret(int32_t position) override;
  void ScrollCaretIntoView() override;
  void TakeFocus() override;
  bool ParentShowing() override;
  void SetInnerMargins(int32_t left, int32_t right) override;
  // The height of a line, in pixels.
  int32_t FontHeight() override;
  int32_t ClientHeight() override;

 private:
  void MergeFormat(const QTextCharFormat& format);

  QTextEdit* fEdit;
  QTextCursor fSelection;  // the selection the format calls change, apart from the caret
  bool fInEditBlock = false;
};

}  // namespace vx
