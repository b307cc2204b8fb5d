/*
 * Tests the mountinfo parser, text-only mount lookup and path resolution on a fixed table, then a
 * few checks against the live table of the machine that runs the tests.
 */
#include "platform/Mounts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/UString.h"

namespace vx {
namespace {

// Lines as the kernel writes them: optional fields before "-", octal
// escapes in names.
constexpr std::string_view kTable =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "30 22 0:50 /export /mnt/my\\040share rw shared:7 master:2 - nfs4 server:/export rw,vers=4.2\n"
    "31 22 0:51 / /media/usb rw - vfat /dev/sdb1 rw\n"
    "32 31 0:52 / /media/usb rw - cifs //nas/media rw\n"
    "33 22 0:53 / /home/u/remote rw - fuse.sshfs u@host: rw\n"
    "garbage line\n"
    "34 22 0:54 / relative rw - ext4 /dev/sdc rw\n";

TEST(Mounts, ParsesTheKernelTable) {
  const std::vector<TMountInfo> mounts = ParseMountInfo(kTable);
  // Seven lines give five mounts, because "garbage line" fails to parse and "relative" is not an
  // absolute mount point.
  ASSERT_EQ(mounts.size(), 5u);
  EXPECT_EQ(mounts[1].MountPoint, u"/mnt/my share");
  EXPECT_EQ(mounts[1].FsType, "nfs4");
  EXPECT_EQ(mounts[1].Source, u"server:/export");
  EXPECT_EQ(mounts[3].Source, u"//nas/media");
}

TEST(Mounts, FindsTheMountOfAPathFromItsTextAlone) {
  const std::vector<TMountInfo> mounts = ParseMountInfo(kTable);
  struct Case {
    const char16_t* path;
    const char16_t* mountPoint;
  };
  // "/mnt/my share/../x" resolves to "/mnt/x", which falls under the root. The backslash path is
  // read as "/home/u/remote/deep".
  for (const Case& c : {Case{u"/mnt/my share/a/b.txt", u"/mnt/my share"}, Case{u"/mnt/my sharex", u"/"},
                        Case{u"/mnt/my share/../x", u"/"}, Case{u"/media/usb", u"/media/usb"},
                        Case{u"\\home\\u\\remote\\deep", u"/home/u/remote"}, Case{u"/", u"/"}}) {
    TMountInfo m;
    ASSERT_TRUE(MountOfPath(mounts, c.path, m)) << Utf16ToUtf8(c.path);
    EXPECT_EQ(m.MountPoint, c.mountPoint) << Utf16ToUtf8(c.path);
  }
  // Mounted over: the later mount is the one seen.
  TMountInfo m;
  // Both vfat and cifs are mounted on /media/usb. The cifs line comes later in the table, so it
  // wins under the ">=" rule.
  ASSERT_TRUE(MountOfPath(mounts, u"/media/usb/film", m));
  EXPECT_EQ(m.FsType, "cifs");
  EXPECT_FALSE(MountOfPath({}, u"/x", m));
  EXPECT_FALSE(MountOfPath(mounts, u"", m));
  for (const char* t : {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p", "afs"})
    EXPECT_TRUE(IsNetworkFileSystemType(t));
  for (const char* t : {"ext4", "fuse", "tmpfs", "overlay", "vfat"}) EXPECT_FALSE(IsNetworkFileSystemType(t));
}

TEST(Mounts, MakesPathsAbsoluteInTheirText) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  const std::u16string here = FileNameToUtf16(cwd);
  struct Case {
    std::u16string in, out;
  };
  // The relative cases depend on the current folder, which is read first; an empty path gives the
  // current folder itself.
  for (const Case& c : {Case{u"/a/./b//c/", u"/a/b/c"}, Case{u"/a/../../b", u"/b"}, Case{u"/..", u"/"},
                        Case{u"\\x\\y", u"/x/y"}, Case{u"rel/f", here + u"/rel/f"}, Case{u"", here}}) {
    EXPECT_EQ(LexicallyAbsolutePath(c.in), c.out) << Utf16ToUtf8(c.in);
  }
}

// Uses the real mount table, so the root and /proc must be mounts on the test machine. "/proc/"
// matches because the trailing delimiter is removed.
TEST(Mounts, TheLiveTableHoldsTheRoot) {
  TMountInfo m;
  ASSERT_TRUE(MountOfPath(CurrentMounts(), u"/no/such/path", m));
  EXPECT_EQ(m.MountPoint, u"/");
  EXPECT_TRUE(IsMountPoint(u"/"));
  EXPECT_TRUE(IsMountPoint(u"/proc/"));
  EXPECT_FALSE(IsMountPoint(u"/proc/self"));
}

}  // namespace
}  // namespace vx
