/*
 * Reads the /proc/self/exe link, doubling the buffer while the result fills it, since a full
 * buffer may hold a cut-off path; it gives up at 1 MiB.
 */
#include "platform/RunningProgram.h"

#include <unistd.h>

#include <vector>

#include "platform/UString.h"

namespace vx {

std::u16string RunningProgramFileName() {
  std::vector<char> buf(1024);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) return FileNameToUtf16(std::string_view(buf.data(), static_cast<size_t>(n)));
    if (buf.size() >= (1u << 20)) return {};
    buf.resize(buf.size() * 2);
  }
}

}  // namespace vx
