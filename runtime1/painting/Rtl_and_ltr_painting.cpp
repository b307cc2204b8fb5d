/*
 * Splits a line of text into word chunks by each character's bidirectional class, measures the
 * chunks and gives them display ranges, then paints them on an ICanvas. TWordChunkList::LoadFrom
 * runs a Cutter over the text, and the Cutter hands each finished stretch to AddPiece. AddPiece
 * marks the concordance hit chunk, picks a display range by the chunk's middle position and
 * measures the chunk. TMyTextDrawer then either wraps and aligns the chunks line by line
 * (DrawAChunkofText through PaintOneLine) or lays them out around the hit chunk (DrawConcText
 * through LayOutConcPart and PaintConcPart). Each entry point sets the drawer's direction,
 * alignment, selection, transparency, edge margin and line height before painting, and the
 * painting steps read them. Chunks written against the base direction are reordered inside the
 * list itself.
 */
#include "runtime1/painting/Rtl_and_ltr_painting.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Bidi.h"
#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "platform/Exception.h"
#include "platform/Format.h"

namespace vx {

namespace {

// Run skips the joiner without touching the previous class, and gives the non-joiner the
// other-neutral class.
constexpr char16_t kZeroWidthNonJoiner = 0x200C;
constexpr char16_t kZeroWidthJoiner = 0x200D;
// The class before the text's first character.
constexpr uint16_t kClassStart = 100;

bool IsSingleBlank(std::u16string_view s) { return s == u" "; }

// The bounds in FindBoundedSWPositionsInString count a digit as attached, as well as a letter.
bool IsLetterOrDigit(char16_t c) { return (CharType(CT_CTYPE1, c) & (C1_ALPHA | C1_DIGIT)) != 0; }

// Separator uses this so that a separator right after another one is not split off again.
bool IsSeparatorClass(uint16_t c) {
  return c == C2_COMMONSEPARATOR || c == C2_BLOCKSEPARATOR || c == C2_SEGMENTSEPARATOR;
}

// Only the digits 0 to 9 keep a comma or full stop inside a number.
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether a chunk holds a letter or a number, which give it a direction of
// its own; blanks and punctuation do not.
bool HoldsStrongOrNumber(std::u16string_view w) {
  // One class per UTF-16 unit; ReorderAnyLTRSinRTLSequences uses this to drop the closing neutral
  // chunks of a run.
  std::vector<uint16_t> classes(w.size());
  BidiClasses(w, classes.data());
  return std::any_of(classes.begin(), classes.end(), [](uint16_t c) {
    return c == C2_LEFTTORIGHT || c == C2_RIGHTTOLEFT || c == C2_EUROPENUMBER || c == C2_ARABICNUMBER;
  });
}

// Positions of a display range: an open-ended range (a negative end) runs to
// the end of the line.
bool RangeHolds(const TExtraFontRec& rec, int32_t position) {
  // Both ends are inclusive: on 5 and off 7 hold 5, 6 and 7; on 5 and off -1 hold 5 onwards.
  return rec.switch_on_at_char <= position && (rec.switch_off_at_char < 0 || position <= rec.switch_off_at_char);
}

}  // namespace

// ======================= TWordChunkList =======================

// A stretch of the text about to become a chunk: 0-based start, length, and
// the writing direction it was written in.
struct TWordChunkList::Piece {
  // 0-based like the text, while AddPiece and the display ranges count from 1.
  size_t start = 0;
  size_t length = 0;
  // 0 for left to right and 1 for right to left, as Letter sets it.
  int32_t direction = 0;
};

// The padding goes around the hit chunk's text when LoadFrom is asked to pad; concordancing turns
// on hit tracking in AddPiece.
TWordChunkList::TWordChunkList(const TMyCanvasColourRecAndTypeface& defaults, char16_t padding, bool concordancing)
    : fdefault(defaults), searchword_padding_character(padding), concordancing(concordancing) {}

TWordChunkList::~TWordChunkList() { Clear(); }

void TWordChunkList::Clear() {
  // Each item is a holder allocated by AddPiece; it is deleted here before TList::Clear drops the
  // pointers.
  for (int i = 0; i < Count(); ++i) delete static_cast<TWordChunkHolder*>(Items(i));
  TList::Clear();
}

TWordChunk TWordChunkList::GetAWordChunk(int32_t index) const {
  // An index out of range gives a default chunk.
  if (index < 0 || index >= Count()) return {};
  return Chunk(index);
}

int32_t TWordChunkList::LineWidth(const std::vector<int32_t>& chunks) const {
  int32_t width = 0;
  // Chunk numbers outside the list add nothing.
  for (int32_t n : chunks)
    if (n >= 0 && n < Count()) width += Chunk(n).pixel_width;
  return width;
}

// Greedy fit from `first`: widths are added until the next chunk would pass `width`. Example: with
// widths 30, 8 and 40, width 60 and a blank as chunk 1, chunk 2 overflows, so last_segment is 1
// and pixels is 38, or 30 with trim, which drops a closing blank's width. Trim also skips a single
// blank at `first` without counting it. last_segment stays first - 1 when nothing fits.
void TWordChunkList::WhichWordsFit(int32_t first, int32_t width, TWordsWhichFit& result, bool trim) const {
  result = {};
  result.first_segment = first;
  result.last_segment = first - 1;
  for (int32_t i = std::max(first, 0); i < Count(); ++i) {
    const TWordChunk& chunk = Chunk(i);
    // Any odd-direction chunk that is examined asks for reordering, even the one that overflows.
    if (chunk.odd_direction) result.reorder_check_needed = true;
    if (trim && i == first && IsSingleBlank(chunk.w)) continue;
    if (result.pixels + chunk.pixel_width > width) {
      result.last_segment = i - 1;
      if (trim && result.last_segment >= first && IsSingleBlank(Chunk(result.last_segment).w))
        result.pixels -= Chunk(result.last_segment).pixel_width;
      return;
    }
    result.pixels += chunk.pixel_width;
    result.last_segment = i;
  }
}

// Positions here are 1-based and inclusive: a piece at 0-based 9 with length 6 holds 10 .. 15.
void TWordChunkList::AddPiece(std::u16string_view the_lot, const Piece& piece, ICanvas* canvas,
                              const TExtraFontList* extraFonts) {
  if (piece.length == 0) return;
  const auto first = static_cast<int32_t>(piece.start) + 1;  // 1-based
  const int32_t last = first + static_cast<int32_t>(piece.length) - 1;
  const std::u16string_view text = the_lot.substr(piece.start, piece.length);
  auto holds = [&](int32_t position) { return first <= position && position <= last; };

  TWordChunk chunk;
  chunk.w = std::u16string(text);
  // The first piece that holds the midpoint becomes the hit chunk; its index is the count before
  // it is added.
  if (concordancing && fHitChunk < 0 && holds(fMidpoint)) {
    fHitChunk = Count();
    if (fPad) {
      chunk.w.insert(chunk.w.begin(), searchword_padding_character);
      // When the hit also ends inside this chunk, padding closes it too; otherwise the later chunk
      // that holds the hit's end gets the closing padding.
      if (holds(fHitEnd)) chunk.w += searchword_padding_character;
    }
  } else if (concordancing && fPad && fHitChunk >= 0 && holds(fHitEnd)) {
    chunk.w += searchword_padding_character;
  }

  // A chunk is odd when it was written against the base direction; has_odd_directions makes
  // ComputedFitSpan and LayOutConcPart reorder.
  chunk.odd_direction = piece.direction != BaseDirection;
  if (chunk.odd_direction) has_odd_directions = true;

  chunk.colourAndFont.colour_rec = fdefault.colourset;
  chunk.colourAndFont.default_typeface = fdefault.default_typeface;
  chunk.colourAndFont.highlight_typeface = fdefault.highlight_typeface;
  chunk.colourAndFont.default_ = true;
  // Single blanks keep the default colours. The range is chosen by the chunk's middle position:
  // length 1 gives `first`, and length 6 at 10 .. 15 gives 12.
  if (extraFonts != nullptr && !IsSingleBlank(text)) {
    const int32_t middle = piece.length == 1 ? first : first + static_cast<int32_t>(piece.length) / 2 - 1;
    for (int k = 0; k < extraFonts->Count(); ++k) {
      const TExtraFontRec rec = extraFonts->GetAFontFrec(k);
      // Ranges are read in list order, and the first one that starts after the middle ends the
      // search.
      if (rec.switch_on_at_char > middle) break;
      if (RangeHolds(rec, middle)) {
        chunk.colourAndFont = rec;
        chunk.colourAndFont.default_ = false;
        break;
      }
    }
  }

  // Without a canvas the width stays 0. The width includes any padding added above.
  if (canvas != nullptr) {
    if (chunk.colourAndFont.default_) {
      chunk.pixel_width = canvas->Extent(chunk.w).cx;
    } else {
      // Measured in the larger of the range's typefaces, so that the chunk has
      // room whether it is drawn selected or not.
      const TFontStyles saved = canvas->FontStyle();
      canvas->SetFontStyle(
          LargerTypeFaceToFontStyles(chunk.colourAndFont.default_typeface, chunk.colourAndFont.highlight_typeface));
      chunk.pixel_width = canvas->Extent(chunk.w).cx;
      canvas->SetFontStyle(saved);
    }
  }
  // The list owns the holder and frees it in Clear.
  Add(new TWordChunkHolder(chunk));
}

// Walks a text once and cuts it into pieces by the rules of each character's
// bidirectional class. It keeps the run's direction, the previous character's
// class and three marks: a tag has ended (">"), a tag is open ("<"), and a
// number was seen outside tags. A piece is closed before a character, or the
// character becomes a piece of its own (the text before it closed first).
class TWordChunkList::Cutter {
 public:
  // Classes are computed once for the whole text; the CTYPE3 types are computed only for a
  // right-to-left base, and otherwise all stay 0.
  Cutter(TWordChunkList& list, std::u16string_view text, ICanvas* canvas, const TExtraFontList* extraFonts,
         uint32_t lcid)
      : fList(list), fText(text), fCanvas(canvas), fExtraFonts(extraFonts), fClasses(text.size()),
        fTypes3(text.size(), 0), fDirection(list.BaseDirection) {
    BidiClasses(text, fClasses.data());
    if (list.BaseDirection == 1)
      GetStringTypeExW(lcid, CT_CTYPE3, text.data(), static_cast<int>(text.size()), fTypes3.data());
  }

