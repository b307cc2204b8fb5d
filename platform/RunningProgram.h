#pragma once
// The running program's own executable.
#include <string>

#include "platform/Export.h"

namespace vx {

// Full path of the running executable, symbolic links resolved; empty when
// the system does not say.
VX_EXPORT std::u16string RunningProgramFileName();

}  // namespace vx
