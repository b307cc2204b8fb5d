/*
 * Builds the exceptions' messages, keeping the UTF-16 text and passing its UTF-8 form to
 * runtime_error for what().
 */
#include "platform/Exception.h"

#include "platform/UString.h"

namespace vx {

Exception::Exception(const std::u16string& message)
    : std::runtime_error(Utf16ToUtf8(message)), message_(message) {}

EListError::EListError(long long index)
    : Exception(u"List index out of bounds (" + Utf8ToUtf16(std::to_string(index)) + u")") {}

}  // namespace vx
