/*
 * Exercises the word-search engine and the search-item lists through GoogleTest. The EngineTest
 * fixture prepares a TSearchAndDoEngine over a UTF-16 buffer and records each hit its callback
 * reports. Each test decides the handler's answer, and the word-count callback keeps the last
 * statistics. SearchAndDo needs a prepared buffer, or it returns false. Other tests cover 8-bit
 * buffers in a locale's code page, the quick whole-buffer check and hit sorting. The rest cover
 * TBaseSearchItems and TSearchWordItems: adding typed words, ordering, per-item accessors, and
 * saving to or reading from streams and files, including damaged input. Tests that set shared
 * globals (Global_in_heading, Global_LowestJumpTo, AYieldProcessProc) put them back before
 * finishing.
 */
#include "runtime1/search/Search_engines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CharTypes.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/MemoryStream.h"
#include "platform/UString.h"
#include "platform/TestTempFolder.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/search/Search_parsing.h"
#include "runtime1/search/User_input_wildcard_parsing.h"

namespace vx {
namespace {

// Locale identifier passed to the engines; the locale tests show 0x0409 selecting code page 1252.
constexpr uint32_t kEnUs = 0x0409;

// A parsed search word as a tool types it.
TSearch_word_format_rec Word(std::u16string typed) {
  TSearch_word_format_rec rec;
  // Parsed_SearchWord fills rec from the typed text, turning marks such as "*", "?" and "==...=="
  // into the record's search text and flags.
  Parsed_SearchWord(TIgnore_tag_type{}, typed, rec);
  return rec;
}

// Captures the log texts written while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The log goes to /dev/null with keeping_log on, so lines are still composed, and the hook
    // copies each composed line into lines.
    SetLogFilename(u"/dev/null");
    keeping_log = true;
    SetLogWrittenHook([this](const std::u16string& composed) { lines.push_back(composed); });
  }
  ~LogCapture() {
    // Undoes the constructor, so later tests neither log nor call a hook that points into a
    // destroyed object.
    keeping_log = false;
    SetLogWrittenHook(nullptr);
    SetLogFilename(u"");
  }
  // Substring search over every captured line; true when any line holds text.
  bool Has(std::u16string_view text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::u16string::npos) return true;
    return false;
  }
  std::vector<std::u16string> lines;
};

// One reported hit: position and length in characters, exact hit length, the search number passed
// to SearchAndDo, the statistics at the hit and its percent of the file.
struct Hit {
  int32_t at, chars, exact, number;
  TSearchStatsRec stats;
  float percent;
};

// An engine over a UTF-16 text that records every hit; the handler's answer
// and any action it takes are up to each test.
class EngineTest : public ::testing::Test {
 protected:
  // text_ is stored first so the engine's buffer points into the fixture, which outlives each
  // search; fileSize and startInFile only feed the percent of the file.
  void Prepare(const std::u16string& text, int32_t fileSize = 0, uint32_t startInFile = 0) {
    text_ = text;
    engine_.PrepareFirst(text_.c_str(), fileSize, startInFile,
                         [this](TSearchAndDoEngine* sender, TSearchFound_Rec& r) {
                           // Each hit must name this engine and the prepared buffer's start, and
                           // its hit pointer must equal that start plus the character position.
                           EXPECT_EQ(sender, &engine_);
                           EXPECT_EQ(r.start_of_text, text_.c_str());
                           EXPECT_EQ(r.where_hit_started, text_.c_str() + r.hit_pos_in_characters);
                           hits_.push_back({r.hit_pos_in_characters, r.hit_characters, r.exact_hit_len,
                                            r.search_number, r.count_stats, r.percent_of_file});
                           // With no onHit_ every hit is accepted; a false answer marks the hit
                           // rejected, which matters once n_to_find is set.
                           return onHit_ ? onHit_(r) : true;
                         },
                         [this](TSearchAndDoEngine*, TSearchStatsRec& s) {
                           // Counts the calls of the word-count callback and keeps the statistics
                           // of the last one.
                           ++wordCountCalls_;
                           lastStats_ = s;
                         });
  }
  std::vector<int32_t> Positions() const {
    std::vector<int32_t> out;
    for (const Hit& h : hits_) out.push_back(h.at);
    return out;
  }

  std::u16string text_;
  // The first argument is true in every test that gives a UTF-16 buffer and false for the 8-bit
  // ones.
  TSearchAndDoEngine engine_{true, true, kEnUs};
  // Per-test answer for each hit; empty means accept.
  std::function<bool(TSearchFound_Rec&)> onHit_;
  std::vector<Hit> hits_;
  int wordCountCalls_ = 0;
  TSearchStatsRec lastStats_;
};

TEST_F(EngineTest, FindsEveryBoundedHitWithItsWordCount) {
  Prepare(u"The cat saw the other cat; then THE end.");
  auto w = Word(u"the");
  // 7 is the search number echoed in each hit's search_number.
  ASSERT_TRUE(engine_.SearchAndDo(&w, 7));
  // Bounded: "other" and "then" hold no hit.
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 12, 32}));
  EXPECT_EQ(hits_[0].stats.number[0], 0);  // the words before the hit
  // Trace: "The", "cat" and "saw" come before the hit at 12, so 3; seven words, "other" and "then"
  // among them, come before the hit at 32.
  EXPECT_EQ(hits_[1].stats.number[0], 3);
  EXPECT_EQ(hits_[2].stats.number[0], 7);
  EXPECT_EQ(hits_[0].chars, 3);
  EXPECT_EQ(hits_[0].number, 7);
  EXPECT_EQ(engine_.HitsFound(), 3);
  // One word-count report per search, made after the scan.
  EXPECT_EQ(wordCountCalls_, 1);
  // The whole buffer was scanned: a word start is a space-like character
  // before a word, so the text's first word is not among them.
  EXPECT_EQ(lastStats_.number[0], 8);
}

