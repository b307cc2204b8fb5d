#include "runtime1/text/My_string_functions.h"

#include "platform/CharTypes.h"

namespace vx {

bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                           uint16_t* types) {
  if (wide) return GetStringTypeExW(lcid, infoType, static_cast<const char16_t*>(text), count, types);
  return GetStringTypeExA(lcid, infoType, static_cast<const char*>(text), count, types);
}

}  // namespace vx
