#include "runtime1/painting/Rtf_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {
namespace {

// A rich-text view in memory: one format per character, a log of the calls.
class FakeView : public IRichTextView {
 public:
  struct Format {
    TColor text = 0;
    TColor background = 0xFFFFFF;
    TFontStyles styles;
  };

  explicit FakeView(std::u16string text) : fText(std::move(text)), fFormats(fText.size()) {}

  std::u16string Text() override { return fText; }
  int32_t FindText(std::u16string_view what, int32_t from, int32_t to, bool wholeWord) override {
    const std::u16string hay = UpperCaseLocale(fText.substr(0, static_cast<size_t>(to)), kLocaleInvariant);
    const std::u16string needle = UpperCaseLocale(what, kLocaleInvariant);
    for (size_t p = hay.find(needle, static_cast<size_t>(from)); p != std::u16string::npos;
         p = hay.find(needle, p + 1)) {
      const size_t end = p + needle.size();
      const bool alone = (p == 0 || !WordChar(fText[p - 1])) && (end >= fText.size() || !WordChar(fText[end]));
      if (!wholeWord || alone) return static_cast<int32_t>(p);
    }
    return -1;
  }
  void SetSelection(int32_t start, int32_t length) override {
    fSelStart = start;
    fSelLength = length;
    log += "select ";
  }
  void SetSelectionFontStyles(TFontStyles styles) override {
    ForSelection([&](Format& f) { f.styles = styles; });
    log += "styles ";
  }
  void SetSelectionTextColour(TColor colour) override {
    ForSelection([&](Format& f) { f.text = colour; });
    log += "text ";
  }
  void SetSelectionBackgroundColour(TColor colour) override {
    ForSelection([&](Format& f) { f.background = colour; });
    log += "background ";
  }
  void SetRedraw(bool on) override {
    redraw = on;
    log += on ? "redraw-on " : "redraw-off ";
  }
  int32_t FirstVisibleLine() override { return firstVisible; }
  void ScrollLines(int32_t lines) override { firstVisible += lines; }
  void SetCaret(int32_t position) override { caret = position; }
  void ScrollCaretIntoView() override { log += "caret-shown "; }
  void TakeFocus() override { focused = true; }
  bool ParentShowing() override { return parentShowing; }
  void SetInnerMargins(int32_t left, int32_t right) override {
    marginLeft = left;
    marginRight = right;
  }
  int32_t FontHeight() override { return fontHeight; }
  int32_t ClientHeight() override { return clientHeight; }

  // The characters in the given text colour, others as "_".
  std::u16string ColouredIn(TColor colour) const {
    std::u16string out;
    for (size_t i = 0; i < fText.size(); ++i) out += fFormats[i].text == colour ? fText[i] : u'_';
    return out;
  }
  const Format& At(size_t i) const { return fFormats[i]; }

  std::string log;
  bool redraw = true;
  int32_t firstVisible = 0;
  int32_t caret = -1;
  bool focused = false;
  bool parentShowing = true;
  int32_t marginLeft = 0, marginRight = 0;
  int32_t fontHeight = -10;  // a negative height, as fonts give it in points
  int32_t clientHeight = 100;

 private:
  static bool WordChar(char16_t c) { return (CharType(CT_CTYPE1, c) & (C1_ALPHA | C1_DIGIT)) != 0; }
  template <class Fn>
  void ForSelection(Fn fn) {
    for (int32_t i = fSelStart; i < fSelStart + fSelLength && i < static_cast<int32_t>(fText.size()); ++i)
      fn(fFormats[static_cast<size_t>(i)]);
  }

