/*
 * Tests TStringList with gtest: sorted insertion under each duplicates rule, unsorted editing, the
 * process-wide comparison hook against a per-list override, line splitting, delimited text,
 * name=value lines, and loading and saving by encoding. Lines copies a list's strings into a
 * vector so that whole lists compare with EXPECT_EQ. The CompareHook fixture restores the default
 * hook after each test. The file fixture fixes the ANSI code page so the ANSI cases behave the
 * same on every machine.
 */
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/CodePages.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

std::vector<std::u16string> Lines(const TStringList& list) {
  std::vector<std::u16string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

using L = std::vector<std::u16string>;

// Under the default case-insensitive comparison, "Fig" sorts between "apple" and "pear".
TEST(StringList, SortedAddFollowsDuplicates) {
  TStringList list;
  list.SetSorted(true);
  for (const char16_t* s : {u"pear", u"apple", u"Fig"}) list.Add(s);
  EXPECT_EQ(Lines(list), (L{u"apple", u"Fig", u"pear"}));  // case-insensitive by default

  EXPECT_EQ(list.Add(u"PEAR"), 2);  // dupIgnore: the line already there
  EXPECT_EQ(list.Count(), 3);
  list.SetDuplicates(dupAccept);
  EXPECT_EQ(list.Add(u"PEAR"), 2);  // goes ahead of the equal line
  EXPECT_EQ(Lines(list), (L{u"apple", u"Fig", u"PEAR", u"pear"}));
  list.SetDuplicates(dupError);
  // dupError throws for "fig" because it equals "Fig" ignoring case. The three edits below throw
  // on any sorted list whatever the duplicates rule, and none of them changes the count.
  EXPECT_THROW(list.Add(u"fig"), EStringListError);
  EXPECT_THROW(list.Insert(0, u"x"), EStringListError);
  EXPECT_THROW(list.SetStrings(0, u"x"), EStringListError);
  EXPECT_THROW(list.Move(0, 1), EStringListError);
  EXPECT_EQ(list.Count(), 4);

  // "FIG" equals "Fig" ignoring case, so Find reports the existing line at index 1.
  int index = -1;
  EXPECT_TRUE(list.Find(u"FIG", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find(u"banana", index));
  EXPECT_EQ(index, 1);  // where it would go
  // "zz" sorts after every line, so the insertion point is Count(), which is 4.
  EXPECT_FALSE(list.Find(u"zz", index));
  EXPECT_EQ(index, 4);

  list.SetCaseSensitive(true);  // re-sorts: the locale puts lower case first
  EXPECT_EQ(Lines(list), (L{u"apple", u"Fig", u"pear", u"PEAR"}));
  EXPECT_EQ(list.IndexOf(u"fig"), -1);
}

// The list grows as b; b, a; c, b, a; c, b, a, b. "B" finds index 1 because IndexOf ignores case,
// and the object sits on "a" at index 2. Move(2, 0) gives a, c, b, b, and Exchange(1, 3) then
// gives a, b, b, c.
TEST(StringList, UnsortedEditingAndObjects) {
  TStringList list;
  int tag = 0;
  list.Add(u"b");
  list.AddObject(u"a", &tag);
  list.Insert(0, u"c");
  list.Add(u"b");  // an unsorted list takes duplicates
  EXPECT_EQ(list.IndexOf(u"B"), 1);
  EXPECT_EQ(list.IndexOfObject(&tag), 2);
  list.Move(2, 0);
  list.Exchange(1, 3);
  EXPECT_EQ(Lines(list), (L{u"a", u"b", u"b", u"c"}));
  EXPECT_EQ(list.Objects(0), &tag);
  list.Delete(0);
  // Three lines remain after Delete(0), so index 3 is out of range; Insert accepts at most
  // Count(), which is 3, so 5 fails.
  EXPECT_THROW(list.Strings(3), EListError);
  EXPECT_THROW(list.Objects(-1), EListError);
  EXPECT_THROW(list.Insert(5, u"x"), EListError);
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (L{u"b", u"b", u"c"}));  // sorting keeps duplicates already there
}

class CompareHook : public ::testing::Test {
 protected:
  // The hook is process-wide, so it is restored for the tests that follow, even when an assertion
  // fails.
  void TearDown() override { SetStringListCompareHook(nullptr); }
  static int Reversed(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
    // Negating the ordinal result reverses the order.
    return -OrdinalCompareStrings(a, b, caseSensitive);
  }
};

TEST_F(CompareHook, ProcessHookAndListOverride) {
  TStringList plain, own;
  own.SetCompareProc([](std::u16string_view a, std::u16string_view b, bool) {
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
  });
  // own already has its override, so only plain sorts by the reversed hook while own sorts by
  // length; both happen to give c, bb, aaa.
  SetStringListCompareHook(&CompareHook::Reversed);
  for (TStringList* list : {&plain, &own}) {
    // The lines are set while unsorted, so SetSorted(true) sorts them with whatever comparison is
    // in force.
    list->SetText(u"bb\nc\naaa");
    list->SetSorted(true);
  }
  EXPECT_EQ(Lines(plain), (L{u"c", u"bb", u"aaa"}));
  EXPECT_EQ(Lines(own), (L{u"c", u"bb", u"aaa"}));
  // Resetting the hook does not re-sort, so plain calls Sort to pick up the default order.
  SetStringListCompareHook(nullptr);
  plain.Sort();
  EXPECT_EQ(Lines(plain), (L{u"aaa", u"bb", u"c"}));
  // own is sorted, so clearing its override re-sorts it by the restored default.
  own.SetCompareProc(nullptr);  // back to the hook; a sorted list re-sorts
  EXPECT_EQ(Lines(own), (L{u"aaa", u"bb", u"c"}));
}

TEST(StringList, OrdinalCaseFoldingCoversMoreThanAscii) {
  // Without case sensitivity the capitals fold to their lower-case forms, including outside ASCII.
  // With it, the capital's smaller code unit sorts first.
  EXPECT_EQ(OrdinalCompareStrings(u"\u00C9T\u00C9", u"\u00E9t\u00E9", false), 0);
  EXPECT_EQ(OrdinalCompareStrings(u"\u0394", u"\u03B4", false), 0);
  EXPECT_LT(OrdinalCompareStrings(u"\u00C9", u"\u00E9", true), 0);
  // The first two units are equal, so the shorter string comes first.
  EXPECT_LT(OrdinalCompareStrings(u"ab", u"ABC", false), 0);
}

TEST(StringList, TextSplitsAtEveryLineEnd) {
  const struct {
    std::u16string text;
    L lines;
  } cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"\r\n", {u""}},
      {u"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\n\r\n", {u"a", u""}},
      {std::u16string(u"x\0y", 3), {std::u16string(u"x\0y", 3)}},
  };
  // Each case replaces the previous lines. The "a\n\rb" case shows that LF followed by CR is two
  // line ends, and the NUL case shows that NUL does not end a line.
  TStringList list;
  for (const auto& c : cases) {
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << Utf16ToUtf8(c.text);
  }
  list.SetText(u"one\ntwo");
  // Text ends every line with CR LF, the last one included.
  EXPECT_EQ(list.Text(), u"one\r\ntwo\r\n");
}

