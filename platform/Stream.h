#pragma once
// Byte streams: the abstract stream that every saved structure reads from and
// writes to. Positions and sizes are 64-bit; counts are byte counts.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

enum TSeekOrigin : int { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class VX_EXPORT TStream {
 public:
  virtual ~TStream();

  // Transfer up to `count` bytes at the current position and advance it.
  // The result is the number of bytes moved: fewer than asked at the end of
  // the data or on a failure; 0 for a count <= 0.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;

  // Moves the position and returns the new one. A position before the start
  // raises EStreamError; one past the end is allowed (a later write fills the
  // gap with zero bytes).
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  // Like Read/Write, but raise EStreamError unless all `count` bytes moved.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);

  int64_t Position() { return Seek(0, soFromCurrent); }
  void SetPosition(int64_t position) { Seek(position, soFromBeginning); }

  // The size in bytes. SetSize truncates or extends (with zero bytes); a
  // position past the new end moves to the end.
  virtual int64_t Size();
  virtual void SetSize(int64_t size) = 0;

  // Copies `count` bytes from `source`'s current position to this stream's.
  // A count of 0 copies the whole source from its beginning. Raises
  // EStreamError on a short read or write; returns the bytes copied.
  int64_t CopyFrom(TStream& source, int64_t count);
};

// The check every Seek shares: the absolute target of (offset, origin) for a
// stream at `current` of size `size`; raises EStreamError when it lies before
// the start or the origin is unknown.
VX_EXPORT int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t current, int64_t size);

}  // namespace vx
