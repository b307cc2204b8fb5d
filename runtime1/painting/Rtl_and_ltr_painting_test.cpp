/*
 * Checks the chunk list, the hit finder, the text drawer and the free painting routines against a
 * recording canvas, which logs every drawing call and also lays the drawn text out as rows of
 * characters. Each test builds its own canvas and drawer, draws or loads a text, then compares the
 * chunk cuts as one bracketed string, the Picture rows, or the colour, style and position recorded
 * for one text operation. Expected widths and x positions are counted in character columns, and
 * returned heights in line pitches. Right-to-left lines are compared with VisualOrder, except
 * where the drawer keeps a run of numbers in one left-to-right phrase.
 */
#include "runtime1/painting/Rtl_and_ltr_painting.h"

#include <gtest/gtest.h>

#include "platform/Bidi.h"
#include "platform/Exception.h"
#include "platform/UString.h"
#include "runtime1/painting/Recording_canvas.h"

// The recording canvas's font is 8 pixels a character and 16 high, so a line
// pitch is 18 and a column of its Picture is 8 pixels.
namespace vx {
namespace {

// Locale identifiers passed as the lcid arguments; the right-to-left test picks the Arabic one
// when a line's first character is at or above U+0600.
constexpr uint32_t kEnglish = 0x0409, kHebrew = 0x040D, kArabic = 0x0401;
// The canvas's 16-pixel text height plus the drawer's default interline_spacing of 2; every height
// DrawAChunkofText returns in these tests is a multiple of it.
constexpr int32_t kPitch = 18;

// Lets the test texts with Hebrew, Arabic and combining marks be written as UTF-8 literals and
// compared in UTF-16.
std::u16string U16(const char* s) { return Utf8ToUtf16(s); }

// The chunks as "[text]", "~" marking one written against the base direction.
std::string Chunks(const TWordChunkList& list) {
  // Joins every chunk in list order, so one string comparison checks the cut points, their order
  // after reordering and each chunk's direction flag at once.
  std::string out;
  for (int i = 0; i < list.Count(); ++i)
    out += "[" + std::string(list.Chunk(i).odd_direction ? "~" : "") + Utf16ToUtf8(list.Chunk(i).w) + "]";
  return out;
}

// One string per Picture row; leading blanks show a line's starting column, so layout can be
// checked without reading x coordinates.
std::vector<std::string> Rows(const TRecordingCanvas& canvas) {
  std::vector<std::string> rows;
  for (const std::u16string& row : canvas.Picture()) rows.push_back(Utf16ToUtf8(row));
  return rows;
}

// Returns the first text operation whose text is exactly `text`, or null when no chunk was drawn
// with that text.
const TCanvasOp* TextOp(const TRecordingCanvas& canvas, std::u16string_view text) {
  for (const TCanvasOp& op : canvas.Ops())
    if (op.kind == op_text && op.text == text) return &op;
  return nullptr;
}

// ---------------------------------------------------------------- chunks

struct ChunkCase {
  const char* name;
  const char* text;
  int32_t direction;
  const char* chunks;
};

// Every case loads with concordancing off and midpoint at the text's end, so LoadFrom must return
// -1 and the leading-blank rule is the only thing dropping characters.
TEST(WordChunkList, CutsTextByDirectionWithBlanksAndPunctuationApart) {
  const ChunkCase cases[] = {
      {"words, a decimal number and a full stop", "the cat sat, on 3.14 mats.", 0,
       "[the][ ][cat][ ][sat][,][ ][on][ ][3.14][ ][mats][.]"},
      {"a comma before a digit stays, before a blank splits", "1,000 people, 2. item", 0,
       "[1,000][ ][people][,][ ][2][.][ ][item]"},
      {"leading blanks are not drawn; a second blank joins the next word", "  two  blanks ", 0,
       "[two][ ][ blanks][ ]"},
      {"a tag stays whole, \"</\" too", "<b>word</b> next", 0, "[<b>][word</b>][ ][next]"},
      {"English and a number inside Hebrew", "שלום New York עולם 3.14!", 1,
       "[שלום][ ][~New][~ ][~York][~ ][עולם][ ][~3.14][~!]"},
      {"Hebrew inside English; a quote closing it is split off", "at \"שלום עולם\" here", 0,
       "[at][ ][\"][~שלום][~ ][~עולם][~\"][~ ][here]"},
      {"Arabic letters are right to left and keep their vowel marks", "كَتَبَ الوَلَدُ Hi", 1,
       "[كَتَبَ][ ][الوَلَدُ][ ][~Hi]"},
      {"a mark after a Latin letter stays with it", "cafe\xCC\x81 noir", 0, "[cafe\xCC\x81][ ][noir]"},
      {"a letter beyond the BMP stays inside its word", "a \xF0\x9D\x92\x9C" "b c", 0, "[a][ ][𝒜b][ ][c]"},
      {"a zero-width joiner is passed over", "a\xE2\x80\x8D" "b c", 0, "[a\xE2\x80\x8D" "b][ ][c]"},
  };
  TRecordingCanvas canvas;
  for (const ChunkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TWordChunkList list(BogStandardColoursAndTypeface(), u' ', false);
    const std::u16string text = U16(c.text);
    EXPECT_EQ(list.LoadFrom(text, static_cast<int32_t>(text.size()), false, c.direction, kEnglish, &canvas, nullptr, 0),
              -1);
    EXPECT_EQ(Chunks(list), c.chunks);
    // has_odd_directions must be set exactly when some chunk is marked odd, in either base
    // direction.
    EXPECT_EQ(list.has_odd_directions, std::string(c.chunks).find('~') != std::string::npos);
    // Widths are expected as 8 pixels per UTF-16 unit, so the combining mark adds 8 and the letter
    // beyond the BMP, a surrogate pair, adds 16.
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Chunk(i).pixel_width, 8 * int(list.Chunk(i).w.size()));
  }
}

// The padding character is '|' so that the padding shows up in the chunk text.
TEST(WordChunkList, ConcordanceModeFindsAndPadsTheHit) {
  TRecordingCanvas canvas;
  TWordChunkList list(BogStandardColoursAndTypeface(), u'|', true);
  // "cat" at 5: padded on both sides.
  EXPECT_EQ(list.LoadFrom(u"the cat sat", 5, true, 0, kEnglish, &canvas, nullptr, 3), 2);
  EXPECT_EQ(Chunks(list), "[the][ ][|cat|][ ][sat]");
  // A hit of two words: the padding closes the chunk holding its last character.
  EXPECT_EQ(list.LoadFrom(u"in New York now", 4, true, 0, kEnglish, &canvas, nullptr, 8), 2);
  EXPECT_EQ(Chunks(list), "[in][ ][|New][ ][York|][ ][now]");
  // Without padding the text is unchanged; a midpoint past the text gives the last chunk.
  EXPECT_EQ(list.LoadFrom(u"the cat", 5, false, 0, kEnglish, &canvas, nullptr, 3), 2);
  EXPECT_EQ(Chunks(list), "[the][ ][cat]");
  EXPECT_EQ(list.LoadFrom(u"the cat", 40, false, 0, kEnglish, &canvas, nullptr, 3), 2);
  // An empty text gives no chunks, so -1 even in concordance mode; the count of 0 also shows that
  // the chunks of the previous load were cleared.
  EXPECT_EQ(list.LoadFrom(u"", 1, false, 0, kEnglish, &canvas, nullptr, 3), -1);
  EXPECT_EQ(list.Count(), 0);
}

// Each chunk's middle is start + length/2 - 1: alpha 1 + 2 - 1 = 2 misses the range 1..1, gamma 12
// + 2 - 1 = 13 and delta 18 + 2 - 1 = 19 fall in the open range from 13.
TEST(WordChunkList, ChunksTakeTheDisplayRangeHoldingTheirMiddle) {
  TRecordingCanvas canvas;
  auto range = [](int32_t on, int32_t off, TColor text, Ttypeface_Set faces) {
    TExtraFontRec rec;
    rec.switch_on_at_char = on;
    rec.switch_off_at_char = off;
    rec.colour_rec.colours = {text, 0, 0xFFFFFF, 0};
    rec.default_typeface = faces;
    return rec;
  };
  TExtraFontList ranges;
  // "alpha beta gamma delta": alpha 1-5, beta 7-10, gamma 12-16, delta 18-22.
  ranges.AddOne(range(1, 1, 0x11, {}));             // alpha's first letter only: its middle is 2
  ranges.AddOne(range(8, 8, 0x22, {tf_bold}));      // beta's middle (7 + 4/2 - 1)
  ranges.AddOne(range(13, -1, 0x33, {tf_italics}));  // open-ended from gamma's middle to the end
  // Set before loading so that the check at the end shows the range typefaces used for measuring
  // do not stay on the canvas.
  canvas.SetFontStyle({fsUnderline});
  TWordChunkList list(BogStandardColoursAndTypeface(), u' ', false);
  list.LoadFrom(u"alpha beta gamma delta", 22, false, 0, kEnglish, &canvas, &ranges, 0);
  ASSERT_EQ(Chunks(list), "[alpha][ ][beta][ ][gamma][ ][delta]");
  EXPECT_TRUE(list.Chunk(0).colourAndFont.default_);
  EXPECT_FALSE(list.Chunk(2).colourAndFont.default_);
  EXPECT_EQ(list.Chunk(2).colourAndFont.colour_rec.colours[tct_text], 0x22);
  EXPECT_EQ(list.Chunk(4).colourAndFont.colour_rec.colours[tct_text], 0x33);
  EXPECT_EQ(list.Chunk(6).colourAndFont.colour_rec.colours[tct_text], 0x33);
  EXPECT_TRUE(list.Chunk(5).colourAndFont.default_);  // a single blank never takes a range
  EXPECT_EQ(canvas.FontStyle(), TFontStyles{fsUnderline});  // the style set for measuring is restored
}

// "aa bb cc" cuts into widths 16, 8, 16, 8, 16.
TEST(WordChunkList, FittingAndReordering) {
  TRecordingCanvas canvas;
  TWordChunkList list(BogStandardColoursAndTypeface(), u' ', false);
  list.LoadFrom(u"aa bb cc", 8, false, 0, kEnglish, &canvas, nullptr, 0);
  TWordsWhichFit fit;
  // 16 + 8 + 16 + 8 = 48 fills the width exactly, so chunks 0..3 fit, but with trim the closing
  // blank leaves pixels at 40.
  list.WhichWordsFit(0, 48, fit, true);  // "aa bb " fits; the blank ending it is not counted
  EXPECT_EQ(fit.last_segment, 3);
  EXPECT_EQ(fit.pixels, 40);
  // From chunk 1 the blank is skipped: bb, blank and cc give 16 + 8 + 16 = 40, ending at chunk 4.
  list.WhichWordsFit(1, 48, fit, true);  // a leading blank is passed over
  EXPECT_EQ(fit.last_segment, 4);
  EXPECT_EQ(fit.pixels, 40);
  list.WhichWordsFit(0, 8, fit, false);  // nothing fits
  EXPECT_EQ(fit.last_segment, -1);
  // Chunks 0 and 2 are 16 each; 99 is out of range and counts 0.
  EXPECT_EQ(list.LineWidth({0, 2, 99}), 32);
  EXPECT_EQ(list.GetAWordChunk(99).w, u"");

  // A run of two odd chunks keeps its order; a longer run is reversed, and
  // the blanks and punctuation closing it stay where they are.
  list.LoadFrom(u"שלום Hi. עולם New York). סוף", 30, false, 1, kHebrew, &canvas, nullptr, 0);
  ASSERT_EQ(Chunks(list), "[שלום][ ][~Hi][~.][~ ][עולם][ ][~New][~ ][~York][~)][~.][~ ][סוף]");
  // The first odd run, Hi then '.' and a blank, keeps its order; in the second, New, blank and
  // York become York, blank, New, while ')', '.' and the blank after them keep their places.
  ReorderAnyLTRSinRTLSequences(list, 0, list.Count() - 1);
  EXPECT_EQ(Chunks(list), "[שלום][ ][~Hi][~.][~ ][עולם][ ][~York][~ ][~New][~)][~.][~ ][סוף]");
}

// ---------------------------------------------------------------- hits

struct HitCase {
  const char* typed;
  const char16_t* text;
  std::vector<std::pair<int32_t, int32_t>> hits;  // 1-based first and last character
};

TEST(FindBoundedSWPositionsInString, FindsEveryOccurrenceWithinItsBounds) {
  const HitCase cases[] = {
      {"cat", u"Cat concat cat.", {{1, 3}, {12, 14}}},           // both bounds, case ignored
      {"cat*", u"cats concat cat", {{1, 3}, {13, 15}}},          // left-bounded: not inside "concat"
      {"*cat", u"cats concat cat", {{9, 11}, {13, 15}}},         // right-bounded: not "cats"
      {"*cat*", u"cats concat", {{1, 3}, {9, 11}}},              // anywhere
      {"==Cat==", u"cat Cat CAT", {{5, 7}}},                     // case-sensitive
      {"a", u"a b a", {{1, 1}, {5, 5}}},                         // one character
      {"über", u"ÜBER über", {{1, 4}, {6, 9}}},                  // case ignored beyond ASCII
      {"9", u"9 19 9a", {{1, 1}}},                               // digits are word characters
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TSearchWordItems items;
    items.AddedSearchWords(U16(c.typed));
    // Each case parses one typed word into a fresh list, so its markers alone decide case and
    // bounds for that search.
    const std::unique_ptr<TVXInt64List> found = FindBoundedSWPositionsInString(items, c.text);
    std::vector<std::pair<int32_t, int32_t>> hits;
    // Each found value is unpacked with LoInt64 as the first character and HiInt64 as the last.
    for (int i = 0; i < found->Count(); ++i) hits.emplace_back(LoInt64(found->GetAValue(i)), HiInt64(found->GetAValue(i)));
    EXPECT_EQ(hits, c.hits);
  }
  // Several words: one sorted list.
  TSearchWordItems items;
  items.AddedSearchWords(u"sat");
  items.AddedSearchWords(u"cat");
  const auto found = FindBoundedSWPositionsInString(items, u"cat sat cat");
  // Hits of two words come back merged in one list sorted by start: cat at 1, sat at 5, cat at 9.
  ASSERT_EQ(found->Count(), 3);
  EXPECT_EQ(LoInt64(found->GetAValue(0)), 1);
  EXPECT_EQ(LoInt64(found->GetAValue(1)), 5);
  EXPECT_EQ(LoInt64(found->GetAValue(2)), 9);
}

// ---------------------------------------------------------------- one piece of text

struct LayoutCase {
  const char* name;
  const char* text;
  TVXAlignment alignment;
  bool wrapped;
  TRect R;
  std::vector<std::string> rows;
  int32_t height;
};

// The drawer is left transparent, unselected and not vertically centred, so only alignment,
// wrapping and the rectangle vary between cases.
TEST(TextDrawer, LaysOutLinesExactly) {
  const LayoutCase cases[] = {
      {"unwrapped text stops at the last whole chunk that fits", "the cat sat on the mat", default_aligned, false,
       {0, 0, 80, 18}, {"the cat"}, kPitch},
      {"wrapped text keeps an M's width from each edge", "the cat sat on the mat", default_aligned, true,
       {0, 0, 80, 100}, {" the cat", " sat on", " the mat"}, 3 * kPitch},
      {"wrapping stops at the bottom, counting the line it would begin", "the cat sat on the mat", default_aligned,
       true, {0, 0, 80, 30}, {" the cat", " sat on"}, 3 * kPitch},
      {"centred lines, the blank ending a line not counted", "aaa bbb ccc ddd eee", centre_aligned, true,
       {0, 0, 88, 100}, {"  aaa bbb", "  ccc ddd", "    eee"}, 3 * kPitch},
      {"a word wider than the cell loses its middle", "internationalisation", default_aligned, false,
       {0, 0, 80, 18}, {"inte…tion"}, kPitch},
  };
  // A new canvas per case keeps Picture rows from earlier cases out of the comparison.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas canvas;
    TMyTextDrawer drawer;
    EXPECT_EQ(drawer.DrawAChunkofText(U16(c.text), &canvas, true, c.wrapped, false, false, c.alignment, kEnglish, c.R),
              c.height);
    // In the rows: 80 pixels is 10 columns, so unwrapped "the cat sat" (11) cannot fit; wrapped, 8
    // columns remain between the margins; at 88 pixels 9 remain and "eee" centres at (9 - 3) / 2 =
    // 3 past the margin.
    EXPECT_EQ(Rows(canvas), c.rows);
  }
}

