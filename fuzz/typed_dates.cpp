// Dates as users type them and as stored records hold them: typed dates and
// masks, date and time texts in the user's format, day numbers from any
// year, month and day, and the time-line periods built on them.
//
// Input: a byte choosing the period kind, twelve bytes of a year, month and
// day; then the typed text as UTF-8 up to a zero byte, and a mask after it.
//
// Properties: a date that has a day number comes back from it unchanged (its
// month and day clamped as documented); a typed date that reads gives a day
// number that is a date; a period of a date from the year 0 on holds it, and
// the period counts from its start are never negative; numbers typed read
// back as written.
#include <algorithm>
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/dates/Juliandateroutines.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

void CheckDate(TYearMonthDay rec, TTimeLinePlotbase basis) {
  const double day = YearMonthDayToJulianAddingConst(rec);
  JulianToStringRemovingConst(day, basis, true);
  YearMonthDayAsString(rec, basis);
  if (day == 0.0) return;
  TYearMonthDay clamped = rec;
  clamped.month = std::clamp(clamped.month, 1, 12);
  clamped.day = std::clamp(clamped.day, 1, 31);
  // 29 February of a year divisible by 400 has 1 March's day number (the
  // shifted calendar's, which stored files hold).
  const bool sharesMarchFirst = clamped.month == 2 && clamped.day == 29 && clamped.year % 400 == 0;
  if (!sharesMarchFirst) VX_FUZZ_CHECK(JulianDateToYearMonthDayRemovingConst(day) == clamped);
  if (basis < tlpb_millennia || basis > tlpb_days) return;

  const TYearMonthDay start = StartOfPeriod(clamped, basis), end = EndOfPeriod(clamped, basis);
  const double first = YearMonthDayToJulianAddingConst(start), last = YearMonthDayToJulianAddingConst(end);
  // Centuries and the like are cut by division towards zero, so before the
  // year 0 a period lies after its date (-1234 is in -1000 .. -1).
  if (first != 0.0 && last != 0.0 && clamped.year >= 0) VX_FUZZ_CHECK(first <= day && day <= last);
  if (first != 0.0) {
    VX_FUZZ_CHECK(PeriodNumberFor(start, clamped, basis) >= 0);
    VX_FUZZ_CHECK(PeriodsBetween(start, clamped, basis) >= 0);
  }
}

void CheckTyped(std::u16string_view typed, std::u16string_view mask, TTimeLinePlotbase basis) {
  const double day = UserStrDateAndTimeParsed(typed);
  // Text that is no date gives the unknown date, a date that does not
  // exist 0.0.
  if (day != kUnknownDateDayNumber && day != 0.0) {
    VX_FUZZ_CHECK(day > 0.0);
    const TYearMonthDay rec = JulianDateToYearMonthDayRemovingConst(day);
    VX_FUZZ_CHECK(rec.month >= 1 && rec.month <= 12 && rec.day >= 1 && rec.day <= 31);
    VX_FUZZ_CHECK(YearMonthDayToJulianAddingConst(rec) == day);
  }
  JulianToStringRemovingConst(day, basis, false);

  const TYrMmDyHrMn fields = DatefromUsersString(typed, mask);
  StringFromTYrMmDyHrMn(fields, mask);

  TDateTime value = 0;
  if (TryStrToDate(typed, value)) DateToYearMonthDay(value, false);
  TryStrToTime(typed, value);
  if (TryStrToDateTime(typed, value)) DateTimeToJulianAddingConst(value);

  int32_t n = 0;
  if (TryStrToInt(typed, n)) VX_FUZZ_CHECK(StrToIntDef(IntToStr(n), n + 1) == n);
  double x = 0;
  TryStrToFloat(typed, x);
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const auto basis = static_cast<TTimeLinePlotbase>(in.Byte() % (tlpb_spare + 1));
  TYearMonthDay rec;
  rec.year = in.Number<int32_t>();
  rec.month = in.Number<int32_t>();
  rec.day = in.Number<int32_t>();
  CheckDate(rec, basis);
  const std::u16string typed = Utf8ToUtf16(in.BytesUntil('\0'));
  const std::u16string mask = Utf8ToUtf16(in.Rest());
  CheckTyped(typed, mask, basis);
}
