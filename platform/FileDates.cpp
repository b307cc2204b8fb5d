/*
 * Reads and sets file times through stat and utimensat, and converts between Unix seconds and
 * local calendar time through localtime_r and mktime. Each routine reports failure as false and
 * raises nothing. PinLocalTimeZone loads the zone once per process. The local conversions use the
 * zone that tzset last loaded.
 */
#include "platform/FileDates.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "platform/Files.h"

namespace vx {

bool GetFileTimes(std::u16string_view path, TFileTimes& times) {
  struct stat st;
  // stat follows links, so these are the times of the file a link leads to.
  if (path.empty() || ::stat(ToSystemPath(path).c_str(), &st) != 0) return false;
  times.ModifiedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
  times.ModifiedNanos = static_cast<int32_t>(st.st_mtim.tv_nsec);
  times.AccessedSeconds = static_cast<int64_t>(st.st_atim.tv_sec);
  times.AccessedNanos = static_cast<int32_t>(st.st_atim.tv_nsec);
  return true;
}

bool SetFileModifiedTime(std::u16string_view path, int64_t seconds, int32_t nanos) {
  if (path.empty() || nanos < 0 || nanos > 999999999) return false;
  struct timespec times[2];
  // UTIME_OMIT leaves the access time as it is, and tv_sec is then ignored.
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = nanos;
  // Flags 0 make utimensat follow a link and set the target's time.
  return ::utimensat(AT_FDCWD, ToSystemPath(path).c_str(), times, 0) == 0;
}

void PinLocalTimeZone() {
  // A function-local static runs the lambda only once, even when several threads call at the same
  // time.
  static const bool pinned = [] {
    // TZ is set only when it is absent, and the overwrite argument is 0, so a zone that is already
    // set wins.
    if (std::getenv("TZ") == nullptr) ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
    return true;
  }();
  (void)pinned;
}

bool UnixToLocalTime(int64_t seconds, TLocalTime& local) {
  const time_t t = static_cast<time_t>(seconds);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return false;
  local.Year = tm.tm_year + 1900;
  local.Month = tm.tm_mon + 1;
  local.Day = tm.tm_mday;
  local.Hour = tm.tm_hour;
  local.Minute = tm.tm_min;
  local.Second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second
  return true;
}

bool LocalTimeToUnix(const TLocalTime& local, int64_t& seconds) {
  // Fields are checked first because mktime would quietly normalise an hour of 24 or a month of
  // 13.
  if (local.Month < 1 || local.Month > 12 || local.Day < 1 || local.Day > 31 || local.Hour < 0 ||
      local.Hour > 23 || local.Minute < 0 || local.Minute > 59 || local.Second < 0 || local.Second > 59) {
    return false;
  }
  std::tm tm{};
  tm.tm_year = local.Year - 1900;
  tm.tm_mon = local.Month - 1;
  tm.tm_mday = local.Day;
  tm.tm_hour = local.Hour;
  tm.tm_min = local.Minute;
  tm.tm_sec = local.Second;
  // -1 lets mktime decide whether daylight saving applies on that day.
  tm.tm_isdst = -1;
  // April 31 comes back as May 1, so the day and month checks below refuse it.
  const time_t t = std::mktime(&tm);
  // mktime normalises a day past the month's end into the next month.
  if (t == static_cast<time_t>(-1) || tm.tm_mday != local.Day || tm.tm_mon != local.Month - 1) return false;
  seconds = static_cast<int64_t>(t);
  return true;
}

}  // namespace vx
