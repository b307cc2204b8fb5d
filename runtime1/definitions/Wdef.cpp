#include "runtime1/definitions/Wdef.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteOrder.h"
#include "platform/DateTime.h"

namespace vx {

namespace {

// Byte offsets of the stored time-line record.
enum : size_t {
  kBasis = 0,
  kStartDate = 1,
  kFinishDate = 9,
  kWordcountTotal = 17,
  kHitsTotal = 21,
  kPeriods = 25,
  kMaxHits = 29,
  kMaxWordcount = 33,
  kHitsPer1000 = 37,
  kDispersion = 41,
  kIsOverall = 45,
  kSpareb = 46,
  kSpare = 49,
  kInMemoryOnly = 109,
};

// The day number in the middle of period n.
double MiddleOfPeriod(int32_t n, const TTimeLineDataRec& data) {
  const double periods = std::max<uint32_t>(data.periods, 1);
  const double width = (data.finish_date - data.start_date) / periods;
  return data.start_date + (2.0 * n - 1.0) * width / 2.0;
}

}  // namespace

void StoreTimeLineDataRec(const TTimeLineDataRec& rec, uint8_t* out117) {
  out117[kBasis] = rec.basis;
  PutLE(out117 + kStartDate, rec.start_date);
  PutLE(out117 + kFinishDate, rec.finish_date);
  PutLE(out117 + kWordcountTotal, rec.wordcount_total);
  PutLE(out117 + kHitsTotal, rec.hits_total);
  PutLE(out117 + kPeriods, rec.periods);
  PutLE(out117 + kMaxHits, rec.max_hits);
  PutLE(out117 + kMaxWordcount, rec.max_wordcount);
  PutLE(out117 + kHitsPer1000, rec.hitsper1000);
  PutLE(out117 + kDispersion, rec.dispersion_value);
  out117[kIsOverall] = rec.IsOverallOrLine1Data ? 1 : 0;
  std::memcpy(out117 + kSpareb, rec.spareb.data(), rec.spareb.size());
  std::memcpy(out117 + kSpare, rec.spare.data(), rec.spare.size());
  std::memset(out117 + kInMemoryOnly, 0, kStoredTimeLineDataRecSize - kInMemoryOnly);
}

TTimeLineDataRec LoadTimeLineDataRec(const uint8_t* in117) {
  TTimeLineDataRec rec;
  rec.basis = static_cast<TTimeLinePlotbase>(in117[kBasis]);
  rec.start_date = GetLE<double>(in117 + kStartDate);
  rec.finish_date = GetLE<double>(in117 + kFinishDate);
  rec.wordcount_total = GetLE<uint32_t>(in117 + kWordcountTotal);
  rec.hits_total = GetLE<uint32_t>(in117 + kHitsTotal);
  rec.periods = GetLE<uint32_t>(in117 + kPeriods);
  rec.max_hits = GetLE<uint32_t>(in117 + kMaxHits);
  rec.max_wordcount = GetLE<uint32_t>(in117 + kMaxWordcount);
  rec.hitsper1000 = GetLE<float>(in117 + kHitsPer1000);
  rec.dispersion_value = GetLE<float>(in117 + kDispersion);
  rec.IsOverallOrLine1Data = in117[kIsOverall] != 0;
  std::memcpy(rec.spareb.data(), in117 + kSpareb, rec.spareb.size());
  std::memcpy(rec.spare.data(), in117 + kSpare, rec.spare.size());
  return rec;
}

TDateTimeDetailsRec JulianDateDetails(int32_t n, const TTimeLineDataRec& data) {
  TDateTimeDetailsRec details;
  details.period_mid = JulianDateToYearMonthDayRemovingConst(MiddleOfPeriod(n, data));
  details.period_start = details.period_mid;
  details.period_end = details.period_mid;
  switch (data.basis) {
    case tlpb_millennia:
    case tlpb_centuries:
    case tlpb_decades: {
      // The periods' first and last years; months and days stay those of the middle.
      const TYearMonthDay first = StartOfPeriod(details.period_mid, data.basis);
      const TYearMonthDay last = EndOfPeriod(details.period_mid, data.basis);
      details.period_start.year = first.year;
      details.period_end.year = last.year;
      break;
    }
    case tlpb_years:
      details.period_start.month = 1;
      details.period_end.month = 12;
      break;
    case tlpb_months:
    case tlpb_weeks:
      details.period_start.day = 1;
      details.period_end.day = DaysInAMonth(details.period_mid.year, details.period_mid.month);
      break;
    default: break;
  }
  return details;
}

std::u16string JulianDateStrFromTimelineData(int32_t n, const TTimeLineDataRec& data, bool abbreviated) {
  return JulianToStringRemovingConst(MiddleOfPeriod(n, data), data.basis, abbreviated);
}

}  // namespace vx

namespace vx {

void StoreRecord(const TMutual_info_settings32& rec, uint8_t* out) {
  TMutual_info_settings32 stored = rec;
  if (stored.spare_stop <= 5) stored.spare_stop = static_cast<Tcollocates_stop_at_type>(kMutualInfoSettingsMark);
  StoreRecord<TMutual_info_settings32>(stored, out);
}

std::array<uint8_t, TMutual_info_settings32::kStoredSize> StoredBytes(const TMutual_info_settings32& rec) {
  std::array<uint8_t, TMutual_info_settings32::kStoredSize> bytes{};
  StoreRecord(rec, bytes.data());
  return bytes;
}

}  // namespace vx