TEST_F(EngineTest, OverlappingHitsResumeOneCharacterAfterEachStart) {
  Prepare(u"aaaa");
  auto w = Word(u"*aa*");
  // Starts at 0, 1 and 2: the match at 2 ends on the last character, and a start at 3 has a single
  // "a" left.
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(EngineTest, WantedCountsAndRejectingHandlers) {
  const std::u16string text = u"dog x dog y dog z dog";
  {
    SCOPED_TRACE("two wanted, all accepted");
    Prepare(text);
    auto w = Word(u"dog");
    // With every hit accepted, n_to_find 2 stops the search after the second hit at 6.
    w.n_to_find = 2;
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6}));
  }
  {
    SCOPED_TRACE("two wanted, all rejected: runs to the end, every hit counted");
    hits_.clear();
    // Rejected hits do not count toward n_to_find, so the search reaches all four "dog"s.
    onHit_ = [](TSearchFound_Rec&) { return false; };
    Prepare(text);
    auto w = Word(u"dog");
    w.n_to_find = 2;
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6, 12, 18}));
    // HitsFound carries over from the first block, since Prepare does not reset it: the 2 from
    // there plus the 4 reported here, rejected ones included.
    EXPECT_EQ(engine_.HitsFound(), 2 + 4);
  }
  {
    SCOPED_TRACE("every other hit rejected: two accepted after three reported");
    hits_.clear();
    int n = 0;
    // n starts at 0, so the handler answers false, true, false, true.
    onHit_ = [&n](TSearchFound_Rec&) { return n++ % 2 == 1; };
    auto w = Word(u"dog");
    w.n_to_find = 2;
    // No Prepare here: the engine keeps the buffer and handler from the block before.
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6, 12, 18}));
  }
}

TEST_F(EngineTest, FoundEnoughAndCancelStopTheSearch) {
  Prepare(u"dog dog dog");
  auto w = Word(u"dog");
  onHit_ = [this](TSearchFound_Rec&) {
    // FoundEnough inside the handler ends the search after the current hit.
    engine_.FoundEnough();
    return true;
  };
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0}));
  EXPECT_EQ(wordCountCalls_, 1);  // still reported

  // "Found enough" is reset by the next search; a cancel from the yield hook
  // stops after the hit found in that pass.
  hits_.clear();
  onHit_ = nullptr;
  int yields = 0;
  // The yield hook runs during the scan; cancelling on its second call lets the hits at 0 and 4
  // through, then the search stops yet still returns true.
  AYieldProcessProc = [&] {
    if (++yields == 2) engine_.Cancel();
  };
  const bool searched = engine_.SearchAndDo(&w);
  AYieldProcessProc = nullptr;  // before anything can end the test
  EXPECT_TRUE(searched);
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 4}));
  // Cancelled stays set after the search until ClearCancel.
  EXPECT_TRUE(engine_.Cancelled());
  engine_.ClearCancel();
  EXPECT_FALSE(engine_.Cancelled());
}

TEST_F(EngineTest, HeadingStatisticsOfHitsOutsideAHeading) {
  Prepare(u"one two. three");
  auto w = Word(u"three");
  Global_in_heading = false;
  // Slot 3 of the engine's statistics is preset to 5 and 6 to show that a hit outside a heading
  // gets -1 there while the engine's figures are left alone.
  engine_.ThisFileChunk_Stats.number[3] = 5;
  engine_.ThisFileChunk_Stats.position[3] = 6;
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].stats.number[3], -1);
  EXPECT_EQ(hits_[0].stats.position[3], -1);
  EXPECT_EQ(engine_.ThisFileChunk_Stats.number[3], 5);  // the engine keeps its own
  // Only the hit's copy is blanked; the engine's position is not set to -1.
  EXPECT_NE(engine_.ThisFileChunk_Stats.position[3], -1);

  Global_in_heading = true;
  hits_.clear();
  // The statistics are reset before searching again inside a heading, where the hit keeps real
  // values in slot 3.
  engine_.ClearChunkTextStats();
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  Global_in_heading = false;
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_NE(hits_[0].stats.number[3], -1);
}

TEST_F(EngineTest, PercentOfFile) {
  // Percent is (startInFile + hit bytes) * 100 / fileSize: (40 + 3 characters * 2 bytes) * 100 /
  // 100 = 46.
  Prepare(u"ab cd", 100, 40);  // "cd" starts 6 bytes into the buffer
  auto w = Word(u"cd");
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_FLOAT_EQ(hits_[0].percent, 46.0f);

  hits_.clear();
  Prepare(u"ab cd", 0, 40);  // no file size: 0, never a division by zero
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_EQ(hits_.at(0).percent, 0.0f);
}

TEST_F(EngineTest, InvalidCallsReturnFalseAndLogWhy) {
  LogCapture log;
  auto w = Word(u"dog");
  EXPECT_FALSE(engine_.SearchAndDo(&w));  // nothing prepared
  // The log line names which input was missing; here the item was given but the buffer was not.
  EXPECT_TRUE(log.Has(u"item = nil: False and buffer = nil: True "));
  Prepare(u"dog");
  EXPECT_FALSE(engine_.SearchAndDo(nullptr));
  EXPECT_TRUE(log.Has(u"item = nil: True and buffer = nil: False "));
  // A lone "*" parses to no search text, so the search is refused before any hit.
  auto empty = Word(u"*");
  EXPECT_FALSE(engine_.SearchAndDo(&empty));
  EXPECT_TRUE(hits_.empty());
}

TEST_F(EngineTest, AnExceptionInTheHandlerBecomesTheSearchProblem) {
  Prepare(u"dog");
  // The handler's exception does not leave SearchAndDo as is; a new Exception naming the typed
  // word comes out instead.
  onHit_ = [](TSearchFound_Rec&) -> bool { throw Exception(u"boom"); };
  auto w = Word(u"dog");
  try {
    engine_.SearchAndDo(&w);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"problem searching  for \"dog\"");
  }
}

