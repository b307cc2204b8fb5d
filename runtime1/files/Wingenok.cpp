/*
 * Gathers general helpers: locale case mapping and code pages, small string and character
 * routines, path normalisation, drive queries, subfolder listing, overwrite confirmation through
 * AskQuestion, unique file names, a disk space check, number formatting and date arithmetic.
 * Questions go through AskQuestion, so without a host handler every confirmation is refused.
 * ForcedToBeNewFile and the batch start number share one counter. A static object logs the unit's
 * exit when the program ends.
 */
#include "runtime1/files/Wingenok.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Locales.h"
#include "platform/RunningProgram.h"
#include "platform/SystemInfo.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/User_questions.h"
#include "runtime1/strings/Generalruntime1const.h"

namespace vx {

const std::u16string CRLF = u"\r\n";
const TThreeBytes UTF8_signature = kUtf8SignatureBytes;
const std::u16string HexCharactersStr = u"0123456789ABCDEFabcdef";
const std::u16string HexSignalStr = u"Xx$Hh";

// Set during static initialisation from the user's default locale.
TFormatSettings UserDefaultFormatSettings = FormatSettingsForLCID(UserDefaultLCID());
TRect Work_Area;
// Every drive query resets this mask to zero.
uint32_t DriveBits = 0;

namespace {
int batchCounter = 0;

struct WingenokFinaliser {
  // A static created inside this constructor finishes before kFinaliser and so is destroyed after
  // it, which keeps logging usable in the destructor.
  WingenokFinaliser() { (void)GetLogFilename(); }  // the log outlives this unit
  ~WingenokFinaliser() { FinaliseWingenok(); }
};
const WingenokFinaliser kFinaliser;

// File systems here are reached by paths, not drive letters: the
// logical-drive mask is empty, so no letter names a present drive.
bool DrivePresent() {
  DriveBits = 0;
  return false;
}
}  // namespace

void FinaliseWingenok() {
  if (keeping_log) AddToLogFile(u"quit wingenok, ", false);
}

std::u16string Lowercase(uint32_t locale, std::u16string_view s) { return LowerCaseLocale(s, locale); }
std::u16string Uppercase(uint32_t locale, std::u16string_view s) { return UpperCaseLocale(s, locale); }
std::u16string Lowercase(std::u16string_view s) { return LowerCaseLocale(s, kLocaleInvariant); }
std::u16string Uppercase(std::u16string_view s) { return UpperCaseLocale(s, kLocaleInvariant); }
void LowercaseIt(uint32_t locale, char16_t* text) { LowerCaseInPlace(text, locale); }
void UppercaseIt(uint32_t locale, char16_t* text) { UpperCaseInPlace(text, locale); }

uint32_t LCIDToCodePage(uint32_t locale) {
  const uint32_t codePage = AnsiCodePageForLCID(locale);
  // A locale with no ANSI code page (0) falls back to the system's code page.
  return codePage != 0 ? codePage : SystemAnsiCodePage();
}
uint32_t CodePageFromLocale(uint32_t locale) { return LCIDToCodePage(locale); }

// The locale's measure value "1" means the US system; any other value gives true.
bool UserDefaultMeasurements(uint32_t locale) { return GetLocaleInfoW(locale, LOCALE_IMEASURE) != u"1"; }

bool IsADigitChar(char16_t c) { return (CharType(CT_CTYPE1, c) & C1_DIGIT) != 0; }

// A count of zero or less gives an empty string, and a count longer than s gives all of s;
// Rightstr("abc", 2) is "bc".
std::u16string Rightstr(std::u16string_view s, int n) {
  if (n <= 0) return {};
  const size_t keep = std::min(s.size(), static_cast<size_t>(n));
  return std::u16string(s.substr(s.size() - keep));
}

// For example, "R&D" becomes "R&&D", while "a&&b" is kept, because the pair already stands for one
// literal ampersand.
std::u16string DoubleAnyAmpersands(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != u'&') {
      out += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == u'&') {
      out += u"&&";  // already a literal ampersand
      ++i;
    } else if (i + 1 == s.size() && i > 0 && s[i - 1] == u'&') {
      out += u'&';  // a final "&" right after another one is copied once
    } else {
      out += u"&&";
    }
  }
  return out;
}

// Looks at exactly count units and does not stop at a terminator, so the caller must ensure that
// many are readable.
const char16_t* StrLScanW(const char16_t* text, char16_t c, int count) {
  if (text == nullptr || count <= 0) return text;
  for (int i = 0; i < count; ++i)
    if (text[i] == c) return text + i;
  return nullptr;
}

