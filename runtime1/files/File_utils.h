#pragma once
// The toolbox for files, folders and mounted file systems: what a file holds
// (8-bit text, UTF-8, UTF-16 either way round, three binary kinds), loading
// texts of uncertain encoding, converting and rewriting text files, file
// names that survive a move of the program, cleaning typed names, existence
// tests that never wait on an absent network server, file dates, deleting or
// moving sets of files after asking, file lists, and reports on the mounted
// file systems.
//
// Linux:
// - Paths use "/", and "\" is read as "/" too. Names are compared exactly
//   (the file systems are case-sensitive), except where a routine says so.
// - The "drive" of a name is its "X:" when it starts with a drive letter
//   (names from stored files of other systems), and the file-system root,
//   written as nothing before the first "/", for an absolute path; a
//   relative name has no drive. So "$user_drive" stands for the root here.
// - A network path is one that the mount table puts on NFS, CIFS, SMB3,
//   SSHFS, 9P or AFS; telling so never touches the network (Mounts.h).
// - "Drives" are the mounted file systems that hold data: those mounted from
//   a block device, and network mounts; a drive's root is its mount point.
// - A hidden file is one whose name starts with "."; nothing is a system file.
// - Whole files are read in blocks, and a whole-text load stops with an
//   EFileError beyond kMaxTextFileBytes, so no size field or huge file can
//   make a routine allocate without bound.
//
// Routines that test answer false, 0, -1 or an empty string instead of
// failing; routines that say they raise throw vx::Exception or one derived
// from it. Questions go through AskQuestion (User_questions.h), whose
// default answer is the safe one. Main thread only: SortListOfFiles keeps
// its direction in a process-wide flag.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/Files.h"
#include "platform/SmallSet.h"
#include "platform/StringList.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {

// ---- what a file holds ----

enum TFileContentsTypes : uint8_t { _8_bit, _UTF8, _16_bit, _early_Word, _Storage, _Zip, _16_bit_reversed };
using TFileContentsSet = SmallSet<TFileContentsTypes>;

// The most bytes a whole-text load reads.
inline constexpr int64_t kMaxTextFileBytes = int64_t{512} << 20;

// The kind of content of the first `count` bytes. Fewer than 4 bytes give
// the empty set; the magic numbers of compound storage, early word-processor
// and zip files give that kind alone. The quick test looks at the marks
// only: {_UTF8, _8_bit} after a UTF-8 signature, {_16_bit} or
// {_16_bit_reversed} after a UTF-16 mark, {_8_bit} otherwise. The thorough
// test gives {_16_bit} or {_16_bit_reversed} for an even count that carries
// a UTF-16 mark or looks like UTF-16 (LooksLikeUtf16), {_UTF8} after a
// UTF-8 signature, {_UTF8} when the bytes up to the first zero byte are
// well-formed UTF-8 holding a multi-byte sequence, else {_8_bit}.
VX_EXPORT TFileContentsSet FileBufferType(const void* bytes, int64_t count, bool thorough);
// The same for a file, read a block at a time. Raises EFileError when the
// file cannot be opened; a read failure after that gives the empty set.
VX_EXPORT TFileContentsSet FileContentsType(const std::u16string& name, bool thorough);
// -1, 0 or 1 as the sets' bit values compare.
VX_EXPORT int FileContentsComparison(TFileContentsSet a, TFileContentsSet b);

// The statistical test for UTF-16 little-endian text without a mark: an
// even count of at least 4 bytes, no unit with a zero low byte and a
// non-zero high byte, and either more than half of the units with a zero
// high byte (Latin text), or at most three distinct high bytes against at
// least four times as many distinct low bytes (text of one other script).
VX_EXPORT bool LooksLikeUtf16(const void* bytes, int64_t count);
// More than 3 bytes that start with a UTF-16 mark or look like UTF-16.
VX_EXPORT bool StringIsInUnicode(const void* bytes, int64_t count);
// StringIsInUnicode of the file's first mebibyte; false for an empty file.
// Raises EFileError when the file cannot be opened.
VX_EXPORT bool TextFileInUnicode(const std::u16string& name);

// A string list that loads text files of uncertain encoding.
class VX_EXPORT TPossiblyDodgyTextStringlist : public TStringList {
 public:
  // The last file loaded began with the UTF-8 signature.
  bool SignedUTF8 = false;

  // A byte-order mark decides (UTF-8, UTF-16LE, UTF-16BE; the mark is not
  // text, and signed UTF-8 is decoded once); a file without one is UTF-8
  // when all of it is well-formed UTF-8 with at least one multi-byte
  // sequence, else 8-bit text in the system code page. Raises EFileError
  // when the file cannot be opened or is larger than kMaxTextFileBytes.
  void LoadFromFile(const std::u16string& name);
  // Replaces the lines (ends at CR LF, LF or CR). When the list's encoding
  // is single-byte and the text, taken back to bytes in the system code
  // page, is well-formed UTF-8 with a multi-byte sequence, those bytes are
  // read as UTF-8 ("cafÃ©" becomes "café"; "café" stays).
  void SetText(std::u16string_view text);
};