  // Cuts from `start` (0-based) to the end; past the end the class is
  // "none", which closes the last piece.
  void Run(size_t start) {
    fPieceStart = start;
    // One step past the end closes the last piece in the current direction.
    for (size_t i = start; i <= fText.size(); ++i) {
      if (i == fText.size()) {
        CloseBefore(i, fDirection);
        break;
      }
      // The joiner neither ends a piece nor updates the previous class, so it stays inside its
      // neighbour's piece.
      if (fText[i] == kZeroWidthJoiner) continue;  // changes nothing
      const uint16_t cls = fText[i] == kZeroWidthNonJoiner ? C2_OTHERNEUTRAL : fClasses[i];
      Step(i, cls);
      fPreviousClass = cls;
    }
  }

 private:
  void Step(size_t i, uint16_t cls) {
    switch (cls) {
      // Example: in "a  b" the first blank becomes a chunk of its own and the second blank opens
      // the piece " b".
      case C2_WHITESPACE:
      case C2_NOTAPPLICABLE:
        // The first blank after a word is a chunk of its own; further blanks
        // join the next word.
        if (fPreviousClass != C2_WHITESPACE && fPreviousClass != C2_NOTAPPLICABLE) OwnChunk(i, fDirection);
        break;
      case C2_LEFTTORIGHT:
      case C2_RIGHTTOLEFT:
        Letter(i, cls == C2_LEFTTORIGHT ? 0 : 1);
        break;
      case C2_EUROPESEPARATOR:
      case C2_EUROPETERMINATOR:
        // A separator or terminator starts a new piece after an ended tag or inside a
        // right-to-left run, unless it follows another European separator. The closed piece gets
        // the base direction, and the character itself turns the run left to right.
        if (fPreviousClass != C2_EUROPESEPARATOR && (fTagEnded || fDirection != 0)) CloseBefore(i, fList.BaseDirection);
        LeftToRight();
        break;
      case C2_EUROPENUMBER:
      case C2_ARABICNUMBER:
        // A number outside tags marks the whole line, and from then on Neutral splits off the
        // first neutral after any non-neutral.
        if (!fTagOpened)
          fNumbersOutsideTags = true;
        else if (fTagEnded || fDirection != 0)
          CloseBefore(i, fList.BaseDirection);
        LeftToRight();
        break;
      case C2_COMMONSEPARATOR:
      case C2_BLOCKSEPARATOR:
      case C2_SEGMENTSEPARATOR:
        Separator(i, cls);
        break;
      default:
        Neutral(i);
        break;
    }
  }

  void Letter(size_t i, int32_t direction) {
    // The closed piece keeps the old direction: "abc" followed by a Hebrew letter closes as
    // direction 0. A letter after ">" always starts a new piece, so a tag stays apart from the
    // word after it.
    if (fTagEnded || direction != fDirection) CloseBefore(i, fDirection);
    fTagEnded = false;
    fDirection = direction;
  }

  void LeftToRight() {
    fTagEnded = false;
    fDirection = 0;
  }

  // "</" stays together, and so does a decimal number ("3.14", "1,000").
  void Separator(size_t i, uint16_t cls) {
    const char16_t c = fText[i];
    // Example: in "</b>" the slash stays with the "<" before it, and in "3.14" or "1,000" a mark
    // followed by an ASCII digit stays in the number.
    const bool closingTag = fTagOpened && cls == C2_COMMONSEPARATOR && i > 0 && fText[i - 1] == u'<';
    const bool decimalPoint =
        !fTagOpened && (c == u',' || c == u'.') && i + 1 < fText.size() && IsAsciiDigit(fText[i + 1]);
    if (!closingTag && !decimalPoint && !IsSeparatorClass(fPreviousClass)) OwnChunk(i, fDirection);
  }

