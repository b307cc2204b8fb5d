#pragma once
// The symbols of typed search words and tag patterns, their internal codes,
// and the small replacement routines that translate one into the other.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// Any one whole word: space, asterisk, space.
inline constexpr std::u16string_view any_word_symbol_char = u" * ";
// Any string: translated, but compared by the scanner as an ordinary character.
inline constexpr std::u16string_view any_string_symbol_str = u"}}}";
// A line end before or after the word: slash, backslash.
inline constexpr std::u16string_view crlf_symbol_string = u"/\\";

// Internal codes of a parsed search text (typed text never holds codes below U+0020).
inline constexpr char16_t kAnyStringCode = 0x0015;
inline constexpr char16_t kTagOffCode = 0x0018;
inline constexpr char16_t kTagOnCode = 0x0019;
inline constexpr char16_t kAnyWordCode = 0x001A;
inline constexpr char16_t kDigitsCode = 0x001B;
inline constexpr char16_t kOneCharCode = 0x001C;
inline constexpr char16_t kStarCode = 0x001D;
inline constexpr char16_t kOneLetterCode = 0x001E;
inline constexpr char16_t kNotCode = 0x001F;
// The line-end symbol becomes one of these. A buffer marks every line end as
// the pair kLineEndAfterCode, kLineEndBeforeCode: in place of a CR LF, and in
// place of a lone LF or CR with the second code added after it (so that a
// text with one-character line ends gets both codes too; the example host's
// text reader does this, cli/Text_files.h). Both codes keep the control class
// in the type array, so word boundaries are unchanged. "dog/\" then finds
// "dog" at the end of a line and "/\dog" finds it at the start of one,
// whatever the text's line ends.
inline constexpr char16_t kLineEndAfterCode = 0x0013;
inline constexpr char16_t kLineEndBeforeCode = 0x0010;
// The readable codes that stand for them while a word is parsed.
inline constexpr std::u16string_view kLineEndAfterReadable = u"#x13;";
inline constexpr std::u16string_view kLineEndBeforeReadable = u"#x10;";

enum tag_wildcards_type : uint8_t { not_type, any_letter_type, asterisk_type, question_type, hash_type };
enum tag_conversion_type : uint8_t { original_char, replacement_char };
// Each tag-pattern wildcard and its internal code, indexed by both enumerations.
inline constexpr std::array<std::array<char16_t, 2>, 5> tag_wildcards_converters = {{
    {u'~', kNotCode},
    {u'^', kOneLetterCode},
    {u'*', kStarCode},
    {u'?', kOneCharCode},
    {u'#', kDigitsCode},
}};

// The symbols that stand for themselves between double quotes, in index
// order; while a word is parsed, quoted form i is parked as kParkBase + i.
inline constexpr std::array<std::u16string_view, 11> kQuotedForms = {
    u"\"^\"", u"\"/\"", u"\"*\"", u"\"==\"", u"\"?\"", u"\":\\\"", u"\"<\"", u"\">\"", u"\"#\"", u"\"}}}\"",
    u"\"/\\\""};
inline constexpr int kParkBase = 0xE000;

// Overwrites the first character of every occurrence of `find` with `code`,
// one occurrence at a time from the left. True when anything was replaced.
// Nothing happens for an empty `find` or a code equal to its first character.
VX_EXPORT bool Parse_Translate(std::u16string& text, std::u16string_view find, char16_t code);

// Replaces every occurrence of `quotedForm` by the single character `code`.
VX_EXPORT void Parse_RetainOne(std::u16string& text, char16_t code, std::u16string_view quotedForm);
// Replaces every `code` by the bare symbol of `quotedForm` (white space
// trimmed, double quotes removed).
VX_EXPORT void Parse_RestoreOne(std::u16string& text, char16_t code, std::u16string_view quotedForm);
// Both for every quoted form i, with the code base + i.
VX_EXPORT void Parse_Retain(std::u16string& text, int base);
VX_EXPORT void Parse_Restore(std::u16string& text, int base);

// "^" "#" "*" "?" become their codes; the first brace of every "}}}" becomes
// U+0015. True when "}}}" occurred.
VX_EXPORT bool DoMainParse_Translates(std::u16string& text);

// Replaces the tag characters in use by U+0019 (opening) and U+0018 (closing);
// true when, after the last kind of tag looked at, an opening character was
// found and its closing character too.
VX_EXPORT bool ContainsPairedTagMarkup(const TIgnore_tag_type& tags, std::u16string& text);

// Converts the first occurrence of each wildcard of a tag pattern to its code,
// or, when it stands between double quotes, keeps it literally without them.
VX_EXPORT std::u16string TagWildcardConverted(std::u16string_view pattern);

}  // namespace vx
