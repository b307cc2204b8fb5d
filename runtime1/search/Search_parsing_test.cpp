/*
 * Checks the search-word parse from start to finish and the wildcard routines beneath it.
 * Table-driven cases run typed words through Parsed_SearchWord with one or two tag kinds set up by
 * the helpers below. They compare the search text, flags, ambiguity and tag result. Further tests
 * cover the context split, the case copies, the unparsed path, the slash split, and the replace,
 * park-and-restore, tag and tag-pattern routines one by one.
 */
#include "runtime1/search/Search_parsing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime1/search/User_input_wildcard_parsing.h"

namespace vx {
namespace {

using Flags = TMySearchFlags;
// The flags of a word with no edge symbol: bounded on both sides, as "dog" shows, while a leading
// or trailing asterisk drops one of the two.
const Flags kBoth{myLeftBounded, myRightBounded};

// Only slot 0 of each row is set; the zero slots that remain are skipped by
// ContainsPairedTagMarkup.
TIgnore_tag_type AngleTags() {
  TIgnore_tag_type tags{};
  tags[tag_on][0] = u'<';
  tags[tag_off][0] = u'>';
  return tags;
}

// The square kind sits in slot 1, so it is looked at after the angle kind and decides the final
// answer.
TIgnore_tag_type AngleAndSquareTags() {
  TIgnore_tag_type tags = AngleTags();
  tags[tag_on][1] = u'[';
  tags[tag_off][1] = u']';
  return tags;
}

TEST(Parsed_SearchWord, TranslatesEdgesWildcardsTagsAndCodes) {
  struct Case {
    std::u16string typed, text;
    Flags flags;
    bool ambiguous, tag;
  };
  const std::vector<Case> cases = {
      {u"dog", u"dog", kBoth, false, false},
      {u"*ing", u"ing", {myRightBounded}, true, false},
      {u"dog*", u"dog", {myLeftBounded}, true, false},
      {u"==Dog==", u"Dog", {myLeftBounded, myRightBounded, myCaseIsSensitive}, true, false},
      {u"~cat", u"cat", {mySW_To_Avoid, myLeftBounded, myRightBounded}, true, false},
      {u"==Dog", u"==Dog", kBoth, false, false},
      {u"big * dog", u"big \x1A" u" dog", kBoth, true, false},
      {u"d?g", u"d\x1C" u"g", kBoth, true, false},
      {u"d\"?\"g", u"d?g", kBoth, true, false},  // quoted: literal, but the text changed
      {u"a^b#c*d", u"a\x1E" u"b\x1B" u"c\x1D" u"d", kBoth, true, false},
      {u"\"*\"x\"#\"", u"*x#", kBoth, true, false},
      {u"a}}}b", u"a\x15" u"}}b", kBoth, true, false},
      {u"a\"}}}\"b", u"a}}}b", kBoth, true, false},
      {u"<b>dog", u"\x19" u"b\x18" u"dog", kBoth, true, true},
      {u"<b dog", u"\x19" u"b dog", kBoth, true, false},  // no closing character
      {u"a{CHR(66)}c", u"aBc", kBoth, true, false},
      // The line-end symbol: after the word, before it, and both (the trailing rule only).
      {u"dog/\\", u"dog\x13", kBoth, true, false},
      {u"/\\dog", u"\x10" u"dog", kBoth, true, false},
      {u"/\\dog/\\", u"/\\dog\x13", kBoth, true, false},
      {u"\"/\\\"dog", u"/\\dog", kBoth, true, false},
      // White space is trimmed, the internal codes are not.
      {u"  dog\u00A0", u"dog", kBoth, true, false},
      {u"do? ", u"do\x1C", kBoth, true, false},
      {u"", u"", kBoth, false, false},
  };
  const TIgnore_tag_type tags = AngleTags();
  for (const Case& c : cases) {
    std::u16string word = c.typed;
    TSearch_word_format_rec rec;
    // A nonzero count set beforehand shows that the parse starts from a fresh default record.
    rec.hits_found = 5;  // cleared by the parse
    Parsed_SearchWord(tags, word, rec);
    // Each char16_t is narrowed to one char just to label failures; characters above U+00FF come
    // out mangled.
    const std::string name(c.typed.begin(), c.typed.end());
    EXPECT_EQ(rec.typed_in_text, c.typed) << name;
    EXPECT_EQ(rec.search_text, c.text) << name;
    EXPECT_EQ(rec.flags, c.flags) << name;
    EXPECT_EQ(rec.ambiguous, c.ambiguous) << name;
    EXPECT_EQ(rec.contains_a_tag, c.tag) << name;
    EXPECT_EQ(rec.hits_found, 0) << name;
    EXPECT_EQ(rec.copies[unchanged_copy], c.text) << name;
  }
}

// The mark begins with a space, so the search text ends before that space; the caller's word is
// cut back as well.
TEST(Parsed_SearchWord, SplitsOffTheContextWord) {
  std::u16string word = u"dog context:=cat";
  TSearch_word_format_rec rec;
  Parsed_SearchWord(TIgnore_tag_type{}, word, rec);
  EXPECT_EQ(rec.search_text, u"dog");
  EXPECT_EQ(rec.sw_context_needed, u"cat");
  EXPECT_TRUE(rec.has_file_based_context_word);
  EXPECT_EQ(rec.typed_in_text, u"dog context:=cat");
  EXPECT_EQ(word, u"dog");
}

// The trailing asterisk only sets a flag, so the copies are of "straße". The expected ß stays in
// the upper copy, keeping all copies six units long.
TEST(Parsed_SearchWord, CaseCopiesKeepTheLength) {
  std::u16string word = u"straße*";
  TSearch_word_format_rec rec;
  Parsed_SearchWord(TIgnore_tag_type{}, word, rec);
  EXPECT_EQ(rec.copies[upper_copy], u"STRAßE");
  EXPECT_EQ(rec.copies[lower_copy], u"straße");
  EXPECT_EQ(rec.copies[title_copy], u"Straße");
  std::u16string wild = u"ǆ?X";  // a title-case letter of its own
  Parsed_SearchWord(TIgnore_tag_type{}, wild, rec);
  EXPECT_EQ(rec.copies[upper_copy], u"Ǆ\x1C" u"X");
  EXPECT_EQ(rec.copies[lower_copy], u"ǆ\x1C" u"x");
  // The title copy takes its first character from the upper copy, so it starts with the upper-case
  // Ǆ rather than a title-case form.
  EXPECT_EQ(rec.copies[title_copy], u"Ǆ\x1C" u"x");
  for (const auto& copy : rec.copies) EXPECT_EQ(copy.size(), rec.search_text.size());
}

// Without the parse the question mark stays literal. The word still counts as ambiguous, because
// the trailing asterisk was removed and so the text differs from what was typed.
TEST(UnParsed_SearchWord, ReadsOnlyTheEdgeSymbols) {
  std::u16string word = u"d?g*";
  TSearch_word_format_rec rec;
  UnParsed_SearchWord(word, rec);
  EXPECT_EQ(rec.search_text, u"d?g");
  EXPECT_EQ(rec.flags, Flags{myLeftBounded});
  EXPECT_TRUE(rec.ambiguous);
  EXPECT_EQ(rec.copies[upper_copy], u"D?G");
  EXPECT_EQ(rec.copies[title_copy], u"D?g");
  std::u16string plain = u"cat";
  UnParsed_SearchWord(plain, rec);
  EXPECT_FALSE(rec.ambiguous);
}

// The first and last characters are never tested as separators, which is why "/cat/" stays whole.
// "dog/\\//\\cat/x" splits only at the slash after the backslash (5 units in) and at the one
// before x.
TEST(SplitSWList, SplitsAtSlashesThatTouchNoQuote) {
  struct Case {
    std::u16string list;
    bool split;
    std::vector<std::u16string> items;
  };
  const std::vector<Case> cases = {
      {u"cat/dog/mouse", true, {u"cat", u"dog", u"mouse"}},
      {u"cat/dog", false, {u"cat/dog"}},
      {u"/cat/", true, {u"/cat/"}},
      {u"a\"/\"b/c", true, {u"a\"/\"b", u"c"}},
      {u"a/\"b\"", true, {u"a/\"b\""}},
      {u"x/y", true, {u"x", u"y"}},
      // The line-end symbol "/\" at either end of a word is not a separator.
      {u"dog/\\", true, {u"dog/\\"}},
      {u"dog/\\//\\cat/x", true, {u"dog/\\", u"/\\cat", u"x"}},
      {u"/\\dog/\\", true, {u"/\\dog/\\"}},
      {u"", true, {}},
  };
  for (const Case& c : cases) {
    std::u16string list = c.list;
    const auto items = SplitSWList(list, c.split);
    std::vector<std::u16string> got;
    for (int i = 0; i < items->Count(); ++i) got.push_back(items->Strings(i));
    // An empty list adds no item at all, not one empty item.
    EXPECT_EQ(got, c.items) << std::string(c.list.begin(), c.list.end());
  }
}

TEST(WildcardParsing, ReplacementRoutines) {
  std::u16string s = u"aaa";
  EXPECT_TRUE(Parse_Translate(s, u"aa", u'x'));
  EXPECT_EQ(s, u"xxa");  // each pass overwrites the first character only
  EXPECT_FALSE(Parse_Translate(s, u"zz", u'y'));
  // A pattern starting with the code would match again after each overwrite, so it is refused at
  // once.
  EXPECT_FALSE(Parse_Translate(s, u"x", u'x'));  // would never end
  EXPECT_FALSE(Parse_Translate(s, u"", u'y'));

  // Each quoted form becomes one code equal to the base plus its index in kQuotedForms; restoring
  // writes back the bare symbol without quotes.
  std::u16string quoted = u"\"^\"\"==\"\"/\\\"";
  Parse_Retain(quoted, kParkBase);
  EXPECT_EQ(quoted, u"\uE000\uE003\uE00A");
  Parse_Restore(quoted, kParkBase);
  EXPECT_EQ(quoted, u"^==/\\");

  std::u16string braces = u"}}}}";
  // The result is that of the last translation only, the any-string symbol, which is found here.
  EXPECT_TRUE(DoMainParse_Translates(braces));
  EXPECT_EQ(braces, u"\x15\x15" u"}}");  // looked for again from the start each time
}

TEST(WildcardParsing, PairedTags) {
  struct Case {
    std::u16string text, translated;
    bool found;
  };
  std::u16string single = u"<b> x";
  EXPECT_TRUE(ContainsPairedTagMarkup(AngleTags(), single));
  EXPECT_EQ(single, u"\x19" u"b\x18" u" x");
  // With two kinds in use, the answer is about the last kind that opened: a
  // later kind whose closing character is missing clears it.
  const std::vector<Case> cases = {
      {u"<b> x", u"\x19" u"b\x18" u" x", false},
      {u"<b x", u"\x19" u"b x", false},
      {u"[a] <b", u"\x19" u"a\x18" u" \x19" u"b", true},  // the last kind that opened also closed
      {u"<b> [x", u"\x19" u"b\x18" u" \x19" u"x", false},
      {u"b> x", u"b> x", false},  // a closing character alone is left
  };
  // Kinds are tried in slot order: "[a] <b" first sets then clears the answer on "<" without ">",
  // then sets it again on the closed square pair.
  const TIgnore_tag_type tags = AngleAndSquareTags();
  for (const Case& c : cases) {
    std::u16string text = c.text;
    // The text is translated even when the answer is false.
    EXPECT_EQ(ContainsPairedTagMarkup(tags, text), c.found) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(text, c.translated);
  }
}

// The quoted asterisk loses its quotes, and that row then converts no bare asterisk; the "?" row
// still converts its own symbol.
TEST(WildcardParsing, TagPatternsConvertTheFirstOfEachSymbol) {
  EXPECT_EQ(TagWildcardConverted(u"a*b*"), u"a\x1D" u"b*");
  EXPECT_EQ(TagWildcardConverted(u"\"*\"x*y?"), u"*x*y\x1C");
  EXPECT_EQ(TagWildcardConverted(u"~^#"), u"\x1F" u"\x1E" u"\x1B");
  EXPECT_EQ(TagWildcardConverted(u"plain"), u"plain");
}

}  // namespace
}  // namespace vx