TEST_F(EngineTest, AHandlerThatMovesTheLowestStartSaysSo) {
  Prepare(u"dog dog dog dog");
  auto w = Word(u"dog");
  // Global_LowestJumpTo is a byte offset into the UTF-16 buffer: 8 bytes is character 4, so the
  // "dog" at 0 is skipped.
  Global_LowestJumpTo = 8;  // bytes: the second "dog"
  onHit_ = [this](TSearchFound_Rec& r) {
    // Raising the offset to 24 bytes (character 12) and calling SetLowestJumpToChanged makes the
    // engine jump, so the "dog" at 8 is skipped too.
    if (r.hit_pos_in_characters == 4) {
      Global_LowestJumpTo = 24;  // on to the fourth
      engine_.SetLowestJumpToChanged(true);
    }
    return true;
  };
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  Global_LowestJumpTo = 0;
  EXPECT_EQ(Positions(), (std::vector<int32_t>{4, 12}));
  // The engine clears the changed flag after acting on it.
  EXPECT_FALSE(engine_.LowestJumpToChanged());

  hits_.clear();
  Global_LowestJumpTo = 1000;  // beyond the buffer: nothing to search
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  Global_LowestJumpTo = 0;
  EXPECT_TRUE(hits_.empty());
  // The word-count callback runs even when nothing is searched: one call for each of the two
  // searches.
  EXPECT_EQ(wordCountCalls_, 2);
}

TEST_F(EngineTest, TraceLinesWhenLoggingIsOn) {
  LogCapture log;
  // A TAB shows as a space, the tag codes as angle brackets.
  Prepare(u"ab dog\t\u0019t\u0018 z", 256, 0x10);
  auto w = Word(u"dog");
  // A search with one hit writes two lines: a header with the case copies and the buffer's start,
  // then the hit.
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  ASSERT_EQ(log.lines.size(), 2u);
  // The header keeps the buffer's opening text unchanged, TAB and tag codes included, unlike the
  // hit line, which shows them as a space and angle brackets.
  EXPECT_TRUE(log.lines[0].ends_with(
      u"seeking \r\n\"DOG\"\r\n\"dog\"\r\n\"Dog\"\r\nand file begins \"ab dog\t\u0019t\u0018 z...\"\r\n"));
  // (6 + 16) * 100 / 256 percent.
  EXPECT_TRUE(log.lines[1].ends_with(
      u"(1) \"dog <t> z\" at chunk 000010+000003= byte 000016\tdone: 000000\tto go: 00000C\t8.59375% words = 1\r\n"))
      << Utf16ToUtf8(log.lines[1]);

  // A hit at the very end shows only what the buffer holds.
  auto z = Word(u"z");
  // "z" is character 11 (0x0B), so its byte is 0x10 + 11 * 2 = 0x26, the same arithmetic that
  // gives 0x16 for "dog" at character 3.
  ASSERT_TRUE(engine_.SearchAndDo(&z));
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_NE(log.lines[3].find(u"(2) \"z\" at chunk 000010+00000B= byte 000026"), std::u16string::npos)
      << Utf16ToUtf8(log.lines[3]);

  // The additional engine writes no trace.
  TAdditionalSearchAndDoEngine extra(true, true, kEnUs);
  extra.PrepareFirst(text_.c_str(), 0, 0, [](TSearchAndDoEngine*, TSearchFound_Rec&) { return true; }, nullptr);
  ASSERT_TRUE(extra.SearchAndDo(&w));
  EXPECT_EQ(extra.HitsFound(), 1);
  EXPECT_EQ(log.lines.size(), 4u);
}

TEST_F(EngineTest, AllowedInWordCharactersJoinWords) {
  Prepare(u"I don't know");
  auto w = Word(u"don");
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_EQ(Positions(), (std::vector<int32_t>{2}));
  hits_.clear();
  // Making the apostrophe a word character turns "don't" into one word, so the right-bounded "don"
  // no longer matches.
  engine_.HandleAllowables(u"'", false, false);
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_TRUE(hits_.empty());
}

TEST(EngineLocale, SetLCIDChangesTheCodePage) {
  TSearchAndDoEngine engine(false, true, 0x0409);
  EXPECT_EQ(engine.Codepage, 1252);
  // SetLCID to 0x0419 also moves Codepage from 1252 to 1251.
  engine.SetLCID(0x0419);
  EXPECT_EQ(engine.TheLCID(), 0x0419u);
  EXPECT_EQ(engine.Codepage, 1251);
}

// An 8-bit buffer: the search word's copies become code-page bytes once.
TEST(EngineLocale, SearchesEightBitTextInTheLocalesCodePage) {
  // In code page 1251 each of these letters is one byte, so the buffer is nine bytes long and byte
  // and character positions agree.
  const std::string text = Utf16ToCodePage(1251, u"\u041A\u043E\u0442 \u0438 \u043A\u041E\u0422");
  TSearchAndDoEngine engine(false, true, 0x0419);
  std::vector<int32_t> at;
  engine.PrepareFirst(text.c_str(), static_cast<int32_t>(text.size()), 0,
                      [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
                        at.push_back(r.hit_pos_in_characters);
                        return true;
                      },
                      nullptr);
  EXPECT_EQ(engine.BufferLength(), 9);
  EXPECT_EQ(engine.BufferDetailsStart(), engine.BufferDetails());  // set when the engine builds the array
  auto w = Word(u"\u043A\u043E\u0442");
  // The first search converts the word's copies to code-page bytes and sets copies_converted;
  // matching is case-insensitive, so hits are found at 0 and 6.
  ASSERT_TRUE(engine.SearchAndDo(&w));
  EXPECT_EQ(at, (std::vector<int32_t>{0, 6}));
  EXPECT_TRUE(w.copies_converted);
  EXPECT_EQ(w.copies[upper_copy], (std::u16string{0xCA, 0xCE, 0xD2}));  // "KOT" in code page 1251
  at.clear();
  ASSERT_TRUE(engine.SearchAndDo(&w));  // converted once only
  EXPECT_EQ(at.size(), 2u);

  // A letter and its combining mark become the code page's composed letter.
  auto composed = Word(u"\u0439\u043E\u0433");  // "yog" with a short i
  // A letter plus a combining breve must give the same converted lower copy as the precomposed
  // letter.
  auto decomposed = Word(u"\u0438\u0306\u043E\u0433");
  ASSERT_TRUE(engine.SearchAndDo(&composed));
  ASSERT_TRUE(engine.SearchAndDo(&decomposed));
  EXPECT_EQ(decomposed.copies[lower_copy], composed.copies[lower_copy]);

  // A word longer than 99 bytes is cut to 99.
  auto longWord = Word(std::u16string(150, u'x'));
  ASSERT_TRUE(engine.SearchAndDo(&longWord));
  EXPECT_EQ(longWord.copies[lower_copy].size(), 99u);
  // However long the typed word: it is cut before it is converted.
  auto hugeWord = Word(std::u16string(200000, u'x'));
  ASSERT_TRUE(engine.SearchAndDo(&hugeWord));
  EXPECT_EQ(hugeWord.copies[lower_copy].size(), 99u);

  // Dropping the buffer clears its length and details array, and SearchAndDo then refuses to run.
  engine.SetABuffer(nullptr);
  EXPECT_EQ(engine.BufferLength(), 0);
  EXPECT_EQ(engine.BufferDetails(), nullptr);
  EXPECT_FALSE(engine.SearchAndDo(&w));
}

