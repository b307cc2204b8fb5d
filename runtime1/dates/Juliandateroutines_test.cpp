/*
 * Tests the day-number, label, period and typed-date routines against independent references: a
 * restatement of Python's proleptic Gregorian ordinal, CSV tables in the dates test-data folder,
 * and hand-picked cases at the range ends and around invalid input. Label tests run under the
 * en-US format settings through the DatesTest fixture, which restores the earlier settings
 * afterwards, so one test may change them further without leaking. Cases whose result falls back
 * to today's date compare with TodayYmd, so they hold on whatever day the suite runs.
 */
#include "runtime1/dates/Juliandateroutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "runtime1/dates/EnUsSettingsTest.h"
#include "platform/UString.h"

namespace vx {

// Readable failure messages for dates.
void PrintTo(const TYearMonthDay& d, std::ostream* os) { *os << d.year << "-" << d.month << "-" << d.day; }
// gtest finds PrintTo by argument-dependent lookup, so both overloads sit in namespace vx rather
// than the anonymous namespace.
void PrintTo(const TYrMmDyHrMn& d, std::ostream* os) {
  *os << d.year << "-" << d.month << "-" << d.day << " " << d.hour << ":" << d.minute;
}

namespace {

constexpr int kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int kMinInt = std::numeric_limits<int32_t>::min();

// Python's date.toordinal() (day 1 = 0001-01-01, proleptic Gregorian), re-stated.
bool PyLeap(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
// The proleptic Gregorian rule holds for negative years too, since a negative multiple of 4, 100
// or 400 still leaves remainder 0.
int PyDaysInMonth(int64_t y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && PyLeap(y) ? 29 : kDays[m - 1];
}
// Days counted so that 0001-01-01 is 1; with 1721424.5 added, shifted 0001-01-01 (real
// -4499-01-01) gives 1721425.5, the anchor below.
int64_t PyOrdinal(int64_t y, int m, int d) {
  int64_t before = 0;
  for (int i = 1; i < m; ++i) before += PyDaysInMonth(y, i);
  const int64_t p = y - 1;
  return 365 * p + p / 4 - p / 100 + p / 400 + before + d;
}
// The day number of a real date by Python's rule: the shifted date's ordinal + 1721424.5.
double PyDayNumber(int y, int m, int d) { return static_cast<double>(PyOrdinal(y + 4500, m, d)) + 1721424.5; }

// Today's date read straight from the platform, an independent prediction of the routines'
// fallback.
TYearMonthDay TodayYmd() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return {y, m, d};
}

// Skips the header and splits on commas with no quoting; a missing file gives no rows, which the
// callers' row-count assertions catch.
std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
  std::ifstream in(std::string(VX_TESTDATA_DIR) + "/dates/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, ',');) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

using DatesTest = EnUsSettingsTest;

// ---- Day numbers ----

TEST(DayNumbers, MatchPythonsTable) {
  // Exact comparison of doubles is sound because day numbers are whole numbers plus 0.5, which
  // doubles hold exactly.
  const auto rows = ReadCsv("day_numbers.csv");
  ASSERT_GT(rows.size(), 3000u);
  for (const auto& r : rows) {
    const TYearMonthDay date{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])};
    const double expected = std::stod(r[3]);
    SCOPED_TRACE(r[0] + "-" + r[1] + "-" + r[2]);
    ASSERT_EQ(YearMonthDayToJulianAddingConst(date), expected);
    ASSERT_EQ(JulianDateToYearMonthDayRemovingConst(expected), date);
    // Date-and-time values start at year 1, so earlier real dates skip this check.
    if (date.year >= 1) {
      // A time of day does not change the day number of a date-and-time value
      // (before 1899-12-30 the time counts away from zero).
      const double midnight = EncodeDate(date.year, date.month, date.day);
      // 0.75 is added away from zero on each side of 1899-12-30, so truncation toward zero keeps
      // the value on the same date.
      ASSERT_EQ(DateTimeToJulianAddingConst(midnight + (midnight < 0 ? -0.75 : 0.75)), expected);
    }
  }
}

TEST(DayNumbers, EveryDayOfTheShiftedYearsFollowsPythonsOrdinal) {
  // Walk every day of the shifted years 1..9999 in the shifted calendar, as
  // Python's date does. Only 29 February may disagree with the real calendar:
  // a real year that is not leap has no such day (0.0); a real leap year whose
  // shifted year is not (2000 -> 6500) gets the formula's value, that of 1 March.
  for (int y = -4499; y <= 5499; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // The loop follows the shifted year's month lengths, so real 1900-02-29 is reached and must
      // give 0.0, while real 2000-02-29 is not reached and is checked separately below.
      for (int d = 1; d <= PyDaysInMonth(y + 4500, m); ++d) {
        const bool real = d <= PyDaysInMonth(y, m);
        const double expected = real ? PyDayNumber(y, m, d) : 0.0;
        const double got = YearMonthDayToJulianAddingConst({y, m, d});
        // FAIL() ends the test at the first mismatch instead of reporting millions of days.
        if (got != expected) FAIL() << y << "-" << m << "-" << d << ": " << got << " expected " << expected;
        // Only days 1, 8, 15, 22 and 29 of each month are converted back, a sample of every month.
        if (real && d % 7 == 1 && JulianDateToYearMonthDayRemovingConst(expected) != TYearMonthDay{y, m, d}) {
          FAIL() << "reverse of " << y << "-" << m << "-" << d;
        }
      }
      if (m == 2 && PyLeap(y) && !PyLeap(y + 4500)) {
        ASSERT_EQ(YearMonthDayToJulianAddingConst({y, 2, 29}), PyDayNumber(y, 3, 1)) << y;
      }
    }
  }
}

