#include "runtime1/definitions/Wdef.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "runtime1/dates/EnUsSettingsTest.h"

namespace vx {
namespace {

std::array<uint8_t, TTimeLineDataRec::kStoredSize> FromHex(const std::string& hex) {
  std::array<uint8_t, TTimeLineDataRec::kStoredSize> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  return out;
}

// struct.pack('<Bdd5Iff?3s60s8x', 7, 4100795.5, 4101160.5, 123456, 789, 12, 0xA1B2C3D4, 7, 1.5, -0.25,
//             True, b'\x01\x02\x03', bytes(range(60))) in Python.
const std::string kGoldenHex =
    "07000000c05d494f4100000040144a4f4140e20100150300000c000000d4c3b2a1070000000000c03f000080be01010203"
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f30"
    "3132333435363738393a3b0000000000000000";

TTimeLineDataRec GoldenRecord() {
  TTimeLineDataRec rec;
  rec.basis = tlpb_days;
  rec.start_date = 4100795.5;
  rec.finish_date = 4101160.5;
  rec.wordcount_total = 123456;
  rec.hits_total = 789;
  rec.periods = 12;
  rec.max_hits = 0xA1B2C3D4;
  rec.max_wordcount = 7;
  rec.hitsper1000 = 1.5f;
  rec.dispersion_value = -0.25f;
  rec.IsOverallOrLine1Data = true;
  rec.spareb = {1, 2, 3};
  for (size_t i = 0; i < rec.spare.size(); ++i) rec.spare[i] = static_cast<uint8_t>(i);
  rec.hitsandWCounts = {{1, 2}, {3, 4}};
  rec.searchword = u"whale";
  return rec;
}

TEST(TimeLineData, StoredFormMatchesThePackedLayout) {
  std::array<uint8_t, TTimeLineDataRec::kStoredSize> out;
  out.fill(0xEE);
  StoreRecord(GoldenRecord(), out.data());
  EXPECT_EQ(out, FromHex(kGoldenHex));  // the in-memory-only slots are written as zero
}

TEST(TimeLineData, ReadingKeepsStoredFieldsAndIgnoresInMemorySlots) {
  auto bytes = FromHex(kGoldenHex);
  bytes[45] = 2;  // any non-zero byte is true
  for (size_t i = 109; i < bytes.size(); ++i) bytes[i] = 0xFF;
  const TTimeLineDataRec rec = LoadRecord<TTimeLineDataRec>(bytes.data());
  const TTimeLineDataRec golden = GoldenRecord();
  EXPECT_EQ(rec.basis, golden.basis);
  EXPECT_EQ(rec.start_date, golden.start_date);
  EXPECT_EQ(rec.finish_date, golden.finish_date);
  EXPECT_EQ(rec.max_hits, golden.max_hits);
  EXPECT_EQ(rec.dispersion_value, golden.dispersion_value);
  EXPECT_TRUE(rec.IsOverallOrLine1Data);
  EXPECT_TRUE(rec.hitsandWCounts.empty());
  EXPECT_TRUE(rec.searchword.empty());
  EXPECT_EQ(StoredBytes(rec), FromHex(kGoldenHex));
}

TEST(TimeLineData, PeriodKindNames) {
  EXPECT_EQ(TimeLinePlotbaseStr[tlpb_unknown], u"unknown");
  EXPECT_EQ(TimeLinePlotbaseStr[tlpb_datafield], u"data field");
  EXPECT_EQ(TimeLinePlotbaseStr[tlpb_spare], u"spare");
}

TTimeLineDataRec Line(TTimeLinePlotbase basis, TYearMonthDay from, TYearMonthDay to, uint32_t periods) {
  TTimeLineDataRec data;
  data.basis = basis;
  data.start_date = YearMonthDayToJulianAddingConst(from);
  data.finish_date = YearMonthDayToJulianAddingConst(to);
  data.periods = periods;
  return data;
}

using PeriodDetails = EnUsSettingsTest;

TEST_F(PeriodDetails, StartMiddleEndAndLabelOfAPeriod) {
  struct Case {
    TTimeLineDataRec data;
    int32_t n;
    TYearMonthDay start, mid, end;
    const char16_t* label;
    const char16_t* abbreviated;
  };
  const Case cases[] = {
      // 364 days in 12 periods: period 2's middle is 1 January + 45.5 days.
      {Line(tlpb_months, {2015, 1, 1}, {2015, 12, 31}, 12), 2, {2015, 2, 1}, {2015, 2, 15}, {2015, 2, 28},
       u"2015/Feb", u"Feb"},
      {Line(tlpb_weeks, {2016, 1, 1}, {2016, 12, 31}, 12), 2, {2016, 2, 1}, {2016, 2, 15}, {2016, 2, 29},
       u"2016/Feb/15", u"3"},
      // Day numbers follow the shifted calendar (6500 is not leap, 6400 is).
      // 3652 days in ten periods: period 3's middle is day 913, 2002-07-03; only the months move.
      {Line(tlpb_years, {2000, 1, 1}, {2010, 1, 1}, 10), 3, {2002, 1, 3}, {2002, 7, 3}, {2002, 12, 3}, u"2002",
       u"02"},
      // 36525 days in ten periods: period 1's middle is day 1826.25, 1904-12-31; only the years move.
      {Line(tlpb_decades, {1900, 1, 1}, {2000, 1, 1}, 10), 1, {1900, 12, 31}, {1904, 12, 31}, {1909, 12, 31},
       u"1904", u"1904"},
      // The middle is -2001-12-31; the year division truncates toward zero.
      {Line(tlpb_millennia, {-2500, 1, 1}, {-1500, 1, 1}, 1), 1, {-2000, 12, 31}, {-2001, 12, 31},
       {-1001, 12, 31}, u"-2001", u"-2001"},
      // No periods counts as one.
      {Line(tlpb_days, {2015, 7, 1}, {2015, 7, 11}, 0), 1, {2015, 7, 6}, {2015, 7, 6}, {2015, 7, 6}, u"2015/Jul/06",
       u"6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "basis " << int(c.data.basis) << " period " << c.n);
    const TDateTimeDetailsRec d = JulianDateDetails(c.n, c.data);
    EXPECT_EQ(d.period_start, c.start);
    EXPECT_EQ(d.period_mid, c.mid);
    EXPECT_EQ(d.period_end, c.end);
    EXPECT_EQ(JulianDateStrFromTimelineData(c.n, c.data, false), c.label);
    EXPECT_EQ(JulianDateStrFromTimelineData(c.n, c.data, true), c.abbreviated);
  }
}

TEST_F(PeriodDetails, ALineWithoutDatesGivesTodayAndNoLabel) {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  const TYearMonthDay today{y, m, d};
  const TTimeLineDataRec empty;
  const TDateTimeDetailsRec details = JulianDateDetails(1, empty);
  EXPECT_EQ(details.period_mid, today);
  EXPECT_EQ(details.period_start, today);
  EXPECT_EQ(JulianDateStrFromTimelineData(1, empty, false), u"?\?");
}

// A key-word entry's lemma list: none in an all-zero entry, an empty one in a
// new entry, and what is added stays with that entry alone, through a move.
TEST(KeywordLemmaWords, OwnedListReadsEmptyAndKeepsItsOwnWords) {
  TKeyword_entry_rec zero;
  EXPECT_TRUE(zero.lemma_words == nullptr);
  EXPECT_EQ(zero.lemma_words.get(), nullptr);

  TKeyword_entry_rec first, second;
  first.lemma_words = TOwnedLemmaWords::NewEmpty();
  second.lemma_words = TOwnedLemmaWords::NewEmpty();
  const TKeyword_entry_rec& reader = second;
  ASSERT_FALSE(reader.lemma_words == nullptr);
  EXPECT_EQ(reader.lemma_words->Count(), 0);

  first.lemma_words->Add(u"walked");
  first.lemma_words->Add(u"walking");
  EXPECT_EQ(first.lemma_words->Count(), 2);
  EXPECT_EQ(reader.lemma_words->Count(), 0);  // the other entry's list is untouched
  second.lemma_words->Add(u"ran");
  EXPECT_EQ(reader.lemma_words->Strings(0), u"ran");

  TKeyword_entry_rec moved = std::move(first);
  EXPECT_EQ(moved.lemma_words->Strings(1), u"walking");
  EXPECT_TRUE(first.lemma_words == nullptr);  // a moved-from entry owns none
  moved.lemma_words.reset();
  EXPECT_TRUE(moved.lemma_words == nullptr);
}

}  // namespace
}  // namespace vx