// A letter of the search word that the text's code page lacks becomes "?"
// like any unmappable character, and that byte is then an ordinary
// character: it matches a literal "?" in the text (and only that).
TEST(EngineLocale, ALetterOutsideTheCodePageMatchesAQuestionMark) {
  const std::string text = "na?ve naive na\xEFve";  // the last is "na" + U+043F + "ve" in 1251
  TSearchAndDoEngine engine(false, true, 0x0419);
  std::vector<int32_t> at;
  engine.PrepareFirst(text.c_str(), static_cast<int32_t>(text.size()), 0,
                      [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
                        at.push_back(r.hit_pos_in_characters);
                        return true;
                      },
                      nullptr);
  auto w = Word(u"na\u00EFve");  // i with diaeresis: not in code page 1251
  ASSERT_TRUE(engine.SearchAndDo(&w));
  // The letter missing from code page 1251 becomes "?", so only the literal "na?ve" at 0 is found,
  // neither "naive" at 6 nor the 1251 letter at 12.
  EXPECT_EQ(w.copies[lower_copy], u"na?ve");
  EXPECT_EQ(at, (std::vector<int32_t>{0}));
}

TEST(EngineCaseSensitive, AllCopiesBecomeTheUnchangedOne) {
  const std::u16string text = u"Dog dog DOG";
  TSearchAndDoEngine engine(true, true, kEnUs);
  std::vector<int32_t> at;
  engine.PrepareFirst(text.c_str(), 0, 0,
                      [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
                        at.push_back(r.hit_pos_in_characters);
                        return true;
                      },
                      nullptr);
  // The "==...==" marks set myCaseIsSensitive, so every copy is "dog" and both "Dog" at 0 and
  // "DOG" at 8 are passed over.
  auto w = Word(u"==dog==");
  ASSERT_TRUE(w.flags.Contains(myCaseIsSensitive));
  ASSERT_TRUE(engine.SearchAndDo(&w));
  EXPECT_EQ(at, (std::vector<int32_t>{4}));
}

TEST(CleanToTagOnOff, PairsEachOpeningBracketWithTheNextClosingOne) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"a<b>c<d", u"a\u0019b\u0018c<d"},
      // Every "<" with a ">" after it is converted, nested ones too.
      {u"<<b>>", u"\u0019\u0019b\u0018\u0018"},
      {u"a<b<c>d>e", u"a\u0019b\u0019c\u0018d\u0018e"},
      {u"<<x>", u"\u0019<x\u0018"},  // the second "<" finds no ">" left
      {u"x>y<", u"x>y<"},
      {u"", u""},
  };
  // Each "<" becomes 0x19 when an unused ">" follows it, and that ">" becomes 0x18; with one ">"
  // for two "<" the first takes it, and a ">" with no "<" before it stays.
  for (const auto& [in, out] : cases) EXPECT_EQ(CleanToTagOnOff(in), out) << Utf16ToUtf8(in);
}

TEST(WLSearchAndDo, AnswersWhetherTheBufferHoldsTheWord) {
  // Quick yes/no check over the whole buffer that collects no hits.
  TWLSearchAndDo quick(true, true, kEnUs);
  const TMySearchFlags bounded{myLeftBounded, myRightBounded};
  quick.SetSearchWord(u"cat", bounded);
  // SetSearchWord keeps the word in upper, lower and title case; with no case flag all three are
  // compared.
  EXPECT_EQ(quick.search_text, u"CAT");
  EXPECT_EQ(quick.lo_copy, u"cat");
  EXPECT_EQ(quick.title_copy, u"Cat");
  const std::u16string yes = u"the Cat sat", no = u"concatenate", shorter = u"ca";
  quick.SetABuffer(yes.c_str());
  EXPECT_TRUE(quick.QuickSearchFoundIgnoringTags());
  quick.SetABuffer(no.c_str());
  // "concatenate" holds "cat" only inside a word, which the left and right bounds reject; "ca" is
  // shorter than the word.
  EXPECT_FALSE(quick.QuickSearchFoundIgnoringTags());
  quick.SetABuffer(shorter.c_str());
  EXPECT_FALSE(quick.QuickSearchFoundIgnoringTags());

  quick.SetSearchWord(u"cat", TMySearchFlags{myCaseIsSensitive, myLeftBounded, myRightBounded});
  quick.SetABuffer(yes.c_str());
  // Case-sensitive: only "cat" is looked for, and the buffer has "Cat".
  EXPECT_FALSE(quick.QuickSearchFoundIgnoringTags());
  // A trailing star code is not compared: the rest of the word may follow.
  quick.SetSearchWord(std::u16string(u"con") + kStarCode, TMySearchFlags{myLeftBounded});
  quick.SetABuffer(no.c_str());
  // Only left-bounded, "con" at the start of "concatenate" is enough.
  EXPECT_TRUE(quick.QuickSearchFoundIgnoringTags());
}

