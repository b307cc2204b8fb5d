/*
 * Tests the date and time routines with googletest. They cover encoding and decoding across years
 * 1..9999, negative and out-of-range values, the format letters under US English settings and
 * under altered separators, parsing with the two-digit year window, and the local clock. Text
 * results are compared in UTF-8 through U8. Each test copies EnUsFormatSettings and changes its
 * own copy, so the tests do not depend on one another or on the process's settings.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx {
namespace {

// Turns the result into UTF-8 so that EXPECT_EQ can compare it with a narrow literal and print
// both sides when they differ.
std::string U8(const std::u16string& s) { return Utf16ToUtf8(s); }

TEST(DateTime, EncodeDecodeAndCalendarRules) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // 1900 to 1999 is 36500 days plus 24 leap days (1900 is not a leap year), and 1899-12-30 and -31
  // add 2 more: 36526.
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(2025, 1, 1), 45658);
  // DateDelta counts 0001-01-01 as day 1, so that day is 1 - 693594 = -693593.
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  TDateTime d;
  // 1900 divides by 100 but not by 400, so it has no February 29; 2000 divides by 400 and does.
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, d));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(2023, 13, 1, d));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, d));
  EXPECT_FALSE(TryEncodeDate(2023, 4, 31, d));
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  // Each time field must stay below its limit: hours below 24, minutes below 60, milliseconds
  // below 1000.
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, d));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, d));
  EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, d));
  // Six hours is a quarter of MSecsPerDay.
  EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_THROW(EncodeTime(0, 0, -1, 0), EConvertError);

  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2023, 2), 28);
  EXPECT_EQ(DaysInAMonth(2023, 0), 0);
  EXPECT_EQ(DaysInMonth(EncodeDate(2023, 9, 10)), 30);

  // Every month's first and last day in every year survive a round trip.
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // Only the first and last day of each month are tried. That still crosses every month
      // boundary and each year's leap rule, in 9999 * 12 * 2 round trips.
      for (int day : {1, DaysInAMonth(y, m)}) {
        uint16_t yy, mm, dd;
        DecodeDate(EncodeDate(y, m, day), yy, mm, dd);
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_TRUE(yy == y && mm == m && dd == day) << y << "-" << m << "-" << day;
      }
    }
  }
}

TEST(DateTime, NegativeValuesTruncateDateAndTakeAbsoluteTime) {
  uint16_t y, m, d, h, n, s, ms;
  // The date part of -1.25 truncates toward zero to -1, the day before 1899-12-30. Its time is the
  // absolute fraction 0.25, which is 06:00.
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ(std::tie(y, m, d, h, n, s, ms), std::make_tuple(1899, 12, 29, 6, 0, 0, 0));
  // -0.75 truncates to day 0, so it decodes to the base day itself. Its absolute fraction, 0.75,
  // is 18:00.
  DecodeDate(-0.75, y, m, d);
  DecodeTime(-0.75, h, n, s, ms);
  EXPECT_EQ(std::tie(y, m, d, h, n, s, ms), std::make_tuple(1899, 12, 30, 18, 0, 0, 0));
  // Rounding to the millisecond carries into the next day.
  DecodeDate(0.9999999999, y, m, d);
  DecodeTime(0.9999999999, h, n, s, ms);
  EXPECT_EQ(std::tie(y, m, d, h, n, s, ms), std::make_tuple(1899, 12, 31, 0, 0, 0, 0));
  // Day 0 is a Saturday, 7 when Sunday is 1.
  EXPECT_EQ(DayOfWeek(0), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2015, 1, 5)), 2);
  // Outside the valid years nothing is decoded.
  DecodeDate(1e12, y, m, d);
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(0, 0, 0));
  DecodeDate(std::nan(""), y, m, d);
  EXPECT_EQ(y, 0);
  // -1e9 days lies far before year 1.
  EXPECT_EQ(DayOfWeek(-1e9), 0);
}

TEST(DateTime, FormatLetters) {
  const TFormatSettings en = EnUsFormatSettings();
  // A Monday at 14:03:09.007, so that the one-letter and two-letter forms differ for day, month,
  // minute, second and millisecond, and 12-hour output differs from 24-hour.
  const TDateTime v = EncodeDate(2015, 1, 5) + EncodeTime(14, 3, 9, 7);
  const struct {
    const char16_t* format;
    const char* expected;
  } cases[] = {
      {u"d/m/yy", "5/1/15"},
      {u"dd/mm/yyyy", "05/01/2015"},
      {u"ddd dddd", "Mon Monday"},
      {u"ddddd", "1/5/2015"},
      {u"dddddd", "Monday, January 5, 2015"},
      {u"mmm mmmm MMMM", "Jan January January"},
      {u"h:n:s", "14:3:9"},
      {u"hh:nn:ss.zzz z", "14:03:09.007 7"},
      {u"h:mm", "14:03"},  // m right after an hour is minutes
      {u"hh:mm dd/mm", "14:03 05/01"},
      {u"h:mm am/pm", "2:03 pm"},
      {u"hh:mm AM/PM", "02:03 PM"},
      {u"h a/p", "2 p"},
      {u"h ampm", "2 PM"},
      {u"t", "2:03 PM"},
      {u"tt", "2:03:09 PM"},
      {u"c", "1/5/2015 2:03:09 PM"},
      {u"", "1/5/2015 2:03:09 PM"},
      {u"\"day\" d 'at' h", "day 5 at 14"},
      {u"\"h\"h", "h14"},
      {u"yyyy-mm-dd x", "2015-01-05 x"},
      {u"aaa aaaa", "Mon Monday"},
  };
  // The format is streamed into the failure message to show which case failed.
  for (const auto& c : cases) EXPECT_EQ(U8(FormatDateTime(c.format, v, en)), c.expected) << U8(c.format);

  // With no time part, "c" writes the short date alone.
  EXPECT_EQ(U8(FormatDateTime(u"c", EncodeDate(2015, 1, 5), en)), "1/5/2015");
  // In 12-hour output hour 0 shows as 12 am and noon as 12 pm.
  EXPECT_EQ(U8(FormatDateTime(u"h:nn am/pm", EncodeTime(0, 30, 0, 0), en)), "12:30 am");
  EXPECT_EQ(U8(FormatDateTime(u"h:nn am/pm", EncodeTime(12, 0, 0, 0), en)), "12:00 pm");
  // yyyy pads the year to four digits and yy keeps its last two.
  EXPECT_EQ(U8(FormatDateTime(u"yyyy yy", EncodeDate(5, 3, 1), en)), "0005 05");
  EXPECT_EQ(U8(FormatDateTime(u"dd mmm yyyy", EncodeDate(2024, 2, 29), en)), "29 Feb 2024");

  // "/" and ":" in any format become the settings' separators, which is why all three results show
  // dots.
  TFormatSettings de = en;
  de.DateSeparator = u'.';
  de.TimeSeparator = u'.';
  de.ShortDateFormat = u"dd/mm/yyyy";
  de.LongTimeFormat = u"hh:nn:ss";
  EXPECT_EQ(U8(DateTimeToStr(v, de)), "05.01.2015 14.03.09");
  EXPECT_EQ(U8(DateToStr(v, de)), "05.01.2015");
  EXPECT_EQ(U8(TimeToStr(v, de)), "14.03.09");
}

TEST(DateTime, ParsingDatesAndTimes) {
  const TFormatSettings en = EnUsFormatSettings();
  TDateTime v = 0;
  EXPECT_TRUE(TryStrToDate(u"1/5/2015", v, en));
  EXPECT_EQ(v, EncodeDate(2015, 1, 5));
  // Spaces around the text are accepted.
  EXPECT_TRUE(TryStrToDate(u"  12/31/1999 ", v, en));
  EXPECT_EQ(v, EncodeDate(1999, 12, 31));
  // In month/day/year order these are month 13, February 30, the wrong separator, trailing text,
  // nothing at all, and a missing day.
  for (const char16_t* bad : {u"13/5/2015", u"2/30/2015", u"1-5-2015", u"1/5/2015x", u"", u"1/"}) {
    EXPECT_FALSE(TryStrToDate(bad, v, en)) << U8(bad);
  }
  uint16_t year, month, day;
  // A date typed without a year takes the current year, so the expectations below are built from
  // it.
  DecodeDate(Date(), year, month, day);
  EXPECT_TRUE(TryStrToDate(u"1/5", v, en));
  EXPECT_EQ(v, EncodeDate(year, 1, 5));
  // Two-digit years fall within the 50 years before this year or after it.
  const int base = year - 50;
  for (int typed : {0, 15, 49, 80, 99}) {
    // With a base of 1980, typed 15 gives 1915, which is below the base and so becomes 2015. Typed
    // 80 gives 1980 and stays.
    int expected = base / 100 * 100 + typed;
    if (expected < base) expected += 100;
    EXPECT_TRUE(TryStrToDate(u"1/5/" + IntToStr(typed), v, en));
    EXPECT_EQ(v, EncodeDate(expected, 1, 5)) << typed;
  }

  // The field order comes from ShortDateFormat and the separator from DateSeparator, so
  // "dd/mm/yyyy" reads "05.01.2015".
  TFormatSettings de = en;
  de.DateSeparator = u'.';
  de.ShortDateFormat = u"dd/mm/yyyy";
  EXPECT_TRUE(TryStrToDate(u"05.01.2015", v, de));
  EXPECT_EQ(v, EncodeDate(2015, 1, 5));
  TFormatSettings iso = en;
  iso.DateSeparator = u'-';
  // Year first, with capital MM read as the month.
  iso.ShortDateFormat = u"yyyy-MM-dd";
  EXPECT_TRUE(TryStrToDate(u"2015-01-05", v, iso));
  EXPECT_EQ(v, EncodeDate(2015, 1, 5));

  EXPECT_TRUE(TryStrToTime(u"2:03 PM", v, en));
  EXPECT_DOUBLE_EQ(v, EncodeTime(14, 3, 0, 0));
  // 12 am is hour 0.
  EXPECT_TRUE(TryStrToTime(u"12:00 am", v, en));
  EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_TRUE(TryStrToTime(u"14:03:09.5", v, en));
  EXPECT_DOUBLE_EQ(v, EncodeTime(14, 3, 9, 5));
  // An hour above 12 with PM is refused, and so is a separator with nothing after it.
  for (const char16_t* bad : {u"25:00", u"13:00 PM", u"1:", u"x"}) EXPECT_FALSE(TryStrToTime(bad, v, en)) << U8(bad);

  EXPECT_TRUE(TryStrToDateTime(u"1/5/2015 2:03:09 PM", v, en));
  EXPECT_DOUBLE_EQ(v, EncodeDate(2015, 1, 5) + EncodeTime(14, 3, 9, 0));
  // What the formatter writes, the parser reads back.
  EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(v)), v);
  EXPECT_THROW(StrToDate(u"nonsense"), EConvertError);
  // StrToDateDef returns the default where StrToDate raises.
  EXPECT_EQ(StrToDateDef(u"nonsense", -7), -7);
}

TEST(DateTime, NowIsTodayPlusTimeOfDay) {
  const TDateTime now = Now();
  const TDateTime today = Date();
  EXPECT_EQ(today, std::floor(today));
  EXPECT_GE(now, today);
  EXPECT_LT(now - today, 1.0 + 1.0 / 86400);  // allows a midnight between the two calls
  // Checks that the clock gives a real date rather than something near day 0.
  EXPECT_GT(today, EncodeDate(2020, 1, 1));
  const TDateTime t = Time();
  EXPECT_TRUE(t >= 0 && t < 1);
}

}  // namespace
}  // namespace vx