// Checked by positions, not rows, to pin down the exact pixel where a right-aligned line ends.
TEST(TextDrawer, RightAlignedLinesEndAtTheRightEdge) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.DrawAChunkofText(u"12.5 %", &canvas, true, false, false, false, right_aligned, kEnglish, {0, 0, 100, 18});
  const TCanvasOp* last = TextOp(canvas, u"%");
  ASSERT_NE(last, nullptr);
  // The line ends one pixel inside Right.
  EXPECT_EQ(last->left + 8, 100 - 1);
  // The whole line "12.5 %" is 6 columns, 48 pixels, so it starts at 99 - 48; the decimal number
  // is a single chunk.
  EXPECT_EQ(TextOp(canvas, u"12.5")->left, 100 - 1 - 48);
}

// Right-to-left lines start at the right edge; inside them, words of the
// other direction read in their own order. The screen order is checked
// against ICU's implementation of the full bidirectional algorithm.
TEST(TextDrawer, RightToLeftLinesReadAsTheBidiAlgorithmOrdersThem) {
  const char* lines[] = {
      "שלום New York עולם",
      "שלום (New York) עולם",
      "הוא אמר: Hello, world. ואז הלך",
      "מחיר 3.14 שקלים, 1,000 אנשים",
      "קראתי את The King James Bible אתמול.",
      "הספר \"Moby Dick\" של Melville",
      "مرحبا بالعالم Hello 2024 world",
      "ذهب الولد إلى المدرسة في 2024.",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const std::u16string text = U16(line);
    TRecordingCanvas canvas;
    TMyTextDrawer drawer;
    // 8 × 50 pixels gives a row of 50 columns, wide enough that no line is cut.
    drawer.DrawAChunkofText(text, &canvas, true, false, false, false, default_aligned,
                            text[0] >= 0x600 ? kArabic : kHebrew, {0, 0, 8 * 50, 18});
    const std::u16string screen = VisualOrder(text, true);
    // An unwrapped right-to-left line is flush with the rectangle's right edge, so the expected
    // row is the screen order padded on the left to 50 columns.
    EXPECT_EQ(Rows(canvas), std::vector<std::string>{Utf16ToUtf8(std::u16string(50 - screen.size(), u' ') + screen)});
  }
  // The same in a left-to-right line with Hebrew inside.
  const std::u16string text = u"He said \"שלום עולם\" to me.";
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.DrawAChunkofText(text, &canvas, true, false, false, false, default_aligned, kEnglish, {0, 0, 400, 18});
  // A left-to-right line starts at column 0, with no padding before the screen order.
  EXPECT_EQ(Rows(canvas), std::vector<std::string>{Utf16ToUtf8(VisualOrder(text, false))});
}