  void Neutral(size_t i) {
    // A tag that opens right after another one ended starts a new piece, so "<a><b>" gives two
    // pieces.
    if (fText[i] == u'<') {
      if (fTagEnded) CloseBefore(i, fDirection);
      fTagEnded = false;
      fTagOpened = true;
    } else if (fText[i] == u'>') {
      fTagEnded = true;
      fTagOpened = false;
    }
    // Inside a run against the base direction a neutral is split off, so that
    // a quote or bracket closing the run can stay outside it.
    const bool splits = fNumbersOutsideTags || fDirection != fList.BaseDirection ||
                        (fList.BaseDirection == 1 && fTypes3[i] >= 8);
    // Of consecutive neutrals, only the first is split off.
    if (fPreviousClass != C2_OTHERNEUTRAL && splits) OwnChunk(i, fDirection);
  }

  void CloseBefore(size_t i, int32_t direction) {
    // Zero-length pieces, as at the very start or right after OwnChunk, are dropped by AddPiece.
    fList.AddPiece(fText, {fPieceStart, i - fPieceStart, direction}, fCanvas, fExtraFonts);
    fPieceStart = i;
  }

  // The text before `i` is closed first, then `i` alone, both with the same direction.
  void OwnChunk(size_t i, int32_t direction) {
    CloseBefore(i, direction);
    fList.AddPiece(fText, {i, 1, direction}, fCanvas, fExtraFonts);
    fPieceStart = i + 1;
  }

  TWordChunkList& fList;
  std::u16string_view fText;
  ICanvas* fCanvas;
  const TExtraFontList* fExtraFonts;
  std::vector<uint16_t> fClasses, fTypes3;
  int32_t fDirection;
  uint16_t fPreviousClass = kClassStart;
  bool fTagEnded = false, fTagOpened = false, fNumbersOutsideTags = false;
  size_t fPieceStart = 0;
};

int32_t TWordChunkList::LoadFrom(std::u16string_view the_lot, int32_t midpoint, bool pad_SWord,
                                 int32_t aBaseDirection, uint32_t TheLCID, ICanvas* aCanvas,
                                 const TExtraFontList* extraFonts, int32_t hit_characters) {
  Clear();
  // Reset before the empty check, so an empty text returns -1.
  fHitChunk = -1;
  if (the_lot.empty()) return -1;
  has_odd_directions = false;
  // BaseDirection must be set before the Cutter is built, since its constructor and its steps read
  // it.
  BaseDirection = aBaseDirection;
  fMidpoint = midpoint;
  // The hit spans midpoint .. fHitEnd, 1-based and inclusive: midpoint 11 with 3 characters gives
  // 11 .. 13.
  fHitEnd = midpoint + hit_characters - 1;
  fPad = pad_SWord;

  // Drawing starts at the first non-blank, or at the midpoint when that comes first.
  const size_t firstNonBlank = std::min(the_lot.find_first_not_of(u' '), the_lot.size());
  // Example: in "  cat" with midpoint 5 the first non-blank is at 1-based 3, so cutting starts at
  // index 2 and the leading blanks become no chunk. A midpoint of 0 or less cuts nothing.
  const int64_t start = std::min<int64_t>(static_cast<int64_t>(firstNonBlank) + 1, midpoint);
  if (start > 0) Cutter(*this, the_lot, aCanvas, extraFonts, TheLCID).Run(static_cast<size_t>(start - 1));
  // When concordancing and no chunk holds the midpoint, the result falls back to the last chunk,
  // or to -1 when there is none.
  if (fHitChunk < 0 && concordancing && midpoint >= 0) return Count() - 1;
  return fHitChunk;
}

// ======================= free routines =======================

void EllipsisOutputALine(ICanvas* dc, std::u16string& s, const TRect& rect, int32_t width) {
  if (dc == nullptr) return;
  TRect r = rect;
  // `width` replaces the rectangle's right edge.
  r.Right = r.Left + width;
  // Text with ":\", "\\" or a leading "/" counts as a path and is shortened inside the path; other
  // text is shortened at its end. DT_MODIFYSTRING is why `s` is passed by non-const reference.
  const bool path = s.find(u":\\") != std::u16string::npos || s.find(u"\\\\") != std::u16string::npos ||
                    (!s.empty() && s.front() == u'/');
  dc->DrawText(s, r, DT_SINGLELINE | DT_NOPREFIX | DT_MODIFYSTRING | (path ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS));
}

TPoint ComputedRectDeadCentre(const TRect& rect, int32_t textHeight) {
  const int32_t height = rect.Bottom - rect.Top;
  TPoint p;
  p.X = rect.Left + (rect.Right - rect.Left) / 2;
  // A rectangle less than two text heights high puts the line at its top; otherwise the line is
  // centred: top 0, bottom 100 and text height 20 give Y 40.
  p.Y = height < 2 * textHeight ? rect.Top : rect.Top + (height - textHeight) / 2;
  return p;
}

int32_t ComputedTextDisplacement(ICanvas* canvas, int32_t n) {
  if (n == 0 || canvas == nullptr) return 0;
  // n widths of "n"; a negative n moves the point to the left.
  return n * canvas->Extent(u"n").cx;
}

int32_t ComputedTextHeight(ICanvas* canvas) { return canvas == nullptr ? 0 : canvas->Extent(u"Yy").cy; }

TSize CanvasPixelWidthAndHeight(std::u16string_view s, ICanvas* canvas) {
  return canvas == nullptr ? TSize{} : canvas->Extent(s);
}

TSize CanvasPixelWidthAndHeight(std::u16string_view s, ICanvas* canvas, bool countBlanks) {
  TSize size = CanvasPixelWidthAndHeight(s, canvas);
  // One extra pixel per blank: "a b c" grows by 2.
  if (countBlanks) size.cx += static_cast<int>(std::count(s.begin(), s.end(), u' '));
  return size;
}

void TransparentPutAString(int32_t direction, const TRect& rect, ICanvas* canvas, TPoint& point,
                           std::u16string_view s, bool inRect) {
  if (canvas == nullptr) return;
  canvas->SetBrushStyle(bsClear);
  const bool rtl = direction == 1;
  if (inRect) {
    canvas->FillRect(rect);
    TRect inner = rect;
    // The text is drawn 4 pixels inside the filled rectangle.
    inner.Left += 4;
    std::u16string text(s);
    canvas->DrawText(text, inner, DT_SINGLELINE | DT_NOPREFIX | (rtl ? DT_RTLREADING : 0));
  } else {
    canvas->TextOut(point.X, point.Y, rtl ? ETO_RTLREADING : 0, rect, s);
    // The point moves on by the text's width, so consecutive calls run on.
    point.X += canvas->Extent(s).cx;
  }
}

// Always clipped to the rectangle; right-to-left reading only for direction 1.
uint32_t GetMyTextFlags(int32_t direction) { return ETO_CLIPPED | (direction == 1 ? ETO_RTLREADING : 0); }

int32_t GetMyDisplayMargins(int32_t width, bool wanted) { return wanted ? width : 0; }

bool ColourOrTypeFacesDifferent(const TExtraFontRec& a, const TExtraFontRec& b) {
  // Compares the colours, the highlight typeface and the default flag.
  return a.colour_rec.colours != b.colour_rec.colours || !(a.highlight_typeface == b.highlight_typeface) ||
         a.default_ != b.default_;
}

TFontStyles TypeFaceToFontStyles(Ttypeface_Set set) {
  TFontStyles styles;
  if (set.Contains(tf_bold)) styles.Include(fsBold);
  if (set.Contains(tf_italics)) styles.Include(fsItalic);
  if (set.Contains(tf_underline)) styles.Include(fsUnderline);
  if (set.Contains(tf_strikeout)) styles.Include(fsStrikeOut);
  return styles;
}

// The union of both sets, so a chunk measured this way has room in either: bold and italic give
// bold italic.
TFontStyles LargerTypeFaceToFontStyles(Ttypeface_Set a, Ttypeface_Set b) { return TypeFaceToFontStyles(a + b); }

// `a` unless it is empty.
Ttypeface_Set LargerOfTwoTypeFaces(Ttypeface_Set a, Ttypeface_Set b) { return a.Empty() ? b : a; }

void TryToSetFontStyle(ICanvas* canvas, TFontStyles styles) {
  // A missing canvas or a refused style throws.
  if (canvas == nullptr || !canvas->SetFontStyle(styles)) throw Exception(u"error setting font style");
}

int32_t ShiftUpLinePixels(int32_t& x, const TWordChunk& chunk, int32_t direction) {
  // Right to left the pen moves leftwards; PaintOneLine draws such text with TA_RIGHT from the
  // pen.
  if (direction == 1)
    x -= chunk.pixel_width;
  else
    x += chunk.pixel_width;
  return chunk.pixel_width;
}

// Reverses each run of consecutive odd-direction chunks between first and last, in the list
// itself, so the chunk numbers then follow screen order. Runs of one or two chunks stay as they
// are. Example: if chunks 3 to 7 are odd and 7 is a full stop, 7 is dropped and 3 .. 6 are
// reversed, swapping 3 with 6 and 4 with 5.
void ReorderAnyLTRSinRTLSequences(TWordChunkList& list, int32_t first, int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, list.Count() - 1);
  std::vector<int32_t> run;
  auto putInScreenOrder = [&] {
    if (run.size() > 2) {
      // Blanks and punctuation closing the run belong to the base direction:
      // reversed with the run, a closing bracket or full stop would land on
      // the wrong side of it.
      while (!run.empty() && !HoldsStrongOrNumber(list.Chunk(run.back()).w)) run.pop_back();
      // Swaps from both ends inwards.
      for (size_t a = 0, b = run.size(); a + 1 < b; ++a, --b) list.Exchange(run[a], run[b - 1]);
    }
    run.clear();
  };
  for (int32_t i = first; i <= last; ++i) {
    if (list.Chunk(i).odd_direction)
      run.push_back(i);
    else
      putInScreenOrder();
  }
  // Closes a run that reaches `last`.
  putInScreenOrder();
}

