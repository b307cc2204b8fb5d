#pragma once
// Files and folders by UTF-16 name.
//
// Names are turned into the system's bytes with Utf16ToFileName, so names
// that are not valid UTF-8 survive a round trip through ListFolder. "/" is
// the path delimiter; "\" in a name (from stored files, settings, masks) is
// read as "/" too. Routines report absence and failure through their result
// (false, -1, empty) and never throw.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Export.h"
#include "platform/RunningProgram.h"

namespace vx {

inline constexpr char16_t PathDelim = u'/';

// The Windows attribute word, synthesised from the file's status.
inline constexpr uint32_t faReadOnly = 0x01;   // the owner has no write bit
inline constexpr uint32_t faHidden = 0x02;     // the name starts with "."
inline constexpr uint32_t faSysFile = 0x04;    // never set here
inline constexpr uint32_t faVolumeID = 0x08;   // never set here
inline constexpr uint32_t faDirectory = 0x10;
inline constexpr uint32_t faArchive = 0x20;    // every regular file
inline constexpr uint32_t faAnyFile = 0x3F;
inline constexpr uint32_t faInvalid = 0xFFFFFFFF;

// The attribute word of a file or folder of that name, from what its status
// tells: folder or not, and whether the owner may write to it.
VX_EXPORT uint32_t AttributeWord(bool isFolder, bool ownerCanWrite, std::u16string_view name);

// The system's bytes for a UTF-16 path ("\" becomes "/").
VX_EXPORT std::string ToSystemPath(std::u16string_view path);

// True for an existing file that is not a folder (links are followed).
VX_EXPORT bool FileExists(std::u16string_view path);
VX_EXPORT bool DirectoryExists(std::u16string_view path);
// True for an existing regular file (links are followed): not a folder,
// pipe, socket or device, so that it can be read from any offset and to its end.
VX_EXPORT bool RegularFileExists(std::u16string_view path);
// Size in bytes of a file; -1 when it is missing or a folder.
VX_EXPORT int64_t FileSize(std::u16string_view path);
// The attribute word of a file or folder; faInvalid when it is missing.
VX_EXPORT uint32_t FileGetAttr(std::u16string_view path);

// Local date and time of the last change of a file; false when missing.
VX_EXPORT bool FileAge(std::u16string_view path, TDateTime& modified);
// The same, 0 when the file is missing.
VX_EXPORT TDateTime FileDateTime(std::u16string_view path);
// Sets the file's modification (and access) time, given as local time.
VX_EXPORT bool FileSetDate(std::u16string_view path, TDateTime modified);

// Copies a file with its permission bits and its dates. With
// `failIfExists` an existing target is left alone and the copy fails.
VX_EXPORT bool CopyFileKeepingDates(std::u16string_view from, std::u16string_view to, bool failIfExists = false);
// Deletes a file (never a folder).
VX_EXPORT bool DeleteFile(std::u16string_view path);
// Renames or moves a file or folder; fails when the new name exists.
VX_EXPORT bool RenameFile(std::u16string_view oldName, std::u16string_view newName);
// Puts a file in place of another in one step (an existing target is
// replaced, never left half-written); both must be on one file system.
VX_EXPORT bool ReplaceFile(std::u16string_view newFile, std::u16string_view target);
VX_EXPORT bool CreateDir(std::u16string_view path);
// Creates an empty file that must not exist yet (nor a link of that name).
VX_EXPORT bool CreateNewFile(std::u16string_view path);
// The two paths lead to the same file or folder (links followed).
VX_EXPORT bool SameFile(std::u16string_view a, std::u16string_view b);
// The user's home folder: $HOME, else the account database's; "" if none.
VX_EXPORT std::u16string HomeFolder();
// Removes an empty folder.
VX_EXPORT bool RemoveDir(std::u16string_view path);
// Creates a folder and any missing folders above it; true when it exists
// afterwards.
VX_EXPORT bool ForceDirectories(std::u16string_view path);

struct TFolderEntry {
  std::u16string Name;  // the name alone, no folder
  uint32_t Attr = 0;
  int64_t Size = 0;     // 0 for folders
  TDateTime Time = 0;   // local modification time
};

// The regular files and the folders in a folder, without "." and "..",
// in the system's order. Devices, pipes and sockets are left out, and so are
// folders reached through a symbolic link (so that walks cannot loop).
// False when the folder cannot be read.
VX_EXPORT bool ListFolder(std::u16string_view folder, std::vector<TFolderEntry>& entries);

// Reads a whole regular file; false when it cannot be read, is no regular
// file, or holds more than `maxBytes` bytes (nothing is allocated for an
// oversized file).
VX_EXPORT bool ReadFileBytes(std::u16string_view path, std::string& out, uint64_t maxBytes);

// Reads a regular file a block at a time. A pipe, socket or device is
// refused without being waited on (it is opened without blocking and
// closed at once).
class VX_EXPORT TBlockReader {
 public:
  TBlockReader() = default;
  ~TBlockReader();
  TBlockReader(const TBlockReader&) = delete;
  TBlockReader& operator=(const TBlockReader&) = delete;

  // False when the file is missing, no regular file, or cannot be opened.
  bool Open(std::u16string_view path);
  // The size the file had when opened.
  int64_t Size() const { return size_; }
  // Up to `count` bytes (fewer only at the end): the number read, 0 at the
  // end, -1 on a read failure.
  int64_t Read(void* buffer, int64_t count);

 private:
  int fd_ = -1;
  int64_t size_ = 0;
};
// Creates or replaces a file with the bytes.
VX_EXPORT bool WriteFileBytes(std::u16string_view path, std::string_view bytes);

// ---- names; "/" and "\" both count as delimiters ----

VX_EXPORT bool IsPathDelimiterChar(char16_t c);
// The folder part with its trailing delimiter ("" when there is none).
VX_EXPORT std::u16string ExtractFilePath(std::u16string_view path);
// The folder part without the trailing delimiter (the root keeps it).
VX_EXPORT std::u16string ExtractFileDir(std::u16string_view path);
VX_EXPORT std::u16string ExtractFileName(std::u16string_view path);
// The extension with its dot, from the last "." of the name; "" if none.
VX_EXPORT std::u16string ExtractFileExt(std::u16string_view path);
// Replaces the extension (or appends `ext` when there is none).
VX_EXPORT std::u16string ChangeFileExt(std::u16string_view path, std::u16string_view ext);
VX_EXPORT std::u16string IncludeTrailingPathDelimiter(std::u16string_view path);
VX_EXPORT std::u16string ExcludeTrailingPathDelimiter(std::u16string_view path);

// The folder for temporary files ($TMPDIR, else /tmp), with a trailing "/".
VX_EXPORT std::u16string TempFolder();
// The running program's own file.
inline std::u16string ExecutableFileName() { return RunningProgramFileName(); }

}  // namespace vx
