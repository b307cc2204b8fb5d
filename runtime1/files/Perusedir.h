#pragma once
// Finding the text files a tool is to process: a walker over one folder (and,
// on request, its subfolders) that applies the user's masks and exclusions,
// looks inside zip archives and lists their members as files, and asks the
// host about each candidate; the list of found files with its five sorts,
// its search and its stream format; and one folder's chosen files.
//
// Names: a plain file's record holds its bare name; a zip member's record
// holds the archive's path as the walk reached it (folder + archive name),
// "/", and the member's stored name (which may hold folder parts). Member
// numbers are 1-based positions in the archive's central directory; the
// number is 16-bit, so an archive's members past number 32767 are not
// listed and a problem report says so.
//
// Linux: a name starting with "." is hidden; nothing is a system file. Only
// regular files and folders are looked at (never a pipe or device), a
// symbolic link counts as what it leads to, and the subfolder walk never
// enters one folder twice, so a link back up cannot make it loop.
//
// Streams (little-endian):
//   list:    int32 N, then N times { float64 DateTime, int32 Size, int32 Attr,
//            int16 Number_Within_Zip, 2 zero bytes, counted UTF-16 ShortName }
//   folder:  uint8 sort (0..5), int32 Starts, int32 Ends, int32 dirnum,
//            counted UTF-16 DirName, then the list
// A counted string is an int32 count of UTF-16 units and the units. Stored
// counts are checked against the bytes left; a bad one raises the file read
// error, a short stream EStreamError.
//
// Single-threaded. Every yield may run host code that reads the counters or
// clears Peruse_Processing_Files; the walk tests that flag after each entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DirectoryWalk.h"
#include "platform/Export.h"
#include "platform/List.h"
#include "platform/Stream.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/text/Widemasks.h"

namespace vx {

enum TMySearchRecSort : uint8_t {
  sr_sort_none,
  sr_sort_by_name,
  sr_sort_by_date,
  sr_sort_by_size,
  sr_sort_by_attr,
  sr_sort_by_extension
};

// ---- events of the walker (the last three are declared for the hosts) ----
using TZipStartReadingEvent = std::function<void(const std::u16string& zipfilename)>;
using TCheckFileAcceptableEvent = std::function<bool(TMySearchRec SR, bool InAZip)>;
using TFoundDirEvent = std::function<void(const std::u16string& DirName)>;
using TZipReadingEvent = std::function<void(int32_t num, int32_t out_of)>;
using TZipDoneReadingEvent = std::function<void(int32_t zips_handled)>;
using TPeruseNotifyEvent = std::function<void(void* Sender)>;
using TProcessingAFileEvent = std::function<void(const std::u16string& FullFileName, const TMySearchRec& SR)>;
using TAllFilesProgressEvent = std::function<void(int32_t percent)>;
using TMyDirProgressEvent = std::function<void(int32_t dirnum)>;

// The date-time of a plain file's record: its local last-change time in the
// two-second steps of the years 1980 to 2107, else 1 January 1970, 00:00.
VX_EXPORT double WalkDateTime(int64_t modifiedUnix);

// Found files, each owned by its TMySearchRecHolder. Adding an item in any
// way (Add, Insert, reading a stream) makes the order unknown again.
class VX_EXPORT TMySearchRecList : public TList {
 public:
  TMySearchRecList();
  ~TMySearchRecList() override;

  // Appends a holder with a copy of the record; returns its index.
  int AddRec(const TMySearchRec& rec);
  // A copy of the record, or an all-zero one for a bad index.
  TMySearchRec GetAMySearchRec(int index) const;

  TMySearchRecSort GetSort() const { return fSort; }
  // Nothing when the order is the current one; otherwise records it and,
  // for orders other than sr_sort_none, sorts the list.
  void SetSort(TMySearchRecSort order);

  // The index of an element with the same Size, DateTime and ShortName
  // (case-sensitive), or -1: a binary search in a known order (yielding per
  // probe), a scan otherwise.
  int Find(const TMySearchRec& rec);
  int IndexOF(const TMySearchRec& rec) { return Find(rec); }

  // Frees every holder and forgets the order.
  void Clear() override;

  bool SaveToStream(TStream& stream);
  // Appends the stored records.
  bool ReadFromStream(TStream& stream);

