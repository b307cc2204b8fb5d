#pragma once
// XML element names made from any text (a column heading, a list's name),
// for exporting lists as XML.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The name given to a text that holds no ASCII letter: "_" is a legal name
// of its own, where an empty name would make the document unreadable.
inline constexpr std::u16string_view kXMLNameForNoLetters = u"_";

// The text with every character removed that is not an ASCII letter (A to Z,
// a to z): "Freq." gives "Freq". A text with no such letter (empty, digits
// only, letters of other scripts only) gives kXMLNameForNoLetters. The
// result is always a legal XML 1.0 element name.
VX_EXPORT std::u16string LegalXMLElementTypeNamefromString(std::u16string_view text);

}  // namespace vx
