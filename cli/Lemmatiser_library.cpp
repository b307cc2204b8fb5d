/*
 * Opens the lemmatiser shared library at construction, trying the build-tree name beside the
 * executable first, then the installed name relative to the same folder. It then looks up two
 * exports; Ready is true only when both were found. Every list load and lookup uses slot 0.
 */
#include "cli/Lemmatiser_library.h"

#include "platform/Files.h"
#include "platform/SharedLibrary.h"
#include "platform/UString.h"
#include "VerbexVersion.h"

namespace vx::cli {

namespace {
constexpr uint8_t kSlot = 0;  // the word-list tool's slot
}

TLemmatiserLibrary::TLemmatiserLibrary() {
  std::u16string folder = IncludeTrailingPathDelimiter(ExtractFilePath(ExecutableFileName()));
  handle_ = LoadSharedLibrary(folder + u"libVX7VerbexLemmatiser.so");
  // The installed name is tried only when the build-tree library did not open.
  if (handle_ == 0) handle_ = LoadSharedLibrary(folder + Utf8ToUtf16(VERBEX_INSTALLED_LEMMATISER));
  Find(loaded_one_, u"LoadedOne");
  Find(found_in_the_list_, u"FoundInTheList");
}

TLemmatiserLibrary::~TLemmatiserLibrary() {
  // Releases the library only when one was opened.
  if (handle_ != 0) FreeSharedLibrary(handle_);
}

template <class Fn>
void TLemmatiserLibrary::Find(Fn& fn, std::u16string_view name) {
  fn = reinterpret_cast<Fn>(FindSharedLibrarySymbol(handle_, name));
}

bool TLemmatiserLibrary::Load(const std::u16string& list, uint8_t kind, bool caseSensitive, uint32_t lcid) {
  return loaded_one_(kSlot, list.c_str(), kind, {}, {}, lcid, caseSensitive ? 1 : 0, 0) != 0;
}

const char16_t* TLemmatiserLibrary::HeadWord(const std::u16string& word) const {
  // A null result means the word is no variant. A non-null one points at a string owned by the
  // library.
  return static_cast<const char16_t*>(found_in_the_list_(kSlot, word.c_str(), 1, as_lemma));
}

bool TLemmatiserLibrary::IsStopWord(const std::u16string& word) const {
  return found_in_the_list_(kSlot, word.c_str(), 1, as_stop) != nullptr;
}

}  // namespace vx::cli
