/*
 * Finds files for a host and keeps them in lists. TPeruseDir lists a folder once, keeping only
 * names that a file mask or the zip pattern takes. It opens matching archives through AddAZip,
 * whose members become records, and passes the other names through ConsiderFile. It keeps the
 * subfolders it saw so that a subfolder walk reaching that same folder next need not list it
 * again. TMySearchRecList owns one holder per record, forgets its order on every add, and uses a
 * known order for binary search. TFolderful pairs a folder name with such a list and streams both.
 * Long loops yield and recheck fProcessing_files, so a host can stop between entries.
 */
#include "runtime1/files/Perusedir.h"

#include <cmath>
#include <exception>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/FileDates.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "platform/Zip.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {

namespace {

// Numbers of zip members are 16-bit.
constexpr int kMaxZipMemberNumber = 32767;
// The fewest bytes a stored record takes: 20 fixed bytes and a string count.
constexpr int64_t kMinStoredRecordBytes = 24;

void Log(const std::u16string& text) {
  if (keeping_log) AddToLogFile(text, true);
}

// List items are stored untyped; every item that AddRec adds is a TMySearchRecHolder, and this
// casts one back.
TMySearchRecHolder* HolderOf(void* item) { return static_cast<TMySearchRecHolder*>(item); }

// ASCII letters compare without case; everything else by code unit.
int32_t CompareAsciiCaseless(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char16_t x = a[i], y = b[i];
    // Only A to Z are folded, so non-ASCII letters order by code unit: "abc" against "ABD"
    // compares 'c' with 'd' and gives -1.
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
    if (x != y) return x < y ? -1 : 1;
  }
  // With equal leading units the shorter name sorts first, so "ab" comes before "abc".
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The key comparison of one order; CompareDates puts later dates first.
int32_t CompareByKey(const TMySearchRec& a, const TMySearchRec& b, TMySearchRecSort order) {
  switch (order) {
    case sr_sort_by_name: return CompareAsciiCaseless(a.ShortName, b.ShortName);
    case sr_sort_by_date: return CompareDates(a.DateTime, b.DateTime);
    case sr_sort_by_size: return CompareLongints(a.Size, b.Size);
    case sr_sort_by_attr: return CompareLongints(a.Attr, b.Attr);
    case sr_sort_by_extension:
      return CompareAsciiCaseless(ExtractFileExt(a.ShortName), ExtractFileExt(b.ShortName));
    // sr_sort_none has no key, so all records compare equal.
    default: return 0;
  }
}

bool FullMatch(const TMySearchRec& a, const TMySearchRec& b) {
  // ShortName is compared with case here, while the name key ignores ASCII case, so two records
  // can have equal keys yet fail this test.
  return a.Size == b.Size && a.DateTime == b.DateTime && a.ShortName == b.ShortName;
}

void WriteRec(TStream& stream, const TMySearchRec& rec) {
  // Layout: date at offset 0, size at 8, attributes at 12, the 16-bit member number at 16; bytes
  // 18 and 19 stay zero from the initialiser.
  uint8_t fixed[20] = {};
  PutLE(fixed, rec.DateTime);
  PutLE(fixed + 8, rec.Size);
  PutLE(fixed + 12, rec.Attr);
  PutLE(fixed + 16, rec.Number_Within_Zip);
  stream.WriteBuffer(fixed, sizeof fixed);
  WriteAString(stream, rec.ShortName);
}

TMySearchRec ReadRec(TStream& stream) {
  uint8_t fixed[20];
  stream.ReadBuffer(fixed, sizeof fixed);
  TMySearchRec rec;
  rec.DateTime = GetLE<double>(fixed);
  // A damaged date that is not a number would equal nothing, itself
  // included: its record could be neither sorted by date nor found.
  if (std::isnan(rec.DateTime)) rec.DateTime = 0.0;
  rec.Size = GetLE<int32_t>(fixed + 8);
  rec.Attr = GetLE<int32_t>(fixed + 12);
  rec.Number_Within_Zip = GetLE<int16_t>(fixed + 16);
  rec.ShortName = ReadAString(stream);
  return rec;
}

template <class T>
T ReadValue(TStream& stream) {
  uint8_t bytes[sizeof(T)];
  stream.ReadBuffer(bytes, sizeof bytes);
  return GetLE<T>(bytes);
}

template <class T>
void WriteValue(TStream& stream, T value) {
  uint8_t bytes[sizeof(T)];
  PutLE(bytes, value);
  stream.WriteBuffer(bytes, sizeof bytes);
}

// Everything before the mask string's first "."; "*" when it has none.
std::u16string MaskNamePart(std::u16string_view masks) {
  // Only the first mask's name part is used: "report*.txt;*.doc" gives "report*", and "*.txt"
  // gives "*".
  const size_t dot = masks.find(u'.');
  return dot == std::u16string_view::npos ? std::u16string(u"*") : std::u16string(masks.substr(0, dot));
}

// Empty parts are kept, so "*.txt;;*.md" gives three parts and "" gives one empty part. The parts
// are views into text, which must outlive them.
std::vector<std::u16string_view> SplitAtSemicolons(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t semi = text.find(u';', start);
    parts.push_back(text.substr(start, semi == std::u16string_view::npos ? std::u16string_view::npos : semi - start));
    if (semi == std::u16string_view::npos) return parts;
    start = semi + 1;
  }
}

}  // namespace

