#include "cli/Text_files.h"

#include <cstdint>

#include "platform/Files.h"
#include "platform/TextEncoding.h"
#include "platform/UString.h"

namespace vx::cli {

namespace {
constexpr uint64_t kMaxTextBytes = 1ull << 30;  // keeps every index within 32 bits
}

bool ReadTextFile(const std::u16string& path, std::u16string& text) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, kMaxTextBytes)) return false;
  TTextEncoding encoding = DetectTextEncoding(bytes);
  if (encoding == teAnsi && IsWellFormedUtf8(bytes)) encoding = teUtf8;
  text = DecodeTextAs(bytes, encoding);
  return true;
}

}  // namespace vx::cli
