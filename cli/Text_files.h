#pragma once
// Reading the texts that the example host's commands work on.
#include <string>

namespace vx::cli {

// A text file's characters: decoded by its byte-order mark (UTF-8, UTF-16LE,
// UTF-16BE); without one as UTF-8 when the bytes are well-formed UTF-8,
// otherwise in the system code page. False when the file cannot be read or
// holds more than 1 GiB.
bool ReadTextFile(const std::u16string& path, std::u16string& text);

}  // namespace vx::cli
