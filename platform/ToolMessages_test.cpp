/*
 * Exercises the channel inside a temporary folder. Opening creates the folder with mode 0700, and
 * a broadcast reaches other sockets once while skipping the excepted one. A socket file with no
 * listener is removed. Malformed datagrams are dropped, and folders open to others or reached
 * through a link are refused.
 */
#include "platform/ToolMessages.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

class ToolMessagesTest : public TempFolderTest {
 protected:
  std::u16string Folder() const { return Path("channel"); }
};

TEST_F(ToolMessagesTest, ABroadcastReachesEveryOtherToolOnce) {
  TToolMessageChannel mine;
  ASSERT_TRUE(mine.Open(Folder()));
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "channel").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  TToolMessage sent;
  // (1 << 16) | 703 is 66239, a value wider than 16 bits, so it shows that the full 64-bit field
  // survives the trip.
  sent.WParam = (1 << 16) | 703;
  sent.LParam = -5;
  // The channel's own socket is the only one in the folder, so excluding it reaches nobody.
  EXPECT_EQ(BroadcastToolMessage(Folder(), sent, mine.SocketName()), 0);
  EXPECT_EQ(BroadcastToolMessage(Folder(), sent), 1);
  TToolMessage got;
  ASSERT_TRUE(mine.Receive(got));
  EXPECT_EQ(got.Msg, kToolBroadcastMessage);
  EXPECT_EQ(got.WParam, sent.WParam);
  EXPECT_EQ(got.LParam, -5);
  // The single datagram was consumed by the first Receive, so nothing is left.
  EXPECT_FALSE(mine.Receive(got));

  // A socket left by a tool that has gone is removed by the next broadcast.
  const std::string stale = (dir_ / "channel" / "tool-999999999.sock").string();
  {
    TToolMessageChannel gone;
    ASSERT_TRUE(gone.Open(Folder()));
    // After the rename, gone's Close unlinks only the old name. The renamed file outlives the
    // closed descriptor, so a send to it is refused.
    std::filesystem::rename(ToSystemPath(gone.SocketName()), stale);
  }
  ASSERT_TRUE(std::filesystem::exists(stale));
  EXPECT_EQ(BroadcastToolMessage(Folder(), sent, mine.SocketName()), 0);
  EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(ToolMessagesTest, DropsMalformedDatagramsAndRefusesOpenFolders) {
  TToolMessageChannel mine;
  ASSERT_TRUE(mine.Open(Folder()));
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = ToSystemPath(mine.SocketName());
  std::memcpy(address.sun_path, path.data(), path.size());
  // wrongNumber has the right size but not the broadcast number. tooShort starts with 1256 but has
  // only 10 bytes, so both are dropped.
  unsigned char wrongNumber[24] = {0x11, 0x04};  // 1041
  unsigned char tooShort[10] = {0xE8, 0x04};
  for (auto [bytes, size] : {std::pair{wrongNumber, sizeof wrongNumber}, std::pair{tooShort, sizeof tooShort}}) {
    ASSERT_EQ(::sendto(fd, bytes, size, 0, reinterpret_cast<sockaddr*>(&address), sizeof address),
              static_cast<ssize_t>(size));
  }
  ::close(fd);
  TToolMessage got;
  EXPECT_FALSE(mine.Receive(got));

  std::filesystem::create_directory(dir_ / "open");
  ::chmod((dir_ / "open").c_str(), 0755);
  TToolMessageChannel other;
  EXPECT_FALSE(other.Open(Path("open")));
  EXPECT_EQ(BroadcastToolMessage(Path("open"), TToolMessage{}), 0);
  // The link's target is the valid channel folder, but the link itself is refused because lstat
  // sees a link.
  std::filesystem::create_directory_symlink(dir_ / "channel", dir_ / "link");
  EXPECT_FALSE(other.Open(Path("link")));
}

}  // namespace
}  // namespace vx
