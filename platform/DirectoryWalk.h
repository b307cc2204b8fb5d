#pragma once
// Listing one folder for a walk, by UTF-16 name (POSIX underneath).
//
// Only regular files and folders are listed: pipes, sockets and devices are
// never reported (so never opened), and a symbolic link is reported as what
// it leads to, or not at all when it leads nowhere. A folder is reported with
// its identity (device and inode), so that a walker can refuse to enter the
// same folder twice and so never loops on a symbolic link that points back up.
//
// The name filter runs on the bare name before the entry is examined, so
// that entries the walker does not want cost no status call. Names that are
// not valid UTF-8 map to UTF-16 losslessly (Utf16ToFileName gives the bytes
// back).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

struct TWalkEntry {
  std::u16string Name;       // the name alone
  bool IsFolder = false;
  uint32_t Attr = 0;         // the attribute word, as FileGetAttr gives it
  int64_t Size = 0;          // 0 for folders
  int64_t ModifiedUnix = 0;  // seconds since 1970-01-01 UTC
  uint64_t Device = 0;       // identity of the file or folder
  uint64_t Inode = 0;
};

enum TListOutcome : uint8_t {
  lo_listed,      // the folder was read to its end
  lo_absent,      // no such folder (or not a folder)
  lo_unreadable,  // the folder exists but could not be read (wholly or in part)
};

// Decides from the bare name whether an entry is wanted.
using TWalkNameFilter = std::function<bool(std::u16string_view name)>;

enum TListWhat : uint8_t {
  lw_files_and_folders,
  // Folders only: entries that the system's listing already marks as
  // regular files are passed over without a status call.
  lw_folders,
  // The entries the filter wants, and every folder whatever its name (so
  // that one listing serves a folder's files and its subfolders).
  lw_wanted_and_folders,
};

// Appends the wanted entries of `folder` to `entries`, in the system's
// order, without "." and "..". An empty filter wants every entry.
VX_EXPORT TListOutcome ListFolderEntries(std::u16string_view folder, const TWalkNameFilter& wanted,
                                         std::vector<TWalkEntry>& entries, TListWhat what = lw_files_and_folders);

// The identity of a folder (links followed); false when it is not one.
VX_EXPORT bool FolderIdentity(std::u16string_view folder, uint64_t& device, uint64_t& inode);

}  // namespace vx
