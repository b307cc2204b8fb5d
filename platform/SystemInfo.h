#pragma once
// Facts about the running system that the file helpers ask for: free disk
// space, the text of the last system error, and full path names.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Free space on the file system holding `path`: what an unprivileged caller
// may use, and all that is free. False when the path cannot be examined.
VX_EXPORT bool DiskFreeSpace(const std::u16string& path, uint64_t& freeToCaller, uint64_t& totalFree);

// The system's message for the calling thread's last error (errno).
VX_EXPORT std::u16string LastErrorMessage();

// The absolute form of `path`, with "." and ".." resolved and repeated
// delimiters merged, without a trailing delimiter (except for the root).
// "\" counts as a delimiter, as in names read from stored files. Symbolic
// links are left as they are.
VX_EXPORT std::u16string FullPathName(std::u16string_view path);

// Whether the process's standard error is a terminal (where a progress line
// may be redrawn in place).
VX_EXPORT bool StandardErrorIsTerminal();

}  // namespace vx