// Numbers separated by blanks are one left-to-right phrase (a date, a
// telephone number), where the bidirectional algorithm would order them from
// the right.
TEST(TextDrawer, NumbersApartInRightToLeftTextReadAsOnePhrase) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.DrawAChunkofText(u"טלפון 03 555 1234 בבית", &canvas, true, false, false, false, default_aligned, kHebrew,
                          {0, 0, 8 * 24, 18});
  // The 22 characters in 24 columns leave 2 blank columns; the numbers keep their logical order
  // left to right while the two Hebrew words, whose letters show in screen order, swap ends.
  EXPECT_EQ(Rows(canvas), std::vector<std::string>{"  תיבב 03 555 1234 ןופלט"});
}

// Each line, 3 + 1 + 5 and 4 + 1 + 4 = 9 columns, ends one column in from the right, so 12 - 1 - 9
// = 2 columns stay blank on the left.
TEST(TextDrawer, WrappedRightToLeftLinesStartAtTheRightMargin) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  // 12 columns, an M's width kept at each side: 10 columns of text.
  drawer.DrawAChunkofText(u"אחת שתיים שלוש ארבע", &canvas, true, true, false, false, default_aligned, kHebrew,
                          {0, 0, 96, 100});
  EXPECT_EQ(Rows(canvas), (std::vector<std::string>{"  םייתש תחא", "  עברא שולש"}));
}

