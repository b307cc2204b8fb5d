/*
 * Builds the en-US settings record and keeps one process-wide copy of it. FormatSettings hands out
 * a reference to that copy, and SetFormatSettings overwrites it by assignment, so references taken
 * earlier see the new values.
 */
#include "platform/FormatSettings.h"

namespace vx {

TFormatSettings EnUsFormatSettings() {
  TFormatSettings s;
  s.DecimalSeparator = u'.';
  s.ThousandSeparator = u',';
  s.DateSeparator = u'/';
  s.TimeSeparator = u':';
  s.ShortDateFormat = u"M/d/yyyy";
  s.LongDateFormat = u"dddd, MMMM d, yyyy";
  s.ShortTimeFormat = u"h:mm AMPM";
  s.LongTimeFormat = u"h:mm:ss AMPM";
  s.TimeAMString = u"AM";
  s.TimePMString = u"PM";
  s.ShortMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                       u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  s.LongMonthNames = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                      u"July",    u"August",   u"September", u"October", u"November", u"December"};
  s.ShortDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
  s.LongDayNames = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
  s.CurrencyString = u"$";
  // Layout 0 puts the currency string straight before the number, as in $1.
  s.CurrencyFormat = 0;
  s.NegCurrFormat = 0;
  s.CurrencyDecimals = 2;
  s.ListSeparator = u',';
  s.TwoDigitYearCenturyWindow = 50;
  return s;
}

namespace {
// The function-local static is built from EnUsFormatSettings on the first call and is the same
// object on every later call.
TFormatSettings& ProcessSettings() {
  static TFormatSettings settings = EnUsFormatSettings();
  return settings;
}
}  // namespace

const TFormatSettings& FormatSettings() { return ProcessSettings(); }

void SetFormatSettings(const TFormatSettings& settings) { ProcessSettings() = settings; }

}  // namespace vx