TEST(SearchFoundList, SortsHitsByTheirPlaceInMemory) {
  const char16_t buffer[16] = {};
  TSearchFoundList list;
  for (int at : {8, 0, 4, 12}) {
    TSearchFound_Rec r;
    r.start_of_memory = buffer;
    r.where_hit_started = buffer + at;
    list.Add(new TSearchFoundHolder(r));
  }
  // DoASingleSort with Compare as the comparison leaves the items in address order.
  list.DoASingleSort([&list](void* a) { return list.Compare(a); }, 0);
  std::vector<int64_t> order;
  for (int i = 0; i < list.Count(); ++i) {
    const auto& r = static_cast<TSearchFoundHolder*>(list.Items(i))->fData;
    order.push_back(static_cast<const char16_t*>(r.where_hit_started) - buffer);
  }
  EXPECT_EQ(order, (std::vector<int64_t>{0, 4, 8, 12}));
  list.Clear();

  // Hits more than 2 GB into a buffer: the base and the comparison agree.
  const auto at = [](uintptr_t p) { return reinterpret_cast<const void*>(p); };
  TSearchFound_Rec farHit, nearHit;
  farHit.start_of_memory = nearHit.start_of_memory = at(0x10000);
  // 3000000000 bytes is beyond the int32 range; the expected 1 and -1 below hold only when that
  // distance keeps its sign.
  farHit.where_hit_started = at(0x10000 + uintptr_t{3000000000});
  nearHit.where_hit_started = at(0x10000 + 16);
  TSearchFoundHolder far(farHit), near(nearHit);
  list.SetBase(&far, 0);
  // With far as the base, far itself gives 0 and the nearer hit gives 1; with near as the base,
  // far gives -1.
  EXPECT_EQ(list.Compare(&far), 0);
  EXPECT_EQ(list.Compare(&near), 1);
  list.SetBase(&near, 0);
  EXPECT_EQ(list.Compare(&far), -1);
  // SetBase adds nothing to the list.
  EXPECT_EQ(list.Count(), 0);
}

// A caller that keeps its own type array, as a concordancer does.
TEST(EngineConcordancing, UsesTheCallersTypeArrayWithoutCopying) {
  const std::u16string text = u"xx Love loved lovely xx";
  // types gets two spare entries beyond the text; CT_CTYPE1 fills one flag word per character.
  std::vector<uint16_t> types(text.size() + 2, 0);
  ASSERT_TRUE(GetStringTypeExW(kEnUs, CT_CTYPE1, text.data(), static_cast<int>(text.size()), types.data()));
  TSearchAndDoEngine engine(true, true, kEnUs);
  std::vector<int32_t> at;
  engine.PrepareForConcordancing(u"f.txt", text.data(), types.data(), &types[text.size() + 1], 0,
                                 static_cast<int32_t>(text.size()), 0, false,
                                 [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
                                   at.push_back(r.hit_pos_in_characters);
                                   return true;
                                 },
                                 nullptr);
  // With the details start set to the caller's array, PreAssigned is true and BufferDetails is
  // that array itself.
  engine.SetBufferDetailsStart(types.data());
  EXPECT_TRUE(engine.PreAssigned());
  EXPECT_EQ(engine.BufferDetails(), types.data());
  auto w = Word(u"lov*");
  ASSERT_TRUE(engine.SearchAndDo(&w));
  // "lov*" matches "Love", "loved" and "lovely" at 3, 8 and 14 regardless of case.
  EXPECT_EQ(at, (std::vector<int32_t>{3, 8, 14}));
  EXPECT_EQ(engine.Filename(), u"f.txt");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(SearchItems, AddingTypedTextSplitsParsesAndSkipsDuplicates) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  // AddedSearchWords splits at "/" and returns each word's index; an existing word ("dog") gives
  // its old index and adds no item.
  EXPECT_EQ(items.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(items.AddedSearchWords(u"dog"), (std::vector<int32_t>{1}));
  EXPECT_EQ(items.Count(), 2);
  // Blank text and a lone "*" parse to nothing and add nothing.
  EXPECT_TRUE(items.AddedSearchWords(u"  ").empty());
  EXPECT_TRUE(items.AddedSearchWords(u"*").empty());
  EXPECT_EQ(items.Count(), 2);
  ASSERT_NE(items.GetPtr(1), nullptr);
  EXPECT_EQ(items.GetPtr(1)->search_text, u"dog");
  // GetPtr returns null outside 0..Count-1.
  EXPECT_EQ(items.GetPtr(2), nullptr);
  EXPECT_EQ(items.GetPtr(-1), nullptr);

  TBaseSearchItems unsplit(TIgnore_tag_type{}, 0x0409, false);
  // Without splitting, "cat/dog" is one item.
  EXPECT_EQ(unsplit.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0}));
  EXPECT_EQ(unsplit.Count(), 1);

  // Each word is logged with its parsed text; typed text taken as it is
  // keeps its wildcard symbols.
  LogCapture log;
  TBaseSearchItems preChecked(TIgnore_tag_type{}, 0x0409, true);
  // Pre-checked text is stored as typed, so "?" stays a question mark.
  preChecked.SetFormatPreChecked(true);
  EXPECT_EQ(preChecked.AddedSearchWords(u"a?c"), (std::vector<int32_t>{0}));
  EXPECT_EQ(preChecked.GetSWR(0).search_text, u"a?c");
  items.AddedSearchWords(u"b?d");
  // Parsed normally, "?" becomes the code 0x1C, as the second log line shows.
  EXPECT_NE(items.GetSWR(2).search_text, u"b?d");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.lines[0].ends_with(u"\"a?c\" = \"a?c\"\r\n"));
  EXPECT_TRUE(log.lines[1].ends_with(u"\"b?d\" = \"b\u001Cd\"\r\n"));
}

std::vector<std::u16string> TypedWords(const TBaseSearchItems& items) {
  std::vector<std::u16string> out;
  for (int32_t i = 0; i < items.Count(); ++i) out.push_back(items.GetSWR(i).typed_in_text);
  return out;
}