// A centred wrapped text whose last line ends exactly where its span ends is
// drawn once, not again from its second chunk on the lines below.
TEST(TextDrawer, CentredWrappedTextIsDrawnOnce) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  EXPECT_EQ(drawer.DrawAChunkofText(u"one two", &canvas, true, true, false, false, centre_aligned, kEnglish,
                                    {0, 0, 160, 200}),
            kPitch);
  // Each drawn chunk is one text operation, so exactly three texts mean the line was painted once;
  // the returned height of one pitch shows no further line was begun.
  EXPECT_EQ(canvas.Texts(), (std::vector<std::u16string>{u"one", u" ", u"two"}));
}

TEST(TextDrawer, SearchWordsAreDrawnInTheSearchColours) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.AddASearchRequest(u"cat");
  // A one-character search shows the bounds at work: the standalone "a" is a hit, the "a" inside
  // "concat" is not.
  drawer.AddASearchRequest(u"a");  // one character
  EXPECT_TRUE(drawer.LineContainsAnySearchWords(u"the cat"));
  EXPECT_FALSE(drawer.LineContainsAnySearchWords(u"the concatenation"));
  drawer.DrawAChunkofText(u"the cat is a concat", &canvas, true, false, false, false, default_aligned, kEnglish,
                          {0, 0, 400, 18});
  const TMyCanvasColourRecAndTypeface search = StyleSearchColoursAndTypeface();
  const TMyCanvasColourRecAndTypeface plain = BogStandardColoursAndTypeface();
  for (const char16_t* word : {u"cat", u"a"}) {
    SCOPED_TRACE(Utf16ToUtf8(word));
    const TCanvasOp* op = TextOp(canvas, word);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->fontColour, search.colourset.colours[tct_text]);
    // A hit is drawn opaque on the search background even though the drawer was asked for a
    // transparent background.
    EXPECT_EQ(op->bkMode, bk_opaque);
    EXPECT_EQ(op->brushColour, search.colourset.colours[tct_background]);
    EXPECT_EQ(op->fontStyle, TFontStyles{fsBold});
  }
  for (const char16_t* word : {u"the", u"concat"}) {
    const TCanvasOp* op = TextOp(canvas, word);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->fontColour, plain.colourset.colours[tct_text]);
    EXPECT_EQ(op->bkMode, bk_transparent);
    // Plain words keep the transparent background and no style, since no display range or base
    // typeface applies.
    EXPECT_TRUE(op->fontStyle.Empty());
  }
}