double WalkDateTime(int64_t modifiedUnix) {
  TLocalTime t;
  TDateTime date = 0, time = 0;
  if (UnixToLocalTime(modifiedUnix, t) && t.Year >= 1980 && t.Year <= 2107 &&
      TryEncodeDate(t.Year, t.Month, t.Day, date) && TryEncodeTime(t.Hour, t.Minute, t.Second / 2 * 2, 0, time)) {
    return date + time;
  }
  return EncodeDate(1970, 1, 1);
}

// ======================= TMySearchRecList =======================

TMySearchRecList::TMySearchRecList() = default;

// Clear deletes each item, and Notify frees its holder, so no record outlives the list.
TMySearchRecList::~TMySearchRecList() { Clear(); }

void TMySearchRecList::Notify(void* item, TListNotification action) {
  // A new item may be out of place, so any add makes the order unknown.
  if (action == lnAdded) fSort = sr_sort_none;
  if (action == lnDeleted) delete HolderOf(item);
}

int TMySearchRecList::AddRec(const TMySearchRec& rec) {
  // The unique_ptr frees the holder if Add throws; ownership passes to the list only once Add has
  // returned.
  auto holder = std::make_unique<TMySearchRecHolder>(rec);
  const int index = Add(holder.get());
  holder.release();
  return index;
}

TMySearchRec TMySearchRecList::GetAMySearchRec(int index) const {
  if (index < 0 || index >= Count() || Items(index) == nullptr) return {};
  return HolderOf(Items(index))->data;
}

void TMySearchRecList::SetSort(TMySearchRecSort order) {
  if (order == fSort) return;
  fSort = order;
  if (order == sr_sort_none) return;
  // Ties in the key keep whatever order SortList leaves them in.
  SortList([order](void* a, void* b) { return CompareByKey(HolderOf(a)->data, HolderOf(b)->data, order); });
}

int TMySearchRecList::Scan(const TMySearchRec& rec) const {
  for (int i = 0; i < Count(); ++i) {
    if (Items(i) != nullptr && FullMatch(HolderOf(Items(i))->data, rec)) return i;
  }
  return -1;
}

int TMySearchRecList::Find(const TMySearchRec& rec) {
  // Without a known order there is nothing to bisect, so every item is tested.
  if (fSort == sr_sort_none) return Scan(rec);
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    MyYieldProcess();
    const int middle = low + (high - low) / 2;
    const TMySearchRec& item = HolderOf(Items(middle))->data;
    // A negative result means the probed item comes before rec, so the search moves right.
    const int32_t c = CompareByKey(item, rec, fSort);
    if (c == 0 && FullMatch(item, rec)) return middle;
    if (c < 0) {
      low = middle + 1;
    } else {
      // Equal keys without a full match: the record may lie on either side.
      if (c == 0) return Scan(rec);
      high = middle - 1;
    }
  }
  return -1;
}

