/*
 * Collects the runtime's file helpers: telling a file's content kind from its leading bytes,
 * loading and rewriting whole texts in a detected encoding, swapping the user or program folder in
 * stored names for placeholders and back, testing existence and state, setting dates, deleting or
 * moving files in bulk, listing and sorting files, and summing up mounted file systems. Content
 * detection tries magic bytes first, then UTF-16 marks or statistics, then a streaming UTF-8 check
 * fed block by block from a TBlockReader. Insertions and encoding conversions write a temporary
 * sibling file that replaces the original only once fully written. Bulk deletion asks before
 * touching anything and refuses an empty name, the root, mount points and the home folder. Sorting
 * by access time shares a file-level pointer to a cache of times with its comparator, set only for
 * the length of one sort.
 */
#include "runtime1/files/File_utils.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/CaseMapping.h"
#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "platform/DirectoryWalk.h"
#include "platform/Exception.h"
#include "platform/FileDates.h"
#include "platform/Format.h"
#include "platform/Mounts.h"
#include "platform/NetworkPaths.h"
#include "platform/SystemInfo.h"
#include "platform/TextEncoding.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/User_questions.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/strings/Generalruntime1const.h"
#include "runtime1/text/Bare_assemb.h"
#include "runtime1/text/Utf8_unit.h"
#include "runtime1/text/Widemasks.h"

namespace vx {

// Placeholders that stand in names for the user's folder or drive. ConvertedUserFolderInFilename
// writes them and ConvertedFilenameFromUserDirFName resolves them.
const std::u16string user_dir_const = u"$userdir";
const std::u16string user_drive_const = u"$user_drive";
const std::u16string same_file_const = u"$SAME_FILE";

namespace {

// One mebibyte. It is the size of each read block, and of the head that the thorough content test
// and TextFileInUnicode inspect.
constexpr int64_t kBlockBytes = int64_t{1} << 20;

// ======================= content kinds =======================

// Checks UTF-8 as it comes, a block at a time, up to the first zero byte:
// every sequence must be well formed (encoded surrogates let through, as
// IsLegalUTF8Sequence does) and at least one must take several bytes.
class TUtf8Check {
 public:
  // Stops taking bytes once a zero byte has ended the text or a sequence has failed, so later
  // bytes are ignored.
  void Feed(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count && !done_ && ok_; ++i) Take(bytes[i]);
  }
  // Whether more bytes could still change the answer.
  bool Done() const { return done_ || !ok_; }
  // A sequence left unfinished at the end gives false, and so does pure ASCII, which has no
  // multi-byte sequence.
  bool IsUtf8() const { return ok_ && pending_ == 0 && multi_; }

 private:
  // Gathers one sequence in seq_. The lead byte sets want_ from its trailing-byte count, and the
  // sequence is judged only when all want_ bytes are in. A zero byte ends the text only at a
  // sequence boundary; inside a sequence it is stored and left for IsLegalUTF8Sequence to judge.
  void Take(uint8_t b) {
    if (pending_ == 0) {
      if (b == 0) {
        done_ = true;
        return;
      }
      want_ = TrailingBytesForUTF8(b) + 1;
      // A lead asking for more than four bytes fails at once, and so does a byte from 0x80 to
      // 0xBF, which can only continue a sequence.
      if (want_ > 4 || (b >= 0x80 && b < 0xC0)) {
        ok_ = false;
        return;
      }
    }
    seq_[pending_++] = b;
    if (pending_ < want_) return;
    // This overwrites ok_, but Feed stops at the first failure, so a false verdict is never
    // replaced by a later true one.
    ok_ = IsLegalUTF8Sequence(seq_, want_);
    // Example: "a" followed by one two-byte sequence leaves multi_ true, while "abc" alone leaves
    // it false and IsUtf8 false.
    multi_ = multi_ || want_ > 1;
    pending_ = 0;
  }

