#pragma once
// The text drawer: lines of text on a canvas with their search words and
// display ranges in their own colours and typefaces, left to right or right
// to left, on one line or wrapped, shortened with an ellipsis, or as
// concordance lines laid out around a centred hit.
//
// Text is first cut into word chunks (TWordChunkList): runs of characters of
// one writing direction, with blanks and punctuation split off, each measured
// once in the canvas's font and carrying its display settings. A line is then
// filled with chunks; runs written against the base direction are put in
// screen order, and each chunk is drawn with its own colours and style.
//
// Positions in display ranges and hit lists are 1-based positions in the text
// being drawn. Chunk numbers are 0-based. The drawer borrows the canvas and
// any search list or display-range list given to it (AssignOtherSWList,
// SetExtraFontList, DrawConcText); it owns its own search list and
// display-range list. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/List.h"
#include "platform/Point.h"
#include "platform/Rect.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/painting/Canvas.h"
#include "runtime1/search/Search_engines.h"

namespace vx {

enum TNextWordFitting : uint8_t { nw_untested, nw_fits_OK, nw_wont_fit, nw_done_all, nw_found_span };

// Where a drawing goes: printing and its preview keep monochrome drawing and
// never show a selection.
enum TPrintingAction : uint8_t { pra_screen, pra_printer, pra_print_preview };

struct TWordChunk {
  std::u16string w;
  int32_t pixel_width = 0;
  bool odd_direction = false;  // written against the list's base direction
  TExtraFontRec colourAndFont;  // default_ true: the drawer's defaults apply
};

struct TWordsWhichFit {
  int32_t first_segment = 0;
  int32_t last_segment = 0;
  int32_t pixels = 0;
  bool reorder_check_needed = false;
};

struct TNextWordFitPlusLastWordnumber {
  TNextWordFitting nextword_fit = nw_untested;
  int32_t last_wordnumber_painted = 0;
};

struct TShrinkRec {
  std::u16string shrink_str;
  int32_t mid = 0;
  TRect R;
};

class VX_EXPORT TWordChunkHolder {
 public:
  explicit TWordChunkHolder(const TWordChunk& chunk) : data(chunk) {}
  TWordChunk data;
};

// The chunks of one text, in logical order until reordered; owns its holders.
class VX_EXPORT TWordChunkList : public TList {
 public:
  TWordChunkList(const TMyCanvasColourRecAndTypeface& defaults, char16_t padding, bool concordancing);
  ~TWordChunkList() override;

  // Cuts `the_lot` into chunks and returns the index of the chunk holding
  // position `midpoint` in concordance mode (-1 when there is none, or the
  // last chunk's index when no chunk holds it). Characters before the first
  // non-blank, or before `midpoint` when that comes first, are not drawn.
  // With `pad_SWord` the hit gets the padding character before it and after
  // its last character (position midpoint + hit_characters - 1). Each chunk
  // takes the display range, from `extraFonts` when given, that holds its
  // middle character; its width is measured in the canvas's font, in the
  // range's typefaces.
  int32_t LoadFrom(std::u16string_view the_lot, int32_t midpoint, bool pad_SWord, int32_t aBaseDirection,
                   uint32_t TheLCID, ICanvas* aCanvas, const TExtraFontList* extraFonts, int32_t hit_characters);
  // A copy; a zeroed chunk outside 0 .. Count-1.
  TWordChunk GetAWordChunk(int32_t index) const;
  // The chunk itself; index must be in range.
  const TWordChunk& Chunk(int32_t index) const { return static_cast<TWordChunkHolder*>(Items(index))->data; }
  // The sum of the chunks' widths (numbers out of range count 0).
  int32_t LineWidth(const std::vector<int32_t>& chunks) const;
  // The chunks from `first` on that fit in `width` pixels; with `trim` a blank
  // chunk at the start is passed over and one at the end of a full line is
  // not counted.
  void WhichWordsFit(int32_t first, int32_t width, TWordsWhichFit& result, bool trim) const;
  void Clear() override;

