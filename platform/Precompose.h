#pragma once
// The platform's "map to precomposed" folding: a base character followed by
// a combining character that Unicode composes with it becomes the composed
// character, repeatedly ("e" + circumflex + acute gives one letter). Only
// such pairs are folded, so the result is never longer than the input, and
// characters that normalisation would replace on their own (singletons such
// as U+212B ANGSTROM SIGN) are kept.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

VX_EXPORT std::u16string PrecomposePairs(std::u16string_view text);

}  // namespace vx
