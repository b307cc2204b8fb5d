// Zip archives and the names of files inside them: an archive of any bytes is
// opened, its members listed, looked up by name and read as bytes and as
// text, read again through the combined "<archive>.zip\<member>" names, and
// checked for the batch-file comment; the zip-name routines take names made
// from the members' own.
//
// Input: the archive's bytes.
//
// Properties: a member found by number is found again by its name, no listed
// name is absolute or climbs out with "..", reads stay under their cap, the
// text of a member is its bytes decoded, and the combined name splits back
// into the archive and the member.
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "platform/Zip.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/files/Zip_utils.h"
#include "runtime1/lists/Myfilestreamu.h"

namespace {

using namespace vx;

// Reads are capped well below the platform's default so that a small archive
// claiming a huge member costs little.
constexpr uint64_t kCap = uint64_t{1} << 20;

void CheckMember(TZipArchive& zip, const std::u16string& archive, int n) {
  const TZipMember* m = zip.Member(n);
  VX_FUZZ_CHECK(m != nullptr);
  VX_FUZZ_CHECK(!IsUnsafeZipMemberName(m->Name));
  VX_FUZZ_CHECK(zip.Name(n) == m->Name);
  const int found = zip.IndexOfName(m->Name);
  VX_FUZZ_CHECK(found >= 1 && found <= n && zip.Name(found) == m->Name);

  std::string bytes;
  const bool read = zip.ReadBytes(n, bytes, kCap);
  VX_FUZZ_CHECK(bytes.size() <= kCap && (read || bytes.empty()));
  if (read) VX_FUZZ_CHECK(!m->IsFolder && bytes.size() == m->Size);
  std::u16string text;
  const bool decoded = zip.ReadText(n, text, kCap);
  VX_FUZZ_CHECK(decoded == read);
  if (decoded) VX_FUZZ_CHECK(text == DecodeZipText(bytes));

  // The same member through the name a tool keeps for it.
  const std::u16string combined = archive + u"\\" + m->Name;
  VX_FUZZ_CHECK(ZipFileFullFileName(combined) == archive);
  VX_FUZZ_CHECK(ZipFileWantedFileNameWithin(combined) == m->Name);
  if (read && m->Size <= kCap && found == n) {
    try {
      VX_FUZZ_CHECK(ContentsOfFileWithinZipFile(archive, n) == text);
    } catch (const vx::Exception&) {
      VX_FUZZ_CHECK(!"a member read once could not be read again");
    }
  }
}

}  // namespace

VX_FUZZ_TARGET((vx::fuzz::TBudget{64, size_t{32} << 20})) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string archive = vx::fuzz::ScratchFile("archive.zip", bytes);
  TZipArchive zip;
  if (zip.Open(archive)) {
    VX_FUZZ_CHECK(zip.IsOpen() && zip.ErrorMessage().empty());
    zip.Comment();
    for (int n = 1; n <= zip.Count(); ++n) CheckMember(zip, archive, n);
    VX_FUZZ_CHECK(zip.Member(0) == nullptr && zip.Member(zip.Count() + 1) == nullptr);
    std::string none;
    VX_FUZZ_CHECK(!zip.ReadBytes(zip.Count() + 1, none, kCap) && none.empty());
    for (const std::u16string& refused : zip.Refused()) VX_FUZZ_CHECK(IsUnsafeZipMemberName(refused));
  } else {
    VX_FUZZ_CHECK(!zip.IsOpen() && !zip.ErrorMessage().empty());
  }
  zip.Close();

  TVXStored_File_rec rec{archive};
  const bool batch = IsABatchZipFileForListType(rec);
  if (!batch) VX_FUZZ_CHECK(rec.Number_within_Zipfile == 0);
  if (rec.ListType != lt_none_in_use) VX_FUZZ_CHECK(batch && rec.Number_within_Zipfile > 0);
}