  // seq_ holds the sequence in progress, pending_ counts the bytes held, and want_ is the total
  // that the lead byte asks for.
  uint8_t seq_[4] = {};
  int want_ = 0;
  int pending_ = 0;
  // ok_ drops on the first bad sequence. multi_ rises on the first sequence longer than one byte.
  // done_ marks a zero byte at a boundary.
  bool ok_ = true;
  bool multi_ = false;
  bool done_ = false;
};

// Gives false when count is smaller than the head, so callers may pass the real length of a short
// buffer.
bool StartsWith(const uint8_t* b, int64_t count, std::initializer_list<uint8_t> head) {
  if (count < static_cast<int64_t>(head.size())) return false;
  size_t i = 0;
  for (uint8_t h : head)
    if (b[i++] != h) return false;
  return true;
}

// The kinds that the first four bytes settle alone; empty otherwise.
TFileContentsSet MagicKind(const uint8_t* b) {
  if (StartsWith(b, 4, {0xD0, 0xCF, 0x11, 0xE0})) return {_Storage};
  if (StartsWith(b, 4, {0xDB, 0xA5, 0x2D, 0x00})) return {_early_Word};
  if (StartsWith(b, 4, {0x50, 0x4B, 0x03, 0x04})) return {_Zip};
  return {};
}

// A UTF-8 mark adds _UTF8. The first two bytes, read little-endian, then add exactly one of
// _16_bit, _16_bit_reversed or _8_bit. Example: a buffer starting EF BB BF gives first 0xBBEF, so
// the set is {_UTF8, _8_bit}.
TFileContentsSet QuickKind(const uint8_t* b) {
  TFileContentsSet kinds;
  if (StartsWith(b, 3, {0xEF, 0xBB, 0xBF})) kinds.Include(_UTF8);
  const uint16_t first = static_cast<uint16_t>(b[0] | b[1] << 8);
  kinds.Include(first == 0xFEFF ? _16_bit : first == 0xFFFE ? _16_bit_reversed : _8_bit);
  return kinds;
}

// The thorough test's UTF-16 verdict on the first block (which holds the
// marks), or the empty set.
TFileContentsSet Utf16Kind(const uint8_t* b, int64_t blockCount, int64_t totalCount) {
  // An odd total length cannot be UTF-16, so the marks are not even looked at.
  if (totalCount % 2 != 0) return {};
  const uint16_t first = static_cast<uint16_t>(b[0] | b[1] << 8);
  // A reversed mark is settled before the statistics. A forward mark, or a block that
  // LooksLikeUtf16 accepts, gives _16_bit. The block is cut to an even length because
  // LooksLikeUtf16 rejects odd counts.
  if (first == 0xFFFE) return {_16_bit_reversed};
  if (first == 0xFEFF || LooksLikeUtf16(b, blockCount - blockCount % 2)) return {_16_bit};
  return {};
}

// The thorough test over a source of blocks; `first` is the first block.
template <class NextBlock>
TFileContentsSet ThoroughKind(const uint8_t* first, int64_t firstCount, int64_t totalCount, NextBlock next) {
  // The order is magic kinds, then UTF-16, then the UTF-8 mark. Only after these does the
  // byte-by-byte UTF-8 check run, and it may read the rest of the file.
  const TFileContentsSet magic = MagicKind(first);
  if (!magic.Empty()) return magic;
  const TFileContentsSet wide = Utf16Kind(first, firstCount, totalCount);
  if (!wide.Empty()) return wide;
  if (StartsWith(first, firstCount, {0xEF, 0xBB, 0xBF})) return {_UTF8};
  TUtf8Check check;
  check.Feed(first, static_cast<size_t>(firstCount));
  // Blocks come from next until the check is settled. next returns the block length, 0 at the end,
  // or a negative count on a read error, which gives the empty set.
  while (!check.Done()) {
    const uint8_t* block = nullptr;
    const int64_t n = next(block);
    if (n < 0) return {};
    if (n == 0) break;
    check.Feed(block, static_cast<size_t>(n));
  }
  // Anything not proven to be multi-byte UTF-8, pure ASCII included, is reported as _8_bit.
  return check.IsUtf8() ? TFileContentsSet{_UTF8} : TFileContentsSet{_8_bit};
}

// Opens a regular file for the routines that raise when they cannot.
void OpenOrRaise(TBlockReader& reader, const std::u16string& name) {
  if (!reader.Open(name)) throw EFileError(u"Cannot open file \"" + name + u"\"");
}

// Up to `count` bytes from the start of the file.
bool ReadHead(TBlockReader& reader, std::string& out, int64_t count) {
  // Asks for at most one byte beyond the file size, so a short file is read whole in one call. The
  // max keeps the length from going below zero, and the buffer then shrinks to what was read.
  out.resize(static_cast<size_t>(std::max<int64_t>(0, std::min(count, reader.Size() + 1))));
  const int64_t n = reader.Read(out.data(), static_cast<int64_t>(out.size()));
  if (n < 0) return false;
  out.resize(static_cast<size_t>(n));
  return true;
}

// ======================= whole texts =======================

// The whole file, a block at a time; raises EFileError when it cannot be
// opened or read, or is too large.
std::string ReadWholeFile(const std::u16string& name) {
  TBlockReader reader;
  OpenOrRaise(reader, name);
  // The size is checked before reading, and ReadFileBytes is also capped at kMaxTextFileBytes.
  if (reader.Size() > kMaxTextFileBytes) throw EFileError(u"File too large to load: " + name);
  std::string bytes;
  if (!ReadFileBytes(name, bytes, static_cast<uint64_t>(kMaxTextFileBytes)))
    throw EFileError(u"Cannot read file \"" + name + u"\"");
  return bytes;
}

// Well-formed UTF-8 with at least one multi-byte sequence, all through.
bool IsMultiByteUtf8(std::string_view bytes) {
  // A zero byte anywhere rejects the text here. Done() before the end can then only mean a failed
  // sequence, so false is returned at once.
  TUtf8Check check;
  for (unsigned char c : bytes) {
    if (c == 0) return false;  // a zero byte is no part of an 8-bit text here
    check.Feed(&c, 1);
    if (check.Done()) return false;
  }
  return check.IsUtf8();
}

bool SingleByteSystemCodePage() { return IsSingleByteCodePage(SystemAnsiCodePage()); }

// The text of a file's bytes as the dodgy loader reads them, with the
// encoding found.
std::u16string DecodeDodgy(std::string_view bytes, TTextEncoding& encoding) {
  size_t mark = 0;
  encoding = DetectTextEncoding(bytes, &mark);
  if (encoding != teAnsi) return DecodeTextAs(bytes, encoding);
  // With no mark, bytes that form multi-byte UTF-8 are read as UTF-8 only on a single-byte system
  // code page. Otherwise the ANSI code page decodes them. encoding stays teAnsi either way.
  if (SingleByteSystemCodePage() && IsMultiByteUtf8(bytes)) return Utf8ToUtf16(bytes);
  return AnsiToUtf16(bytes);
}

// Writes the bytes to a new file beside `name`, then puts it in place, so
// that a failed write never destroys the old file.
bool ReplaceFileBytes(const std::u16string& name, std::string_view bytes) {
  // The temporary file sits beside the target under the target's name plus ".vxtmp". If the write
  // or the replacement fails, it is deleted and false is returned.
  const std::u16string temp = name + u".vxtmp";
  if (!WriteFileBytes(temp, bytes)) {
    DeleteFile(temp);
    return false;
  }
  if (!ReplaceFile(temp, name)) {
    DeleteFile(temp);
    return false;
  }
  return true;
}

// position is 1-based over the loaded text: 1 inserts before the first character and size + 1
// appends. Example: with "abc", position 4 appends and 5 returns false. Any backup is taken before
// this range check. The text is saved in the caller's encoding, not the one detected on load.
bool InsertIntoFile(const std::u16string& name, std::u16string_view text, bool backup, int32_t position,
                    TTextEncoding encoding) {
  if (backup) CopyAFileWithBackup(name);
  TPossiblyDodgyTextStringlist list;
  list.LoadFromFile(name);
  std::u16string whole = list.Text();
  if (position < 1 || static_cast<size_t>(position) > whole.size() + 1) return false;
  whole.insert(static_cast<size_t>(position - 1), text);
  return ReplaceFileBytes(name, EncodeText(whole, encoding, true));
}

}  // namespace

