/*
 * Presents a file as a buffered stream. One 64 KiB window of the file is kept in memory; Read and
 * Write copy through it, and Flush writes a changed window back at its offset before the window
 * moves. All file access goes through pread and pwrite at explicit offsets, so the descriptor's
 * own offset is never relied on. Seek only moves the cursor when the target lies inside the
 * window; otherwise the window is flushed and restarted empty at the target. Reads and writes of a
 * whole window or more go straight to the file.
 */
#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx {
namespace {

constexpr int64_t kBufferSize = 64 * 1024;

std::u16string ReasonText(int error) {
  char text[256];
  return Utf8ToUtf16(strerror_r(error, text, sizeof text));
}

// The message says "create" or "open" depending on `creating`, and ends with the system's text for
// `error`.
[[noreturn]] void RaiseOpenError(bool creating, const std::u16string& fileName, int error) {
  throw EFileError(std::u16string(creating ? u"Cannot create file \"" : u"Cannot open file \"") + fileName +
                   u"\". " + ReasonText(error));
}

int OpenFlags(uint16_t mode, bool creating, const std::u16string& fileName) {
  // A create ignores the low access bits and always opens for reading and writing, emptying an
  // existing file.
  if (creating) return O_RDWR | O_CREAT | O_TRUNC;
  // Only the two low bits choose the access, so share flags in the upper bits drop out. The value
  // 3 names no mode and is refused with EINVAL.
  switch (mode & 0x0003) {
    case fmOpenRead: return O_RDONLY;
    case fmOpenWrite: return O_WRONLY;
    case fmOpenReadWrite: return O_RDWR;
    default: RaiseOpenError(false, fileName, EINVAL);
  }
}

// pread/pwrite until done, retrying interrupted calls; the bytes moved.
template <class Op>
int64_t TransferAll(Op op, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    const ssize_t n = op(done, static_cast<size_t>(count - done));
    // An interrupted call is retried at the same offset.
    if (n < 0 && errno == EINTR) continue;
    // A zero result (end of file for pread) or any other failure ends the loop, and the caller
    // sees a count short of what it asked for.
    if (n <= 0) break;
    done += n;
  }
  return done;
}

int64_t PRead(int fd, char* out, int64_t count, int64_t at) {
  return TransferAll([&](int64_t done, size_t n) { return ::pread(fd, out + done, n, at + done); }, count);
}

int64_t PWrite(int fd, const char* in, int64_t count, int64_t at) {
  return TransferAll([&](int64_t done, size_t n) { return ::pwrite(fd, in + done, n, at + done); }, count);
}

}  // namespace

TFileStream::TFileStream(const std::u16string& fileName, uint16_t mode) : fileName_(fileName) {
  // fmCreate sets every bit of the high byte, so it is still recognised when or-ed with a share
  // flag, e.g. 0xFF10.
  const bool creating = (mode & fmCreate) == fmCreate;
  const int flags = OpenFlags(mode, creating, fileName);
  const std::string path = Utf16ToFileName(fileName);
  // Non-blocking so that opening a FIFO without a writer cannot hang.
  do {
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) RaiseOpenError(creating, fileName, errno);
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
    // When fstat failed, the zeroed `info` is no folder, so errno from fstat is used, taken before
    // close can change it.
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd_);
    RaiseOpenError(creating, fileName, error);
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  // A create always allows both reading and writing.
  const int access = flags & O_ACCMODE;
  canRead_ = access != O_WRONLY;
  canWrite_ = access != O_RDONLY;
  buffer_.resize(kBufferSize);
}

TFileStream::~TFileStream() {
  Flush();
  ::close(fd_);
}

bool TFileStream::Flush() {
  if (!dirty_) return true;
  // The whole window is written back, bytes that were only read into it included; on a short write
  // dirty_ stays set and the bytes stay in memory.
  if (PWrite(fd_, buffer_.data(), length_, start_) != length_) return false;
  dirty_ = false;
  return true;
}

void TFileStream::FlushBuffer() {
  if (!Flush()) throw EStreamError(u"Cannot write to file \"" + fileName_ + u"\". " + ReasonText(errno));
}

void TFileStream::MoveWindow(int64_t position) {
  start_ = position;
  length_ = 0;
  cursor_ = 0;
}

bool TFileStream::Fill() {
  // At the end of the file length_ becomes 0, so Fill is false and Read stops.
  length_ = PRead(fd_, buffer_.data(), kBufferSize, start_);
  return length_ > 0;
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (count <= 0 || !canRead_) return 0;
  char* out = static_cast<char*>(buffer);
  int64_t done = 0;
  while (done < count) {
    if (cursor_ < length_) {
      const int64_t n = std::min(count - done, length_ - cursor_);
      std::memcpy(out + done, buffer_.data() + cursor_, static_cast<size_t>(n));
      cursor_ += n;
      done += n;
      continue;
    }
    if (!Flush()) break;
    // The flush comes first because MoveWindow would drop bytes not yet written.
    MoveWindow(start_ + cursor_);
    // e.g. a 100000-byte request at an exhausted window is read directly into the caller's memory,
    // and the window restarts empty just after the bytes read.
    if (count - done >= kBufferSize) {  // large reads bypass the buffer
      const int64_t n = PRead(fd_, out + done, count - done, start_);
      MoveWindow(start_ + n);
      done += n;
      break;
    }
    if (!Fill()) break;
  }
  return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0 || !canWrite_) return 0;
  const char* in = static_cast<const char*>(buffer);
  int64_t done = 0;
  while (done < count) {
    if (cursor_ == kBufferSize) {
      if (!Flush()) break;
      MoveWindow(start_ + cursor_);
    }
    // Only an empty window is bypassed, so new bytes never skip past pending ones in the buffer.
    if (length_ == 0 && count - done >= kBufferSize) {  // large writes bypass the buffer
      const int64_t n = PWrite(fd_, in + done, count - done, start_);
      MoveWindow(start_ + n);
      done += n;
      break;
    }
    const int64_t n = std::min(count - done, kBufferSize - cursor_);
    std::memcpy(buffer_.data() + cursor_, in + done, static_cast<size_t>(n));
    cursor_ += n;
    // length_ only grows, so overwriting the middle of a window that was read keeps its tail.
    length_ = std::max(length_, cursor_);
    dirty_ = true;
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t here = start_ + cursor_;
  const int64_t target = SeekTarget(offset, origin, here, origin == soFromEnd ? Size() : here);
  // The window's end counts as inside, so seeking to where the next append goes keeps the buffer.
  if (target >= start_ && target <= start_ + length_) {
    cursor_ = target - start_;
  } else {
    FlushBuffer();
    MoveWindow(target);
  }
  return target;
}

int64_t TFileStream::Size() {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw EStreamError(u"Cannot read the size of \"" + fileName_ + u"\"");
  const int64_t onDisk = info.st_size;
  // Pending bytes past the end on disk already count toward the size.
  return dirty_ ? std::max(onDisk, start_ + length_) : onDisk;
}

void TFileStream::SetSize(int64_t size) {
  if (size < 0) throw EStreamError(u"Invalid stream size");
  // Pending bytes are written first so they cannot lengthen the file again after the cut.
  FlushBuffer();
  const int64_t here = start_ + cursor_;
  int rc;
  do {
    rc = ::ftruncate(fd_, size);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) throw EStreamError(u"Cannot set the size of \"" + fileName_ + u"\". " + ReasonText(errno));
  // The position is kept unless it now lies past the end; either way the window restarts empty
  // there.
  MoveWindow(std::min(here, size));
}

}  // namespace vx
