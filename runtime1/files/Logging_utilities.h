#pragma once
// The diagnostic log: one UTF-16LE text file with a byte-order mark, each
// text starting with the running tool's tag. Off until the host sets a file
// name and keeping_log; the first failure to write switches it off.
//
// The lemmatiser compiles this unit a second time into its own namespace
// (see platform/Export.h), so its log state is separate from package 1's.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {
inline namespace VX_COPY_NS {

// Logging is on. The host sets it; the writer clears it after any failure.
VX_COPY_API extern bool keeping_log;

VX_COPY_API std::u16string GetLogFilename();
// Replaces the log file name, with no check of any kind.
VX_COPY_API void SetLogFilename(std::u16string_view fileName);

// Appends the tool tag and the text, then CR LF when `lineEnd` is set.
// Texts logged while a write is under way (by code that the write sets off)
// are held back and written ahead of the next text, followed by an empty
// line.
VX_COPY_API void AddToLogFile(std::u16string_view text, bool lineEnd);
VX_COPY_API void AddToLogFile(std::u16string_view text);

// A line of ten asterisks, then "LOG STARTED at " with the local date (short
// date format) and time (long time format).
VX_COPY_API void StartNewLogSection();
// Deletes an existing log file and starts a new section in a new one; a
// missing file is left alone. Failures are swallowed.
VX_COPY_API void ClearLogFile();

// The tool whose tag starts each text. In package 1 this is current_tool_var.
// The lemmatiser links no run-time package and so has no running-tool
// variable: its copy always uses the controller's tag (its log is never
// switched on by anything in the lemmatiser anyway).
VX_COPY_API tool_type LogTool();

// Called with each composed text after it has been written, while the write
// is still under way; a host may mirror the log elsewhere (a console, a
// window). Whatever the hook logs is held back. Empty: no hook.
using TLogWrittenHook = std::function<void(const std::u16string& composed)>;
VX_COPY_API void SetLogWrittenHook(TLogWrittenHook hook);

// What the unit does when the library is unloaded (it runs then by itself):
// writes the texts still held back, each with a line end and without a tag,
// then forgets the file name.
VX_COPY_API void FinaliseLogging();

}  // namespace VX_COPY_NS
}  // namespace vx