// Guesses little-endian UTF-16 without a mark. More than half the units having a zero high byte is
// enough. Otherwise the high bytes must be few (at most three distinct values) and the low bytes
// at least four times as varied. Example: "ab" as 61 00 62 00 has two zero-high units out of two
// and passes.
bool LooksLikeUtf16(const void* bytes, int64_t count) {
  if (bytes == nullptr || count < 4 || count % 2 != 0) return false;
  const auto* b = static_cast<const uint8_t*>(bytes);
  const int64_t units = count / 2;
  int64_t zeroHigh = 0;
  bool lowSeen[256] = {}, highSeen[256] = {};
  int distinctLow = 0, distinctHigh = 0;
  for (int64_t i = 0; i < units; ++i) {
    const uint8_t low = b[2 * i], high = b[2 * i + 1];
    // ASCII in the other byte order, or a zero unit inside the text.
    if (low == 0 && (high != 0 || i + 1 < units)) return false;
    if (high == 0) ++zeroHigh;
    if (!lowSeen[low]) lowSeen[low] = true, ++distinctLow;
    if (!highSeen[high]) highSeen[high] = true, ++distinctHigh;
  }
  if (zeroHigh * 2 > units) return true;
  return distinctHigh <= 3 && distinctLow >= 4 * distinctHigh;
}

// Works on a buffer already in memory. The thorough path gets no further blocks, so its UTF-8
// check covers only these bytes. A null buffer or fewer than four bytes gives the empty set.
TFileContentsSet FileBufferType(const void* bytes, int64_t count, bool thorough) {
  if (bytes == nullptr || count < 4) return {};
  const auto* b = static_cast<const uint8_t*>(bytes);
  const TFileContentsSet magic = MagicKind(b);
  if (!magic.Empty()) return magic;
  if (!thorough) return QuickKind(b);
  return ThoroughKind(b, count, count, [](const uint8_t*&) { return int64_t{0}; });
}

// Reads four bytes for the quick test and one block for the thorough one, and later blocks reuse
// the single more buffer through next. Raises EFileError when the file cannot be opened. A read
// failure or a file under four bytes gives the empty set.
TFileContentsSet FileContentsType(const std::u16string& name, bool thorough) {
  TBlockReader reader;
  OpenOrRaise(reader, name);
  std::string block;
  if (!ReadHead(reader, block, thorough ? kBlockBytes : 4) || block.size() < 4) return {};
  const auto* first = reinterpret_cast<const uint8_t*>(block.data());
  const TFileContentsSet magic = MagicKind(first);
  if (!magic.Empty()) return magic;
  if (!thorough) return QuickKind(first);
  std::string more;
  auto next = [&](const uint8_t*& out) -> int64_t {
    more.resize(static_cast<size_t>(kBlockBytes));
    out = reinterpret_cast<const uint8_t*>(more.data());
    return reader.Read(more.data(), kBlockBytes);
  };
  // This total decides Utf16Kind's even-length test. The max keeps it from being less than what
  // was actually read.
  const int64_t size = std::max<int64_t>(reader.Size(), static_cast<int64_t>(block.size()));
  return ThoroughKind(first, static_cast<int64_t>(block.size()), size, next);
}

// Orders sets by their bit form, giving -1, 0 or 1 as a sort comparison expects.
int FileContentsComparison(TFileContentsSet a, TFileContentsSet b) {
  return a.ToBits() < b.ToBits() ? -1 : (a.ToBits() > b.ToBits() ? 1 : 0);
}

// Three bytes or fewer never count. Otherwise a mark or the UTF-16 statistics over an even-length
// prefix decide.
bool StringIsInUnicode(const void* bytes, int64_t count) {
  if (bytes == nullptr || count <= 3) return false;
  return UnicodeSigned(bytes) || LooksLikeUtf16(bytes, count - count % 2);
}

// Only the first block is inspected. An empty or unreadable file gives false, and a file that
// cannot be opened raises.
bool TextFileInUnicode(const std::u16string& name) {
  TBlockReader reader;
  OpenOrRaise(reader, name);
  std::string head;
  if (!ReadHead(reader, head, kBlockBytes) || head.empty()) return false;
  return StringIsInUnicode(head.data(), static_cast<int64_t>(head.size()));
}

void TPossiblyDodgyTextStringlist::LoadFromFile(const std::u16string& name) {
  const std::string bytes = ReadWholeFile(name);
  // Records a leading UTF-8 mark apart from the encoding that the text is decoded in. The size
  // test and StartsWith both need all three mark bytes.
  SignedUTF8 = bytes.size() > 2 && StartsWith(reinterpret_cast<const uint8_t*>(bytes.data()), 3, {0xEF, 0xBB, 0xBF});
  TTextEncoding encoding = teAnsi;
  const std::u16string text = DecodeDodgy(bytes, encoding);
  SetEncoding(encoding);
  TStringList::SetText(text);
}

void TPossiblyDodgyTextStringlist::SetText(std::u16string_view text) {
  // ANSI text on a single-byte code page is turned back into ANSI bytes. If those bytes form
  // multi-byte UTF-8, the text is re-decoded as UTF-8, so UTF-8 read one byte per character comes
  // out as intended.
  if (Encoding() == teAnsi && SingleByteSystemCodePage()) {
    const std::string bytes = Utf16ToAnsi(text);
    if (IsMultiByteUtf8(bytes)) {
      TStringList::SetText(Utf8ToUtf16(bytes));
      return;
    }
  }
  TStringList::SetText(text);
}

std::u16string TextFileContents(const std::u16string& name) {
  // A missing file gives an empty string, but a file that exists and cannot be read still raises
  // from ReadWholeFile.
  if (!FileExists(name)) return {};
  TPossiblyDodgyTextStringlist list;
  list.LoadFromFile(name);
  return list.Text();
}

// A file already marked as UTF-16, or one that looks like UTF-16, is left alone and gives true.
// Otherwise the source is read as marked UTF-8, as unmarked multi-byte UTF-8, or in the code page
// for lcid, and rewritten as UTF-16LE through a temporary file. Only a missing file gives false; a
// failed rewrite raises.
bool ConvertATextFileAnsiToUTF16(const std::u16string& name, uint32_t lcid) {
  if (!FileExists(name)) return false;
  const std::string bytes = ReadWholeFile(name);
  const TTextEncoding marked = DetectTextEncoding(bytes);
  if (marked == teUtf16LE || marked == teUtf16BE || LooksLikeUtf16(bytes.data(), static_cast<int64_t>(bytes.size())))
    return true;
  std::u16string text;
  if (marked == teUtf8) {
    text = DecodeTextAs(bytes, teUtf8);
  } else if (IsMultiByteUtf8(bytes)) {
    text = Utf8ToUtf16(bytes);
  } else {
    text = CodePageToUtf16(LCIDToCodePage(lcid), bytes);
  }
  if (!ReplaceFileBytes(name, EncodeText(text, teUtf16LE, true)))
    throw EFileError(u"Cannot rewrite file \"" + name + u"\"");
  return true;
}

