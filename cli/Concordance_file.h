#pragma once
// The stored concordance file that `verbex concord --save` writes: a result
// file of the concordancer (tool 1) holding a concordance list.
//
// Layout, little-endian, after the suite's 57-byte header (signature 36,
// label "Concordance32"):
//   text settings (textsett_rec32, 3028 bytes: the locale, Unicode texts)
//   concordance settings (TConcSettingsRec32, 2580 bytes: the search,
//     context and avoided words as typed, the horizons, the sort keys, the
//     line count and the words of the texts)
//   search words: a 32-bit count, then per word a counted wide string
//     "typed<TAB>hits<TAB>language", as search-word lists store themselves
//   texts: a 32-bit count, then each text's path as a counted wide string
//   lines: a 32-bit count, then per line: text index (32 bits), search word
//     index (32 bits), the hit's position in its text (64 bits, 0-based, in
//     UTF-16 units), the words before it (64 bits), then the left context,
//     the hit and the right context as counted wide strings.
// Counted wide strings are a signed 32-bit length in UTF-16 units, then the
// UTF-16LE units. The file is written whole beside its name and then put in
// place, so a failed save leaves any older file as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime1/definitions/Wdef.h"

namespace vx::cli {

struct TStoredConcordance {
  textsett_rec32 textSettings;
  TConcSettingsRec32 settings;
  struct Word {
    std::u16string typed;
    int32_t hits = 0;
  };
  std::vector<Word> words;
  std::vector<std::u16string> texts;
  struct Line {
    int32_t text = 0;
    int32_t word = 0;
    int64_t position = 0;
    int64_t wordsBefore = 0;
    std::u16string left, hit, right;
  };
  std::vector<Line> lines;
};

// Copies at most 80 units of `text` into a fixed search-word field, zero-terminated.
void SetSearchWordField(search_word_type32& field, std::u16string_view text);
std::u16string SearchWordField(const search_word_type32& field);

// False with a message when the file cannot be written.
bool SaveConcordance(const std::u16string& path, const TStoredConcordance& c, std::u16string& error);
// False with a message when the file is no stored concordance, or is
// damaged or cut short; `c` then holds nothing useful.
inline constexpr std::u16string_view kNotAStoredConcordance = u"not a stored concordance";
bool LoadConcordance(const std::u16string& path, TStoredConcordance& c, std::u16string& error);

}  // namespace vx::cli
