#pragma once
// Definitions shared by the stored result files and the tools.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "runtime1/dates/Juliandateroutines.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

// ---- Time lines ----

// Display names of the period kinds, indexed by TTimeLinePlotbase.
inline constexpr std::array<std::u16string_view, 12> TimeLinePlotbaseStr = {
    u"unknown", u"millennia", u"centuries", u"decades", u"years", u"months",
    u"weeks",   u"days",      u"hours",     u"data field", u"custom", u"spare"};

struct THitAndWordCountRec {
  uint32_t hits = 0;
  uint32_t wordcount = 0;
};

// The data of one time line. Stored as 117 packed bytes: the fields up to
// `spare` field by field (109 bytes), then two 4-byte slots that held the
// in-memory-only fields below; those are written as zero and ignored on reading.
struct TTimeLineDataRec {
  TTimeLinePlotbase basis = tlpb_unknown;
  double start_date = 0.0;   // day numbers
  double finish_date = 0.0;
  uint32_t wordcount_total = 0;
  uint32_t hits_total = 0;
  uint32_t periods = 0;      // how many periods the line is divided into
  uint32_t max_hits = 0;
  uint32_t max_wordcount = 0;
  float hitsper1000 = 0.0f;
  float dispersion_value = 0.0f;
  bool IsOverallOrLine1Data = false;
  std::array<uint8_t, 3> spareb{};
  std::array<uint8_t, 60> spare{};
  std::vector<THitAndWordCountRec> hitsandWCounts;  // in memory only
  std::u16string searchword;                        // in memory only
};
inline constexpr size_t kStoredTimeLineDataRecSize = 117;
VX_EXPORT void StoreTimeLineDataRec(const TTimeLineDataRec& rec, uint8_t* out117);
VX_EXPORT TTimeLineDataRec LoadTimeLineDataRec(const uint8_t* in117);

struct TDateTimeDetailsRec {
  TYearMonthDay period_start;
  TYearMonthDay period_mid;
  TYearMonthDay period_end;
};

// Start, middle and end (real dates) of period n (1-based) of a time line.
VX_EXPORT TDateTimeDetailsRec JulianDateDetails(int32_t n, const TTimeLineDataRec& data);
// The label of period n: the label of its middle day.
VX_EXPORT std::u16string JulianDateStrFromTimelineData(int32_t n, const TTimeLineDataRec& data, bool abbreviated);

}  // namespace vx