bool SavedTextAsStream(std::u16string_view text, const std::u16string& name) {
  // Empty text writes nothing and gives false. The file is written directly, not through a
  // temporary.
  if (text.empty()) return false;
  if (!WriteFileBytes(name, EncodeText(text, teUtf16LE, true)))
    throw EFileError(u"Cannot create file \"" + name + u"\"");
  return true;
}

// Both variants load with the detected encoding but save in a fixed one: ANSI here, UTF-16LE in
// InsertIntoFileW.
bool InsertIntoFileA(const std::u16string& name, std::u16string_view text, bool backup, int32_t position) {
  return InsertIntoFile(name, text, backup, position, teAnsi);
}

bool InsertIntoFileW(const std::u16string& name, std::u16string_view text, bool backup, int32_t position) {
  return InsertIntoFile(name, text, backup, position, teUtf16LE);
}

// ======================= names that survive a move =======================

namespace {

bool IsDriveLetterName(std::u16string_view name) {
  return name.size() >= 2 && name[1] == u':' &&
         ((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z'));
}

// The drive part of a name: "X:" for a drive-letter name, "" (the root) for
// an absolute path; false for a relative name, which has none.
bool DriveOf(std::u16string_view name, std::u16string& drive) {
  if (IsDriveLetterName(name)) {
    drive = std::u16string(name.substr(0, 2));
    return true;
  }
  drive.clear();
  // A relative name has no drive and gives false, with drive left empty.
  return !name.empty() && IsPathDelimiterChar(name[0]);
}

// Two absolute paths both have the drive "" and match. Two relative names never match, and neither
// do a drive-letter name and an absolute path.
bool SameDrive(std::u16string_view a, std::u16string_view b) {
  std::u16string da, db;
  return DriveOf(a, da) && DriveOf(b, db) && SameTextAscii(da, db);
}

// `name` starts with `folder`: without case for drive-letter names, exactly
// for paths of this system, whose file names are case-sensitive.
bool StartsWithFolder(std::u16string_view name, std::u16string_view folder) {
  if (name.size() < folder.size()) return false;
  const std::u16string_view head = name.substr(0, folder.size());
  return IsDriveLetterName(folder) ? FoldCase(head) == FoldCase(folder) : head == folder;
}

// The folder holding the executable, with a trailing delimiter.
std::u16string ProgramFolder() { return IncludeTrailingPathDelimiter(ExtractFilePath(ExecutableFileName())); }

}  // namespace

// Names on another drive, or any name when folder is empty, pass unchanged. A name below folder
// becomes $userdir plus the rest, and substr starts one character before folder's end so that a
// trailing delimiter is kept. Any other name on the same drive becomes $user_drive plus its path
// without the drive. Example: folder "/data/" turns "/data/a.txt" into "$userdir/a.txt" and
// "/other/b" into "$user_drive/other/b".
std::u16string ConvertedUserFolderInFilename(std::u16string_view folder, std::u16string_view name,
                                             bool toPlaceholder) {
  if (!toPlaceholder) return ConvertedFilenameFromUserDirFName(folder, name);
  if (folder.empty() || !SameDrive(name, folder)) return std::u16string(name);
  if (name != folder && StartsWithFolder(name, folder))
    return user_dir_const + std::u16string(name.substr(folder.size() - 1));
  std::u16string drive;
  DriveOf(name, drive);
  const std::u16string_view rest = name.substr(drive.size());
  if (!rest.empty() && IsPathDelimiterChar(rest[0])) return user_drive_const + std::u16string(rest);
  return user_drive_const + PathDelim + std::u16string(rest);
}

// $userdir, everything before it and the one character after it are replaced by folder with a
// trailing delimiter. Example: folder "/data" and "$userdir/a.txt" give "/data/a.txt". $user_drive
// becomes folder's drive, "" for an absolute path, with a delimiter added when the rest lacks one.
std::u16string ConvertedFilenameFromUserDirFName(std::u16string_view folder, std::u16string_view name) {
  const size_t dir = name.find(user_dir_const);
  if (dir != std::u16string_view::npos) {
    const size_t after = std::min(name.size(), dir + user_dir_const.size() + 1);
    return IncludeTrailingPathDelimiter(folder) + std::u16string(name.substr(after));
  }
  const size_t drv = name.find(user_drive_const);
  if (drv == std::u16string_view::npos) return std::u16string(name);
  std::u16string drive;
  DriveOf(folder, drive);
  const std::u16string_view rest = name.substr(drv + user_drive_const.size());
  if (rest.empty() || !IsPathDelimiterChar(rest[0])) return drive + PathDelim + std::u16string(rest);
  return drive + std::u16string(rest);
}

std::u16string ConvertedAppFolderInFilename(std::u16string_view name, bool toPlaceholder) {
  return ConvertedUserFolderInFilename(ProgramFolder(), name, toPlaceholder);
}

// Resolving replaces only a leading $user_drive with the executable's drive. Making a placeholder
// needs name to be on the executable's drive and keeps everything after the drive: "/x/y" becomes
// "$user_drive/x/y".
std::u16string ConvertedFilenameIfUserDrive(std::u16string_view name, bool toPlaceholder) {
  std::u16string programDrive;
  DriveOf(ExecutableFileName(), programDrive);
  if (!toPlaceholder) {
    if (name.substr(0, user_drive_const.size()) == user_drive_const)
      return programDrive + std::u16string(name.substr(user_drive_const.size()));
    return std::u16string(name);
  }
  if (!SameDrive(name, ExecutableFileName())) return std::u16string(name);
  std::u16string drive;
  DriveOf(name, drive);
  return user_drive_const + std::u16string(name.substr(drive.size()));
}

// Converts each entry against the program folder and writes back only those that change.
void CheckUserDirConstFolder(TStringList& list, bool toPlaceholder) {
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string converted = ConvertedAppFolderInFilename(list[i], toPlaceholder);
    if (converted != list[i]) list.SetStrings(i, converted);
  }
}

// ======================= names and paths =======================

std::u16string FileFilterWithinFilterText(std::u16string_view text) {
  // Takes the text between the first "(" and the first ")", trimmed, or the whole text when either
  // is missing or they are out of order. Example: "Text files (*.txt)" gives "*.txt". An empty
  // result becomes "*.*".
  const size_t open = text.find(u'(');
  const size_t close = text.find(u')');
  std::u16string_view inner = text;
  if (open != std::u16string_view::npos && close != std::u16string_view::npos && open < close)
    inner = text.substr(open + 1, close - open - 1);
  std::u16string mask = Trim(inner);
  return mask.empty() ? std::u16string(u"*.*") : mask;
}

int PathDelimiterCount(std::u16string_view path) {
  return static_cast<int>(std::count_if(path.begin(), path.end(), IsPathDelimiterChar));
}

// Returns the text before the n-th delimiter, or "" when n < 1 or the path has fewer delimiters.
// Example: "/a/b/c" with n 2 gives "/a".
std::u16string NameUpToXPathDelimiters(std::u16string_view path, int n) {
  if (n < 1) return {};
  int seen = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsPathDelimiterChar(path[i]) && ++seen == n) return std::u16string(path.substr(0, i));
  }
  return {};
}

