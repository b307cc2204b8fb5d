#pragma once
// Locale-aware comparison of UTF-16 texts through an ICU collator of the
// locale. Case-insensitive comparison uses secondary strength, so accents
// still count ("e" < "é") while case does not; case-sensitive comparison
// uses tertiary strength. Collators are opened once per locale and strength
// and shared by all threads. An LCID that ICU does not know compares by the
// root (language-neutral) collation.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// Negative, zero or positive as a sorts before, with or after b.
VX_EXPORT int CompareStringLocale(uint32_t lcid, bool ignoreCase, std::u16string_view a, std::u16string_view b);

// The collator's sort key of a text: comparing two keys byte by byte (as
// std::string compares) orders them as CompareStringLocale orders the texts,
// so a long sort converts each text once instead of at every comparison.
VX_EXPORT std::string CollationSortKey(uint32_t lcid, bool ignoreCase, std::u16string_view text);

// The string lists' default comparison: the user's default locale.
VX_EXPORT int LocaleCompareStrings(std::u16string_view a, std::u16string_view b, bool caseSensitive);

}  // namespace vx
