/*
 * Tests the waits with a fake clock that moves only when they sleep. Sleeps and yields are counted
 * through an installed yield hook, whose extra action each test can set. Also checks the yield
 * hook, CheckExec's messages through a collecting handler, and the log line of the unload
 * finalisation. Teardown restores the real clock and removes the hook, since both are
 * process-wide.
 */
#include "runtime1/files/Mykpsmall.h"

#include <gtest/gtest.h>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"

namespace vx {
namespace {

using namespace std::chrono_literals;

// A clock that only moves when the waits sleep, and counts of what the
// waits did.
class WaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWaitClock({[this] { return now_; },
                  [this](std::chrono::milliseconds ms) {
                    // Every sleep between passes is expected to be exactly 10 ms.
                    EXPECT_EQ(ms, 10ms);
                    now_ += ms;
                    ++sleeps_;
                  }});
    AYieldProcessProc = [this] {
      ++yields_;
      if (onYield_) onYield_();
    };
  }
  void TearDown() override {
    SetWaitClock({});
    AYieldProcessProc = nullptr;
  }
  double Elapsed() const { return std::chrono::duration<double>(now_ - std::chrono::steady_clock::time_point{}).count(); }

  std::chrono::steady_clock::time_point now_{};
  int sleeps_ = 0;
  int yields_ = 0;
  std::function<void()> onYield_;
};

TEST_F(WaitTest, ReturnsAtOnceWhenNothingToWaitFor) {
  const bool busy = false;
  const bool done = true;
  EXPECT_FALSE(WaitedFor(busy, 10));
  EXPECT_FALSE(WaitTillDone(done, 10));
  EXPECT_FALSE(EspereFuncao(10, [] { return false; }));
  EXPECT_EQ(yields_, 0);
}

TEST_F(WaitTest, GivesUpWhenWholeSecondsExceedTheLimit) {
  const bool busy = true;
  EXPECT_TRUE(WaitedFor(busy, 10));
  // Eleven seconds of 10 ms sleeps, four yields per pass.
  EXPECT_EQ(sleeps_, 1100);
  EXPECT_DOUBLE_EQ(Elapsed(), 11.0);
  EXPECT_EQ(yields_, 4 * (sleeps_ + 1));

  now_ = {};
  sleeps_ = yields_ = 0;
  // With 0 the wait ends when one whole second has passed, after 100 sleeps.
  EXPECT_TRUE(WaitedFor(busy, 0));  // one full second
  EXPECT_DOUBLE_EQ(Elapsed(), 1.0);

  // now_ is left where it was: any elapsed time exceeds -1, so the first pass ends the wait.
  sleeps_ = yields_ = 0;
  EXPECT_TRUE(WaitedFor(busy, -1));  // after the first pass
  EXPECT_EQ(yields_, 4);
  EXPECT_EQ(sleeps_, 0);
}

TEST_F(WaitTest, StopsWhenTheHookChangesTheFlag) {
  bool done = false;
  onYield_ = [&] {
    // Yields 5 to 8 make the second pass. The flag set at the sixth is seen only after the eighth,
    // with one sleep between the passes.
    if (yields_ == 6) done = true;  // during the second pass
  };
  EXPECT_FALSE(WaitTillDone(done, 10));
  EXPECT_EQ(yields_, 8);
  EXPECT_EQ(sleeps_, 1);

  bool busy = true;
  yields_ = sleeps_ = 0;
  // Busy clears at the first yield, yet the pass still makes all four yields before testing.
  onYield_ = [&] { busy = false; };
  EXPECT_FALSE(WaitedFor(busy, 10));
  EXPECT_EQ(yields_, 4);
}

TEST_F(WaitTest, ConditionIsAskedOncePerPassIncludingTheLast) {
  int calls = 0;
  // Call 1 is the test before the loop; call 2 comes in the first pass, which has already timed
  // out.
  EXPECT_TRUE(EspereFuncao(-1, [&] { return ++calls > 0; }));
  EXPECT_EQ(calls, 2);  // the first test, then the pass in which time ran out

  calls = 0;
  // Calls 1 and 2 hold, with one sleep between the passes. Call 3 ends the wait before any
  // timeout.
  EXPECT_FALSE(EspereFuncao(10, [&] { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(sleeps_, 1);
}

TEST(Yield, CallsTheInstalledHookOnly) {
  MyYieldProcess();  // nothing installed: nothing happens
  int calls = 0;
  AYieldProcessProc = [&] { ++calls; };
  MyYieldProcess();
  MyYieldProcess();
  EXPECT_EQ(calls, 2);
  AYieldProcessProc = nullptr;
  // Nothing in the shown code changes panic_mode, so it keeps its initial value.
  EXPECT_EQ(panic_mode, panic_no_panic);
}

TEST(CheckExec, MessagesByCode) {
  const struct {
    uint32_t code;
    const char* message;
  } cases[] = {
      {0, "Not enough memory to run /x/a.doc"},
      {8, "Not enough memory to run /x/a.doc"},
      {2, "Can't access /x/a.doc"},
      {3, "Can't access /x/a.doc"},
      {5, "Can't access /x/a.doc"},
      {16, "/x/a.doc already running"},
      {26, "Sharing problem: /x/a.doc"},
      {27, "Can't handle files ending \".doc\""},
      {31, "Can't handle files ending \".doc\""},
      {1, "Can't communicate with /x/a.doc"},
      {30, "Can't communicate with /x/a.doc"},
  };
  std::vector<std::u16string> shown;
  SetPlainMessageHandler([&](const std::u16string& m) { shown.push_back(m); });
  for (const auto& c : cases) {
    shown.clear();
    EXPECT_EQ(CheckExec(c.code, u"/x/a.doc"), c.code);
    ASSERT_EQ(shown.size(), 1u) << c.code;
    EXPECT_EQ(Utf16ToUtf8(shown[0]), c.message);
  }
  shown.clear();
  EXPECT_EQ(CheckExec(32, u"/x/a.doc"), 32u);
  // Codes of 32 and above come back unchanged and reach no handler.
  EXPECT_EQ(CheckExec(1000, u"/x/a.doc"), 1000u);
  EXPECT_TRUE(shown.empty());
  SetPlainMessageHandler(nullptr);
}

class MykpsmallShutdown : public TempFolderTest {};

TEST_F(MykpsmallShutdown, UninstallsTheHookAndNotesItInTheLog) {
  const tool_type savedTool = current_tool_var;
  current_tool_var = tt_controller;
  AYieldProcessProc = [] {};
  SetLogFilename(Path("log.txt"));
  keeping_log = true;
  FinaliseMykpsmall();
  keeping_log = false;
  current_tool_var = savedTool;
  EXPECT_FALSE(AYieldProcessProc);
  // The file is new, so the writer puts the mark first, then the controller's tag and the text, as
  // little-endian units below.
  const std::u16string expected = u"\uFEFF(VX7): quit myKpSmall\r\n";
  std::string bytes;
  for (char16_t u : expected) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  EXPECT_EQ(ReadBytes("log.txt"), bytes);
  // Forgets the file name, so this test's log state does not carry over.
  FinaliseLogging();
}

}  // namespace
}  // namespace vx
