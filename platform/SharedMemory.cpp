#include "platform/SharedMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

#include "platform/UString.h"

namespace vx {
namespace {

// A block is a file of the shared-memory folder, so its name is a file name.
constexpr size_t kMaxNameBytes = NAME_MAX;
// Opening gives up after this many rounds of meeting a block that is being
// removed or created at the same moment.
constexpr int kOpenAttempts = 200;
// How long an opener waits for a holder that has the block to itself (a
// creator filling it, a last holder removing it): both take microseconds.
constexpr auto kJoinWait = std::chrono::seconds(2);
constexpr auto kPause = std::chrono::milliseconds(1);

std::u16string ReasonText(int error) {
  char text[256];
  return Utf8ToUtf16(strerror_r(error, text, sizeof text));
}

bool NeedsEscape(unsigned char c, size_t at) {
  return c == '/' || c == '%' || c < 0x20 || c == 0x7F || (at == 0 && c == '.');
}

bool StillNamed(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

// Takes a flock without waiting; EINTR is tried again.
bool FlockNow(int fd, int operation) {
  for (;;) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

int Fallocate(int fd, int64_t bytes) {
  int rc;
  do {
    rc = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes));
  } while (rc == EINTR);
  return rc;
}

}  // namespace

std::string SharedMemorySystemName(std::u16string_view name) {
  const std::string bytes = Utf16ToFileName(name);
  if (bytes.empty()) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "/";
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (NeedsEscape(c, i)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (out.size() - 1 > kMaxNameBytes) return {};
  return out;
}

bool SharedMemoryExists(std::u16string_view name) {
  const std::string systemName = SharedMemorySystemName(name);
  if (systemName.empty()) return false;
  const int fd = ::shm_open(systemName.c_str(), O_RDONLY, 0);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool UnlinkSharedMemory(std::u16string_view name) {
  const std::string systemName = SharedMemorySystemName(name);
  return !systemName.empty() && ::shm_unlink(systemName.c_str()) == 0;
}

TSharedMemory::~TSharedMemory() { Close(); }

bool TSharedMemory::Fail(std::u16string_view what, int error) {
  error_ = std::u16string(what);
  if (error != 0) error_ += u": " + ReasonText(error);
  return false;
}

TSharedMemory::TOpenResult TSharedMemory::Open(std::u16string_view name, int64_t createBytes,
                                               const TInitialiser& initialise) {
  Close();
  error_.clear();
  systemName_ = SharedMemorySystemName(name);
  if (systemName_.empty()) {
    Fail(u"unusable shared-memory name \"" + std::u16string(name) + u"\"", 0);
    return TOpenResult::Failed;
  }
  if (createBytes < 1) {
    Fail(u"a shared-memory block needs at least one byte", 0);
    return TOpenResult::Failed;
  }
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kPause);
    int fd = ::shm_open(systemName_.c_str(), O_RDWR, 0);
    if (fd >= 0) {
      const TStep step = JoinExisting(fd);
      if (step == TStep::Done) return TOpenResult::Opened;
      if (step == TStep::Failed) return TOpenResult::Failed;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != ENOENT) {
      Fail(u"cannot open shared memory", errno);
      return TOpenResult::Failed;
    }
    fd = ::shm_open(systemName_.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      Fail(u"cannot create shared memory", errno);
      return TOpenResult::Failed;
    }
    const TStep step = CreateNew(fd, createBytes, initialise);
    if (step == TStep::Done) return TOpenResult::Created;
    if (step == TStep::Failed) return TOpenResult::Failed;
  }
  Fail(u"shared memory kept changing while it was opened", 0);
  return TOpenResult::Failed;
}

TSharedMemory::TStep TSharedMemory::JoinExisting(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Fail(u"cannot examine shared memory", errno);
    ::close(fd);
    return TStep::Failed;
  }
  if (info.st_uid != ::geteuid()) {
    Fail(u"shared memory belongs to another user", 0);
    ::close(fd);
    return TStep::Failed;
  }
  if (FlockNow(fd, LOCK_EX)) {
    // Nobody holds it: its holders were killed. Remove it and start afresh.
    if (StillNamed(fd)) ::shm_unlink(systemName_.c_str());
    ::close(fd);
    return TStep::Retry;
  }
  // Someone holds it; a holder that has it to itself is creating or
  // removing it and lets go at once.
  const auto deadline = std::chrono::steady_clock::now() + kJoinWait;
  while (!FlockNow(fd, LOCK_SH)) {
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
      Fail(u"shared memory stays locked", errno == EWOULDBLOCK ? 0 : errno);
      ::close(fd);
      return TStep::Failed;
    }
    std::this_thread::sleep_for(kPause);
  }
  if (!StillNamed(fd)) {
    ::close(fd);
    return TStep::Retry;
  }
  if (!MapWhole(fd)) {
    Release(fd);
    return TStep::Failed;
  }
  fd_ = fd;
  return TStep::Done;
}

