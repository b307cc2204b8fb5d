/*
 * Finds the effective user's login name, from the account database or else the environment, and
 * gives the system's text for an error number.
 */
#include "platform/UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/UString.h"

namespace vx {

bool CurrentLoginName(std::u16string& name, int& error) {
  std::vector<char> buf(1024);
  struct passwd pw;
  struct passwd* found = nullptr;
  for (;;) {
    error = ::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found);
    // The buffer doubles from 1024 bytes while the lookup reports ERANGE; once it reaches 1 MiB
    // the last result stands, so at most eleven sizes are tried.
    if (error != ERANGE || buf.size() >= (1u << 20)) break;
    buf.resize(buf.size() * 2);
  }
  if (error == 0 && found && found->pw_name && *found->pw_name) {
    name = FileNameToUtf16(found->pw_name);
    return true;
  }
  for (const char* variable : {"LOGNAME", "USER"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      name = FileNameToUtf16(value);
      error = 0;
      return true;
    }
  }
  // No name and no system error: ENOENT keeps a false result paired with a nonzero number.
  if (error == 0) error = ENOENT;
  return false;
}

std::u16string SystemErrorMessage(int error) { return Utf8ToUtf16(std::generic_category().message(error)); }

}  // namespace vx
