#pragma once
// Concordance lines kept for sorting and saving, the sort keys a user names
// ("L1,R2-,C"), and the aligned layout of a line for a terminal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime1/definitions/Wdef.h"

namespace vx::cli {

// One sort level: the word it compares (cs_left5 .. cs_right5, cs_centre
// for the hit itself) and its direction.
struct TSortKey {
  concordance_sort_type key = cs_centre;
  bool descending = false;
};
inline constexpr size_t kMaxSortKeys = 3;
// The words on each side that sort keys can name.
inline constexpr size_t kSortWordsAround = 5;

// Reads "L1,R1-,C": up to three keys L1..L5, R1..R5 or C (any case), each
// with "-" after it for descending order. False for anything else.
bool ParseSortKeys(std::string_view text, std::vector<TSortKey>& keys);
// The keys written back ("L1,R1-").
std::string SortKeysText(const std::vector<TSortKey>& keys);

// A concordance line: where the hit is, its text cut for display (the
// left context, the hit, the right context), and its sort keys.
struct TConcordLine {
  int32_t file = 0;         // index of the text in the run's list of texts
  int32_t word = 0;         // index of the search word
  int64_t position = 0;     // of the hit's first character in its text, 0-based
  int64_t wordsBefore = 0;  // words of the text before the hit
  std::u16string left, hit, right;
  int64_t sequence = 0;     // order of finding, which equal lines keep
  std::array<std::string, kMaxSortKeys> keys;  // collation keys, one per sort level
};

// The word a sort key names around a hit: `before` holds L1, L2, ...,
// `after` R1, R2, ...; empty when the text has no such word.
std::u16string_view SortWord(concordance_sort_type key, std::u16string_view hitWord,
                             const std::vector<std::u16string_view>& before,
                             const std::vector<std::u16string_view>& after);

// Fills line.keys from the words around the hit, as the locale collates them.
void SetSortKeys(TConcordLine& line, const std::vector<TSortKey>& keys, uint32_t lcid, bool caseSensitive,
                 std::u16string_view hitWord, const std::vector<std::u16string_view>& before,
                 const std::vector<std::u16string_view>& after);

// Sorts the lines by the keys through the suite's three-key sort; lines equal
// on every key keep the order in which they were found.
void SortConcordLines(std::vector<std::unique_ptr<TConcordLine>>& lines, const std::vector<TSortKey>& keys);

// The part of `text` before `hitStart` that fills at most `columns` terminal
// columns, and the part from `hitEnd` on likewise; marks that take no column
// stay with the character they belong to.
struct TKwicParts {
  std::u16string_view left, right;
};
// Control characters below U+0020 count as the spaces they are shown as.
TKwicParts KwicParts(std::u16string_view text, size_t hitStart, size_t hitEnd, size_t columns);
// The columns a text takes as the command shows it.
size_t ShownColumns(std::u16string_view text);

}  // namespace vx::cli
