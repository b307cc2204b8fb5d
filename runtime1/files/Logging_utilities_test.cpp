/*
 * Tests the diagnostic log in a temporary folder. Each test points the log at a file there, with
 * the controller as the running tool. Teardown switches logging off, removes any hook and runs the
 * unload finalisation, so that held-back texts and the file name do not reach the next test.
 * Results are checked as raw UTF-16LE bytes, either against a golden file or a literal, or after
 * DecodeLog.
 */
#include "runtime1/files/Logging_utilities.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/DateTime.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

// Decodes a log file's UTF-16LE bytes after checking its mark.
std::u16string DecodeLog(const std::string& bytes) {
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  std::u16string text;
  // Starts past the mark and stops at the last whole pair, so an odd trailing byte is dropped.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return text;
}

class LogTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    savedTool_ = current_tool_var;
    // The literal expectations below start each text with "(VX7): ", the tag written while the
    // controller is the running tool.
    current_tool_var = tt_controller;
    log_ = Path("log.txt");
    SetLogFilename(log_);
    keeping_log = true;
  }
  void TearDown() override {
    keeping_log = false;
    SetLogWrittenHook(nullptr);
    FinaliseLogging();
    current_tool_var = savedTool_;
    TempFolderTest::TearDown();
  }
  // Makes the next write log `texts` from inside itself.
  void LogFromInsideNextWrite(std::vector<std::u16string> texts) {
    SetLogWrittenHook([texts](const std::u16string&) {
      // The hook removes itself first, so only the next write sets off the texts. Those
      // AddToLogFile calls run while the writing flag is set, so they are held back, not written.
      SetLogWrittenHook(nullptr);
      for (const auto& t : texts) AddToLogFile(t);
    });
  }

  tool_type savedTool_ = tt_controller;
  std::u16string log_;
};

TEST_F(LogTest, GoldenBytes) {
  AddToLogFile(u"first", false);
  AddToLogFile(u"second");
  // A different tool changes the tag. The character outside the basic plane is written as two
  // surrogate units.
  current_tool_var = tt_spare10;
  AddToLogFile(u"caf\u00E9 \u20AC \U0001F600");
  current_tool_var = tt_controller;
  // "held 1" and "held 2" are held during "outer" and land ahead of "next", followed by an empty
  // line.
  LogFromInsideNextWrite({u"held 1", u"held 2"});
  AddToLogFile(u"outer");
  AddToLogFile(u"next");
  // "held at end" is held during "last". Only FinaliseLogging writes it, with a line end and no
  // tag.
  LogFromInsideNextWrite({u"held at end"});
  AddToLogFile(u"last", false);
  FinaliseLogging();  // what unloading the library does
  EXPECT_EQ(GetLogFilename(), u"");

  std::ifstream golden(VX_TESTDATA_DIR "/logging/golden.log", std::ios::binary);
  ASSERT_TRUE(golden);
  const std::string expected{std::istreambuf_iterator<char>(golden), {}};
  EXPECT_EQ(ReadBytes("log.txt"), expected);
}

TEST_F(LogTest, NothingIsWrittenWhenOffOrUnnamed) {
  keeping_log = false;
  AddToLogFile(u"x");
  StartNewLogSection();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
  keeping_log = true;
  SetLogFilename(u"");
  AddToLogFile(u"x");
  // An empty name returns before any write is tried, so nothing fails and logging stays on.
  EXPECT_TRUE(keeping_log);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(LogTest, AppendsAtTheLastWholeUnitOfAnExistingFile) {
  // Five bytes: the write seeks to 4, so the stray byte is overwritten. That gives 2 + 2 + 16
  // bytes for "(VX7): z", 20 in all.
  WriteBytes("log.txt", std::string("\xFF\xFE" "a\0" "B", 5));  // a stray odd byte
  AddToLogFile(u"z", false);
  EXPECT_EQ(ReadBytes("log.txt"), std::string("\xFF\xFE" "a\0" "(\0V\0X\0" "7\0)\0:\0 \0z\0", 20));
}

TEST_F(LogTest, FirstFailureSwitchesLoggingOff) {
  // Creating a file in a missing folder raises. Write catches it and clears keeping_log.
  SetLogFilename(Path("missing/folder/log.txt"));
  EXPECT_NO_THROW(AddToLogFile(u"lost"));
  EXPECT_FALSE(keeping_log);
  // It stays off, even once the folder exists.
  std::filesystem::create_directories(dir_ / "missing/folder");
  AddToLogFile(u"still lost");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing/folder/log.txt"));
  // A folder in place of the file fails the same way.
  std::filesystem::create_directory(dir_ / "dir.log");
  SetLogFilename(Path("dir.log"));
  // A failure leaves logging off until it is switched on again by hand.
  keeping_log = true;
  AddToLogFile(u"x");
  EXPECT_FALSE(keeping_log);
}

TEST_F(LogTest, ClearingStartsANewSectionOnlyForAnExistingFile) {
  // With no file there, ClearLogFile returns without starting a section.
  ClearLogFile();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));

  AddToLogFile(u"old text");
  const TDateTime before = Now();
  ClearLogFile();
  const std::u16string text = DecodeLog(ReadBytes("log.txt"));
  const std::u16string stars = u"(VX7): **********\r\n";
  const std::u16string started = u"(VX7): LOG STARTED at ";
  // The file starts with the new section, so "old text" went with the deleted file.
  ASSERT_EQ(text.substr(0, stars.size() + started.size()), stars + started);
  ASSERT_EQ(text.substr(text.size() - 2), u"\r\n");
  // The stamp is the short date and the long time of the process's settings.
  const std::u16string stamp = text.substr(stars.size() + started.size(), text.size() - 2 - stars.size() - started.size());
  TDateTime logged = 0;
  ASSERT_TRUE(TryStrToDateTime(stamp, logged)) << Utf16ToUtf8(stamp);
  EXPECT_EQ(stamp, DateToStr(logged) + u" " + TimeToStr(logged));
  // A margin of two seconds either side, written as a fraction of a day.
  EXPECT_GE(logged, before - 2.0 / 86400);
  EXPECT_LE(logged, Now() + 2.0 / 86400);
}

}  // namespace
}  // namespace vx