  TMyCanvasColourRecAndTypeface fdefault;
  char16_t searchword_padding_character;
  bool concordancing;
  int32_t BaseDirection = 0;  // 0 left to right, 1 right to left
  bool has_odd_directions = false;

 private:
  struct Piece;
  class Cutter;
  void AddPiece(std::u16string_view the_lot, const Piece& piece, ICanvas* canvas, const TExtraFontList* extraFonts);

  int32_t fMidpoint = 0;
  int32_t fHitEnd = 0;
  bool fPad = false;
  int32_t fHitChunk = -1;
};

class VX_EXPORT TMyTextDrawer {
 public:
  TMyTextDrawer();
  ~TMyTextDrawer();
  TMyTextDrawer(const TMyTextDrawer&) = delete;
  TMyTextDrawer& operator=(const TMyTextDrawer&) = delete;

  // ---- search words (of the list in use) ----
  TSearchWordItems* Searchlist() const { return using_otherSWList ? otherswlist : fSearchlist.get(); }
  void AddASearch(const TSearch_word_format_rec& rec);
  // Typed text, split and parsed as search items do; nothing for an empty text.
  void AddASearchRequest(const std::u16string& typed);
  // Adds the records of `list` that the list in use does not hold.
  void AddSearches(const TSearchWordItems& list);
  // Draws with `list` (borrowed) instead of the drawer's own; null goes back.
  void AssignOtherSWList(TSearchWordItems* list);
  void ClearAllSearches();
  void ClearOneSearch(const TSearch_word_format_rec& rec);
  void SetASearch(int32_t index, const TSearch_word_format_rec& rec);
  int32_t IndexOfASearch(const TSearch_word_format_rec& rec) const;
  int32_t TotalHits() const;
  bool LineContainsAnySearchWords(std::u16string_view text) const;

  // ---- settings ----
  void SetMainColoursTo(const TMyCanvasColourRec& colours);
  void SetColoursToMonochrome();
  void SetBaseTypefaces(bool highlight, Ttypeface_Set typefaces);
  Ttypeface_Set GetBaseTypefaces(bool highlight) const;
  void IncludeOrExcludeInDefaultTypeface(TMy_typeface typeface, bool include);
  void SetMainFontFaceDeleted(bool deleted);
  // Display ranges for concordance lines (borrowed; null for none).
  void SetExtraFontList(TExtraFontList* list) { concExtraFontList = list; }
  TExtraFontList* ExtraFontList() const { return concExtraFontList ? concExtraFontList : defaultExtraFontList.get(); }
  TExtraFontRec DefaultExtraFontRec() const;
  void SetupHighlightOutputColours(ICanvas* canvas, bool highlighted, const TRect& rect, TPrintingAction output);
  bool JustMeasuring() const { return fjust_measuring; }
  void SetJustMeasuring(bool value) { fjust_measuring = value; }
  TMyCanvasColourRecAndTypeface SearchColoursAndTypefaces() const { return search_colours_and_style; }
  void SetSearchColoursAndTypefaces(const TMyCanvasColourRecAndTypeface& v) { search_colours_and_style = v; }
  TMyCanvasColourRecAndTypeface ColoursAndTypefaces() const { return default_colours_and_typefaces; }
  void SetColoursAndTypefaces(const TMyCanvasColourRecAndTypeface& v) { default_colours_and_typefaces = v; }

