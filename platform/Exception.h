#pragma once
// The exceptions this system raises. Most routines report failure through
// their result; the few that raise use these, with the message text that
// users and logs see.
#include <stdexcept>
#include <string>

#include "platform/Export.h"

namespace vx {

// Base of every exception the system raises; carries the UTF-16 message.
// what() gives the same message in UTF-8.
class VX_EXPORT Exception : public std::runtime_error {
 public:
  explicit Exception(const std::u16string& message);
  const std::u16string& Message() const noexcept { return message_; }

 private:
  std::u16string message_;
};

// A list or string-list index outside 0 .. Count-1.
// Message: "List index out of bounds (<index>)".
class VX_EXPORT EListError : public Exception {
 public:
  explicit EListError(long long index);
};

// A stream could not read or write the bytes asked for, or a stored length
// was out of bounds.
class VX_EXPORT EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// A file could not be opened or created.
class VX_EXPORT EFileError : public Exception {
 public:
  using Exception::Exception;
};

// A text could not be converted (a number, a date) or a format string did
// not match its arguments.
class VX_EXPORT EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vx
