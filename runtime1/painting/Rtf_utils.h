#pragma once
// Colouring, scrolling and margins of a rich-text view.
//
// The view is an IRichTextView that the host implements on its toolkit (the
// styled package's adapter on QTextEdit). Positions are 0-based character
// offsets into the view's text as the view itself counts them: a line break
// is one character. Main thread only: the routines drive a window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/painting/Canvas.h"

namespace vx {

class VX_EXPORT IRichTextView {
 public:
  virtual ~IRichTextView() = default;
  // The text, one character per position.
  virtual std::u16string Text() = 0;
  // The start of the first occurrence of `what` that lies wholly inside
  // from .. to (to excluded), case ignored; with wholeWord only one with no
  // letter or digit just before or after it. -1 when there is none.
  virtual int32_t FindText(std::u16string_view what, int32_t from, int32_t to, bool wholeWord) = 0;
  virtual void SetSelection(int32_t start, int32_t length) = 0;
  // Character format of the selection; each call changes that one property.
  virtual void SetSelectionFontStyles(TFontStyles styles) = 0;
  virtual void SetSelectionTextColour(TColor colour) = 0;
  virtual void SetSelectionBackgroundColour(TColor colour) = 0;
  // Off: changes are gathered and not shown until it is switched on again.
  virtual void SetRedraw(bool on) = 0;
  // Lines are the lines on screen, 0-based.
  virtual int32_t FirstVisibleLine() = 0;
  virtual void ScrollLines(int32_t lines) = 0;
  virtual void SetCaret(int32_t position) = 0;
  virtual void ScrollCaretIntoView() = 0;
  virtual void TakeFocus() = 0;
  virtual bool ParentShowing() = 0;
  // The inner left and right margins, in pixels.
  virtual void SetInnerMargins(int32_t left, int32_t right) = 0;
  virtual int32_t FontHeight() = 0;
  virtual int32_t ClientHeight() = 0;
};

// Both margins in one request of two 16-bit halves: each is taken as 0 ..
// 65535.
VX_EXPORT void SetRicheditMargins(IRichTextView& view, int32_t left, int32_t right);
VX_EXPORT void RichEdit_SetSelBgColor(IRichTextView& view, TColor colour);
// Selects range.long0 as start and range.long1 as length, then sets the font
// styles, the text colour and the background colour.
VX_EXPORT void RichEdit_ColourASection(IRichTextView& view, TColor textColour, TColor backgroundColour,
                                       TFontStyles styles, const T3_longint_rec& range);
// Scrolls so that `line` stands in the middle of the visible lines (at the
// top when one line shows).
VX_EXPORT void CentreLineVerticallyInEdit(IRichTextView& view, int32_t line);
// When the position is not negative and the view's parent shows: focus, the
// caret at the position, scrolled into view.
VX_EXPORT void RichEdit_ScrollToPOsition(IRichTextView& view, int32_t position);

using TPercentProgressEvent = std::function<void(int32_t percent)>;

struct TRichEditColouring {
  TColor found_text = 0;
  TColor found_background = 0;
  TColor avoided_text = 0;
  TColor avoided_background = 0;
  TFontStyles found_styles;
  TFontStyles avoided_styles;
};

// Colours every occurrence of every word of `searchList` in one pass with
// redrawing off, case ignored: whole words for an entry bounded on both
// sides, otherwise any occurrence not preceded (myLeftBounded) or followed
// (myRightBounded) by a letter. Words marked mySW_To_Avoid get the avoided
// colours. Only occurrences after the first whole-word occurrence of
// `startText` are coloured, but all are recorded in `foundList` as (position,
// length, entry index). `progress` (may be empty) gets each entry's
// percentage before it is searched; the routine yields before each entry and
// each occurrence, and stops colouring as soon as the caller clears
// `working`. Returns the position of the first occurrence recorded, scrolled
// to, or -1. Nothing happens (-1, `working` untouched) without search words
// or a found list.
VX_EXPORT int32_t RichEdit_ColourAllTheseWords(IRichTextView& view, std::u16string_view startText,
                                               const TRichEditColouring& colours, const TSimpleSearchlist* searchList,
                                               T3LongintList* foundList, const TPercentProgressEvent& progress,
                                               bool& working);

}  // namespace vx
