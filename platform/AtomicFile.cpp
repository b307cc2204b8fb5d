/*
 * Writes whole files so that readers see either the old contents or the new ones. Each write goes
 * to a temporary file made with mkostemp in the target's own folder. That file gets its permission
 * bits, all the bytes, an fsync and a checked close. It then takes the target's name, by rename to
 * replace or by link to create only when the name is free, and the folder itself is flushed last.
 * CanCreateFolderAt touches nothing and only walks up the path to the nearest item that exists.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Files.h"

namespace vx {

namespace {

// write may take fewer bytes than asked, so the loop goes on from where it stopped. EINTR is
// retried, and a zero return counts as failure so the loop cannot spin forever.
bool WriteAllBytes(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The folder's own entry is flushed too, so that the rename survives a crash.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so a folder that cannot be opened does not turn the
  // write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

unsigned CurrentUmask() {
  // The umask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A fresh temporary file beside `target`, holding `bytes`, flushed, with
// permission bits `mode`; its name in `tempName`. False (nothing left) on failure.
bool WriteTemporaryBeside(const std::string& target, std::string_view bytes, unsigned mode, std::string& tempName) {
  // mkostemp replaces the six X's in place, so `pattern` ends up holding the real temporary name.
  std::string pattern = target + ".tmpXXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // fchmod on the open file sets the bits exactly, with no umask applied. The && chain stops at
  // the first step that fails.
  const bool ok = ::fchmod(fd, mode) == 0 && WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
  // close is always called, so the descriptor never leaks. Its result counts too, because close
  // can report a write error that surfaced late.
  const bool closed = ::close(fd) == 0;
  if (!ok || !closed) {
    ::unlink(pattern.c_str());
    return false;
  }
  tempName = pattern;
  return true;
}

}  // namespace

bool WriteFileAtomically(std::u16string_view path, std::string_view bytes, unsigned mode) {
  if (path.empty()) return false;
  const std::string target = ToSystemPath(path);
  struct stat st {};
  // With mode 0666 and umask 022 a new file gets 0644.
  unsigned bits = mode & ~CurrentUmask() & 07777;
  if (::stat(target.c_str(), &st) == 0) {
    // A folder or any other non-regular item at the target is refused. An existing file keeps its
    // own bits rather than `mode`.
    if (!S_ISREG(st.st_mode)) return false;
    bits = st.st_mode & 07777;
  }
  std::string temp;
  if (!WriteTemporaryBeside(target, bytes, bits, temp)) return false;
  // The temporary file sits in the same folder as the target, so the rename stays within one file
  // system and swaps the name in one step.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

bool CreateFileExclusively(std::u16string_view path, std::string_view bytes, unsigned mode) {
  if (path.empty()) return false;
  const std::string target = ToSystemPath(path);
  std::string temp;
  if (!WriteTemporaryBeside(target, bytes, mode & 07777, temp)) return false;
  // link() never replaces an existing name, so two processes racing to
  // create the file agree on one.
  const bool linked = ::link(temp.c_str(), target.c_str()) == 0;
  ::unlink(temp.c_str());
  if (linked) SyncFolderOf(target);
  return linked;
}

bool CanCreateFolderAt(std::u16string_view path) {
  std::string at = ToSystemPath(path);
  if (at.empty() || at[0] != '/') return false;
  while (at.size() > 1 && at.back() == '/') at.pop_back();
  struct stat st {};
  // The walk goes up one component at a time while the item is missing, so "/home/u/new/deeper"
  // becomes "/home/u/new" and then "/home/u". Any error other than ENOENT, such as a denied
  // search, gives false. "/" always exists, so the loop ends.
  while (::stat(at.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    const size_t slash = at.find_last_of('/');
    at = slash == 0 ? "/" : at.substr(0, slash);
  }
  // The nearest item that exists must be a folder that the user can both write into and search.
  return S_ISDIR(st.st_mode) && ::access(at.c_str(), W_OK | X_OK) == 0;
}

}  // namespace vx
