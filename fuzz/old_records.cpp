// Settings records of stored files made by earlier versions of the suite:
// each reader recognises the generation in front of it (from the version the
// tool passes, or from the bytes) and converts older layouts; the in-memory
// conversions take old records as they are loaded from their bytes.
//
// Input: a byte choosing the reader, a byte giving the version passed (or
// whether column data is there), then the stream.
//
// Properties: a reader never consumes more than the stream holds; a record
// not read whole comes back cleared; a record read, stored in the current
// layout and read back as current, stores the same bytes.
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "runtime1/definitions/Convert_old_record_types.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/definitions/Wdef_old.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

// The version a tool passes: the current ones, the first 32-bit generation,
// an old one, or any number.
int32_t VersionFrom(uint8_t b) {
  switch (b % 8) {
    case 0: return 5;
    case 1: return 6;
    case 2: return 7;
    case 3: return 18;
    case 4: return b / 8 % 5;  // 0 .. 4
    default: return static_cast<int8_t>(b);
  }
}

template <class R>
std::string Stored(const R& rec) {
  const auto bytes = StoredBytes(rec);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads a stream with `read`; when it succeeds, the record stored in the
// current layout and read again as current (by `readCurrent`) stores the same.
template <class R, class Read, class ReadCurrent>
void Check(TInput& in, Read read, ReadCurrent readCurrent) {
  auto stream = vx::fuzz::StreamOf(in.Rest());
  R rec;
  const bool ok = read(*stream, rec);
  VX_FUZZ_CHECK(stream->Position() <= stream->Size());
  if (!ok) {
    VX_FUZZ_CHECK(Stored(rec) == Stored(R{}));  // cleared, never half filled
    return;
  }
  const std::string once = Stored(rec);
  auto again = vx::fuzz::StreamOf(once);
  R back;
  VX_FUZZ_CHECK(readCurrent(*again, back));
  VX_FUZZ_CHECK(Stored(back) == once);
}

// An old record loaded from the input's bytes (zeros past its end).
template <class R>
R OldRecord(TInput& in) {
  std::string bytes(in.Bytes(R::kStoredSize));
  bytes.resize(R::kStoredSize, '\0');
  return LoadRecord<R>(reinterpret_cast<const uint8_t*>(bytes.data()));
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const uint8_t reader = in.Byte();
  const uint8_t v = in.Byte();
  const int32_t version = VersionFrom(v);
  switch (reader % 12) {
    case 0:
      return Check<TConcSettingsRec32>(
          in, [&](TStream& s, TConcSettingsRec32& r) { return ReadInConcSettRec(s, r, version); },
          [](TStream& s, TConcSettingsRec32& r) { return ReadInConcSettRec(s, r, 18); });
    case 1:
      return Check<textsett_rec32>(
          in, [&](TStream& s, textsett_rec32& r) { return ReadInTextSettings(s, r, version); },
          [](TStream& s, textsett_rec32& r) { return ReadInTextSettings(s, r, 18); });
    case 2:
      return Check<fixed_lang_details_rec32>(
          in, [&](TStream& s, fixed_lang_details_rec32& r) { return Readfixed_lang_details_rec(s, r, version); },
          [](TStream& s, fixed_lang_details_rec32& r) { return Readfixed_lang_details_rec(s, r, 18); });
    case 3:
      return Check<TMutual_info_settings32>(in, TMutual_info_settings32FromStream,
                                            [](TStream& s, TMutual_info_settings32& r) { return ReadRecord(s, r); });
    case 4: {
      auto stream = vx::fuzz::StreamOf(in.Rest());
      TChosenFile_BaseRec rec;
      rec.ShortFileName = u"kept?";
      const bool ok = TChosenFileRecFromStream(*stream, rec);
      VX_FUZZ_CHECK(rec.ShortFileName.empty() && rec.jump_to == nullptr);
      if (!ok) VX_FUZZ_CHECK(Stored(rec) == Stored(TChosenFile_BaseRec{}));
      return;
    }
    case 5:
      return Check<TFileInfoExtraStatsRec>(in, ExtraStatsRecFromStream,
                                           [](TStream& s, TFileInfoExtraStatsRec& r) { return ReadRecord(s, r); });
    case 6: {
      auto stream = vx::fuzz::StreamOf(in.Rest());
      bool ok = false;
      const grid_head_type32 heading = ReadOldGridHeadings(*stream, v & 1, ok);
      if (!ok) VX_FUZZ_CHECK(Stored(heading) == Stored(grid_head_type32{}));
      return;
    }
    case 7: {
      const fixed_lang_details_rec32 lang = LangDetNewFromOld(OldRecord<fixed_lang_details_rec_old>(in));
      Stored(lang);
      return;
    }
    case 8: Stored(VX_keywords_settings_type32FromV4(OldRecord<VX4_keywords_settings_type>(in))); return;
    case 9: Stored(VX_keywords_settings_type32FromV5OLd(OldRecord<VX_keywords_settings_type_old>(in))); return;
    case 10: Stored(TMutual_info_Rec32FromOld(OldRecord<TMutualInfo_recOld>(in))); return;
    default: {
      const auto font = New_WinFontFromOldWin_Font(OldRecord<old_fixed_character_format_rec>(in), version & 0xFFFF);
      Stored(font);
      Stored(OneTextStatsRecFromOld(OldRecord<one_text_stats_rec_old>(in)));
      Stored(TMutual_info_settingsOldFrom32(OldRecord<TMutual_info_settings32>(in)));
    }
  }
}
