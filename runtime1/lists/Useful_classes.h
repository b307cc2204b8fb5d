#pragma once
// String lists with values, simple search lists and file-name lists, and the
// notation of search words as users type them.
#include <string>

#include "platform/Export.h"
#include "runtime1/lists/My_types.h"

namespace vx {

// The typed form of a stripped search word: "*" in front when not bounded at
// left, "*" at the end when not bounded at right, and the whole between "=="
// and "==" when case-sensitive. A word to avoid is not written back.
VX_EXPORT std::u16string SWStringPlusFlags(const std::u16string& s, TMySearchFlags flags);
// Reads the edge symbols of a typed search word and strips them from `s`.
VX_EXPORT TMySearchFlags FlagsFromSW(std::u16string& s);

}  // namespace vx
