#pragma once
// Real text shared by the benchmarks: the King James Bible (Debian package
// bible-kjv), read once through the package's own reader.
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vx::bench {

// The whole Bible as plain text, one verse a line.
inline const std::string& BibleText() {
  static const std::string text = [] {
    std::string out;
    FILE* pipe = popen("bible -f 'gen1:1-rev22:21' 2>/dev/null", "r");
    if (pipe != nullptr) {
      char chunk[65536];
      size_t n;
      while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
      pclose(pipe);
    }
    if (out.size() < 1000000)
      throw std::runtime_error("the King James Bible is missing: run scripts/install-deps (package bible-kjv)");
    return out;
  }();
  return text;
}

}  // namespace vx::bench