  std::u16string fText;
  std::vector<Format> fFormats;
  int32_t fSelStart = 0, fSelLength = 0;
};

constexpr TColor kFound = 0x0000FF, kAvoided = 0x808080;

TRichEditColouring Colours() {
  TRichEditColouring c;
  c.found_text = kFound;
  c.found_background = 0x00FFFF;
  c.avoided_text = kAvoided;
  c.avoided_background = 0xC0C0C0;
  c.found_styles = {fsBold};
  c.avoided_styles = {fsStrikeOut};
  return c;
}

std::unique_ptr<TSimpleSearchlist> Words(std::initializer_list<std::pair<const char16_t*, TMySearchFlags>> words) {
  auto list = std::make_unique<TSimpleSearchlist>(TSimpleSearchSettings{});
  for (const auto& [seek, flags] : words) list->AddOne({seek, 1, flags});
  return list;
}

const TMySearchFlags kWhole{myLeftBounded, myRightBounded};

struct Found {
  int32_t position, length, word;
  bool operator==(const Found&) const = default;
};
std::vector<Found> Recorded(const T3LongintList& list) {
  std::vector<Found> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back({list.GetATriple(i).long0, list.GetATriple(i).long1, list.GetATriple(i).long2});
  return out;
}

TEST(RichEditColouring, ColoursEveryOccurrenceOfEveryWordInOnePass) {
  FakeView view(u"The cat saw a dog.\nA Cat and a DOG; cats.");
  const auto words = Words({{u"dog", kWhole}, {u"cat", kWhole}, {u"saw", {mySW_To_Avoid, myLeftBounded, myRightBounded}}});
  T3LongintList found;
  std::vector<int32_t> progress;
  int yields = 0;
  AYieldProcessProc = [&] { ++yields; };
  bool working = false;
  const int32_t first = RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), &found,
                                                     [&](int32_t p) { progress.push_back(p); }, working);
  AYieldProcessProc = nullptr;
  EXPECT_EQ(first, 14);  // the first occurrence of the first word that has one
  EXPECT_EQ(Recorded(found), (std::vector<Found>{{14, 3, 0}, {31, 3, 0}, {4, 3, 1}, {21, 3, 1}, {8, 3, 2}}));
  EXPECT_EQ(view.ColouredIn(kFound), u"____cat_______dog____Cat_______DOG_______");
  EXPECT_EQ(view.ColouredIn(kAvoided), std::u16string(8, u'_') + u"saw" + std::u16string(30, u'_'));
  EXPECT_EQ(view.At(4).styles, TFontStyles{fsBold});
  EXPECT_EQ(view.At(8).styles, TFontStyles{fsStrikeOut});
  EXPECT_EQ(view.At(8).background, 0xC0C0C0);
  EXPECT_EQ(progress, (std::vector<int32_t>{0, 33, 66}));
  EXPECT_EQ(yields, 3 + 5);  // one per word, one per occurrence
  EXPECT_FALSE(working);
  // Redrawing is off for the whole pass; each section is selected, then
  // styled, coloured and given its background; the caret ends on the result.
  EXPECT_EQ(view.log.substr(0, 44), "redraw-off select styles text background sel");
  EXPECT_EQ(view.log.substr(view.log.size() - 22), "redraw-on caret-shown ");
  EXPECT_TRUE(view.redraw);
  EXPECT_EQ(view.caret, 14);
  EXPECT_TRUE(view.focused);
}

TEST(RichEditColouring, OnlyOccurrencesAfterTheStartTextAreColoured) {
  const std::u16string text = u"cat one cat two start three cat";  // "cat" at 0, 8 and 28; "start" at 16
  struct {
    const char16_t* start;
    std::vector<size_t> coloured;
  } cases[] = {
      {u"absent", {0, 8, 28}},
      {u"", {0, 8, 28}},
      {u"START", {28}},
      {u"star", {0, 8, 28}},  // not a whole word: no start mark
      {u"cat", {8, 28}},      // an occurrence at the mark itself is not after it
  };
  for (const auto& c : cases) {
    FakeView view(text);
    const auto words = Words({{u"cat", kWhole}});
    T3LongintList found;
    bool working = false;
    EXPECT_EQ(RichEdit_ColourAllTheseWords(view, c.start, Colours(), words.get(), &found, nullptr, working), 0);
    EXPECT_EQ(found.Count(), 3);
    std::u16string expected(text.size(), u'_');
    for (size_t p : c.coloured) expected.replace(p, 3, u"cat");
    EXPECT_EQ(view.ColouredIn(kFound), expected);
  }
}

// A word bounded on one side is taken wherever that side stands alone: the
// search goes on past an occurrence that touches a letter there. Bounds are
// read in the view's own text, where a line break is one character, up to its
// last character.
TEST(RichEditColouring, OneSidedBoundsFollowTheViewsText) {
  struct {
    const char16_t* word;
    TMySearchFlags flags;
    const char16_t* text;
    const char16_t* coloured;
  } cases[] = {
      {u"cat", {myLeftBounded}, u"scat cats\ncat", u"_____cat__cat"},
      {u"cat", {myRightBounded}, u"cats\nscat bobcat", u"______cat____cat"},
      {u"cat", {myRightBounded}, u"\ncats", u"_____"},  // the letter after it is the text's last
      {u"cat", {myLeftBounded}, u"x\nscat", u"______"},
      {u"cat", {}, u"scats", u"_cat_"},
      {u"new\r\nyork", {}, u"in new\nyork", u"___new\nyork"},  // carriage returns leave the word
  };
  for (const auto& c : cases) {
    FakeView view(c.text);
    const auto words = Words({{c.word, c.flags}});
    T3LongintList found;
    bool working = false;
    RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), &found, nullptr, working);
    EXPECT_EQ(view.ColouredIn(kFound), c.coloured);
  }
}