void TMySearchRecList::Clear() {
  // Removing every item frees every holder through Notify.
  TList::Clear();
  fSort = sr_sort_none;
}

bool TMySearchRecList::SaveToStream(TStream& stream) {
  WriteValue<int32_t>(stream, Count());
  for (int i = 0; i < Count(); ++i) WriteRec(stream, GetAMySearchRec(i));
  return true;
}

bool TMySearchRecList::ReadFromStream(TStream& stream) {
  const int32_t n = ReadValue<int32_t>(stream);
  const int64_t left = stream.Size() - stream.Position();
  // Each record needs at least 24 bytes, so with 100 bytes left at most 4 can follow; a count of
  // 5, or a negative one, fails before anything is added.
  if (n < 0 || n > left / kMinStoredRecordBytes) RaiseFileReadError(u"TMySearchRecList.ReadFromStream");
  // Records are appended to what the list holds, and each add resets the order.
  for (int32_t i = 0; i < n; ++i) AddRec(ReadRec(stream));
  return true;
}

// ======================= TPeruseDir =======================

// The folders one subfolder search has entered, so that none is entered twice.
struct TPeruseDir::Walk {
  // Pairs of device and inode number identify a folder however its path is spelled, including
  // through a link.
  std::set<std::pair<uint64_t, uint64_t>> entered;
};

TPeruseDir::TPeruseDir(std::u16string_view Filemasks, std::u16string_view Dirmasks, std::u16string_view ZipMasks,
                       std::u16string_view DirExcludeMasks, std::u16string_view ExtExcludeMasks,
                       bool CheckingMACOSFiles, bool ExamineZips, bool TreatZipsLikeAnyOtherFile,
                       bool AcceptSystemFiles, bool AcceptHiddenFiles)
    : fFilemaskStr(Filemasks),
      fCheckingMACOS_files(CheckingMACOSFiles),
      fTreatZipsLikeAnyOtherFile(TreatZipsLikeAnyOtherFile),
      fAcceptSystemFiles(AcceptSystemFiles),
      fAcceptHiddenFiles(AcceptHiddenFiles),
      fExamineZips(ExamineZips) {
  BuildAMask(fFilemasks, Filemasks);
  BuildAMask(fDirmasks, Dirmasks);
  BuildAMask(fZipMasks, ZipMasks);
  BuildAMask(fDirExcludeMasks, DirExcludeMasks);
  BuildAMask(fExtExcludeMasks, ExtExcludeMasks);
  // This must follow BuildAMask, because it rewrites the split masks one by one.
  EnsureExcludedFoldersHavePathmarks();
}

// "._notes" is true; "." and "_x" are false.
bool TPeruseDir::IsDot_UnderscoreFile(std::u16string_view name) { return name.substr(0, 2) == u"._"; }

bool TPeruseDir::IsExcludedFolder(std::u16string_view fullPath) const {
  // An empty mask set excludes nothing. The full path is matched, which is why each mask carries a
  // leading "*\".
  return !fDirExcludeMasks.empty() && WhereInAMask(fullPath, fDirExcludeMasks) >= 0;
}

bool TPeruseDir::HasExcludedExtension(std::u16string_view fileName) const {
  // Only the extension is matched, for example ".bak" from "old.bak".
  return !fExtExcludeMasks.empty() && WhereInAMask(ExtractFileExt(fileName), fExtExcludeMasks) >= 0;
}

void TPeruseDir::EnsureExcludedFoldersHavePathmarks() {
  for (std::u16string& mask : fDirExcludeMasks) {
    // A mask that already starts with "*\" is kept as is, so calling this twice adds no second
    // prefix; "backup" becomes "*\backup".
    if (mask.substr(0, 2) != u"*\\") mask.insert(0, u"*\\");
  }
}

