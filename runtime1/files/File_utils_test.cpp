/*
 * Exercises the file helpers end to end: content sniffing of buffers and files, loading and
 * repairing text of uncertain encoding, rewriting and inserting text, portable
 * "$userdir"/"$user_drive" names, path string helpers, mount-aware existence checks, file state,
 * dates, guarded deletion and listing. ContentCases feeds both the buffer test and the file test,
 * so the in-memory and block-by-block scans must agree case by case. The FileUtilsFiles fixture
 * adds a temporary folder, a question handler that records each dialog, and a TearDown that undoes
 * the global handler and mount table override.
 */
#include "runtime1/files/File_utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/FileDates.h"
#include "platform/Mounts.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/User_questions.h"
#include "runtime1/text/Bare_assemb.h"

namespace vx {
namespace {

// Lets an expected result be written as a brace list; an empty set means nothing was recognised,
// as for the three-byte case.
TFileContentsSet Kinds(std::initializer_list<TFileContentsTypes> k) { return TFileContentsSet(k); }

// Writes each code unit low byte first with no mark, so u"A" becomes "A\0"; characters outside the
// basic plane are already two surrogate units in the u16string and are written as two pairs.
std::string Utf16Le(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return out;
}

// Same as Utf16Le but high byte first, so u"A" becomes "\0A".
std::string Utf16Be(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  return out;
}

// One sample with the expected sets for the quick scan (third argument false) and the thorough
// scan (true).
struct ContentCase {
  const char* what;
  std::string bytes;
  TFileContentsSet quick, thorough;
};

// Where quick and thorough differ, the thorough scan is what tells unmarked UTF-16LE and unsigned
// UTF-8 from plain 8-bit text. Strings holding a zero byte are built with an explicit length of 8,
// since a plain literal would stop at the NUL; in the zero-byte case the two invalid \xE9 bytes
// after the NUL are not seen, so the result stays UTF-8.
std::vector<ContentCase> ContentCases() {
  return {
      {"three bytes", "abc", {}, {}},
      {"UTF-16LE with mark", "\xFF\xFE" + Utf16Le(u"text"), Kinds({_16_bit}), Kinds({_16_bit})},
      {"UTF-16BE with mark", "\xFE\xFF" + Utf16Be(u"text"), Kinds({_16_bit_reversed}), Kinds({_16_bit_reversed})},
      {"UTF-16LE without mark", Utf16Le(u"plain words here"), Kinds({_8_bit}), Kinds({_16_bit})},
      {"UTF-16LE Cyrillic without mark", Utf16Le(u"Привет, мир"), Kinds({_8_bit}), Kinds({_16_bit})},
      {"ASCII", "plain text\r\n", Kinds({_8_bit}), Kinds({_8_bit})},
      {"UTF-8 without signature", "caf\xC3\xA9 au lait", Kinds({_8_bit}), Kinds({_UTF8})},
      {"UTF-8 with signature", "\xEF\xBB\xBFna\xC3\xAFve", Kinds({_UTF8, _8_bit}), Kinds({_UTF8})},
      {"windows-1252", "caf\xE9 au lait", Kinds({_8_bit}), Kinds({_8_bit})},
      // Well formed at first, then not: 8-bit text that only looks like UTF-8 for a while.
      {"UTF-8 then windows-1252", "caf\xC3\xA9 na\xEFve", Kinds({_8_bit}), Kinds({_8_bit})},
      {"zero byte ends the scan", std::string("caf\xC3\xA9\0\xE9\xE9", 8), Kinds({_8_bit}), Kinds({_UTF8})},
      {"compound storage", "\xD0\xCF\x11\xE0rest", Kinds({_Storage}), Kinds({_Storage})},
      {"early word processor", std::string("\xDB\xA5\x2D\x00rest", 8), Kinds({_early_Word}), Kinds({_early_Word})},
      {"zip", "PK\x03\x04rest", Kinds({_Zip}), Kinds({_Zip})},
  };
}

// Each case is checked at both depths, with the case name streamed into the failure message.
TEST(FileUtils, RecognisesContentInBuffers) {
  for (const ContentCase& c : ContentCases()) {
    const auto n = static_cast<int64_t>(c.bytes.size());
    EXPECT_EQ(FileBufferType(c.bytes.data(), n, false), c.quick) << c.what;
    EXPECT_EQ(FileBufferType(c.bytes.data(), n, true), c.thorough) << c.what;
  }
  // Comparison results pinned here: {_8_bit} against {_UTF8} gives -1, the signed-UTF-8 pair
  // against {_UTF8} gives 1, and two empty sets give 0.
  EXPECT_EQ(FileContentsComparison(Kinds({_8_bit}), Kinds({_UTF8})), -1);
  EXPECT_EQ(FileContentsComparison(Kinds({_UTF8, _8_bit}), Kinds({_UTF8})), 1);
  EXPECT_EQ(FileContentsComparison({}, {}), 0);
  // "plain words" is 11 units, 22 bytes; the extra "x" makes 23, an odd length, and that input is
  // expected to be rejected.
  const std::string odd = Utf16Le(u"plain words") + "x";
  EXPECT_FALSE(LooksLikeUtf16(odd.data(), static_cast<int64_t>(odd.size())));
  // A big-endian mark followed by two bytes is accepted; a lone two-byte little-endian mark and
  // unmarked big-endian text are both rejected.
  EXPECT_TRUE(StringIsInUnicode("\xFE\xFFxy", 4));
  EXPECT_FALSE(StringIsInUnicode("\xFF\xFE", 2));
  const std::string be = Utf16Be(u"plain words");
  EXPECT_FALSE(StringIsInUnicode(be.data(), static_cast<int64_t>(be.size())));
}

// TempFolderTest supplies dir_, Path, WriteBytes and ReadBytes used throughout.
class FileUtilsFiles : public TempFolderTest {
 protected:
  // The handler installed by Answer captures this, so it is cleared before the fixture goes away;
  // the mount table override is reset so a fake table set by one test cannot reach the next.
  void TearDown() override {
    SetQuestionHandler(nullptr);
    SetMountTableFile(u"");
    TempFolderTest::TearDown();
  }
  std::string Dir() const { return dir_.string(); }
  // The library takes UTF-16 names, so the folder path is converted once here.
  std::u16string UDir() const { return FileNameToUtf16(dir_.string()); }
  void MakeDirs(const char* name) const { std::filesystem::create_directories(dir_ / name); }
  // Installs a handler that records every question and gives `answer`.
  void Answer(TQuestionAnswer answer) {
    SetQuestionHandler([this, answer](const TQuestion& q) {
      asked_.push_back(q);
      return answer;
    });
  }
  // A failed read of the times is flagged by EXPECT_TRUE, but the call still returns whatever t
  // holds.
  int64_t Modified(const char* name) const {
    TFileTimes t;
    EXPECT_TRUE(GetFileTimes(Path(name), t));
    return t.ModifiedSeconds;
  }
  // Grows across Answer calls and is never cleared by them, so tests compare its size to count how
  // many questions were asked.
  std::vector<TQuestion> asked_;
};

// The same samples go through a file this time, so the block reader must match the buffer scan.
TEST_F(FileUtilsFiles, RecognisesContentInFilesBlockByBlock) {
  for (const ContentCase& c : ContentCases()) {
    const std::u16string name = WriteBytes("f", c.bytes);
    EXPECT_EQ(FileContentsType(name, false), c.quick) << c.what;
    EXPECT_EQ(FileContentsType(name, true), c.thorough) << c.what;
  }
  // The first letters beyond the first mebibyte decide, and a sequence cut
  // by the end of a block is joined again.
  std::string late((1 << 20) - 1, 'a');
  // With 1048575 'a' bytes, \xC3 is the last byte of the first mebibyte and \xA9 the first byte
  // after it.
  EXPECT_EQ(FileContentsType(WriteBytes("late", late + "\xC3\xA9"), true), Kinds({_UTF8}));
  EXPECT_EQ(FileContentsType(WriteBytes("late", late + "\xE9"), true), Kinds({_8_bit}));
  // Valid UTF-8 followed by a lone \xE9 falls back to 8-bit, so one bad sequence outweighs earlier
  // good ones.
  EXPECT_EQ(FileContentsType(WriteBytes("late", late + "\xC3\xA9 \xE9"), true), Kinds({_8_bit}));
  EXPECT_THROW(FileContentsType(Path("missing"), false), EFileError);
  // A FIFO with no writer would block a plain open for reading; both calls are expected to throw
  // EFileError instead.
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  EXPECT_THROW(FileContentsType(Path("pipe"), true), EFileError);  // never waits on a pipe
  EXPECT_THROW(TextFileInUnicode(Path("pipe")), EFileError);
  // An empty file is not reported as Unicode, while unmarked UTF-16LE is.
  EXPECT_FALSE(TextFileInUnicode(WriteBytes("empty", "")));
  EXPECT_TRUE(TextFileInUnicode(WriteBytes("wide", Utf16Le(u"some words"))));
}

// Every case checks both the split lines and whether a UTF-8 signature was seen.
TEST_F(FileUtilsFiles, LoadsTextsOfUncertainEncoding) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::u16string> lines;
    bool signedUtf8;
  };
  for (const Case& c : {
           // CR, LF and CRLF each end a line: "a\rb\r\n\nc" gives a, b, an empty line, c, since
           // the CRLF counts once and the following LF again. A terminator at the very end adds no
           // empty last line.
           Case{"UTF-8 without signature", "caf\xC3\xA9\r\nna\xC3\xAFve", {u"café", u"naïve"}, false},
           Case{"windows-1252 stays itself", "caf\xE9\nna\xEFve\n", {u"café", u"naïve"}, false},
           // Decoded once: the characters "Ã©" must not turn into "é".
           Case{"signed UTF-8", "\xEF\xBB\xBF\xC3\x83\xC2\xA9t\xC3\xA9\r", {u"Ã©té"}, true},
           Case{"UTF-16BE", "\xFE\xFF" + Utf16Be(u"a\rb\r\n\nc"), {u"a", u"b", u"", u"c"}, false},
           Case{"UTF-16LE", "\xFF\xFE" + Utf16Le(u"€ 1\n"), {u"€ 1"}, false},
           Case{"empty", "", {}, false},
       }) {
    // A fresh list per case, so SignedUTF8 cannot carry over from an earlier load.
    TPossiblyDodgyTextStringlist list;
    list.LoadFromFile(WriteBytes("t.txt", c.bytes));
    std::vector<std::u16string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(list.SignedUTF8, c.signedUtf8) << c.what;
  }
  // SetText re-reads text whose characters are UTF-8 bytes shown one per character: "Ã©" is C3 A9
  // and comes back as "é".
  TPossiblyDodgyTextStringlist list;
  list.SetText(u"cafÃ©\nnaÃ¯ve");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], u"café");
  EXPECT_EQ(list[1], u"naïve");
  // All of the text must read as UTF-8, not only a part of it.
  list.SetText(u"cafÃ©\ncafé");
  EXPECT_EQ(list[0], u"cafÃ©");
  // LoadFromFile throws for a missing file, whereas TextFileContents below quietly returns an
  // empty string.
  EXPECT_THROW(list.LoadFromFile(Path("missing")), EFileError);

  // Line breaks come back as CRLF, and one is added after the last line even when the file had
  // none.
  EXPECT_EQ(TextFileContents(WriteBytes("c.txt", "a\nb")), u"a\r\nb\r\n");
  EXPECT_EQ(TextFileContents(Path("missing")), u"");
}