// Finds every occurrence of every search entry, each as a 1-based start and an inclusive end
// packed into one 64-bit value. Matching ignores case unless the entry has myCaseIsSensitive: text
// and word are upper-cased in the invariant locale, the text only once, when first needed.
std::unique_ptr<TVXInt64List> FindBoundedSWPositionsInString(const TSearchWordItems& searchlist,
                                                             std::u16string_view text) {
  auto hits = std::make_unique<TVXInt64List>();
  std::u16string upperText;
  bool upperDone = false;
  for (int32_t i = 0; i < searchlist.Count(); ++i) {
    const TSearch_word_format_rec* rec = searchlist.GetPtr(i);
    // Null entries and empty words are skipped.
    if (rec == nullptr || rec->search_text.empty()) continue;
    const bool caseSensitive = rec->flags.Contains(myCaseIsSensitive);
    if (!caseSensitive && !upperDone) {
      upperText = UpperCaseLocale(text, kLocaleInvariant);
      upperDone = true;
    }
    const std::u16string_view haystack = caseSensitive ? text : std::u16string_view(upperText);
    const std::u16string needle = caseSensitive ? rec->search_text : UpperCaseLocale(rec->search_text, kLocaleInvariant);
    const size_t n = needle.size();
    const bool leftBounded = rec->flags.Contains(myLeftBounded), rightBounded = rec->flags.Contains(myRightBounded);
    size_t p = haystack.find(needle);
    while (p != std::u16string_view::npos) {
      // Bounds are read in the original text, where a letter or digit counts as attached. After a
      // left rejection the search goes on one character later; after a right rejection or a hit it
      // goes on past the match, so hits never overlap.
      if (leftBounded && p > 0 && IsLetterOrDigit(text[p - 1])) {
        p = haystack.find(needle, p + 1);
        continue;
      }
      if (rightBounded && p + n < text.size() && IsLetterOrDigit(text[p + n])) {
        p = haystack.find(needle, p + n);
        continue;
      }
      // Example: "cat" in "a cat" at index 2 gives start 3 and end 5, stored as (5 << 32) | 3.
      const auto start = static_cast<int64_t>(p + 1), end = static_cast<int64_t>(p + n);
      hits->AddOne((end << 32) | start);
      p = haystack.find(needle, p + n);
    }
  }
  // Sorting the packed values orders the hits by end, then by start.
  if (hits->Count() > 1) hits->SortAscendingDefault();
  return hits;
}

// The hit's end in a value from FindBoundedSWPositionsInString; LoInt64 gives its start.
int32_t HiInt64(int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v) >> 32); }

int32_t LoInt64(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// ======================= TMyTextDrawer =======================

TMyTextDrawer::TMyTextDrawer()
    : search_colours_and_style(StyleSearchColoursAndTypeface()),
      default_colours_and_typefaces(BogStandardColoursAndTypeface()),
      fSearchlist(std::make_unique<TSearchWordItems>()),
      defaultExtraFontList(std::make_unique<TExtraFontList>()) {
  fSearchlist->ColunaPraProcura = 1;
}

TMyTextDrawer::~TMyTextDrawer() = default;

// ---- search words ----

void TMyTextDrawer::AddASearch(const TSearch_word_format_rec& rec) { Searchlist()->AddOneSW(rec); }

void TMyTextDrawer::AddASearchRequest(const std::u16string& typed) {
  // An empty request adds nothing.
  if (!typed.empty()) Searchlist()->AddedSearchWords(typed);
}

void TMyTextDrawer::AddSearches(const TSearchWordItems& list) {
  TSearchWordItems* inUse = Searchlist();
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TSearch_word_format_rec rec = list.GetSWR(i);
    // Records already in the list are not added twice.
    if (inUse->IndexOf(rec) == -1) inUse->AddOneSW(rec);
  }
}

