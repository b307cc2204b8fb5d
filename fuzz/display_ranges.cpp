// Display ranges, section lists and streamable string lists as the tools read
// them from their stored files; then used (sorted, searched, deleted from),
// saved and read again.
//
// Input: a byte choosing the structure (0 display ranges, 1 a section stream,
// 2 a section file with its header, 3 a streamable string list), four bytes
// of the work base version (display ranges) or of a byte position to look up
// (sections), then the stored bytes.
//
// Properties: what was read saves and reads back to the same contents; the
// searches answer within the list; a file of sections whose header is not
// the running tool's list kind is refused.
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/definitions/Wdef.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

std::vector<std::string> RangesOf(const TExtraFontList& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.Count(); ++i) {
    const auto bytes = StoredBytes(list.GetAFontFrec(i));
    all.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  return all;
}

void FuzzRanges(TInput& in) {
  const int32_t version = in.Number<int32_t>();
  auto stream = vx::fuzz::StreamOf(in.Rest());
  TExtraFontList list;
  try {
    list.XReadFromStream(*stream, version);
  } catch (const vx::Exception&) {
    // Cut short: the ranges read whole stay.
  }
  TMemoryStream saved;
  VX_FUZZ_CHECK(list.XSaveToStream(saved, version));
  VX_FUZZ_CHECK(list.EFVersion() >= 3);
  saved.SetPosition(0);
  TExtraFontList again;
  VX_FUZZ_CHECK(again.XReadFromStream(saved, 20));
  VX_FUZZ_CHECK(RangesOf(again) == RangesOf(list));
  VX_FUZZ_CHECK(again.insert_space_between_words == list.insert_space_between_words);

  list.SortOnStartpoints();
  for (int i = 1; i < list.Count(); ++i)
    VX_FUZZ_CHECK(list.GetAFontFrec(i - 1).switch_on_at_char <= list.GetAFontFrec(i).switch_on_at_char);
  for (int i = 0; i < list.Count(); ++i) {
    const TExtraFontRec r = list.GetAFontFrec(i);
    const int at = list.IndexOfStart(r.switch_on_at_char);
    VX_FUZZ_CHECK(at >= 0 && at <= i && list.GetAFontFrec(at).switch_on_at_char == r.switch_on_at_char);
    const int both = list.IndexOfStartAndEnd(r.switch_on_at_char, r.switch_off_at_char);
    VX_FUZZ_CHECK(both >= -1 && both < list.Count());
  }
  if (list.Count() > 0) {
    const int before = list.Count();
    list.Delete(before / 2);
    VX_FUZZ_CHECK(list.Count() == before - 1);
  }
}

std::vector<std::pair<int32_t, std::u16string>> SectionsOf(const TSectionStartsList& list) {
  std::vector<std::pair<int32_t, std::u16string>> all;
  for (int i = 0; i < list.Count(); ++i) {
    const TSectionTagRec r = list.GetASection(i);
    all.emplace_back(r.start_byte_position, r.w);
  }
  return all;
}

void UseSections(const TSectionStartsList& list, int32_t position) {
  for (int32_t from : {0, list.Count() / 2}) {
    const TSectionStartInfo info = list.SectionFromBytePosition(from, position);
    VX_FUZZ_CHECK(info.section_number >= 0 && info.section_number <= list.Count());
    if (info.section_number > 0) VX_FUZZ_CHECK(info.section == list.GetASection(info.section_number - 1).w);
  }
}

void FuzzSections(TInput& in, bool asFile) {
  const int32_t position = in.Number<int32_t>();
  const std::string_view bytes = in.Rest();
  TSectionStartsList list;
  try {
    if (asFile) {
      // The host is the concordancer, whose section files these are.
      current_tool_var = tt_concord;
      if (!list.ReadFromFile(vx::fuzz::ScratchFile("sections.dat", bytes))) return;
      // Read only behind the running tool's header for a section list.
      TCheckSignature header;
      auto stream = vx::fuzz::StreamOf(bytes);
      VX_FUZZ_CHECK(DiskSignatureISOKForToolAndList(header, tt_concord, lt_sections_list, reading, *stream));
    } else {
      auto stream = vx::fuzz::StreamOf(bytes);
      list.ReadFromStream(*stream);
    }
  } catch (const vx::Exception&) {
    // A bad name length; the sections read whole stay.
  }
  UseSections(list, position);
  TMemoryStream saved;
  VX_FUZZ_CHECK(list.SaveToStream(saved));
  saved.SetPosition(0);
  TSectionStartsList again;
  VX_FUZZ_CHECK(again.ReadFromStream(saved));
  VX_FUZZ_CHECK(SectionsOf(again) == SectionsOf(list));
}

void FuzzStringList(TInput& in) {
  auto stream = vx::fuzz::StreamOf(in.Rest());
  TMyStreamableStringlist list;
  list.ReadFromStream(*stream);
  TMemoryStream saved;
  VX_FUZZ_CHECK(list.SaveToStream(saved));
  saved.SetPosition(0);
  TMyStreamableStringlist again;
  VX_FUZZ_CHECK(again.ReadFromStream(saved));
  VX_FUZZ_CHECK(again.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) VX_FUZZ_CHECK(again.Strings(i) == list.Strings(i));
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  switch (in.Byte() % 4) {
    case 0: return FuzzRanges(in);
    case 1: return FuzzSections(in, false);
    case 2: return FuzzSections(in, true);
    default: return FuzzStringList(in);
  }
}
