// Saved lists of found files and a folder's chosen files, as a tool reads
// them back: the list stream (a count, then date, size, attributes, member
// number and name per file) and the folder form (sort order, three numbers
// and the folder's name before such a list); then sorted in every order,
// searched, saved and read again.
//
// Input: a byte choosing the form (bit 0: folder), then the saved bytes.
//
// Properties: whatever was read before a failure saves to bytes that read
// back to the same records and save the same bytes again; after each sort
// every record is found where one of the same size, date and name lies; a
// folder keeps its numbers, name and order through a save.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "runtime1/files/Perusedir.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

// Records compare by their stored bytes, so that a date that is not a
// number still equals itself.
bool SameRecord(const TMySearchRec& a, const TMySearchRec& b) {
  return std::memcmp(&a.DateTime, &b.DateTime, sizeof a.DateTime) == 0 && a.Size == b.Size && a.Attr == b.Attr &&
         a.Number_Within_Zip == b.Number_Within_Zip && a.ShortName == b.ShortName;
}

std::string SavedList(TMySearchRecList& list) {
  TMemoryStream out;
  VX_FUZZ_CHECK(list.SaveToStream(out));
  return std::string(out.Bytes());
}

void CheckListRoundTrip(TMySearchRecList& list) {
  const std::string once = SavedList(list);
  TMySearchRecList again;
  auto stream = vx::fuzz::StreamOf(once);
  VX_FUZZ_CHECK(again.ReadFromStream(*stream));
  VX_FUZZ_CHECK(stream->Position() == stream->Size());
  VX_FUZZ_CHECK(again.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) VX_FUZZ_CHECK(SameRecord(again.GetAMySearchRec(i), list.GetAMySearchRec(i)));
  VX_FUZZ_CHECK(SavedList(again) == once);
}

// Every order keeps the records and lets each be found.
void CheckSorts(TMySearchRecList& list) {
  for (auto order : {sr_sort_by_name, sr_sort_by_date, sr_sort_by_size, sr_sort_by_attr, sr_sort_by_extension,
                     sr_sort_none}) {
    const int count = list.Count();
    list.SetSort(order);
    VX_FUZZ_CHECK(list.GetSort() == order && list.Count() == count);
    for (int i = 0; i < count; ++i) {
      const TMySearchRec rec = list.GetAMySearchRec(i);
      const int at = list.Find(rec);
      VX_FUZZ_CHECK(at >= 0);
      // The search matches on size, date and name alone.
      const TMySearchRec found = list.GetAMySearchRec(at);
      VX_FUZZ_CHECK(found.Size == rec.Size && found.DateTime == rec.DateTime && found.ShortName == rec.ShortName);
    }
  }
}

void CheckFolder(std::string_view bytes) {
  TFolderful folder(u"/corpus/");
  auto stream = vx::fuzz::StreamOf(bytes);
  try {
    folder.ReadFromStream(*stream);
  } catch (const vx::Exception&) {
    // A bad sort byte, count or name; what was read stays.
  }
  for (int i = 0; i < folder.Count(); ++i) {
    const TMySearchRec rec = folder.fGetASearchRec(i);
    VX_FUZZ_CHECK(folder.fGetAShortName(i) == rec.ShortName);
    VX_FUZZ_CHECK(folder.fGetIsZipfile(i) == (rec.Number_Within_Zip > 0));
    VX_FUZZ_CHECK(folder.GetAFileSize(i) == rec.Size);
    folder.fGetAFullname(i);
  }

  TMemoryStream out;
  folder.SaveToStream(out);
  const std::string once(out.Bytes());
  TFolderful again(u"/elsewhere/");
  auto back = vx::fuzz::StreamOf(once);
  again.ReadFromStream(*back);
  VX_FUZZ_CHECK(back->Position() == back->Size());
  VX_FUZZ_CHECK(again.CurrentSort() == folder.CurrentSort() && again.Starts() == folder.Starts() &&
                again.Ends() == folder.Ends() && again.dirnum() == folder.dirnum() &&
                again.DirName() == folder.DirName() && again.Count() == folder.Count());
  TMemoryStream twice;
  again.SaveToStream(twice);
  VX_FUZZ_CHECK(std::string(twice.Bytes()) == once);
  if (folder.ListOfFiles() != nullptr) CheckSorts(*folder.ListOfFiles());
}

void CheckList(std::string_view bytes) {
  TMySearchRecList list;
  auto stream = vx::fuzz::StreamOf(bytes);
  try {
    list.ReadFromStream(*stream);
  } catch (const vx::Exception&) {
    // A bad count or name, or a cut-off record; the records before it stay.
  }
  CheckListRoundTrip(list);
  CheckSorts(list);
  CheckListRoundTrip(list);
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const bool folder = in.Flag();
  if (folder) {
    CheckFolder(in.Rest());
  } else {
    CheckList(in.Rest());
  }
}