// Adding lines one by one and setting them all at once must give the same
// list, whatever the duplicates rule.
TEST(StringList, BulkTextOnSortedListMatchesAddingOneByOne) {
  // A fixed seed keeps the rounds repeatable.
  std::mt19937 random(3);
  // Case variants make many lines equal under the default comparison, so ties and duplicates come
  // up often.
  const char16_t* words[] = {u"a", u"A", u"b", u"B", u"ab", u"aB", u"c"};
  for (TDuplicates rule : {dupIgnore, dupAccept}) {
    for (int round = 0; round < 20; ++round) {
      TStringList bulk, single;
      for (TStringList* list : {&bulk, &single}) {
        list->SetSorted(true);
        list->SetDuplicates(rule);
      }
      std::u16string text;
      for (int i = 0; i < 30; ++i) {
        const char16_t* w = words[random() % std::size(words)];
        text += w;
        text += u'\n';
        single.Add(w);
      }
      // The same words arrive as text, one per line, and must give the same list as the single Add
      // calls.
      bulk.SetText(text);
      ASSERT_EQ(Lines(bulk), Lines(single)) << "rule " << rule;
    }
  }
  TStringList strict;
  strict.SetSorted(true);
  strict.SetDuplicates(dupError);
  // "x" and "X" are equal ignoring case, so dupError throws inside SetText.
  EXPECT_THROW(strict.SetText(u"x\ny\nX"), EStringListError);
}

TEST(StringList, DelimitedText) {
  TStringList list;
  // Non-strict parsing drops the blanks around items and splits "g h" in two. Doubled quotes read
  // as one, ",," gives an empty item, and the final comma gives another.
  list.SetCommaText(u"  a, b ,\"c d\",\"e\"\"f\",,g h,");
  EXPECT_EQ(Lines(list), (L{u"a", u"b", u"c d", u"e\"f", u"", u"g", u"h", u""}));
  // Only "c d" and e"f need quotes; the empty items stay bare.
  EXPECT_EQ(list.CommaText(), u"a,b,\"c d\",\"e\"\"f\",,g,h,");
  list.SetText(u"");
  list.Add(u"");
  // A single empty line is written as two quotes so that it reads back as a line.
  EXPECT_EQ(list.CommaText(), u"\"\"");

  list.SetDelimiter(u';');
  list.SetStrictDelimiter(true);
  // In strict mode the blanks stay inside items, and single quotes are plain text because the
  // quote character is still '"'.
  list.SetDelimitedText(u" a b ;'x';\"q;r\"");
  EXPECT_EQ(Lines(list), (L{u" a b ", u"'x'", u"q;r"}));
  // The blanks in " a b " and the ';' in q;r make those two items quoted on output.
  EXPECT_EQ(list.DelimitedText(), u"\" a b \";'x';\"q;r\"");
  // Control characters never stall the parser.
  list.SetStrictDelimiter(false);
  // NUL counts as a blank, so the two NULs separate "a" from "b".
  list.SetDelimitedText(std::u16string(u"a\0\0b", 4));
  EXPECT_EQ(Lines(list), (L{u"a", u"b"}));
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  list.SetText(u"Colour=red\nplain\nSize=a=b");
  // Names compare ignoring case, and only the first "=" splits.
  EXPECT_EQ(list.Values(u"size"), u"a=b");
  EXPECT_EQ(list.Names(1), u"");
  EXPECT_EQ(list.ValueFromIndex(1), u"");
  EXPECT_EQ(list.IndexOfName(u"plain"), -1);
  list.SetValues(u"colour", u"blue");
  list.SetValues(u"new", u"1");
  list.SetValues(u"Size", u"");
  EXPECT_EQ(Lines(list), (L{u"colour=blue", u"plain", u"new=1"}));
}

