/*
 * Checks FullPathName on absolute, backslashed and relative inputs. Also checks DiskFreeSpace on
 * the root, a missing folder and an empty path, and LastErrorMessage's text for a set errno.
 */
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/UString.h"

namespace vx {
namespace {

TEST(SystemInfo, FullPathName) {
  EXPECT_EQ(FullPathName(u"/a/b/../c/./d/"), u"/a/c/d");
  EXPECT_EQ(FullPathName(u"\\a\\\\b\\"), u"/a/b");
  EXPECT_EQ(FullPathName(u"/"), u"/");
  // A ".." that climbs above the root stays at the root.
  EXPECT_EQ(FullPathName(u"/x/../.."), u"/");
  const std::u16string cwd = FileNameToUtf16(std::filesystem::current_path().string());
  // A relative path is resolved against the process's current folder, which the test reads the
  // same way.
  EXPECT_EQ(FullPathName(u"sub/./f.txt"), cwd + u"/sub/f.txt");
}

TEST(SystemInfo, DiskFreeSpace) {
  uint64_t mine = 0, total = 0;
  ASSERT_TRUE(DiskFreeSpace(u"/", mine, total));
  EXPECT_GT(total, 0u);
  EXPECT_LE(mine, total);
  EXPECT_FALSE(DiskFreeSpace(u"/no/such/folder/here", mine, total));
  EXPECT_FALSE(DiskFreeSpace(u"", mine, total));
}

TEST(SystemInfo, LastErrorMessage) {
  errno = ENOENT;
  // Relies on the C library's wording for ENOENT.
  EXPECT_EQ(LastErrorMessage(), u"No such file or directory");
}

}  // namespace
}  // namespace vx
