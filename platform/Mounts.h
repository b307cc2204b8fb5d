#pragma once
// The mounted file systems, from the kernel's table of this process's mounts
// (/proc/self/mountinfo). Finding the mount that holds a path works on the
// path's text alone (made absolute, "." and ".." resolved in the text), so it
// never touches the file system that the path names: an absent or hung
// network server cannot make it wait. A symbolic link that leads onto
// another file system is therefore not seen through.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

struct TMountInfo {
  std::u16string MountPoint;  // absolute, no trailing "/" except for "/" itself
  std::string FsType;         // "ext4", "nfs4", "fuse.sshfs" ...
  std::u16string Source;      // "/dev/sda1", "server:/export", "//server/share" ...
};

// The mounts listed in a table in the kernel's mountinfo format; lines that
// do not parse are passed over. Escaped characters (\040 for a blank, \011,
// \012, \134) are restored.
VX_EXPORT std::vector<TMountInfo> ParseMountInfo(std::string_view table);

// The current table; empty when it cannot be read.
VX_EXPORT std::vector<TMountInfo> CurrentMounts();

// Where CurrentMounts reads its table; an empty name restores
// /proc/self/mountinfo. For tests, which cannot mount anything.
VX_EXPORT void SetMountTableFile(std::u16string_view fileName);

// NFS (any version), CIFS, SMB3, SSHFS, 9P and AFS.
VX_EXPORT bool IsNetworkFileSystemType(std::string_view fsType);

// The path made absolute against the current folder, with "." and ".." and
// repeated delimiters resolved in its text ("\" is read as "/").
VX_EXPORT std::u16string LexicallyAbsolutePath(std::u16string_view path);

// The mount holding `path`: the one with the longest mount point that is
// the path or a folder above it; when a mount point was mounted over, the
// later mount. False when the table is empty or the path is empty.
VX_EXPORT bool MountOfPath(const std::vector<TMountInfo>& mounts, std::u16string_view path, TMountInfo& mount);

// The path is itself a mount point of the current table.
VX_EXPORT bool IsMountPoint(std::u16string_view path);

// The label of the file system mounted from a block device, as the system's
// by-label links give it; empty when it has none or cannot be found.
VX_EXPORT std::u16string VolumeLabelOf(const TMountInfo& mount);

}  // namespace vx
