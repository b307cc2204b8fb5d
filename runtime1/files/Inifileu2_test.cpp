#include "runtime1/files/Inifileu2.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/TestTempFolder.h"

namespace vx {
namespace {

using SettingsFileTest = TempFolderTest;

// Only the first character of a stored value counts, compared with that of
// the default's word, case and all. The file has no byte-order mark: it is
// read in the system code page.
TEST_F(SettingsFileTest, ReadBoolLooksAtTheFirstCharacterOfYesOrNo) {
  TMyMemIniFile ini(WriteBytes("s.ini",
                               "[Main]\r\nyes=YES\r\nno=NO\r\nlower_y=yes\r\nlower_n=no\r\nempty=\r\n"
                               "yikes=Yikes\r\nnope=Nope\r\none=1\r\n"));
  struct Case {
    const char16_t* key;
    bool def;
    bool expected;
  };
  const Case cases[] = {
      {u"absent", true, true},   {u"absent", false, false},  // a missing key reads as the default
      {u"yes", true, true},      {u"yes", false, true},
      {u"no", true, false},      {u"no", false, false},
      {u"lower_y", true, false},                               // "y" is not "Y"
      {u"lower_n", false, true},                               // "n" is not "N"
      {u"empty", true, false},   {u"empty", false, true},     // present but empty: the opposite
      {u"yikes", true, true},    {u"nope", false, false},
      {u"one", true, false},     {u"one", false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini.ReadBool(u"Main", c.key, c.def), c.expected)
        << Utf16ToUtf8(c.key) << " with default " << c.def;

  ini.WriteBool(u"Main", u"flag", true);
  ini.WriteBool(u"Other", u"flag", false);
  EXPECT_EQ(ini.ReadString(u"Main", u"flag", u""), u"YES");
  EXPECT_EQ(ini.ReadString(u"Other", u"flag", u""), u"NO");
  EXPECT_TRUE(ini.ReadBool(u"Main", u"flag", false));
  EXPECT_FALSE(ini.ReadBool(u"Other", u"flag", true));
}

// A file read in the system code page (1252: E9 is e acute) is saved as
// UTF-16LE with the mark FF FE.
TEST_F(SettingsFileTest, SavesAsUtf16LittleEndianWithAMark) {
  TMyMemIniFile ini(WriteBytes("s.ini", "[A]\r\nc=caf\xE9\r\n"));
  EXPECT_EQ(ini.ReadString(u"A", u"c", u""), u"caf\u00E9");
  ini.WriteBool(u"A", u"f", true);
  ini.UpdateFile();
  const std::string expected(
      "\xFF\xFE"
      "[\0A\0]\0\r\0\n\0"
      "c\0=\0c\0a\0f\0\xE9\0\r\0\n\0"
      "f\0=\0Y\0E\0S\0\r\0\n\0"
      "\r\0\n\0",  // the platform's ini file ends each section with an empty line
      2 + 2 * (5 + 8 + 7 + 2));
  EXPECT_EQ(ReadBytes("s.ini"), expected);
  // And it reads back the same.
  TMyMemIniFile again(Path("s.ini"));
  EXPECT_EQ(again.ReadString(u"A", u"c", u""), u"caf\u00E9");
  EXPECT_TRUE(again.ReadBool(u"A", u"f", false));
}

TEST_F(SettingsFileTest, BackupReplacesTheExtensionByBak) {
  TMyMemIniFile ini(WriteBytes("tool.ini", "[A]\r\nk=v\r\n"));
  WriteBytes("tool.BAK", "an older backup");
  EXPECT_TRUE(ini.SaveABackup());
  EXPECT_EQ(ReadBytes("tool.BAK"), "[A]\r\nk=v\r\n");
  EXPECT_TRUE(FileExists(Path("tool.ini")));

  // The settings file not (yet) there: nothing to back up.
  TMyMemIniFile missing(Path("new.ini"));
  EXPECT_FALSE(missing.SaveABackup());
  EXPECT_FALSE(FileExists(Path("new.BAK")));
  TMyMemIniFile unnamed(u"");
  EXPECT_FALSE(unnamed.SaveABackup());
}

}  // namespace
}  // namespace vx