void TMyTextDrawer::AssignOtherSWList(TSearchWordItems* list) {
  // A null list turns the other list off and leaves otherswlist as it was.
  using_otherSWList = list != nullptr;
  if (list != nullptr) otherswlist = list;
}

void TMyTextDrawer::ClearAllSearches() { Searchlist()->Clear(); }

void TMyTextDrawer::ClearOneSearch(const TSearch_word_format_rec& rec) { Searchlist()->ClearOne(Searchlist()->IndexOf(rec)); }

void TMyTextDrawer::SetASearch(int32_t index, const TSearch_word_format_rec& rec) { Searchlist()->PutSWR(index, rec); }

int32_t TMyTextDrawer::IndexOfASearch(const TSearch_word_format_rec& rec) const {
  // Matched by the typed-in text alone.
  return Searchlist()->TypeInIndexOf(rec.typed_in_text);
}

int32_t TMyTextDrawer::TotalHits() const { return Searchlist()->TotalHits(); }

bool TMyTextDrawer::LineContainsAnySearchWords(std::u16string_view text) const {
  return FindBoundedSWPositionsInString(*Searchlist(), text)->Count() > 0;
}

// ---- settings ----

void TMyTextDrawer::SetMainColoursTo(const TMyCanvasColourRec& colours) {
  default_colours_and_typefaces.colourset = colours;
}

void TMyTextDrawer::SetColoursToMonochrome() { default_colours_and_typefaces.colourset = BogStandardColours(); }

void TMyTextDrawer::SetBaseTypefaces(bool highlight, Ttypeface_Set typefaces) {
  (highlight ? default_colours_and_typefaces.highlight_typeface : default_colours_and_typefaces.default_typeface) =
      typefaces;
}

Ttypeface_Set TMyTextDrawer::GetBaseTypefaces(bool highlight) const {
  return highlight ? default_colours_and_typefaces.highlight_typeface : default_colours_and_typefaces.default_typeface;
}

void TMyTextDrawer::IncludeOrExcludeInDefaultTypeface(TMy_typeface typeface, bool include) {
  if (include)
    default_colours_and_typefaces.default_typeface.Include(typeface);
  else
    default_colours_and_typefaces.default_typeface.Exclude(typeface);
}

void TMyTextDrawer::SetMainFontFaceDeleted(bool deleted) {
  DeletedEntry = deleted;
  // A deleted entry shows struck out; clearing the flag removes the strikeout again.
  IncludeOrExcludeInDefaultTypeface(tf_strikeout, deleted);
}

TExtraFontRec TMyTextDrawer::DefaultExtraFontRec() const {
  TExtraFontRec rec;
  rec.colour_rec = default_colours_and_typefaces.colourset;
  rec.default_typeface = default_colours_and_typefaces.default_typeface;
  rec.highlight_typeface = default_colours_and_typefaces.highlight_typeface;
  return rec;
}

void TMyTextDrawer::SetupHighlightOutputColours(ICanvas* canvas, bool highlighted, const TRect& rect,
                                                TPrintingAction output) {
  (void)canvas;
  (void)rect;
  // A deleted entry keeps both flags as they were.
  if (DeletedEntry) return;
  const bool printing = output == pra_printer || output == pra_print_preview;
  // Monochrome survives only on printer output, and the selection shows only on screen.
  MonoChrome = MonoChrome && printing;
  Selecionado = highlighted && !printing;
}

// ---- placing ----

int32_t TMyTextDrawer::GetPlaceXNearMargin(const TRect& R) const {
  // Right to left, the near margin is the right edge.
  return BaseDirection == 1 ? R.Right - edge_margin : R.Left + edge_margin;
}

// Right to left, x is a line's right edge.
int32_t TMyTextDrawer::GetPlaceXForLineWidth(const TRect& R, int32_t width, TVXAlignment alignment) const {
  // Example with R 0 .. 200 and width 100: centred, x is 50 left to right and 150 right to left.
  // Right to left, default_aligned puts the line's right edge at Left + margin + 100, so the line
  // ends at the left margin.
  const int32_t c = (R.Right - R.Left - width) / 2;
  if (BaseDirection == 1) {
    if (alignment == centre_aligned) return R.Right - c;
    if (alignment == default_aligned) return R.Left + edge_margin + width;
    return GetPlaceXNearMargin(R);
  }
  if (alignment == centre_aligned) return R.Left + c;
  if (alignment == right_aligned) return R.Right - edge_margin - width;
  return GetPlaceXNearMargin(R);
}

TPoint TMyTextDrawer::DefaultRectPlace(const TRect& R, bool rtl) const { return {rtl ? R.Right : R.Left, R.Top}; }

TNextWordFitting TMyTextDrawer::NextWordFitsOK(int32_t pen, int32_t next, const TRect& R,
                                               const TWordChunkList& list) const {
  // A number outside the list means everything has been painted.
  if (next < 0 || next >= list.Count()) return nw_done_all;
  const int32_t width = list.Chunk(next).pixel_width;
  // Checked against the margin on the side the pen moves towards.
  if (list.BaseDirection == 1) return pen - width < R.Left + edge_margin ? nw_wont_fit : nw_fits_OK;
  return pen + width > R.Right - edge_margin ? nw_wont_fit : nw_fits_OK;
}

void TMyTextDrawer::ComputedFitSpan(TWordChunkList& list, int32_t first, TWordsWhichFit& result, int32_t width) const {
  // A span is computed only for mixed directions or a non-default alignment, and only the latter
  // trims blanks. Otherwise the span is unbounded and PaintOneLine stops on NextWordFitsOK alone.
  if (list.has_odd_directions || Alignamento != default_aligned) {
    list.WhichWordsFit(first, width, result, Alignamento != default_aligned);
    // Reordering changes the list itself before the span is painted.
    if (result.reorder_check_needed) ReorderAnyLTRSinRTLSequences(list, result.first_segment, result.last_segment);
    return;
  }
  result = {};
  result.first_segment = first;
  result.last_segment = INT32_MAX;
  result.pixels = INT32_MAX;
}

// ---- colours ----

void TMyTextDrawer::SetFontStyle(ICanvas* canvas, const TMyCanvasColourRecAndTypeface& rec) const {
  // Selected text takes the highlight typeface.
  TryToSetFontStyle(canvas, TypeFaceToFontStyles(Selecionado ? rec.highlight_typeface : rec.default_typeface));
}