 protected:
  void Notify(void* item, TListNotification action) override;

 private:
  int Scan(const TMySearchRec& rec) const;
  TMySearchRecSort fSort = sr_sort_none;
};

class VX_EXPORT TPeruseDir {
 public:
  // Each mask string is split by BuildAMask; the excluded-folder masks get
  // their "*\" prefix.
  TPeruseDir(std::u16string_view Filemasks, std::u16string_view Dirmasks, std::u16string_view ZipMasks,
             std::u16string_view DirExcludeMasks, std::u16string_view ExtExcludeMasks, bool CheckingMACOSFiles,
             bool ExamineZips, bool TreatZipsLikeAnyOtherFile, bool AcceptSystemFiles, bool AcceptHiddenFiles);
  TPeruseDir(const TPeruseDir&) = delete;
  TPeruseDir& operator=(const TPeruseDir&) = delete;

  // Appends the accepted files of `folder` (not its subfolders) to `list`
  // (may be null). True when at least one file was accepted and no failure
  // stopped the walk. A damaged archive is reported (OnZipProblem) and the
  // walk goes on with the rest of the folder; a folder that cannot be read
  // is reported (OnFolderProblem) and gives false.
  bool HandleAllFilesIn(std::u16string_view folder, TMySearchRecList* list);
  // Raises OnFoundDir for every subfolder at any depth that the folder masks
  // take (never an excluded one, nor, unless WalkHiddenFolders, one whose
  // name begins with ".").
  void ProcessAllSubDirectories(std::u16string_view folder);

  static bool IsDot_UnderscoreFile(std::u16string_view name);
  bool IsExcludedFolder(std::u16string_view fullPath) const;
  bool HasExcludedExtension(std::u16string_view fileName) const;
  void EnsureExcludedFoldersHavePathmarks();
  // Lists the archive folder + archiveName member by member into the list.
  void AddAZip(TMySearchRecList* list, std::u16string_view folder, std::u16string_view archiveName);
  // A problem with an archive or one of its members: kept as LastZipProblem,
  // then OnZipProblem is raised with the walker as sender.
  void ZipSkipped(std::u16string_view fileName, std::u16string_view message);

  const std::u16string& ZipExtension() const { return fZipExtension; }
  void SetZipExtension(std::u16string_view ext) { fZipExtension = ext; }
  int32_t TotalFilesInZips() const { return ftotal_files_in_zips; }
  int32_t ZipsExamined() const { return fzips_examined; }
  int32_t SubDirsFound() const { return fsubdir_counter; }
  bool CheckingMACOSFiles() const { return fCheckingMACOS_files; }
  void SetCheckingMACOSFiles(bool on) { fCheckingMACOS_files = on; }
  bool Peruse_Processing_Files() const { return fProcessing_files; }
  void SetPeruse_Processing_Files(bool on) { fProcessing_files = on; }
  // The text of the last problem reported through OnZipProblem or
  // OnFolderProblem: the file or folder, ": ", and what went wrong.
  const std::u16string& LastZipProblem() const { return fLastProblem; }
  // The archive or folder of that problem.
  const std::u16string& LastProblemFile() const { return fLastProblemFile; }

  // Off after construction. On, the subfolder walk enters folders whose
  // names begin with "." too (for hosts that show hidden files).
  bool WalkHiddenFolders() const { return fWalkHiddenFolders; }
  void SetWalkHiddenFolders(bool on) { fWalkHiddenFolders = on; }

  const TMaskArray& Filemasks() const { return fFilemasks; }
  const TMaskArray& DirExcludeMasks() const { return fDirExcludeMasks; }

  TZipStartReadingEvent OnZipStartReading;
  TCheckFileAcceptableEvent OnCheckFileAcceptable;
  TFoundDirEvent OnFoundDir;
  TZipReadingEvent OnZipReading;
  TZipDoneReadingEvent OnDoneZipReading;
  TPeruseNotifyEvent OnZipProblem;
  // A folder exists but could not be read; it is skipped.
  TFoundDirEvent OnFolderProblem;