TEST(TextDrawer, SelectedMonochromeAndDeletedStates) {
  const TMyCanvasColourRec plain = BogStandardColours();
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.AddASearchRequest(u"cat");
  // Selected and opaque: the cell is filled, every word on the selected background.
  drawer.DrawAChunkofText(u"the cat", &canvas, false, false, false, true, default_aligned, kEnglish, {0, 0, 200, 18});
  ASSERT_EQ(canvas.Ops().front().kind, op_fill);
  EXPECT_EQ(canvas.Ops().front().brushColour, plain.colours[tct_selected_background]);
  EXPECT_EQ(TextOp(canvas, u"the")->fontColour, plain.colours[tct_selected_text]);
  EXPECT_EQ(TextOp(canvas, u"the")->brushColour, plain.colours[tct_selected_background]);
  EXPECT_EQ(TextOp(canvas, u"cat")->fontColour, StyleSearchColours().colours[tct_selected_text]);

  // Monochrome: the hit in the plain colours, still in its typeface.
  canvas.ClearOps();
  drawer.MonoChrome = true;
  drawer.DrawAChunkofText(u"the cat", &canvas, true, false, false, false, default_aligned, kEnglish, {0, 0, 200, 18});
  // Monochrome drops the search colours to the plain text and background colours but keeps the
  // bold typeface, so hits still stand out.
  EXPECT_EQ(TextOp(canvas, u"cat")->fontColour, plain.colours[tct_text]);
  EXPECT_EQ(TextOp(canvas, u"cat")->brushColour, plain.colours[tct_background]);
  EXPECT_EQ(TextOp(canvas, u"cat")->fontStyle, TFontStyles{fsBold});
  drawer.MonoChrome = false;

  // Deleted: the caller's font colour and style stand.
  canvas.ClearOps();
  drawer.SetMainFontFaceDeleted(true);
  EXPECT_TRUE(drawer.GetBaseTypefaces(false).Contains(tf_strikeout));
  // The colour and style are set on the canvas before drawing; the loop then checks that no text
  // operation overrides them.
  canvas.SetFontColour(0x808080);
  canvas.SetFontStyle({fsStrikeOut});
  drawer.DrawAChunkofText(u"the cat", &canvas, true, false, false, false, default_aligned, kEnglish, {0, 0, 200, 18});
  for (const TCanvasOp& op : canvas.Ops()) {
    if (op.kind != op_text) continue;
    EXPECT_EQ(op.fontColour, 0x808080);
    EXPECT_EQ(op.fontStyle, TFontStyles{fsStrikeOut});
  }
  drawer.SetMainFontFaceDeleted(false);
  EXPECT_FALSE(drawer.GetBaseTypefaces(false).Contains(tf_strikeout));

  // Printing never shows a selection and keeps monochrome; the screen drops it.
  drawer.MonoChrome = true;
  // MonoChrome is true beforehand, so the printer call shows it kept and the screen call shows it
  // cleared.
  drawer.SetupHighlightOutputColours(&canvas, true, {}, pra_printer);
  EXPECT_FALSE(drawer.Selecionado);
  EXPECT_TRUE(drawer.MonoChrome);
  drawer.SetupHighlightOutputColours(&canvas, true, {}, pra_screen);
  EXPECT_TRUE(drawer.Selecionado);
  EXPECT_FALSE(drawer.MonoChrome);
}