// Swaps the two bytes of each unit up to the terminator: 0x0041 becomes 0x4100.
void StrSwapByteOrder(char16_t* text) {
  if (text == nullptr) return;
  for (; *text != 0; ++text) *text = static_cast<char16_t>((*text >> 8) | (*text << 8));
}

// Letters appear in the fixed order r, a, s, h, d whatever the bit values are: 0x21 gives "ra".
std::u16string AttributesToStr(uint32_t attributes) {
  static constexpr std::array<std::pair<uint32_t, char16_t>, 5> kLetters = {
      {{0x01, u'r'}, {0x20, u'a'}, {0x04, u's'}, {0x02, u'h'}, {0x10, u'd'}}};
  std::u16string out;
  for (const auto& [bit, letter] : kLetters)
    if (attributes & bit) out += letter;
  return out;
}

std::u16string BooleanToStr(bool b) { return b ? u"true" : u"false"; }
// Only "true" in any ASCII case gives true; every other string gives false.
bool StrToBoolean(std::u16string_view s) { return SameTextAscii(s, u"true"); }
bool IsOrdinaryNumberChar(char16_t c) { return c >= u'0' && c <= u'9'; }
bool FileNameHasWildCards(std::u16string_view name) {
  return name.find_first_of(u"*?") != std::u16string_view::npos;
}

// Paths of three units or fewer, such as "/" or a drive root, are returned unchanged; longer ones
// are expanded to a full path.
std::u16string NormalisedPath(std::u16string_view path) {
  if (path.size() <= 3) return std::u16string(path);
  return FullPathName(path);
}

// The result is cut to 260 units and always terminated, which is why the buffer holds 261.
void NormalisedPathW(std::u16string_view path, char16_t (&buffer)[261]) {
  const std::u16string full = NormalisedPath(path);
  const size_t n = std::min<size_t>(full.size(), 260);
  std::copy_n(full.begin(), n, buffer);
  buffer[n] = 0;
}

// No drive letter is ever reported present; each call also clears DriveBits.
bool ValidDrive(char) { return DrivePresent(); }
bool ValidDriveW(char16_t) { return DrivePresent(); }
bool Fixed_Drive(std::u16string_view) { return false; }

// The message is cut to 255 units.
std::u16string GetLastErrorString() { return LastErrorMessage().substr(0, 255); }

namespace {

// Depth first: each folder's subfolders are taken in name order, each one followed by its own.
// Hidden folders and names starting with a dot are skipped, which also keeps "." and ".." out. A
// folder that cannot be listed adds nothing.
void AddSubFolders(TStringList& list, const std::u16string& folder) {
  std::vector<TFolderEntry> entries;
  if (!ListFolder(folder, entries)) return;
  std::sort(entries.begin(), entries.end(),
            [](const TFolderEntry& a, const TFolderEntry& b) { return a.Name < b.Name; });
  for (const TFolderEntry& entry : entries) {
    MyYieldProcess();
    if (!(entry.Attr & faDirectory) || (entry.Attr & faHidden) || entry.Name.starts_with(u'.')) continue;
    const std::u16string path = IncludeTrailingPathDelimiter(folder) + entry.Name;
    list.Add(path);
    AddSubFolders(list, path);
  }
}

// True only on an explicit Yes; the default handler answers No.
bool AskYes(std::u16string_view pattern, const std::u16string& name) {
  return AskQuestion({u"Confirm", Format(pattern, {name}), qb_yes_no, true}) == qa_yes;
}

}  // namespace

// The list always starts with the given folder itself.
std::unique_ptr<TStringList> ListOfSubFolders(const std::u16string& folder, bool recursive) {
  auto list = std::make_unique<TStringList>();
  list->Add(folder);
  if (recursive) AddSubFolders(*list, folder);
  return list;
}

bool sIsADirectory(const std::u16string& name) {
  const uint32_t attributes = FileGetAttr(name);
  return attributes != faInvalid && (attributes & faDirectory) != 0;
}

bool OKToOverwrite(const std::u16string& name) {
  return !FileExists(name) || AskYes(_VXOverwriteXQ, name);
}

bool OKToOverwriteWithBackup(const std::u16string& name) {
  if (!FileExists(name)) return true;
  if (!AskYes(_VXOverwriteXWithBackupQ, name)) return false;
  const std::u16string backup = ChangeFileExt(name, u".bak");
  // A ".bak" file is its own backup: copying it onto itself could only harm it.
  if (backup != name && !CopyFileKeepingDates(name, backup))
    throw EFileError(u"Cannot copy " + name + u" to " + backup);
  return true;
}

