/*
 * Holds the yield hook and the host's flags. It builds the three timed waits on one loop that
 * yields, reads a replaceable clock and sleeps between passes. CheckExec turns a failed-start code
 * into a message for a replaceable handler, or for standard error. A static object touches the log
 * at load, so that at unload its destructor logs "quit myKpSmall" before the log's own finaliser
 * runs.
 */
#include "runtime1/files/Mykpsmall.h"

#include <iostream>
#include <thread>
#include <utility>

#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"

namespace vx {
inline namespace VX_COPY_NS {

TYieldProcessProc AYieldProcessProc;
Tpanic_mode panic_mode = panic_no_panic;
bool yes_to_all = false;
bool no_to_all = false;
bool Global_ErrorMessageBusy = false;

namespace {

constexpr std::chrono::milliseconds kIdleSleep{10};

TWaitClock& Clock() {
  static TWaitClock clock;
  return clock;
}

std::chrono::steady_clock::time_point ClockNow() {
  // An empty `now` falls back to the steady clock; ClockSleep does the same with an empty `sleep`.
  return Clock().now ? Clock().now() : std::chrono::steady_clock::now();
}

void ClockSleep(std::chrono::milliseconds ms) {
  if (Clock().sleep) {
    Clock().sleep(ms);
  } else {
    std::this_thread::sleep_for(ms);
  }
}

// The shape the three waits share; `holds` is tested once per pass after
// the clock, also in the pass in which the time runs out.
template <class Holds>
bool WaitWhile(int32_t seconds, Holds holds) {
  // A condition already over returns false without yielding or reading the clock.
  if (!holds()) return false;
  const auto start = ClockNow();
  for (;;) {
    for (int i = 0; i < 4; ++i) MyYieldProcess();
    // The cast truncates, so 10.99 s counts as 10: with a limit of 10 the wait gives up only once
    // 11 whole seconds have passed.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(ClockNow() - start).count();
    const bool timedOut = whole > seconds;
    // `holds` is called before the time test, so it runs in every pass. A pass in which the
    // condition ended and the time ran out together still reports a timeout.
    if (!holds() || timedOut) return timedOut;
    ClockSleep(kIdleSleep);
  }
}

TPlainMessageHandler& MessageHandler() {
  static TPlainMessageHandler handler;
  return handler;
}

// Runs the unit's finalisation when the library is unloaded, before the
// log's own (touching the log at load orders the two).
struct MykpsmallFinaliser {
  // Constructing the log's state here completes its finaliser's construction before this object's,
  // so the log is finalised after this unit.
  MykpsmallFinaliser() { (void)GetLogFilename(); }
  ~MykpsmallFinaliser() { FinaliseMykpsmall(); }
};
const MykpsmallFinaliser kFinaliser;

}  // namespace

bool WaitTillDone(const bool& done, int32_t seconds) {
  return WaitWhile(seconds, [&] { return !done; });
}

bool WaitedFor(const bool& busy, int32_t seconds) {
  return WaitWhile(seconds, [&] { return busy; });
}

bool EspereFuncao(int32_t seconds, const TBoolFunct& condition) {
  // An empty condition counts as over, so the wait returns false at once.
  return WaitWhile(seconds, [&] { return condition && condition(); });
}

void SetWaitClock(TWaitClock clock) { Clock() = std::move(clock); }

std::u16string CheckExecMessage(uint32_t code, std::u16string_view name) {
  const std::u16string n(name);
  switch (code) {
    case 0:
    case 8:
      return u"Not enough memory to run " + n;
    case 2:
    case 3:
    case 5:
      return u"Can't access " + n;
    case 16:
      return n + u" already running";
    case 26:
      return u"Sharing problem: " + n;
    case 27:
    case 31:
      return u"Can't handle files ending \"" + ExtractFileExt(n) + u"\"";
    default:
      // Unlisted codes under 32 get the generic message; 32 and above give an empty string.
      return code < 32 ? u"Can't communicate with " + n : std::u16string();
  }
}

uint32_t CheckExec(uint32_t code, std::u16string_view name) {
  // Success codes return before any message is made or shown.
  if (code >= 32) return code;
  const std::u16string message = CheckExecMessage(code, name);
  if (MessageHandler()) {
    MessageHandler()(message);
  } else {
    std::cerr << Utf16ToUtf8(message) << std::endl;
  }
  return code;
}

void SetPlainMessageHandler(TPlainMessageHandler handler) { MessageHandler() = std::move(handler); }

void FinaliseMykpsmall() {
  AYieldProcessProc = nullptr;
  if (keeping_log) AddToLogFile(u"quit myKpSmall", true);
}

}  // namespace VX_COPY_NS
}  // namespace vx
