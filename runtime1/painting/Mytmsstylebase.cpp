/*
 * Defines the one shared style value, which starts as tms_white.
 */
#include "runtime1/painting/Mytmsstylebase.h"

namespace vx {

TTMSStyle GlobalTMSStyle = tms_white;

}  // namespace vx