// Each conversion rewrites the file in place as UTF-16LE with an FF FE mark.
TEST_F(FileUtilsFiles, ConvertsSavesAndInsertsText) {
  constexpr uint32_t kRussian = 0x0419;  // windows-1251
  EXPECT_TRUE(ConvertATextFileAnsiToUTF16(WriteBytes("ru.txt", "\xCF\xF0\xE8\xE2\xE5\xF2"), kRussian));
  EXPECT_EQ(ReadBytes("ru.txt"), "\xFF\xFE" + Utf16Le(u"Привет"));
  // A UTF-8 signature wins over the given code page: D0 9F is decoded as UTF-8 to "П".
  EXPECT_TRUE(ConvertATextFileAnsiToUTF16(WriteBytes("u8.txt", "\xEF\xBB\xBF\xD0\x9F"), kRussian));
  EXPECT_EQ(ReadBytes("u8.txt"), "\xFF\xFE" + Utf16Le(u"П"));
  // A file already in UTF-16, here big-endian, is reported as success and left byte for byte.
  const std::string wide = "\xFE\xFF" + Utf16Be(u"left alone");
  EXPECT_TRUE(ConvertATextFileAnsiToUTF16(WriteBytes("be.txt", wide), kRussian));
  EXPECT_EQ(ReadBytes("be.txt"), wide);
  // A missing file gives false rather than an exception.
  EXPECT_FALSE(ConvertATextFileAnsiToUTF16(Path("missing"), kRussian));

  // "é" is stored as E9 00, and 😀 (U+1F600) as the surrogate pair D83D DE00, each unit low byte
  // first: 3D D8 00 DE.
  EXPECT_TRUE(SavedTextAsStream(u"é😀", Path("s.txt")));
  EXPECT_EQ(ReadBytes("s.txt"), std::string("\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE", 8));
  // Empty text is refused and no file is created; a missing folder throws instead.
  EXPECT_FALSE(SavedTextAsStream(u"", Path("none.txt")));
  EXPECT_FALSE(FileExists(Path("none.txt")));
  EXPECT_THROW(SavedTextAsStream(u"x", Path("no/such/folder.txt")), EFileError);

  // The source has no final line break and LF-only breaks, both of which the A variant rewrites.
  WriteBytes("i.txt", "ab\ncd");
  // Position 2 puts the text before the second character, so "ab" becomes "aéb"; the A variant
  // writes é as the single byte E9 and, with the true flag, keeps the original bytes in i.bak.
  EXPECT_TRUE(InsertIntoFileA(Path("i.txt"), u"é", true, 2));
  EXPECT_EQ(ReadBytes("i.txt"), "a\xE9" "b\r\ncd\r\n");
  EXPECT_EQ(ReadBytes("i.bak"), "ab\ncd");
  // The file now holds 9 characters, so 10 appends; the W variant writes UTF-16LE with a mark and,
  // unlike the A call, adds no break after the inserted text.
  EXPECT_TRUE(InsertIntoFileW(Path("i.txt"), u"!", false, 10));  // just past the end
  EXPECT_EQ(ReadBytes("i.txt"), "\xFF\xFE" + Utf16Le(u"aéb\r\ncd\r\n!"));
  // Position 0 and a position well past the end are both refused.
  EXPECT_FALSE(InsertIntoFileW(Path("i.txt"), u"!", false, 0));
  EXPECT_FALSE(InsertIntoFileW(Path("i.txt"), u"!", false, 14));  // the text is now 12 characters long
  // A missing file throws here, unlike ConvertATextFileAnsiToUTF16.
  EXPECT_THROW(InsertIntoFileA(Path("missing"), u"x", false, 1), EFileError);
}

