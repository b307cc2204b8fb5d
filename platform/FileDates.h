#pragma once
// File times and the local calendar, by UTF-16 name (POSIX underneath).
//
// Times are seconds since 1970-01-01 UTC with a nanosecond part; "local"
// means the process's time zone (TZ), daylight saving included. Every
// routine answers false instead of failing.
#include <cstdint>
#include <string_view>

#include "platform/Export.h"

namespace vx {

struct TFileTimes {
  int64_t ModifiedSeconds = 0;
  int32_t ModifiedNanos = 0;
  int64_t AccessedSeconds = 0;
  int32_t AccessedNanos = 0;
};

// The last-change and last-access times of a file or folder (links followed).
VX_EXPORT bool GetFileTimes(std::u16string_view path, TFileTimes& times);
// Sets the last-change time, leaving the last-access time as it is.
VX_EXPORT bool SetFileModifiedTime(std::u16string_view path, int64_t seconds, int32_t nanos = 0);

// With TZ unset, glibc looks at /etc/localtime again on every mktime (a
// status call each time, one per member when libzip reads an archive's
// dates). Once per process, an unset TZ is set to ":/etc/localtime", which
// names that same zone, so the zone is read once. Call it while the process
// has one thread, as everything here does.
VX_EXPORT void PinLocalTimeZone();

// A local calendar date and time of day.
struct TLocalTime {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0;
};

// The local date and time of an instant; false when the system cannot say.
VX_EXPORT bool UnixToLocalTime(int64_t seconds, TLocalTime& local);
// The instant of a local date and time (daylight saving as the zone has it
// then); false for a date or time out of range.
VX_EXPORT bool LocalTimeToUnix(const TLocalTime& local, int64_t& seconds);

}  // namespace vx
