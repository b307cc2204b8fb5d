#include "runtime1/search/Search_parsing.h"

#include <algorithm>

#include "platform/CaseMapping.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {

namespace {

constexpr std::u16string_view kContextMark = u" context:=";

// Unicode's White_Space characters; the internal codes below U+0020 are not among them.
bool IsUnicodeWhiteSpace(char16_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::u16string TrimmedWhiteSpace(std::u16string_view s) {
  size_t first = 0, last = s.size();
  while (first < last && IsUnicodeWhiteSpace(s[first])) ++first;
  while (last > first && IsUnicodeWhiteSpace(s[last - 1])) --last;
  return std::u16string(s.substr(first, last - first));
}

// " * ": its asterisk becomes the any-word code; the spaces stay.
void TranslateAnyWord(std::u16string& s) {
  for (size_t at = s.find(any_word_symbol_char); at != std::u16string::npos; at = s.find(any_word_symbol_char, at))
    s[at + 1] = kAnyWordCode;
}

// The line-end symbol: at the end it becomes a line end after the word, at
// the start (when not also at the end) a line end before it.
void TranslateLineEnd(std::u16string& s) {
  if (s.size() >= crlf_symbol_string.size() && s.ends_with(crlf_symbol_string)) {
    s.resize(s.size() - crlf_symbol_string.size());
    s += kLineEndAfterReadable;
  } else if (s.starts_with(crlf_symbol_string)) {
    s.replace(0, crlf_symbol_string.size(), kLineEndBeforeReadable);
  }
}

// The ambiguity mark, then the four case copies, all of one length.
void FinishRecord(TSearch_word_format_rec& rec) {
  rec.ambiguous = rec.typed_in_text != rec.search_text ||
                  std::any_of(rec.search_text.begin(), rec.search_text.end(),
                              [](char16_t c) { return c >= kAnyWordCode && c <= kNotCode; });
  rec.copies[unchanged_copy] = rec.search_text;
  rec.copies[upper_copy] = UpperCaseLocale(rec.search_text, kLocaleInvariant);
  rec.copies[lower_copy] = LowerCaseLocale(rec.search_text, kLocaleInvariant);
  rec.copies[title_copy].clear();
  if (!rec.copies[upper_copy].empty())
    rec.copies[title_copy] = rec.copies[upper_copy].substr(0, 1) + rec.copies[lower_copy].substr(1);
}

}  // namespace

void Parse_SWChunk(const TIgnore_tag_type& tags, bool& containsATag, std::u16string& searchWord,
                   TMySearchFlags& flags) {
  flags = FlagsFromSW(searchWord);
  Parse_Retain(searchWord, kParkBase);
  TranslateAnyWord(searchWord);
  DoMainParse_Translates(searchWord);
  TranslateLineEnd(searchWord);
  containsATag = ContainsPairedTagMarkup(tags, searchWord);
  searchWord = VXFormattedReadableStringToWorkString(searchWord);
  Parse_Restore(searchWord, kParkBase);
}

void Parsed_SearchWord(const TIgnore_tag_type& tags, std::u16string& searchWord, TSearch_word_format_rec& rec) {
  rec = TSearch_word_format_rec{};
  rec.typed_in_text = searchWord;
  if (const size_t at = searchWord.find(kContextMark); at != std::u16string::npos) {
    rec.has_file_based_context_word = true;
    rec.sw_context_needed = searchWord.substr(at + kContextMark.size());
    searchWord.resize(at);
  }
  std::u16string chunk = searchWord;
  Parse_SWChunk(tags, rec.contains_a_tag, chunk, rec.flags);
  rec.search_text = TrimmedWhiteSpace(chunk);
  FinishRecord(rec);
}

void UnParsed_SearchWord(std::u16string& searchWord, TSearch_word_format_rec& rec) {
  rec = TSearch_word_format_rec{};
  rec.typed_in_text = searchWord;
  rec.flags = FlagsFromSW(searchWord);
  rec.search_text = searchWord;
  FinishRecord(rec);
}

std::unique_ptr<TStringList> SplitSWList(std::u16string& list, bool split) {
  auto items = std::make_unique<TStringList>();
  if (!split) {
    items->Add(list);
    return items;
  }
  // 1-based index i from 2 while i < length: a slash with no double quote on
  // either side ends an item, unless a backslash follows it: "/\" is the
  // line-end symbol at the end or the start of a word, never a separator.
  size_t i = 2;
  while (i < list.size()) {
    if (list[i - 1] == u'/' && list[i - 2] != u'"' && list[i] != u'"' && list[i] != u'\\') {
      items->Add(list.substr(0, i - 1));
      list.erase(0, i);
      i = 2;
    } else {
      ++i;
    }
  }
  if (!list.empty()) items->Add(list);
  return items;
}

}  // namespace vx