void TMyTextDrawer::SetColoursAndTypeForWord(const TWordChunk& chunk, ICanvas* canvas,
                                             TMyCanvasColourRecAndTypeface& result) {
  // Default chunks follow the drawer's transparency; a chunk with a display range always paints
  // its own background.
  bool transparent = Transparent_Background;
  if (chunk.colourAndFont.default_) {
    result = default_colours_and_typefaces;
  } else {
    result = {};
    result.colourset = chunk.colourAndFont.colour_rec;
    result.default_typeface = chunk.colourAndFont.default_typeface;
    result.highlight_typeface = chunk.colourAndFont.highlight_typeface;
    transparent = false;
  }
  // Monochrome replaces whichever colours were chosen.
  if (MonoChrome) result.colourset = BogStandardColours();
  const auto& colours = result.colourset.colours;
  TColor text;
  if (Selecionado) {
    if (!transparent) {
      canvas->SetBrushColour(colours[tct_selected_background]);
      canvas->SetBkMode(bk_opaque);
    }
    text = colours[tct_selected_text];
  } else {
    if (transparent) {
      canvas->SetBkMode(bk_transparent);
    } else {
      canvas->SetBrushColour(colours[tct_background]);
      canvas->SetBkMode(bk_opaque);
    }
    text = colours[tct_text];
  }
  if (DeletedEntry) return;  // the caller's font stands for a deleted entry
  canvas->SetFontColour(text);
  SetFontStyle(canvas, result);
}

// ---- painting ----

void TMyTextDrawer::PaintChunk(const TWordChunk& chunk, int32_t& pen, int32_t y, uint32_t flags, ICanvas* canvas,
                               const TRect& R) {
  TMyCanvasColourRecAndTypeface used;
  SetColoursAndTypeForWord(chunk, canvas, used);
  // Measuring skips the drawing but still moves the pen, so the layout comes out the same.
  if (!fjust_measuring) canvas->TextOut(pen, y, flags, R, chunk.w);
  // Restores transparency, since SetColoursAndTypeForWord may have set opaque mode.
  if (Transparent_Background) canvas->SetBkMode(bk_transparent);
  ShiftUpLinePixels(pen, chunk, BaseDirection);
}

// A chunk too wide for the rectangle loses three characters at a time from
// its middle until it fits with room for an "M", and shows an ellipsis there.
void TMyTextDrawer::PaintShortened(const TWordChunk& chunk, int32_t& pen, int32_t y, ICanvas* canvas, const TRect& R) {
  TMyCanvasColourRecAndTypeface used;
  SetColoursAndTypeForWord(chunk, canvas, used);
  // The rectangle's width less one "M".
  const int32_t room = R.Right - R.Left - canvas->Extent(u"M").cx;
  TShrinkRec shrink;
  shrink.shrink_str = chunk.w;
  // Example: "abcdefghij" has mid 5 and loses "efg", giving "abcdhij"; if that fits, the ellipsis
  // goes in at index 4, between "abcd" and "hij". The loop runs at least once, and it stops at
  // three characters whatever the width.
  do {
    shrink.mid = static_cast<int32_t>(shrink.shrink_str.size()) / 2;
    if (shrink.mid >= 1) shrink.shrink_str.erase(static_cast<size_t>(shrink.mid - 1), 3);
  } while (shrink.shrink_str.size() > 3 && canvas->Extent(shrink.shrink_str).cx >= room);
  shrink.shrink_str.insert(static_cast<size_t>(std::max(shrink.mid - 1, 0)), 1, kEllipsis);

  const bool rtl = BaseDirection == 1;
  const int32_t width = canvas->Extent(shrink.shrink_str).cx;
  shrink.R = {R.Left, y, R.Right, y + line_height};
  uint32_t format = DT_SINGLELINE | DT_NOPREFIX | (rtl ? DT_RTLREADING : 0);
  // Centred text is centred in the whole row, and right_aligned text is right-aligned in it; any
  // other alignment gets a box of the shortened width at the pen.
  if (Alignamento == centre_aligned) {
    format |= DT_CENTER;
  } else {
    format |= DT_RIGHT;
    if (Alignamento != right_aligned) {
      shrink.R.Left = rtl ? pen - width : pen;
      shrink.R.Right = rtl ? pen : pen + width;
    }
  }
  if (!fjust_measuring) canvas->DrawText(shrink.shrink_str, shrink.R, format);
  if (Transparent_Background) canvas->SetBkMode(bk_transparent);
  // The pen moves by the full chunk's width, not by the shortened text's width.
  ShiftUpLinePixels(pen, chunk, BaseDirection);
}

void TMyTextDrawer::PaintOneLine(int32_t first, int32_t line_number, TNextWordFitPlusLastWordnumber& result,
                                 uint32_t flags, ICanvas* canvas, TWordChunkList& list, const TRect& R) {
  // An invalid `first` leaves the result at its defaults.
  result = {};
  if (first < 0 || first >= list.Count()) return;
  // The list's direction wins over the drawer's for this line.
  BaseDirection = list.BaseDirection;
  const bool rtl = BaseDirection == 1;
  canvas->SetTextAlign(rtl ? TA_RIGHT : TA_LEFT);

  const int32_t rectWidth = R.Right - R.Left;
  TWordsWhichFit span;
  // The span's width leaves an edge margin on each side.
  ComputedFitSpan(list, first, span, rectWidth - 2 * edge_margin);
  const int32_t start = std::max(0, span.first_segment);

  int32_t pen;
  // Example: centred, with a 300-pixel rectangle and a 200-pixel span, the pen starts 50 pixels in
  // from the leading side. Right or decimal alignment starts the pen span.pixels + 1 from the far
  // edge.
  if (Alignamento == centre_aligned)
    pen = rtl ? R.Right - (rectWidth - span.pixels) / 2 : R.Left + (rectWidth - span.pixels) / 2;
  else if (Alignamento == right_aligned || Alignamento == decimal_aligned)
    pen = rtl ? R.Left + span.pixels + 1 : R.Right - span.pixels - 1;
  else
    pen = GetPlaceXNearMargin(R);
  // Line n stands n line pitches below the top.
  const int32_t y = R.Top + line_number * LinePitch();

  for (int32_t i = start; i < list.Count(); ++i) {
    const TWordChunk& chunk = list.Chunk(i);
    // A single blank that opens a wrapped line after the first is not painted, and it leaves the
    // next fit untested.
    const bool passedOver = line_number > 0 && i == start && IsSingleBlank(chunk.w);
    if (!passedOver) {
      // Shortened: any chunk wider than the whole rectangle under default alignment, or any chunk
      // with a width when the span holds nothing.
      const bool tooWide = (Alignamento == default_aligned && chunk.pixel_width > rectWidth) ||
                           (span.pixels == 0 && chunk.pixel_width > 0);
      if (tooWide)
        PaintShortened(chunk, pen, y, canvas, R);
      else
        PaintChunk(chunk, pen, y, flags, canvas, R);
    }
    result.last_wordnumber_painted = i;
    // The end of the text ends the line whatever the span says, so that a
    // caller wrapping lines never starts again behind it.
    if (i + 1 >= list.Count())
      result.nextword_fit = nw_done_all;
    else if (passedOver)
      result.nextword_fit = nw_untested;
    else if (i >= span.last_segment)
      result.nextword_fit = nw_found_span;
    else
      result.nextword_fit = NextWordFitsOK(pen, i + 1, R, list);
    if (result.nextword_fit >= nw_wont_fit) break;
  }
}