TEST(SearchItems, SearchWordItemsAddNothingWhenTheWholeTextIsAlreadyThere) {
  TSearchWordItems unsplit(TIgnore_tag_type{}, 0x0409, false);
  EXPECT_EQ(unsplit.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0}));
  // TSearchWordItems returns nothing when the whole typed text is already an item's text.
  EXPECT_EQ(unsplit.AddedSearchWords(u"cat/dog"), std::vector<int32_t>{});
  EXPECT_EQ(unsplit.Count(), 1);

  // Split: the whole text is no item's text, so its words are looked up one by one.
  TSearchWordItems items(TIgnore_tag_type{}, 0x0409, true);
  EXPECT_EQ(items.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0, 1}));
  // The split text is not an item's text, so each word is looked up and its existing index
  // returned again.
  EXPECT_EQ(items.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0, 1}));
  // "dog" as a whole is item 1's text, so nothing is returned.
  EXPECT_EQ(items.AddedSearchWords(u"dog"), std::vector<int32_t>{});
  EXPECT_EQ(items.Count(), 2);
  // No context list or engine is built while no item has a context word.
  EXPECT_EQ(items.TempEngine(), nullptr);

  // A first item with a context word brings the context list and its engine.
  TSearchWordItems withContext(TIgnore_tag_type{}, 0x0409, true);
  // The "context:=" part gives the first item a context word, which creates the context-word list
  // and its engine.
  withContext.AddedSearchWords(u"bank context:=river");
  ASSERT_NE(withContext.TempEngine(), nullptr);
  ASSERT_NE(withContext.TempCWItems(), nullptr);
  EXPECT_FALSE(withContext.TempEngine()->BufferInUnicode());
  EXPECT_TRUE(withContext.TempCWItems()->SplittingAtSlashes());
  // HasAnyContextWords is set by GetHasContextWord, not while adding: false before asking about
  // item 0, true after.
  EXPECT_FALSE(withContext.HasAnyContextWords);
  EXPECT_TRUE(withContext.GetHasContextWord(0));
  EXPECT_TRUE(withContext.HasAnyContextWords);
  // Out of range gives false.
  EXPECT_FALSE(withContext.GetHasContextWord(5));
}

TEST(SearchItems, LanguagesIndexOfAndEnsureContains) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  // TSWLanguage{1} tags the item with language 1.
  items.AddedSearchWords(u"cat", TSWLanguage{1});
  auto rec = items.GetSWR(0);
  EXPECT_EQ(rec.Langnum, 1);
  // IndexOf compares the language too: the same word with language 2 is not found.
  EXPECT_EQ(items.IndexOf(rec), 0);
  rec.Langnum = 2;
  EXPECT_EQ(items.IndexOf(rec), -1);
  // The item of the other language is added once, then found again.
  EXPECT_EQ(items.EnsureContains(rec), 1);
  EXPECT_EQ(items.EnsureContains(rec), 1);
  rec.Langnum = 1;
  EXPECT_EQ(items.EnsureContains(rec), 0);
  EXPECT_EQ(items.Count(), 2);
  // A language held in an int sets the language and nothing else.
  const int language = 7;
  // Wrapped in TSWLanguage, the value is taken as a language only; n_to_find stays 0.
  items.AddedSearchWords(u"dog", TSWLanguage{static_cast<int16_t>(language)});
  EXPECT_EQ(items.GetLanguage(2), 7);
  EXPECT_EQ(items.GetNToFind(2), 0);
}

// A bare number or Boolean names no meaning, so it does not compile.
template <class A>
concept AddsWordsWith = requires(TBaseSearchItems& items, const std::u16string& s, A a) {
  items.AddedSearchWords(s, a);
};
// Only the tagged wrappers are accepted as the extra argument; plain integers and bool must not
// convert into any of them.
static_assert(!AddsWordsWith<int> && !AddsWordsWith<int16_t> && !AddsWordsWith<int32_t> &&
              !AddsWordsWith<bool> && !AddsWordsWith<unsigned>);
static_assert(AddsWordsWith<TSWLanguage> && AddsWordsWith<TSWAutoLemma> && AddsWordsWith<TSWMaxToGet>);

TEST(SearchItems, ValuesSetWhileAddingAndPerItemAccessors) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"a/b", TSWAutoLemma{true});
  // Trace: "a/b" adds items 0 and 1 with auto-lemma set; "b/c" finds "b" at 1 and gives it
  // n_to_find 5, then adds "c" as item 2 with 5 but no auto-lemma.
  items.AddedSearchWords(u"b/c", TSWMaxToGet{5});
  EXPECT_TRUE(items.GetAutoLemmaAdded(0));
  EXPECT_TRUE(items.GetAutoLemmaAdded(1));
  EXPECT_FALSE(items.GetAutoLemmaAdded(2));
  EXPECT_EQ(items.GetNToFind(0), 0);
  EXPECT_EQ(items.GetNToFind(1), 5);
  EXPECT_EQ(items.GetNToFind(2), 5);

  items.SetHits({4, 5, 6, 7});  // longer than the list: the extra is ignored
  // Trace: hits are 4, 5, 6; IncrementHits(2) makes 7, IncrementHits(3) is out of range, so the
  // total is 4 + 5 + 7 = 16.
  items.IncrementHits(2);
  items.IncrementHits(3);
  EXPECT_EQ(items.TotalHits(), 4 + 5 + 7);
  // A shorter list sets only the first items: item 1 keeps 5.
  items.SetHits({1});
  EXPECT_EQ(items.GetHitsFound(0), 1);
  EXPECT_EQ(items.GetHitsFound(1), 5);
  items.ClearHits();
  EXPECT_EQ(items.TotalHits(), 0);

  // Out of range: getters neutral, setters do nothing.
  items.SetLanguage(9, 3);
  items.SetSearchFound(-1, true);
  items.PutSWR(3, items.GetSWR(0));
  EXPECT_EQ(items.GetLanguage(9), 0);
  EXPECT_FALSE(items.GetSearchFound(-1));
  EXPECT_EQ(items.GetSWR(3).typed_in_text, u"");
  EXPECT_EQ(items.Count(), 3);

  // An out-of-range index gives an empty record in its place, keeping the result's length and
  // order.
  const auto copies = items.CopyOfArrayOFSWItems({2, -1, 0});
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0].typed_in_text, u"c");
  EXPECT_EQ(copies[1].typed_in_text, u"");
  EXPECT_EQ(copies[2].typed_in_text, u"a");
}

