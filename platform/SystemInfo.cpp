/*
 * Answers system queries through POSIX calls and std::filesystem. The UTF-16 names the rest of the
 * program uses are turned into byte file names with Utf16ToFileName, and results come back through
 * FileNameToUtf16.
 */
#include "platform/SystemInfo.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/UString.h"

namespace vx {

bool DiskFreeSpace(const std::u16string& path, uint64_t& freeToCaller, uint64_t& totalFree) {
  struct statvfs info {};
  // An empty path is rejected before statvfs runs; on any failure both outputs are left untouched.
  if (path.empty() || statvfs(Utf16ToFileName(path).c_str(), &info) != 0) return false;
  // Both block counts are in units of f_frsize and are widened to 64 bits before multiplying, so
  // 1000 blocks of 4096 bytes give 4096000.
  freeToCaller = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  totalFree = static_cast<uint64_t>(info.f_bfree) * info.f_frsize;
  return true;
}

std::u16string LastErrorMessage() {
  // errno is copied first, because the calls that build the message could change it.
  const int error = errno;
  return Utf8ToUtf16(std::generic_category().message(error));
}

std::u16string FullPathName(std::u16string_view path) {
  std::u16string slashed(path);
  for (char16_t& c : slashed)
    if (c == u'\\') c = u'/';
  std::error_code ec;
  // If absolute fails, the relative path is normalised as it stands.
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(Utf16ToFileName(slashed)), ec);
  if (ec) p = std::filesystem::path(Utf16ToFileName(slashed));
  // lexically_normal keeps a trailing slash, as in "/a/c/d/". The loop below strips it but stops
  // at one character, so "/" survives.
  std::string normal = p.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return FileNameToUtf16(normal);
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace vx
