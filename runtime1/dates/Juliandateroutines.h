#pragma once
// Day numbers, time-line periods and their labels.
//
// A day number is the astronomical Julian date at midnight of a proleptic
// Gregorian date shifted 4500 years into the future, so that real years
// -4499 .. 5499 (shifted years 1 .. 9999) have an ordinary calendar date.
// Routines ending in AddingConst apply the shift, RemovingConst undo it;
// 0.0 means "no date". A date is validated on its real year: 29 February
// 2000 exists and 29 February 1900 does not, whatever the shifted year says.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

// The period kind of a time line; stored as one byte.
enum TTimeLinePlotbase : uint8_t {
  tlpb_unknown,
  tlpb_millennia,
  tlpb_centuries,
  tlpb_decades,
  tlpb_years,
  tlpb_months,
  tlpb_weeks,
  tlpb_days,
  tlpb_hours,
  tlpb_datafield,
  tlpb_custom,
  tlpb_spare
};

using TYearMonthDayArray = std::vector<TYearMonthDay>;

// The unknown date (-4001-01-01) and its day number.
inline constexpr double kUnknownDateDayNumber = 1903316.5;
VX_EXPORT void ClearAYearMonthDayRec(TYearMonthDay& rec);
VX_EXPORT TYearMonthDay AClearYearMonthDayRec();

// The day number of a real date, month clamped to 1..12 and day to 1..31;
// 0.0 when the date does not exist or its shifted year is outside 1..9999.
VX_EXPORT double YearMonthDayToJulianAddingConst(const TYearMonthDay& rec);
// The Julian date of a date of the years 1..9999, unshifted; today's when the
// date does not exist.
VX_EXPORT double YearMonthDayToJulianDateSemConvertir(const TYearMonthDay& rec);
// The day number of a date-and-time value's date; 0.0 when it has none in the
// years 1..5499.
VX_EXPORT double DateTimeToJulianAddingConst(double dateTime);
// The real date of a day number; today's for 0.0 or a number that is no date.
VX_EXPORT TYearMonthDay JulianDateToYearMonthDayRemovingConst(double x);
// The date part of a date-and-time value, 4500 years earlier when removeConst;
// today's date when the value has no date.
VX_EXPORT TYearMonthDay DateToYearMonthDay(double dateTime, bool removeConst);
VX_EXPORT TYearMonthDay DateToYearMonthDayRemovingConst(double dateTime);

// Labels. "??" for the unknown date and whatever cannot be converted.
VX_EXPORT std::u16string JulianToStringRemovingConst(double x, TTimeLinePlotbase basis, bool abbreviated);
VX_EXPORT std::u16string YearMonthDayAsString(const TYearMonthDay& rec, TTimeLinePlotbase basis);
VX_EXPORT std::u16string AbbreviatedYearMonthDayAsString(const TYearMonthDay& rec, TTimeLinePlotbase basis);
// The date pattern of a period kind, in the letters of FormatDateTime.
VX_EXPORT std::u16string TimeLineBasisFormatString(TTimeLinePlotbase basis);

// The first and last day of the period that holds `rec`.
VX_EXPORT TYearMonthDay StartOfPeriod(const TYearMonthDay& rec, TTimeLinePlotbase basis);
VX_EXPORT TYearMonthDay EndOfPeriod(const TYearMonthDay& rec, TTimeLinePlotbase basis);
// How many periods a line from `first` to `last` spans, and the 0-based
// number of the period that holds `date` on a line starting at `first`.
VX_EXPORT int32_t PeriodsBetween(const TYearMonthDay& first, const TYearMonthDay& last, TTimeLinePlotbase basis);
VX_EXPORT int32_t PeriodNumberFor(const TYearMonthDay& first, const TYearMonthDay& date, TTimeLinePlotbase basis);

// Dates typed by users. `mask` marks fields by runs of "y", "m", "d", "h"
// and "n" (minutes) under the characters of `s`.
VX_EXPORT TYrMmDyHrMn DatefromUsersString(std::u16string_view s, std::u16string_view mask);
VX_EXPORT std::u16string StringFromTYrMmDyHrMn(const TYrMmDyHrMn& rec, std::u16string_view mask);
// "yyyy" (1 July of that year) or "yyyy/mm/dd" as a day number; the unknown
// date's number for text that is no date.
VX_EXPORT double UserStrDateAndTimeParsed(std::u16string_view s);

}  // namespace vx