// Quotes the name only when it names an existing file; any other text passes unchanged.
std::u16string FormattedFNAsParameter(std::u16string_view name) {
  if (!name.empty() && DriveAndFileExist(name)) return u"\"" + std::u16string(name) + u"\"";
  return std::u16string(name);
}

// Rebuilds the absolute path one part at a time from the root. Each part takes the spelling stored
// on disk: the exact entry if present, else an entry equal but for case. Once a part cannot be
// matched, the rest of the path is appended as written. A trailing delimiter on the input is kept.
std::u16string GetLongPathNameW(std::u16string_view path) {
  if (path.empty()) return {};
  const std::u16string full = LexicallyAbsolutePath(path);
  std::u16string result = u"/";
  size_t at = 1;
  while (at < full.size()) {
    const size_t end = std::min(full.find(u'/', at), full.size());
    const std::u16string part = full.substr(at, end - at);
    std::vector<TWalkEntry> found;
    std::u16string stored;
    // An exact entry is its own spelling; otherwise one that differs only
    // in case, on a file system that ignores case.
    ListFolderEntries(result, [&](std::u16string_view name) {
      if (name == part) stored = name;
      else if (stored.empty() && FoldCase(name) == FoldCase(part)) stored = name;
      return false;
    }, found);
    // A case variant is accepted only when the system also finds the asked spelling, as on a file
    // system that ignores case.
    if (stored.empty() || (stored != part && !FileExists(result + part) && !DirectoryExists(result + part))) {
      result += full.substr(at);
      break;
    }
    result += stored;
    // When end equals the size, at moves past it and the loop ends.
    if (end < full.size()) result.push_back(u'/');
    at = end + 1;
  }
  if (IsPathDelimiterChar(path.back()) && result.back() != u'/') result.push_back(u'/');
  return result;
}

std::u16string RemoveDotsFromFilename(std::u16string_view name) {
  std::u16string out;
  for (char16_t c : name)
    if (c != u'.') out.push_back(c);
  return out;
}

// Keeps only the last name in the path, dropping control characters and those in kBad. Example:
// "/x/a:b?.txt/" gives "ab.txt".
std::u16string CleanedUpFilename(std::u16string_view path) {
  static constexpr std::u16string_view kBad = u"\\/:|<>^+=?[]\"*";
  std::u16string out;
  for (char16_t c : ExtractFileName(ExcludeTrailingPathDelimiter(path)))
    if (c >= 32 && kBad.find(c) == std::u16string_view::npos) out.push_back(c);
  return out;
}

// Drops the first skip characters of name's folder, skip being root's length with a delimiter. A
// folder no more than one character longer than that gives "".
std::u16string NewSubFolderFrom(std::u16string_view name, std::u16string_view root) {
  const std::u16string folder = ExtractFilePath(name);
  const size_t skip = IncludeTrailingPathDelimiter(root).size();
  if (folder.size() <= skip + 1) return {};
  return folder.substr(skip);
}

// Either name empty gives false. Otherwise the folder parts are compared after
// LexicallyAbsolutePath, so differing file names in one folder still match.
bool FolderProposedIsOriginalFolder(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return false;
  return ExtractFilePath(LexicallyAbsolutePath(a)) == ExtractFilePath(LexicallyAbsolutePath(b));
}

// ======================= existence and state =======================

namespace {

// For a network path the caller chose not to check, the callers return their default instead of
// querying it.
bool OnUncheckedNetwork(std::u16string_view name, bool checkNetwork) {
  return !checkNetwork && IsNetworkPath(name);
}

}  // namespace

bool DriveAndFileExist(std::u16string_view name) { return DriveAndFileExist(name, true, false); }

bool DriveAndFileExist(std::u16string_view name, bool checkNetwork, bool def) {
  if (name.empty()) return false;
  if (OnUncheckedNetwork(name, checkNetwork)) return def;
  const uint32_t attr = FileGetAttr(name);
  // The attributes must be readable and not mark a folder, and FileExists must also agree.
  return attr != faInvalid && (attr & faDirectory) == 0 && FileExists(name);
}

bool DriveAndFolderExist(std::u16string_view path) { return DriveAndFolderExist(path, true, false); }

bool DriveAndFolderExist(std::u16string_view path, bool checkNetwork, bool def) {
  if (path.empty()) return false;
  if (OnUncheckedNetwork(path, checkNetwork)) return def;
  const uint32_t attr = FileGetAttr(path);
  // Readable attributes that mark a folder are enough; otherwise DirectoryExists decides.
  return attr != faInvalid && ((attr & faDirectory) != 0 || DirectoryExists(path));
}

TVXFilestatus GetFileStatusOfAFile(std::u16string_view name, bool checkNetwork) {
  if (OnUncheckedNetwork(name, checkNetwork)) return fs_unknown;
  // fs_moved covers every name that is not an existing file, the empty name included.
  return DriveAndFileExist(name) ? fs_exists : fs_moved;
}

