#include "runtime1/text/Fileofchar.h"

#include "platform/FileStream.h"
#include "platform/Files.h"

namespace vx {

void AddToFileOfChar(const std::u16string& fileName, std::u16string_view text) {
  if (fileName.empty()) return;
  const bool exists = FileExists(fileName);
  TFileStream file(fileName, exists ? fmOpenReadWrite : fmCreate);
  std::u16string units;
  if (exists) {
    // The file is a sequence of 2-byte units: a stray odd byte at its end
    // is not a unit, and writing after it would misalign every new one.
    file.Seek(file.Size() & ~int64_t{1}, soFromBeginning);
  } else {
    units += u'\uFEFF';
  }
  units += text;
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  file.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  file.FlushBuffer();
}

}  // namespace vx
