/*
 * Reads and queries the kernel mountinfo table. CurrentMounts reads the file named under a mutex
 * (default /proc/self/mountinfo), capped in size, and ParseMountInfo splits it into lines, fields
 * and unescaped names. MountOfPath, IsMountPoint and IsNetworkPath work only on paths made
 * absolute in text by LexicallyAbsolutePath. VolumeLabelOf matches a device source against the
 * /dev/disk/by-label links by resolved path.
 */
#include "platform/Mounts.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

// Reads of the table stop at 16 MiB.
constexpr uint64_t kMaxTableBytes = uint64_t{16} << 20;

// A function-local static, created on first use, guards the table file name.
std::mutex& TableFileLock() {
  static std::mutex lock;
  return lock;
}

// An empty name means the default table; it is read and written only under TableFileLock.
std::u16string& TableFile() {
  static std::u16string name;
  return name;
}

// The kernel writes blanks, tabs, line ends and backslashes in names as a
// backslash and three octal digits.
std::string Unescaped(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    // Needs three characters after the backslash. The first digit is limited to 0-3 so the value
    // fits in a byte, for example "\040" gives 4*8 = 32, a blank. Any other backslash is copied as
    // it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
        out.push_back(static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// Splits on blanks only; runs of blanks give no empty fields, and tabs stay inside fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    const size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// One line: id parent major:minor root mount-point options [optional...] -
// type source super-options.
bool ParseLine(std::string_view line, TMountInfo& mount) {
  const std::vector<std::string_view> f = Fields(line);
  // Fields 0 to 5 are fixed, so the search for the "-" separator starts at index 6. In "22 1 8:1 /
  // / rw,relatime shared:1 - ext4 /dev/sda1 rw" it finds "-" at 7, the type at 8 and the source at
  // 9.
  size_t dash = 6;
  while (dash < f.size() && f[dash] != "-") ++dash;
  // Needs the mount point (field 4) and both the type and the source after "-"; a line with no "-"
  // leaves dash at f.size() and fails.
  if (f.size() < 5 || dash + 2 >= f.size()) return false;
  mount.MountPoint = FileNameToUtf16(Unescaped(f[4]));
  mount.FsType = Unescaped(f[dash + 1]);
  mount.Source = FileNameToUtf16(Unescaped(f[dash + 2]));
  // A mount point that is not absolute makes the line count as unparsed.
  return !mount.MountPoint.empty() && mount.MountPoint[0] == u'/';
}

// `path` is `folder` or lies below it (both absolute, as LexicallyAbsolutePath gives them).
bool IsAtOrBelow(std::u16string_view path, std::u16string_view folder) {
  // Every absolute path lies below the root. Otherwise the match must end at a '/' boundary, so
  // "/mnt/my sharex" is not below "/mnt/my share".
  if (folder == u"/") return true;
  return path.size() >= folder.size() && path.substr(0, folder.size()) == folder &&
         (path.size() == folder.size() || path[folder.size()] == u'/');
}

// Undoes the \xHH escapes of the names in /dev/disk/by-label.
std::string UnescapedLabel(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    // An escape needs "\x" plus two more characters. The end check accepts it only when strtol
    // consumed both, otherwise the backslash is copied as it stands.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
      char* end = nullptr;
      const std::string hex(name.substr(i + 2, 2));
      const long value = std::strtol(hex.c_str(), &end, 16);
      if (end == hex.c_str() + 2) {
        out.push_back(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    out.push_back(name[i]);
  }
  return out;
}

// An empty string means the path could not be resolved.
std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

}  // namespace

std::vector<TMountInfo> ParseMountInfo(std::string_view table) {
  std::vector<TMountInfo> mounts;
  size_t at = 0;
  while (at < table.size()) {
    // A last line without a newline is still taken; end + 1 then moves past the table and ends the
    // loop.
    const size_t end = std::min(table.find('\n', at), table.size());
    TMountInfo mount;
    if (ParseLine(table.substr(at, end - at), mount)) mounts.push_back(std::move(mount));
    at = end + 1;
  }
  return mounts;
}

void SetMountTableFile(std::u16string_view fileName) {
  std::lock_guard<std::mutex> hold(TableFileLock());
  TableFile() = fileName;
}

std::vector<TMountInfo> CurrentMounts() {
  std::u16string file;
  {
    std::lock_guard<std::mutex> hold(TableFileLock());
    // The name is copied under the lock and the file is read after it is released.
    file = TableFile().empty() ? u"/proc/self/mountinfo" : TableFile();
  }
  std::string table;
  // An unreadable table gives no mounts, so MountOfPath then finds nothing.
  if (!ReadFileBytes(file, table, kMaxTableBytes)) return {};
  return ParseMountInfo(table);
}

bool IsNetworkFileSystemType(std::string_view fsType) {
  for (std::string_view t : {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p", "afs"}) {
    if (fsType == t) return true;
  }
  return false;
}

std::u16string LexicallyAbsolutePath(std::u16string_view path) {
  std::u16string full;
  // A relative or empty path is put under the current folder; if getcwd fails, only "/" is put
  // before it.
  if (path.empty() || !IsPathDelimiterChar(path[0])) {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) != nullptr) full = FileNameToUtf16(cwd);
    full.push_back(u'/');
  }
  full.append(path);
  std::vector<std::u16string_view> parts;
  size_t at = 0;
  const std::u16string_view whole(full);
  // The "<=" lets the last part, after the final delimiter, be handled. A ".." with nothing left
  // to remove is dropped, so "/.." gives "/".
  while (at <= whole.size()) {
    size_t end = at;
    while (end < whole.size() && !IsPathDelimiterChar(whole[end])) ++end;
    const std::u16string_view part = whole.substr(at, end - at);
    if (part == u"..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::u16string out;
  for (std::u16string_view part : parts) {
    out.push_back(u'/');
    out.append(part);
  }
  // A path whose parts all cancel becomes "/".
  return out.empty() ? std::u16string(u"/") : out;
}

bool MountOfPath(const std::vector<TMountInfo>& mounts, std::u16string_view path, TMountInfo& mount) {
  if (path.empty()) return false;
  // The path is resolved in text first, so "/media/usb/" and "/media/usb" match the same mount.
  const std::u16string full = LexicallyAbsolutePath(path);
  const TMountInfo* best = nullptr;
  for (const TMountInfo& m : mounts) {
    // ">=": of two mounts on one point, the later one (listed later) is seen.
    if (IsAtOrBelow(full, m.MountPoint) && (best == nullptr || m.MountPoint.size() >= best->MountPoint.size()))
      best = &m;
  }
  if (best == nullptr) return false;
  mount = *best;
  return true;
}

bool IsMountPoint(std::u16string_view path) {
  if (path.empty()) return false;
  const std::u16string full = LexicallyAbsolutePath(path);
  // The live table is read again on every call.
  for (const TMountInfo& m : CurrentMounts()) {
    if (m.MountPoint == full) return true;
  }
  return false;
}

std::u16string VolumeLabelOf(const TMountInfo& mount) {
  // Only sources that are absolute paths can be devices; "server:/export" and "//nas/media" stop
  // here.
  if (mount.Source.empty() || mount.Source[0] != u'/') return {};
  // Resolves links so that the device and each by-label link can be compared as the same target.
  const std::string device = RealPath(Utf16ToFileName(mount.Source));
  if (device.empty()) return {};
  const std::string folder = "/dev/disk/by-label/";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::u16string label;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name == "." || name == "..") continue;
    // The first link whose target is the device gives the label, with the link name's \xHH escapes
    // undone.
    if (RealPath(folder + e->d_name) == device) {
      label = FileNameToUtf16(UnescapedLabel(name));
      break;
    }
  }
  ::closedir(dir);
  return label;
}

}  // namespace vx