bool ReadOnlyFileW(std::u16string_view name) {
  const uint32_t attr = FileGetAttr(name);
  return attr != faInvalid && (attr & faReadOnly) != 0;
}

bool ReadOnlyFolderW(std::u16string_view path) {
  const uint32_t attr = FileGetAttr(path);
  return attr != faInvalid && (attr & faDirectory) != 0 && (attr & faReadOnly) != 0;
}

// Probes by creating and deleting chk.tmp in the folder. The result is true only when both steps
// succeed, and an empty folder name is refused before the probe.
bool IsDirectoryWriteable(std::u16string_view folder) {
  const std::u16string probe = IncludeTrailingPathDelimiter(folder) + u"chk.tmp";
  return !folder.empty() && CreateNewFile(probe) && DeleteFile(probe);
}

// Names starting with "." are not counted, so a folder holding only such entries reads as empty.
// The callback always returns false and only records what it sees.
bool FolderIsEmpty(std::u16string_view path) {
  bool seen = false;
  std::vector<TWalkEntry> none;
  ListFolderEntries(path, [&](std::u16string_view name) {
    if (!name.empty() && name[0] != u'.') seen = true;
    return false;
  }, none);
  return !seen;
}

uint32_t CheckSumOfAFile(std::u16string_view name) {
  TBlockReader reader;
  // A file that cannot be opened sums to 0, the same as an empty one.
  if (!reader.Open(name)) return 0;
  // Whole blocks are multiples of four bytes, so the sums of the blocks add
  // up to the sum of the file.
  std::string block(static_cast<size_t>(kBlockBytes), '\0');
  uint32_t sum = 0;
  for (;;) {
    const int64_t n = reader.Read(block.data(), kBlockBytes);
    // A read error ends the loop with the sum of the blocks read so far.
    if (n <= 0) return sum;
    sum += My4Checksum(block.data(), static_cast<int>(n));
    if (n < kBlockBytes) return sum;
  }
}

// ======================= dates =======================

bool SetFileDate(std::u16string_view name, const TYearMonthDay& date) {
  return SetFileDate(name, date.day, date.month, date.year);
}

// Accepts only the years 1980 to 2106 and days that exist in that month, so 31 April fails. The
// modification time is then set to local noon of that day.
bool SetFileDate(std::u16string_view name, int32_t day, int32_t month, int32_t year) {
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1980 || year > 2106) return false;
  if (day > DaysInAMonth(year, month)) return false;
  TLocalTime noon;
  noon.Year = year;
  noon.Month = month;
  noon.Day = day;
  noon.Hour = 12;
  int64_t seconds = 0;
  return LocalTimeToUnix(noon, seconds) && SetFileModifiedTime(name, seconds);
}

bool SetFileDate(std::u16string_view name, std::u16string_view day, std::u16string_view month,
                 std::u16string_view year) {
  int32_t d = 0, m = 0, y = 0;
  if (!TryStrToInt(day, d) || !TryStrToInt(month, m) || !TryStrToInt(year, y)) return false;
  return SetFileDate(name, d, m, y);
}

bool SetFileDate(std::u16string_view name, std::u16string_view date) {
  // Expects exactly ten characters, with day, month and year at fixed places as in "17/05/2020".
  // The separator characters are not checked.
  if (date.size() != 10) return false;
  return SetFileDate(name, date.substr(0, 2), date.substr(3, 2), date.substr(6, 4));
}

bool CopyDateOfFile(std::u16string_view source, std::u16string_view target) {
  TFileTimes times;
  if (!FileExists(source) || !FileExists(target) || !GetFileTimes(source, times)) return false;
  // Copies only the modification time, down to the nanosecond.
  return SetFileModifiedTime(target, times.ModifiedSeconds, times.ModifiedNanos);
}

bool CopyFileRetainingDate(std::u16string_view source, std::u16string_view target) {
  if (!FileExists(source)) return false;
  // The date is set again from the source after the copy, and both steps must succeed.
  return CopyFileKeepingDates(source, target) && CopyDateOfFile(source, target);
}

// ======================= copy, backup and delete =======================

void CopyAFileWithBackup(std::u16string_view name) {
  const std::u16string backup = ChangeFileExt(name, u".bak");
  // A ".bak" file is its own backup: copying it onto itself could only harm it.
  if (backup != name) CopyFileKeepingDates(name, backup);
}

namespace {

// Raises with the system's last error text instead of returning false.
void DeleteOrRaise(const std::u16string& name) {
  if (!DeleteFile(name)) throw EFileError(u"Cannot delete " + name + u": " + LastErrorMessage());
}

// Folders that a mass deletion must never start from.
bool IsProtectedFolder(std::u16string_view folder) {
  // The root and mount points are refused. The home folder is matched both by its absolute
  // spelling and through SameFile.
  const std::u16string full = LexicallyAbsolutePath(folder);
  if (full == u"/" || IsMountPoint(full)) return true;
  const std::u16string home = HomeFolder();
  return !home.empty() && (full == LexicallyAbsolutePath(home) || SameFile(full, home));
}

// Subfolders at every depth, each after its own subfolders, with trailing
// delimiters; links to folders are not followed.
void CollectFoldersDeepestFirst(const std::u16string& folder, std::vector<std::u16string>& out) {
  std::vector<TFolderEntry> entries;
  if (!ListFolder(folder, entries)) return;
  for (const TFolderEntry& e : entries) {
    MyYieldProcess();
    // Dot-names are skipped, which also covers "." and ".." should the listing hold them.
    if ((e.Attr & faDirectory) == 0 || e.Name.empty() || e.Name[0] == u'.') continue;
    const std::u16string sub = folder + e.Name + PathDelim;
    CollectFoldersDeepestFirst(sub, out);
    out.push_back(sub);
  }
}

// The plain files of `folder` whose names match `mask`.
void CollectFiles(const std::u16string& folder, std::u16string_view mask, std::vector<std::u16string>& out) {
  std::vector<TFolderEntry> entries;
  if (!ListFolder(folder, entries)) return;
  for (const TFolderEntry& e : entries) {
    MyYieldProcess();
    // Hidden, system and dot-named files are never collected, so bulk deletion leaves them alone.
    if ((e.Attr & (faDirectory | faHidden | faSysFile)) != 0 || e.Name[0] == u'.') continue;
    if (MatchesWildcard(e.Name, mask)) out.push_back(folder + e.Name);
  }
}

// Where a pattern of the form "<delimiter>sub/mask" leads below a folder.
std::u16string PatternFolder(const std::u16string& folder, std::u16string_view pattern) {
  // The pattern's leading delimiter is dropped because folder already ends with one. The folder
  // part of the joined path is where the pattern's mask applies.
  return ExtractFilePath(folder + std::u16string(pattern.substr(1)));
}

}  // namespace