// The number counter is shared and only ever grows, wrapping to 0 after INT32_MAX. Suffixes pile
// up on repeated clashes: with the counter at 0, an existing "report.txt" becomes
// "report_001.txt", and if that exists too, "report_001_002.txt".
bool ForcedToBeNewFile(std::u16string& name) {
  // The extension is looked for in the file's own name, never in a folder.
  const size_t nameStart = ExtractFilePath(name).size();
  // A name without an extension gains a bare "." so that the suffix has a dot to go in front of.
  if (name.find(u'.', nameStart) == std::u16string::npos) name += u'.';
  const std::u16string extension = name.substr(name.rfind(u'.'));
  while (FileExists(name)) {
    MyYieldProcess();
    name.erase(name.rfind(u'.'));
    batchCounter = batchCounter < INT32_MAX ? batchCounter + 1 : 0;
    std::u16string number = IntToStr(batchCounter);
    if (number.size() < 3) number.insert(0, 3 - number.size(), u'0');
    name += u"_" + number + extension;
  }
  return true;
}

bool ProceedIfLittleDiskSpace(const std::u16string& path, int64_t bytesNeeded) {
  uint64_t freeToCaller = 0, totalFree = 0;
  // An empty path, or free space that cannot be read, never stops the caller.
  if (path.empty() || !DiskFreeSpace(path, freeToCaller, totalFree)) return true;
  // The larger of the two free figures is used, so space free on the disk counts even beyond what
  // the caller is allowed.
  const uint64_t freeBytes = std::max(freeToCaller, totalFree);
  if (bytesNeeded <= 0 || freeBytes >= static_cast<uint64_t>(bytesNeeded)) return true;
  // The message shows whole MiB: 5,767,168 free bytes show as 5.
  const std::u16string text = Format(_VXOnlyMbSpaceOnDriveDProceed, {freeBytes / (1024 * 1024), path});
  return AskQuestion({u"Confirmation", text, qb_ok_cancel, true}) == qa_ok;
}

float Int64ToSingle(int64_t i) { return static_cast<float>(i); }

std::u16string RealToDecStr(double x, const TFormatSettings& settings) {
  try {
    // The pattern gives thousands groups and two decimals; any std::exception from formatting
    // gives "*".
    return FormatFloat(u"####,.00", x, settings);
  } catch (const std::exception&) {
    return u"*";
  }
}

std::u16string IntToDecStr(int64_t i, const TFormatSettings& settings) {
  // Digits from the unsigned magnitude, so that the most negative value is
  // exact too; a separator before every group of three but the first.
  uint64_t magnitude = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
  std::u16string reversed;
  int digits = 0;
  do {
    // Traced: -1234567 with ',' builds "765,432,1" reversed, then '-', and the final reversal
    // gives "-1,234,567". A separator of 0 adds nothing.
    if (digits > 0 && digits % 3 == 0 && settings.ThousandSeparator != 0) reversed += settings.ThousandSeparator;
    reversed += static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  if (i < 0) reversed += u'-';
  return std::u16string(reversed.rbegin(), reversed.rend());
}

std::u16string IntToDecStr(int32_t i, const TFormatSettings& settings) {
  return IntToDecStr(static_cast<int64_t>(i), settings);
}

// Whole days of the current date, with the time of day dropped.
int32_t TodayAsLongint() { return static_cast<int32_t>(std::trunc(Date())); }

int32_t TodaysTimeInSeconds(TDateTime t) {
  // Only the fraction of a day counts, taken absolute so negative date-times work too: 0.5 gives
  // 43200.
  const double timeOfDay = std::fabs(t - std::trunc(t));
  return static_cast<int32_t>(std::lround(timeOfDay * 86400.0));
}

// Whole days in the difference are dropped: one day and ten seconds ago gives 10.
int32_t SecondsElapsedSince(TDateTime t) { return TodaysTimeInSeconds(Now() - t); }

// Taken from the running program file's modification time.
TDateTime Compilation_DateTime() { return FileDateTime(RunningProgramFileName()); }
std::u16string Compilation_Date() { return DateToStr(Compilation_DateTime(), UserDefaultFormatSettings); }
std::u16string Compilation_Year() { return FormatDateTime(u"yyyy", Compilation_DateTime()); }

// A negative start is clamped to 0.
void SetBatchFileStartNumberTo(int n) { batchCounter = std::max(n, 0); }
int GetBatchFileStartNumber() { return batchCounter; }

}  // namespace vx
