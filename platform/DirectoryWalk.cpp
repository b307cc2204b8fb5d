#include "platform/DirectoryWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

// A directory stream that is closed when it goes out of scope.
class DirStream {
 public:
  explicit DirStream(DIR* dir) : dir_(dir) {}
  DirStream(const DirStream&) = delete;
  DirStream& operator=(const DirStream&) = delete;
  ~DirStream() {
    if (dir_ != nullptr) ::closedir(dir_);
  }
  DIR* get() const { return dir_; }

 private:
  DIR* dir_;
};

// Entry kinds that are never anything but what they say: no status call is
// needed to refuse them. A link or an unknown kind must be looked at.
bool NeverWalked(unsigned char type) {
  return type == DT_FIFO || type == DT_SOCK || type == DT_CHR || type == DT_BLK;
}

// Fills the entry from the status of `name` in the open folder; false for
// anything but a regular file or a folder, and for a link that leads nowhere.
bool Examine(int dirFd, const char* name, TWalkEntry& entry) {
  struct stat st;
  if (::fstatat(dirFd, name, &st, 0) != 0) return false;
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return false;
  entry.IsFolder = S_ISDIR(st.st_mode);
  entry.Attr = AttributeWord(entry.IsFolder, (st.st_mode & S_IWUSR) != 0, entry.Name);
  entry.Size = entry.IsFolder ? 0 : static_cast<int64_t>(st.st_size);
  entry.ModifiedUnix = static_cast<int64_t>(st.st_mtim.tv_sec);
  entry.Device = static_cast<uint64_t>(st.st_dev);
  entry.Inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

}  // namespace

TListOutcome ListFolderEntries(std::u16string_view folder, const TWalkNameFilter& wanted,
                               std::vector<TWalkEntry>& entries, TListWhat what) {
  if (folder.empty()) return lo_absent;
  const int fd = ::open(ToSystemPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? lo_absent : lo_unreadable;
  DirStream dir(::fdopendir(fd));
  if (dir.get() == nullptr) {
    ::close(fd);
    return lo_unreadable;
  }
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(dir.get());
    if (e == nullptr) return errno == 0 ? lo_listed : lo_unreadable;
    const std::string_view raw(e->d_name);
    if (raw == "." || raw == ".." || NeverWalked(e->d_type)) continue;
    // A link or an entry of unknown kind may lead to a folder.
    const bool maybeFolder = e->d_type == DT_DIR || e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
    if (what == lw_folders && !maybeFolder) continue;
    TWalkEntry entry;
    entry.Name = FileNameToUtf16(raw);
    const bool nameWanted = !wanted || wanted(entry.Name);
    if (!nameWanted && !(what == lw_wanted_and_folders && maybeFolder)) continue;
    if (!Examine(fd, e->d_name, entry)) continue;
    if ((what == lw_folders || (what == lw_wanted_and_folders && !nameWanted)) && !entry.IsFolder) continue;
    entries.push_back(std::move(entry));
  }
}

bool FolderIdentity(std::u16string_view folder, uint64_t& device, uint64_t& inode) {
  struct stat st;
  if (folder.empty() || ::stat(ToSystemPath(folder).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

}  // namespace vx
