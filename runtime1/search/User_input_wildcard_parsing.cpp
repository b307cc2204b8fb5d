/*
 * Replaces the wildcard symbols of typed text with internal one-character codes. Parse_Translate
 * overwrites the first character of each match, and DoMainParse_Translates runs it once per
 * symbol. Parse_Retain parks quoted forms as single codes before those passes, and Parse_Restore,
 * given the same base, writes back their bare symbols.
 */
#include "runtime1/search/User_input_wildcard_parsing.h"

namespace vx {

namespace {

// Every occurrence of `from`, left to right, becomes `to`.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  // An empty pattern would match everywhere.
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The bare symbol of a quoted form.
std::u16string BareSymbol(std::u16string_view quotedForm) {
  std::u16string s;
  for (char16_t c : quotedForm)
    if (c != u'"' && c != u' ' && c != u'\t') s += c;
  return s;
}

}  // namespace

// Example: with a three-unit pattern, "}}}}" matches at 0, the search resumes at 0 and finds the
// match at 1, and the result is two codes followed by "}}".
bool Parse_Translate(std::u16string& text, std::u16string_view find, char16_t code) {
  // Overwriting with the same first character would leave the match in place forever.
  if (find.empty() || find.front() == code) return false;
  bool replaced = false;
  // Each pass looks again from where the last replacement could still reach.
  for (size_t at = text.find(find); at != std::u16string::npos;
       at = text.find(find, at + 1 >= find.size() ? at + 1 - find.size() : 0)) {
    text[at] = code;
    replaced = true;
  }
  return replaced;
}

void Parse_RetainOne(std::u16string& text, char16_t code, std::u16string_view quotedForm) {
  ReplaceAll(text, quotedForm, std::u16string_view(&code, 1));
}

void Parse_RestoreOne(std::u16string& text, char16_t code, std::u16string_view quotedForm) {
  ReplaceAll(text, std::u16string_view(&code, 1), BareSymbol(quotedForm));
}

// The code for each form is the base plus its table index, so Parse_Restore must get the same
// base.
void Parse_Retain(std::u16string& text, int base) {
  for (size_t i = 0; i < kQuotedForms.size(); ++i)
    Parse_RetainOne(text, static_cast<char16_t>(base + static_cast<int>(i)), kQuotedForms[i]);
}

void Parse_Restore(std::u16string& text, int base) {
  for (size_t i = 0; i < kQuotedForms.size(); ++i)
    Parse_RestoreOne(text, static_cast<char16_t>(base + static_cast<int>(i)), kQuotedForms[i]);
}

bool DoMainParse_Translates(std::u16string& text) {
  // The single-character symbols go before the any-string symbol; the return reflects only that
  // last pass.
  Parse_Translate(text, u"^", kOneLetterCode);
  Parse_Translate(text, u"#", kDigitsCode);
  Parse_Translate(text, u"*", kStarCode);
  Parse_Translate(text, u"?", kOneCharCode);
  return Parse_Translate(text, any_string_symbol_str, kAnyStringCode);
}

bool ContainsPairedTagMarkup(const TIgnore_tag_type& tags, std::u16string& text) {
  bool found = false;
  // A closing character is checked only while an opening has been found, and a missing one clears
  // the answer even when an earlier kind set it.
  for (size_t k = 0; k < 6; ++k) {
    const char16_t opening = tags[tag_on][k];
    const char16_t closing = tags[tag_off][k];
    if (opening != 0 && Parse_Translate(text, std::u16string_view(&opening, 1), kTagOnCode)) found = true;
    if (found && closing != 0 && !Parse_Translate(text, std::u16string_view(&closing, 1), kTagOffCode))
      found = false;
  }
  return found;
}

std::u16string TagWildcardConverted(std::u16string_view pattern) {
  std::u16string text(pattern);
  for (const auto& row : tag_wildcards_converters) {
    const char16_t symbol = row[original_char];
    const std::u16string quoted = {u'"', symbol, u'"'};
    if (const size_t at = text.find(quoted); at != std::u16string::npos) {
      // The later quote is erased first so that `at` still points at the first.
      text.erase(at + 2, 1);
      text.erase(at, 1);
    } else if (const size_t bare = text.find(symbol); bare != std::u16string::npos) {
      text[bare] = row[replacement_char];
    }
  }
  return text;
}

}  // namespace vx