// Each name is turned portable and then back; back is null when the round trip restores the name
// exactly.
TEST(FileUtils, PortableNames) {
  struct Case {
    const char16_t* folder;
    const char16_t* name;
    const char16_t* portable;
    const char16_t* back;  // when the way back gives another name
  };
  for (const Case& c : {
           // Names inside the folder become "$userdir" plus the rest; the folder itself and other
           // names on the same root become "$user_drive"; relative names pass unchanged.
           Case{u"/home/u/prog/", u"/home/u/prog/data/x.txt", u"$userdir/data/x.txt", nullptr},
           Case{u"/home/u/prog/", u"/home/u/prog/", u"$user_drive/home/u/prog/", nullptr},
           Case{u"/home/u/prog/", u"/etc/x", u"$user_drive/etc/x", nullptr},
           // File names here are case-sensitive: another folder, not the same one.
           Case{u"/home/u/prog/", u"/home/u/Prog/x", u"$user_drive/home/u/Prog/x", nullptr},
           Case{u"/home/u/prog/", u"x.txt", u"x.txt", nullptr},
           Case{u"C:\\Prog\\", u"c:\\prog\\a.txt", u"$userdir\\a.txt", u"C:\\Prog\\a.txt"},
           Case{u"C:\\Prog\\", u"C:\\other\\y", u"$user_drive\\other\\y", nullptr},
           Case{u"C:\\Prog\\", u"C:y", u"$user_drive/y", u"C:/y"},
           Case{u"C:\\Prog\\", u"D:\\x", u"D:\\x", nullptr},
       }) {
    EXPECT_EQ(ConvertedUserFolderInFilename(c.folder, c.name, true), c.portable) << Utf16ToUtf8(c.name);
    EXPECT_EQ(ConvertedUserFolderInFilename(c.folder, c.portable, false), c.back ? c.back : c.name)
        << Utf16ToUtf8(c.portable);
  }
  // The token is replaced even with no separator after it, and a folder without a trailing slash
  // still gets one; the upper-case "$USERDIR" is not recognised.
  EXPECT_EQ(ConvertedFilenameFromUserDirFName(u"/home/u/", u"$user_driveabc"), u"/abc");
  EXPECT_EQ(ConvertedFilenameFromUserDirFName(u"/home/u", u"$userdir/a"), u"/home/u/a");
  EXPECT_EQ(ConvertedFilenameFromUserDirFName(u"/home/u/", u"$USERDIR/a"), u"$USERDIR/a");

  // The executable's folder keeps its trailing separator, so appending "lists/a.txt" forms a full
  // path.
  const std::u16string program = ExecutableFileName();
  const std::u16string folder = ExtractFilePath(program);
  EXPECT_EQ(ConvertedAppFolderInFilename(folder + u"lists/a.txt", true), u"$userdir/lists/a.txt");
  EXPECT_EQ(ConvertedAppFolderInFilename(u"$userdir/lists/a.txt", false), folder + u"lists/a.txt");
  EXPECT_EQ(ConvertedFilenameIfUserDrive(u"/data/a.txt", true), u"$user_drive/data/a.txt");
  EXPECT_EQ(ConvertedFilenameIfUserDrive(u"$user_drive/data/a.txt", false), u"/data/a.txt");
  EXPECT_EQ(ConvertedFilenameIfUserDrive(u"D:\\a.txt", true), u"D:\\a.txt");
  // CheckUserDirConstFolder rewrites the list in place and leaves relative entries untouched.
  TStringList lines;
  lines.Add(folder + u"x");
  lines.Add(u"relative");
  CheckUserDirConstFolder(lines, true);
  EXPECT_EQ(lines[0], u"$userdir/x");
  EXPECT_EQ(lines[1], u"relative");
}

