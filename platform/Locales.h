#pragma once
// Windows locale identifiers (LCIDs) on ICU locales.
//
// An LCID holds the primary language in bits 0-9 and the sub-language in
// bits 10-15. LCIDs 0, 0x400 and 0x800 stand for the user's default locale,
// a process-wide setting (default 0x0409, English - United States). ICU
// knows no code pages for locales, so the ANSI and OEM code pages come from
// our own table.
#include <cstdint>
#include <string>

#include "platform/Export.h"
#include "platform/FormatSettings.h"

namespace vx {

inline constexpr uint32_t kLocaleEnglishUS = 0x0409;

// Locale item codes understood by GetLocaleInfoW (the Windows LCTYPE values).
inline constexpr uint32_t LOCALE_SLANGUAGE = 0x0002;             // "English (United States)", in its own language
inline constexpr uint32_t LOCALE_IDEFAULTCODEPAGE = 0x000B;      // OEM code page, decimal
inline constexpr uint32_t LOCALE_IMEASURE = 0x000D;              // "0" metric, "1" U.S. units
inline constexpr uint32_t LOCALE_SCURRENCY = 0x0014;             // currency symbol
inline constexpr uint32_t LOCALE_SENGLANGUAGE = 0x1001;          // "English"
inline constexpr uint32_t LOCALE_SENGCOUNTRY = 0x1002;           // "United States"
inline constexpr uint32_t LOCALE_IDEFAULTANSICODEPAGE = 0x1004;  // ANSI code page, decimal

VX_EXPORT uint32_t UserDefaultLCID();
// Sets the user's default locale; 0, 0x400 and 0x800 are ignored.
VX_EXPORT void SetUserDefaultLCID(uint32_t lcid);

// 0, 0x400 and 0x800 become the user's default locale; others stay as they are.
VX_EXPORT uint32_t ResolveLCID(uint32_t lcid);

// The primary language (bits 0-9) of an LCID.
constexpr uint32_t PrimaryLanguageOf(uint32_t lcid) { return lcid & 0x3FF; }

// The ICU locale name of an LCID ("en_US", "sr_Latn_RS"), "" when ICU has none.
VX_EXPORT std::string IcuLocaleForLCID(uint32_t lcid);

// True when ICU maps the LCID to a locale that maps back to the same LCID.
VX_EXPORT bool IsKnownLCID(uint32_t lcid);

// The locale's default ANSI (Windows) and OEM (DOS) code pages; 0 when the
// locale is unknown or, like Hindi or Georgian, has none (Unicode only).
VX_EXPORT uint32_t AnsiCodePageForLCID(uint32_t lcid);
VX_EXPORT uint32_t OemCodePageForLCID(uint32_t lcid);

// One locale item (the codes above) as text; "" for an unknown locale or an
// item we do not supply. Locales without code pages give "0" for the ANSI
// and "1" (the system's OEM code page) for the OEM item, as Windows does.
VX_EXPORT std::u16string GetLocaleInfoW(uint32_t lcid, uint32_t item);

// Format settings of a locale from ICU's data: separators, stand-alone month
// and day names, AM/PM, currency. Date formats use the formatter's letters
// (d M y, dddd MMMM, "/" for the date separator) with four-digit years;
// time formats are built as the run-time library builds them: "h:mm" and
// "h:mm:ss" ("hh" when the locale writes a leading zero) with " AMPM" after
// (or "AMPM " before) the time in 12-hour locales. The list separator is ";"
// where the decimal separator is ",". An unknown LCID gives the en-US values.
VX_EXPORT TFormatSettings FormatSettingsForLCID(uint32_t lcid);

}  // namespace vx
