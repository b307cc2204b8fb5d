#include "runtime1/files/Zip_utils.h"

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

// Index just past the first ".zip" that a delimiter follows, or npos. ASCII
// lower-casing keeps positions, so the index applies to the original name.
size_t ZipSplitAt(std::u16string_view name) {
  std::u16string lower = AsciiLower(name);
  for (size_t at = lower.find(u".zip"); at != std::u16string::npos; at = lower.find(u".zip", at + 1)) {
    size_t end = at + 4;
    if (end < lower.size() && (lower[end] == u'\\' || lower[end] == u'/')) return end;
  }
  return std::u16string::npos;
}

}  // namespace

bool IsZipExtension(std::u16string_view ext) { return AsciiLower(ext) == u".zip"; }

bool IsAZipFile(std::u16string_view name) {
  size_t dot = name.rfind(u'.');
  return dot != std::u16string_view::npos && IsZipExtension(name.substr(dot));
}

bool IsWithinAZipFile(std::u16string_view name) {
  return ZipSplitAt(name) != std::u16string::npos && !FileExists(name);
}

std::u16string ZipFileFullFileName(std::u16string_view name) {
  size_t end = ZipSplitAt(name);
  return end == std::u16string::npos ? std::u16string() : std::u16string(name.substr(0, end));
}

std::u16string ZipFileWantedFileNameWithin(std::u16string_view name) {
  size_t end = ZipSplitAt(name);
  return end == std::u16string::npos ? std::u16string() : std::u16string(name.substr(end + 1));
}

}  // namespace vx
