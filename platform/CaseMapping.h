#pragma once
// Case mapping that keeps the length: every UTF-16 unit maps to exactly one
// unit (a surrogate pair to a pair), so positions stay valid. The mapping is
// Unicode's simple case mapping; for Turkish and Azeri locales "i" upper-cases
// to U+0130 and "I" lower-cases to U+0131. Full mappings that change the
// length ("ß" to "SS") are never applied.
//
// An LCID of 0, 0x400 or 0x800 means the user's default locale (Locales.h);
// kLocaleInvariant never applies the Turkish rules.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

inline constexpr uint32_t kLocaleInvariant = 0x007F;

// True when the locale uses the Turkish dotted/dotless i rules.
VX_EXPORT bool UsesTurkicCasing(uint32_t lcid);

VX_EXPORT char16_t UpperChar(char16_t c, uint32_t lcid = kLocaleInvariant);
VX_EXPORT char16_t LowerChar(char16_t c, uint32_t lcid = kLocaleInvariant);

VX_EXPORT std::u16string UpperCaseLocale(std::u16string_view s, uint32_t lcid);
VX_EXPORT std::u16string LowerCaseLocale(std::u16string_view s, uint32_t lcid);

// In place, on a string or on a zero-terminated buffer (a null pointer is
// left alone).
VX_EXPORT void UpperCaseInPlace(std::u16string& s, uint32_t lcid);
VX_EXPORT void LowerCaseInPlace(std::u16string& s, uint32_t lcid);
VX_EXPORT void UpperCaseInPlace(char16_t* text, uint32_t lcid);
VX_EXPORT void LowerCaseInPlace(char16_t* text, uint32_t lcid);

}  // namespace vx