void TPeruseDir::ZipSkipped(std::u16string_view fileName, std::u16string_view message) {
  // Both fields are set before the event fires, so a handler that reads LastZipProblem sees this
  // message.
  fLastProblemFile = fileName;
  fLastProblem = std::u16string(fileName) + u": " + std::u16string(message);
  Log(u"zip problem: " + fLastProblem);
  if (OnZipProblem) OnZipProblem(this);
}

void TPeruseDir::FolderProblem(std::u16string_view folder) {
  fLastProblemFile = folder;
  fLastProblem = std::u16string(folder) + u": the folder cannot be read";
  Log(fLastProblem);
  if (OnFolderProblem) OnFolderProblem(std::u16string(folder));
}

void TPeruseDir::AddAZip(TMySearchRecList* list, std::u16string_view folder, std::u16string_view archiveName) {
  const std::u16string full = std::u16string(folder) + std::u16string(archiveName);
  TZipArchive zip;
  // An archive that does not open is reported and not counted in fzips_examined.
  if (!zip.Open(full, TZipArchive::zo_listing)) {
    ZipSkipped(full, zip.ErrorMessage());
    return;
  }
  if (OnZipStartReading) OnZipStartReading(full);
  ++fzips_examined;
  try {
    // Each refused member name gets its own report; the listing goes on.
    for (const std::u16string& refused : zip.Refused()) ZipSkipped(full, u"unsafe member name skipped: " + refused);
    const int count = zip.Count();
    for (int n = 1; n <= count; ++n) {
      MyYieldProcess();
      if (OnZipReading) OnZipReading(n - 1, count);
      const TZipMember& m = *zip.Member(n);
      // Index is zero-based, since the stored number is Index + 1. Index 32767 would give number
      // 32768, so the listing stops and every later member is left out.
      if (m.Index + 1 > static_cast<uint64_t>(kMaxZipMemberNumber)) {
        ZipSkipped(full, u"more than 32767 members: the members from " + m.Name + u" on are not listed");
        break;
      }
      // Folders, empty names, names no zip mask takes and excluded extensions are passed over
      // without being counted.
      if (m.IsFolder || m.Name.empty() || WhereInAMask(m.Name, fZipMasks) < 0 || HasExcludedExtension(m.Name))
        continue;
      // Members are counted before the host's check, so members the host refuses are counted as
      // well.
      ++ftotal_files_in_zips;
      TMySearchRec rec;
      rec.ShortName = full + PathDelim + m.Name;
      rec.DateTime = WalkDateTime(m.ModifiedUnix);
      // Only the low 32 bits are kept, read as signed: a 5 GiB member (5368709120 bytes) becomes
      // 1073741824, and sizes from 2^31 upward become negative.
      rec.Size = static_cast<int32_t>(static_cast<uint32_t>(m.Size));
      rec.Attr = static_cast<int32_t>(m.Attributes);
      rec.Number_Within_Zip = static_cast<int16_t>(m.Index + 1);
      if (OnCheckFileAcceptable && !OnCheckFileAcceptable(rec, true)) continue;
      if (list != nullptr) list->AddRec(rec);
    }
  } catch (...) {
    // The done event fires on both paths, so host progress is closed before the exception reaches
    // HandleAllFilesIn.
    if (OnDoneZipReading) OnDoneZipReading(fzips_examined);
    throw;
  }
  if (OnDoneZipReading) OnDoneZipReading(fzips_examined);
}

