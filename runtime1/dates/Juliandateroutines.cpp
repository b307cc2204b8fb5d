#include "runtime1/dates/Juliandateroutines.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/strings/Generalruntime1const.h"

namespace vx {

namespace {

// Years added to a real year to reach the shifted year: real -4499 becomes 1 and 5499 becomes
// 9999.
constexpr int32_t kShift = 4500;
// The real date that stands for "unknown"; its shifted year 499 is in range, so it has an ordinary
// day number.
constexpr TYearMonthDay kUnknownDate{-4001, 1, 1};
// The Julian date of TDateTime 0.0 (1899-12-30 00:00).
constexpr double kJulianOfDateTimeZero = 2415018.5;
const std::u16string kNoLabel = u"?\?";

// The Julian date at midnight of a proleptic Gregorian date; every division
// truncates toward zero.
double JulianDateOf(int64_t y, int64_t m, int64_t d) {
  // a is -1 for January and February and 0 otherwise, so those months count at the end of the
  // previous year; for 2000-01-01, a = -1 and jdn = 2483334 + 336 - 51 + 1 - 32075 = 2451545,
  // returned as 2451544.5 for midnight.
  const int64_t a = (m - 14) / 12;
  const int64_t jdn = (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
                      (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
  return static_cast<double>(jdn) - 0.5;
}

// Checks the real year, so leap days follow the real calendar even when the day number comes from
// the shifted year.
bool DayExists(int64_t realYear, int32_t month, int32_t day) {
  if (month < 1 || month > 12 || day < 1) return false;
  return day <= DaysInAMonth(static_cast<int>(realYear), month);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The date part of a date-and-time value, with the platform's truncation for
// values before 1899-12-30; nothing outside the years 1..9999.
std::optional<TYearMonthDay> DatePartOf(double dateTime) {
  // NaN and infinities are rejected before DecodeDate; a decoded year of 0 is taken as no date.
  if (!std::isfinite(dateTime)) return std::nullopt;
  uint16_t y = 0, m = 0, d = 0;
  DecodeDate(dateTime, y, m, d);
  if (y == 0) return std::nullopt;
  return TYearMonthDay{y, m, d};
}

TYearMonthDay Today() { return DatePartOf(Date()).value_or(TYearMonthDay{}); }

// The real date of a day number, or nothing for 0.0 and numbers that are no date.
std::optional<TYearMonthDay> RealDateOfDayNumber(double x) {
  // 0.0 is the "no date" result of YearMonthDayToJulianAddingConst, so it is never decoded; e.g.
  // 4100795.5 - 2415018.5 = 1685777 days decodes to shifted 6515-07-01, which is real 2015-07-01.
  if (x == 0.0) return std::nullopt;
  std::optional<TYearMonthDay> date = DatePartOf(x - kJulianOfDateTimeZero);
  if (date) date->year -= kShift;
  return date;
}

// A midnight of the year 2000 with the month and day of `rec`; the fixed
// leap year makes every month and day valid, 29 February included.
std::optional<TDateTime> InYear2000(const TYearMonthDay& rec) {
  TDateTime d = 0;
  if (!TryEncodeDate(2000, rec.month, rec.day, d)) return std::nullopt;
  return d;
}

// Width 5 with four digits leaves room for a sign, and Trim drops the space left for positives: 5
// gives "0005", -500 gives "-0500", 12345 gives "12345".
std::u16string FullYear(int32_t year) { return Trim(Format(u"%5.4d", {year})); }

// The remainder keeps the sign, so -1234 gives "-34" and -5 gives "-05".
std::u16string TwoDigitYear(int32_t year) { return Format(u"%.2d", {year % 100}); }

// The length of the run of equal characters starting at `i`.
size_t RunLength(std::u16string_view mask, size_t i) {
  size_t j = i;
  while (j < mask.size() && mask[j] == mask[i]) ++j;
  return j - i;
}

int32_t YearDifference(const TYearMonthDay& a, const TYearMonthDay& b) {
  // The difference is taken in 64 bits so kMinInt to kMaxInt cannot overflow, then capped at
  // 2147483646 to fit the int32 result.
  const int64_t diff = std::llabs(static_cast<int64_t>(b.year) - a.year);
  return static_cast<int32_t>(std::min<int64_t>(diff, std::numeric_limits<int32_t>::max() - 1));
}

double SpanInDays(const TYearMonthDay& a, const TYearMonthDay& b) {
  // The absolute value makes the order of the two dates irrelevant.
  return std::fabs(YearMonthDayToJulianAddingConst(b) - YearMonthDayToJulianAddingConst(a));
}

// The length in years of a millennium, century or decade; 0 for other bases.
int32_t YearsPerPeriod(TTimeLinePlotbase basis) {
  switch (basis) {
    case tlpb_millennia: return 1000;
    case tlpb_centuries: return 100;
    case tlpb_decades: return 10;
    default: return 0;
  }
}

// Average lengths used to turn day spans into years and months; 30.4375 is 365.25 / 12.
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.4375;

}  // namespace

void ClearAYearMonthDayRec(TYearMonthDay& rec) { rec = kUnknownDate; }

TYearMonthDay AClearYearMonthDayRec() { return kUnknownDate; }

double YearMonthDayToJulianAddingConst(const TYearMonthDay& rec) {
  // Clamping comes before the existence check: 2015-15-40 becomes 2015-12-31, while 2015-02-30
  // keeps day 30, fails DayExists and gives 0.0.
  const int32_t month = Clamp(rec.month, 1, 12);
  const int32_t day = Clamp(rec.day, 1, 31);
  // Widening first keeps kMaxInt + 4500 from overflowing before the range test.
  const int64_t shifted = static_cast<int64_t>(rec.year) + kShift;
  if (shifted < 1 || shifted > 9999 || !DayExists(rec.year, month, day)) return 0.0;
  return JulianDateOf(shifted, month, day);
}

double YearMonthDayToJulianDateSemConvertir(const TYearMonthDay& rec) {
  // Checks the unshifted year 1..9999, and falls back to today's Julian date instead of 0.0.
  if (rec.year < 1 || rec.year > 9999 || !DayExists(rec.year, rec.month, rec.day)) {
    return Date() + kJulianOfDateTimeZero;
  }
  return JulianDateOf(rec.year, rec.month, rec.day);
}

double DateTimeToJulianAddingConst(double dateTime) {
  const std::optional<TYearMonthDay> date = DatePartOf(dateTime);
  // DatePartOf only yields years 1..9999, and the shift then allows only up to 5499;
  // EncodeDate(5500, 1, 1) has a date but gives 0.0.
  return date ? YearMonthDayToJulianAddingConst(*date) : 0.0;
}

TYearMonthDay JulianDateToYearMonthDayRemovingConst(double x) { return RealDateOfDayNumber(x).value_or(Today()); }

TYearMonthDay DateToYearMonthDay(double dateTime, bool removeConst) {
  std::optional<TYearMonthDay> date = DatePartOf(dateTime);
  if (!date) return Today();
  // The shift comes off the decoded year: 2015-07-01 becomes -2485-07-01.
  if (removeConst) date->year -= kShift;
  return *date;
}

TYearMonthDay DateToYearMonthDayRemovingConst(double dateTime) { return DateToYearMonthDay(dateTime, true); }

std::u16string JulianToStringRemovingConst(double x, TTimeLinePlotbase basis, bool abbreviated) {
  const std::optional<TYearMonthDay> date = RealDateOfDayNumber(x);
  // The unknown date decodes like any other day number, so it is caught by its year and labelled
  // like a failed conversion.
  if (!date || date->year == kUnknownDate.year) return kNoLabel;
  return abbreviated ? AbbreviatedYearMonthDayAsString(*date, basis) : YearMonthDayAsString(*date, basis);
}

std::u16string TimeLineBasisFormatString(TTimeLinePlotbase basis) {
  switch (basis) {
    case tlpb_millennia:
    case tlpb_centuries:
    case tlpb_decades:
    case tlpb_years: return u"yyyy";
    case tlpb_months: return u"yyyy/mmm";
    case tlpb_weeks:
    case tlpb_days: return u"yyyy/mmm/dd";
    case tlpb_hours: return u"yyyy/mmm/dd hh";
    default: return u"yyyy/mmm/dd hh:nn";
  }
}

std::u16string YearMonthDayAsString(const TYearMonthDay& rec, TTimeLinePlotbase basis) {
  const std::optional<TDateTime> d = InYear2000(rec);
  if (!d) return kNoLabel;
  // The pattern starts with the fixed year's four digits; the real year takes their place.
  return FullYear(rec.year) + FormatDateTime(TimeLineBasisFormatString(basis), *d).substr(4);
}

std::u16string AbbreviatedYearMonthDayAsString(const TYearMonthDay& rec, TTimeLinePlotbase basis) {
  const std::optional<TDateTime> d = InYear2000(rec);
  if (!d) return kNoLabel;
  switch (basis) {
    case tlpb_millennia:
    case tlpb_centuries:
    case tlpb_decades: return FullYear(rec.year);
    case tlpb_years: return TwoDigitYear(rec.year);
    case tlpb_months: return FormatDateTime(u"mmm", *d);
    case tlpb_weeks: return IntToStr((rec.day - 1) / 7 + 1);  // the week of the month
    case tlpb_days: return FormatDateTime(u"d", *d);
    case tlpb_hours: return FormatDateTime(u"h", *d);
    default:
      // "yy" of the fixed year is always "00": the real year's two digits replace it.
      return TwoDigitYear(rec.year) + FormatDateTime(u"yy/mmm/dd hh:nn", *d).substr(2);
  }
}

TYearMonthDay StartOfPeriod(const TYearMonthDay& rec, TTimeLinePlotbase basis) {
  // Integer division truncates toward zero, so negative years round up: -1234 by millennia starts
  // at -1000, and -5 by decades at 0.
  if (const int32_t years = YearsPerPeriod(basis)) return {rec.year / years * years, 1, 1};
  switch (basis) {
    case tlpb_years: return {rec.year, 1, 1};
    case tlpb_months:
    case tlpb_weeks:
      // A month outside 1..12 has no month period, so today's date is returned.
      if (rec.month < 1 || rec.month > 12) return Today();
      return {rec.year, rec.month, 1};
    default: return rec;
  }
}

TYearMonthDay EndOfPeriod(const TYearMonthDay& rec, TTimeLinePlotbase basis) {
  if (const int32_t years = YearsPerPeriod(basis)) {
    // 64 bits because the last year may not fit int32: kMaxInt by millennia gives 2147483000 + 999
    // = 2147483999, so today's date is returned.
    const int64_t last = static_cast<int64_t>(rec.year / years * years) + years - 1;
    if (last > std::numeric_limits<int32_t>::max()) return Today();
    return {static_cast<int32_t>(last), 12, 31};
  }
  switch (basis) {
    case tlpb_years: return {rec.year, 12, 31};
    case tlpb_months:
    case tlpb_weeks:
      if (rec.month < 1 || rec.month > 12) return Today();
      return {rec.year, rec.month, DaysInAMonth(rec.year, rec.month)};
    default: return rec;
  }
}

int32_t PeriodsBetween(const TYearMonthDay& first, const TYearMonthDay& last, TTimeLinePlotbase basis) {
  // Whole-year differences, plus one for the period the line starts in: 1900..2000 by decades
  // gives 100 / 10 + 1 = 11.
  if (const int32_t years = YearsPerPeriod(basis)) return YearDifference(first, last) / years + 1;
  switch (basis) {
    // ceil counts a partial period as whole; weeks are four per average month, not seven-day
    // spans: 36159 days / 30.4375 = 1187.98, ceil 1188, times 4 is 4752.
    case tlpb_years: return static_cast<int32_t>(std::ceil(SpanInDays(first, last) / kDaysPerYear));
    case tlpb_months: return static_cast<int32_t>(std::ceil(SpanInDays(first, last) / kDaysPerMonth));
    case tlpb_weeks: return 4 * static_cast<int32_t>(std::ceil(SpanInDays(first, last) / kDaysPerMonth));
    case tlpb_days: return static_cast<int32_t>(std::ceil(SpanInDays(first, last)));
    default: return 1;
  }
}

int32_t PeriodNumberFor(const TYearMonthDay& first, const TYearMonthDay& date, TTimeLinePlotbase basis) {
  // The same quantities truncated, giving 0-based numbers: 98.998 years is period 98.
  if (const int32_t years = YearsPerPeriod(basis)) return YearDifference(first, date) / years;
  switch (basis) {
    case tlpb_years: return static_cast<int32_t>(SpanInDays(first, date) / kDaysPerYear);
    case tlpb_months: return static_cast<int32_t>(SpanInDays(first, date) / kDaysPerMonth);
    case tlpb_weeks: return static_cast<int32_t>(SpanInDays(first, date) / kDaysPerMonth * 4);
    case tlpb_days: return static_cast<int32_t>(SpanInDays(first, date));
    default: return 0;
  }
}

// The text must line up with the mask character by character; any other length returns every field
// at its default.
TYrMmDyHrMn DatefromUsersString(std::u16string_view s, std::u16string_view mask) {
  TYrMmDyHrMn rec;
  if (s.size() != mask.size()) return rec;
  for (size_t i = 0; i < mask.size();) {
    const size_t run = RunLength(mask, i);
    int32_t value = 0;
    // Every run is parsed, separators included, but only runs of field letters use the result.
    const bool parsed = TryStrToInt(s.substr(i, run), value);
    // A one- or two-character field, limited to its range.
    const auto limited = [&](int32_t& field, int32_t lo, int32_t hi) {
      // Runs longer than two leave month, day, hour and minute at their defaults; text that does
      // not parse takes the field's lowest value, so "ab" as a month gives 1.
      if (run <= 2) field = parsed ? Clamp(value, lo, hi) : lo;
    };
    switch (mask[i]) {
      case u'y':
        // "yy" adds 2000 (15 gives 2015), "yyyy" is taken as it is, and any other run length or
        // unparsed text gives 0.
        rec.year = !parsed ? 0 : run == 2 ? 2000 + value : run == 4 ? value : 0;
        break;
      case u'm': limited(rec.month, 1, 12); break;
      case u'd': limited(rec.day, 1, 31); break;
      case u'h': limited(rec.hour, 0, 23); break;
      case u'n': limited(rec.minute, 0, 59); break;
      default: break;
    }
    i += run;
  }
  return rec;
}

std::u16string StringFromTYrMmDyHrMn(const TYrMmDyHrMn& rec, std::u16string_view mask) {
  std::u16string out;
  for (size_t i = 0; i < mask.size();) {
    const size_t run = RunLength(mask, i);
    // A field is written only when its run has the short or long length, so "ddd" writes nothing;
    // "%.2d" is a minimum width, so a year 2015 under "yy" stays "2015".
    const auto field = [&](int32_t value, size_t shortRun, const char16_t* shortFmt, size_t longRun,
                           const char16_t* longFmt) {
      if (run == shortRun) out += Format(shortFmt, {value});
      if (run == longRun) out += Format(longFmt, {value});
    };
    switch (mask[i]) {
      case u'y': field(rec.year, 2, u"%.2d", 4, u"%.4d"); break;
      case u'm': field(rec.month, 1, u"%d", 2, u"%.2d"); break;
      case u'd': field(rec.day, 1, u"%d", 2, u"%.2d"); break;
      case u'h': field(rec.hour, 1, u"%d", 2, u"%.2d"); break;
      case u'n': field(rec.minute, 1, u"%d", 2, u"%.2d"); break;
      // Characters that are not field letters are copied run by run as they stand.
      default: out.append(mask.substr(i, run)); break;
    }
    i += run;
  }
  return out;
}

double UserStrDateAndTimeParsed(std::u16string_view s) {
  // Text of three characters or fewer, anything holding '<', and the unknown-date text are turned
  // away before parsing.
  const std::u16string text = Trim(s);
  if (text.size() <= 3 || text.find(u'<') != std::u16string::npos ||
      text.find(_VXUnknown_date_str) != std::u16string::npos) {
    return kUnknownDateDayNumber;
  }
  int32_t year = 0;
  // A bare integer is a year and means 1 July of it; a year outside -4499..5499 gets 0.0 from the
  // conversion, not the unknown number.
  if (TryStrToInt(text, year)) return YearMonthDayToJulianAddingConst({year, 7, 1});
  const size_t slash1 = text.find(u'/');
  // Exactly two slashes are needed: a third stays in the day part and makes its parse fail, as in
  // "2015/07/01/02".
  const size_t slash2 = slash1 == std::u16string::npos ? slash1 : text.find(u'/', slash1 + 1);
  if (slash2 == std::u16string::npos) return kUnknownDateDayNumber;
  const std::u16string_view view = text;
  int32_t month = 0, day = 0;
  if (!TryStrToInt(view.substr(0, slash1), year) || !TryStrToInt(view.substr(slash1 + 1, slash2 - slash1 - 1), month) ||
      !TryStrToInt(view.substr(slash2 + 1), day)) {
    return kUnknownDateDayNumber;
  }
  return YearMonthDayToJulianAddingConst({year, month, day});
}

}  // namespace vx
