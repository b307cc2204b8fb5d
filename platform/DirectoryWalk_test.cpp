/*
 * Tests folder listing, block reading, file creation and replacement, and file times inside a
 * temporary folder set up by TempFolderTest. Files are made there with WriteBytes, mkfifo and
 * symbolic links. Results are checked by name, size, attribute word and identity.
 */
#include "platform/DirectoryWalk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "platform/FileDates.h"
#include "platform/Files.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

class DirectoryWalkTest : public TempFolderTest {};

TEST_F(DirectoryWalkTest, ListsOnlyFilesAndFoldersThroughLinks) {
  // This name holds a byte that is not valid UTF-8, so the test checks that Utf16ToFileName
  // returns the same bytes FileNameToUtf16 was given.
  WriteBytes("caf\xE9.txt", "latin-1 name");
  WriteBytes("skip.txt", "x");
  std::filesystem::create_directory(dir_ / "sub");
  // The pipe's name passes the filter, so it can only be left out because of its kind.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.txt").c_str(), 0600), 0);
  // A link inside sub that points back to the top folder. This is the loop that a walker must
  // detect through folder identity.
  std::filesystem::create_symlink(dir_, dir_ / "sub" / "up");
  std::filesystem::create_symlink("caf\xE9.txt", dir_ / "link.txt");
  std::filesystem::create_symlink("nowhere", dir_ / "dangling.txt");

  std::vector<TWalkEntry> entries;
  // The filter refuses only skip.txt.
  ASSERT_EQ(ListFolderEntries(FileNameToUtf16(dir_.string()),
                              [](std::u16string_view name) { return name != u"skip.txt"; }, entries),
            lo_listed);
  std::map<std::string, TWalkEntry> byName;
  for (const TWalkEntry& e : entries) byName[Utf16ToFileName(e.Name)] = e;
  ASSERT_EQ(byName.size(), 3u);  // no pipe, no dangling link, nothing filtered out
  EXPECT_EQ(byName["caf\xE9.txt"].Size, 12);
  // A writable regular file gets the attribute word faArchive.
  EXPECT_EQ(byName["caf\xE9.txt"].Attr, faArchive);
  // A link is reported as the file it leads to, so it has that file's inode.
  EXPECT_EQ(byName["link.txt"].Inode, byName["caf\xE9.txt"].Inode);
  EXPECT_TRUE(byName["sub"].IsFolder);

  // A link back up has the identity of the folder it leads to.
  entries.clear();
  // sub holds only the link up, and an empty filter wants it.
  ASSERT_EQ(ListFolderEntries(FileNameToUtf16((dir_ / "sub").string()), {}, entries), lo_listed);
  ASSERT_EQ(entries.size(), 1u);
  uint64_t device = 0, inode = 0;
  ASSERT_TRUE(FolderIdentity(FileNameToUtf16(dir_.string()), device, inode));
  EXPECT_TRUE(entries[0].IsFolder);
  EXPECT_EQ(entries[0].Device, device);
  EXPECT_EQ(entries[0].Inode, inode);

  EXPECT_EQ(ListFolderEntries(Path("missing"), {}, entries), lo_absent);
  // A regular file is not a folder, so this is lo_absent too and not lo_unreadable.
  EXPECT_EQ(ListFolderEntries(Path("skip.txt"), {}, entries), lo_absent);
  EXPECT_FALSE(FolderIdentity(Path("skip.txt"), device, inode));
}

TEST_F(DirectoryWalkTest, BlockReaderRefusesPipesWithoutWaiting) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  TBlockReader reader;
  // A pipe with no writer is refused instead of blocking Open, and so is a folder.
  EXPECT_FALSE(reader.Open(Path("pipe")));
  EXPECT_FALSE(reader.Open(FileNameToUtf16(dir_.string())));
  ASSERT_TRUE(reader.Open(WriteBytes("f", "abcdef")));
  EXPECT_EQ(reader.Size(), 6);
  char buf[4];
  EXPECT_EQ(reader.Read(buf, 4), 4);
  // The second read gets only the 2 bytes that remain, and the next read gets 0 at the end.
  EXPECT_EQ(reader.Read(buf, 4), 2);
  EXPECT_EQ(reader.Read(buf, 4), 0);
}

TEST_F(DirectoryWalkTest, NewFilesReplacementsAndIdentity) {
  EXPECT_TRUE(CreateNewFile(Path("n")));
  // CreateNewFile fails when the name already exists.
  EXPECT_FALSE(CreateNewFile(Path("n")));
  std::filesystem::create_symlink("elsewhere", dir_ / "l");
  EXPECT_FALSE(CreateNewFile(Path("l")));  // never through a link
  WriteBytes("old", "old");
  WriteBytes("new", "new");
  // Moves new over old, so new no longer exists afterwards.
  EXPECT_TRUE(ReplaceFile(Path("new"), Path("old")));
  EXPECT_EQ(ReadBytes("old"), "new");
  EXPECT_FALSE(FileExists(Path("new")));
  // SameFile compares the files, not how their paths are spelt.
  EXPECT_TRUE(SameFile(Path("old"), FileNameToUtf16((dir_ / "." / "old").string())));
  EXPECT_FALSE(SameFile(Path("old"), Path("n")));
}

TEST_F(DirectoryWalkTest, FileTimesAndLocalTime) {
  WriteBytes("f", "x");
  TLocalTime t{2021, 3, 4, 5, 6, 7};
  int64_t seconds = 0;
  ASSERT_TRUE(LocalTimeToUnix(t, seconds));
  TLocalTime back;
  ASSERT_TRUE(UnixToLocalTime(seconds, back));
  // The fields are packed into decimal digits so that one check covers three of them.
  EXPECT_EQ(back.Year * 10000 + back.Month * 100 + back.Day, 20210304);
  EXPECT_EQ(back.Hour * 10000 + back.Minute * 100 + back.Second, 50607);
  TFileTimes before, after;
  ASSERT_TRUE(GetFileTimes(Path("f"), before));
  // Sets the modified time to the converted seconds plus 5 nanoseconds.
  ASSERT_TRUE(SetFileModifiedTime(Path("f"), seconds, 5));
  ASSERT_TRUE(GetFileTimes(Path("f"), after));
  EXPECT_EQ(after.ModifiedSeconds, seconds);
  EXPECT_EQ(after.ModifiedNanos, 5);
  EXPECT_EQ(after.AccessedSeconds, before.AccessedSeconds);  // left alone
  // February 29 of 2021 is refused because mktime moves it into March. Month 13 and hour 24 are
  // refused by the range check.
  for (const TLocalTime& bad : {TLocalTime{2021, 2, 29, 0, 0, 0}, TLocalTime{2021, 13, 1, 0, 0, 0},
                                TLocalTime{2021, 1, 1, 24, 0, 0}})
    EXPECT_FALSE(LocalTimeToUnix(bad, seconds));
  EXPECT_FALSE(SetFileModifiedTime(Path("missing"), 0));
}

}  // namespace
}  // namespace vx
