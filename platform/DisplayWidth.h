#pragma once
// How many columns of a terminal a character takes: two for East Asian wide
// and fullwidth characters, none for combining marks, format characters and
// controls, one for the rest, from ICU's character data. Also whether a
// standard stream goes to a terminal, for output that colours itself only
// there.
#include <cstddef>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// 0, 1 or 2 columns for one code point.
VX_EXPORT int CodePointDisplayWidth(char32_t c);

// The columns of a UTF-16 text, a pair counted once; a lone surrogate is one column.
VX_EXPORT size_t DisplayWidth(std::u16string_view text);

// True when standard output (fd 1) is a terminal.
VX_EXPORT bool StandardOutputIsTerminal();

}  // namespace vx
