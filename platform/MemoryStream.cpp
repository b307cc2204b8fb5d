/*
 * Implements TMemoryStream over a std::vector<char> and a byte position. Write grows the vector
 * through Resize, which turns allocation failures into EStreamError. The load and save methods
 * copy the whole contents to or from another stream or a file.
 */
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/Exception.h"
#include "platform/FileStream.h"

namespace vx {

// Every size change goes through here, so callers see only EStreamError and never std::bad_alloc
// or std::length_error.
void TMemoryStream::Resize(int64_t size) {
  if (size < 0) throw EStreamError(u"Invalid stream size");
  try {
    data_.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    throw EStreamError(u"Out of memory while expanding memory stream");
  } catch (const std::length_error&) {
    throw EStreamError(u"Out of memory while expanding memory stream");
  }
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  // A read at or past the end returns 0 rather than failing; a short read returns only the bytes
  // left.
  if (count <= 0 || position_ >= Size()) return 0;
  const int64_t n = std::min(count, Size() - position_);
  std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  // Rejects a write whose end position would overflow int64_t before the sum is computed.
  if (count > INT64_MAX - position_) throw EStreamError(u"Out of memory while expanding memory stream");
  // Grows only when the write passes the end. A position beyond the end leaves the gap filled with
  // zero bytes by vector::resize.
  if (position_ > Size() - count) Resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  position_ = SeekTarget(offset, origin, position_, Size());
  return position_;
}

void TMemoryStream::SetSize(int64_t size) {
  Resize(size);
  // Shrinking below the position pulls the position back to the new end.
  position_ = std::min(position_, size);
}

void TMemoryStream::Clear() {
  data_.clear();
  // clear() keeps the capacity, so shrink_to_fit is asked to release the memory too.
  data_.shrink_to_fit();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  // The source is rewound first, so its current position does not matter and is left at its end.
  stream.SetPosition(0);
  const int64_t size = stream.Size();
  Resize(size);
  stream.ReadBuffer(data_.data(), size);
  position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::u16string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& stream) const {
  stream.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}

void TMemoryStream::SaveToFile(const std::u16string& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
  // Flushes before the file object is destroyed at the end of the scope.
  file.FlushBuffer();
}

}  // namespace vx
