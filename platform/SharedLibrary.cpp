/*
 * Keeps a table of dlopen handles behind small numbers. A load looks up the library pointer, so a
 * repeat load raises its count and returns the same number. A free drops one count, erasing the
 * entry at zero, and calls dlclose every time, matching each dlopen.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/UString.h"

namespace vx {
namespace {

struct Loaded {
  void* library;
  int loads;
};

// Handles given out, keyed by handle, with the number of loads each holds.
struct LibraryTable {
  std::mutex lock;
  // Ordered by handle; lookups by library pointer scan the whole map.
  std::map<uint32_t, Loaded> byHandle;
  uint32_t next = 1;
};

LibraryTable& Table() {
  static LibraryTable table;
  return table;
}

}  // namespace

uint32_t LoadSharedLibrary(std::u16string_view fileName) {
  if (fileName.empty()) return 0;
  void* library = ::dlopen(Utf16ToFileName(fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return 0;
  LibraryTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  for (auto& [handle, loaded] : t.byHandle) {
    if (loaded.library == library) {
      ++loaded.loads;
      return handle;
    }
  }
  while (t.next == 0 || t.byHandle.count(t.next)) ++t.next;
  const uint32_t handle = t.next++;
  t.byHandle[handle] = Loaded{library, 1};
  return handle;
}

void* FindSharedLibrarySymbol(uint32_t handle, std::u16string_view name) {
  LibraryTable& t = Table();
  void* library;
  {
    std::lock_guard<std::mutex> guard(t.lock);
    const auto it = t.byHandle.find(handle);
    if (it == t.byHandle.end()) return nullptr;
    library = it->second.library;
  }
  // The handle is checked first, so both an unknown handle and an empty name give null.
  if (name.empty()) return nullptr;
  return ::dlsym(library, Utf16ToUtf8(name).c_str());
}

bool FreeSharedLibrary(uint32_t handle) {
  LibraryTable& t = Table();
  void* library;
  {
    std::lock_guard<std::mutex> guard(t.lock);
    const auto it = t.byHandle.find(handle);
    if (it == t.byHandle.end()) return false;
    library = it->second.library;
    if (--it->second.loads == 0) t.byHandle.erase(it);
  }
  return ::dlclose(library) == 0;
}

}  // namespace vx