TEST(SearchItems, OrderingAndRemoving) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"a/b/c/d/e");
  // Words are inserted at the top and their new indices returned.
  EXPECT_EQ(items.InsertSearchWordsAtTop(u"x/y", false), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(TypedWords(items), (std::vector<std::u16string>{u"x", u"y", u"a", u"b", u"c", u"d", u"e"}));
  // Words already near the top keep their places and entries.
  EXPECT_EQ(items.InsertSearchWordsAtTop(u"y/d", false), (std::vector<int32_t>{1, 1}));
  // Trace: "y" is already at 1 and stays; "d" moves from 5 to 1, pushing "y" to 2, and both words
  // return 1.
  EXPECT_EQ(TypedWords(items), (std::vector<std::u16string>{u"x", u"d", u"y", u"a", u"b", u"c", u"e"}));

  // Trace: "e" moves from 6 to the top, giving e, x, d, y, a, b, c; ClearOne(1) then removes "x",
  // and the out-of-range calls change nothing.
  items.MoveToTop(6);
  items.MoveToTop(7);  // out of range
  items.ClearOne(1);
  items.ClearOne(-1);
  EXPECT_EQ(TypedWords(items), (std::vector<std::u16string>{u"e", u"d", u"y", u"a", u"b", u"c"}));
  items.SetFromAFile(true);
  // Clear also resets the from-a-file flag.
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_FALSE(items.FromAFile());
}

TEST(SearchItems, TypedWordsJoinedAndPlainWords) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"w1/w2/w3/w4/w5/w6/w7/w8/w9/w10/w11/w12");
  // With true the joined text stops after ten words and adds " etc."; with false all words are
  // joined.
  EXPECT_EQ(items.AllTypedSearchWordsAsOne(true), u"w1/w2/w3/w4/w5/w6/w7/w8/w9/w10 etc.");
  EXPECT_EQ(items.AllTypedSearchWordsAsOne(false), u"w1/w2/w3/w4/w5/w6/w7/w8/w9/w10/w11/w12");
  items.ClearOne(11);
  items.ClearOne(10);
  // With exactly ten left, no " etc." is added.
  EXPECT_EQ(items.AllTypedSearchWordsAsOne(true), u"w1/w2/w3/w4/w5/w6/w7/w8/w9/w10");

  TBaseSearchItems plain(TIgnore_tag_type{}, 0x0409, true);
  plain.AddedSearchWords(u"*ing/==Cat==");
  // Each item gives a plain entry with its marks turned into flags: "*ing" is not left-bounded,
  // and the case-sensitive "Cat" has n_wanted 1.
  const TSimpleSearchlist* list = plain.PlainSearchWordsComputed();
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetAValue(0).seek, u"ing");
  EXPECT_FALSE(list->GetAValue(0).flags.Contains(myLeftBounded));
  EXPECT_EQ(list->GetAValue(1).seek, u"Cat");
  EXPECT_TRUE(list->GetAValue(1).flags.Contains(myCaseIsSensitive));
  EXPECT_EQ(list->GetAValue(1).n_wanted, 1);

  // TypeInParts splits at "/" and folds a run of spaces into one.
  const auto parts = plain.TypeInParts(u"a   b/c");
  ASSERT_EQ(parts->Count(), 2);
  EXPECT_EQ(parts->Strings(0), u"a b");
}

// ---- stored item lists ----

std::string ReadTestFile(const char* name) {
  // VX_TESTDATA_DIR comes from the build; the file is read as raw bytes.
  std::ifstream in(std::string(VX_TESTDATA_DIR "/search_items/") + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

void LoadBytes(TMemoryStream& stream, const std::string& bytes) {
  // Clear, write, then rewind, so reading starts at the first byte.
  stream.Clear();
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream.SetPosition(0);
}

TEST(SearchItemStreams, GoldenBytesAndRoundTrip) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"cat", TSWLanguage{1});
  // Each item is saved as "word TAB hits TAB language"; the bytes must equal the stored files
  // exactly.
  items.SetHitsFound(0, 3);
  TMemoryStream stream;
  ASSERT_TRUE(items.SaveToStream(stream));
  EXPECT_EQ(stream.Bytes(), ReadTestFile("one_item.bin"));

  items.AddedSearchWords(u"na\u00EFve caf\u00E9", TSWLanguage{12});
  stream.Clear();
  ASSERT_TRUE(items.SaveToStream(stream));
  EXPECT_EQ(stream.Bytes(), ReadTestFile("two_items.bin"));

  TBaseSearchItems back(TIgnore_tag_type{}, 0x0409, true);
  LoadBytes(stream, ReadTestFile("two_items.bin"));
  ASSERT_TRUE(back.ReadFromStream(stream));
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.GetSWR(0).typed_in_text, u"cat");
  EXPECT_EQ(back.GetSWR(0).search_text, u"cat");  // rebuilt by parsing
  EXPECT_EQ(back.GetHitsFound(0), 3);
  EXPECT_EQ(back.GetLanguage(0), 1);
  EXPECT_EQ(back.GetLanguage(1), 12);
  TMemoryStream again;
  ASSERT_TRUE(back.SaveToStream(again));
  // Reading and saving again gives the same bytes.
  EXPECT_EQ(again.Bytes(), ReadTestFile("two_items.bin"));
}

// A little-endian int32 followed by a counted wide string, as bytes.
std::string Int32(int32_t v) {
  std::string out(4, '\0');
  // Four bytes, low byte first.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return out;
}
std::string Counted(std::u16string_view s) {
  // The count of UTF-16 units, then each unit low byte first.
  std::string out = Int32(static_cast<int32_t>(s.size()));
  for (char16_t c : s) out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return out;
}