// Drawing a piece of text replaces the display ranges with its hits in the
// drawer's own list: a list the caller lent for concordance lines is left as
// it was.
TEST(TextDrawer, DrawingTextLeavesTheCallersDisplayRangesAlone) {
  TExtraFontList callers;
  TExtraFontRec rec;
  rec.switch_on_at_char = 1;
  rec.switch_off_at_char = 3;
  rec.colour_rec.colours = {0x00AA00, 0, 0xFFFFFF, 0};
  callers.AddOne(rec);
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.SetExtraFontList(&callers);
  drawer.AddASearchRequest(u"cat");
  // The drawer fills its own display-range list with the hits, so only "cat" takes a range and
  // "the" stays in the default style.
  drawer.DrawAChunkofText(u"the cat", &canvas, true, false, false, false, default_aligned, kEnglish, {0, 0, 200, 18});
  ASSERT_EQ(callers.Count(), 1);
  EXPECT_EQ(callers.GetAFontFrec(0).switch_off_at_char, 3);
  EXPECT_EQ(TextOp(canvas, u"cat")->fontColour, StyleSearchColours().colours[tct_text]);
  EXPECT_TRUE(TextOp(canvas, u"the")->fontStyle.Empty());

  // One line parsed and painted takes the caller's ranges as they are.
  canvas.ClearOps();
  // ParseAndPaintOneLine applies the borrowed ranges without replacing them with hits: "the",
  // positions 1..3, takes the range's colour, opaque.
  drawer.ParseAndPaintOneLine(u"the cat", &canvas, {0, 0, 200, 18}, right_aligned, false, false, kEnglish);
  EXPECT_EQ(TextOp(canvas, u"the")->fontColour, rec.colour_rec.colours[tct_text]);
  EXPECT_EQ(TextOp(canvas, u"the")->bkMode, bk_opaque);
  // Right-aligned over 200 pixels, the line "the cat" ends one pixel inside Right, so its last
  // chunk, 24 pixels wide, starts at 175.
  EXPECT_EQ(TextOp(canvas, u"cat")->left + 24, 200 - 1);
}

TEST(TextDrawer, SearchListManagement) {
  TMyTextDrawer drawer;
  drawer.AddASearchRequest(u"cat");
  // An empty typed request adds nothing, so the count stays 1.
  drawer.AddASearchRequest(u"");
  EXPECT_EQ(drawer.Searchlist()->Count(), 1);
  EXPECT_EQ(drawer.Searchlist()->ColunaPraProcura, 1);

  TSearchWordItems others;
  others.AddedSearchWords(u"cat");
  others.AddedSearchWords(u"dog");
  // AddSearches compares records, so the "cat" already held is not added twice.
  drawer.AddSearches(others);  // only "dog" is new
  ASSERT_EQ(drawer.Searchlist()->Count(), 2);
  const TSearch_word_format_rec dog = others.GetSWR(1);
  // "dog" was appended after "cat", so it sits at index 1.
  EXPECT_EQ(drawer.IndexOfASearch(dog), 1);
  drawer.ClearOneSearch(dog);
  EXPECT_EQ(drawer.Searchlist()->Count(), 1);

  drawer.AssignOtherSWList(&others);
  EXPECT_EQ(drawer.Searchlist(), &others);
  // With the borrowed list in use, its "dog" is a hit; after null only the drawer's own list,
  // holding "cat", applies.
  EXPECT_TRUE(drawer.LineContainsAnySearchWords(u"a dog"));
  drawer.AssignOtherSWList(nullptr);
  EXPECT_FALSE(drawer.LineContainsAnySearchWords(u"a dog"));
  drawer.ClearAllSearches();
  EXPECT_EQ(drawer.Searchlist()->Count(), 0);
  // ClearAllSearches empties only the drawer's own list; the borrowed one keeps both records.
  EXPECT_EQ(others.Count(), 2);
}

// ---------------------------------------------------------------- concordance lines

constexpr char16_t kFox[] = u"the quick brown fox jumps over the lazy dog";  // "fox" at 17

// The rectangle is shorter than one pitch, so only the hit's line is drawn and the rest of the
// text is dropped.
TEST(ConcordanceLine, HitStartsAtTheCentreWithItsContextsAround) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  TRect R{0, 0, 160, 16};  // 20 columns; the centre is column 10
  drawer.DrawConcText(kFox, 17, 3, &canvas, kEnglish, nullptr, R, false, false, pra_screen);
  // "fox" starts at column 10; "brown " fills columns 4..9 up to the centre and " jumps" ends at
  // column 18, as " over" would overrun the 20 columns.
  EXPECT_EQ(Rows(canvas), std::vector<std::string>{"    brown fox jumps"});
  EXPECT_EQ(TextOp(canvas, u"fox")->left, 80);
  EXPECT_FALSE(drawer.text_fits_within_Rect);
  // The canvas's text alignment is expected back at TA_LEFT after drawing.
  EXPECT_EQ(canvas.TextAlign(), TA_LEFT);
}

TEST(ConcordanceLine, ContextsWrapBelowAndAbove) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  // 27 = (70 - 16) / 2, the rectangle's vertical centre for a 16-pixel text.
  TRect R{0, 0, 160, 70};  // the hit's line at y 27
  drawer.DrawConcText(kFox, 17, 3, &canvas, kEnglish, nullptr, R, false, false, pra_screen);
  EXPECT_EQ(Rows(canvas), (std::vector<std::string>{"          the quick", "    brown fox jumps",
                                                    "  over the lazy dog"}));
  EXPECT_TRUE(drawer.text_fits_within_Rect);
  // The right context's next line is one pitch below the hit's line.
  EXPECT_EQ(TextOp(canvas, u"over")->y, 27 + kPitch);
}

