/*
 * Decides whether context words or words to avoid lie near a hit, by walking word boundaries in
 * UTF-16 text and running the search scanner over the stretches found. Word units are letters or
 * digits by their character type; the boundary helpers find where words start and end, and collect
 * the words on either side of a position. TContextWords takes typed lists, refuses forms it cannot
 * check, and keeps wanted and avoided words apart. AnyIn then asks FoundIn about each stored word
 * in the windows left and right of a hit.
 */
#include "cli/Concord_context.h"

#include "platform/CharTypes.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/search/Search_engines.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

bool IsWordUnit(char16_t c) { return (CharType(CT_CTYPE1, c) & kLetterOrDigitMask) != 0; }

// Walks back over word units, so a position inside or just after a word moves to that word's first
// unit.
size_t WordStartAt(std::u16string_view text, size_t pos) {
  while (pos > 0 && IsWordUnit(text[pos - 1])) --pos;
  return pos;
}

size_t WordEndAt(std::u16string_view text, size_t end) {
  while (end < text.size() && IsWordUnit(text[end])) ++end;
  return end;
}

// Skips separators, then a whole word, n times. For "cat and dog" from 8 with n 2 it passes "and"
// to 4 and then "cat" to 0. It stops at 0 when the text runs out first, and n 0 returns pos
// unchanged.
size_t NthWordStartBefore(std::u16string_view text, size_t pos, size_t n) {
  for (size_t found = 0; found < n; ++found) {
    while (pos > 0 && !IsWordUnit(text[pos - 1])) --pos;
    if (pos == 0) return 0;
    pos = WordStartAt(text, pos);
  }
  return pos;
}

// Gives npos when the nth word is not reached or ends at the text's end, so the caller cannot
// mistake a cut or absent word for a complete one.
size_t NthWordEndAfter(std::u16string_view text, size_t pos, size_t n) {
  for (size_t found = 0; found < n; ++found) {
    while (pos < text.size() && !IsWordUnit(text[pos])) ++pos;
    pos = WordEndAt(text, pos);
    if (pos >= text.size()) return std::u16string_view::npos;
  }
  return pos;
}

// Words come back nearest first, the reverse of text order, and there are fewer than n when the
// start is reached.
std::vector<std::u16string_view> WordsBefore(std::u16string_view text, size_t pos, size_t n) {
  std::vector<std::u16string_view> words;
  while (words.size() < n) {
    while (pos > 0 && !IsWordUnit(text[pos - 1])) --pos;
    if (pos == 0) break;
    const size_t start = WordStartAt(text, pos);
    words.push_back(text.substr(start, pos - start));
    pos = start;
  }
  return words;
}

// Unlike WordsBefore, the words come back in text order.
std::vector<std::u16string_view> WordsAfter(std::u16string_view text, size_t pos, size_t n) {
  std::vector<std::u16string_view> words;
  while (words.size() < n) {
    while (pos < text.size() && !IsWordUnit(text[pos])) ++pos;
    if (pos >= text.size()) break;
    const size_t end = WordEndAt(text, pos);
    words.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// Returns the reason a word is refused, or an empty string when it can be searched. asContext
// turns on the checks that apply only to context words.
std::u16string UnsupportedForm(const TSearch_word_format_rec& word, bool asContext) {
  const std::u16string& t = word.search_text;
  const std::u16string quoted = u"\"" + word.typed_in_text + u"\"";
  if (t.find(kAnyStringCode) != std::u16string::npos)
    return u"the any-string symbol \"}}}\" in " + quoted + u" is not supported";
  if (word.has_file_based_context_word && asContext)
    return u"a context word cannot have a context word of its own: " + quoted;
  if (word.has_file_based_context_word && word.flags.Contains(mySW_To_Avoid))
    return u"an avoided word cannot have a context word: " + quoted;
  if (asContext && t.find_first_of(std::u16string{kLineEndAfterCode, kLineEndBeforeCode}) != std::u16string::npos)
    return u"the line-end symbol \"/\\\" is not supported in a context word: " + quoted;
  return {};
}

// All or nothing: the first refused word returns its reason before any word of this list is
// stored.
std::u16string TContextWords::Add(const std::u16string& typed) {
  TContextWordItems items(TIgnore_tag_type{}, lcid_, true);
  items.AddedSearchWords(typed);
  std::vector<TSearch_word_format_rec> wanted, avoided;
  for (int32_t i = 0; i < items.Count(); ++i) {
    TSearch_word_format_rec w = *items.GetPtr(i);
    if (const std::u16string refusal = UnsupportedForm(w, true); !refusal.empty()) return refusal;
    (w.flags.Contains(mySW_To_Avoid) ? avoided : wanted).push_back(w);
  }
  for (auto& w : wanted) wanted_.push_back(std::move(w));
  for (const auto& w : avoided) AddAvoided(w);
  return {};
}

// The avoid flag is cleared on the stored copy so that it is matched like any wanted word; being
// in avoided_ is what marks it.
void TContextWords::AddAvoided(const TSearch_word_format_rec& word) {
  avoided_.push_back(word);
  avoided_.back().flags.Exclude(mySW_To_Avoid);
}

std::u16string TContextWords::Typed(bool avoided) const {
  std::u16string all;
  for (const auto& w : avoided ? avoided_ : wanted_) {
    if (!all.empty()) all += u'/';
    all += w.typed_in_text;
  }
  return all;
}

bool TContextWords::AnyIn(bool avoided, std::u16string_view left, std::u16string_view right) const {
  for (const auto& w : avoided ? avoided_ : wanted_)
    if (FoundIn(w, left) || FoundIn(w, right)) return true;
  return false;
}

// The scanner over the window alone: the window begins and ends at word
// boundaries, so a bounded word is found in it exactly where it is a whole
// word of the text.
bool TContextWords::FoundIn(const TSearch_word_format_rec& word, std::u16string_view window) const {
  const size_t n = window.size();
  if (n == 0 || word.search_text.empty()) return false;
  types_.assign(n + 2, 0);
  GetStringTypeExNT2000(true, lcid_, CT_CTYPE1, window.data(), static_cast<int>(n), types_.data());
  // In a case-sensitive search all three case copies are the unchanged text, so the scanner
  // compares only that form.
  const bool cs = caseSensitive_ || word.flags.Contains(myCaseIsSensitive);
  const std::u16string& lower = cs ? word.copies[unchanged_copy] : word.copies[lower_copy];
  const std::u16string& upper = cs ? lower : word.copies[upper_copy];
  const std::u16string& title = cs ? lower : word.copies[title_copy];
  uint32_t hitChars = 0, exact = 0;
  TSearchStatsRec stats;
  bool inHeading = false;
  return NewFindWantedInBuffer(window.data(), static_cast<uint32_t>(n), types_.data(), types_.data(),
                               types_.data() + n + 1, upper.data(), lower.data(), title.data(),
                               static_cast<uint32_t>(word.search_text.size()), cs,
                               word.flags.Contains(myLeftBounded), word.flags.Contains(myRightBounded), true, false,
                               false, hitChars, exact, stats, inHeading, false, false, false, false) != nullptr;
}

}  // namespace vx::cli
