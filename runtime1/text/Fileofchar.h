#pragma once
// Appending UTF-16 text to a character file.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Appends the text's UTF-16 units (little-endian) to the file. A file that
// does not exist yet is created and starts with the byte-order mark FF FE.
// An empty file name does nothing. Raises EFileError or EStreamError when
// the file cannot be created, opened or written.
VX_EXPORT void AddToFileOfChar(const std::u16string& fileName, std::u16string_view text);

}  // namespace vx