void TMyTextDrawer::FillDisplayRangesWithHits(std::u16string_view text) {
  // Emptied on every call, even when there are no search words.
  defaultExtraFontList->Clear();
  if (Searchlist()->Count() == 0) return;
  const std::unique_ptr<TVXInt64List> hits = FindBoundedSWPositionsInString(*Searchlist(), text);
  for (int i = 0; i < hits->Count(); ++i) {
    const int64_t hit = hits->GetAValue(i);
    if (LoInt64(hit) == 0) continue;
    TExtraFontRec rec;
    // Both ends stay 1-based and inclusive, as AddPiece and RangeHolds count them.
    rec.switch_on_at_char = LoInt64(hit);
    rec.switch_off_at_char = HiInt64(hit);
    rec.colour_rec = search_colours_and_style.colourset;
    rec.default_typeface = search_colours_and_style.default_typeface;
    rec.highlight_typeface = search_colours_and_style.highlight_typeface;
    rec.default_ = false;
    defaultExtraFontList->AddOne(rec);
  }
}

int32_t TMyTextDrawer::DrawAChunkofText(std::u16string_view text, ICanvas* canvas, bool transparent, bool wrapped,
                                        bool vcentred, bool selected, TVXAlignment alignment, uint32_t lcid,
                                        const TRect& R) {
  Transparent_Background = transparent;
  Word_wrapped = wrapped;
  VCentred = vcentred;
  Selecionado = selected;
  Alignamento = alignment;
  // The flags stay set on the drawer for later calls.
  return DrawAChunkofText(text, canvas, lcid, R);
}

int32_t TMyTextDrawer::DrawAChunkofText(std::u16string_view text, ICanvas* canvas, uint32_t lcid, const TRect& R) {
  // Nothing to draw gives a height of 0.
  if (text.empty() || canvas == nullptr) return 0;
  BaseDirection = BiDiModeFromLCID(lcid);
  canvas->SetTextAlign(BaseDirection == 1 ? TA_RIGHT : TA_LEFT);

  // The hits become the display ranges of this text, in the drawer's own
  // list: a caller's concordance ranges are never emptied here.
  FillDisplayRangesWithHits(text);
  TWordChunkList list(default_colours_and_typefaces, u' ', false);
  // Without concordancing the midpoint is the text's length, so cutting starts at the first
  // non-blank and leading blanks are dropped.
  list.LoadFrom(text, static_cast<int32_t>(text.size()), false, BaseDirection, lcid, canvas,
                defaultExtraFontList.get(), 0);

  const auto& colours = default_colours_and_typefaces.colourset.colours;
  canvas->SetBrushColour(Selecionado ? colours[tct_selected_background] : colours[tct_background]);
  if (Transparent_Background) {
    canvas->SetBkMode(bk_transparent);
  } else {
    // The background fill is skipped when measuring; a transparent drawer never fills.
    if (!fjust_measuring) canvas->FillRect(R);
    canvas->SetBkMode(bk_opaque);
  }
  // Wrapped text that is not right-aligned keeps a margin of one "M" on each side; otherwise there
  // is none.
  edge_margin = Word_wrapped && Alignamento != right_aligned ? canvas->Extent(u"M").cx : 0;
  line_height = canvas->Extent(u"yTTG").cy;

  const uint32_t flags = GetMyTextFlags(BaseDirection);
  TNextWordFitPlusLastWordnumber result;
  int32_t line = 0, first = 0;
  for (;;) {
    // Each wrapped line starts at the chunk after the last one painted.
    PaintOneLine(first, line, result, flags, canvas, list, R);
    // Painting the last chunk also ends the loop, whatever the fit result says.
    const bool allDone = result.nextword_fit == nw_done_all || result.last_wordnumber_painted + 1 >= list.Count();
    if (!Word_wrapped || allDone) break;
    first = result.last_wordnumber_painted + 1;
    ++line;
    if (R.Top + line * LinePitch() >= R.Bottom) break;  // this further line is counted as begun
  }
  return (line + 1) * LinePitch();
}

void TMyTextDrawer::ParseAndPaintOneLine(std::u16string_view line, ICanvas* canvas, const TRect& R,
                                         TVXAlignment alignment, bool unused1, bool unused2, uint32_t lcid) {
  (void)unused1;
  (void)unused2;
  if (canvas == nullptr) return;
  const int32_t direction = BiDiModeFromLCID(lcid);
  TWordChunkList list(default_colours_and_typefaces, u' ', false);
  // Ranges come from ExtraFontList, not from the search hits, and only the first line is painted.
  list.LoadFrom(line, static_cast<int32_t>(line.size()), false, direction, lcid, canvas, ExtraFontList(), 0);
  line_height = canvas->Extent(u"yTTG").cy;
  Alignamento = alignment;
  TNextWordFitPlusLastWordnumber result;
  PaintOneLine(0, 0, result, GetMyTextFlags(direction), canvas, list, R);
}

// ---- concordance lines ----

// The lines of one side of a hit, each a list of chunk numbers in the order
// they were collected (outwards from the hit).
struct TMyTextDrawer::ConcLines {
  std::vector<std::vector<int32_t>> lines;
};

void TMyTextDrawer::ConcPaintOneLineByWordNumbers(const std::vector<int32_t>& chunks, TPoint start,
                                                  TNextWordFitPlusLastWordnumber& result, uint32_t flags,
                                                  ICanvas* canvas, const TWordChunkList& list, const TRect& R) {
  result = {};
  BaseDirection = list.BaseDirection;
  canvas->SetTextAlign(BaseDirection == 1 ? TA_RIGHT : TA_LEFT);
  int32_t pen = start.X;
  // Invalid chunk numbers are skipped, both when painting and when looking for the next chunk to
  // test.
  auto valid = [&](int32_t n) { return n >= 0 && n < list.Count(); };
  for (size_t k = 0; k < chunks.size(); ++k) {
    if (!valid(chunks[k])) continue;
    PaintChunk(list.Chunk(chunks[k]), pen, start.Y, flags, canvas, R);
    result.last_wordnumber_painted = chunks[k];
    size_t next = k + 1;
    while (next < chunks.size() && !valid(chunks[next])) ++next;
    result.nextword_fit = next < chunks.size() ? NextWordFitsOK(pen, chunks[next], R, list) : nw_done_all;
    // Any result but nw_fits_OK ends the line.
    if (result.nextword_fit != nw_fits_OK) break;
  }
}

void TMyTextDrawer::PaintAColouredConcLine(bool selected, bool reversed, std::vector<int32_t> chunks,
                                           const TWordChunkList& list, TPoint start, const TRect& R, ICanvas* canvas) {
  Selecionado = selected;
  // A selected line paints its own background; others leave the cell's.
  Transparent_Background = !selected;
  // `chunks` is a copy, so reversing it leaves the caller's order alone.
  if (reversed) std::reverse(chunks.begin(), chunks.end());
  TNextWordFitPlusLastWordnumber result;
  ConcPaintOneLineByWordNumbers(chunks, start, result, GetMyTextFlags(list.BaseDirection), canvas, list, R);
}

