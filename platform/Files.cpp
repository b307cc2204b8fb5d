/*
 * Implements the name-based file routines with POSIX calls. Each UTF-16 path becomes system bytes
 * through ToSystemPath, which turns "\" into "/" before Utf16ToFileName. Results are reported as
 * false, -1, faInvalid or empty, never thrown. Status checks go through StatPath, which follows
 * links and refuses an empty path. File times move between the system's seconds and TDateTime
 * through LocalDateTime and SystemTime, both in the process's local zone. Descriptors opened
 * inside a routine are held by Fd so that every early return closes them. The name helpers at the
 * end only look at characters and touch no file.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/UString.h"

namespace vx {
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded (writes may fail here).
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor does not close the same number a second time.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool StatPath(std::u16string_view path, struct stat& st) {
  // An empty path is refused before the system sees it.
  if (path.empty()) return false;
  return ::stat(ToSystemPath(path).c_str(), &st) == 0;
}

TDateTime LocalDateTime(const struct timespec& ts) {
  std::tm local{};
  const time_t secs = ts.tv_sec;
  // When the seconds cannot be put into the local calendar the result is 0.
  if (!localtime_r(&secs, &local)) return 0;
  TDateTime date;
  TDateTime time;
  // A leap second (tm_sec 60) is taken as 59, and nanoseconds are cut to whole milliseconds, e.g.
  // 789500000 ns gives 789.
  if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date) ||
      !TryEncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ts.tv_nsec / 1000000),
                     time)) {
    return 0;
  }
  // For a negative day number the time part is subtracted, so the fraction moves away from zero
  // together with the day part.
  return date < 0 ? date - time : date + time;
}

bool SystemTime(TDateTime value, struct timespec& ts) {
  uint16_t y, mo, d, h, mi, s, ms;
  DecodeDate(value, y, mo, d);
  DecodeTime(value, h, mi, s, ms);
  // A decoded year of 0 is refused before mktime sees it.
  if (y == 0) return false;
  std::tm local{};
  local.tm_year = y - 1900;
  local.tm_mon = mo - 1;
  local.tm_mday = d;
  local.tm_hour = h;
  local.tm_min = mi;
  local.tm_sec = s;
  // -1 lets mktime decide whether daylight saving applied on that date, so a summer date gets the
  // summer offset.
  local.tm_isdst = -1;
  const time_t secs = mktime(&local);
  if (secs == static_cast<time_t>(-1)) return false;
  ts.tv_sec = secs;
  ts.tv_nsec = static_cast<long>(ms) * 1000000;
  return true;
}

uint32_t AttributesOf(const struct stat& st, std::u16string_view name) {
  return AttributeWord(S_ISDIR(st.st_mode), (st.st_mode & S_IWUSR) != 0, name);
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes written counts as failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

size_t LastDelimiter(std::u16string_view path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathDelimiterChar(path[i - 1])) return i - 1;
  }
  return std::u16string_view::npos;
}

// Index of the extension's dot in the last component, or npos.
size_t ExtensionDot(std::u16string_view path) {
  const size_t delim = LastDelimiter(path);
  const size_t dot = path.rfind(u'.');
  // A dot before the last delimiter belongs to a folder: in "dir.d/file" the dot at 3 lies before
  // the delimiter at 5, so there is no extension. A leading dot counts, so ".bashrc" is all
  // extension.
  if (dot == std::u16string_view::npos || (delim != std::u16string_view::npos && dot < delim)) {
    return std::u16string_view::npos;
  }
  return dot;
}

}  // namespace

uint32_t AttributeWord(bool isFolder, bool ownerCanWrite, std::u16string_view name) {
  // Anything that is not a folder gets faArchive, pipes and devices included.
  uint32_t attr = isFolder ? faDirectory : faArchive;
  if (!ownerCanWrite) attr |= faReadOnly;
  if (!name.empty() && name[0] == u'.') attr |= faHidden;
  return attr;
}

std::string ToSystemPath(std::u16string_view path) {
  std::u16string slashed(path);
  for (char16_t& c : slashed) {
    if (c == u'\\') c = u'/';
  }
  return Utf16ToFileName(slashed);
}

bool FileExists(std::u16string_view path) {
  struct stat st;
  // Anything that is not a folder counts, so a pipe or device is reported as existing.
  return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

bool RegularFileExists(std::u16string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::u16string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

int64_t FileSize(std::u16string_view path) {
  struct stat st;
  if (!StatPath(path, st) || S_ISDIR(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

uint32_t FileGetAttr(std::u16string_view path) {
  struct stat st;
  if (!StatPath(path, st)) return faInvalid;
  // Trailing delimiters are removed first, so "sub/" is judged by the name "sub" rather than an
  // empty name.
  return AttributesOf(st, ExtractFileName(ExcludeTrailingPathDelimiter(path)));
}

bool FileAge(std::u16string_view path, TDateTime& modified) {
  struct stat st;
  if (!StatPath(path, st)) return false;
  modified = LocalDateTime(st.st_mtim);
  return true;
}

TDateTime FileDateTime(std::u16string_view path) {
  TDateTime t = 0;
  return FileAge(path, t) ? t : 0;
}

bool FileSetDate(std::u16string_view path, TDateTime modified) {
  struct timespec times[2];
  if (path.empty() || !SystemTime(modified, times[1])) return false;
  // The access time is set to the same instant as the modification time.
  times[0] = times[1];
  // Flag 0 follows links, so a link's target gets the date.
  return ::utimensat(AT_FDCWD, ToSystemPath(path).c_str(), times, 0) == 0;
}

bool CopyFileKeepingDates(std::u16string_view from, std::u16string_view to, bool failIfExists) {
  if (from.empty() || to.empty()) return false;
  const std::string target = ToSystemPath(to);
  Fd in(::open(ToSystemPath(from).c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st;
  if (!in.ok() || ::fstat(in.get(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // Copying a file onto itself would truncate it first and lose it.
  struct stat existing;
  // Device and inode are compared, so another spelling such as "dir/./a.bin", or a link to the
  // source, is caught too.
  if (::stat(target.c_str(), &existing) == 0 && existing.st_dev == st.st_dev && existing.st_ino == st.st_ino) {
    return false;
  }
  // With failIfExists, O_EXCL makes the open fail on an existing target before O_TRUNC can touch
  // it.
  const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
  // The mode given here only applies to a new file and is narrowed by the umask, hence the fchmod
  // below.
  Fd out(::open(target.c_str(), flags, st.st_mode & 07777));
  if (!out.ok()) return false;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(in.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!WriteAll(out.get(), buf, static_cast<size_t>(n))) return false;
  }
  // Times are set after the last write, since writing changes the modification time; the source's
  // access time goes along.
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  const bool kept = ::fchmod(out.get(), st.st_mode & 07777) == 0 && ::futimens(out.get(), times) == 0;
  // Close runs even when the attributes failed, and a failed close fails the copy.
  return out.Close() && kept;
}

bool DeleteFile(std::u16string_view path) {
  struct stat st;
  // lstat judges a link itself: a link to a folder is deleted as a link, while a real folder is
  // refused.
  if (path.empty() || ::lstat(ToSystemPath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(ToSystemPath(path).c_str()) == 0;
}

bool RenameFile(std::u16string_view oldName, std::u16string_view newName) {
  if (oldName.empty() || newName.empty()) return false;
  const std::string from = ToSystemPath(oldName);
  const std::string to = ToSystemPath(newName);
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only EINVAL and ENOSYS mean the flag is unsupported; any other error, EEXIST included, is
  // final.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace flag: test first.
  struct stat st;
  // lstat, so even a dangling link of the new name blocks the rename.
  if (::lstat(to.c_str(), &st) == 0) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool ReplaceFile(std::u16string_view newFile, std::u16string_view target) {
  if (newFile.empty() || target.empty()) return false;
  // rename replaces an existing target.
  return ::rename(ToSystemPath(newFile).c_str(), ToSystemPath(target).c_str()) == 0;
}

bool CreateDir(std::u16string_view path) { return !path.empty() && ::mkdir(ToSystemPath(path).c_str(), 0777) == 0; }

bool CreateNewFile(std::u16string_view path) {
  if (path.empty()) return false;
  // O_EXCL with O_NOFOLLOW refuses any existing name, a link included.
  Fd out(::open(ToSystemPath(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
  return out.ok() && out.Close();
}

bool SameFile(std::u16string_view a, std::u16string_view b) {
  struct stat sa, sb;
  return StatPath(a, sa) && StatPath(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::u16string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  if (home != nullptr && *home != 0) return FileNameToUtf16(home);
  struct passwd pw;
  struct passwd* found = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr || !pw.pw_dir)
    return {};
  return FileNameToUtf16(pw.pw_dir);
}

bool RemoveDir(std::u16string_view path) { return !path.empty() && ::rmdir(ToSystemPath(path).c_str()) == 0; }

bool ForceDirectories(std::u16string_view path) {
  if (path.empty()) return false;
  const std::string full = ToSystemPath(path);
  // The search starts at 1 so that the root of an absolute path is never made. Each prefix up to a
  // "/" is created in turn, and the last pass, with `at` at npos, takes the whole path: "/a/b"
  // makes "/a", then "/a/b".
  for (size_t at = full.find('/', 1);; at = full.find('/', at + 1)) {
    const std::string part = full.substr(0, at);
    // EEXIST is passed over for files too, so a file in the way shows up later: with "c" a file,
    // "c/d" fails with ENOTDIR.
    if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  return DirectoryExists(path);
}

bool ListFolder(std::u16string_view folder, std::vector<TFolderEntry>& entries) {
  entries.clear();
  if (folder.empty()) return false;
  std::string base = ToSystemPath(folder);
  DIR* dir = ::opendir(base.c_str());
  if (!dir) return false;
  // A delimiter is added once so each name can simply be appended.
  if (base.back() != '/') base.push_back('/');
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name == "." || name == "..") continue;
    const std::string full = base + e->d_name;
    struct stat st;
    // An entry removed between readdir and lstat is skipped.
    if (::lstat(full.c_str(), &st) != 0) continue;
    const bool link = S_ISLNK(st.st_mode);
    // A link is replaced by what it leads to; a dangling link is skipped.
    if (link && ::stat(full.c_str(), &st) != 0) continue;
    // Kept are regular files, directly or through a link, and folders not reached through a link.
    if (S_ISDIR(st.st_mode) ? link : !S_ISREG(st.st_mode)) continue;
    TFolderEntry entry;
    entry.Name = FileNameToUtf16(name);
    entry.Attr = AttributesOf(st, entry.Name);
    entry.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    entry.Time = LocalDateTime(st.st_mtim);
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return true;
}

TBlockReader::~TBlockReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool TBlockReader::Open(std::u16string_view path) {
  // A reopen closes the earlier descriptor and resets the size, so a failed Open leaves the reader
  // closed.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  if (path.empty()) return false;
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(ToSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st;
  if (fd < 0) return false;
  // O_NONBLOCK stays set; for a regular file it does not change how reads behave.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<int64_t>(st.st_size);
  return true;
}

int64_t TBlockReader::Read(void* buffer, int64_t count) {
  if (fd_ < 0 || count < 0) return -1;
  auto* out = static_cast<char*>(buffer);
  int64_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd_, out + got, static_cast<size_t>(count - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += n;
  }
  return got;
}

bool ReadFileBytes(std::u16string_view path, std::string& out, uint64_t maxBytes) {
  out.clear();
  TBlockReader in;
  // The size at opening is checked before reserve, so the reservation never exceeds maxBytes.
  if (!in.Open(path) || static_cast<uint64_t>(in.Size()) > maxBytes) return false;
  out.reserve(static_cast<size_t>(in.Size()));
  char buf[65536];
  for (;;) {
    const int64_t n = in.Read(buf, sizeof buf);
    if (n < 0) return false;
    if (n == 0) return true;
    // The file may have grown since it was measured.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      // Cleared so that the caller never receives a partial file.
      out.clear();
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

bool WriteFileBytes(std::u16string_view path, std::string_view bytes) {
  if (path.empty()) return false;
  // O_TRUNC empties an existing file; a new file's 0666 is narrowed by the umask.
  Fd out(::open(ToSystemPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.ok()) return false;
  const bool written = WriteAll(out.get(), bytes.data(), bytes.size());
  // A failed close fails the call even when every write went through.
  return out.Close() && written;
}

bool IsPathDelimiterChar(char16_t c) { return c == u'/' || c == u'\\'; }

std::u16string ExtractFilePath(std::u16string_view path) {
  const size_t delim = LastDelimiter(path);
  // e.g. "/a/b/c.txt" gives "/a/b/", delimiter kept.
  return delim == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, delim + 1));
}

std::u16string ExtractFileDir(std::u16string_view path) {
  const size_t delim = LastDelimiter(path);
  if (delim == std::u16string_view::npos) return {};
  // A delimiter at 0 keeps the root: "/top" gives "/".
  return std::u16string(path.substr(0, delim == 0 ? 1 : delim));
}

std::u16string ExtractFileName(std::u16string_view path) {
  const size_t delim = LastDelimiter(path);
  // A path ending in a delimiter gives an empty name.
  return std::u16string(delim == std::u16string_view::npos ? path : path.substr(delim + 1));
}

std::u16string ExtractFileExt(std::u16string_view path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(dot));
}

std::u16string ChangeFileExt(std::u16string_view path, std::u16string_view ext) {
  const size_t dot = ExtensionDot(path);
  // An empty `ext` just removes the extension: "x.txt" gives "x".
  std::u16string out(dot == std::u16string_view::npos ? path : path.substr(0, dot));
  out += ext;
  return out;
}

std::u16string IncludeTrailingPathDelimiter(std::u16string_view path) {
  std::u16string out(path);
  // An empty path becomes "/".
  if (out.empty() || !IsPathDelimiterChar(out.back())) out.push_back(PathDelim);
  return out;
}

std::u16string ExcludeTrailingPathDelimiter(std::u16string_view path) {
  std::u16string out(path);
  while (out.size() > 1 && IsPathDelimiterChar(out.back())) out.pop_back();
  return out;
}

std::u16string TempFolder() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR falls back to /tmp as if unset.
  return IncludeTrailingPathDelimiter(FileNameToUtf16(dir && *dir ? dir : "/tmp"));
}

}  // namespace vx
