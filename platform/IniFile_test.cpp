/*
 * Exercises TMemIniFile on real files in the fixture's temporary folder. Each test writes raw
 * bytes, then compares the values read or the exact bytes saved. SetUp fixes the system ANSI code
 * page at 1252, so unmarked files decode the same way on every machine.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

using std::string_literals::operator""s;
using L = std::vector<std::u16string>;

// Copies the list into a vector so that whole lists compare with one EXPECT_EQ.
L Lines(const TStringList& list) {
  L out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// Most tests work on one settings file, "s.ini".
class IniFile : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    SetSystemAnsiCodePage(1252);
  }
  std::u16string Write(const std::string& bytes) const { return WriteBytes("s.ini", bytes); }
  std::string Read() const { return ReadBytes("s.ini"); }
};

TEST_F(IniFile, KeepsOrderCommentsAndLinesBeforeTheFirstSection) {
  // The input mixes CRLF, bare LF and bare CR line ends. The save writes CRLF throughout, keeps
  // the preamble's blank line, drops the blank line inside [Main] and adds one after each section.
  TMemIniFile ini(Write(
      "; settings\r\n"
      "\r\n"
      "[Main]\r\n"
      "  Path = C:\\x=y  \r\n"
      "; a comment\r\n"
      "\r\n"
      "Size=10\n"
      "Caf\xE9=ok\r"
      "[Other]\r\n"
      "Flag=\r\n"
      "bare line\r\n"));
  EXPECT_EQ(ini.ReadString(u"MAIN", u"path", u"?"), u"C:\\x=y");
  // The non-ASCII key matches in another letter case, so FoldCase must handle more than ASCII.
  EXPECT_EQ(ini.ReadString(u"main", u"CAF\u00C9", u"?"), u"ok");
  EXPECT_EQ(ini.ReadString(u"other", u"flag", u"?"), u"");  // present, empty
  // "bare line" has no "=", so it is kept as text and cannot be read as a key.
  EXPECT_EQ(ini.ReadString(u"other", u"bare line", u"?"), u"?");
  EXPECT_EQ(ini.ReadString(u"nowhere", u"x", u"?"), u"?");

  ini.WriteString(u"MAIN", u"SIZE", u"11");  // keeps the stored spelling
  ini.WriteString(u"Main", u"New", u"a=b");
  ini.WriteInteger(u"Third", u"n", -5);
  ini.UpdateFile();
  EXPECT_EQ(Read(),
            "; settings\r\n"
            "\r\n"
            "[Main]\r\n"
            "Path=C:\\x=y\r\n"
            "; a comment\r\n"
            "Size=11\r\n"
            "Caf\xE9=ok\r\n"
            "New=a=b\r\n"
            "\r\n"
            "[Other]\r\n"
            "Flag=\r\n"
            "bare line\r\n"
            "\r\n"
            "[Third]\r\n"
            "n=-5\r\n"
            "\r\n");
}

TEST_F(IniFile, SectionsKeysAndRemoval) {
  // "[A]" folds to "[a]" and continues it. "K" duplicates "k" and is kept as a separate entry.
  TMemIniFile ini(Write("[a]\nk=1\nj=2\nK=3\n[b]\nx=1\n[A]\nm=4\n"));
  TStringList list;
  ini.ReadSections(list);
  EXPECT_EQ(Lines(list), (L{u"a", u"b"}));  // a repeated header continues its section
  ini.ReadSection(u"A", list);
  EXPECT_EQ(Lines(list), (L{u"k", u"j", u"K", u"m"}));
  ini.ReadSectionValues(u"a", list);
  EXPECT_EQ(Lines(list), (L{u"k=1", u"j=2", u"K=3", u"m=4"}));
  EXPECT_EQ(ini.ReadString(u"a", u"k", u""), u"1");  // the first of duplicate keys

  ini.DeleteKey(u"a", u"K");
  EXPECT_EQ(ini.ReadString(u"a", u"k", u""), u"3");
  EXPECT_TRUE(ini.ValueExists(u"A", u"J"));
  EXPECT_FALSE(ini.ValueExists(u"b", u"j"));
  ini.EraseSection(u"A");
  EXPECT_FALSE(ini.SectionExists(u"a"));
  EXPECT_TRUE(ini.SectionExists(u"B"));
  EXPECT_EQ(ini.ReadString(u"b", u"x", u""), u"1");
  ini.ReadSection(u"missing", list);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(IniFile, IntegersAndPlatformBooleans) {
  // "b" is trimmed before parsing, "g" overflows int32, and "e", "f" and the absent key all fall
  // back to 42.
  TMemIniFile ini(Write("[n]\na=12\nb= -7 \nc=$1F\nd=0x10\ne=abc\nf=\ng=99999999999\nt=2\nz=0\ny=YES\n"));
  const struct {
    const char16_t* key;
    int32_t expected;
  } cases[] = {{u"a", 12}, {u"b", -7}, {u"c", 31}, {u"d", 16}, {u"e", 42}, {u"f", 42}, {u"g", 42}, {u"none", 42}};
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger(u"n", c.key, 42), c.expected) << Utf16ToUtf8(c.key);
  EXPECT_TRUE(ini.ReadBool(u"n", u"t", false));
  EXPECT_FALSE(ini.ReadBool(u"n", u"z", true));
  EXPECT_TRUE(ini.ReadBool(u"n", u"y", true));  // not a number: the default
  EXPECT_FALSE(ini.ReadBool(u"n", u"y", false));
  ini.WriteBool(u"n", u"w", true);
  EXPECT_EQ(ini.ReadString(u"n", u"w", u""), u"1");
}

TEST_F(IniFile, ReadsAnyMarkAndSavesInItsEncoding) {
  const struct {
    std::string bytes;
    TTextEncoding encoding;
  } cases[] = {
      {"\xFF\xFE[\0s\0]\0\n\0k\0=\0\xE9\0"s, teUtf16LE},
      {"\xFE\xFF\0[\0s\0]\0\n\0k\0=\0\xE9"s, teUtf16BE},
      {"\xEF\xBB\xBF[s]\nk=\xC3\xA9"s, teUtf8},
      {"[s]\nk=\xE9"s, teAnsi},
  };
  for (const auto& c : cases) {
    TMemIniFile ini(Write(c.bytes));
    EXPECT_EQ(ini.ReadString(u"s", u"k", u""), u"\u00E9") << c.bytes;
    EXPECT_EQ(ini.Encoding(), c.encoding) << c.bytes;
  }
  // Changing the encoding before saving turns the same content into UTF-16LE with a byte-order
  // mark and CRLF endings.
  TMemIniFile ini(Write("[s]\nk=\xE9"));
  ini.SetEncoding(teUtf16LE);
  ini.UpdateFile();
  EXPECT_EQ(Read(), "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0\r\0\n\0"s);
}

TEST_F(IniFile, MissingFileIsEmptyAndUnwritablePathRaises) {
  // A missing file loads empty, and the first UpdateFile creates it.
  TMemIniFile ini(Path("absent.ini"));
  TStringList list;
  ini.ReadSections(list);
  EXPECT_EQ(list.Count(), 0);
  ini.WriteString(u"s", u"k", u"v");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes("absent.ini"), "[s]\r\nk=v\r\n\r\n");

  // Saving into a folder that does not exist raises EFileError.
  TMemIniFile nowhere(Path("no/folder/x.ini"));
  nowhere.WriteString(u"s", u"k", u"v");
  EXPECT_THROW(nowhere.UpdateFile(), EFileError);
}

// Random bytes, rich in the characters the parser looks at, load without
// failing, and what was loaded survives a save and a reload unchanged.
TEST_F(IniFile, RandomBytesLoadAndRoundTrip) {
  // The fixed seed makes every round reproducible. The first save normalises the random input, and
  // reloading and saving again must give identical bytes, so parsing and writing back change
  // nothing further.
  std::mt19937 random(2024);
  const std::string marks[] = {"", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
  const char specials[] = "[]=;\r\n \t\0aAb";
  for (int round = 0; round < 300; ++round) {
    std::string bytes = marks[random() % 4];
    const size_t length = random() % 3000;
    for (size_t i = 0; i < length; ++i)
      bytes += random() % 2 ? specials[random() % (sizeof specials - 1)] : static_cast<char>(random());
    TMemIniFile ini(Write(bytes));
    ini.SetEncoding(teUtf16LE);  // keeps every character
    ini.UpdateFile();
    const std::string saved = Read();
    // Loads with detection, so the UTF-16LE mark from the first save is found and used again for
    // the second save.
    TMemIniFile again(Path("s.ini"));
    again.UpdateFile();
    ASSERT_TRUE(Read() == saved) << "round " << round;
  }
}

}  // namespace
}  // namespace vx
