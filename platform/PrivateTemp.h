#pragma once
// A private temporary folder for the calling user, and a file writer that
// never follows a symbolic link, for the few files the system writes under a
// fixed name in a shared temporary area.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// "<TMPDIR or /tmp>/vx-<uid>/", created with mode 0700 when absent. Empty
// when it cannot be made, or when that name is a symbolic link, not a folder,
// owned by another user or open to others (so nobody else can plant files
// or links in it).
VX_EXPORT std::u16string PrivateTempFolder();

// Creates or truncates the file and writes the bytes, refusing to follow a
// symbolic link in the file's own name; mode 0600. False on any failure.
VX_EXPORT bool WriteFileNoFollow(std::u16string_view fileName, std::string_view bytes);

}  // namespace vx
