#pragma once
// Questions about a locale (an LCID): names, country, currency, code pages,
// whether its script needs Unicode or combines characters, and which
// varieties of one language a set of locales holds. All locale data comes
// through one replaceable query routine, GetLocaleDataProc.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/StringList.h"

namespace vx {

using TArrayOfLCID = std::vector<uint32_t>;

// (LCID, locale item code) -> the item's text, "" when there is no answer.
using TGetLocaleFunct = std::u16string (*)(uint32_t lcid, uint32_t item);
// Starts as the platform's locale query; a host may put its own here before
// any locale is asked about. A null routine answers "" to everything.
VX_EXPORT extern TGetLocaleFunct GetLocaleDataProc;

VX_EXPORT std::u16string LocalLanguageNameFromLCID(uint32_t lcid);    // LOCALE_SLANGUAGE
VX_EXPORT std::u16string EnglishLanguageNameFromLCID(uint32_t lcid);  // LOCALE_SENGLANGUAGE
VX_EXPORT std::u16string CountryFromLCID(uint32_t lcid);              // LOCALE_SENGCOUNTRY
VX_EXPORT std::u16string CurrencyFromLCID(uint32_t lcid);             // LOCALE_SCURRENCY
// The code page items as decimal integers; 0 when the text is not one.
VX_EXPORT int DOSCodepageFromLCID(uint32_t lcid);
VX_EXPORT int WindowsCodepageFromLCID(uint32_t lcid);

// Arabic, Chinese, Hebrew, Japanese, Korean, Thai, Farsi, Vietnamese, Pashto.
VX_EXPORT bool LanguageRequiresUnicode(uint32_t lcid);
// Arabic, Thai, Farsi, the Indic languages, Tibetan, Khmer, Lao, Sinhala,
// Amharic, Nepali, Pashto, Yoruba.
VX_EXPORT bool LanguageHasCombiningCharacters(uint32_t lcid);

// The currency symbols of the entries of `lcids` that share the primary
// language of `lcid`, in their order, separated by ","; a symbol that
// already occurs in the text (or is empty) is skipped.
VX_EXPORT std::u16string LCIDAllCurrencyString(uint32_t lcid, const TArrayOfLCID& lcids);
// The English country names of the entries of `lcids` that share the
// primary language of `lcid`, each once (the first entry's LCID attached as
// the line's object), sorted by name.
VX_EXPORT std::unique_ptr<TStringList> LCIDSubVarieties(uint32_t lcid, const TArrayOfLCID& lcids);
// The LCID attached to a line of LCIDSubVarieties.
VX_EXPORT uint32_t LCIDOfVariety(const TStringList& varieties, int index);

// "English (United States)" -> "English": the text before the first " (";
// the whole text when there is none.
VX_EXPORT std::u16string ShortenedSysLanguageName(std::u16string_view s);
// "English (United States)" -> "United States": the text after the first
// " (", with every parenthesis removed and blanks trimmed.
VX_EXPORT std::u16string SysLanguageVariantName(std::u16string_view s);

}  // namespace vx
