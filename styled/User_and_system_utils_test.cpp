/*
 * Tests the folder and drive routines against a fake environment built in one temp folder. SetUp
 * saves the HOME and XDG variables and points HOME at <tmp>/home. It also sets the program to
 * <tmp>/prog/verbex and builds a fake sysfs and mount table. TearDown puts the variables back and
 * resets the program, sysfs and mount-table overrides with empty strings. Those overrides are
 * global, so skipping the reset would leak the fake system into later tests.
 */
#include "styled/User_and_system_utils.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/BlockDevices.h"
#include "platform/Exception.h"
#include "platform/Mounts.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "styled/Drive_utils.h"

namespace vx {
namespace {

// A home, XDG variables, a program folder, a fake sysfs and a fake mount
// table, all under one temporary folder.
class UserFoldersTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
      const char* value = std::getenv(name);
      // nullopt records "was unset", so that TearDown unsets the variable instead of setting it to
      // an empty string.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    setenv("HOME", (dir_ / "home").c_str(), 1);
    // With the two XDG homes unset, the defaults under HOME apply, as the first test expects
    // (~/.config, ~/Documents).
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    std::filesystem::create_directories(dir_ / "home");
    std::filesystem::create_directories(dir_ / "prog");
    SetProgramFileName(Path("prog/verbex"));
    MakeFakeSystem();
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    SetProgramFileName(u"");
    SetSysfsRoot(u"");
    SetMountTableFile(u"");
    TempFolderTest::TearDown();
  }
  // sda on SATA holds "/", sdb on USB is mounted at <tmp>/stick.
  void MakeFakeSystem() {
    const auto disk = [&](const std::string& name, const std::string& place, const char* size) {
      // The device path mirrors sysfs. The ata or usb parts of `place` are what the bus-type tests
      // expect to be told apart.
      const auto device = dir_ / "sys" / "devices" / place / "block" / name;
      std::filesystem::create_directories(device / (name + "1"));
      // sdf gets a size of 0, which the drive-letter test treats as a drive without a medium.
      std::ofstream(device / "size") << size << "\n";
      std::filesystem::create_directories(dir_ / "sys" / "block");
      // Each disk is reached through sys/block/<name>, a relative link into sys/devices, as in the
      // real sysfs.
      std::filesystem::create_directory_symlink("../devices/" + place + "/block/" + name, dir_ / "sys" / "block" / name);
    };
    disk("sda", "pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0", "1000");
    disk("sdb", "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0", "2000");
    disk("sde", "pci0000:00/0000:00:14.0/usb2/2-2/2-2:1.0/host7/target7:0:0/7:0:0:0", "3000");
    disk("sdf", "pci0000:00/0000:00:14.0/usb2/2-3/2-3:1.0/host8/target8:0:0/8:0:0:0", "0");
    SetSysfsRoot(FileNameToUtf16((dir_ / "sys").string()));
    std::filesystem::create_directories(dir_ / "stick" / "prog");
    // There are three mounts: sda1 (SATA) holds "/", sdb1 (USB, vfat) is mounted at <tmp>/stick,
    // and an nfs4 share is mounted at <tmp>/share.
    std::ofstream(dir_ / "mountinfo") << "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                      << "2 1 8:17 / " << (dir_ / "stick").string() << " rw - vfat /dev/sdb1 rw\n"
                                      << "3 1 0:50 / " << (dir_ / "share").string()
                                      << " rw - nfs4 server:/export rw\n";
    SetMountTableFile(Path("mountinfo"));
  }
  void WriteInfo(const std::filesystem::path& folder, const std::string& value) {
    std::filesystem::create_directories(folder);
    // The file is in INI form, with section Settings and key folder, which is what Get_Ini_Folder
    // reads.
    std::ofstream(folder / "settings_folder.txt") << "[Settings]\nfolder=" << value << "\n";
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(UserFoldersTest, FoldersFollowHomeAndTheXdgVariables) {
  EXPECT_EQ(GetMyDocumentsFolder(), Path("home/Documents"));
  EXPECT_EQ(GetMyDocumentsVerbexFolder(), Path("home/Documents/verbex7"));
  EXPECT_EQ(GetSuiteSettingsFolder(), Path("home/.config/verbex7/"));
  EXPECT_EQ(SecretsKeyFileName(), Path("home/.config/verbex7/secrets.key"));

  setenv("XDG_CONFIG_HOME", (dir_ / "cfg").c_str(), 1);
  std::filesystem::create_directories(dir_ / "cfg");
  // A user-dirs.dirs file in the config home redefines the documents folder, and $HOME in it
  // expands to the fake home.
  std::ofstream(dir_ / "cfg" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
  EXPECT_EQ(GetMyDocumentsFolder(), Path("home/Papers"));
  EXPECT_EQ(GetSuiteSettingsFolder(), Path("cfg/verbex7/"));

  setenv("XDG_DATA_DIRS", "/opt/shared/data:/usr/share", 1);
  // The first entry of XDG_DATA_DIRS is returned, not the user's own data folder.
  EXPECT_EQ(GetUsersAppDataFolder(), u"/opt/shared/data");
}

TEST_F(UserFoldersTest, TheSettingsFolderCanBeRedirected) {
  const auto docs = dir_ / "home" / "Documents" / "verbex7";
  EXPECT_EQ(Get_Ini_Folder(), u"");  // no information file
  EXPECT_EQ(FilenameForSettingsFolderInfo(), Path("home/Documents/verbex7/settings_folder.txt"));
  std::ofstream(dir_ / "afile") << "x";
  struct Row {
    std::string value;
    std::u16string folder;
  } rows[] = {
      {"self", Path("prog/")},
      {"Self", Path("prog/Self/")},            // "self" exactly; otherwise a folder below the program's
      {"mine/settings", Path("prog/mine/settings/")},
      {(dir_ / "elsewhere").string(), Path("elsewhere/")},
      {(dir_ / "afile" / "below").string(), u""},  // nobody can make a folder inside a file
      {"", u""},
  };
  for (const Row& r : rows) {
    // Each row overwrites the same information file before the check.
    WriteInfo(docs, r.value);
    EXPECT_EQ(Get_Ini_Folder(), r.folder) << r.value;
  }
  WriteInfo(docs, (dir_ / "elsewhere").string());
  EXPECT_EQ(GetSuiteSettingsFolder(), Path("elsewhere/"));
}

TEST_F(UserFoldersTest, AProgramOnAUsbDriveKeepsItsInformationFileBesideItself) {
  // The default program lies under "/", which sda (SATA) holds, so this is not a USB run and there
  // is no drive root.
  EXPECT_FALSE(RunningFromUSBStick());
  EXPECT_EQ(ProgramDriveRoot(), u"");

  SetProgramFileName(Path("stick/prog/verbex"));
  EXPECT_TRUE(RunningFromUSBStick());
  EXPECT_EQ(ProgramDriveRoot(), Path("stick/"));
  EXPECT_EQ(FilenameForSettingsFolderInfo(), Path("stick/prog/settings_folder.txt"));
  WriteInfo(dir_ / "stick" / "prog", "self");
  // "self" now resolves to the folder on the stick that holds both the program and the information
  // file.
  EXPECT_EQ(Get_Ini_Folder(), Path("stick/prog/"));

  SetProgramFileName(Path("share/prog/verbex"));  // a network share is never a USB drive
  EXPECT_FALSE(RunningFromUSBStick());
}

TEST_F(UserFoldersTest, UsbDrivesByLetter) {
  TStringList drives;
  drives.Add(u"kept");
  GetUsbDrives(drives);
  // GetUsbDrives appends rather than clearing, so "kept" stays. b and e come from sdb and sde; sdf
  // is left out.
  EXPECT_EQ(drives.CommaText(), u"kept,b,e");  // sdf holds no medium
  // Letters match in either case. USB disks give 7 and the SATA disk gives 11; an unknown letter
  // or a non-letter gives 0.
  EXPECT_EQ(GetBusType(u'B'), 7);
  EXPECT_EQ(GetBusType(u'e'), 7);
  EXPECT_EQ(GetBusType(u'a'), 11);
  EXPECT_EQ(GetBusType(u'z'), 0);
  EXPECT_EQ(GetBusType(u'1'), 0);
}

}  // namespace
}  // namespace vx