 private:
  struct Walk;
  void ZipPass(std::u16string_view folder, const std::vector<TWalkEntry>& entries, TMySearchRecList* list);
  bool FilePass(const std::vector<TWalkEntry>& entries, TMySearchRecList* list);
  // Takes or passes over one listed file; true when it was accepted.
  bool ConsiderFile(const TWalkEntry& entry, TMySearchRecList* list);
  void SearchSubfolders(const std::u16string& folder, const std::u16string& mask, Walk& walk);
  void FolderProblem(std::u16string_view folder);

  std::u16string fFilemaskStr;
  std::u16string fZipExtension = u".zip";
  TMaskArray fZipMasks;
  TMaskArray fDirExcludeMasks;
  TMaskArray fExtExcludeMasks;
  TMaskArray fDirmasks;
  TMaskArray fFilemasks;
  int32_t ftotal_files_in_zips = 0;
  int32_t fzips_examined = 0;
  int32_t fsubdir_counter = 0;
  bool fCheckingMACOS_files;
  bool fTreatZipsLikeAnyOtherFile;
  bool fAcceptSystemFiles;
  bool fAcceptHiddenFiles;
  bool fProcessing_files = true;
  bool fExamineZips;
  bool fWalkHiddenFolders = false;
  // The subfolders that the last HandleAllFilesIn saw, kept for the
  // subfolder walk that follows it on the same folder when a host takes each
  // folder's files from OnFoundDir.
  std::u16string fListedFolder;
  std::vector<TWalkEntry> fListedSubfolders;
  std::u16string fLastProblem;
  std::u16string fLastProblemFile;
};

// One folder's chosen files, with a sort order and three numbers the host
// keeps with them.
class VX_EXPORT TFolderful {
 public:
  // The folder gets a trailing delimiter when it has none.
  explicit TFolderful(std::u16string_view folder);
  TFolderful(const TFolderful&) = delete;
  TFolderful& operator=(const TFolderful&) = delete;

  // HandleAllFilesIn on the walker with DirName and the list.
  bool FillList(TPeruseDir& walker);

  // 0 while Folder_Processing_Files is false or after Clear.
  int Count() const;
  int Files() const { return Count(); }
  bool Empty() const { return Count() == 0; }

  TMySearchRecSort CurrentSort() const { return fSort; }
  void SetCurrentSort(TMySearchRecSort order);
  int32_t dirnum() const { return fdirnum; }
  void Setdirnum(int32_t n) { fdirnum = n; }
  int32_t Starts() const { return fstarts; }
  void SetStarts(int32_t n) { fstarts = n; }
  int32_t Ends() const { return fends; }
  void SetEnds(int32_t n) { fends = n; }
  const std::u16string& DirName() const { return fDirname; }
  bool Folder_Processing_Files() const { return fProcessing_files; }
  void SetFolder_Processing_Files(bool on) { fProcessing_files = on; }
  // The list itself (null after Clear).
  TMySearchRecList* ListOfFiles() const { return fThisList.get(); }

  // Per-file accessors; i must not be negative.
  std::u16string fGetAShortName(int i) const;
  // DirName + ShortName for a plain file; a zip member's ShortName already
  // holds the archive's path and is returned as it stands.
  std::u16string fGetAFullname(int i) const;
  TMySearchRec fGetASearchRec(int i) const;
  TMySimpleSearchRec fGetASimpleSearchRec(int i) const;
  int32_t GetAFileSize(int i) const;
  bool fGetIsZipfile(int i) const;
  // Renames the file; raises "cannot rename %s" (the old full name) when
  // that fails; then the record's ShortName is the new file-name part.
  void fSetAFullName(int i, std::u16string_view newFullName);

  void SaveToStream(TStream& stream);
  // Empties the list first; the list then has no known order, while
  // CurrentSort shows the order read.
  void ReadFromStream(TStream& stream);
  void SaveToFile(TStream& fileStream) { SaveToStream(fileStream); }
  void ReadFromFile(TStream& fileStream) { ReadFromStream(fileStream); }

  // Releases the list.
  void Clear();

 private:
  bool Has(int i) const;

  TMySearchRecSort fSort = sr_sort_none;
  int32_t fdirnum = 0;
  int32_t fstarts = 0;
  int32_t fends = 0;
  std::unique_ptr<TMySearchRecList> fThisList;
  std::u16string fDirname;
  bool fProcessing_files = true;
};

}  // namespace vx
