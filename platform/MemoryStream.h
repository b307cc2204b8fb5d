#pragma once
// A stream over a growable block of memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/Stream.h"

namespace vx {

class VX_EXPORT TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t size) override;

  // The bytes held; valid until the next call that changes the size.
  char* Memory() { return data_.data(); }
  const char* Memory() const { return data_.data(); }
  std::string_view Bytes() const { return {data_.data(), data_.size()}; }

  // Empties the stream and puts the position at 0.
  void Clear();

  // Replace the contents with the whole of `stream` (from its beginning) or
  // of a file, position 0. A file that cannot be opened raises EFileError.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const std::u16string& fileName);
  // Write the whole contents to `stream` at its position, or to a new file.
  void SaveToStream(TStream& stream) const;
  void SaveToFile(const std::u16string& fileName) const;

 private:
  void Resize(int64_t size);

  std::vector<char> data_;
  int64_t position_ = 0;
};

}  // namespace vx
