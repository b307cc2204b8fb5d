/*
 * Drives an IRichTextView to colour search-word occurrences, reveal a line or a position, and set
 * margins. RichEdit_ColourAllTheseWords reads the view's text once. For each search entry an
 * OccurrenceFinder asks the view's FindText for candidates and checks one-sided bounds itself.
 * Each accepted occurrence is recorded and, past the start mark, coloured through
 * RichEdit_ColourASection. Redrawing stays off from before the first search until after the last
 * entry, and the scroll to the result comes only once it is back on.
 */
#include "runtime1/painting/Rtf_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/CharTypes.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

namespace {

bool IsLetter(char16_t c) { return (CharType(CT_CTYPE1, c) & C1_ALPHA) != 0; }

// Halves go to the even neighbour.
int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

std::u16string WithoutCarriageReturns(std::u16string_view s) {
  std::u16string out;
  for (char16_t c : s)
    if (c != u'\r') out += c;
  return out;
}

// Finds one search word's occurrences in turn.
class OccurrenceFinder {
 public:
  OccurrenceFinder(IRichTextView& view, const std::u16string& text, const TSimpleSearch_rec& entry)
      : fView(view),
        fText(text),
        fWord(WithoutCarriageReturns(entry.seek)),
        fLeft(entry.flags.Contains(myLeftBounded)),
        fRight(entry.flags.Contains(myRightBounded)) {}

  int32_t Length() const { return static_cast<int32_t>(fWord.size()); }

  // The next accepted occurrence from `from` on, or -1. An occurrence
  // rejected by a one-sided bound does not end the search: the next one may
  // stand alone.
  int32_t Next(int32_t from) const {
    // A word made only of carriage returns finds nothing.
    if (fWord.empty()) return -1;
    const auto end = static_cast<int32_t>(fText.size());
    // Bounded on both sides, the view's own whole-word search decides; one side alone is checked
    // here, against letters only.
    const bool wholeWord = fLeft && fRight;
    for (;;) {
      const int32_t p = fView.FindText(fWord, from, end, wholeWord);
      if (p < 0 || wholeWord || Accepted(p)) return p;
      // A rejected occurrence restarts the search one character later, so an overlapping
      // occurrence can still be taken.
      from = p + 1;
    }
  }

 private:
  bool Accepted(int32_t p) const {
    const auto after = static_cast<size_t>(p) + fWord.size();
    // At the text's end, or at its start, there is no neighbour and the bound holds.
    if (fRight && after < fText.size() && IsLetter(fText[after])) return false;
    if (fLeft && p >= 1 && static_cast<size_t>(p) <= fText.size() && IsLetter(fText[static_cast<size_t>(p) - 1]))
      return false;
    return true;
  }

  IRichTextView& fView;
  // Held by reference: the text must outlive the finder, as the caller's local copy does.
  const std::u16string& fText;
  std::u16string fWord;
  bool fLeft;
  bool fRight;
};

}  // namespace

void SetRicheditMargins(IRichTextView& view, int32_t left, int32_t right) {
  // Each margin is clamped to 0 .. 65535: 70000 becomes 65535 and -5 becomes 0.
  view.SetInnerMargins(std::clamp(left, 0, 0xFFFF), std::clamp(right, 0, 0xFFFF));
}

void RichEdit_SetSelBgColor(IRichTextView& view, TColor colour) { view.SetSelectionBackgroundColour(colour); }

void RichEdit_ColourASection(IRichTextView& view, TColor textColour, TColor backgroundColour, TFontStyles styles,
                             const T3_longint_rec& range) {
  view.SetSelection(range.long0, range.long1);
  view.SetSelectionFontStyles(styles);
  view.SetSelectionTextColour(textColour);
  view.SetSelectionBackgroundColour(backgroundColour);
}

void CentreLineVerticallyInEdit(IRichTextView& view, int32_t line) {
  const int32_t first = view.FirstVisibleLine();
  const int32_t h = std::abs(view.FontHeight());
  // A zero font height scrolls nothing.
  if (h == 0) return;
  const int32_t visible = RoundHalfEven(static_cast<double>(view.ClientHeight()) / h);
  const int32_t target = visible > 1 ? std::max(0, line - RoundHalfEven(visible / 2.0) + 1) : line;
  if (target != first) view.ScrollLines(target - first);
}

void RichEdit_ScrollToPOsition(IRichTextView& view, int32_t position) {
  if (position < 0 || !view.ParentShowing()) return;
  view.TakeFocus();
  view.SetCaret(position);
  view.ScrollCaretIntoView();
}

int32_t RichEdit_ColourAllTheseWords(IRichTextView& view, std::u16string_view startText,
                                     const TRichEditColouring& colours, const TSimpleSearchlist* searchList,
                                     T3LongintList* foundList, const TPercentProgressEvent& progress, bool& working) {
  // Checked before `working` is set and redrawing is turned off.
  if (searchList == nullptr || searchList->Count() == 0 || foundList == nullptr) return -1;
  int32_t result = -1;
  working = true;
  foundList->Clear();
  // Positions and bounds both follow the view's own text.
  const std::u16string text = view.Text();
  const auto length = static_cast<int32_t>(text.size());
  view.SetRedraw(false);

  // With no start text, or one not found as a whole word, the mark is -1, so every occurrence is
  // coloured.
  const int32_t startMark = startText.empty() ? -1 : view.FindText(startText, 0, length, true);
  const int32_t count = searchList->Count();
  for (int32_t i = 0; i < count; ++i) {
    // 64-bit so that i * 100 cannot overflow; 3 entries report 0, 33 and 66.
    if (progress) progress(static_cast<int32_t>(static_cast<int64_t>(i) * 100 / count));
    MyYieldProcess();
    // The yield comes first, so clearing `working` there skips this entry; later entries still
    // report progress and yield.
    if (!working) continue;
    const TSimpleSearch_rec entry = searchList->GetAValue(i);
    const OccurrenceFinder finder(view, text, entry);
    const bool avoided = entry.flags.Contains(mySW_To_Avoid);
    int32_t p = finder.Next(0);
    // Recorded before the loop checks `working`, so the occurrence found after `working` is
    // cleared is recorded but not coloured.
    if (p >= 0) foundList->AddOne({p, finder.Length(), i});
    while (p >= 0 && working) {
      MyYieldProcess();
      // An occurrence at the mark itself is not after it.
      if (p > startMark) {
        RichEdit_ColourASection(view, avoided ? colours.avoided_text : colours.found_text,
                                avoided ? colours.avoided_background : colours.found_background,
                                avoided ? colours.avoided_styles : colours.found_styles, {p, finder.Length(), 0});
      }
      // The search goes on past the whole occurrence, so the occurrences of one word never
      // overlap.
      p = finder.Next(p + finder.Length());
      if (p >= 0) foundList->AddOne({p, finder.Length(), i});
    }
    // The first record is the earliest occurrence of the first entry that had one, not the
    // smallest position.
    if (foundList->Count() > 0) result = foundList->GetATriple(0).long0;
  }
  working = false;
  view.SetRedraw(true);
  // Scrolling comes after redrawing is back on.
  if (result >= 0) RichEdit_ScrollToPOsition(view, result);
  return result;
}

}  // namespace vx
