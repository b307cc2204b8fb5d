#pragma once
// A buffered stream over a file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/Stream.h"

namespace vx {

// Open modes. One access mode, optionally or-ed with one share flag. Share
// flags are accepted for compatibility and have no effect here.
enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  // Creates the file, or empties an existing one, and opens it for reading
  // and writing.
  fmCreate = 0xFF00,
};

class VX_EXPORT TFileStream : public TStream {
 public:
  // Raises EFileError naming the file and the reason when it cannot be
  // opened or created (a folder is never opened).
  TFileStream(const std::u16string& fileName, uint16_t mode);
  ~TFileStream() override;  // writes pending bytes; a failure here is lost
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  // Writes the pending bytes to the file; raises EStreamError when the file
  // does not take them. Call it before closing when a lost write matters.
  void FlushBuffer();

  const std::u16string& FileName() const { return fileName_; }
  int Handle() const { return fd_; }

 private:
  bool Flush();           // false when the pending bytes could not be written
  bool Fill();            // false on a read failure
  void MoveWindow(int64_t position);

  std::u16string fileName_;
  int fd_ = -1;
  bool canRead_ = false;
  bool canWrite_ = false;
  // The buffer is a window on the file: bytes [start_, start_ + length_)
  // with the position at start_ + cursor_. When dirty_, the window holds
  // bytes not yet written to the file.
  std::vector<char> buffer_;
  int64_t start_ = 0;
  int64_t length_ = 0;
  int64_t cursor_ = 0;
  bool dirty_ = false;
};

}  // namespace vx