class StringListFiles : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Fixing the ANSI code page makes the teAnsi cases decode and encode the same way on every
    // machine.
    SetSystemAnsiCodePage(1252);
  }
};

TEST_F(StringListFiles, LoadingDecodesByByteOrderMark) {
  using std::string_literals::operator""s;
  const struct {
    std::string bytes;
    L lines;
    TTextEncoding encoding;
  } cases[] = {
      {"\xFF\xFE" "a\0\r\0\n\0\xE9\0"s, {u"a", u"\u00E9"}, teUtf16LE},
      {"\xFE\xFF\0a\0\n\x4E\x2D"s, {u"a", u"\u4E2D"}, teUtf16BE},
      {"\xEF\xBB\xBF" "a\r\xC3\xA9"s, {u"a", u"\u00E9"}, teUtf8},
      {"caf\xE9\r\n\x80"s, {u"caf\u00E9", u"\u20AC"}, teAnsi},     // code page 1252
      {"\xFF\xFE" "a\0\n\0b\0c"s, {u"a", u"b"}, teUtf16LE},        // truncated: odd last byte dropped
      {"\xEF\xBB\xBF" "x\xC3"s, {u"x\uFFFD"}, teUtf8},             // truncated UTF-8
      {"\xFF"s, {u"\u00FF"}, teAnsi},                               // half a mark is text
      {""s, {}, teAnsi},
  };
  TStringList list;
  // One list is reused, so each load must replace both the lines and the encoding left by the
  // previous one.
  for (const auto& c : cases) {
    list.LoadFromFile(WriteBytes("in.txt", c.bytes));
    EXPECT_EQ(Lines(list), c.lines) << c.bytes;
    EXPECT_EQ(list.Encoding(), c.encoding) << c.bytes;
  }
  // A file that cannot be opened raises EFileError.
  EXPECT_THROW(list.LoadFromFile(Path("missing.txt")), EFileError);
}

TEST_F(StringListFiles, SavingWritesTheChosenEncoding) {
  using std::string_literals::operator""s;
  TStringList list;
  list.SetText(u"a\u00E9\n\u4E2D");
  // Each save names its encoding. With WriteBOM on by default, the Unicode files get a mark and
  // the ANSI file does not.
  list.SaveToFile(Path("u16.txt"), teUtf16LE);
  EXPECT_EQ(ReadBytes("u16.txt"), "\xFF\xFE" "a\0\xE9\0\r\0\n\0\x2D\x4E\r\0\n\0"s);
  list.SaveToFile(Path("ansi.txt"), teAnsi);
  EXPECT_EQ(ReadBytes("ansi.txt"), "a\xE9\r\n?\r\n");  // no mark; unmappable becomes "?"
  list.SaveToFile(Path("u8.txt"), teUtf8);
  EXPECT_EQ(ReadBytes("u8.txt"), "\xEF\xBB\xBF" "a\xC3\xA9\r\n\xE4\xB8\xAD\r\n");

  // A loaded file is saved back in its own encoding.
  TStringList again;
  // Loading records the encoding it found, and SaveToFile without an encoding reuses it, so
  // again.txt starts with the same mark as u16.txt.
  again.LoadFromFile(Path("u16.txt"));
  again.Add(u"more");
  again.SaveToFile(Path("again.txt"));
  EXPECT_EQ(ReadBytes("again.txt").substr(0, 2), "\xFF\xFE");
  TStringList check;
  check.LoadFromFile(Path("again.txt"));
  EXPECT_EQ(Lines(check), (L{u"a\u00E9", u"\u4E2D", u"more"}));

  // Loading from a stream reads from its position to its end.
  TMemoryStream stream;
  stream.WriteBuffer("skip|x\ny", 8);
  // Position 5 skips "skip|", so only "x\ny" is read.
  stream.SetPosition(5);
  check.LoadFromStream(stream);
  EXPECT_EQ(Lines(check), (L{u"x", u"y"}));
}

}  // namespace
}  // namespace vx
