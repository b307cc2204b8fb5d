#pragma once
// Writing direction of text, from ICU's bidirectional data.
//
// BidiClasses gives the class that the text drawer cuts runs by: the C2_*
// numbers of CharTypes.h, taken per character (both units of a surrogate pair
// get the pair's class). Two rules differ from the per-unit CT_CTYPE2 words,
// so that Arabic and pointed Hebrew stay whole: an Arabic letter (ICU's AL)
// is right-to-left like a Hebrew one, and a non-spacing mark takes the class
// of the character before it (other neutral at the start of the text).
// Boundary neutrals, the explicit embedding, override and isolate controls
// are not applicable.
//
// VisualOrder reorders one line of logical text into the order in which its
// characters stand on screen from left to right, by the full Unicode
// bidirectional algorithm with the paragraph direction given. Mirrored
// characters ("(" in right-to-left text) keep their code.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Fills out[0 .. text.size()-1].
VX_EXPORT void BidiClasses(std::u16string_view text, uint16_t* out);

// The characters of `text` in screen order; the text itself when ICU fails.
VX_EXPORT std::u16string VisualOrder(std::u16string_view text, bool rightToLeft);

}  // namespace vx