TEST(FileUtils, NamesAndPaths) {
  // The filter is the trimmed text between the parentheses; without a well-ordered pair the whole
  // trimmed text is used, and empty parentheses give "*.*".
  EXPECT_EQ(FileFilterWithinFilterText(u"Text files (*.txt;*.htm)"), u"*.txt;*.htm");
  EXPECT_EQ(FileFilterWithinFilterText(u" *.doc "), u"*.doc");
  EXPECT_EQ(FileFilterWithinFilterText(u"odd ) order ( "), u"odd ) order (");
  EXPECT_EQ(FileFilterWithinFilterText(u"All ( )"), u"*.*");
  // Both slash and backslash count as delimiters.
  EXPECT_EQ(PathDelimiterCount(u"/a/b\\c"), 3);
  // The name is cut before the given delimiter: the third "/" in "/a/b/c" is at index 4, giving
  // "/a/b"; the first is at index 0, giving "", and asking for a fourth that does not exist also
  // gives "".
  EXPECT_EQ(NameUpToXPathDelimiters(u"/a/b/c", 3), u"/a/b");
  EXPECT_EQ(NameUpToXPathDelimiters(u"/a/b/c", 1), u"");
  EXPECT_EQ(NameUpToXPathDelimiters(u"/a/b/c", 4), u"");
  EXPECT_EQ(RemoveDotsFromFilename(u"a.b.c"), u"abc");
  // Only the last component is kept, a trailing slash is ignored, and characters such as : ? | < >
  // tab quotes brackets + = ^ * are dropped.
  EXPECT_EQ(CleanedUpFilename(u"C:\\dir\\a:b?.txt"), u"ab.txt");
  EXPECT_EQ(CleanedUpFilename(u"/d/x|y<z>\t\"[1]\"+=^*.txt/"), u"xyz1.txt");
  // The result is the file's folder below the base, with a trailing "/", whether or not the base
  // ends in one.
  EXPECT_EQ(NewSubFolderFrom(u"/data/corpus/sub/deep/a.txt", u"/data/corpus"), u"sub/deep/");
  EXPECT_EQ(NewSubFolderFrom(u"/data/corpus/a.txt", u"/data/corpus/"), u"");
  EXPECT_EQ(NewSubFolderFrom(u"/data/corpus/b/a.txt", u"/data/corpus/"), u"b/");
  // ".." is resolved before the folders are compared, the comparison keeps case, and two empty
  // names do not count as the same folder.
  EXPECT_TRUE(FolderProposedIsOriginalFolder(u"/a/b/../c/x.txt", u"/a/c/y.txt"));
  EXPECT_FALSE(FolderProposedIsOriginalFolder(u"/a/C/x.txt", u"/a/c/y.txt"));
  EXPECT_FALSE(FolderProposedIsOriginalFolder(u"", u""));
}