  // ---- drawing ----
  // Draws `text` in `R` with the drawer's current settings; returns the
  // height used (line pitch times the lines begun; one more line when the
  // text went on below the rectangle).
  int32_t DrawAChunkofText(std::u16string_view text, ICanvas* canvas, uint32_t lcid, const TRect& R);
  // The same after storing the five settings in the drawer.
  int32_t DrawAChunkofText(std::u16string_view text, ICanvas* canvas, bool transparent, bool wrapped, bool vcentred,
                           bool selected, TVXAlignment alignment, uint32_t lcid, const TRect& R);
  // Draws one line of `line` (the two Booleans are not used).
  void ParseAndPaintOneLine(std::u16string_view line, ICanvas* canvas, const TRect& R, TVXAlignment alignment,
                            bool unused1, bool unused2, uint32_t lcid);
  // Lays out and draws a concordance line: the hit (at `midpoint`, 1-based,
  // `hit_characters` long) starts at the centre of R, its right context
  // follows on the same line and wraps below, its left context ends at the
  // centre and wraps above (mirrored for right-to-left text). When measuring,
  // R grows by up to 8 lines each way; text_fits_within_Rect tells whether
  // the text fitted.
  void DrawConcText(std::u16string_view all_lines, int32_t midpoint, int32_t hit_characters, ICanvas* aCanvas,
                    uint32_t anLCID, TExtraFontList* AConcExtraFontList, TRect& R, bool Ahighlighted, bool APaddingSW,
                    TPrintingAction Outputting);

  void PaintOneLine(int32_t first, int32_t line_number, TNextWordFitPlusLastWordnumber& result, uint32_t flags,
                    ICanvas* canvas, TWordChunkList& list, const TRect& R);
  void ConcPaintOneLineByWordNumbers(const std::vector<int32_t>& chunks, TPoint start,
                                     TNextWordFitPlusLastWordnumber& result, uint32_t flags, ICanvas* canvas,
                                     const TWordChunkList& list, const TRect& R);
  void PaintAColouredConcLine(bool selected, bool reversed, std::vector<int32_t> chunks, const TWordChunkList& list,
                              TPoint start, const TRect& R, ICanvas* canvas);
  TNextWordFitting NextWordFitsOK(int32_t pen, int32_t next, const TRect& R, const TWordChunkList& list) const;
  void ComputedFitSpan(TWordChunkList& list, int32_t first, TWordsWhichFit& result, int32_t width) const;
  void SetColoursAndTypeForWord(const TWordChunk& chunk, ICanvas* canvas, TMyCanvasColourRecAndTypeface& result);
  void SetFontStyle(ICanvas* canvas, const TMyCanvasColourRecAndTypeface& rec) const;
  int32_t GetPlaceXNearMargin(const TRect& R) const;
  int32_t GetPlaceXForLineWidth(const TRect& R, int32_t width, TVXAlignment alignment) const;
  TPoint DefaultRectPlace(const TRect& R, bool rtl) const;

  // ---- state ----
  char16_t searchword_padding_character = u' ';
  int32_t line_height = 0;
  int32_t interline_spacing = 2;
  TSearchWordItems* otherswlist = nullptr;
  TExtraFontList* concExtraFontList = nullptr;
  int32_t BaseDirection = 0;
  bool DeletedEntry = false;
  bool text_fits_within_Rect = true;
  bool MonoChrome = false;
  int32_t HorizontalConcDisplacement = 0;
  int32_t edge_margin = 0;
  TVXAlignment Alignamento = default_aligned;
  bool Selecionado = false;
  bool VCentred = false;
  bool Word_wrapped = false;
  bool Transparent_Background = false;
  bool using_otherSWList = false;

 private:
  struct ConcLines;
  int32_t LinePitch() const { return line_height + interline_spacing; }
  void FillDisplayRangesWithHits(std::u16string_view text);
  void PaintChunk(const TWordChunk& chunk, int32_t& pen, int32_t y, uint32_t flags, ICanvas* canvas, const TRect& R);
  void PaintShortened(const TWordChunk& chunk, int32_t& pen, int32_t y, ICanvas* canvas, const TRect& R);
  void LayOutConcPart(TWordChunkList& list, int32_t hit, bool following, const TPoint& centre, TRect& R,
                      ConcLines& lines);
  void PaintConcPart(const TWordChunkList& list, bool following, const TPoint& centre, const TRect& R,
                     const ConcLines& lines, ICanvas* canvas);