TEST(DayNumbers, AnchorsClampingAndRange) {
  struct Case {
    TYearMonthDay date;
    double expected;
  };
  // The range ends are real -4499-01-01 and 5499-12-31; one day beyond either gives 0.0, as do the
  // int32 extremes, whose shift must not overflow.
  const Case cases[] = {
      {{2015, 7, 1}, 4100795.5},
      {AClearYearMonthDayRec(), 1903316.5},
      {{2015, 15, 40}, PyDayNumber(2015, 12, 31)},  // month and day clamped
      {{2015, 0, -3}, PyDayNumber(2015, 1, 1)},
      {{2015, 2, 30}, 0.0},
      {{2015, 4, 31}, 0.0},
      {{-4499, 1, 1}, 1721425.5},                // shifted 0001-01-01
      {{5499, 12, 31}, 5373483.5},               // shifted 9999-12-31
      {{-4500, 12, 31}, 0.0},
      {{5500, 1, 1}, 0.0},
      {{kMaxInt, 1, 1}, 0.0},
      {{kMinInt, 1, 1}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(YearMonthDayToJulianAddingConst(c.date), c.expected) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  TYearMonthDay rec{1, 2, 3};
  ClearAYearMonthDayRec(rec);
  EXPECT_EQ(rec, (TYearMonthDay{-4001, 1, 1}));
  EXPECT_EQ(kUnknownDateDayNumber, YearMonthDayToJulianAddingConst(rec));
}

// Day numbers are the shifted calendar's, and stored files hold them, so
// they are kept as they are: shifted 6500 is not a leap year, so the real
// 2000-02-29 takes 1 March's number; shifted 6400 is one, so one number
// between 1900-02-28 and 1900-03-01 belongs to no real date.
TEST(DayNumbers, ShiftedCalendarGives2000Feb29TheNumberOf1MarchAndSkipsOneFor1900) {
  auto day = [](int y, int m, int d) { return YearMonthDayToJulianAddingConst({y, m, d}); };
  EXPECT_EQ(day(2000, 2, 29), day(2000, 3, 1));
  EXPECT_EQ(day(2000, 2, 29), PyDayNumber(2000, 3, 1));
  EXPECT_EQ(day(2000, 3, 1) - day(2000, 2, 28), 1.0);
  EXPECT_EQ(day(1900, 2, 29), 0.0);  // not a real date
  EXPECT_EQ(day(1900, 3, 1) - day(1900, 2, 28), 2.0);
}

// Each value lies outside a decodable date: 0.0 itself, a negative, one day before shifted
// 0001-01-01 (1721425.5 - 1), one day after shifted 9999-12-31 (5373483.5 + 1), a huge number, NaN
// and infinity.
TEST(DayNumbers, NumbersThatAreNoDateGiveToday) {
  const TYearMonthDay today = TodayYmd();
  for (double x : {0.0, -1.0, 1721424.5, 5373484.5, 1e300, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(JulianDateToYearMonthDayRemovingConst(x), today) << x;
  }
  // The date part of a day number with a time of day follows the platform's
  // date values: truncation toward zero, also before 1899-12-30.
  EXPECT_EQ(JulianDateToYearMonthDayRemovingConst(4100795.5 + 0.9), (TYearMonthDay{2015, 7, 1}));
  EXPECT_EQ(JulianDateToYearMonthDayRemovingConst(4100795.5 - 0.1), (TYearMonthDay{2015, 6, 30}));
  // The day number minus 2415018.5 is negative here, so truncating toward zero drops the whole day
  // below it: 0.25 past -3000-06-15 decodes as 16 June.
  EXPECT_EQ(JulianDateToYearMonthDayRemovingConst(PyDayNumber(-3000, 6, 15) + 0.25), (TYearMonthDay{-3000, 6, 16}));
}

TEST(DayNumbers, UnshiftedJulianDatesAndDateTimeValues) {
  // 2415018.5 is the Julian date of 1899-12-30, TDateTime 0.0.
  const double todayJulian = Date() + 2415018.5;
  // The unshifted routine falls back to today's Julian date for 30 February, year 0 and month 13.
  EXPECT_EQ(YearMonthDayToJulianDateSemConvertir({2015, 7, 1}), 2457204.5);
  EXPECT_EQ(YearMonthDayToJulianDateSemConvertir({1, 1, 1}), 1721425.5);
  EXPECT_EQ(YearMonthDayToJulianDateSemConvertir({2015, 2, 29}), todayJulian);
  EXPECT_EQ(YearMonthDayToJulianDateSemConvertir({0, 1, 1}), todayJulian);
  EXPECT_EQ(YearMonthDayToJulianDateSemConvertir({2015, 13, 1}), todayJulian);

  EXPECT_EQ(DateTimeToJulianAddingConst(EncodeDate(5499, 12, 31) + 0.5), 5373483.5);
  EXPECT_EQ(DateTimeToJulianAddingConst(EncodeDate(5500, 1, 1)), 0.0);  // shifted year 10000
  // -1.25 is 1899-12-29 06:00: truncation toward zero keeps -1, the day before 1899-12-30.
  EXPECT_EQ(DateTimeToJulianAddingConst(-1.25), PyDayNumber(1899, 12, 29));
  // Values too large to decode and NaN give 0.0 here, not today's date.
  for (double bad : {1e20, -1e20, std::nan("")}) EXPECT_EQ(DateTimeToJulianAddingConst(bad), 0.0);

  EXPECT_EQ(DateToYearMonthDay(EncodeDate(2015, 7, 1) + 0.3, false), (TYearMonthDay{2015, 7, 1}));
  EXPECT_EQ(DateToYearMonthDay(EncodeDate(2015, 7, 1), true), (TYearMonthDay{-2485, 7, 1}));
  EXPECT_EQ(DateToYearMonthDayRemovingConst(EncodeDate(6515, 7, 1)), (TYearMonthDay{2015, 7, 1}));
  EXPECT_EQ(DateToYearMonthDay(1e20, false), TodayYmd());
}

// ---- Labels ----

TEST_F(DatesTest, FullAndAbbreviatedLabels) {
  struct Case {
    TYearMonthDay date;
    TTimeLinePlotbase basis;
    const char16_t* full;
    const char16_t* abbreviated;
  };
  // The month and day are checked in the year 2000, so 12345-02-29 gets a label; the fixed year
  // never shows because FullYear replaces it.
  const Case cases[] = {
      {{2015, 1, 5}, tlpb_days, u"2015/Jan/05", u"5"},
      {{2015, 1, 5}, tlpb_years, u"2015", u"15"},
      {{1987, 5, 17}, tlpb_decades, u"1987", u"1987"},
      {{-500, 3, 9}, tlpb_centuries, u"-0500", u"-0500"},
      {{5, 3, 9}, tlpb_millennia, u"0005", u"0005"},
      {{5, 3, 9}, tlpb_years, u"0005", u"05"},
      {{-1234, 3, 9}, tlpb_years, u"-1234", u"-34"},
      {{2015, 2, 14}, tlpb_months, u"2015/Feb", u"Feb"},
      {{2015, 2, 14}, tlpb_weeks, u"2015/Feb/14", u"2"},
      {{2015, 2, 15}, tlpb_weeks, u"2015/Feb/15", u"3"},
      {{2015, 2, 14}, tlpb_hours, u"2015/Feb/14 00", u"0"},
      {{2015, 2, 14}, tlpb_unknown, u"2015/Feb/14 00:00", u"15/Feb/14 00:00"},
      {{1999, 12, 31}, tlpb_custom, u"1999/Dec/31 00:00", u"99/Dec/31 00:00"},
      {{12345, 2, 29}, tlpb_days, u"12345/Feb/29", u"29"},
      {{2015, 13, 1}, tlpb_days, u"?\?", u"?\?"},
      {{2015, 2, 30}, tlpb_months, u"?\?", u"?\?"},
      {{2015, 0, 1}, tlpb_years, u"?\?", u"?\?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.full));
    EXPECT_EQ(YearMonthDayAsString(c.date, c.basis), c.full);
    EXPECT_EQ(AbbreviatedYearMonthDayAsString(c.date, c.basis), c.abbreviated);
  }
}

TEST_F(DatesTest, LabelsOfDayNumbers) {
  EXPECT_EQ(JulianToStringRemovingConst(4100795.5, tlpb_days, false), u"2015/Jul/01");
  EXPECT_EQ(JulianToStringRemovingConst(4100795.5, tlpb_days, true), u"1");
  EXPECT_EQ(JulianToStringRemovingConst(PyDayNumber(-500, 12, 25), tlpb_months, false), u"-0500/Dec");
  for (double x : {1903316.5, 0.0, -5.0, std::nan("")}) {
    EXPECT_EQ(JulianToStringRemovingConst(x, tlpb_days, false), u"?\?") << x;
    EXPECT_EQ(JulianToStringRemovingConst(x, tlpb_days, true), u"?\?") << x;
  }
}

// Separators and month names come from the process-wide settings; the fixture puts them back after
// this test.
TEST_F(DatesTest, LabelsFollowTheFormatSettings) {
  TFormatSettings fs = EnUsFormatSettings();
  fs.DateSeparator = u'.';
  fs.TimeSeparator = u'h';
  fs.ShortMonthNames[2] = u"mars";
  SetFormatSettings(fs);
  EXPECT_EQ(YearMonthDayAsString({2015, 3, 9}, tlpb_spare), u"2015.mars.09 00h00");
  EXPECT_EQ(AbbreviatedYearMonthDayAsString({2015, 3, 9}, tlpb_months), u"mars");
}

TEST(TimeLine, BasisPatterns) {
  const char16_t* expected[] = {u"yyyy/mmm/dd hh:nn", u"yyyy", u"yyyy", u"yyyy", u"yyyy", u"yyyy/mmm",
                                u"yyyy/mmm/dd", u"yyyy/mmm/dd", u"yyyy/mmm/dd hh", u"yyyy/mmm/dd hh:nn",
                                u"yyyy/mmm/dd hh:nn", u"yyyy/mmm/dd hh:nn"};
  // Covers every enumerator 0..11 and an out-of-range 200, which falls to the default pattern.
  for (int b = 0; b < 12; ++b) EXPECT_EQ(TimeLineBasisFormatString(static_cast<TTimeLinePlotbase>(b)), expected[b]) << b;
  EXPECT_EQ(TimeLineBasisFormatString(static_cast<TTimeLinePlotbase>(200)), u"yyyy/mmm/dd hh:nn");
}

// ---- Periods ----

TEST(TimeLine, MonthPeriodsEndOnPythonsLastDayOfTheMonth) {
  // Each row gives a year, a month and that month's length; months and weeks share the same month
  // boundaries.
  const auto rows = ReadCsv("month_ends.csv");
  ASSERT_GT(rows.size(), 1000u);
  for (const auto& r : rows) {
    const int y = std::stoi(r[0]), m = std::stoi(r[1]), days = std::stoi(r[2]);
    for (TTimeLinePlotbase basis : {tlpb_months, tlpb_weeks}) {
      ASSERT_EQ(StartOfPeriod({y, m, 17}, basis), (TYearMonthDay{y, m, 1})) << y << "-" << m;
      ASSERT_EQ(EndOfPeriod({y, m, 17}, basis), (TYearMonthDay{y, m, days})) << y << "-" << m;
    }
  }
}

TEST(TimeLine, PeriodBoundaries) {
  struct Case {
    TYearMonthDay date;
    TTimeLinePlotbase basis;
    TYearMonthDay start, end;
  };
  const Case cases[] = {
      {{1987, 5, 17}, tlpb_decades, {1980, 1, 1}, {1989, 12, 31}},
      {{1987, 5, 17}, tlpb_centuries, {1900, 1, 1}, {1999, 12, 31}},
      {{1987, 5, 17}, tlpb_millennia, {1000, 1, 1}, {1999, 12, 31}},
      {{-1234, 5, 17}, tlpb_millennia, {-1000, 1, 1}, {-1, 12, 31}},  // division truncates toward zero
      {{-1234, 5, 17}, tlpb_centuries, {-1200, 1, 1}, {-1101, 12, 31}},
      {{-5, 5, 17}, tlpb_decades, {0, 1, 1}, {9, 12, 31}},
      {{1987, 5, 17}, tlpb_years, {1987, 1, 1}, {1987, 12, 31}},
      {{1987, 5, 17}, tlpb_days, {1987, 5, 17}, {1987, 5, 17}},
      {{1987, 5, 17}, tlpb_hours, {1987, 5, 17}, {1987, 5, 17}},
      {{1987, 55, 77}, tlpb_unknown, {1987, 55, 77}, {1987, 55, 77}},
      {{kMaxInt, 1, 1}, tlpb_years, {kMaxInt, 1, 1}, {kMaxInt, 12, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.date.year << " basis " << int(c.basis));
    EXPECT_EQ(StartOfPeriod(c.date, c.basis), c.start);
    EXPECT_EQ(EndOfPeriod(c.date, c.basis), c.end);
  }
  // Failed computations give today's date.
  const TYearMonthDay today = TodayYmd();
  EXPECT_EQ(StartOfPeriod({2015, 13, 1}, tlpb_months), today);
  EXPECT_EQ(EndOfPeriod({2015, 0, 1}, tlpb_weeks), today);
  // kMaxInt by millennia has a start that fits, 2147483000, but an end that does not, so only the
  // end falls back to today.
  EXPECT_EQ(StartOfPeriod({kMaxInt, 1, 1}, tlpb_millennia), (TYearMonthDay{2147483000, 1, 1}));
  EXPECT_EQ(EndOfPeriod({kMaxInt, 1, 1}, tlpb_millennia), today);
}

TEST(TimeLine, CountingPeriods) {
  struct Case {
    TYearMonthDay first, last;
    TTimeLinePlotbase basis;
    int32_t between, numberOfLast;
  };
  // Spans are differences of day numbers, which follow the shifted calendar:
  // 6400 is a leap year, so 1900-01-01 .. 2000-01-01 spans 36525 days.
  const TYearMonthDay y1900{1900, 1, 1}, y2000{2000, 1, 1};
  // 36525 / 365.25 is exactly 100, so ceil leaves it and both routines give 100 for years.
  const Case cases[] = {
      {y1900, y2000, tlpb_decades, 11, 10},
      {y2000, y1900, tlpb_decades, 11, 10},
      {y1900, y2000, tlpb_centuries, 2, 1},
      {y1900, y2000, tlpb_millennia, 1, 0},
      {y1900, y2000, tlpb_years, 100, 100},  // exactly 100 years of 365.25 days
      {y1900, y2000, tlpb_months, 1200, 1200},
      {y1900, y2000, tlpb_weeks, 4800, 4800},
      {y1900, y2000, tlpb_days, 36525, 36525},
      {{1901, 1, 1}, {2000, 1, 1}, tlpb_years, 99, 98},  // 98.998 years
      {{1901, 1, 1}, {2000, 1, 1}, tlpb_months, 1188, 1187},
      {{1901, 1, 1}, {2000, 1, 1}, tlpb_weeks, 4752, 4751},
      {y1900, y2000, tlpb_hours, 1, 0},
      {y1900, y2000, tlpb_datafield, 1, 0},
      // Whole quotients stay as they are.
      {{2015, 1, 1}, {2019, 1, 1}, tlpb_years, 4, 4},    // 1461 days
      {{2015, 1, 1}, {2016, 5, 2}, tlpb_months, 16, 16}, // 487 days
      {{2015, 1, 1}, {2015, 1, 1}, tlpb_days, 0, 0},
      {{-4499, 1, 1}, {5499, 12, 31}, tlpb_millennia, 10, 9},
      {{kMinInt, 1, 1}, {kMaxInt, 1, 1}, tlpb_decades, 214748365, 214748364},
  };
  // For kMinInt..kMaxInt the year difference is capped at 2147483646; divided by 10 that is
  // 214748364, plus one 214748365.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first.year << " .. " << c.last.year << " basis " << int(c.basis));
    EXPECT_EQ(PeriodsBetween(c.first, c.last, c.basis), c.between);
    EXPECT_EQ(PeriodNumberFor(c.first, c.last, c.basis), c.numberOfLast);
  }
}

// ---- Dates typed by users ----

TEST(TypedDates, FreeText) {
  struct Case {
    const char16_t* text;
    double expected;
  };
  // A bare year means 1 July; "850" is too short to be read, while "99999" is read as a year past
  // 5499 and gets 0.0 from the conversion instead of the unknown number.
  const Case cases[] = {
      {u"1850", PyDayNumber(1850, 7, 1)},
      {u"  1850\t", PyDayNumber(1850, 7, 1)},
      {u"-500", PyDayNumber(-500, 7, 1)},
      {u"2015/7/1", 4100795.5},
      {u"2015/07/01 ", 4100795.5},
      {u"1850/13/01", PyDayNumber(1850, 12, 1)},  // month clamped
      {u"2015/0/0", PyDayNumber(2015, 1, 1)},
      {u"2015/02/30", 0.0},
      {u"1900/02/29", 0.0},
      {u"2000/02/29", PyDayNumber(2000, 3, 1)},
      {u"99999", 0.0},  // a year out of range
      {u"850", kUnknownDateDayNumber},
      {u"", kUnknownDateDayNumber},
      {u"   ", kUnknownDateDayNumber},
      {u"<no date found>", kUnknownDateDayNumber},
      {u"x <no date found> y", kUnknownDateDayNumber},
      {u"2015<07", kUnknownDateDayNumber},
      {u"abcd", kUnknownDateDayNumber},
      {u"2015/07", kUnknownDateDayNumber},
      {u"2015/07/01/02", kUnknownDateDayNumber},
      {u"2015//01", kUnknownDateDayNumber},
      {u"/07/01", kUnknownDateDayNumber},
      {u"2015/07/x", kUnknownDateDayNumber},
      {u"12345678901", kUnknownDateDayNumber},
      {u"1 July 2015", kUnknownDateDayNumber},
  };
  for (const Case& c : cases) EXPECT_EQ(UserStrDateAndTimeParsed(c.text), c.expected) << Utf16ToUtf8(c.text);

  // A million digits do not parse as a number, so both texts are the unknown date rather than an
  // overflowed year.
  const std::u16string digits(1 << 20, u'9');
  EXPECT_EQ(UserStrDateAndTimeParsed(digits), kUnknownDateDayNumber);
  EXPECT_EQ(UserStrDateAndTimeParsed(u"2015/07/" + digits), kUnknownDateDayNumber);
}

TEST(TypedDates, Masked) {
  struct Case {
    const char16_t* text;
    const char16_t* mask;
    TYrMmDyHrMn expected;
  };
  // "yyy" is a year run of three, giving year 0 and leaving the rest at defaults; "ab" and "cd"
  // under "dd" and "mm" take their lowest value, 1.
  const Case cases[] = {
      {u"15/03/2015 14:05", u"dd/mm/yyyy hh:nn", {2015, 3, 15, 14, 5}},
      {u"15/03/15 14:05", u"dd/mm/yy hh:nn", {2015, 3, 15, 14, 5}},
      {u"15/03/2015 14:05 ", u"dd/mm/yyyy hh:nn", {}},  // lengths differ
      {u"45/13/2015 25:75", u"dd/mm/yyyy hh:nn", {2015, 12, 31, 23, 59}},
      {u"00/00/2015 xx:-5", u"dd/mm/yyyy hh:nn", {2015, 1, 1, 0, 0}},
      {u"ab/cd/efgh", u"dd/mm/yyyy", {0, 1, 1, 0, 0}},
      {u"7/3/2015", u"d/m/yyyy", {2015, 3, 7, 0, 0}},
      {u"201", u"yyy", {}},
      {u"0315", u"mmdd", {0, 3, 15, 0, 0}},
      {u"20150315", u"yyyymmdd", {2015, 3, 15, 0, 0}},
      {u"15-03", u"YY-MM", {}},  // only lower-case letters mark fields
      {u"abc", u"xyz", {}},
      {u"", u"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DatefromUsersString(c.text, c.mask), c.expected) << Utf16ToUtf8(c.text) << " / " << Utf16ToUtf8(c.mask);
  }
  // A mask of one million '7's is a single run of a letter that marks no field, so nothing is set;
  // with mask "dd" the lengths differ.
  const std::u16string big(1 << 20, u'7');
  EXPECT_EQ(DatefromUsersString(big, big), TYrMmDyHrMn{});
  EXPECT_EQ(DatefromUsersString(big, u"dd"), TYrMmDyHrMn{});
}

TEST(TypedDates, WritingWithAMask) {
  const TYrMmDyHrMn rec{2015, 3, 5, 14, 7};
  struct Case {
    TYrMmDyHrMn rec;
    const char16_t* mask;
    const char16_t* expected;
  };
  // "%.2d" is a minimum width, so "yy" writes 2015 as "2015" and -5 as "-05"; runs of three write
  // nothing.
  const Case cases[] = {
      {rec, u"dd/mm/yyyy hh:nn", u"05/03/2015 14:07"},
      {rec, u"d/m/yy h:n", u"5/3/2015 14:7"},
      {rec, u"[ddd|mmm|yyy|hhh]", u"[|||]"},
      {{5, 1, 1, 0, 0}, u"yy yyyy", u"05 0005"},
      {{-5, 1, 1, 0, 0}, u"yy", u"-05"},
      {rec, u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(StringFromTYrMmDyHrMn(c.rec, c.mask), c.expected) << Utf16ToUtf8(c.mask);
  // Writing with a full-width mask and reading back with the same mask returns the record
  // unchanged.
  EXPECT_EQ(DatefromUsersString(StringFromTYrMmDyHrMn(rec, u"dd/mm/yyyy hh:nn"), u"dd/mm/yyyy hh:nn"), rec);
}

}  // namespace
}  // namespace vx