// Existing paths lose ".", ".." and doubled slashes; a path through a missing folder comes back as
// given, and a trailing slash is kept.
TEST_F(FileUtilsFiles, LongPathNamesAndParameters) {
  MakeDirs("Alpha");
  WriteBytes("Alpha/beta.txt", "x");
  EXPECT_EQ(GetLongPathNameW(UDir() + u"/Alpha/./../Alpha//beta.txt"), UDir() + u"/Alpha/beta.txt");
  EXPECT_EQ(GetLongPathNameW(UDir() + u"/Alpha/missing/x.txt"), UDir() + u"/Alpha/missing/x.txt");
  EXPECT_EQ(GetLongPathNameW(UDir() + u"/Alpha/"), UDir() + u"/Alpha/");
  // The file path comes back in double quotes while the folder path comes back bare.
  EXPECT_EQ(FormattedFNAsParameter(Path("Alpha/beta.txt")), u"\"" + Path("Alpha/beta.txt") + u"\"");
  EXPECT_EQ(FormattedFNAsParameter(Path("Alpha")), Path("Alpha"));
}

TEST_F(FileUtilsFiles, ExistenceNeverTouchesAnUncheckedNetworkPath) {
  MakeDirs("local");
  WriteBytes("local/f.txt", "x");
  // The tests cannot mount anything: a table that puts "net" on NFS does.
  const std::string table = "30 1 0:40 / / rw - ext4 /dev/vda rw\n"
                            "31 30 0:41 /export " + Dir() + "/net rw,relatime shared:7 - nfs4 server:/export rw\n";
  SetMountTableFile(WriteBytes("mountinfo", table));
  const std::u16string remote = UDir() + u"/net/absent.txt";
  // With the second argument false the network file is reported present without a look; with true
  // the real lookup finds nothing.
  EXPECT_TRUE(DriveAndFileExist(remote, false, true));
  EXPECT_FALSE(DriveAndFileExist(remote, true, true));
  EXPECT_TRUE(DriveAndFolderExist(UDir() + u"/net/x", false, true));
  // The same split shows in the status: unchecked gives fs_unknown, checked and absent gives
  // fs_moved.
  EXPECT_EQ(GetFileStatusOfAFile(remote, false), fs_unknown);
  EXPECT_EQ(GetFileStatusOfAFile(remote, true), fs_moved);
  EXPECT_EQ(GetFileStatusOfAFile(Path("local/f.txt"), false), fs_exists);
  // Files and folders are told apart: each check fails for the other kind.
  EXPECT_TRUE(DriveAndFileExist(Path("local/f.txt")));
  EXPECT_FALSE(DriveAndFileExist(Path("local")));
  EXPECT_TRUE(DriveAndFolderExist(Path("local")));
  EXPECT_FALSE(DriveAndFolderExist(Path("local/f.txt")));
  EXPECT_FALSE(DriveAndFileExist(u""));

  // Both mounts count as drives and only the nfs4 one as a network drive; the volume name is the
  // mount source in upper case, and a path not on a network mount gives "[]".
  EXPECT_EQ(NumberOfDrives(), 2);
  EXPECT_EQ(NumberOfNetworkDrives(), 1);
  EXPECT_EQ(AllNetworkDrives(), UDir() + u"/net");
  EXPECT_EQ(NetworkVolume(UDir() + u"/net/"), u"SERVER:/EXPORT");
  EXPECT_EQ(NetworkVolume(UDir() + u"/local"), u"[]");
  EXPECT_EQ(DriveWithMostFreeSpace(), u"/");
  // A table holding only a proc mount yields no drives at all.
  SetMountTableFile(WriteBytes("mountinfo", "30 1 0:40 / /proc rw - proc proc rw\n"));
  EXPECT_EQ(NumberOfDrives(), 0);
  EXPECT_EQ(AllNetworkDrives(), u"");
  EXPECT_EQ(DriveWithMostFreeSpace(), u"");
}

