/*
 * Reads the login name through the platform and raises an Exception carrying the error code and
 * system message when that fails. Initials are the first two upper-case letters found in the name.
 */
#include "runtime1/files/Registry_utils.h"

#include "platform/CaseMapping.h"
#include "platform/Exception.h"
#include "platform/UString.h"
#include "platform/UserAccount.h"

namespace vx {

std::u16string Registry_Current_User() {
  std::u16string name;
  int error = 0;
  if (!CurrentLoginName(name, error)) {
    throw Exception(u"System Error.  Code: " + IntToStr(error) + u".\r\n" + SystemErrorMessage(error));
  }
  return name;
}

std::u16string InitialsOf(std::u16string_view name) {
  std::u16string initials;
  for (char16_t c : name) {
    // Scanning stops once two letters are held, so "ABC" gives "AB".
    if (initials.size() >= 2) break;
    // An upper-case letter is one that has a lower-case form of its own.
    if (LowerChar(c) != c && UpperChar(c) == c) initials.push_back(c);
  }
  return initials;
}

std::u16string Registry_Current_User_Initials() { return InitialsOf(Registry_Current_User()); }

}  // namespace vx
