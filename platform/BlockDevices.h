#pragma once
// Disks as the kernel describes them in sysfs: <root>/block/<disk> is a link
// into the device tree, whose path names the buses the disk hangs from
// (".../usb2/2-1/.../block/sdb"); <root>/block/<disk>/size is its size in
// 512-byte sectors (0 when a card reader or a drive holds no medium),
// <root>/block/<disk>/removable says whether the medium can be taken out,
// and each partition is a folder <root>/block/<disk>/<partition>.
//
// The root is "/sys" unless a test points it at a fake tree. Nothing here
// opens a device, so an empty drive never makes a call wait.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

// Storage bus codes, as the suite stores and compares them (one byte).
enum TStorageBusType : uint8_t {
  bus_unknown = 0,
  bus_scsi = 1,
  bus_usb = 7,
  bus_sata = 11,
  bus_sd = 12,
  bus_nvme = 17,
};

// Where the sysfs tree is read; empty restores "/sys".
VX_EXPORT void SetSysfsRoot(std::u16string_view root);
VX_EXPORT std::u16string SysfsRoot();

// The disks listed under <root>/block, sorted by name.
VX_EXPORT std::vector<std::string> BlockDisks();
// The bus a disk ("sdb") hangs from, judged from its place in the device
// tree: USB anywhere above it wins; bus_unknown when the disk is not listed.
VX_EXPORT TStorageBusType BusTypeOfDisk(std::string_view disk);
// The disk holds a medium (its size is above 0).
VX_EXPORT bool DiskHasMedium(std::string_view disk);
// The disk's medium is removable.
VX_EXPORT bool DiskIsRemovable(std::string_view disk);
// The disk that a device node or partition belongs to: "/dev/sdb1" and
// "sdb1" give "sdb", "/dev/sdb" gives "sdb"; empty when no listed disk has
// it (a network share, a loop file, an unknown name).
VX_EXPORT std::string DiskOfDevice(std::u16string_view device);

}  // namespace vx
