/*
 * Chooses the worker count for RunPerText and draws its progress line on standard error, throttled
 * in time and erased with terminal escape sequences when it is destroyed.
 */
#include "cli/Text_jobs.h"

#include <cstdio>

#include "platform/SystemInfo.h"

namespace vx::cli {

unsigned WorkerCount(const TRunOptions& options, size_t count) {
  // hardware_concurrency may return 0, hence the floor of 1; the count is capped by the number of
  // texts, but stays at least 1 even for none. For example, 8 cores and 3 texts give 3.
  unsigned n = options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
  n = std::max(n, 1u);
  return static_cast<unsigned>(std::min<size_t>(n, std::max<size_t>(count, 1)));
}

TProgressLine::TProgressLine(size_t total, bool wanted)
    : total_(total),
      shown_(wanted && StandardErrorIsTerminal()),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

TProgressLine::~TProgressLine() {
  // A carriage return plus ESC[K clears the line, so later output starts on a clean line.
  if (shown_) std::fputs("\r\033[K", stderr);
}

void TProgressLine::Show(size_t done, int64_t units) {
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  // Redraws at most every 250 ms, except for the final count.
  if (done < total_ && now - last_ < std::chrono::milliseconds(250)) return;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // Two bytes a unit: the size of the text as UTF-16, whatever its encoding on disk.
  const double mb = static_cast<double>(units) * 2 / 1e6;
  std::fprintf(stderr, "\r\033[Kverbex: %zu/%zu texts, %.1f MB/s", done, total_, seconds > 0 ? mb / seconds : 0.0);
  std::fflush(stderr);
}

}  // namespace vx::cli