TEST(SearchItemStreams, DamagedOrHostileStreamsFailCleanly) {
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    std::vector<std::u16string> words;
    int32_t firstHits;
    int16_t firstLanguage;
  };
  // Each stream holds a count, then per item a counted text "word TAB hits TAB language"; each
  // case gives whether reading succeeds, the words kept and the first item's hits and language.
  const Case cases[] = {
      {"empty stream", "", false, {}, 0, 0},
      {"count cut short", Int32(1).substr(0, 3), false, {}, 0, 0},
      {"fewer entries than counted", Int32(2) + Counted(u"cat\t3\t1"), false, {u"cat"}, 3, 1},
      {"huge count, nothing after it", Int32(0x7FFFFFFF), false, {}, 0, 0},
      {"negative string length", Int32(1) + Int32(-1), false, {}, 0, 0},
      {"string length beyond the stream", Int32(1) + Int32(0x40000000) + "ab", false, {}, 0, 0},
      {"text cut short", Int32(1) + Counted(u"cat\t3\t1").substr(0, 10), false, {}, 0, 0},
      {"negative count reads nothing", Int32(-5) + Counted(u"cat\t3\t1"), true, {}, 0, 0},
      {"numbers that do not read", Int32(1) + Counted(u"cat\tx\t1y"), true, {u"cat"}, 0, 0},
      {"no second TAB: no numbers", Int32(1) + Counted(u"cat\t5"), true, {u"cat"}, 0, 0},
      {"negative or too large numbers", Int32(1) + Counted(u"cat\t-3\t70000"), true, {u"cat"}, 0, 0},
      {"a word that parses to nothing", Int32(2) + Counted(u"*\t1\t1") + Counted(u"dog\t2\t2"), true, {u"dog"}, 2, 2},
      {"a word holding a TAB keeps it", Int32(1) + Counted(u"the\t57\t3\t1"), true, {u"the\t57"}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
    TMemoryStream stream;
    LoadBytes(stream, c.bytes);
    // A failure keeps the entries read whole, as in the short-count case; bad or out-of-range
    // numbers read as 0 without failing, and the numbers come from the last two TABs, so "the\t57"
    // stays one word.
    EXPECT_EQ(items.ReadFromStream(stream), c.ok);
    EXPECT_EQ(TypedWords(items), c.words);
    // With no items, GetHitsFound(0) and GetLanguage(0) give 0.
    EXPECT_EQ(items.GetHitsFound(0), c.firstHits);
    EXPECT_EQ(items.GetLanguage(0), c.firstLanguage);
  }
}

// Every cut of a good stream fails, keeping exactly the entries read whole.
TEST(SearchItemStreams, EveryTruncationFailsKeepingWholeEntries) {
  const std::string full = ReadTestFile("two_items.bin");
  // The first entry ends after the count (4 bytes), its length (4) and the 7 units of "cat\t3\t1"
  // (14): byte 22.
  const size_t firstEntryEnd = 4 + 4 + 2 * std::u16string_view(u"cat\t3\t1").size();
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
    TMemoryStream stream;
    LoadBytes(stream, full.substr(0, cut));
    EXPECT_FALSE(items.ReadFromStream(stream));
    // Cuts before byte 22 keep nothing; later cuts keep "cat" only, since the second entry is
    // never whole.
    EXPECT_EQ(items.Count(), cut >= firstEntryEnd ? 1 : 0);
  }
}

TEST(SearchItemStreams, ReadingAppendsToTheList) {
  TSearchWordItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"dog");
  TMemoryStream stream;
  LoadBytes(stream, Int32(2) + Counted(u"cat\t3\t1") + Counted(u"dog\t4\t2"));
  // Reading appends: "cat" is new and lands after "dog".
  ASSERT_TRUE(items.ReadFromStream(stream));
  EXPECT_EQ(TypedWords(items), (std::vector<std::u16string>{u"dog", u"cat"}));
  EXPECT_EQ(items.GetHitsFound(0), 0);  // "dog" was there already: nothing added, nothing set
}

// TempFolderTest supplies Path, ReadBytes and WriteBytes within a temporary folder.
class SearchItemFiles : public TempFolderTest {};

TEST_F(SearchItemFiles, TextFileRoundTrip) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  items.AddedSearchWords(u"caf\u00E9/*ing");
  ASSERT_TRUE(items.SaveToFile(Path("words.txt")));
  using namespace std::string_literals;
  // Saved as UTF-16 little-endian with a byte-order mark, each word followed by CR LF.
  EXPECT_EQ(ReadBytes("words.txt"), "\xFF\xFE" "c\0a\0f\0\xE9\0\r\0\n\0*\0i\0n\0g\0\r\0\n\0"s);

  TBaseSearchItems back(TIgnore_tag_type{}, 0x0409, true);
  back.AddedSearchWords(u"old");
  // Loading replaces the earlier "old" item, marks the list as from a file and gives each word the
  // n_to_find passed (7).
  ASSERT_TRUE(back.LoadFromFile(Path("words.txt"), 7));
  EXPECT_TRUE(back.FromAFile());
  EXPECT_EQ(TypedWords(back), (std::vector<std::u16string>{u"caf\u00E9", u"*ing"}));
  EXPECT_EQ(back.GetNToFind(1), 7);

  // 8-bit text without a mark; empty lines and words that parse to nothing add nothing.
  const auto name = WriteBytes("plain.txt", "\r\n*\r\n");
  // With nothing added, LoadFromFile returns false, yet the list is still emptied and the
  // from-a-file flag cleared.
  EXPECT_FALSE(back.LoadFromFile(name, 1));
  EXPECT_FALSE(back.FromAFile());
  EXPECT_EQ(back.Count(), 0);
  // A missing file raises an Exception rather than returning false.
  EXPECT_THROW(back.LoadFromFile(Path("missing.txt"), 1), Exception);
}

}  // namespace
}  // namespace vx