// Results here come from permission bits set with chmod.
TEST_F(FileUtilsFiles, FileAndFolderState) {
  WriteBytes("ro.txt", "x");
  ASSERT_EQ(::chmod((dir_ / "ro.txt").c_str(), 0444), 0);
  WriteBytes("rw.txt", "x");
  EXPECT_TRUE(ReadOnlyFileW(Path("ro.txt")));
  EXPECT_FALSE(ReadOnlyFileW(Path("rw.txt")));
  EXPECT_FALSE(ReadOnlyFileW(Path("missing")));
  MakeDirs("rodir");
  ASSERT_EQ(::chmod((dir_ / "rodir").c_str(), 0555), 0);
  EXPECT_TRUE(ReadOnlyFolderW(Path("rodir")));
  EXPECT_FALSE(ReadOnlyFolderW(Path("ro.txt")));
  // Write permission is restored so the temporary folder can be removed afterwards.
  ASSERT_EQ(::chmod((dir_ / "rodir").c_str(), 0755), 0);

  // After the check no chk.tmp is left behind; once a chk.tmp already exists, the folder is
  // reported as not writeable, and a missing folder is never writeable.
  EXPECT_TRUE(IsDirectoryWriteable(UDir()));
  EXPECT_FALSE(FileExists(Path("chk.tmp")));
  WriteBytes("chk.tmp", "");
  EXPECT_FALSE(IsDirectoryWriteable(UDir()));
  EXPECT_FALSE(IsDirectoryWriteable(Path("missing")));

  MakeDirs("e");
  // Dot files do not count, and a missing folder counts as empty.
  WriteBytes("e/.dot", "");
  EXPECT_TRUE(FolderIsEmpty(Path("e")));
  WriteBytes("e/x", "");
  EXPECT_FALSE(FolderIsEmpty(Path("e")));
  EXPECT_TRUE(FolderIsEmpty(Path("missing")));

  // Across the end of the first block: the sums of the blocks add up.
  std::string bytes((1 << 20) + 7, '\0');
  // 1048583 bytes leave 7 bytes for a second mebibyte block; the i * 7919 % 251 pattern varies the
  // bytes, so a wrongly joined block would change the sum.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
  WriteBytes("sum.bin", bytes);
  EXPECT_EQ(CheckSumOfAFile(Path("sum.bin")), My4Checksum(bytes.data(), static_cast<int>(bytes.size())));
  // A missing file gives a sum of 0.
  EXPECT_EQ(CheckSumOfAFile(Path("missing")), 0u);
}

TEST_F(FileUtilsFiles, FileDates) {
  WriteBytes("d.txt", "x");
  TLocalTime noon;
  int64_t expected = 0;
  struct Case {
    const char16_t* text;
    bool ok;
    int y, m, d;
  };
  // Dates are day first, with "/", "." or "-" between two-digit fields, so "04/03/2021" is 4
  // March. The cases accept 1 January 1980 and reject 31 December 1979, February 29 in 2021, 31
  // April, single digits, letters, month 13 and the year 2107.
  for (const Case& c : {Case{u"04/03/2021", true, 2021, 3, 4}, Case{u"29.02.2024", true, 2024, 2, 29},
                        Case{u"01-01-1980", true, 1980, 1, 1}, Case{u"31/12/1979", false, 0, 0, 0},
                        Case{u"29/02/2021", false, 0, 0, 0}, Case{u"31/04/2021", false, 0, 0, 0},
                        Case{u"1/3/2021", false, 0, 0, 0}, Case{u"aa/03/2021", false, 0, 0, 0},
                        Case{u"01/13/2021", false, 0, 0, 0}, Case{u"01/01/2107", false, 0, 0, 0}}) {
    // Taken per case so a rejected date can be shown to leave the time untouched.
    const int64_t before = Modified("d.txt");
    EXPECT_EQ(SetFileDate(Path("d.txt"), c.text), c.ok) << Utf16ToUtf8(c.text);
    if (!c.ok) {
      EXPECT_EQ(Modified("d.txt"), before) << Utf16ToUtf8(c.text);
      continue;
    }
    // An accepted date sets the modification time to local noon of that day, converted here the
    // same way for comparison.
    noon = TLocalTime{c.y, c.m, c.d, 12, 0, 0};
    ASSERT_TRUE(LocalTimeToUnix(noon, expected));
    EXPECT_EQ(Modified("d.txt"), expected) << Utf16ToUtf8(c.text);
  }
  // The other overloads take a year-month-day value, three strings in day, month, year order, or
  // three numbers; a non-numeric month or a missing file gives false.
  EXPECT_TRUE(SetFileDate(Path("d.txt"), TYearMonthDay{2000, 6, 15}));
  EXPECT_TRUE(SetFileDate(Path("d.txt"), u"15", u"6", u"2000"));
  EXPECT_FALSE(SetFileDate(Path("d.txt"), u"15", u"six", u"2000"));
  EXPECT_FALSE(SetFileDate(Path("missing"), 15, 6, 2000));

  WriteBytes("copy.txt", "y");
  // Only the modification time is copied; CopyFileRetainingDate copies the contents as well, and
  // both give false for a missing source.
  EXPECT_TRUE(CopyDateOfFile(Path("d.txt"), Path("copy.txt")));
  EXPECT_EQ(Modified("copy.txt"), Modified("d.txt"));
  EXPECT_FALSE(CopyDateOfFile(Path("missing"), Path("copy.txt")));
  EXPECT_TRUE(CopyFileRetainingDate(Path("d.txt"), Path("copy2.txt")));
  EXPECT_EQ(ReadBytes("copy2.txt"), "x");
  EXPECT_EQ(Modified("copy2.txt"), Modified("d.txt"));
  EXPECT_FALSE(CopyFileRetainingDate(Path("missing"), Path("copy3.txt")));
}

