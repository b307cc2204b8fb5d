#pragma once
// Where the user's files and the suite's settings live, and whether the suite
// runs from a USB drive.
//
// Folders follow the XDG base directories through Qt's standard paths: the
// documents folder is XDG_DOCUMENTS_DIR (~/Documents by default), the
// machine-wide data folder is the first of XDG_DATA_DIRS (/usr/local/share by
// default), and the settings folder is $XDG_CONFIG_HOME/verbex7
// (~/.config/verbex7), unless a "settings_folder.txt" redirects it. Paths
// use "/" and are returned without a trailing delimiter unless said. The
// routines keep no state beyond the program name a test may set. GUI thread.
#include <string>

#include "platform/Export.h"

namespace vx {

// The program whose folder counts as "the program's folder"; the running
// executable unless set (tests and hosts that live elsewhere set it; empty
// returns to the executable).
VX_EXPORT void SetProgramFileName(const std::u16string& fileName);
VX_EXPORT std::u16string ProgramFileName();
// The program's folder, ending in "/".
VX_EXPORT std::u16string ProgramFolder();

// The user's documents folder; raises vx::Exception "Couldn't find My
// Documents folder location." when there is none.
VX_EXPORT std::u16string GetMyDocumentsFolder();
// The documents folder + "/verbex7".
VX_EXPORT std::u16string GetMyDocumentsVerbexFolder();
// The data folder shared by every user; raises vx::Exception "Couldn't find
// All Users\Application Data folder location." when there is none.
VX_EXPORT std::u16string GetUsersAppDataFolder();

// The program lies on a local file system on a disk that hangs from USB.
VX_EXPORT bool RunningFromUSBStick();
// The root of the program's drive: the mount point of the file system that
// holds the program, ending in "/"; empty when that is the root file system
// (paths under "/" are not drive-dependent).
VX_EXPORT std::u16string ProgramDriveRoot();

// Where "settings_folder.txt" is looked for: beside the program when it runs
// from a USB drive, otherwise in GetMyDocumentsVerbexFolder.
VX_EXPORT std::u16string FilenameForSettingsFolderInfo();
// The folder that "settings_folder.txt" names (its key "folder" of section
// "Settings"), ending in "/": "self" is the program's folder, a relative
// path is taken from the program's folder. Empty, meaning "use the default
// place", when the file or the key is missing, or the folder named could not
// be made or written by this user.
VX_EXPORT std::u16string Get_Ini_Folder();
// The suite's settings folder, ending in "/": Get_Ini_Folder, or
// $XDG_CONFIG_HOME/verbex7/ when that is empty.
VX_EXPORT std::u16string GetSuiteSettingsFolder();
// The key file that seals the secrets of password edits, in the settings folder.
VX_EXPORT std::u16string SecretsKeyFileName();

}  // namespace vx