// A missing file is fine to replace. Otherwise the user must confirm, and a failed deletion
// raises.
bool OKToDeleteFile(std::u16string_view name) {
  if (!FileExists(name)) return true;
  const TQuestion q{std::u16string(_VXConfirmation), Format(_VXDeleteXQ, {std::u16string(name)}), qb_ok_cancel, true};
  if (AskQuestion(q) != qa_ok) return false;
  DeleteOrRaise(std::u16string(name));
  return true;
}

int DeleteAllFilesOn(std::u16string_view folder, std::u16string_view ext) {
  return DeleteAllFilesOn(folder, ext, u"", false, true, true);
}

// A leading dot on ext is dropped. If ext then starts with a delimiter, it is a pattern: a
// sub-path and mask applied below each folder. The result counts the files deleted or moved, and
// is 0 when refused or cancelled.
int DeleteAllFilesOn(std::u16string_view folder, std::u16string_view ext, std::u16string_view target, bool move,
                     bool includeSubfolders, bool removeEmptyFolders) {
  std::u16string_view extension = ext;
  if (!extension.empty() && extension[0] == u'.') extension.remove_prefix(1);
  const bool isPattern = !extension.empty() && IsPathDelimiterChar(extension[0]);
  // The refusal is shown to the user and nothing is counted.
  if (folder.empty() || IsProtectedFolder(folder)) {
    TQuestion refusal{u"No Way!", u"Won't delete all files on " + std::u16string(folder.empty() ? u"/" : folder),
                      qb_ok, false};
    refusal.warningIcon = true;
    AskQuestion(refusal);
    return 0;
  }
  const std::u16string root = IncludeTrailingPathDelimiter(folder);
  std::vector<std::u16string> folders{root};
  // folders[0] is the starting folder itself, and its subfolders follow deepest first.
  if (includeSubfolders) CollectFoldersDeepestFirst(root, folders);
  std::vector<std::u16string> files;
  for (const std::u16string& f : folders) {
    if (isPattern) {
      CollectFiles(PatternFolder(f, extension), ExtractFileName(extension), files);
    } else {
      CollectFiles(f, u"*." + std::u16string(extension), files);
    }
  }
  int done = 0;
  if (!files.empty()) {
    const std::u16string dotted = u"." + std::u16string(extension);
    const std::u16string question =
        std::u16string(_VXFileAlreadyExists) + u"\r" +
        (files.size() == 1 ? Format(_VXDeleteThe1XFileInY, {dotted, root})
                           : Format(_VXDeleteAllXFilesInY, {static_cast<int64_t>(files.size()), dotted, root}));
    // One confirmation covers every collected file.
    if (AskQuestion({std::u16string(_VXSureQ), question, qb_ok_cancel, true}) == qa_ok) {
      const std::u16string into = IncludeTrailingPathDelimiter(target);
      for (const std::u16string& file : files) {
        MyYieldProcess();
        // A failed delete raises and stops the run. A move that fails at either the copy or the
        // delete is simply not counted.
        if (!move) {
          DeleteOrRaise(file);
          ++done;
        } else if (CopyFileKeepingDates(file, into + ExtractFileName(file)) && DeleteFile(file)) {
          ++done;
        }
      }
    }
  }
  if (removeEmptyFolders) {
    // Deepest first; the starting folder itself stays.
    for (size_t i = 1; i < folders.size(); ++i) {
      // Empty folders are removed even when the user cancelled or no file was found.
      const std::u16string f = isPattern ? PatternFolder(folders[i], extension) : folders[i];
      if (FolderIsEmpty(f)) RemovedEmptyFolder(f);
    }
  }
  return done;
}

// A missing or non-empty folder gives true, as there is nothing to do; only an actual removal can
// fail.
bool RemovedEmptyFolder(std::u16string_view path) {
  if (!DirectoryExists(path) || !FolderIsEmpty(path)) return true;
  return RemoveDir(path);
}

namespace {

// Parents go into the list before their subfolders, so walking it backwards reaches each folder
// after its children. Hidden and dot-named folders are skipped.
void CollectFoldersParentsFirst(const std::u16string& folder, TStringList& out) {
  std::vector<TFolderEntry> entries;
  if (!ListFolder(folder, entries)) return;
  for (const TFolderEntry& e : entries) {
    MyYieldProcess();
    if ((e.Attr & (faDirectory | faHidden)) != faDirectory || e.Name[0] == u'.') continue;
    const std::u16string sub = IncludeTrailingPathDelimiter(folder) + e.Name;
    out.Add(sub);
    CollectFoldersParentsFirst(sub, out);
  }
}

}  // namespace

// The returned list holds root and every folder visited, removed or not. root itself is removed
// too when it ends up empty.
std::unique_ptr<TStringList> RemoveAllEmptyFolders(std::u16string_view root) {
  auto list = std::make_unique<TStringList>();
  list->Add(std::u16string(root));
  CollectFoldersParentsFirst(std::u16string(root), *list);
  for (int i = list->Count() - 1; i >= 0; --i) {
    if (FolderIsEmpty((*list)[i])) RemovedEmptyFolder((*list)[i]);
    MyYieldProcess();
  }
  return list;
}

// ======================= file lists =======================