TEST(ConcordanceLine, MeasuringGrowsTheRectangleByAtMostEightLines) {
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.SetJustMeasuring(true);
  TRect R{0, 0, 160, 16};
  // Measuring draws nothing; it only sets text_fits_within_Rect and grows R.
  drawer.DrawConcText(kFox, 17, 3, &canvas, kEnglish, nullptr, R, false, false, pra_screen);
  EXPECT_TRUE(canvas.Texts().empty());
  EXPECT_FALSE(drawer.text_fits_within_Rect);
  // One line above for the wrapped left context and one below for the right context move Top and
  // Bottom out by one pitch each.
  EXPECT_EQ(R, (TRect{0, -kPitch, 160, 16 + kPitch}));

  std::u16string longText = u"hit";
  for (int i = 0; i < 40; ++i) longText += u" word";
  R = {0, 0, 160, 16};
  // A hit at position 1 has no left context, so Top stays; the right context needs more than eight
  // lines, so Bottom grows by the cap of eight pitches.
  drawer.DrawConcText(longText, 1, 3, &canvas, kEnglish, nullptr, R, false, false, pra_screen);
  EXPECT_EQ(R, (TRect{0, 0, 160, 16 + 8 * kPitch}));
}

TEST(ConcordanceLine, DisplayRangesAndPaddingColourTheHit) {
  TExtraFontList ranges;
  TExtraFontRec hit;
  hit.switch_on_at_char = 17;
  hit.switch_off_at_char = 19;
  // The range covers exactly the hit's positions 17..19, so only the hit chunk takes its colours.
  hit.colour_rec.colours = {0x0000FF, 0xFFFFFF, 0xFFFFFF, 0x0000FF};
  ranges.AddOne(hit);
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  drawer.searchword_padding_character = u'|';
  TRect R{0, 0, 160, 16};
  // With padding on, the hit chunk becomes "|fox|" and the padding character starts at the centre,
  // x 80.
  drawer.DrawConcText(kFox, 17, 3, &canvas, kEnglish, &ranges, R, false, true, pra_screen);
  const TCanvasOp* op = TextOp(canvas, u"|fox|");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->left, 80);
  EXPECT_EQ(op->fontColour, 0x0000FF);
  EXPECT_EQ(op->bkMode, bk_opaque);
  EXPECT_EQ(TextOp(canvas, u"brown")->bkMode, bk_transparent);
  // Highlighted on screen: the selected colours.
  canvas.ClearOps();
  // Drawn highlighted on screen, the hit takes a colour from its range's selected pair, while the
  // context words take the plain selected background.
  drawer.DrawConcText(kFox, 17, 3, &canvas, kEnglish, &ranges, R, true, true, pra_screen);
  EXPECT_EQ(TextOp(canvas, u"|fox|")->fontColour, 0xFFFFFF);
  EXPECT_EQ(TextOp(canvas, u"brown")->brushColour, BogStandardColours().colours[tct_selected_background]);
}

// Right to left, the hit ends at the centre: its right context runs on to
// the left of it and its left context stands to the right.
TEST(ConcordanceLine, RightToLeftHitEndsAtTheCentre) {
  const std::u16string verse = u"בראשית ברא אלהים את השמים ואת הארץ";  // the hit "אלהים" at 12
  TRecordingCanvas canvas;
  TMyTextDrawer drawer;
  TRect R{0, 0, 160, 16};
  drawer.DrawConcText(verse, 12, 5, &canvas, kHebrew, nullptr, R, false, false, pra_screen);
  const TCanvasOp* op = TextOp(canvas, u"אלהים");
  ASSERT_NE(op, nullptr);
  // With TA_RIGHT the x of 80 is the hit's right end, so the hit ends at the centre.
  EXPECT_EQ(op->x, 80);
  EXPECT_EQ(op->textAlign, TA_RIGHT);
  EXPECT_TRUE(op->options & ETO_RTLREADING);
  // The row holds 2 + 12 columns: "את", the right context, lies to the left of the hit and "ברא",
  // the left context, to its right.
  EXPECT_EQ(Rows(canvas), std::vector<std::string>{"  " + Utf16ToUtf8(VisualOrder(u"ברא אלהים את", true))});

  // With room below, the right context goes on from the right margin.
  canvas.ClearOps();
  R = {0, 0, 160, 70};
  drawer.DrawConcText(verse, 12, 5, &canvas, kHebrew, nullptr, R, false, false, pra_screen);
  const std::vector<std::string> rows = Rows(canvas);
  ASSERT_EQ(rows.size(), 3u);
  // The continued right context, 14 characters, ends one column in from the right edge, leaving 5
  // blank columns.
  EXPECT_EQ(rows[2], "     " + Utf16ToUtf8(VisualOrder(u"השמים ואת הארץ", true)));
}

// ---------------------------------------------------------------- small routines

