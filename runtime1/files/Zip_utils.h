#pragma once
// How the system names a file inside a zip archive: the archive's full path
// (ending in ".zip" in any case), a path delimiter ("\" or "/"), then the
// member's stored name, e.g. "/data/corpus.zip\texts/a.txt".
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The extension text (".zip", ".ZIP" ...) is that of a zip archive.
VX_EXPORT bool IsZipExtension(std::u16string_view ext);
// The name's extension (from its last ".") is ".zip" in any case.
VX_EXPORT bool IsAZipFile(std::u16string_view name);
// No file of that name exists and the name holds ".zip" followed by a
// delimiter, so it names a member inside an archive.
VX_EXPORT bool IsWithinAZipFile(std::u16string_view name);
// The archive part: up to and including the first ".zip" that is followed by
// a delimiter; empty when there is none.
VX_EXPORT std::u16string ZipFileFullFileName(std::u16string_view name);
// The member part: everything after that ".zip" and its delimiter; empty
// when there is none.
VX_EXPORT std::u16string ZipFileWantedFileNameWithin(std::u16string_view name);

}  // namespace vx
