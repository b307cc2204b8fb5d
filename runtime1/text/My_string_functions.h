#pragma once
// The general string library: splitting, joining, string lists, cleaning,
// case, numbers, words and code pages.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

// Classifies `count` characters of `text` into `types` (one 16-bit word per
// character; `infoType` 1, 2 or 4 for CT_CTYPE1, CT_CTYPE2, CT_CTYPE3).
// With `wide` the text is UTF-16, otherwise 8-bit text in the locale's code
// page. True when the classification succeeded.
VX_EXPORT bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                                     uint16_t* types);

}  // namespace vx
