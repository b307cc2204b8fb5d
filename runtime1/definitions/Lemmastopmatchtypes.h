#pragma once
// The four kinds of word list that the lemmatiser loads, with their names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

enum TLemmaMatchStopOptions : uint8_t { as_lemma, as_match, as_stop, as_relation };
inline constexpr int kLemmaMatchStopKinds = 4;

// What a tool is to do with a list file of each kind.
enum file_load_type : uint8_t { file_load_unchanged, file_load_it, file_unload_it };

// Translatable names of the processes and of their files ("%s": the file name).
inline constexpr std::array<std::u16string_view, kLemmaMatchStopKinds> LemmaMatchStopnames_of_processes = {
    u"lemmas", u"match list", u"stop list", u"relation list"};
inline constexpr std::array<std::u16string_view, kLemmaMatchStopKinds> LemmaMatchStopFiles = {
    u"lemmas file %s", u"match list file %s", u"stop list file %s", u"relation list file %s"};

// Per kind of list, read and written by the tools; all file_load_unchanged at start.
VX_EXPORT extern std::array<file_load_type, kLemmaMatchStopKinds> file_reload;

// LemmaMatchStopFiles[kind] filled with `s`; empty for a kind outside the four.
VX_EXPORT std::u16string LemmaMatchStopFileTypeStr(TLemmaMatchStopOptions kind, std::u16string_view s);

}  // namespace vx