// The file's text as TPossiblyDodgyTextStringlist loads it, each line
// followed by CR LF; empty when the file does not exist.
VX_EXPORT std::u16string TextFileContents(const std::u16string& name);
// Rewrites an existing file that is not UTF-16 as UTF-16LE with a mark: UTF-8
// (signed, or well-formed with a multi-byte sequence) is read as UTF-8,
// anything else in the code page of the locale. The file is replaced only
// once the new one is written. The result is whether the file exists.
VX_EXPORT bool ConvertATextFileAnsiToUTF16(const std::u16string& name, uint32_t lcid);
// Writes FF FE and the text's UTF-16LE units, replacing the file, when the
// text is not empty; the result is whether it was. Raises EFileError when
// the file cannot be created.
VX_EXPORT bool SavedTextAsStream(std::u16string_view text, const std::u16string& name);
// Inserts the text at the 1-based character position of the file's whole
// text (lines joined by CR LF) and saves it in the system code page (A) or
// as UTF-16LE with a mark (W), after copying the file to ".bak" when
// `backup`. Raises when the file cannot be loaded; false when the position
// is outside 1 .. length + 1 or the save fails.
VX_EXPORT bool InsertIntoFileA(const std::u16string& name, std::u16string_view text, bool backup, int32_t position);
VX_EXPORT bool InsertIntoFileW(const std::u16string& name, std::u16string_view text, bool backup, int32_t position);

// ---- names that survive a move ----

VX_EXPORT extern const std::u16string user_dir_const;    // "$userdir"
VX_EXPORT extern const std::u16string user_drive_const;  // "$user_drive"
VX_EXPORT extern const std::u16string same_file_const;   // "$SAME_FILE"

// To placeholder: a name below `folder` (which ends with a delimiter)
// becomes "$userdir" and the rest from the folder's last character on;
// another name on the folder's drive becomes "$user_drive" and the name
// without its drive (with a delimiter between); a name on another drive, or
// with none, is left alone. Back: the placeholders are replaced by the
// folder or its drive. The folder prefix is compared exactly for paths of
// this system and without case for drive-letter names.
VX_EXPORT std::u16string ConvertedUserFolderInFilename(std::u16string_view folder, std::u16string_view name,
                                                       bool toPlaceholder);
VX_EXPORT std::u16string ConvertedFilenameFromUserDirFName(std::u16string_view folder, std::u16string_view name);
// The same with the running program's folder.
VX_EXPORT std::u16string ConvertedAppFolderInFilename(std::u16string_view name, bool toPlaceholder);
// Only the drive: the program's drive and "$user_drive" swapped.
VX_EXPORT std::u16string ConvertedFilenameIfUserDrive(std::u16string_view name, bool toPlaceholder);
// Every line replaced by its ConvertedAppFolderInFilename form.
VX_EXPORT void CheckUserDirConstFolder(TStringList& list, bool toPlaceholder);

// ---- names and paths ----

// The mask in the parentheses of a filter text ("Text files (*.txt)"), or
// the whole text; trimmed; "*.*" when nothing is left.
VX_EXPORT std::u16string FileFilterWithinFilterText(std::u16string_view text);
VX_EXPORT int PathDelimiterCount(std::u16string_view path);
// The characters before the n-th delimiter; empty when there are fewer.
VX_EXPORT std::u16string NameUpToXPathDelimiters(std::u16string_view path, int n);
// The name in double quotes when it names an existing file.
VX_EXPORT std::u16string FormattedFNAsParameter(std::u16string_view name);
// The absolute path with each existing component spelled as the folder
// stores it (which matters on file systems that ignore case); from the
// first missing component on, the rest is kept as given.
VX_EXPORT std::u16string GetLongPathNameW(std::u16string_view path);
VX_EXPORT std::u16string RemoveDotsFromFilename(std::u16string_view name);
// The file-name part without control characters and \/:|<>^+=?[]"*.
VX_EXPORT std::u16string CleanedUpFilename(std::u16string_view path);
// The name's folder part (with its delimiter) after the root folder; empty
// when at most one character would be left.
VX_EXPORT std::u16string NewSubFolderFrom(std::u16string_view name, std::u16string_view root);
// Both are given and name the same folder once made absolute.
VX_EXPORT bool FolderProposedIsOriginalFolder(std::u16string_view a, std::u16string_view b);

// ---- existence and state (FileSize is platform/Files.h's: -1 when missing) ----

enum TVXFilestatus : uint8_t { fs_unknown, fs_exists, fs_moved };

