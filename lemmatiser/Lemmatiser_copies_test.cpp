// The lemmatiser's own copies of the log writer and the yield hook keep state
// apart from runtime package 1's, though both live in this one process.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TestTempFolder.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"

// This program is built as part of the lemmatiser, so the headers above
// declare the lemmatiser's copies (vx::lemmatiser_copy). Package 1's, which
// the program links as well, are declared here.
namespace vx::pack1 {
VX_EXPORT extern bool keeping_log;
VX_EXPORT std::u16string GetLogFilename();
VX_EXPORT void SetLogFilename(std::u16string_view fileName);
VX_EXPORT void AddToLogFile(std::u16string_view text, bool lineEnd);
VX_EXPORT void FinaliseLogging();
VX_EXPORT extern std::function<void()> AYieldProcessProc;
VX_EXPORT bool WaitedFor(const bool& busy, int32_t seconds);
}  // namespace vx::pack1

namespace vx {
namespace {

namespace lem = vx::lemmatiser_copy;

class LemmatiserCopies : public TempFolderTest {
 protected:
  void TearDown() override {
    pack1::keeping_log = false;
    lem::keeping_log = false;
    pack1::FinaliseLogging();
    lem::FinaliseLogging();
    pack1::AYieldProcessProc = nullptr;
    lem::AYieldProcessProc = nullptr;
    TempFolderTest::TearDown();
  }
};

TEST_F(LemmatiserCopies, LoggingStateIsSeparate) {
  EXPECT_FALSE(lem::keeping_log);
  EXPECT_EQ(lem::GetLogFilename(), u"");

  pack1::SetLogFilename(Path("pack1.log"));
  pack1::keeping_log = true;
  lem::AddToLogFile(u"from the lemmatiser", true);
  pack1::AddToLogFile(u"from package 1", true);
  EXPECT_EQ(lem::GetLogFilename(), u"");
  EXPECT_FALSE(lem::keeping_log);
  const std::string packLog = ReadBytes("pack1.log");
  EXPECT_NE(packLog.find(std::string("p\0a\0c\0k\0", 8)), std::string::npos);
  EXPECT_EQ(packLog.find(std::string("l\0e\0m\0", 6)), std::string::npos);

  pack1::keeping_log = false;
  lem::SetLogFilename(Path("lemmatiser.log"));
  lem::keeping_log = true;
  lem::AddToLogFile(u"lem", false);
  pack1::AddToLogFile(u"pack1 is off", true);
  EXPECT_EQ(ReadBytes("pack1.log"), packLog);
  EXPECT_EQ(ReadBytes("lemmatiser.log"), std::string("\xFF\xFE(\0V\0X\0" "7\0)\0:\0 \0l\0e\0m\0", 22));
  EXPECT_EQ(pack1::GetLogFilename(), Path("pack1.log"));

  // A failure switches off only the copy that failed.
  pack1::keeping_log = true;
  lem::SetLogFilename(Path("missing/lemmatiser.log"));
  lem::AddToLogFile(u"lost", true);
  EXPECT_FALSE(lem::keeping_log);
  EXPECT_TRUE(pack1::keeping_log);
}

TEST_F(LemmatiserCopies, YieldHooksAreSeparate) {
  int packYields = 0;
  int lemYields = 0;
  const bool busy = true;
  pack1::AYieldProcessProc = [&] { ++packYields; };
  lem::MyYieldProcess();
  EXPECT_TRUE(lem::WaitedFor(busy, -1));  // one pass: four yields, none reach package 1's hook
  EXPECT_EQ(packYields, 0);

  lem::AYieldProcessProc = [&] { ++lemYields; };
  EXPECT_TRUE(pack1::WaitedFor(busy, -1));
  EXPECT_EQ(packYields, 4);
  EXPECT_EQ(lemYields, 0);
  lem::MyYieldProcess();
  EXPECT_EQ(lemYields, 1);
  EXPECT_EQ(packYields, 4);
}

}  // namespace
}  // namespace vx