bool TPeruseDir::ConsiderFile(const TWalkEntry& entry, TMySearchRecList* list) {
  const bool refusedAttr = (!fAcceptSystemFiles && (entry.Attr & faSysFile) != 0) ||
                           (!fAcceptHiddenFiles && (entry.Attr & faHidden) != 0);
  if (refusedAttr || (fCheckingMACOS_files && IsDot_UnderscoreFile(entry.Name))) {
    Log(u"ignoring " + entry.Name + u" (" + IntToStr(entry.Attr) + u")");
    return false;
  }
  Log(u"\tfound " + entry.Name);
  const bool zipLeftToZipPass = !fTreatZipsLikeAnyOtherFile && entry.Name.size() >= 5 &&
                                AsciiLower(entry.Name.substr(entry.Name.size() - 4)) == AsciiLower(fZipExtension);
  if (HasExcludedExtension(entry.Name) || zipLeftToZipPass) {
    MyYieldProcess();
    return false;
  }
  TMySearchRec rec;
  // As for zip members, only the low 32 bits of the size are kept, read as signed.
  rec.Size = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(entry.Size)));
  rec.Attr = static_cast<int32_t>(entry.Attr);
  rec.ShortName = entry.Name;
  rec.DateTime = WalkDateTime(entry.ModifiedUnix);
  // The host may refuse a candidate; a refused one is logged like a file refused for its
  // attributes.
  if (OnCheckFileAcceptable && !OnCheckFileAcceptable(rec, false)) {
    Log(u"ignoring " + entry.Name + u" (" + IntToStr(entry.Attr) + u")");
    return false;
  }
  if (list != nullptr) list->AddRec(rec);
  MyYieldProcess();
  return true;
}

void TPeruseDir::ZipPass(std::u16string_view folder, const std::vector<TWalkEntry>& entries,
                         TMySearchRecList* list) {
  // With Filemasks "*.txt" the pattern is "*.zip"; with "report*.txt" it is "report*.zip".
  const std::u16string pattern = MaskNamePart(fFilemaskStr) + fZipExtension;
  const std::u16string withDelimiter = IncludeTrailingPathDelimiter(folder);
  for (const TWalkEntry& entry : entries) {
    if (!fProcessing_files) break;
    if (entry.IsFolder || !MatchesWildcard(entry.Name, pattern)) continue;
    AddAZip(list, withDelimiter, entry.Name);
    MyYieldProcess();
  }
}

bool TPeruseDir::FilePass(const std::vector<TWalkEntry>& entries, TMySearchRecList* list) {
  bool accepted = false;
  // A file that two masks both match is taken once.
  std::unordered_set<std::u16string> taken;
  for (std::u16string_view part : SplitAtSemicolons(fFilemaskStr)) {
    bool stopped = false;
    for (const TWalkEntry& entry : entries) {
      // The stop flag is checked only on a match. After a stop, each later mask breaks again at
      // its first match.
      if (!MatchesWildcard(entry.Name, part)) continue;
      if (!fProcessing_files) {
        stopped = true;
        break;
      }
      // A refused file is not put in taken, so a later mask considers it again.
      if (entry.IsFolder || taken.count(entry.Name)) {
        MyYieldProcess();
      } else if (ConsiderFile(entry, list)) {
        taken.insert(entry.Name);
        accepted = true;
      }
    }
    if (stopped) Log(u"processing stopped");
  }
  return accepted;
}

bool TPeruseDir::HandleAllFilesIn(std::u16string_view folder, TMySearchRecList* list) {
  if (!fProcessing_files) return false;
  try {
    Log(u"searching " + std::u16string(folder) + u" for " + fFilemaskStr);
    // One listing serves every mask: only names that some mask takes are
    // examined.
    const std::vector<std::u16string_view> parts = SplitAtSemicolons(fFilemaskStr);
    const std::u16string zipPattern = MaskNamePart(fFilemaskStr) + fZipExtension;
    auto wanted = [&](std::u16string_view name) {
      if (fExamineZips && MatchesWildcard(name, zipPattern)) return true;
      for (std::u16string_view part : parts)
        if (MatchesWildcard(name, part)) return true;
      return false;
    };
    std::vector<TWalkEntry> entries;
    // Cleared before listing, so an unreadable folder leaves no stale subfolders for
    // SearchSubfolders to reuse.
    fListedFolder.clear();
    if (ListFolderEntries(folder, wanted, entries, lw_wanted_and_folders) == lo_unreadable) {
      FolderProblem(folder);
      return false;
    }
    fListedSubfolders.clear();
    for (const TWalkEntry& e : entries)
      if (e.IsFolder) fListedSubfolders.push_back(e);
    // Set only after a good listing; SearchSubfolders compares it with the folder it is about to
    // list.
    fListedFolder = ExcludeTrailingPathDelimiter(folder);
    // The zip pass runs first, so archive members come before plain files in the list.
    if (fExamineZips) ZipPass(folder, entries, list);
    return FilePass(entries, list);
  } catch (const std::exception& e) {
    Log(u"walk of " + std::u16string(folder) + u" stopped: " + Utf8ToUtf16(e.what()));
    return false;
  } catch (...) {
    return false;
  }
}