TEST_F(FileUtilsFiles, DeletesAfterAsking) {
  WriteBytes("gone.txt", "x");
  // Cancel leaves the file in place and returns false; the question is a Confirmation with OK and
  // Cancel buttons.
  Answer(qa_cancel);
  EXPECT_FALSE(OKToDeleteFile(Path("gone.txt")));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].caption, u"Confirmation");
  EXPECT_EQ(asked_[0].text, u"Delete " + Path("gone.txt") + u"?");
  EXPECT_EQ(asked_[0].buttons, qb_ok_cancel);
  EXPECT_TRUE(FileExists(Path("gone.txt")));
  Answer(qa_ok);
  EXPECT_TRUE(OKToDeleteFile(Path("gone.txt")));
  EXPECT_FALSE(FileExists(Path("gone.txt")));
  // A file already gone gives true without a question, so asked_ stays at 2.
  EXPECT_TRUE(OKToDeleteFile(Path("gone.txt")));
  EXPECT_EQ(asked_.size(), 2u);
  // The backup takes the name with a .bak extension and the same contents.
  CopyAFileWithBackup(WriteBytes("keep.txt", "k"));
  EXPECT_EQ(ReadBytes("keep.bak"), "k");
}

TEST_F(FileUtilsFiles, DeletesOrMovesSetsOfFiles) {
  // Hidden entries, a nested file and a folder holding only a deeper folder test which files the
  // walk reaches and which emptied folders go.
  for (const char* name : {"a.tmp", "b.TMP", "c.txt", ".h.tmp", "s1/d.tmp", "s1/s2/e.tmp", "s3/f.txt", ".hid/g.tmp",
                           "only/deeper/h.tmp"}) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    WriteBytes(name, "x");
  }
  MakeDirs("emptyone/inner");
  Answer(qa_ok);
  // Masks ignore case: b.TMP goes too; hidden files and folders stay.
  EXPECT_EQ(DeleteAllFilesOn(UDir(), u".tmp"), 5);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].caption, u"Sure?");
  EXPECT_EQ(asked_[0].text, u"File(s) already found there.\rDelete all 5 .tmp files in " + UDir() + u"/?");
  for (const char* kept : {"c.txt", ".h.tmp", "s3/f.txt", ".hid/g.tmp"}) EXPECT_TRUE(FileExists(Path(kept)));
  // Folders left empty are removed, including emptyone, which held no files at all.
  EXPECT_FALSE(DirectoryExists(Path("s1")));  // emptied, so removed
  EXPECT_FALSE(DirectoryExists(Path("only")));
  EXPECT_FALSE(DirectoryExists(Path("emptyone")));
  EXPECT_TRUE(DirectoryExists(Path("s3")));

  // Nothing to delete: no question.
  EXPECT_EQ(DeleteAllFilesOn(UDir(), u"tmp"), 0);
  EXPECT_EQ(asked_.size(), 1u);

  // Moving, with the one-file question; Cancel moves nothing.
  MakeDirs("target");
  Answer(qa_cancel);
  // With a target folder the matches are moved there instead of deleted; the question wording
  // switches to the singular for one file.
  EXPECT_EQ(DeleteAllFilesOn(Path("s3"), u"txt", Path("target"), true, false, false), 0);
  Answer(qa_ok);
  EXPECT_EQ(DeleteAllFilesOn(Path("s3"), u"txt", Path("target"), true, false, false), 1);
  EXPECT_EQ(asked_.back().text, u"File(s) already found there.\rDelete the one .txt file in " + Path("s3") + u"/?");
  EXPECT_TRUE(FileExists(Path("target/f.txt")));
  EXPECT_FALSE(FileExists(Path("s3/f.txt")));

  // A path pattern below each folder.
  WriteBytes("s3/f.txt", "x");
  MakeDirs("p/logs");
  WriteBytes("p/logs/1.log", "x");
  WriteBytes("p/keep.log", "x");
  // A mask with a folder part matches only files in a "logs" folder below the start, so keep.log
  // survives.
  EXPECT_EQ(DeleteAllFilesOn(Path("p"), u"/logs/*.log", u"", false, false, false), 1);
  EXPECT_TRUE(FileExists(Path("p/keep.log")));
}

