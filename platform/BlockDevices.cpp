/*
 * Answers questions about disks by reading the kernel's sysfs tree under a root that tests can
 * move. The root lives in one string behind a mutex, and every query rebuilds the block folder
 * path from it, so SetSysfsRoot applies to the next call. Each disk or device name first passes
 * IsPlainName, so it cannot reach outside the block folder. Bus, medium and removability come from
 * a link target and two small text files, never from opening a device.
 */
#include "platform/BlockDevices.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

// Guards sysfsRoot between SetSysfsRoot and SysfsRoot; readers get a copy.
std::mutex rootLock;
std::u16string sysfsRoot = u"/sys";

std::string BlockFolder() { return ToSystemPath(SysfsRoot()) + "/block"; }

// A disk name is one plain file-name component: never "..", never a path.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Gives an empty string on a failed read. Trailing newlines and spaces are stripped, so a file
// holding "1\n" compares equal to "1".
std::string ReadSmallFile(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(Utf8ToUtf16(path), bytes, 64)) return {};
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == ' ')) bytes.pop_back();
  return bytes;
}

// "../pci0000:00/usb2/2-1" matches "usb", while "busb" would not, since only component starts
// count. The loop runs while at <= size so the last component is checked: find gives npos there,
// and min turns it into size.
bool HasComponentStarting(std::string_view path, std::string_view start) {
  size_t at = 0;
  while (at <= path.size()) {
    const size_t end = std::min(path.find('/', at), path.size());
    if (path.substr(at, end - at).starts_with(start)) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

void SetSysfsRoot(std::u16string_view root) {
  std::lock_guard guard(rootLock);
  sysfsRoot = root.empty() ? std::u16string(u"/sys") : std::u16string(root);
}

std::u16string SysfsRoot() {
  std::lock_guard guard(rootLock);
  return sysfsRoot;
}

std::vector<std::string> BlockDisks() {
  // Real sysfs lists the disks as links to folders, which ListFolder leaves
  // out, so the folder is read here directly.
  std::vector<std::string> disks;
  // A missing or unreadable block folder gives an empty list.
  DIR* dir = ::opendir(BlockFolder().c_str());
  if (dir == nullptr) return disks;
  while (const dirent* entry = ::readdir(dir)) {
    // "." and ".." are skipped along with any name holding a slash.
    if (IsPlainName(entry->d_name)) disks.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  std::sort(disks.begin(), disks.end());
  return disks;
}

TStorageBusType BusTypeOfDisk(std::string_view disk) {
  if (!IsPlainName(disk)) return bus_unknown;
  const std::string link = BlockFolder() + "/" + std::string(disk);
  char target[4096];
  // One byte is kept spare. readlink adds no terminator, so the view uses n; a target longer than
  // the buffer is cut short.
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return bus_unknown;
  const std::string_view place(target, static_cast<size_t>(n));
  // The order matters: USB is tested first, so a disk behind a USB bridge whose path also has an
  // "ata" component still counts as USB.
  if (HasComponentStarting(place, "usb")) return bus_usb;
  if (HasComponentStarting(place, "nvme")) return bus_nvme;
  if (HasComponentStarting(place, "mmc")) return bus_sd;
  if (HasComponentStarting(place, "ata")) return bus_sata;
  // SCSI is named only when both a host component and a target component appear.
  if (HasComponentStarting(place, "host") && HasComponentStarting(place, "target")) return bus_scsi;
  return bus_unknown;
}

bool DiskHasMedium(std::string_view disk) {
  if (!IsPlainName(disk)) return false;
  const std::string size = ReadSmallFile(BlockFolder() + "/" + std::string(disk) + "/size");
  // The size must be all digits and not all zeros: "0" and "" give false, "1024" gives true.
  return !size.empty() && size.find_first_not_of('0') != std::string::npos &&
         size.find_first_not_of("0123456789") == std::string::npos;
}

bool DiskIsRemovable(std::string_view disk) {
  if (!IsPlainName(disk)) return false;
  // Only the exact text "1" means removable.
  return ReadSmallFile(BlockFolder() + "/" + std::string(disk) + "/removable") == "1";
}

std::string DiskOfDevice(std::u16string_view device) {
  std::string name = Utf16ToUtf8(device);
  const size_t slash = name.find_last_of('/');
  // A name holding a slash must be under /dev/. "/dev/sdb1" becomes "sdb1", while "/mnt/x" gives
  // empty.
  if (slash != std::string::npos) {
    if (!name.starts_with("/dev/")) return {};
    name = name.substr(slash + 1);
  }
  if (!IsPlainName(name)) return {};
  for (const std::string& disk : BlockDisks()) {
    // The name is either a disk itself or a partition folder inside one: "sdb1" is found as
    // <root>/block/sdb/sdb1 and gives "sdb".
    if (disk == name || DirectoryExists(Utf8ToUtf16(BlockFolder() + "/" + disk + "/" + name))) return disk;
  }
  return {};
}

}  // namespace vx