// Fills lines with the chunks after the hit (following) or before it, going
// outwards; the hit's line starts or ends at the centre. A line that would
// leave R ends the layout, unless measuring, which lays out up to 8 further
// lines and grows R by one line each.
void TMyTextDrawer::LayOutConcPart(TWordChunkList& list, int32_t hit, bool following, const TPoint& centre, TRect& R,
                                   ConcLines& out) {
  const bool rtl = BaseDirection == 1;
  const int32_t leftLimit = R.Left + edge_margin, rightLimit = R.Right - edge_margin;
  // Following text runs to the right in left-to-right text and to the left in right-to-left text.
  const bool towardsRight = following != rtl;
  // The hit's line has the room from the centre to the margin; later lines have the whole width
  // between the margins.
  int32_t room = towardsRight ? rightLimit - centre.X : centre.X - leftLimit;
  auto finish = [&](const std::vector<int32_t>& line) {
    // Reorders the chunks between the line's lowest and highest numbers, in the list itself, so
    // the collected numbers then reach the reordered chunks.
    if (list.has_odd_directions && !line.empty()) {
      const auto [low, high] = std::minmax_element(line.begin(), line.end());
      ReorderAnyLTRSinRTLSequences(list, *low, *high);
    }
  };

  out.lines.assign(1, {});
  int32_t used = 0, extraLines = 0;
  const int32_t step = following ? 1 : -1;
  // Following text starts at the hit itself and preceding text at the chunk before it, both going
  // outwards.
  for (int32_t i = following ? hit : hit - 1; i >= 0 && i < list.Count(); i += step) {
    const int32_t width = list.Chunk(i).pixel_width;
    // A line breaks only once it holds a chunk, so a chunk wider than the room still gets a line.
    if (!out.lines.back().empty() && used + width > room) {
      finish(out.lines.back());
      const auto k = static_cast<int32_t>(out.lines.size());
      const int32_t top = following ? centre.Y + k * LinePitch() : centre.Y - k * LinePitch();
      // Following lines must end above R.Bottom and preceding lines must start at or below R.Top.
      // Otherwise the layout stops with this chunk unplaced, or, when measuring, R grows by one
      // pitch for each of at most 8 extra lines.
      if (following ? top + line_height > R.Bottom : top < R.Top) {
        text_fits_within_Rect = false;
        if (!fjust_measuring || extraLines >= 8) return;
        ++extraLines;
        if (following)
          R.Bottom += LinePitch();
        else
          R.Top -= LinePitch();
      }
      out.lines.emplace_back();
      used = 0;
      room = rightLimit - leftLimit;
    }
    out.lines.back().push_back(i);
    used += width;
  }
  finish(out.lines.back());
}

void TMyTextDrawer::PaintConcPart(const TWordChunkList& list, bool following, const TPoint& centre, const TRect& R,
                                  const ConcLines& part, ICanvas* canvas) {
  const bool rtl = BaseDirection == 1;
  const uint32_t flags = GetMyTextFlags(BaseDirection);
  for (size_t k = 0; k < part.lines.size(); ++k) {
    const std::vector<int32_t>& collected = part.lines[k];
    if (collected.empty()) continue;
    std::vector<int32_t> inOrder = collected;
    // Preceding lines were collected outwards, so they are turned round to be measured and painted
    // in reading order.
    if (!following) std::reverse(inOrder.begin(), inOrder.end());
    const int32_t width = list.LineWidth(inOrder);
    if (k == 0) {
      TPoint start = centre;
      // On the hit's line, following text starts at the centre; preceding text starts its own
      // width away so that it ends at the centre.
      if (!following) start.X = rtl ? centre.X + width : centre.X - width;
      // `collected` is passed with reversal on, which gives the same order as `inOrder`.
      PaintAColouredConcLine(Selecionado, !following, collected, list, start, R, canvas);
      continue;
    }
    const auto offset = static_cast<int32_t>(k) * LinePitch();
    TVXAlignment alignment = centre_aligned;
    if (k + 1 == part.lines.size()) {
      // The outermost line leans on the margin where the text runs on.
      if (following)
        alignment = rtl ? right_aligned : default_aligned;
      else
        alignment = rtl ? default_aligned : right_aligned;
    }
    // Line k stands k pitches above or below the centre.
    const TPoint start{GetPlaceXForLineWidth(R, width, alignment), following ? centre.Y + offset : centre.Y - offset};
    TNextWordFitPlusLastWordnumber result;
    ConcPaintOneLineByWordNumbers(inOrder, start, result, flags, canvas, list, R);
  }
}

void TMyTextDrawer::DrawConcText(std::u16string_view all_lines, int32_t midpoint, int32_t hit_characters,
                                 ICanvas* aCanvas, uint32_t anLCID, TExtraFontList* AConcExtraFontList, TRect& R,
                                 bool Ahighlighted, bool APaddingSW, TPrintingAction Outputting) {
  if (all_lines.empty() || aCanvas == nullptr) return;
  BaseDirection = BiDiModeFromLCID(anLCID);
  Alignamento = centre_aligned;
  concExtraFontList = AConcExtraFontList;
  text_fits_within_Rect = true;
  // The highlight and monochrome flags are updated only when painting.
  if (!fjust_measuring) SetupHighlightOutputColours(aCanvas, Ahighlighted, R, Outputting);
  line_height = ComputedTextHeight(aCanvas);
  // The edge margin is the width of one blank.
  edge_margin = aCanvas->Extent(u" ").cx;

  // Hit tracking is on, and the hit is padded with the drawer's padding character when APaddingSW
  // is set.
  TWordChunkList list(default_colours_and_typefaces, searchword_padding_character, true);
  TPoint centre = ComputedRectDeadCentre(R, line_height);
  // HorizontalConcDisplacement moves the centre by that many widths of "n".
  centre.X += ComputedTextDisplacement(aCanvas, HorizontalConcDisplacement);
  const int32_t hit = list.LoadFrom(all_lines, midpoint, APaddingSW, BaseDirection, anLCID, aCanvas, ExtraFontList(),
                                    hit_characters);
  // A result of -1 from LoadFrom, as with a negative midpoint and no hit chunk, paints nothing.
  if (hit >= 0) {
    ConcLines right, left;
    // The following side is laid out and painted first. Both layouts may grow R while measuring,
    // and text_fits_within_Rect tells whether either one had to stop.
    LayOutConcPart(list, hit, true, centre, R, right);
    if (!fjust_measuring) PaintConcPart(list, true, centre, R, right, aCanvas);
    LayOutConcPart(list, hit, false, centre, R, left);
    if (!fjust_measuring) PaintConcPart(list, false, centre, R, left, aCanvas);
  }
  // The text alignment goes back to left whatever the base direction.
  aCanvas->SetTextAlign(TA_LEFT);
}

}  // namespace vx