TEST_F(FileUtilsFiles, NeverDeletesFromTheRootAMountPointOrHome) {
  // HOME is pointed at a temporary folder so the refusal is tested without the real home, and
  // restored afterwards.
  const char* oldHome = std::getenv("HOME");
  const std::string saved = oldHome ? oldHome : "";
  MakeDirs("home");
  WriteBytes("home/x.tmp", "x");
  ASSERT_EQ(::setenv("HOME", (dir_ / "home").c_str(), 1), 0);
  Answer(qa_ok);
  // The root, /proc, HOME in three spellings and an empty folder name are each refused.
  for (const std::u16string& folder : {std::u16string(u"/"), std::u16string(u"/proc"), Path("home"),
                                       Path("home/"), Path("home/../home"), std::u16string()}) {
    asked_.clear();
    // Each refusal returns 0 after a single warning with only an OK button.
    EXPECT_EQ(DeleteAllFilesOn(folder, u"tmp"), 0) << Utf16ToUtf8(folder);
    ASSERT_EQ(asked_.size(), 1u) << Utf16ToUtf8(folder);
    EXPECT_EQ(asked_[0].caption, u"No Way!");
    EXPECT_EQ(asked_[0].text.substr(0, 26), u"Won't delete all files on ");
    EXPECT_TRUE(asked_[0].warningIcon);
    EXPECT_EQ(asked_[0].buttons, qb_ok);
  }
  EXPECT_TRUE(FileExists(Path("home/x.tmp")));
  if (oldHome) ::setenv("HOME", saved.c_str(), 1);
  else ::unsetenv("HOME");
}

TEST_F(FileUtilsFiles, RemovesEmptyFoldersChildrenFirst) {
  MakeDirs("r/a/b/c");
  MakeDirs("r/k");
  WriteBytes("r/k/keep.txt", "x");
  MakeDirs("r/.hidden/empty");
  // The list holds r, r/a, r/a/b, r/a/b/c and r/k; the hidden folder and its child are neither
  // listed nor removed.
  const std::unique_ptr<TStringList> list = RemoveAllEmptyFolders(Path("r"));
  ASSERT_EQ(list->Count(), 5);  // r, then each parent before its children
  EXPECT_EQ((*list)[0], Path("r"));
  EXPECT_LT(list->IndexOf(Path("r/a")), list->IndexOf(Path("r/a/b")));
  EXPECT_LT(list->IndexOf(Path("r/a/b")), list->IndexOf(Path("r/a/b/c")));
  EXPECT_FALSE(DirectoryExists(Path("r/a")));
  EXPECT_TRUE(DirectoryExists(Path("r/k")));
  EXPECT_TRUE(DirectoryExists(Path("r/.hidden/empty")));
  // True comes back both for a missing folder and for one that still holds a file.
  EXPECT_TRUE(RemovedEmptyFolder(Path("r/missing")));
  EXPECT_TRUE(RemovedEmptyFolder(Path("r/k")));
}

TEST_F(FileUtilsFiles, ListsAndSortsFiles) {
  for (const char* name : {"base.txt", "base.doc", "Base.htm", "other.txt", ".base.txt", "base.d/x"}) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    WriteBytes(name, "x");
  }
  // A pipe named like the files checks that only regular files are listed.
  ASSERT_EQ(::mkfifo((dir_ / "base.pipe").c_str(), 0600), 0);
  // Four entries: ".base.txt" is hidden, base.d/x is in a subfolder, and the pipe is no file.
  std::unique_ptr<TStringList> all = ListOfAllFilesIn(UDir());
  // Third argument true sorts names ascending, false reverses the order.
  SortListOfFiles(*all, false, true);
  ASSERT_EQ(all->Count(), 4);
  EXPECT_EQ((*all)[0], Path("base.doc"));  // names without case
  EXPECT_EQ((*all)[1], Path("Base.htm"));
  EXPECT_EQ((*all)[3], Path("other.txt"));
  SortListOfFiles(*all, false, false);
  EXPECT_EQ((*all)[0], Path("other.txt"));

  // Same base name with any extension, ignoring case; base.d is a folder and is left out, and with
  // the last argument true the count rises to 3.
  std::unique_ptr<TStringList> same = ListOfAllFilesMatchingExt(Path("base.txt"), u".*", false);
  same->Sort();
  ASSERT_EQ(same->Count(), 2);  // "Base.htm" matches without case; base.pipe is no file
  EXPECT_EQ((*same)[0], Path("base.doc"));
  EXPECT_EQ((*same)[1], Path("Base.htm"));
  EXPECT_EQ(ListOfAllFilesMatchingExt(Path("base.txt"), u".*", true)->Count(), 3);
  EXPECT_EQ(ListOfAllFilesMatchingExt(Path("base.txt"), u".doc", true)->Count(), 1);

  int minute = 0;
  for (const char* name : {"other.txt", "base.txt", "Base.htm", "base.doc"})
    ASSERT_TRUE(FileSetDate(Path(name), 45000.0 + ++minute / 1440.0));  // last used a minute apart
  SortListOfFiles(*all, true, false);  // most recently used first
  EXPECT_EQ((*all)[0], Path("base.doc"));
  EXPECT_EQ((*all)[3], Path("other.txt"));
  // With the last argument true the oldest comes first.
  SortListOfFiles(*all, true, true);
  EXPECT_EQ((*all)[0], Path("other.txt"));
}

}  // namespace
}  // namespace vx
