#pragma once
// Finding one function in a shared library.
#include <cstdint>
#include <string_view>

#include "platform/Export.h"

namespace vx {

struct Tlibrary_rec {
  void* FPointer = nullptr;  // the function found, or null
  uint32_t Hinst = 0;        // the loaded library, or 0
};

// Loads the library and looks the function up. Nothing is reported: a
// library that cannot be loaded leaves Hinst 0, a missing function leaves
// FPointer null (the library then stays loaded until closed).
VX_EXPORT Tlibrary_rec FindLibraryFunction(std::u16string_view libraryName, std::u16string_view functionName);
// Releases the library, zeroes both fields and says whether the release
// succeeded.
VX_EXPORT bool CloseLibraryFunction(Tlibrary_rec& rec);

}  // namespace vx
