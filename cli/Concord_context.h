#pragma once
// The words around a concordance hit: finding them in the text, and context
// words (which a hit must have near it) and avoided words (which it must
// not), looked for within a horizon of words on each side.
//
// A word here is a run of letters and digits (the search engine's
// classification of each UTF-16 unit); anything else separates words. The
// hit's own word is not part of its context: the left words end where the
// word holding the hit's first character begins, the right words start
// where the word holding its last character ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime1/definitions/Wdef.h"

namespace vx::cli {

// Whether a UTF-16 unit belongs to a word.
bool IsWordUnit(char16_t c);

// The start of the word that holds text[pos - 1], or pos when that is no
// word character: where the hit's own word begins.
size_t WordStartAt(std::u16string_view text, size_t pos);
// The end of the word that holds text[end] when it continues there.
size_t WordEndAt(std::u16string_view text, size_t end);

// Where the n-th word wholly before `pos` begins; 0 when the text holds
// fewer (and `pos` when n is 0).
size_t NthWordStartBefore(std::u16string_view text, size_t pos, size_t n);
// Just past the n-th word at or after `pos` (`pos` when n is 0); npos when
// the text holds fewer words, or the n-th runs to its end, so that more text
// could still lengthen it.
size_t NthWordEndAfter(std::u16string_view text, size_t pos, size_t n);

// Up to n words before `pos`, nearest first (L1, L2, ...), and after `pos`
// (R1, R2, ...).
std::vector<std::u16string_view> WordsBefore(std::u16string_view text, size_t pos, size_t n);
std::vector<std::u16string_view> WordsAfter(std::u16string_view text, size_t pos, size_t n);

// How many words on each side of a hit its context words are looked for in.
struct THorizons {
  int32_t left = 5;
  int32_t right = 5;
};
inline constexpr int32_t kMaxHorizon = 25;

// Parsed context words, each wanted or avoided ("~" before it). Typed text
// is split at "/" and parsed as search words are; the any-string symbol, the
// line-end symbol and a context word of a context word are refused.
class TContextWords {
 public:
  TContextWords(uint32_t lcid, bool caseSensitive) : lcid_(lcid), caseSensitive_(caseSensitive) {}

  // Adds the words of `typed`; an error message (and nothing added) when a
  // form is refused, empty otherwise.
  std::u16string Add(const std::u16string& typed);
  // Adds a parsed search word as avoided.
  void AddAvoided(const TSearch_word_format_rec& word);

  bool HasWanted() const { return !wanted_.empty(); }
  bool Empty() const { return wanted_.empty() && avoided_.empty(); }
  // The typed words, joined by "/": the wanted, then the avoided.
  std::u16string Typed(bool avoided) const;

  // Whether any wanted (or avoided) word occurs in `left` or `right`.
  bool AnyIn(bool avoided, std::u16string_view left, std::u16string_view right) const;

 private:
  bool FoundIn(const TSearch_word_format_rec& word, std::u16string_view window) const;

  uint32_t lcid_;
  bool caseSensitive_;
  std::vector<TSearch_word_format_rec> wanted_, avoided_;
  mutable std::vector<uint16_t> types_;
};

// Refusal of a parsed search word the concordance cannot search for as
// typed: an error message, or empty when it is fine. `asContext`: the word
// is a context word.
std::u16string UnsupportedForm(const TSearch_word_format_rec& word, bool asContext);

}  // namespace vx::cli
