#pragma once
// Named blocks of memory that several processes map at once (POSIX
// shared-memory objects underneath).
//
// Names: any UTF-16 text becomes one system name, "/" followed by the
// name's bytes with "/", "%", control bytes and a leading "." written as
// %XX, so a name can never reach outside the shared-memory namespace and two
// different names never meet. A name that is empty or longer than the system
// allows is refused.
//
// Lifetime: a block lives while some holder has it open, as a named mapping
// of the paging file does. Each holder keeps a shared flock on the block
// while it has it open. A holder that closes it and finds itself the last
// (an exclusive flock is granted at once) removes its name; an opener that
// finds a block nobody holds (its holders were killed) removes it and
// creates a fresh one. A creator fills the block before anyone else can see
// it. Blocks owned by another user are refused.
//
// Size: a block only grows (posix_fallocate, so a full /dev/shm gives an
// error rather than a fault later). Other holders keep their views and see
// the new size when they refresh theirs; nothing is ever cut from under a
// view.
//
// Access lock: writers and readers take turns through a second lock on the
// block (an open-file-description record lock, independent of the holders'
// flock and released when the block is closed or its holder dies):
// exclusive for one writer, shared by many readers. Only the non-blocking
// form is offered; callers wait in their own loops.
//
// Failures are false (or Failed) with ErrorMessage() set; nothing throws.
// An object is used by one thread at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The system name of a block ("/..." as described above); empty for a name
// that cannot be used.
VX_EXPORT std::string SharedMemorySystemName(std::u16string_view name);
// True when a block of that name exists (held or left behind).
VX_EXPORT bool SharedMemoryExists(std::u16string_view name);
// Removes the name of a block whoever holds it; for tidying up after tests.
VX_EXPORT bool UnlinkSharedMemory(std::u16string_view name);

class VX_EXPORT TSharedMemory {
 public:
  enum class TOpenResult : uint8_t { Failed, Opened, Created };
  enum class TAccess : uint8_t { None, Reading, Writing };
  // Fills a new block (its whole view) before other processes can open it.
  using TInitialiser = std::function<void(uint8_t* view, int64_t bytes)>;

  TSharedMemory() = default;
  ~TSharedMemory();
  TSharedMemory(const TSharedMemory&) = delete;
  TSharedMemory& operator=(const TSharedMemory&) = delete;

  // Opens the block of that name, or creates it with createBytes bytes
  // (at least 1) and runs `initialise` on it. Any block open before is closed
  // first. The view covers the whole block.
  TOpenResult Open(std::u16string_view name, int64_t createBytes, const TInitialiser& initialise);
  // Unmaps the view and lets go of the block (removing it when this was the
  // last holder). Harmless when nothing is open.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The system's handle of the open block, -1 when closed.
  int Handle() const { return fd_; }
  uint8_t* View() const { return view_; }
  int64_t ViewBytes() const { return viewBytes_; }
  // The block's size now (another holder may have grown it); -1 on failure.
  int64_t CurrentBytes() const;
  // Maps the view again when the block's size has changed. View() may move.
  bool Refresh();
  // Makes the block hold at least `bytes` bytes, then refreshes the view.
  // Callers grow a block only while they hold the access lock for writing.
  bool Grow(int64_t bytes);

  // Takes the access lock at once, or gives false when another holder's
  // lock is in the way. Taking it again changes its kind.
  bool TryLock(TAccess access);
  void Unlock();
  TAccess Access() const { return access_; }

  // Why the last operation failed (empty after a success).
  const std::u16string& ErrorMessage() const { return error_; }

 private:
  enum class TStep : uint8_t { Done, Retry, Failed };
  TStep JoinExisting(int fd);
  TStep CreateNew(int fd, int64_t bytes, const TInitialiser& initialise);
  bool MapWhole(int fd);
  bool Fail(std::u16string_view what, int error);
  void Release(int fd);

  std::string systemName_;
  int fd_ = -1;
  uint8_t* view_ = nullptr;
  int64_t viewBytes_ = 0;
  TAccess access_ = TAccess::None;
  std::u16string error_;
};

}  // namespace vx
