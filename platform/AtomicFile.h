#pragma once
// Files written so that a crash or a full disk never leaves a half-written
// file behind: the bytes go to a temporary file in the target's folder, are
// flushed to the disk, and the temporary file is then renamed over the
// target in one step. Readers see the old file or the new one, never a mix.
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Replaces (or creates) `path` with `bytes`. A new file gets the permission
// bits `mode` less the process's umask; a replaced file keeps its own. False,
// with the previous file untouched, when any step fails.
VX_EXPORT bool WriteFileAtomically(std::u16string_view path, std::string_view bytes, unsigned mode = 0666);

// Creates `path` holding `bytes` with exactly the permission bits `mode`,
// only when no file (nor link) of that name exists; the file appears whole
// or not at all. False when it exists or cannot be made.
VX_EXPORT bool CreateFileExclusively(std::u16string_view path, std::string_view bytes, unsigned mode);

// The user could create `path` (a folder, which need not exist yet): the
// nearest item at or above it that exists is a folder this user may write
// into. False for an empty or relative path.
VX_EXPORT bool CanCreateFolderAt(std::u16string_view path);

}  // namespace vx
