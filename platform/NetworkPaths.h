#pragma once
// Whether a file lies on a network share.
#include <string_view>

#include "platform/Export.h"

namespace vx {

// True when `path` (a file or folder that exists) is on a network file
// system (NFS, SMB/CIFS, AFS, Coda, 9P, Ceph, Lustre); false otherwise and
// when the path cannot be examined.
VX_EXPORT bool IsOnNetworkShare(std::u16string_view path);

// True when the mount table puts `path` (which need not exist) on a network
// file system (Mounts.h). The path's text alone decides: nothing on the
// network is touched, so an absent server cannot make the answer wait.
VX_EXPORT bool IsNetworkPath(std::u16string_view path);

}  // namespace vx
