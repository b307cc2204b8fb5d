#pragma once
// Shared libraries loaded at run time (dlopen underneath). Handles are small
// non-zero numbers, as library handles are 32-bit values in the callers'
// records; 0 means "none". Loading the same library twice gives the same
// handle, which must then be released twice.
#include <cstdint>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Loads a library by file name (a name without "/" is searched for the way
// the system's loader searches). 0 when it cannot be loaded.
VX_EXPORT uint32_t LoadSharedLibrary(std::u16string_view fileName);
// The address of an exported symbol, or null (also for an unknown handle).
VX_EXPORT void* FindSharedLibrarySymbol(uint32_t handle, std::u16string_view name);
// Releases one load of the library; false for an unknown handle or when the
// system refuses.
VX_EXPORT bool FreeSharedLibrary(uint32_t handle);

}  // namespace vx
