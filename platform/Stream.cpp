/*
 * Builds the checked transfers, the size and the copy on top of each stream's own Read, Write and
 * Seek.
 */
#include "platform/Stream.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Exception.h"

namespace vx {

TStream::~TStream() = default;

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count > 0 && Read(buffer, count) != count) throw EStreamError(u"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EStreamError(u"Stream write error");
}

int64_t TStream::Size() {
  const int64_t here = Seek(0, soFromCurrent);
  const int64_t end = Seek(0, soFromEnd);
  // Size moves the position to the end to learn it, so the old position is put back.
  Seek(here, soFromBeginning);
  return end;
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr int64_t kChunk = 64 * 1024;
  // The buffer fits the copy: 6 bytes take 6, 200000 take 65536, and a negative count takes 1 and
  // copies nothing.
  std::vector<char> chunk(static_cast<size_t>(std::clamp<int64_t>(count, 1, kChunk)));
  int64_t left = count;
  while (left > 0) {
    const int64_t n = std::min<int64_t>(left, kChunk);
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return count < 0 ? 0 : count;
}

int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t current, int64_t size) {
  int64_t base = 0;
  switch (origin) {
    case soFromBeginning: base = 0; break;
    case soFromCurrent: base = current; break;
    case soFromEnd: base = size; break;
    default: throw EStreamError(u"Invalid seek origin");
  }
  // The first test catches overflow before adding; the second catches a target before the start,
  // e.g. -6 from the end of 5 bytes gives -1.
  if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0)
    throw EStreamError(u"Seek outside the stream");
  return base + offset;
}

}  // namespace vx
