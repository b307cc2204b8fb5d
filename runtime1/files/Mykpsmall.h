#pragma once
// The shared yield hook that long loops call, waits with a timeout built on
// it, the process-wide flags of the host and its dialogs, the reporting of a
// failed program start, and the callback types used throughout the system.
//
// The lemmatiser compiles this unit a second time into its own namespace
// (see platform/Export.h), so its hook and flags are separate from package 1's.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {
inline namespace VX_COPY_NS {

// ---- callback types ("method" types bind an object, so are std::function) ----
using TYieldProcessProc = std::function<void()>;
using TSeedFunct = std::function<void()>;
using TBoolFunct = std::function<bool()>;
using TBoolObjectEvent = std::function<bool(void* Sender)>;
using TProgressProc = std::function<void(int32_t percent)>;
using TMessageStringEvent = std::function<void(const std::u16string& aMessage)>;
using TLineShowMessageEvent =
    std::function<void(void* Sender, int32_t item_num, int32_t items_count, int32_t line_number, int32_t out_of)>;
using TGetAWordAsStringFunct = std::function<std::u16string(int32_t word_number)>;
using TPointerOfObjectProc = std::function<void(void* a)>;
using TCompareFunctOfObject = std::function<int32_t(void* a)>;
using TCompare2FunctOfObject = std::function<int32_t(void* a, void* b)>;
using TCompareFunct = int32_t (*)(void* a, void* b);
using TCompareFunctInt = int32_t (*)(void* a, void* b);
using TCompareStringFunct = int32_t (*)(const std::u16string& a, const std::u16string& b);
using TCompareLCIDFunct = int32_t (*)(uint32_t fLCID, void* a, void* b);
using TCompareLCIDSensitiveFunct = int16_t (*)(uint32_t dwCmpFlags, uint32_t fLCID, void* a, void* b);
using TCompareLCIDBoundedFunct = int32_t (*)(uint32_t fLCID, void* a, void* b, bool at_start, bool at_end,
                                             bool is_number);
using TDeleteFunct = void (*)(void* a);
using TPointerProc = void (*)(void* a);
using TNewFunct = void* (*)(void* a);
using TCheckedNewLenFunct = void* (*)(void* a, int32_t len_in_chars);
using TAllocFunct = void* (*)(uint32_t a);
using TStrLenFunct = uint32_t (*)(void* a);
using TStrLCopyFunct = void* (*)(void* Dest, const void* Source, uint32_t MaxLen);

// ---- hook and flags ----

enum Tpanic_mode : uint8_t { panic_no_panic, panic_stop_at_EOF, panic_stop_asap, panic_stop };

// Installed by the host; called by MyYieldProcess.
VX_COPY_API extern TYieldProcessProc AYieldProcessProc;
// The host's request to stop a running job; not read inside the system.
VX_COPY_API extern Tpanic_mode panic_mode;
VX_COPY_API extern bool yes_to_all;
VX_COPY_API extern bool no_to_all;
// A message dialog is on screen.
VX_COPY_API extern bool Global_ErrorMessageBusy;

// Lets the host's window respond. Cheap enough to call once per item: the
// host's hook, when one is installed, decides what to do.
inline void MyYieldProcess() {
  if (AYieldProcessProc) AYieldProcessProc();
}

// ---- waits ----
// Each pass yields four times, then looks at the clock and the condition;
// the time has run out when the whole seconds since the start exceed
// `seconds` (so 0 runs out after one full second, a negative number after
// the first pass). Between passes the thread sleeps about 10 ms, so a
// headless process does not spin a core. The result is true when the wait
// gave up because the time ran out.

// Waits until `done` becomes true.
VX_COPY_API bool WaitTillDone(const bool& done, int32_t seconds);
// Waits while `busy` stays true.
VX_COPY_API bool WaitedFor(const bool& busy, int32_t seconds);
// Waits while `condition` returns true (it is called once per pass).
VX_COPY_API bool EspereFuncao(int32_t seconds, const TBoolFunct& condition);

// The clock and the sleep the waits use; tests install fake ones. A
// default-constructed member means the real steady clock or sleep.
struct TWaitClock {
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::milliseconds)> sleep;
};
VX_COPY_API void SetWaitClock(TWaitClock clock);

// ---- failed program starts ----

// Shows the message for a failed start of another program or document (the
// codes of the system's program-starting services; 32 and above mean
// success, and show nothing) and returns the code unchanged.
VX_COPY_API uint32_t CheckExec(uint32_t code, std::u16string_view name);
// The message text CheckExec shows for a code ("" for success).
VX_COPY_API std::u16string CheckExecMessage(uint32_t code, std::u16string_view name);
// Where CheckExec's messages go; returns when the message has been seen.
// Runtime packages show no windows: without a handler the message is
// written to standard error. Empty restores that default.
using TPlainMessageHandler = std::function<void(const std::u16string& message)>;
VX_COPY_API void SetPlainMessageHandler(TPlainMessageHandler handler);

// What the unit does when the library is unloaded (it runs then by itself):
// uninstalls the hook and notes "quit myKpSmall" in the log when it is on.
VX_COPY_API void FinaliseMykpsmall();

}  // namespace VX_COPY_NS
}  // namespace vx
