/*
 * Finds the program's file and folder, the user's documents folder and the machine-wide data
 * folder (through QStandardPaths), and tells whether the program lies on a local disk attached by
 * USB. For that it looks the program's path up in the mount table and reads the bus type of the
 * mount's disk. The settings folder is found in three steps. FilenameForSettingsFolderInfo picks
 * where settings_folder.txt is looked for, Get_Ini_Folder reads and checks the folder that file
 * names, and GetSuiteSettingsFolder falls back to the config location when that yields nothing.
 * The only state held is the program-name override.
 */
#include "styled/User_and_system_utils.h"

#include <QtCore/QStandardPaths>

#include "platform/AtomicFile.h"
#include "platform/BlockDevices.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Mounts.h"
#include "platform/NetworkPaths.h"
#include "platform/RunningProgram.h"

namespace vx {

namespace {

// Empty means that ProgramFileName uses the running executable.
std::u16string programOverride;

std::u16string FromQ(const QString& s) { return s.toStdU16String(); }

bool MountOfProgram(TMountInfo& mount) {
  const std::u16string program = ProgramFileName();
  // An empty program name fails here, before any mount table is read.
  return !program.empty() && MountOfPath(CurrentMounts(), LexicallyAbsolutePath(program), mount);
}

}  // namespace

void SetProgramFileName(const std::u16string& fileName) { programOverride = fileName; }

std::u16string ProgramFileName() { return programOverride.empty() ? RunningProgramFileName() : programOverride; }

std::u16string ProgramFolder() { return ExtractFilePath(ProgramFileName()); }

std::u16string GetMyDocumentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) throw Exception(u"Couldn't find My Documents folder location.");
  return FromQ(folder);
}

std::u16string GetMyDocumentsVerbexFolder() { return GetMyDocumentsFolder() + u"/verbex7"; }

std::u16string GetUsersAppDataFolder() {
  // The user's own data folder comes first in the list; the shared ones follow.
  const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    // The user's own writable folder is skipped. With XDG_DATA_DIRS set to
    // "/opt/shared/data:/usr/share", the first entry, /opt/shared/data, is returned.
    if (folder != own && !folder.isEmpty()) return FromQ(folder);
  }
  throw Exception(u"Couldn't find All Users\\Application Data folder location.");
}

bool RunningFromUSBStick() {
  TMountInfo mount;
  // Network mounts are rejected before any device lookup, because their source (such as
  // "server:/export") names no local disk.
  if (!MountOfProgram(mount) || IsNetworkFileSystemType(mount.FsType)) return false;
  const std::string disk = DiskOfDevice(mount.Source);
  return !disk.empty() && BusTypeOfDisk(disk) == bus_usb;
}

std::u16string ProgramDriveRoot() {
  TMountInfo mount;
  // A program on the root file system has no separate drive root, so the result is empty.
  if (!MountOfProgram(mount) || mount.MountPoint == u"/") return {};
  return IncludeTrailingPathDelimiter(mount.MountPoint);
}

std::u16string FilenameForSettingsFolderInfo() {
  if (RunningFromUSBStick()) return ProgramFolder() + u"settings_folder.txt";
  return GetMyDocumentsVerbexFolder() + u"/settings_folder.txt";
}

std::u16string Get_Ini_Folder() {
  const std::u16string info = FilenameForSettingsFolderInfo();
  if (!RegularFileExists(info)) return {};
  std::u16string folder = TMemIniFile(info).ReadString(u"Settings", u"folder", u"");
  if (folder.empty()) return {};
  // The match is exact and case-sensitive; "Self" becomes a folder named Self below the program's
  // folder.
  if (folder == u"self") {
    folder = ProgramFolder();
  } else if (!IsPathDelimiterChar(folder[0])) {
    // ProgramFolder ends in "/", so plain concatenation gives a path such as <prog>/mine/settings.
    folder = ProgramFolder() + folder;
  }
  // A redirection the user could not write to would lose every setting.
  if (!CanCreateFolderAt(folder)) return {};
  return IncludeTrailingPathDelimiter(folder);
}

std::u16string GetSuiteSettingsFolder() {
  const std::u16string redirected = Get_Ini_Folder();
  if (!redirected.empty()) return redirected;
  // The writable location comes without a trailing delimiter, so "/verbex7/" adds both the
  // subfolder and the final "/".
  return FromQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + u"/verbex7/";
}

std::u16string SecretsKeyFileName() { return GetSuiteSettingsFolder() + u"secrets.key"; }

}  // namespace vx
