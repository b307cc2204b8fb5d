#pragma once
// Floating-point failures. The statistics routines check the operations that
// can fail (a division by zero, the logarithm or square root of a value out of
// range, a result too large for its precision) and raise these instead of
// handing back an infinity or a NaN that would pass for a number.
#include "platform/Exception.h"

namespace vx {

class VX_EXPORT EMathError : public Exception {
 public:
  using Exception::Exception;
};

// "Floating point division by zero"
class VX_EXPORT EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

// "Invalid floating point operation"
class VX_EXPORT EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

// "Floating point overflow"
class VX_EXPORT EOverflow : public EMathError {
 public:
  EOverflow();
};

}  // namespace vx
