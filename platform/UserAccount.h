#pragma once
// The account the process runs under.
#include <string>

#include "platform/Export.h"

namespace vx {

// The login name of the process's effective user: the account database's
// name for the user id, else $LOGNAME or $USER. False, with `error` set to
// the system's error number, when there is none.
VX_EXPORT bool CurrentLoginName(std::u16string& name, int& error);

// The system's text for an error number.
VX_EXPORT std::u16string SystemErrorMessage(int error);

}  // namespace vx
