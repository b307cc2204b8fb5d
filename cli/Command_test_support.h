#pragma once
// For the commands' tests: running the verbex program as a whole.
#include <stdio.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/TestTempFolder.h"

namespace vx::cli {

struct TRun {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status, -1 when it did not exit
};

// Runs `verbex ARGS` (each argument quoted for the shell).
inline TRun RunVerbex(const std::vector<std::string>& args, const std::string& errFile) {
  std::string command = VX_BINARY_DIR "/verbex";
  for (const std::string& a : args) {
    std::string quoted = "'";
    for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " " + quoted + "'";
  }
  command += " 2>'" + errFile + "'";
  TRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char block[65536];
  for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;) run.out.append(block, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* e = fopen(errFile.c_str(), "r")) {
    for (size_t n; (n = fread(block, 1, sizeof block, e)) > 0;) run.err.append(block, n);
    fclose(e);
  }
  return run;
}

// The lines of a text (without their line ends).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The TAB-separated fields of a line.
inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
    fields.push_back(line.substr(start, end - start));
  fields.push_back(line.substr(start));
  return fields;
}

// A fresh folder per test, and verbex run with its standard error kept there.
class CommandTest : public TempFolderTest {
 protected:
  TRun Run(const std::vector<std::string>& args) { return RunVerbex(args, (dir_ / "stderr").string()); }
  std::string P(const char* name) const { return (dir_ / name).string(); }
};

// The King James Bible that scripts/test dumps (VX_KJV_TEXT), or "" when it is not there.
inline std::string KjvText() {
  const char* path = std::getenv("VX_KJV_TEXT");
  std::ifstream in(path != nullptr ? path : "", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The Bible cut into five texts part0.txt .. part4.txt in `folder` by lines:
// text k holds lines [k * L / 5, (k + 1) * L / 5) of its L lines, cut at LF,
// as the reference scripts in tools/ cut it.
inline void WriteKjvParts(const std::string& text, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  std::filesystem::create_directories(folder);
  for (size_t k = 0; k < 5; ++k) {
    std::string part;
    for (size_t i = k * lines.size() / 5; i < (k + 1) * lines.size() / 5; ++i) part += lines[i];
    std::ofstream(folder / ("part" + std::to_string(k) + ".txt"), std::ios::binary) << part;
  }
}

}  // namespace vx::cli
