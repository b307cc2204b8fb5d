#include "runtime1/search/Search_engines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/TestTempFolder.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/search/Search_parsing.h"

namespace vx {
namespace {

constexpr uint32_t kEnUs = 0x0409;

// A parsed search word as a tool types it.
TSearch_word_format_rec Word(std::u16string typed) {
  TSearch_word_format_rec rec;
  Parsed_SearchWord(TIgnore_tag_type{}, typed, rec);
  return rec;
}

// Captures the log texts written while it lives.
class LogCapture {
 public:
  LogCapture() {
    SetLogFilename(u"/dev/null");
    keeping_log = true;
    SetLogWrittenHook([this](const std::u16string& composed) { lines.push_back(composed); });
  }
  ~LogCapture() {
    keeping_log = false;
    SetLogWrittenHook(nullptr);
    SetLogFilename(u"");
  }
  bool Has(std::u16string_view text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::u16string::npos) return true;
    return false;
  }
  std::vector<std::u16string> lines;
};

struct Hit {
  int32_t at, chars, exact, number;
  TSearchStatsRec stats;
  float percent;
};

// An engine over a UTF-16 text that records every hit; the handler's answer
// and any action it takes are up to each test.
class EngineTest : public ::testing::Test {
 protected:
  void Prepare(const std::u16string& text, int32_t fileSize = 0, uint32_t startInFile = 0) {
    text_ = text;
    engine_.PrepareFirst(text_.c_str(), fileSize, startInFile,
                         [this](TSearchAndDoEngine* sender, TSearchFound_Rec& r) {
                           EXPECT_EQ(sender, &engine_);
                           EXPECT_EQ(r.start_of_text, text_.c_str());
                           EXPECT_EQ(r.where_hit_started, text_.c_str() + r.hit_pos_in_characters);
                           hits_.push_back({r.hit_pos_in_characters, r.hit_characters, r.exact_hit_len,
                                            r.search_number, r.count_stats, r.percent_of_file});
                           return onHit_ ? onHit_(r) : true;
                         },
                         [this](TSearchAndDoEngine*, TSearchStatsRec& s) {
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
  TSearchAndDoEngine engine_{true, true, kEnUs};
  std::function<bool(TSearchFound_Rec&)> onHit_;
  std::vector<Hit> hits_;
  int wordCountCalls_ = 0;
  TSearchStatsRec lastStats_;
};

TEST_F(EngineTest, FindsEveryBoundedHitWithItsWordCount) {
  Prepare(u"The cat saw the other cat; then THE end.");
  auto w = Word(u"the");
  ASSERT_TRUE(engine_.SearchAndDo(&w, 7));
  // Bounded: "other" and "then" hold no hit.
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 12, 32}));
  EXPECT_EQ(hits_[0].stats.number[0], 0);  // the words before the hit
  EXPECT_EQ(hits_[1].stats.number[0], 3);
  EXPECT_EQ(hits_[2].stats.number[0], 7);
  EXPECT_EQ(hits_[0].chars, 3);
  EXPECT_EQ(hits_[0].number, 7);
  EXPECT_EQ(engine_.HitsFound(), 3);
  EXPECT_EQ(wordCountCalls_, 1);
  // The whole buffer was scanned: a word start is a space-like character
  // before a word, so the text's first word is not among them.
  EXPECT_EQ(lastStats_.number[0], 8);
}

TEST_F(EngineTest, OverlappingHitsResumeOneCharacterAfterEachStart) {
  Prepare(u"aaaa");
  auto w = Word(u"*aa*");
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(EngineTest, WantedCountsAndRejectingHandlers) {
  const std::u16string text = u"dog x dog y dog z dog";
  {
    SCOPED_TRACE("two wanted, all accepted");
    Prepare(text);
    auto w = Word(u"dog");
    w.n_to_find = 2;
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6}));
  }
  {
    SCOPED_TRACE("two wanted, all rejected: runs to the end, every hit counted");
    hits_.clear();
    onHit_ = [](TSearchFound_Rec&) { return false; };
    Prepare(text);
    auto w = Word(u"dog");
    w.n_to_find = 2;
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6, 12, 18}));
    EXPECT_EQ(engine_.HitsFound(), 2 + 4);
  }
  {
    SCOPED_TRACE("every other hit rejected: two accepted after three reported");
    hits_.clear();
    int n = 0;
    onHit_ = [&n](TSearchFound_Rec&) { return n++ % 2 == 1; };
    auto w = Word(u"dog");
    w.n_to_find = 2;
    ASSERT_TRUE(engine_.SearchAndDo(&w));
    EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 6, 12, 18}));
  }
}

