/*
 * Makes a per-user folder under the temporary area and checks, without following links, that it is
 * really that user's own; WriteFileNoFollow then writes files there in one create-or-truncate
 * pass.
 */
#include "platform/PrivateTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/UString.h"

namespace vx {

std::u16string PrivateTempFolder() {
  const char* env = std::getenv("TMPDIR");
  std::string base = (env != nullptr && env[0] == '/') ? env : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string folder = base + "/vx-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st {};
  // lstat does not follow links, so a link planted under the name shows as a non-folder and is
  // refused.
  if (::lstat(folder.c_str(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return {};
  return FileNameToUtf16(folder) + u"/";
}

bool WriteFileNoFollow(std::u16string_view fileName, std::string_view bytes) {
  std::string path = Utf16ToFileName(fileName);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == bytes.size();
  // close runs even after a short write, so the descriptor is released whatever the outcome.
  return ::close(fd) == 0 && ok;
}

}  // namespace vx
