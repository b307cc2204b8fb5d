#pragma once
// Locale constants: the primary-language numbers that the language tests
// name, and a few whole locale identifiers.
#include <cstdint>

namespace vx {

// The locale item codes (LOCALE_SLANGUAGE ...) are the platform's, in
// platform/Locales.h.

// Primary languages (bits 0-9 of an LCID).
inline constexpr uint32_t LANG_ARABIC = 1;
inline constexpr uint32_t LANG_CHINESE = 4;
inline constexpr uint32_t LANG_ENGLISH = 9;
inline constexpr uint32_t LANG_HEBREW = 13;
inline constexpr uint32_t LANG_JAPANESE = 17;
inline constexpr uint32_t LANG_KOREAN = 18;
inline constexpr uint32_t LANG_THAI = 30;
inline constexpr uint32_t LANG_TURKISH = 31;
inline constexpr uint32_t LANG_FARSI = 41;
inline constexpr uint32_t LANG_VIETNAMESE = 42;
inline constexpr uint32_t LANG_AZERI = 44;
inline constexpr uint32_t LANG_HINDI = 57;
inline constexpr uint32_t LANG_BENGALI = 69;
inline constexpr uint32_t LANG_GUJARATI = 71;
inline constexpr uint32_t LANG_ORIYA = 72;
inline constexpr uint32_t LANG_TAMIL = 73;
inline constexpr uint32_t LANG_TELUGU = 74;
inline constexpr uint32_t LANG_KANNADA = 75;
inline constexpr uint32_t LANG_MALAYALAM = 76;
inline constexpr uint32_t LANG_TIBETAN = 81;
inline constexpr uint32_t LANG_KHMER = 83;
inline constexpr uint32_t LANG_LAO = 84;
inline constexpr uint32_t LANG_SINHALESE = 91;
inline constexpr uint32_t LANG_AMHARIC = 94;
inline constexpr uint32_t LANG_NEPALI = 97;
inline constexpr uint32_t LANG_PASHTO = 99;
inline constexpr uint32_t LANG_YORUBA = 106;

// A few whole locale identifiers.
inline constexpr uint32_t LCID_ENGLISH_US = 0x0409;
inline constexpr uint32_t LCID_ENGLISH_UK = 0x0809;
inline constexpr uint32_t LCID_ENGLISH_CANADA = 0x1009;
inline constexpr uint32_t LCID_JAPANESE = 0x0411;
inline constexpr uint32_t LCID_HINDI = 0x0439;
inline constexpr uint32_t LCID_CHINESE_TAIWAN = 0x0404;

}  // namespace vx