  bool fjust_measuring = false;
  TMyCanvasColourRecAndTypeface search_colours_and_style;
  TMyCanvasColourRecAndTypeface default_colours_and_typefaces;
  std::unique_ptr<TSearchWordItems> fSearchlist;
  std::unique_ptr<TExtraFontList> defaultExtraFontList;
};

// ---- free routines ----

// True for a text that reads as an integer, or whose every character is a
// digit (of any script), "%", "," or "." (so also for an empty text). One
// routine with the string library's (runtime1/text/My_string_functions.h).
VX_EXPORT bool IsANumber(std::u16string_view s);
// Draws `s` in `rect` narrowed to `width`, shortened with a path ellipsis when
// it holds ":\", "\\" or starts with "/", else with an end ellipsis; `s`
// receives the text drawn.
VX_EXPORT void EllipsisOutputALine(ICanvas* dc, std::u16string& s, const TRect& rect, int32_t width);
VX_EXPORT TPoint ComputedRectDeadCentre(const TRect& rect, int32_t textHeight);
// n times the width of "n".
VX_EXPORT int32_t ComputedTextDisplacement(ICanvas* canvas, int32_t n);
// The height of "Yy".
VX_EXPORT int32_t ComputedTextHeight(ICanvas* canvas);
VX_EXPORT TSize CanvasPixelWidthAndHeight(std::u16string_view s, ICanvas* canvas);
// With countBlanks the width grows by one pixel per blank.
VX_EXPORT TSize CanvasPixelWidthAndHeight(std::u16string_view s, ICanvas* canvas, bool countBlanks);
// With a clear brush: inRect fills `rect` and draws `s` on one line 4 pixels
// from its left edge; otherwise draws `s` at `point` and moves point.X past it.
// Right-to-left text is drawn with a right-to-left reading order.
VX_EXPORT void TransparentPutAString(int32_t direction, const TRect& rect, ICanvas* canvas, TPoint& point,
                                     std::u16string_view s, bool inRect);
// Clipping, plus right-to-left reading for direction 1.
VX_EXPORT uint32_t GetMyTextFlags(int32_t direction);
VX_EXPORT int32_t GetMyDisplayMargins(int32_t width, bool wanted);
// The two ranges differ in their four colours, their highlight typeface or
// their default flag.
VX_EXPORT bool ColourOrTypeFacesDifferent(const TExtraFontRec& a, const TExtraFontRec& b);
VX_EXPORT TFontStyles TypeFaceToFontStyles(Ttypeface_Set set);
VX_EXPORT TFontStyles LargerTypeFaceToFontStyles(Ttypeface_Set a, Ttypeface_Set b);
// a, unless a is empty.
VX_EXPORT Ttypeface_Set LargerOfTwoTypeFaces(Ttypeface_Set a, Ttypeface_Set b);
// Raises vx::Exception "error setting font style" when the canvas refuses.
VX_EXPORT void TryToSetFontStyle(ICanvas* canvas, TFontStyles styles);
// Moves x past the chunk (leftwards for direction 1); returns its width.
VX_EXPORT int32_t ShiftUpLinePixels(int32_t& x, const TWordChunk& chunk, int32_t direction);
// Puts each run of more than two chunks written against the base direction,
// within first .. last, in screen order; blanks and punctuation ending a run
// stay where they are.
VX_EXPORT void ReorderAnyLTRSinRTLSequences(TWordChunkList& list, int32_t first, int32_t last);
// Every occurrence of every search word in `text`, as (start, end) with the
// 1-based start in the low 32 bits and the last character in the high ones,
// sorted ascending. The caller owns the list.
VX_EXPORT std::unique_ptr<TVXInt64List> FindBoundedSWPositionsInString(const TSearchWordItems& searchlist,
                                                                      std::u16string_view text);
VX_EXPORT int32_t HiInt64(int64_t v);
VX_EXPORT int32_t LoInt64(int64_t v);

}  // namespace vx
