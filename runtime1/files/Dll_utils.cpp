/*
 * Wraps the platform's shared-library calls, so that one function's address and its library handle
 * are held together in a Tlibrary_rec until CloseLibraryFunction releases both.
 */
#include "runtime1/files/Dll_utils.h"

#include "platform/SharedLibrary.h"

namespace vx {

Tlibrary_rec FindLibraryFunction(std::u16string_view libraryName, std::u16string_view functionName) {
  Tlibrary_rec rec;
  rec.Hinst = LoadSharedLibrary(libraryName);
  if (rec.Hinst != 0) rec.FPointer = FindSharedLibrarySymbol(rec.Hinst, functionName);
  return rec;
}

bool CloseLibraryFunction(Tlibrary_rec& rec) {
  const bool released = FreeSharedLibrary(rec.Hinst);
  rec = Tlibrary_rec{};
  return released;
}

}  // namespace vx
