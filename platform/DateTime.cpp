/*
 * Converts between TDateTime values (a double whose whole part counts days and whose fraction is
 * the time of day) and calendar fields, formatted text and parsed text. Decoding runs ToTimeStamp,
 * then DayToDate, into a Decoded record, which feeds the Decode functions, DayOfWeek and the
 * DateTimeWriter that expands format letters. Parsing goes the other way: a Scanner reads numbers,
 * separators and am/pm words, ScanDate and ScanTime check them through TryEncodeDate and
 * TryEncodeTime, and ParseWhole rejects any text left over. Calls without a settings argument use
 * FormatSettings(), and parsing a date without a year reads the clock.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx {
namespace {

// Days in the year before each month, for common years (row 0) and leap years (row 1); entry 12 is
// the length of the year.
constexpr int kDaysBefore[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};
// TDateTime of 0001-01-01 and of the day after 9999-12-31.
constexpr double kMinDate = -693593.0;
constexpr double kMaxDateExclusive = 2958466.0;

// Days since 0001-01-01 (day 1) and milliseconds into the day, with the
// time rounded to the millisecond first (half to even, as the run-time
// library rounds). False for values outside the valid years.
bool ToTimeStamp(TDateTime value, int32_t& day, int32_t& msec) {
  // The lower bound is one below kMinDate because the whole part truncates toward zero: -693593.5
  // still lands on 0001-01-01, at 12:00.
  if (!std::isfinite(value) || value <= kMinDate - 1 || value >= kMaxDateExclusive) return false;
  const int64_t ms = static_cast<int64_t>(std::nearbyint(value * MSecsPerDay));
  // Integer division truncates toward zero and the remainder below uses the magnitude, so a
  // negative value keeps its time as a positive offset: -1.25 becomes day -1 (shifted by
  // DateDelta) at 6:00, not day -2 at 18:00.
  day = static_cast<int32_t>(ms / MSecsPerDay) + DateDelta;
  msec = static_cast<int32_t>((ms < 0 ? -ms : ms) % MSecsPerDay);
  // Rounding to the millisecond can carry a value just below the upper bound into the following
  // day, so the range is checked again after the shift.
  return day >= 1 && day <= DateDelta + static_cast<int32_t>(kMaxDateExclusive) - 1;
}

// Splits a day count into 400-, 100-, 4- and 1-year cycles of the Gregorian calendar. For day
// 146097 (t = 146096) the century step gives i = 4, the last day of a 400-year cycle. The clamp
// makes that i = 3 with t = 36524, the four-year step then gives i = 4 again and is clamped to t =
// 365, and the result is year 400, month 12, day 31.
void DayToDate(int32_t day, uint16_t& year, uint16_t& month, uint16_t& dayOfMonth) {
  int32_t t = day - 1;
  int y = 1;
  y += (t / 146097) * 400;
  t %= 146097;
  int i = t / 36524;
  t %= 36524;
  if (i == 4) {
    i = 3;
    t += 36524;
  }
  y += i * 100;
  y += (t / 1461) * 4;
  t %= 1461;
  i = t / 365;
  t %= 365;
  if (i == 4) {
    i = 3;
    t += 365;
  }
  y += i;
  // t is now the zero-based day of the year; the month is the first entry of the table that
  // exceeds it.
  const int* before = kDaysBefore[IsLeapYear(y) ? 1 : 0];
  int m = 1;
  while (t >= before[m]) ++m;
  year = static_cast<uint16_t>(y);
  month = static_cast<uint16_t>(m);
  dayOfMonth = static_cast<uint16_t>(t - before[m - 1] + 1);
}

// All fields stay zero when the value is out of range, so DecodeDate gives 0/0/0 and DayOfWeek
// gives 0 for such input.
struct Decoded {
  bool valid = false;
  uint16_t year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0, msec = 0;
  int dayOfWeek = 0;  // 1 = Sunday
};

Decoded DecodeAll(TDateTime value) {
  Decoded d;
  int32_t day;
  int32_t msec;
  if (!ToTimeStamp(value, day, msec)) return d;
  d.valid = true;
  DayToDate(day, d.year, d.month, d.day);
  // Day 1 (0001-01-01) gives 2, a Monday, matching the proleptic Gregorian calendar.
  d.dayOfWeek = day % 7 + 1;
  d.hour = static_cast<uint16_t>(msec / 3600000);
  d.min = static_cast<uint16_t>(msec / 60000 % 60);
  d.sec = static_cast<uint16_t>(msec / 1000 % 60);
  d.msec = static_cast<uint16_t>(msec % 1000);
  return d;
}

// Only ASCII letters are folded, so format letters and am/pm words match without case, and other
// characters compare exactly.
char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool StartsWithNoCase(std::u16string_view s, size_t at, std::u16string_view word) {
  // Callers pass an index no greater than the size, so the subtraction cannot wrap.
  if (s.size() - at < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (UpperAscii(s[at + k]) != UpperAscii(word[k])) return false;
  }
  return true;
}

// Pads with zeros but never cuts: Padded(5, 4) gives "0005", and Padded(123, 2) gives "123".
std::u16string Padded(int value, int digits) {
  std::u16string s = IntToStr(value);
  if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), u'0');
  return s;
}

// Gives an empty name for an index outside 1..N, for example month 0 of an invalid value.
template <size_t N>
std::u16string_view NameAt(const std::array<std::u16string, N>& names, int oneBased) {
  return oneBased >= 1 && oneBased <= static_cast<int>(N) ? std::u16string_view(names[static_cast<size_t>(oneBased - 1)])
                                                          : std::u16string_view();
}

// Writes a date and time through a format, following the run-time library:
// letters are case-insensitive, formats nest at most two levels deep.
class DateTimeWriter {
 public:
  DateTimeWriter(TDateTime value, const TFormatSettings& s) : d_(DecodeAll(value)), s_(s) {}

  void Append(std::u16string_view f) {
    // Without the depth limit a settings format that contains itself, such as ShortDateFormat "c",
    // would recurse without end. Expansions two deep are dropped silently.
    if (level_ >= 2) return;
    ++level_;
    char16_t lastToken = u' ';
    size_t i = 0;
    while (i < f.size()) {
      const char16_t original = f[i];
      char16_t c = UpperAscii(original);
      if (c >= u'A' && c <= u'Z') {
        // In "hh:mm" the m becomes minutes, because lastToken is updated only by letters and the
        // colon leaves it at H. Any letter, even a literal one such as "x", resets it.
        if (c == u'M' && lastToken == u'H') c = u'N';
        lastToken = c;
      }
      const size_t start = i++;
      // A run is the repeat count of the same letter in any case, counting the first one; "MMmm"
      // is a run of 4.
      const auto run = [&] {
        while (i < f.size() && UpperAscii(f[i]) == UpperAscii(original)) ++i;
        return static_cast<int>(i - start);
      };
      switch (c) {
        case u'Y':
          // "y" and "yy" give the year modulo 100 in two digits; three or more letters give four
          // digits.
          out_ += run() <= 2 ? Padded(d_.year % 100, 2) : Padded(d_.year, 4);
          break;
        case u'M': {
          const int n = run();
          // "m" is unpadded, "mm" has two digits, "mmm" is the short name and four or more letters
          // give the long name.
          out_ += n <= 2 ? Padded(d_.month, n) : std::u16string(NameAt(n == 3 ? s_.ShortMonthNames : s_.LongMonthNames, d_.month));
          break;
        }
        case u'D': {
          const int n = run();
          if (n <= 2) {
            out_ += Padded(d_.day, n);
          } else if (n <= 4) {
            out_ += NameAt(n == 3 ? s_.ShortDayNames : s_.LongDayNames, d_.dayOfWeek);
          } else {
            // "ddddd" expands the short date format; six or more d's expand the long one.
            Append(n == 5 ? s_.ShortDateFormat : s_.LongDateFormat);
          }
          break;
        }
        case u'H': {
          const int n = std::min(run(), 2);
          int h = d_.hour;
          // Converts the hour to a 12-hour clock: hour 0 shows as 12, 13 as 1, and 12 stays 12.
          if (AmPmFollows(f, i)) h = h == 0 ? 12 : h > 12 ? h - 12 : h;
          out_ += Padded(h, n);
          break;
        }
        case u'N':
          out_ += Padded(d_.min, std::min(run(), 2));
          break;
        case u'S':
          out_ += Padded(d_.sec, std::min(run(), 2));
          break;
        case u'Z':
          out_ += Padded(d_.msec, std::min(run(), 3));
          break;
        case u'T':
          Append(run() == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat);
          break;
        case u'C':
          run();
          Append(s_.ShortDateFormat);
          // The time is added only when hours, minutes or seconds are nonzero; milliseconds alone
          // do not count.
          if (d_.hour != 0 || d_.min != 0 || d_.sec != 0) {
            out_ += u' ';
            Append(s_.LongTimeFormat);
          }
          break;
        case u'A':
          // AmPm consumes the whole token, or a single literal A when no form matches, so i moves
          // past at least one character.
          i = AmPm(f, start);
          break;
        case u'/':
          // A zero separator writes nothing.
          if (s_.DateSeparator != 0) out_ += s_.DateSeparator;
          break;
        case u':':
          if (s_.TimeSeparator != 0) out_ += s_.TimeSeparator;
          break;
        case u'"':
        case u'\'': {
          while (i < f.size() && f[i] != original) out_ += f[i++];
          if (i < f.size()) ++i;
          break;
        }
        default:
          out_ += original;
      }
    }
    --level_;
  }

  std::u16string Result() && { return std::move(out_); }

 private:
  // Whether an am/pm token comes after an hour, before the next hour and
  // outside quotes: it turns the hour into a 12-hour clock.
  static bool AmPmFollows(std::u16string_view f, size_t i) {
    bool quoted = false;
    for (; i < f.size(); ++i) {
      const char16_t c = UpperAscii(f[i]);
      // Either kind of quote toggles the state, and the search stops at the first unquoted A even
      // when no am/pm form begins there.
      if (c == u'"' || c == u'\'') {
        quoted = !quoted;
      } else if (!quoted && c == u'A') {
        return StartsWithNoCase(f, i, u"AM/PM") || StartsWithNoCase(f, i, u"A/P") || StartsWithNoCase(f, i, u"AMPM");
      } else if (!quoted && c == u'H') {
        return false;
      }
    }
    return false;
  }

  // Writes the am/pm token at `at` and returns the index after it. The
  // "am/pm" and "a/p" forms keep the case they were written in.
  size_t AmPm(std::u16string_view f, size_t at) {
    const bool pm = d_.hour >= 12;
    if (StartsWithNoCase(f, at, u"AM/PM")) {
      // In "am/pm" the chosen half is copied as written, so "AM/PM" yields "PM" and "am/pm" yields
      // "pm".
      out_ += f.substr(pm ? at + 3 : at, 2);
      return at + 5;
    }
    if (StartsWithNoCase(f, at, u"A/P")) {
      out_ += f[pm ? at + 2 : at];
      return at + 3;
    }
    if (StartsWithNoCase(f, at, u"AMPM")) {
      out_ += pm ? s_.TimePMString : s_.TimeAMString;
      return at + 4;
    }
    // "AAAA" is tested before "AAA", because the shorter prefix would also match the longer token.
    if (StartsWithNoCase(f, at, u"AAAA")) {
      out_ += NameAt(s_.LongDayNames, d_.dayOfWeek);
      return at + 4;
    }
    if (StartsWithNoCase(f, at, u"AAA")) {
      out_ += NameAt(s_.ShortDayNames, d_.dayOfWeek);
      return at + 3;
    }
    out_ += f[at];
    return at + 1;
  }

  Decoded d_;
  const TFormatSettings& s_;
  std::u16string out_;
  int level_ = 0;
};

// ---- parsing ----

class Scanner {
 public:
  explicit Scanner(std::u16string_view text) : t_(text) {}

  // Only spaces are skipped, not tabs or other white space.
  void Blanks() {
    while (i_ < t_.size() && t_[i_] == u' ') ++i_;
  }
  bool AtEnd() {
    Blanks();
    return i_ >= t_.size();
  }
  // Up to nine digits after blanks; `digits` gets how many were read.
  bool Number(int& value, int& digits) {
    Blanks();
    value = 0;
    digits = 0;
    // Nine digits at most keep the value below 10^9, within int. A tenth digit is left unread, so
    // the next token fails on it.
    while (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9' && digits < 9) {
      value = value * 10 + (t_[i_++] - u'0');
      ++digits;
    }
    return digits > 0;
  }
  bool Char(char16_t c) {
    Blanks();
    // A zero separator never matches, so a format setting with no separator cannot parse
    // multi-part input.
    if (c == 0 || i_ >= t_.size() || t_[i_] != c) return false;
    ++i_;
    return true;
  }
  bool Word(std::u16string_view w) {
    Blanks();
    // An empty word is refused, so an empty TimeAMString does not match at every position.
    if (w.empty() || !StartsWithNoCase(t_, i_, w)) return false;
    i_ += w.size();
    return true;
  }

 private:
  std::u16string_view t_;
  size_t i_ = 0;
};

enum class DateOrder { MDY, DMY, YMD };

// The first of D, Y or M outside quotes decides the order: "dd/mm/yyyy" is DMY and "yyyy-mm-dd" is
// YMD. An unclosed quote ends the search, and MDY is the default.
DateOrder OrderOf(std::u16string_view shortDateFormat) {
  for (size_t i = 0; i < shortDateFormat.size(); ++i) {
    const char16_t c = UpperAscii(shortDateFormat[i]);
    if (c == u'"' || c == u'\'') {
      const size_t close = shortDateFormat.find(shortDateFormat[i], i + 1);
      if (close == std::u16string_view::npos) break;
      i = close;
    } else if (c == u'D') {
      return DateOrder::DMY;
    } else if (c == u'Y') {
      return DateOrder::YMD;
    } else if (c == u'M') {
      return DateOrder::MDY;
    }
  }
  return DateOrder::MDY;
}

int CurrentYear() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

bool ScanDate(Scanner& sc, TDateTime& value, const TFormatSettings& s) {
  int n1, n2, n3 = 0, l1, l2, l3 = 0;
  if (!sc.Number(n1, l1) || !sc.Char(s.DateSeparator) || !sc.Number(n2, l2)) return false;
  const bool haveThird = sc.Char(s.DateSeparator);
  if (haveThird && !sc.Number(n3, l3)) return false;
  int y, m, d;
  int yearDigits = 4;
  const DateOrder order = OrderOf(s.ShortDateFormat);
  // With only two numbers the year is the current one; YMD then reads month before day, as MDY
  // does.
  if (!haveThird) {
    y = CurrentYear();
    if (order == DateOrder::DMY) {
      d = n1;
      m = n2;
    } else {
      m = n1;
      d = n2;
    }
  } else if (order == DateOrder::MDY) {
    m = n1, d = n2, y = n3, yearDigits = l3;
  } else if (order == DateOrder::DMY) {
    d = n1, m = n2, y = n3, yearDigits = l3;
  } else {
    y = n1, m = n2, d = n3, yearDigits = l1;
  }
  // The digit count typed decides windowing: "05" and "5" are windowed, "0005" is year 5. A year
  // supplied by the clock keeps yearDigits 4.
  if (yearDigits <= 2) {
    const int base = CurrentYear() - s.TwoDigitYearCenturyWindow;
    y += base / 100 * 100;
    // The year is placed in the century of base = current year minus the window; with a positive
    // window, a result below base moves up 100 years, so the year falls in base..base+99.
    if (s.TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
  }
  return TryEncodeDate(y, m, d, value);
}

bool ScanTime(Scanner& sc, TDateTime& value, const TFormatSettings& s) {
  int h, n = 0, sec = 0, ms = 0, digits;
  if (!sc.Number(h, digits)) return false;
  if (sc.Char(s.TimeSeparator)) {
    if (!sc.Number(n, digits)) return false;
    if (sc.Char(s.TimeSeparator)) {
      if (!sc.Number(sec, digits)) return false;
      if (sc.Char(s.DecimalSeparator) && !sc.Number(ms, digits)) return false;
    }
  }
  // The settings' AM string is tried before the literal "AM", and PM is looked for only when AM
  // did not match.
  const bool am = sc.Word(s.TimeAMString) || sc.Word(u"AM");
  const bool pm = !am && (sc.Word(s.TimePMString) || sc.Word(u"PM"));
  if (am || pm) {
    // With a marker the hour must be 1 to 12. 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes
    // 13.
    if (h == 0 || h > 12) return false;
    if (h == 12) h = 0;
    if (pm) h += 12;
  }
  return TryEncodeTime(h, n, sec, ms, value);
}

template <class Scan>
bool ParseWhole(std::u16string_view text, TDateTime& value, const TFormatSettings& s, Scan scan) {
  Scanner sc(text);
  TDateTime v;
  // The output is written only on success, and anything but trailing spaces after the scanned part
  // fails the parse.
  if (!scan(sc, v, s) || !sc.AtEnd()) return false;
  value = v;
  return true;
}

bool ScanDateTime(Scanner& sc, TDateTime& value, const TFormatSettings& s) {
  TDateTime date;
  if (!ScanDate(sc, date, s)) return false;
  TDateTime time = 0;
  if (!sc.AtEnd() && !ScanTime(sc, time, s)) return false;
  // A negative date subtracts the time, so the fraction's magnitude is the time of day as
  // ToTimeStamp reads it: date -1 with time 0.25 gives -1.25, day -1 at 6:00.
  value = date < 0 ? date - time : date + time;
  return true;
}

[[noreturn]] void NotValid(std::u16string_view text, std::u16string_view what) {
  throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid " + std::u16string(what));
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* before = kDaysBefore[IsLeapYear(year) ? 1 : 0];
  return before[month] - before[month - 1];
}

int DaysInMonth(TDateTime date) {
  uint16_t y, m, d;
  DecodeDate(date, y, m, d);
  return DaysInAMonth(y, m);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // DaysInAMonth returns 0 for a month outside 1..12, so the day test also rejects a bad month.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month)) return false;
  const int y = year - 1;
  // Counts days through the end of the previous year, then adds the months and day: 400-12-31
  // gives 145731 + 335 + 31 = 146097, the day DayToDate decodes back to that date.
  const int32_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBefore[IsLeapYear(year) ? 1 : 0][month - 1] + day;
  date = static_cast<double>(days - DateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError(u"Invalid argument to date encode");
  return d;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999) return false;
  // The time is a fraction of a day: 12:00 gives 0.5.
  time = (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError(u"Invalid argument to time encode");
  return t;
}

void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day) {
  const Decoded d = DecodeAll(date);
  year = d.year;
  month = d.month;
  day = d.day;
}

void DecodeTime(TDateTime time, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec) {
  const Decoded d = DecodeAll(time);
  hour = d.hour;
  min = d.min;
  sec = d.sec;
  msec = d.msec;
}

int DayOfWeek(TDateTime date) { return DecodeAll(date).dayOfWeek; }

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  // The remainder is negative for a clock before the epoch, hence the clamp to 0 below.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&secs, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms < 0 ? 0 : ms));
}

TDateTime Date() { return std::floor(Now()); }

TDateTime Time() {
  const TDateTime now = Now();
  return now - std::floor(now);
}

std::u16string FormatDateTime(std::u16string_view format, TDateTime value) {
  return FormatDateTime(format, value, FormatSettings());
}

std::u16string FormatDateTime(std::u16string_view format, TDateTime value, const TFormatSettings& settings) {
  DateTimeWriter w(value, settings);
  // An empty format means "c": the short date, plus the long time when the time is nonzero.
  w.Append(format.empty() ? std::u16string_view(u"c") : format);
  return std::move(w).Result();
}

std::u16string DateToStr(TDateTime value) { return DateToStr(value, FormatSettings()); }
std::u16string DateToStr(TDateTime value, const TFormatSettings& settings) {
  // "ddddd" expands the short date format, and "tt" in TimeToStr expands the long time format.
  return FormatDateTime(u"ddddd", value, settings);
}
std::u16string TimeToStr(TDateTime value) { return TimeToStr(value, FormatSettings()); }
std::u16string TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"tt", value, settings);
}
std::u16string DateTimeToStr(TDateTime value) { return DateTimeToStr(value, FormatSettings()); }
std::u16string DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"c", value, settings);
}

bool TryStrToDate(std::u16string_view text, TDateTime& value, const TFormatSettings& settings) {
  return ParseWhole(text, value, settings, ScanDate);
}
bool TryStrToDate(std::u16string_view text, TDateTime& value) { return TryStrToDate(text, value, FormatSettings()); }

TDateTime StrToDate(std::u16string_view text) {
  TDateTime v;
  if (!TryStrToDate(text, v)) NotValid(text, u"date");
  return v;
}

TDateTime StrToDateDef(std::u16string_view text, TDateTime def) {
  TDateTime v;
  // Returns def for any text that fails the parse, without throwing.
  return TryStrToDate(text, v) ? v : def;
}

bool TryStrToTime(std::u16string_view text, TDateTime& value, const TFormatSettings& settings) {
  return ParseWhole(text, value, settings, ScanTime);
}
bool TryStrToTime(std::u16string_view text, TDateTime& value) { return TryStrToTime(text, value, FormatSettings()); }

TDateTime StrToTime(std::u16string_view text) {
  TDateTime v;
  if (!TryStrToTime(text, v)) NotValid(text, u"time");
  return v;
}

bool TryStrToDateTime(std::u16string_view text, TDateTime& value, const TFormatSettings& settings) {
  return ParseWhole(text, value, settings, ScanDateTime);
}
bool TryStrToDateTime(std::u16string_view text, TDateTime& value) {
  return TryStrToDateTime(text, value, FormatSettings());
}

TDateTime StrToDateTime(std::u16string_view text) {
  TDateTime v;
  if (!TryStrToDateTime(text, v)) NotValid(text, u"date and time");
  return v;
}

}  // namespace vx
