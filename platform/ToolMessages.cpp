/*
 * Implements the tool broadcast channel over Unix datagram sockets in a per-user folder. Open
 * checks the folder and binds a non-blocking socket named after the process id. Receive drains
 * queued datagrams, keeping only those that carry this user's credentials, the exact size and the
 * broadcast number. BroadcastToolMessage packs a message into 24 little-endian bytes and sends it
 * to each socket name in the folder, unlinking those that refuse. Close removes the socket file,
 * and the destructor calls it.
 */
#include "platform/ToolMessages.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

// The fields take 4 + 8 + 8 = 20 bytes; the last 4 stay zero from the array's initialiser.
constexpr size_t kDatagramSize = 24;

// Writes the low `bytes` bytes of value, lowest first, so PutLE(out, 1256, 4) gives E8 04 00 00.
void PutLE(unsigned char* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t GetLE(const unsigned char* in, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
  return value;
}

// The folder exists, is a real folder (not a link), is this user's and is
// closed to everyone else.
bool IsSafeFolder(const std::string& folder) {
  struct stat st {};
  // lstat does not follow links, so a link to a folder fails S_ISDIR. Masking with 077 requires
  // that no group or other permission bits are set.
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // sun_path must hold the path plus a terminating zero, hence >=. A longer path is refused rather
  // than cut short.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

bool IsToolSocketName(std::string_view name) { return name.starts_with("tool-") && name.ends_with(".sock"); }

}  // namespace

std::u16string ToolMessageFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Only an absolute runtime folder is used; otherwise the name falls back to one built from the
  // effective user id.
  if (runtime != nullptr && runtime[0] == '/') return Utf8ToUtf16(std::string(runtime) + "/verbex7");
  return Utf8ToUtf16("/tmp/verbex7-" + std::to_string(::geteuid()));
}

TToolMessageChannel::~TToolMessageChannel() { Close(); }

bool TToolMessageChannel::Open(std::u16string_view folder) {
  Close();
  const std::string dir = ToSystemPath(folder);
  if (dir.empty()) return false;
  // EEXIST is accepted, because mkdir's mode applies only to a folder it creates; an existing
  // folder is judged by the check that follows.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  if (!IsSafeFolder(dir)) return false;
  const std::string path = dir + "/tool-" + std::to_string(::getpid()) + ".sock";
  sockaddr_un address{};
  if (!AddressOf(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int on = 1;
  ::unlink(path.c_str());  // left by an earlier process of the same number
  // SO_PASSCRED makes the kernel attach the sender's credentials to received datagrams. Without it
  // Receive would find no sender and drop everything.
  if (::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  socketName_ = Utf8ToUtf16(path);
  return true;
}

void TToolMessageChannel::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(ToSystemPath(socketName_).c_str());
  fd_ = -1;
  socketName_.clear();
}

bool TToolMessageChannel::Receive(TToolMessage& message) {
  while (fd_ >= 0) {
    // One byte more than a datagram, so an oversized datagram reports a length above 24 instead of
    // passing as exactly 24.
    unsigned char data[kDatagramSize + 1];
    iovec io{data, sizeof data};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr header{};
    header.msg_iov = &io;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(fd_, &header, MSG_DONTWAIT);
    // Only an interrupted call is retried. Any other error, including an empty queue on this
    // non-blocking read, ends with false.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    const cmsghdr* c = CMSG_FIRSTHDR(&header);
    ucred sender{};
    const bool hasSender = c != nullptr && c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS;
    if (hasSender) std::memcpy(&sender, CMSG_DATA(c), sizeof sender);
    // A rejected datagram is already off the queue, so the loop simply moves on to the next one.
    if (!hasSender || sender.uid != ::geteuid() || static_cast<size_t>(n) != kDatagramSize) continue;
    if (GetLE(data, 4) != kToolBroadcastMessage) continue;
    message.Msg = kToolBroadcastMessage;
    // The casts back to int64 restore negative values: -5 is sent as its 64-bit two's complement
    // and reads back as -5.
    message.WParam = static_cast<int64_t>(GetLE(data + 4, 8));
    message.LParam = static_cast<int64_t>(GetLE(data + 12, 8));
    message.Result = 0;
    return true;
  }
  return false;
}

int BroadcastToolMessage(std::u16string_view folder, const TToolMessage& message, std::u16string_view exceptSocket) {
  const std::string dir = ToSystemPath(folder);
  if (!IsSafeFolder(dir)) return 0;
  unsigned char data[kDatagramSize] = {};
  PutLE(data, message.Msg, 4);
  PutLE(data + 4, static_cast<uint64_t>(message.WParam), 8);
  PutLE(data + 12, static_cast<uint64_t>(message.LParam), 8);
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  const std::string except = ToSystemPath(exceptSocket);
  int reached = 0;
  // If the folder cannot be listed, nothing is sent and 0 is returned.
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(d)) {
      if (!IsToolSocketName(entry->d_name)) continue;
      const std::string path = dir + "/" + entry->d_name;
      sockaddr_un address{};
      // The excepted socket is matched by its full path, as SocketName reports it.
      if (path == except || !AddressOf(path, address)) continue;
      const ssize_t sent = ::sendto(fd, data, sizeof data, MSG_DONTWAIT | MSG_NOSIGNAL,
                                    reinterpret_cast<const sockaddr*>(&address), sizeof address);
      // A short or failed send does not count. ECONNREFUSED means nothing is bound to that name,
      // so its file is removed.
      if (sent == static_cast<ssize_t>(sizeof data)) {
        ++reached;
      } else if (errno == ECONNREFUSED) {
        ::unlink(path.c_str());
      }
    }
    ::closedir(d);
  }
  ::close(fd);
  return reached;
}

}  // namespace vx
