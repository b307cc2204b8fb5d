#include "runtime1/files/Logging_utilities.h"

#include <new>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/FileStream.h"
#include "platform/Files.h"

namespace vx {
inline namespace VX_COPY_NS {

bool keeping_log = false;

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::u16string_view kLineEnd = u"\r\n";

struct LogState {
  std::u16string fileName;
  bool writing = false;
  std::vector<std::u16string> heldBack;
  TLogWrittenHook hook;
};

LogState& State();

// Runs the unit's finalisation when the library is unloaded, and gives back
// the memory the state holds (a library that is unloaded and loaded again
// must not leak).
struct LoggingFinaliser {
  ~LoggingFinaliser() {
    FinaliseLogging();
    LogState& s = State();
    std::u16string().swap(s.fileName);
    std::vector<std::u16string>().swap(s.heldBack);
    s.hook = nullptr;
  }
};

// The state lives in static storage and is never destroyed, so that
// finalisers of other units may still log during unloading. Creating it
// registers this unit's finaliser first, so that it runs after theirs.
LogState& State() {
  alignas(LogState) static unsigned char storage[sizeof(LogState)];
  static LogState* state = [] {
    static LoggingFinaliser finaliser;
    return new (storage) LogState;
  }();
  return *state;
}

[[maybe_unused]] const LogState& kCreatedAtLoad = State();

// Clears the writing flag however the write ends.
class WritingGuard {
 public:
  explicit WritingGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~WritingGuard() { flag_ = false; }
  WritingGuard(const WritingGuard&) = delete;
  WritingGuard& operator=(const WritingGuard&) = delete;

 private:
  bool& flag_;
};

// UTF-16 code units as little-endian bytes.
std::string LittleEndianBytes(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

// The held-back texts, each with a line end; the queue is emptied.
std::u16string TakeHeldBack(LogState& s) {
  std::u16string out;
  for (const std::u16string& held : s.heldBack) {
    out += held;
    out += kLineEnd;
  }
  s.heldBack.clear();
  return out;
}

std::u16string Compose(LogState& s, std::u16string_view text, bool lineEnd) {
  std::u16string out;
  if (!s.heldBack.empty()) {
    out = TakeHeldBack(s);
    out += kLineEnd;
  }
  out += ToolLogTag(LogTool());
  out += text;
  if (lineEnd) out += kLineEnd;
  return out;
}

// Appends the units, creating the file with its mark when it is missing;
// an existing file is appended to at its last whole 16-bit unit. Raises
// on any failure.
void AppendToFile(const std::u16string& fileName, const std::u16string& units) {
  const bool exists = FileExists(fileName);
  TFileStream file(fileName, exists ? fmOpenReadWrite : fmCreate);
  std::u16string toWrite;
  if (exists) {
    const int64_t size = file.Size();
    file.Seek(size - size % 2, soFromBeginning);
  } else {
    toWrite.push_back(kByteOrderMark);
  }
  toWrite += units;
  const std::string bytes = LittleEndianBytes(toWrite);
  file.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  file.FlushBuffer();
}

}  // namespace

std::u16string GetLogFilename() { return State().fileName; }

void SetLogFilename(std::u16string_view fileName) { State().fileName = std::u16string(fileName); }

void AddToLogFile(std::u16string_view text) { AddToLogFile(text, true); }

namespace {

// Writes what `compose` makes while the writing flag is set.
template <class ComposeFn>
void Write(LogState& s, ComposeFn compose) {
  WritingGuard guard(s.writing);
  try {
    const std::u16string composed = compose();
    if (!composed.empty()) AppendToFile(s.fileName, composed);
    // A copy, so that the hook may replace or remove itself.
    if (const TLogWrittenHook hook = s.hook) hook(composed);
  } catch (...) {
    // The log never reports its own failures: it switches itself off.
    keeping_log = false;
  }
}

}  // namespace

void AddToLogFile(std::u16string_view text, bool lineEnd) {
  LogState& s = State();
  if (!keeping_log || s.fileName.empty()) return;
  if (s.writing) {
    s.heldBack.emplace_back(text);
    return;
  }
  Write(s, [&] { return Compose(s, text, lineEnd); });
}

void StartNewLogSection() {
  AddToLogFile(u"**********", true);
  const TDateTime now = Now();
  AddToLogFile(u"LOG STARTED at " + DateToStr(now) + u" " + TimeToStr(now), true);
}

void ClearLogFile() {
  const std::u16string name = State().fileName;
  if (name.empty() || !FileExists(name)) return;
  try {
    DeleteFile(name);
    StartNewLogSection();
  } catch (...) {
    // Swallowed: clearing the log must never disturb the caller.
  }
}

tool_type LogTool() {
#ifdef VX_LEMMATISER_COPY
  return tt_controller;
#else
  return current_tool_var;
#endif
}

void SetLogWrittenHook(TLogWrittenHook hook) { State().hook = std::move(hook); }

void FinaliseLogging() {
  LogState& s = State();
  // What is still held back, each text with its line end, and nothing more.
  if (!s.heldBack.empty() && keeping_log && !s.fileName.empty() && !s.writing)
    Write(s, [&] { return TakeHeldBack(s); });
  s.heldBack.clear();
  s.fileName.clear();
}

}  // namespace VX_COPY_NS
}  // namespace vx
