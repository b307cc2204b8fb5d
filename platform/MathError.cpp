/*
 * Each exception passes its fixed message to the inherited Exception constructor.
 */
#include "platform/MathError.h"

namespace vx {

EZeroDivide::EZeroDivide() : EMathError(u"Floating point division by zero") {}
EInvalidOp::EInvalidOp() : EMathError(u"Invalid floating point operation") {}
EOverflow::EOverflow() : EMathError(u"Floating point overflow") {}

}  // namespace vx
