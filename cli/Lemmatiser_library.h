#pragma once
// The lemmatiser library as the example host's commands use it: loaded with
// dlopen from the program's own folder (the build tree), else from the
// libraries' folder of an installed tree, and called through its exports,
// as any tool would. Call it from one thread only.
#include <cstdint>
#include <string>

#include "lemmatiser/VX7VerbexLemmatiser.h"

namespace vx::cli {

class TLemmatiserLibrary {
 public:
  TLemmatiserLibrary();
  ~TLemmatiserLibrary();
  TLemmatiserLibrary(const TLemmatiserLibrary&) = delete;
  TLemmatiserLibrary& operator=(const TLemmatiserLibrary&) = delete;

  // The library was found with the exports used here.
  bool Ready() const { return loaded_one_ != nullptr && found_in_the_list_ != nullptr; }
  // Loads a list of kind as_lemma or as_stop into the word-list tool's slot.
  // Without case, entries are upper-cased for `lcid` and must be looked up
  // upper-cased.
  bool Load(const std::u16string& list, uint8_t kind, bool caseSensitive, uint32_t lcid);
  // The head word of a variant; null when the word is none (valid until the next call).
  const char16_t* HeadWord(const std::u16string& word) const;
  // The word is in the stop list.
  bool IsStopWord(const std::u16string& word) const;

 private:
  template <class Fn>
  void Find(Fn& fn, std::u16string_view name);

  uint32_t handle_ = 0;
  LoadedOneFn loaded_one_ = nullptr;
  FoundInTheListFn found_in_the_list_ = nullptr;
};

}  // namespace vx::cli
