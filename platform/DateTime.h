#pragma once
// Date and time values as the run-time library keeps them: a double counting
// days since 1899-12-30, the fraction being the time of day. For values
// before that day the date part truncates toward zero and the time part is
// the absolute fraction, so -1.25 is 1899-12-29 06:00.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/FormatSettings.h"

namespace vx {

using TDateTime = double;

inline constexpr int32_t MSecsPerDay = 86400000;
// Days from 0001-01-01 (day 1) to 1899-12-30 (day 0 of TDateTime).
inline constexpr int32_t DateDelta = 693594;

VX_EXPORT bool IsLeapYear(int year);
// Days in a month of a year; 0 for a month outside 1..12.
VX_EXPORT int DaysInAMonth(int year, int month);
// Days in the month of a date.
VX_EXPORT int DaysInMonth(TDateTime date);

// Years 1..9999; false for anything else.
VX_EXPORT bool TryEncodeDate(int year, int month, int day, TDateTime& date);
VX_EXPORT TDateTime EncodeDate(int year, int month, int day);  // raises EConvertError
VX_EXPORT bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time);
VX_EXPORT TDateTime EncodeTime(int hour, int min, int sec, int msec);  // raises EConvertError

// Times are rounded to the millisecond before decoding. A value outside
// years 1..9999 (or not finite) decodes to zeros.
VX_EXPORT void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);
VX_EXPORT void DecodeTime(TDateTime time, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec);
// 1 = Sunday .. 7 = Saturday; 0 for a value outside the valid years.
VX_EXPORT int DayOfWeek(TDateTime date);

// Local date and time, today's date (no time part), the time of day.
VX_EXPORT TDateTime Now();
VX_EXPORT TDateTime Date();
VX_EXPORT TDateTime Time();

// Formats with the letters d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p ampm,
// t tt, c, "/" and ":" (the settings' separators) and quoted text. An empty
// format means "c".
VX_EXPORT std::u16string FormatDateTime(std::u16string_view format, TDateTime value);
VX_EXPORT std::u16string FormatDateTime(std::u16string_view format, TDateTime value, const TFormatSettings& settings);

VX_EXPORT std::u16string DateToStr(TDateTime value);  // short date format
VX_EXPORT std::u16string DateToStr(TDateTime value, const TFormatSettings& settings);
VX_EXPORT std::u16string TimeToStr(TDateTime value);  // long time format
VX_EXPORT std::u16string TimeToStr(TDateTime value, const TFormatSettings& settings);
VX_EXPORT std::u16string DateTimeToStr(TDateTime value);  // "c"
VX_EXPORT std::u16string DateTimeToStr(TDateTime value, const TFormatSettings& settings);

// Reading dates typed in the order of the short date format (day, month and
// year as numbers separated by the date separator; the year may be left out
// and a one- or two-digit year falls in the century window) and times
// (h[:n[:s[.z]]] with an optional AM/PM word).
VX_EXPORT bool TryStrToDate(std::u16string_view text, TDateTime& value, const TFormatSettings& settings);
VX_EXPORT bool TryStrToDate(std::u16string_view text, TDateTime& value);
VX_EXPORT TDateTime StrToDate(std::u16string_view text);  // raises EConvertError
VX_EXPORT TDateTime StrToDateDef(std::u16string_view text, TDateTime def);
VX_EXPORT bool TryStrToTime(std::u16string_view text, TDateTime& value, const TFormatSettings& settings);
VX_EXPORT bool TryStrToTime(std::u16string_view text, TDateTime& value);
VX_EXPORT TDateTime StrToTime(std::u16string_view text);  // raises EConvertError
VX_EXPORT bool TryStrToDateTime(std::u16string_view text, TDateTime& value, const TFormatSettings& settings);
VX_EXPORT bool TryStrToDateTime(std::u16string_view text, TDateTime& value);
VX_EXPORT TDateTime StrToDateTime(std::u16string_view text);  // raises EConvertError

}  // namespace vx
