#pragma once
// The current user's login name and initials.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The login name of the user running the process. Raises vx::Exception with
// the system's error ("System Error.  Code: <n>." CR LF <text>) when there is
// none.
VX_EXPORT std::u16string Registry_Current_User();

// Up to two upper-case letters of the login name, in order: "JohnSmith"
// gives "JS", a name without capitals "".
VX_EXPORT std::u16string Registry_Current_User_Initials();
// The same rule for a given name.
VX_EXPORT std::u16string InitialsOf(std::u16string_view name);

}  // namespace vx