TEST(PaintingRoutines, NumbersCentresAndPlaces) {
  struct {
    const char16_t* s;
    bool number;
  } numbers[] = {{u"", true},     {u"-12", true},  {u"12.5%", true}, {u"1,000", true}, {u"١٢٣", true},
                 {u"12a", false}, {u"x", false},   {u"1 2", false},  {u"$FF", true}};
  // "-12" and "$FF" pass because they read as integers; "1 2" fails both tests because of its
  // blank; Arabic-Indic digits count as digits.
  for (const auto& n : numbers) EXPECT_EQ(IsANumber(n.s), n.number) << Utf16ToUtf8(n.s);

  // x is (10 + 111) / 2 = 60 in both; here y stays at the top.
  EXPECT_EQ(ComputedRectDeadCentre({10, 20, 111, 50}, 16), (TPoint{60, 20}));  // too low to centre
  // (40 - 16) / 2 = 12 below the top of 20 gives 32.
  EXPECT_EQ(ComputedRectDeadCentre({10, 20, 111, 60}, 16), (TPoint{60, 32}));
  TRecordingCanvas canvas;
  // Three widths of "n", 3 × 8.
  EXPECT_EQ(ComputedTextDisplacement(&canvas, 3), 24);
  EXPECT_EQ(ComputedTextHeight(&canvas), 16);
  // Five characters give 40 pixels, and the two blanks add one pixel each.
  EXPECT_EQ(CanvasPixelWidthAndHeight(u"a b c", &canvas, true), (TSize{42, 16}));
  EXPECT_EQ(GetMyTextFlags(1), ETO_CLIPPED | ETO_RTLREADING);
  EXPECT_EQ(HiInt64((int64_t{7} << 32) | 5), 7);
  EXPECT_EQ(LoInt64((int64_t{7} << 32) | 5), 5);
  // All 32 low bits set read back as -1, as a signed value.
  EXPECT_EQ(LoInt64(-1), -1);

  TMyTextDrawer drawer;
  drawer.edge_margin = 8;
  const TRect R{0, 0, 200, 18};
  // Centred: (200 - 40) / 2 = 80; right: 200 - 8 - 40 = 152; default: the 8-pixel margin.
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, centre_aligned), 80);
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, right_aligned), 152);
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, default_aligned), 8);
  drawer.BaseDirection = 1;  // x is the right edge of the line
  // Right to left the same lines are located by their right ends: 80 + 40, 200 - 8 and 8 + 40.
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, centre_aligned), 120);
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, right_aligned), 192);
  EXPECT_EQ(drawer.GetPlaceXForLineWidth(R, 40, default_aligned), 48);  // flush with the left margin
}

TEST(PaintingRoutines, EllipsisAndFontStyleFailures) {
  TRecordingCanvas canvas;
  std::u16string path = u"C:\\Corpora\\English\\novels\\moby.txt";
  EllipsisOutputALine(&canvas, path, {0, 0, 400, 16}, 8 * 20);
  // ":\" selects the path ellipsis: drive and first folder, the ellipsis, then the file name, 10 +
  // 1 + 9 = 20 columns.
  EXPECT_EQ(path, u"C:\\Corpora…\\moby.txt");
  std::u16string posix = u"/home/corpora/english/moby.txt";
  EllipsisOutputALine(&canvas, posix, {0, 0, 400, 16}, 8 * 16);
  // A leading "/" also selects it: 6 + 1 + 9 = 16 columns.
  EXPECT_EQ(posix, u"/home/…/moby.txt");
  std::u16string plain = u"a sentence too long for it";
  EllipsisOutputALine(&canvas, plain, {0, 0, 400, 16}, 8 * 10);
  EXPECT_EQ(plain, u"a sentenc…");
  // The text is drawn in the rectangle narrowed to the 80-pixel width from its left edge.
  EXPECT_EQ(canvas.Ops().back().rect.Right, 80);

  // The canvas now rejects any style set that includes italic.
  canvas.RefuseFontStyles({fsItalic});
  EXPECT_NO_THROW(TryToSetFontStyle(&canvas, {fsBold}));
  try {
    TryToSetFontStyle(&canvas, {fsBold, fsItalic});
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"error setting font style");
  }
  // The refused call leaves the style set by the previous successful call.
  EXPECT_EQ(canvas.FontStyle(), TFontStyles{fsBold});

  EXPECT_EQ(TypeFaceToFontStyles({tf_bold, tf_strikeout}), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(LargerTypeFaceToFontStyles({tf_bold}, {tf_italics}), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(LargerOfTwoTypeFaces({}, {tf_italics}), Ttypeface_Set{tf_italics});
  TExtraFontRec a, b;
  b.spare_typefaces = {tf_bold};  // not compared
  // spare_typefaces differs, yet the records compare equal.
  EXPECT_FALSE(ColourOrTypeFacesDifferent(a, b));
  b.highlight_typeface = {tf_bold};
  EXPECT_TRUE(ColourOrTypeFacesDifferent(a, b));
}

TEST(PaintingRoutines, TransparentPutAString) {
  TRecordingCanvas canvas;
  TPoint point{10, 5};
  TransparentPutAString(0, {0, 0, 200, 20}, &canvas, point, u"abc", false);
  // "abc" is 24 pixels, so X moves from 10 to 34 and Y stays.
  EXPECT_EQ(point, (TPoint{34, 5}));
  EXPECT_EQ(canvas.Ops().back().brushStyle, bsClear);
  TransparentPutAString(1, {0, 0, 200, 20}, &canvas, point, u"abc", true);
  // In rect mode the text starts 4 pixels from the rectangle's left edge and point is left as it
  // was.
  EXPECT_EQ(canvas.Ops().back().left, 4);
  EXPECT_TRUE(canvas.Ops().back().options & ETO_RTLREADING);
  EXPECT_EQ(point, (TPoint{34, 5}));
}

}  // namespace
}  // namespace vx