void TPeruseDir::SearchSubfolders(const std::u16string& folder, const std::u16string& mask, Walk& walk) {
  MyYieldProcess();
  std::vector<TWalkEntry> entries;
  auto taken = [&](std::u16string_view name) { return MatchesWildcard(name, mask); };
  // The cached subfolders are used at most once: they are moved out and then cleared.
  if (!fListedFolder.empty() && fListedFolder == ExcludeTrailingPathDelimiter(folder)) {
    // The host has just had this folder's files: its subfolders were seen then.
    for (TWalkEntry& e : fListedSubfolders)
      if (taken(e.Name)) entries.push_back(std::move(e));
    fListedFolder.clear();
    fListedSubfolders.clear();
  } else if (ListFolderEntries(folder, taken, entries, lw_folders) == lo_unreadable) {
    FolderProblem(folder);
  }
  const std::u16string base = IncludeTrailingPathDelimiter(folder);
  for (const TWalkEntry& entry : entries) {
    MyYieldProcess();
    if (!fProcessing_files) break;
    if (!entry.IsFolder || (!fWalkHiddenFolders && (entry.Name[0] == u'.' || (entry.Attr & faHidden) != 0)))
      continue;
    const std::u16string full = base + entry.Name;
    // Excluded folders are tested first and so never recorded. A folder already entered fails the
    // insert and is skipped, which stops link loops.
    if (IsExcludedFolder(full) || !walk.entered.insert({entry.Device, entry.Inode}).second) continue;
    ++fsubdir_counter;
    // The host may call HandleAllFilesIn on this folder here; the recursive call below then reuses
    // that listing.
    if (OnFoundDir) OnFoundDir(full);
    MyYieldProcess();
    if (fProcessing_files) SearchSubfolders(full, mask, walk);
  }
}

void TPeruseDir::ProcessAllSubDirectories(std::u16string_view folder) {
  // The starting folder is listed afresh, however long ago its files were
  // taken; inside the walk the listing a host has just made is reused.
  fListedFolder.clear();
  fListedSubfolders.clear();
  uint64_t device = 0, inode = 0;
  const std::u16string root = ExcludeTrailingPathDelimiter(folder);
  // Each folder mask gets a fresh set of entered folders, so a folder that two masks take is
  // reported twice.
  for (const std::u16string& mask : fDirmasks) {
    Walk walk;
    // The root is recorded first so that a link back to it is not followed; if its identity cannot
    // be read, it is not recorded.
    if (FolderIdentity(root, device, inode)) walk.entered.insert({device, inode});
    SearchSubfolders(root, mask, walk);
  }
}

// ======================= TFolderful =======================

TFolderful::TFolderful(std::u16string_view folder)
    : fThisList(std::make_unique<TMySearchRecList>()), fDirname(IncludeTrailingPathDelimiter(folder)) {}

bool TFolderful::FillList(TPeruseDir& walker) { return walker.HandleAllFilesIn(fDirname, fThisList.get()); }

// Zero both while the flag is off and after Clear, so callers that loop up to Count touch nothing.
int TFolderful::Count() const { return fProcessing_files && fThisList ? fThisList->Count() : 0; }

