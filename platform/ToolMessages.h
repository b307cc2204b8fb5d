#pragma once
// The local channel on which the suite's tools tell each other about changes
// (a style change, a list saved): each running tool binds a Unix datagram
// socket "tool-<process id>.sock" in a folder of the user's own (the
// runtime folder $XDG_RUNTIME_DIR/verbex7, else /tmp/verbex7-<user id>),
// and a broadcast is one datagram sent to every socket there. Nothing
// listens on the network.
//
// A datagram is 24 bytes, little-endian: the message number (uint32), then
// the first and the second parameter (int64 each), then 4 zero bytes. The
// folder must belong to the user and be closed to others (0700), and a
// receiver drops every datagram whose sender runs as another user or whose
// size or message number is wrong. GUI thread only (one channel per tool).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The suite's broadcast message number (the platform's first user message
// number, 1024, plus 232).
inline constexpr uint32_t kToolBroadcastMessage = 1256;

struct TToolMessage {
  uint32_t Msg = kToolBroadcastMessage;
  int64_t WParam = 0;
  int64_t LParam = 0;
  int64_t Result = 0;  // the receiver's answer; never sent
};

// The folder of this user's tool sockets; empty when there is none to use.
VX_EXPORT std::u16string ToolMessageFolder();

class VX_EXPORT TToolMessageChannel {
 public:
  TToolMessageChannel() = default;
  ~TToolMessageChannel();
  TToolMessageChannel(const TToolMessageChannel&) = delete;
  TToolMessageChannel& operator=(const TToolMessageChannel&) = delete;

  // Binds this process's socket in `folder`, making the folder (0700) when
  // it is missing. False when the folder belongs to someone else, is open to
  // others, is a link, or the socket cannot be bound.
  bool Open(std::u16string_view folder);
  // Unbinds and removes the socket.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The socket's descriptor, for a notifier to watch; -1 when closed.
  int Fd() const { return fd_; }
  const std::u16string& SocketName() const { return socketName_; }
  // Takes the next acceptable datagram waiting, never blocking; false when
  // none is left.
  bool Receive(TToolMessage& message);

 private:
  int fd_ = -1;
  std::u16string socketName_;
};

// Sends the message to every tool socket in `folder` but `exceptSocket`;
// the number of tools reached. A socket that nobody listens on any more is
// removed. Returns 0 when the folder is not a safe one.
VX_EXPORT int BroadcastToolMessage(std::u16string_view folder, const TToolMessage& message,
                                   std::u16string_view exceptSocket = {});

}  // namespace vx
