#include "runtime2/Headings_info_unit.h"

namespace vx {

// Out of line, so that the library holds the one copy of the class's
// virtual table.
THeaderInfoHolder::~THeaderInfoHolder() = default;

}  // namespace vx