TEST(RichEditColouring, ClearingWorkingStopsTheColouring) {
  FakeView view(u"dog cat dog cat");
  const auto words = Words({{u"cat", kWhole}, {u"dog", kWhole}});
  T3LongintList found;
  bool working = false;
  // Cleared while the first word's progress is reported: nothing is searched.
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), &found,
                                         [&](int32_t) { working = false; }, working),
            -1);
  EXPECT_EQ(found.Count(), 0);
  EXPECT_EQ(view.caret, -1);
  // Cleared at the second word: the first word's occurrences stand.
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), &found,
                                         [&](int32_t p) {
                                           if (p > 0) working = false;
                                         },
                                         working),
            4);
  EXPECT_EQ(view.ColouredIn(kFound), u"____cat_____cat");
  EXPECT_FALSE(working);
  EXPECT_TRUE(view.redraw);
  // Cleared during a yield before the first word: nothing is searched.
  FakeView fresh(u"dog cat dog cat");
  AYieldProcessProc = [&] { working = false; };
  RichEdit_ColourAllTheseWords(fresh, u"", Colours(), words.get(), &found, nullptr, working);
  AYieldProcessProc = nullptr;
  EXPECT_EQ(found.Count(), 0);
  working = true;
  int calls = 0;
  AYieldProcessProc = [&] {
    if (++calls == 2) working = false;
  };
  // Cleared in the yield before an occurrence is coloured: that one is still
  // coloured, and the next one found is recorded, no more.
  EXPECT_EQ(RichEdit_ColourAllTheseWords(fresh, u"", Colours(), words.get(), &found, nullptr, working), 4);
  AYieldProcessProc = nullptr;
  EXPECT_EQ(found.Count(), 2);
  EXPECT_EQ(fresh.ColouredIn(kFound), u"____cat________");
}

TEST(RichEditColouring, NothingWithoutWordsOrAFoundList) {
  FakeView view(u"cat");
  const auto none = Words({});
  const auto words = Words({{u"cat", kWhole}});
  T3LongintList found;
  bool working = true;
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), none.get(), &found, nullptr, working), -1);
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), nullptr, &found, nullptr, working), -1);
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), nullptr, nullptr, working), -1);
  EXPECT_TRUE(working);
  EXPECT_EQ(view.log, "");
  // A view not on screen is coloured but not scrolled.
  view.parentShowing = false;
  EXPECT_EQ(RichEdit_ColourAllTheseWords(view, u"", Colours(), words.get(), &found, nullptr, working), 0);
  EXPECT_FALSE(view.focused);
}

TEST(RichEditViews, CentringMarginsAndSections) {
  struct {
    int32_t clientHeight, first, line, expectedFirst;
  } cases[] = {
      {10, 7, 4, 4},     // one line shows: the line goes to the top
      {100, 6, 3, 0},    // ten lines, line 3: 3 - 5 + 1 is negative
      {100, 0, 30, 26},  // ten lines, line 30
      {25, 0, 9, 9},     // 2.5 lines round to 2, half of 2 is 1
      {35, 0, 9, 8},     // 3.5 lines round to 4
  };
  for (const auto& c : cases) {
    FakeView view(u"");
    view.clientHeight = c.clientHeight;
    view.firstVisible = c.first;
    CentreLineVerticallyInEdit(view, c.line);
    EXPECT_EQ(view.firstVisible, c.expectedFirst) << c.clientHeight << " " << c.line;
  }

  FakeView view(u"abcdef");
  SetRicheditMargins(view, 12, 70000);
  EXPECT_EQ(view.marginLeft, 12);
  EXPECT_EQ(view.marginRight, 0xFFFF);
  RichEdit_ColourASection(view, 0x123456, 0x654321, {fsItalic}, {2, 3, 0});
  EXPECT_EQ(view.log, "select styles text background ");
  EXPECT_EQ(view.ColouredIn(0x123456), u"__cde_");
  EXPECT_EQ(view.At(4).background, 0x654321);
  RichEdit_SetSelBgColor(view, 0x111111);
  EXPECT_EQ(view.At(2).background, 0x111111);
  EXPECT_EQ(view.At(2).text, 0x123456);
  RichEdit_ScrollToPOsition(view, -1);
  EXPECT_EQ(view.caret, -1);
  RichEdit_ScrollToPOsition(view, 3);
  EXPECT_EQ(view.caret, 3);
}

}  // namespace
}  // namespace vx