TSharedMemory::TStep TSharedMemory::CreateNew(int fd, int64_t bytes, const TInitialiser& initialise) {
  // An opener that took the block for a left-over one removes it; start again.
  if (!FlockNow(fd, LOCK_EX) || !StillNamed(fd)) {
    ::close(fd);
    return TStep::Retry;
  }
  const int rc = Fallocate(fd, bytes);
  if (rc != 0 || !MapWhole(fd)) {
    if (rc != 0) Fail(u"cannot reserve shared memory", rc);
    ::shm_unlink(systemName_.c_str());
    ::close(fd);
    return TStep::Failed;
  }
  if (initialise) initialise(view_, viewBytes_);
  // From exclusive to shared is not atomic: an opener may take the gap for
  // a left-over block and remove it, which the name check below sees.
  if (!FlockNow(fd, LOCK_SH) || !StillNamed(fd)) {
    ::munmap(view_, static_cast<size_t>(viewBytes_));
    view_ = nullptr;
    viewBytes_ = 0;
    ::close(fd);
    return TStep::Retry;
  }
  fd_ = fd;
  return TStep::Done;
}

bool TSharedMemory::MapWhole(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fail(u"cannot examine shared memory", errno);
  if (info.st_size <= 0) return Fail(u"shared memory is empty", 0);
  void* view = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
  if (view == MAP_FAILED) return Fail(u"cannot map shared memory", errno);
  if (view_ != nullptr) ::munmap(view_, static_cast<size_t>(viewBytes_));
  view_ = static_cast<uint8_t*>(view);
  viewBytes_ = info.st_size;
  return true;
}

void TSharedMemory::Release(int fd) {
  // The last holder is the one granted the block to itself at once.
  if (FlockNow(fd, LOCK_EX) && StillNamed(fd)) ::shm_unlink(systemName_.c_str());
  ::close(fd);
}

void TSharedMemory::Close() {
  if (view_ != nullptr) ::munmap(view_, static_cast<size_t>(viewBytes_));
  view_ = nullptr;
  viewBytes_ = 0;
  if (fd_ >= 0) Release(fd_);
  fd_ = -1;
  access_ = TAccess::None;
}

int64_t TSharedMemory::CurrentBytes() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
  return info.st_size;
}

bool TSharedMemory::Refresh() {
  if (fd_ < 0) return Fail(u"no shared memory is open", 0);
  const int64_t bytes = CurrentBytes();
  if (bytes < 0) return Fail(u"cannot examine shared memory", errno);
  if (bytes == viewBytes_) return true;
  return MapWhole(fd_);
}

bool TSharedMemory::Grow(int64_t bytes) {
  if (fd_ < 0) return Fail(u"no shared memory is open", 0);
  if (bytes > CurrentBytes()) {
    const int rc = Fallocate(fd_, bytes);
    if (rc != 0) return Fail(u"cannot grow shared memory", rc);
  }
  return Refresh();
}

bool TSharedMemory::TryLock(TAccess access) {
  if (access == TAccess::None) {
    Unlock();
    return true;
  }
  if (fd_ < 0) return Fail(u"no shared memory is open", 0);
  struct flock range {};
  range.l_type = access == TAccess::Writing ? F_WRLCK : F_RDLCK;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 1;
  if (::fcntl(fd_, F_OFD_SETLK, &range) != 0) {
    if (errno == EAGAIN || errno == EACCES) return Fail(u"shared memory is in use", 0);
    return Fail(u"cannot lock shared memory", errno);
  }
  access_ = access;
  return true;
}

void TSharedMemory::Unlock() {
  if (fd_ >= 0 && access_ != TAccess::None) {
    struct flock range {};
    range.l_type = F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
    ::fcntl(fd_, F_OFD_SETLK, &range);
  }
  access_ = TAccess::None;
}

}  // namespace vx
