// Stored result files as a tool meets them: a file of unknown origin is
// identified (this tool's current format, an earlier version, which tool wrote
// it, the 16-bit era, a batch archive), then its header is checked and the
// settings records behind it are read.
//
// Input: a byte choosing the tool that identifies the file, a byte choosing
// the record read after the header, then the file's bytes.
//
// Properties: the identifications agree with each other and with the header's
// own fields; a record read from the bytes stores, read again and stored,
// the same bytes.
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/definitions/Wdef_old.h"
#include "runtime2/Printutilities.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

template <class R>
std::string Stored(const R& rec) {
  const auto bytes = StoredBytes(rec);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A record read from the stream, stored, read and stored again.
template <class R>
void CheckRecord(TStream& stream) {
  R rec;
  if (!ReadRecord(stream, rec)) return;
  const std::string once = Stored(rec);
  R back = LoadRecord<R>(reinterpret_cast<const uint8_t*>(once.data()));
  VX_FUZZ_CHECK(Stored(back) == once);
}

void CheckARecord(uint8_t which, TStream& stream) {
  switch (which % 16) {
    case 0: return CheckRecord<TConcSettingsRec32>(stream);
    case 1: return CheckRecord<textsett_rec32>(stream);
    case 2: return CheckRecord<fixed_lang_details_rec32>(stream);
    case 3: return CheckRecord<TMutual_info_settings32>(stream);
    case 4: return CheckRecord<TMutualInfo_recFeb2016>(stream);
    case 5: return CheckRecord<grid_head_type32>(stream);
    case 6: return CheckRecord<TOne_text_stats_rec>(stream);
    case 7: return CheckRecord<TChosenFile_BaseRec>(stream);
    case 8: return CheckRecord<TFileInfoExtraStatsRec>(stream);
    case 9: return CheckRecord<TTimeLineDataRec>(stream);
    case 10: return CheckRecord<VX_keywords_settings_type32>(stream);
    case 11: return CheckRecord<TExtraFontRec>(stream);
    case 12: return CheckRecord<text_segment_rec>(stream);
    case 13: return CheckRecord<T3SortFeatures>(stream);
    case 14: return CheckRecord<TVXPrinter_rec>(stream);
    default: return CheckRecord<cluster_rec_type>(stream);
  }
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const auto tool = static_cast<tool_type>(in.Byte() % kToolTypeCount);
  const uint8_t record = in.Byte();
  const std::string_view bytes = in.Rest();
  const std::u16string file = vx::fuzz::ScratchFile("stored.lst", bytes);
  current_tool_var = tool;

  // The header as the identifications read it.
  TCheckSignature header;
  const bool whole = bytes.size() > TCheckSignature::kStoredSize;
  if (bytes.size() >= TCheckSignature::kStoredSize)
    header = LoadRecord<TCheckSignature>(reinterpret_cast<const uint8_t*>(bytes.data()));

  TVXStored_File_rec rec{file};
  const bool current = IsAVerbex32BitFile(rec);
  VX_FUZZ_CHECK(current == (whole && header.signature == CurrentSignature[tool]));
  VX_FUZZ_CHECK(rec.ListType == (current ? DiskFileType(header) : lt_none_in_use));
  VX_FUZZ_CHECK(rec.ListType != lt_sorting);

  rec = {file};
  const bool earlier = WasAVerbex32BitFile(rec);
  VX_FUZZ_CHECK(!(earlier && current));
  if (earlier) VX_FUZZ_CHECK(header.signature > 34 && header.signature < CurrentSignature[tool]);

  rec = {file};
  const tool_type writer = WhichToolsVerbex32BitFile(rec);
  VX_FUZZ_CHECK(writer <= 21);
  if (writer < 21) VX_FUZZ_CHECK(bytes.size() >= 57 && CurrentSignature[writer] == header.signature);

  rec = {file};
  if (IsAnOldVerbexFile(rec)) VX_FUZZ_CHECK(bytes.size() > 41 && rec.ListType <= lt_sorting);

  // A tool opening a file of a kind it expects: the header, then a record.
  auto stream = vx::fuzz::StreamOf(bytes);
  TCheckSignature read;
  const list_type kind = DiskFileType(header);
  if (DiskSignatureISOKForToolAndList(read, tool, kind, reading, *stream)) {
    VX_FUZZ_CHECK(Stored(read) == Stored(header));
    CheckARecord(record, *stream);
  }
  // The label is compared byte for byte: every kind's own label identifies it.
  TCheckSignature written;
  TMemoryStream out;
  VX_FUZZ_CHECK(DiskSignatureISOKForToolAndList(written, tool, kind, writing, out));
  VX_FUZZ_CHECK(kind == lt_none_in_use || DiskFileType(written) == kind);
}