TEST_F(EngineTest, FoundEnoughAndCancelStopTheSearch) {
  Prepare(u"dog dog dog");
  auto w = Word(u"dog");
  onHit_ = [this](TSearchFound_Rec&) {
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
  AYieldProcessProc = [&] {
    if (++yields == 2) engine_.Cancel();
  };
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  AYieldProcessProc = nullptr;
  EXPECT_EQ(Positions(), (std::vector<int32_t>{0, 4}));
  EXPECT_TRUE(engine_.Cancelled());
  engine_.ClearCancel();
  EXPECT_FALSE(engine_.Cancelled());
}

TEST_F(EngineTest, HeadingStatisticsOfHitsOutsideAHeading) {
  Prepare(u"one two. three");
  auto w = Word(u"three");
  Global_in_heading = false;
  engine_.ThisFileChunk_Stats.number[3] = 5;
  engine_.ThisFileChunk_Stats.position[3] = 6;
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].stats.number[3], -1);
  EXPECT_EQ(hits_[0].stats.position[3], -1);
  EXPECT_EQ(engine_.ThisFileChunk_Stats.number[3], 5);  // the engine keeps its own
  EXPECT_NE(engine_.ThisFileChunk_Stats.position[3], -1);

  Global_in_heading = true;
  hits_.clear();
  engine_.ClearChunkTextStats();
  ASSERT_TRUE(engine_.SearchAndDo(&w));
  Global_in_heading = false;
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_NE(hits_[0].stats.number[3], -1);
}

TEST_F(EngineTest, PercentOfFile) {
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
  EXPECT_TRUE(log.Has(u"item = nil: False and buffer = nil: True "));
  Prepare(u"dog");
  EXPECT_FALSE(engine_.SearchAndDo(nullptr));
  EXPECT_TRUE(log.Has(u"item = nil: True and buffer = nil: False "));
  auto empty = Word(u"*");
  EXPECT_FALSE(engine_.SearchAndDo(&empty));
  EXPECT_TRUE(hits_.empty());
}

TEST_F(EngineTest, AnExceptionInTheHandlerBecomesTheSearchProblem) {
  Prepare(u"dog");
  onHit_ = [](TSearchFound_Rec&) -> bool { throw Exception(u"boom"); };
  auto w = Word(u"dog");
  try {
    engine_.SearchAndDo(&w);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"problem searching  for \"dog\"");
  }
}

// A caller that keeps its own type array, as a concordancer does.
TEST(EngineConcordancing, UsesTheCallersTypeArrayWithoutCopying) {
  const std::u16string text = u"xx Love loved lovely xx";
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
  engine.SetBufferDetailsStart(types.data());
  EXPECT_TRUE(engine.PreAssigned());
  EXPECT_EQ(engine.BufferDetails(), types.data());
  auto w = Word(u"lov*");
  ASSERT_TRUE(engine.SearchAndDo(&w));
  EXPECT_EQ(at, (std::vector<int32_t>{3, 8, 14}));
  EXPECT_EQ(engine.Filename(), u"f.txt");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(SearchItems, AddingTypedTextSplitsParsesAndSkipsDuplicates) {
  TBaseSearchItems items(TIgnore_tag_type{}, 0x0409, true);
  EXPECT_EQ(items.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(items.AddedSearchWords(u"dog"), (std::vector<int32_t>{1}));
  EXPECT_EQ(items.Count(), 2);
  EXPECT_TRUE(items.AddedSearchWords(u"  ").empty());
  EXPECT_TRUE(items.AddedSearchWords(u"*").empty());
  EXPECT_EQ(items.Count(), 2);
  ASSERT_NE(items.GetPtr(1), nullptr);
  EXPECT_EQ(items.GetPtr(1)->search_text, u"dog");
  EXPECT_EQ(items.GetPtr(2), nullptr);
  EXPECT_EQ(items.GetPtr(-1), nullptr);

  TBaseSearchItems unsplit(TIgnore_tag_type{}, 0x0409, false);
  EXPECT_EQ(unsplit.AddedSearchWords(u"cat/dog"), (std::vector<int32_t>{0}));
  EXPECT_EQ(unsplit.Count(), 1);
}

}  // namespace
}  // namespace vx
