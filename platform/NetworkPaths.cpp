#include "platform/NetworkPaths.h"

#include <sys/vfs.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "platform/Mounts.h"

namespace vx {

namespace {

// File-system magic numbers of network file systems (linux/magic.h).
constexpr std::array<uint32_t, 9> kNetworkMagics = {
    0x6969u,      // NFS
    0x517Bu,      // SMB
    0xFF534D42u,  // CIFS
    0xFE534D42u,  // SMB2
    0x5346414Fu,  // AFS
    0x73757245u,  // Coda
    0x01021997u,  // 9P
    0x00C36400u,  // Ceph
    0x0BD00BD0u,  // Lustre
};

}  // namespace

bool IsOnNetworkShare(std::u16string_view path) {
  struct statfs info {};
  if (statfs(ToSystemPath(path).c_str(), &info) != 0) return false;
  const auto magic = static_cast<uint32_t>(info.f_type);
  for (uint32_t m : kNetworkMagics) {
    if (m == magic) return true;
  }
  return false;
}

bool IsNetworkPath(std::u16string_view path) {
  TMountInfo mount;
  return MountOfPath(CurrentMounts(), path, mount) && IsNetworkFileSystemType(mount.FsType);
}

}  // namespace vx