// On a network path with checkNetwork false: `def`, without touching the
// network. Otherwise whether the file (not a folder) exists.
VX_EXPORT bool DriveAndFileExist(std::u16string_view name);
VX_EXPORT bool DriveAndFileExist(std::u16string_view name, bool checkNetwork, bool def);
VX_EXPORT bool DriveAndFolderExist(std::u16string_view path);
VX_EXPORT bool DriveAndFolderExist(std::u16string_view path, bool checkNetwork, bool def);
VX_EXPORT TVXFilestatus GetFileStatusOfAFile(std::u16string_view name, bool checkNetwork);
VX_EXPORT bool ReadOnlyFileW(std::u16string_view name);
VX_EXPORT bool ReadOnlyFolderW(std::u16string_view path);
// A new "chk.tmp" can be made in the folder (and is removed again); false
// when one is there already.
VX_EXPORT bool IsDirectoryWriteable(std::u16string_view folder);
// No entry other than those whose names start with "."; a folder that
// cannot be listed counts as empty.
VX_EXPORT bool FolderIsEmpty(std::u16string_view path);
// My4Checksum of the whole file, read a block at a time; 0 when missing.
VX_EXPORT uint32_t CheckSumOfAFile(std::u16string_view name);

// ---- dates ----

// Sets the last-change time to 12:00 local time of the date. False for a day
// outside 1..31, a month outside 1..12, a year outside 1980..2106, a date
// that does not exist, or a refusal of the system.
VX_EXPORT bool SetFileDate(std::u16string_view name, const TYearMonthDay& date);
VX_EXPORT bool SetFileDate(std::u16string_view name, int32_t day, int32_t month, int32_t year);
VX_EXPORT bool SetFileDate(std::u16string_view name, std::u16string_view day, std::u16string_view month,
                           std::u16string_view year);
// "dd?mm?yyyy": exactly 10 characters, any separators.
VX_EXPORT bool SetFileDate(std::u16string_view name, std::u16string_view date);
VX_EXPORT bool CopyDateOfFile(std::u16string_view source, std::u16string_view target);
VX_EXPORT bool CopyFileRetainingDate(std::u16string_view source, std::u16string_view target);

// ---- copy, backup and delete ----

// Copies the file to the same path with the extension ".bak" (replacing).
VX_EXPORT void CopyAFileWithBackup(std::u16string_view name);
// Asks "Delete %s?" (OK, Cancel); on OK deletes, raising EFileError when
// that fails. A missing file gives true without a question.
VX_EXPORT bool OKToDeleteFile(std::u16string_view name);
// Deletes (or moves to `target`) the files "*.<ext>" of the folder and, when
// asked, of its subfolders (never those whose names start with ".", never
// through a symbolic link), after one question; an `ext` that starts with a
// delimiter is a path pattern below each folder instead. Refuses, with a
// message, "/", a mount point and the home folder itself. Empty subfolders
// are removed afterwards when asked. Returns the files deleted or moved; a
// deletion failure raises EFileError.
VX_EXPORT int DeleteAllFilesOn(std::u16string_view folder, std::u16string_view ext);
VX_EXPORT int DeleteAllFilesOn(std::u16string_view folder, std::u16string_view ext, std::u16string_view target,
                               bool move, bool includeSubfolders, bool removeEmptyFolders);
// True when the folder does not exist or is not empty; when empty, whether
// it could be removed.
VX_EXPORT bool RemovedEmptyFolder(std::u16string_view path);
// The root and every subfolder (not those starting with "."), parents before
// children; empty ones are removed, children first.
VX_EXPORT std::unique_ptr<TStringList> RemoveAllEmptyFolders(std::u16string_view root);

// ---- file lists ----

// Full names of the folder's files in listing order, without folders and
// hidden files.
VX_EXPORT std::unique_ptr<TStringList> ListOfAllFilesIn(std::u16string_view folder);
// Full names of the files that match the name with its extension replaced
// by `ext` (which may hold wildcards); the name itself only when asked.
VX_EXPORT std::unique_ptr<TStringList> ListOfAllFilesMatchingExt(std::u16string_view name, std::u16string_view ext,
                                                                 bool includeItself);
// By file name without case (ties by the whole line), A first when
// ascending; or by last-access time, most recent first unless ascending.
VX_EXPORT void SortListOfFiles(TStringList& list, bool byAccessTime, bool ascending);

// ---- mounted file systems ("drives") ----

VX_EXPORT int NumberOfDrives();
VX_EXPORT int NumberOfNetworkDrives();
// The mount points of the network file systems, joined by ",".
VX_EXPORT std::u16string AllNetworkDrives();
// The mount point of the local block-device file system with the most space
// free to the caller (the first one wins a tie); empty when there is none.
VX_EXPORT std::u16string DriveWithMostFreeSpace();
// "[LABEL]" of the file system mounted at `root`, upper-cased; "[]" when it
// has no label or `root` is no mount point.
VX_EXPORT std::u16string VolumeID(std::u16string_view root);
// The source of the network file system mounted at `root` ("SERVER:/EXPORT",
// "//SERVER/SHARE"), upper-cased; VolumeID for any other.
VX_EXPORT std::u16string NetworkVolume(std::u16string_view root);

}  // namespace vx