namespace {

// Dot-names are filtered in the callback, and folders, hidden and system files afterwards. The one
// full name equal to except is left out.
std::unique_ptr<TStringList> ListMatching(std::u16string_view folder, std::u16string_view mask,
                                          std::u16string_view except) {
  auto list = std::make_unique<TStringList>();
  const std::u16string base = IncludeTrailingPathDelimiter(folder);
  std::vector<TWalkEntry> entries;
  ListFolderEntries(folder, [&](std::u16string_view name) { return name[0] != u'.' && MatchesWildcard(name, mask); },
                    entries);
  for (const TWalkEntry& e : entries) {
    if (e.IsFolder || (e.Attr & (faHidden | faSysFile)) != 0) continue;
    const std::u16string full = base + e.Name;
    if (full != except) list->Add(full);
    MyYieldProcess();
  }
  return list;
}

// Shared with the comparators, which CustomSort calls with no context. SortListOfFiles sets them
// for one sort; g_sortTimes is set only while sorting by access time.
bool g_sortAscending = true;
const std::map<std::u16string, TFileTimes>* g_sortTimes = nullptr;

// Compares bare file names first and falls back to the full paths, so equal names in different
// folders still get a fixed order.
int CompareFilesByName(TStringList& list, int a, int b) {
  int c = OrdinalCompareStrings(ExtractFileName(list[a]), ExtractFileName(list[b]), false);
  if (c == 0) c = OrdinalCompareStrings(list[a], list[b], false);
  return g_sortAscending ? c : -c;
}

int CompareFilesByAccess(TStringList& list, int a, int b) {
  // at() throws for a name missing from the cache, so the cache must hold every entry of the list
  // before sorting.
  const TFileTimes& x = g_sortTimes->at(list[a]);
  const TFileTimes& y = g_sortTimes->at(list[b]);
  const int64_t xs = x.AccessedSeconds, ys = y.AccessedSeconds;
  // Seconds decide first, then nanoseconds.
  int c = xs != ys ? (xs < ys ? -1 : 1) : (x.AccessedNanos < y.AccessedNanos ? -1 : x.AccessedNanos > y.AccessedNanos);
  return g_sortAscending ? c : -c;
}

}  // namespace

std::unique_ptr<TStringList> ListOfAllFilesIn(std::u16string_view folder) { return ListMatching(folder, u"*", u""); }

// Lists files in name's folder that share its base name and have extension ext. With includeItself
// false, name itself is left out when its spelling matches exactly.
std::unique_ptr<TStringList> ListOfAllFilesMatchingExt(std::u16string_view name, std::u16string_view ext,
                                                       bool includeItself) {
  const std::u16string mask = ChangeFileExt(ExtractFileName(name), ext);
  return ListMatching(ExtractFileDir(name), mask, includeItself ? u"" : name);
}

void SortListOfFiles(TStringList& list, bool byAccessTime, bool ascending) {
  g_sortAscending = ascending;
  if (!byAccessTime) {
    list.CustomSort(CompareFilesByName);
    return;
  }
  // Each file's times are read once, not once per comparison; a missing
  // file sorts as the oldest.
  std::map<std::u16string, TFileTimes> times;
  for (int i = 0; i < list.Count(); ++i) {
    TFileTimes t;
    if (!GetFileTimes(list[i], t)) t = TFileTimes{};
    times.emplace(list[i], t);
  }
  // The pointer is cleared right after the sort so that nothing reads the map once it is gone.
  g_sortTimes = &times;
  list.CustomSort(CompareFilesByAccess);
  g_sortTimes = nullptr;
}

// ======================= mounted file systems =======================

namespace {

// Data mounts are network file systems and mounts whose source lies under /dev/; all others are
// left out.
bool IsDataMount(const TMountInfo& m) {
  return IsNetworkFileSystemType(m.FsType) || m.Source.substr(0, 5) == u"/dev/";
}

// The mounts that hold data, one per mount point (the later one wins).
std::vector<TMountInfo> DataMounts() {
  std::vector<TMountInfo> out;
  // A later mount on the same point removes the earlier entry even when the later one is not a
  // data mount, which drops that point altogether.
  for (const TMountInfo& m : CurrentMounts()) {
    auto same = std::find_if(out.begin(), out.end(), [&](const TMountInfo& o) { return o.MountPoint == m.MountPoint; });
    if (same != out.end()) out.erase(same);
    if (IsDataMount(m)) out.push_back(m);
  }
  return out;
}

// Matches only an exact mount point after LexicallyAbsolutePath, so a path below a mount point
// finds nothing.
bool MountAt(std::u16string_view root, TMountInfo& mount) {
  if (root.empty()) return false;
  const std::u16string full = LexicallyAbsolutePath(root);
  for (const TMountInfo& m : DataMounts()) {
    if (m.MountPoint == full) {
      mount = m;
      return true;
    }
  }
  return false;
}

}  // namespace

int NumberOfDrives() { return static_cast<int>(DataMounts().size()); }

int NumberOfNetworkDrives() {
  const std::vector<TMountInfo> mounts = DataMounts();
  auto network = [](const TMountInfo& m) { return IsNetworkFileSystemType(m.FsType); };
  return static_cast<int>(std::count_if(mounts.begin(), mounts.end(), network));
}

std::u16string AllNetworkDrives() {
  std::u16string out;
  for (const TMountInfo& m : DataMounts()) {
    if (!IsNetworkFileSystemType(m.FsType)) continue;
    if (!out.empty()) out.push_back(u',');
    out += m.MountPoint;
  }
  return out;
}

// Only local mounts that report free space count. Ties keep the first one found, and "" means none
// qualified.
std::u16string DriveWithMostFreeSpace() {
  std::u16string best;
  uint64_t bestFree = 0;
  for (const TMountInfo& m : DataMounts()) {
    uint64_t mine = 0, total = 0;
    if (IsNetworkFileSystemType(m.FsType) || !DiskFreeSpace(m.MountPoint, mine, total)) continue;
    if (best.empty() || mine > bestFree) {
      best = m.MountPoint;
      bestFree = mine;
    }
  }
  return best;
}

// Gives empty brackets when root is not a data mount point.
std::u16string VolumeID(std::u16string_view root) {
  TMountInfo m;
  const std::u16string label = MountAt(root, m) ? VolumeLabelOf(m) : std::u16string();
  return u"[" + UpperCaseLocale(label, kLocaleInvariant) + u"]";
}

// Network mounts give their upper-cased source; anything else gives the bracketed volume label.
std::u16string NetworkVolume(std::u16string_view root) {
  TMountInfo m;
  if (MountAt(root, m) && IsNetworkFileSystemType(m.FsType)) return UpperCaseLocale(m.Source, kLocaleInvariant);
  return VolumeID(root);
}

}  // namespace vx