// A negative index is the caller's error; it is answered as a missing file
// (so that a rename can never reach the folder itself).
bool TFolderful::Has(int i) const { return fThisList && i >= 0 && i < fThisList->Count(); }

void TFolderful::SetCurrentSort(TMySearchRecSort order) {
  if (fThisList) fThisList->SetSort(order);
  fSort = order;
}

std::u16string TFolderful::fGetAShortName(int i) const {
  return Has(i) ? fThisList->GetAMySearchRec(i).ShortName : std::u16string();
}

std::u16string TFolderful::fGetAFullname(int i) const {
  if (!Has(i)) return {};
  const TMySearchRec rec = fThisList->GetAMySearchRec(i);
  // A positive member number marks a zip member, whose ShortName already holds the archive path.
  return rec.Number_Within_Zip > 0 ? rec.ShortName : fDirname + rec.ShortName;
}

TMySearchRec TFolderful::fGetASearchRec(int i) const { return Has(i) ? fThisList->GetAMySearchRec(i) : TMySearchRec{}; }

TMySimpleSearchRec TFolderful::fGetASimpleSearchRec(int i) const {
  TMySimpleSearchRec simple;
  if (!Has(i)) return simple;
  const TMySearchRec rec = fThisList->GetAMySearchRec(i);
  simple.DateTime = rec.DateTime;
  simple.Size = rec.Size;
  simple.ShortName = rec.ShortName;
  return simple;
}

// -1 for a bad index, which no found file can return, although an oversized file's truncated size
// can also be negative.
int32_t TFolderful::GetAFileSize(int i) const { return Has(i) ? fThisList->GetAMySearchRec(i).Size : -1; }

bool TFolderful::fGetIsZipfile(int i) const { return Has(i) && fThisList->GetAMySearchRec(i).Number_Within_Zip > 0; }

void TFolderful::fSetAFullName(int i, std::u16string_view newFullName) {
  const std::u16string old = fGetAFullname(i);
  // A bad index gives an empty old name and so the exception, with nothing after "cannot rename ".
  if (old.empty() || !RenameFile(old, newFullName)) throw Exception(u"cannot rename " + old);
  static_cast<TMySearchRecHolder*>(fThisList->Items(i))->data.ShortName = ExtractFileName(newFullName);
}

// Fields are written in the same order ReadFromStream reads them.
void TFolderful::SaveToStream(TStream& stream) {
  WriteValue<uint8_t>(stream, fSort);
  WriteValue<int32_t>(stream, fstarts);
  WriteValue<int32_t>(stream, fends);
  WriteValue<int32_t>(stream, fdirnum);
  WriteAString(stream, fDirname);
  if (fThisList) {
    fThisList->SaveToStream(stream);
  } else {
    // A released list is written as an empty one, so the stream can always be read back.
    WriteValue<int32_t>(stream, 0);
  }
}

void TFolderful::ReadFromStream(TStream& stream) {
  const uint8_t sort = ReadValue<uint8_t>(stream);
  // Values above sr_sort_by_extension (5) are rejected before being cast to the enum.
  if (sort > sr_sort_by_extension) RaiseFileReadError(u"TFolderful.ReadFromStream");
  fSort = static_cast<TMySearchRecSort>(sort);
  fstarts = ReadValue<int32_t>(stream);
  fends = ReadValue<int32_t>(stream);
  fdirnum = ReadValue<int32_t>(stream);
  fDirname = ReadAString(stream);
  // A list released by Clear is made anew, so reading always leaves a list.
  if (!fThisList) fThisList = std::make_unique<TMySearchRecList>();
  // Emptied first, because the list's ReadFromStream appends.
  fThisList->Clear();
  fThisList->ReadFromStream(stream);
}

// After this, Count is 0 and each accessor returns its empty value until ReadFromStream makes a
// new list.
void TFolderful::Clear() { fThisList.reset(); }

}  // namespace vx
