/*
 * Tests the name-based file routines against real files in a temporary folder from TempFolderTest.
 * The cases cover existence and attribute words, folder listings with names that are not UTF-8,
 * dates and copies, renames and folder creation, bounded whole-file reads, and the name helpers.
 * Files are made with the fixture's WriteBytes and std::filesystem and read back with ReadBytes.
 * Paths come from Path, Dir or plain UTF-16 strings, so both "/" and "\" delimiters are used.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

class FilesTest : public TempFolderTest {
 protected:
  // The folder's name goes through FileNameToUtf16, the same conversion ListFolder applies to
  // entry names.
  std::u16string Dir() const { return FileNameToUtf16(dir_.string()); }
};

TEST_F(FilesTest, ExistenceSizeAndAttributes) {
  const std::u16string file = WriteBytes("a.txt", "hello");
  std::filesystem::create_directory(dir_ / "sub");
  WriteBytes(".hidden", "");
  WriteBytes("ro.txt", "x");
  ::chmod((dir_ / "ro.txt").c_str(), 0444);

  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_FALSE(FileExists(Path("sub")));  // folders are not files
  EXPECT_TRUE(DirectoryExists(Path("sub")));
  EXPECT_FALSE(FileExists(Path("missing")));
  EXPECT_FALSE(FileExists(u""));
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  // A FIFO is no folder, so FileExists holds while RegularFileExists below does not.
  EXPECT_TRUE(FileExists(Path("pipe")));
  for (const auto& [path, regular] : {std::pair{file, true}, {Path("pipe"), false}, {Path("sub"), false},
                                      {Path("missing"), false}})
    EXPECT_EQ(RegularFileExists(path), regular) << Utf16ToUtf8(path);
  EXPECT_EQ(FileSize(file), 5);
  EXPECT_EQ(FileSize(Path("sub")), -1);
  EXPECT_EQ(FileSize(Path("missing")), -1);
  // Names from stored files may use "\".
  EXPECT_TRUE(FileExists(Dir() + u"\\a.txt"));

  EXPECT_EQ(FileGetAttr(file), faArchive);
  EXPECT_EQ(FileGetAttr(Path("sub")), faDirectory);
  // The trailing delimiter is dropped before the name is judged, so the result stays faDirectory.
  EXPECT_EQ(FileGetAttr(Path("sub") + u"/"), faDirectory);
  EXPECT_EQ(FileGetAttr(Path(".hidden")), faArchive | faHidden);
  EXPECT_EQ(FileGetAttr(Path("ro.txt")), faArchive | faReadOnly);
  EXPECT_EQ(FileGetAttr(Path("missing")), faInvalid);
}

TEST_F(FilesTest, ListingKeepsOddNamesAndSkipsSpecialEntries) {
  // The name holds a byte that is not valid UTF-8.
  WriteBytes("caf\xE9.txt", "latin-1 name");  // not UTF-8
  WriteBytes("\xC3\xA9t\xC3\xA9.txt", "utf-8 name");
  std::filesystem::create_directory(dir_ / "sub");
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  // "loop" leads to a folder and must be left out; "link.txt" leads to a regular file and must be
  // listed with its target's size.
  std::filesystem::create_symlink(dir_ / "sub", dir_ / "loop");
  std::filesystem::create_symlink(dir_ / "caf\xE9.txt", dir_ / "link.txt");

  std::vector<TFolderEntry> entries;
  ASSERT_TRUE(ListFolder(Dir(), entries));
  std::vector<std::u16string> names;
  for (const auto& e : entries) names.push_back(e.Name);
  std::sort(names.begin(), names.end());
  // The expected name holds the single unit the conversion gives for the stray byte.
  const std::u16string latin = u"caf\xDCE9.txt";
  // "pipe" and "loop" are absent, and both links to files and real folders remain.
  EXPECT_EQ(names, (std::vector<std::u16string>{latin, u"link.txt", u"sub", u"\u00E9t\u00E9.txt"}));

  for (const auto& e : entries) {
    if (e.Name == u"sub") {
      EXPECT_EQ(e.Attr, faDirectory);
      EXPECT_EQ(e.Size, 0);
    } else {
      EXPECT_EQ(e.Attr, faArchive);
      // "latin-1 name" is 12 bytes and "link.txt" reports its target's 12; "utf-8 name" is 10.
      EXPECT_EQ(e.Size, e.Name == u"\u00E9t\u00E9.txt" ? 10 : 12);
    }
    EXPECT_GT(e.Time, EncodeDate(2020, 1, 1));
  }
  // The odd name leads back to the same file.
  std::string bytes;
  // Opening by the converted name proves it maps back to the same bytes.
  EXPECT_TRUE(ReadFileBytes(Dir() + u"/" + latin, bytes, 100));
  EXPECT_EQ(bytes, "latin-1 name");
  EXPECT_FALSE(ListFolder(Path("missing"), entries));
  // A failed listing leaves the vector empty rather than stale.
  EXPECT_TRUE(entries.empty());
}

TEST_F(FilesTest, DatesAndCopies) {
  const std::u16string file = WriteBytes("a.bin", std::string("\0\1\2", 3));
  ::chmod((dir_ / "a.bin").c_str(), 0640);
  // 789 ms checks that milliseconds survive the trip through nanoseconds and back.
  const TDateTime when = EncodeDate(2001, 2, 3) + EncodeTime(4, 5, 6, 789);
  ASSERT_TRUE(FileSetDate(file, when));
  TDateTime got = 0;
  ASSERT_TRUE(FileAge(file, got));
  EXPECT_EQ(FormatDateTime(u"yyyy-mm-dd hh:nn:ss.zzz", got), u"2001-02-03 04:05:06.789");
  EXPECT_EQ(FileDateTime(Path("missing")), 0);
  EXPECT_FALSE(FileSetDate(Path("missing"), when));

  ASSERT_TRUE(CopyFileKeepingDates(file, Path("b.bin")));
  EXPECT_EQ(ReadBytes("b.bin"), std::string("\0\1\2", 3));
  EXPECT_EQ(FormatDateTime(u"yyyy-mm-dd hh:nn:ss.zzz", FileDateTime(Path("b.bin"))), u"2001-02-03 04:05:06.789");
  struct stat st;
  ASSERT_EQ(::stat((dir_ / "b.bin").c_str(), &st), 0);
  // The permission bits survive the umask because the copy sets them afterwards with fchmod.
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  WriteBytes("c.bin", "keep");
  // With failIfExists the existing target keeps its content "keep".
  EXPECT_FALSE(CopyFileKeepingDates(file, Path("c.bin"), true));
  EXPECT_EQ(ReadBytes("c.bin"), "keep");
  EXPECT_TRUE(CopyFileKeepingDates(file, Path("c.bin"), false));
  EXPECT_EQ(ReadBytes("c.bin").size(), 3u);
  // Copying a file onto itself must not truncate it.
  EXPECT_FALSE(CopyFileKeepingDates(file, Dir() + u"/./a.bin"));
  EXPECT_EQ(ReadBytes("a.bin").size(), 3u);
  EXPECT_FALSE(CopyFileKeepingDates(Path("missing"), Path("d.bin")));
  EXPECT_FALSE(FileExists(Path("d.bin")));
}

TEST_F(FilesTest, DeleteRenameAndFolders) {
  const std::u16string a = WriteBytes("a", "A");
  const std::u16string b = WriteBytes("b", "B");
  EXPECT_FALSE(RenameFile(a, b));  // never replaces
  EXPECT_EQ(ReadBytes("b"), "B");
  EXPECT_TRUE(RenameFile(a, Path("c")));
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(ReadBytes("c"), "A");

  EXPECT_TRUE(ForceDirectories(Path("x/y/z")));
  EXPECT_TRUE(DirectoryExists(Path("x/y/z")));
  EXPECT_TRUE(ForceDirectories(Path("x/y")));  // already there
  // mkdir passes over "c" as existing, then fails inside it because "c" is a file.
  EXPECT_FALSE(ForceDirectories(Path("c/d")));  // "c" is a file
  EXPECT_FALSE(DeleteFile(Path("x")));          // not for folders
  EXPECT_FALSE(RemoveDir(Path("x")));           // not empty
  EXPECT_TRUE(RemoveDir(Path("x/y/z")));
  EXPECT_TRUE(DeleteFile(Path("c")));
  EXPECT_FALSE(DeleteFile(Path("c")));
  EXPECT_TRUE(CreateDir(Path("new")));
  EXPECT_FALSE(CreateDir(Path("new")));
}

TEST_F(FilesTest, WholeFileBytesAreBounded) {
  ASSERT_TRUE(WriteFileBytes(Path("f"), std::string(1000, 'z')));
  std::string out = "old";
  EXPECT_TRUE(ReadFileBytes(Path("f"), out, 1000));
  EXPECT_EQ(out, std::string(1000, 'z'));
  // 1000 bytes exceed a limit of 999; `out` ends empty, not holding a partial read.
  EXPECT_FALSE(ReadFileBytes(Path("f"), out, 999));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(ReadFileBytes(Path("missing"), out, 10));
  // A folder is refused because it is not a regular file.
  EXPECT_FALSE(ReadFileBytes(Dir(), out, 10));
  // No parent folders are created.
  EXPECT_FALSE(WriteFileBytes(Path("no/such/folder/f"), "x"));
  EXPECT_TRUE(WriteFileBytes(Path("f"), ""));
  EXPECT_EQ(FileSize(Path("f")), 0);
}

TEST(FileNames, PartsOfNames) {
  // Each row gives a path with its expected folder part, folder, name and extension; rows cover
  // "\" delimiters, a dot in a folder name, the root, no folder, a leading dot and a trailing
  // delimiter.
  const struct {
    const char16_t* path;
    const char16_t* filePath;
    const char16_t* dir;
    const char16_t* name;
    const char16_t* ext;
  } cases[] = {
      {u"/a/b/c.txt", u"/a/b/", u"/a/b", u"c.txt", u".txt"},
      {u"C:\\x\\y.tar.gz", u"C:\\x\\", u"C:\\x", u"y.tar.gz", u".gz"},
      {u"dir.d/file", u"dir.d/", u"dir.d", u"file", u""},
      {u"/top", u"/", u"/", u"top", u""},
      {u"plain", u"", u"", u"plain", u""},
      {u".bashrc", u"", u"", u".bashrc", u".bashrc"},
      {u"/a/b/", u"/a/b/", u"/a/b", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << Utf16ToUtf8(c.path);
    EXPECT_EQ(ExtractFileDir(c.path), c.dir) << Utf16ToUtf8(c.path);
    EXPECT_EQ(ExtractFileName(c.path), c.name) << Utf16ToUtf8(c.path);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << Utf16ToUtf8(c.path);
  }
  EXPECT_EQ(ChangeFileExt(u"/a/set.ini", u".BAK"), u"/a/set.BAK");
  EXPECT_EQ(ChangeFileExt(u"/a.d/set", u".BAK"), u"/a.d/set.BAK");
  // An empty extension removes the old one.
  EXPECT_EQ(ChangeFileExt(u"x.txt", u""), u"x");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"c:\\a\\"), u"c:\\a\\");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a//"), u"/a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/"), u"/");
  EXPECT_EQ(TempFolder().back(), u'/');
  EXPECT_TRUE(DirectoryExists(TempFolder()));
  // The running test program's own file must exist.
  EXPECT_TRUE(FileExists(ExecutableFileName()));
}

}  // namespace
}  // namespace vx
