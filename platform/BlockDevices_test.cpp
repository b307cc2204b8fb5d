/*
 * Tests the block-device queries against a fake sysfs tree built in a temporary folder. SetUp
 * creates five disks, each a directory under devices/ holding size and removable files and one
 * empty subdirectory per partition, linked from block/, and then points the library at the folder
 * with SetSysfsRoot. TearDown sets the root back to an empty string before the base tear-down. The
 * tests cover listing disks, telling bus, medium and removability, and finding the disk of a
 * device or partition path, including unknown names and paths that climb with "..".
 */
#include "platform/BlockDevices.h"

#include <filesystem>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

// A small sysfs tree as the kernel lays it out: disks are links from
// block/ into devices/, with their size, removable flag and partitions.
class BlockDevicesTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    AddDisk("sda", "pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0", "976773168", "0", {"sda1", "sda2"});
    AddDisk("sdb", "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0", "30031872", "1", {"sdb1"});
    // A size of "0" on a removable disk is the case the first test expects to read as having no
    // medium.
    AddDisk("sdc", "pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/host7/target7:0:0/7:0:0:0", "0", "1", {});
    AddDisk("nvme0n1", "pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0", "1000215216", "0", {"nvme0n1p1"});
    AddDisk("mmcblk0", "platform/soc/mmc_host/mmc0/mmc0:aaaa", "62333952", "0", {});
    SetSysfsRoot(FileNameToUtf16(dir_.string()));
  }
  void TearDown() override {
    // Clearing the root before the base class's tear-down means no later test keeps reading this
    // folder as its sysfs root.
    SetSysfsRoot(u"");
    TempFolderTest::TearDown();
  }
  void AddDisk(const std::string& disk, const std::string& place, const std::string& size,
               const std::string& removable, std::initializer_list<std::string> partitions) {
    const auto device = dir_ / "devices" / place / "block" / disk;
    std::filesystem::create_directories(device);
    std::ofstream(device / "size") << size << "\n";
    std::ofstream(device / "removable") << removable << "\n";
    // Partitions exist only as empty directories named after themselves, inside the disk's
    // directory.
    for (const std::string& p : partitions) std::filesystem::create_directory(device / p);
    std::filesystem::create_directories(dir_ / "block");
    // The link target is relative to block/, so "block/sda" resolves to
    // "devices/pci0000:00/.../block/sda" under the same folder.
    std::filesystem::create_directory_symlink("../devices/" + place + "/block/" + disk, dir_ / "block" / disk);
  }
};

TEST_F(BlockDevicesTest, TellsEachDisksBusMediumAndRemovability) {
  // The expected list is sorted by name, not in creation order (sda was added first).
  EXPECT_EQ(BlockDisks(), (std::vector<std::string>{"mmcblk0", "nvme0n1", "sda", "sdb", "sdc"}));
  struct Row {
    const char* disk;
    TStorageBusType bus;
    bool medium;
    bool removable;
  } rows[] = {
      {"sda", bus_sata, true, false},      {"sdb", bus_usb, true, true},   {"sdc", bus_usb, false, true},
      {"nvme0n1", bus_nvme, true, false},  {"mmcblk0", bus_sd, true, false},
      {"sdz", bus_unknown, false, false},  {"..", bus_unknown, false, false},
  };
  // "sdz" has no entry and ".." points out of block/; both must give bus_unknown and false rather
  // than reading elsewhere.
  for (const Row& r : rows) {
    EXPECT_EQ(BusTypeOfDisk(r.disk), r.bus) << r.disk;
    EXPECT_EQ(DiskHasMedium(r.disk), r.medium) << r.disk;
    EXPECT_EQ(DiskIsRemovable(r.disk), r.removable) << r.disk;
  }
}

TEST_F(BlockDevicesTest, FindsTheDiskOfADeviceOrPartition) {
  struct Row {
    std::u16string device;
    std::string disk;
  } rows[] = {{u"/dev/sdb1", "sdb"}, {u"/dev/sdb", "sdb"},   {u"sda2", "sda"},        {u"/dev/nvme0n1p1", "nvme0n1"},
              {u"/dev/loop0", ""},   {u"server:/export", ""}, {u"/dev/../sdb1/x", ""}, {u"", ""}};
  // A bare name like "sda2" works without "/dev/", a partition maps to its parent disk, and
  // anything not found in the tree gives "".
  for (const Row& r : rows) EXPECT_EQ(DiskOfDevice(r.device), r.disk) << Utf16ToUtf8(r.device);
}

}  // namespace
}  // namespace vx
