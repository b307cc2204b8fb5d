#pragma once
// General system helpers: constants, small text tests, number formatting
// with the user's separators, batch file names, questions before
// overwriting or filling a disk, folders and drives.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/Export.h"
#include "platform/FormatSettings.h"
#include "platform/Rect.h"
#include "platform/StringList.h"
#include "runtime1/text/Utf8_unit.h"

namespace vx {

// ---- Constants ----
VX_EXPORT extern const std::u16string CRLF;
VX_EXPORT extern const TThreeBytes UTF8_signature;
VX_EXPORT extern const std::u16string HexCharactersStr;  // "0123456789ABCDEFabcdef"
VX_EXPORT extern const std::u16string HexSignalStr;      // characters announcing a hex number
inline constexpr float inch_to_mm = 25.4f;
inline constexpr float inch_to_cm = 2.54f;
inline constexpr float inch_to_mm100 = 2540.0f;
inline constexpr float mm_to_inch = 1.0f / 25.4f;

// The user's default locale settings (separators, date and time formats),
// taken when the library loads.
VX_EXPORT extern TFormatSettings UserDefaultFormatSettings;
// The desktop work area. The runtime packages have no desktop of their own,
// so it starts empty; a host with a screen sets it at start-up.
VX_EXPORT extern TRect Work_Area;
// The last logical-drive mask read by ValidDrive / ValidDriveW (bit 0 =
// drive A). File systems here have no drive letters, so it stays 0.
VX_EXPORT extern uint32_t DriveBits;

enum TPrint_measurement_units : uint8_t { pmu_inches, pmu_centimetres, pmu_print_dots };
// A drive letter's offset from "A", 0..25.
using drive_limits = int;

// A string list that knows its language.
class VX_EXPORT TLanguageStringlist : public TStringList {
 public:
  explicit TLanguageStringlist(uint32_t language) : Language(language) {}
  uint32_t Language;        // locale identifier
  bool SaveUnicode = true;  // save as UTF-16 rather than 8-bit text
};

// ---- Text ----

// Case mapping that keeps the length, by the locale's rules (Turkish and
// Azeri dotted and dotless i) ...
VX_EXPORT std::u16string Lowercase(uint32_t locale, std::u16string_view s);
VX_EXPORT std::u16string Uppercase(uint32_t locale, std::u16string_view s);
// ... or by Unicode's locale-independent simple mapping.
VX_EXPORT std::u16string Lowercase(std::u16string_view s);
VX_EXPORT std::u16string Uppercase(std::u16string_view s);
// In place on a zero-terminated text (null is left alone).
VX_EXPORT void LowercaseIt(uint32_t locale, char16_t* text);
VX_EXPORT void UppercaseIt(uint32_t locale, char16_t* text);

// The last n characters of s (all of s when shorter; empty for n <= 0).
VX_EXPORT std::u16string Rightstr(std::u16string_view s, int n);
// Doubles every "&" that is not already one of a pair "&&" (a pair is
// copied as it is) and is not a final "&" right after another one (copied
// once), so that the text shows literally in a menu or caption.
VX_EXPORT std::u16string DoubleAnyAmpersands(std::u16string_view s);
// The first c among the first `count` characters, or null; the text
// pointer itself when it is null or count <= 0.
VX_EXPORT const char16_t* StrLScanW(const char16_t* text, char16_t c, int count);
// Swaps the two bytes of every unit of a zero-terminated text in place.
VX_EXPORT void StrSwapByteOrder(char16_t* text);
// "r", "a", "s", "h", "d", in that order, for the attribute bits set
// (read-only 0x01, archive 0x20, system 0x04, hidden 0x02, folder 0x10).
VX_EXPORT std::u16string AttributesToStr(uint32_t attributes);
VX_EXPORT std::u16string BooleanToStr(bool b);  // "true" or "false"
VX_EXPORT bool StrToBoolean(std::u16string_view s);  // s is "true", any case
VX_EXPORT bool IsOrdinaryNumberChar(char16_t c);  // ASCII 0-9
VX_EXPORT bool FileNameHasWildCards(std::u16string_view name);  // "*" or "?"

// The locale's default 8-bit (ANSI) code page; the system's when the
// locale has none. The two names are one routine.
VX_EXPORT uint32_t LCIDToCodePage(uint32_t locale);
VX_EXPORT uint32_t CodePageFromLocale(uint32_t locale);
// True for the metric system; false when the locale measures in U.S. units.
VX_EXPORT bool UserDefaultMeasurements(uint32_t locale);
// A decimal digit of any script (Unicode Nd).
VX_EXPORT bool IsADigitChar(char16_t c);

// ---- Paths, drives and errors ----

// For a path longer than 3 characters, its full absolute form without a
// trailing delimiter; a shorter path unchanged.
VX_EXPORT std::u16string NormalisedPath(std::u16string_view path);
// The same into a buffer of 261 units: at most 260 characters and a 0.
VX_EXPORT void NormalisedPathW(std::u16string_view path, char16_t (&buffer)[261]);
// Drive letters name no drives here: both report false and leave
// DriveBits at the (empty) logical-drive mask.
VX_EXPORT bool ValidDrive(char letter);
VX_EXPORT bool ValidDriveW(char16_t letter);
// Whether the drive of a root such as "C:\" is a fixed disk: never, as
// there are no drive roots.
VX_EXPORT bool Fixed_Drive(std::u16string_view root);
// The system's text for the last error, at most 255 characters.
VX_EXPORT std::u16string GetLastErrorString();

// ---- Folders ----

// A new list whose first line is `folder`; when recursive, followed by
// every subfolder at every depth, depth first and by name within a folder,
// each as a full path. Hidden folders (names starting with ".") are
// skipped, and so are folders reached through symbolic links.
VX_EXPORT std::unique_ptr<TStringList> ListOfSubFolders(const std::u16string& folder, bool recursive);
// The name's attributes can be read and mark a folder.
VX_EXPORT bool sIsADirectory(const std::u16string& name);

// ---- Questions ----

// True when the file does not exist; otherwise asks "Overwrite %s?" (Yes,
// No) and is true on Yes.
VX_EXPORT bool OKToOverwrite(const std::u16string& name);
// The same with "Overwrite %s (with backup)?"; on Yes the file is first
// copied to the same name with the extension ".bak", replacing an older
// copy. A failed copy raises EFileError.
VX_EXPORT bool OKToOverwriteWithBackup(const std::u16string& name);

// True when the path is empty, its free space cannot be read, or the larger
// of the space free to the caller and all free space is at least
// `bytesNeeded`; otherwise asks whether to proceed ("Only %dMb space left
// on %s -- Proceed?", OK and Cancel) and is true on OK.
VX_EXPORT bool ProceedIfLittleDiskSpace(const std::u16string& path, int64_t bytesNeeded);

// ---- Numbers and time ----
VX_EXPORT float Int64ToSingle(int64_t i);
// x with thousands separators and two decimals (picture "####,.00": 0.5
// gives ".50"); "*" when it cannot be formatted.
VX_EXPORT std::u16string RealToDecStr(double x, const TFormatSettings& settings);
// i with thousands separators and no decimals, every digit exact.
VX_EXPORT std::u16string IntToDecStr(int32_t i, const TFormatSettings& settings);
VX_EXPORT std::u16string IntToDecStr(int64_t i, const TFormatSettings& settings);

// Today as a whole day number (days since 30 December 1899).
VX_EXPORT int32_t TodayAsLongint();
// The time-of-day part of t in whole seconds, rounded.
VX_EXPORT int32_t TodaysTimeInSeconds(TDateTime t);
// The time-of-day part of (now - t) in whole seconds: it restarts at 0
// every 24 hours.
VX_EXPORT int32_t SecondsElapsedSince(TDateTime t);
// The last-write time of the running program's file, that date in the
// user's short date format, and its year in four digits.
VX_EXPORT TDateTime Compilation_DateTime();
VX_EXPORT std::u16string Compilation_Date();
VX_EXPORT std::u16string Compilation_Year();

// What the unit does when the library is unloaded (it runs then by itself):
// notes "quit wingenok, " in the log when the log is kept.
VX_EXPORT void FinaliseWingenok();

// ---- Batch file names ----
// A process-wide counter numbers the copies that ForcedToBeNewFile makes.

// Makes `name` the name of a file that does not exist yet: a name without
// an extension gets a "."; while the file exists, the counter goes up and
// "_" with the counter (at least three digits) goes before the extension.
// Always true.
VX_EXPORT bool ForcedToBeNewFile(std::u16string& name);
VX_EXPORT void SetBatchFileStartNumberTo(int n);  // max(n, 0)
VX_EXPORT int GetBatchFileStartNumber();

}  // namespace vx
