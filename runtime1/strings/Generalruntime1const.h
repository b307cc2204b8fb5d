#pragma once
// User-visible texts of runtime package 1, each under its resource name.
// Texts with "%s" or "%d" are Format patterns.
#include <string_view>

namespace vx {

inline constexpr std::u16string_view _VXOverwriteXQ = u"Overwrite %s?";
inline constexpr std::u16string_view _VXOverwriteXWithBackupQ = u"Overwrite %s (with backup)?";
inline constexpr std::u16string_view _VXOnlyMbSpaceOnDriveDProceed = u"Only %dMb space left on %s -- Proceed?";
inline constexpr std::u16string_view _VXDeleteXQ = u"Delete %s?";
inline constexpr std::u16string_view _VXConfirmation = u"Confirmation";
inline constexpr std::u16string_view _VXFileAlreadyExists = u"File(s) already found there.";
inline constexpr std::u16string_view _VXDeleteThe1XFileInY = u"Delete the one %s file in %s?";
inline constexpr std::u16string_view _VXDeleteAllXFilesInY = u"Delete all %d %s files in %s?";
inline constexpr std::u16string_view _VXSureQ = u"Sure?";
// Ends a list shortened for display.
inline constexpr std::u16string_view _VXEtc = u"etc.";
// Answers and units of the string library.
inline constexpr std::u16string_view _VXYes = u"Yes";
inline constexpr std::u16string_view _VXNo = u"No";
inline constexpr std::u16string_view _VXGigabyte = u"Gb";
inline constexpr std::u16string_view _VXMegabyte = u"Mb";
inline constexpr std::u16string_view _VXKilobyte = u"Kb";
inline constexpr std::u16string_view _VXByte = u"bytes";
// Stands for a missing date.
inline constexpr std::u16string_view _VXUnknown_date_str = u"<no date found>";

// A stored length out of bounds; %s names the reading routine.
inline constexpr std::u16string_view _VXFileReadError = u"file read error : %s";

}  // namespace vx
