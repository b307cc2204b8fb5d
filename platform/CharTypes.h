#pragma once
// Character types of UTF-16 units, in the three classic Windows forms.
//
// Every BMP unit's three type words are precomputed once from ICU's
// character properties:
//   CT_CTYPE1  upper = Lu/Lt, lower = Ll, alpha = any letter (marks are
//              defined but not alpha), digit = Nd, space = White_Space,
//              blank = Zs and TAB, punct = any punctuation plus the symbols
//              below U+0100 ("$", "+", "<", "©", "×" ...), cntrl = Cc and the
//              zero-width (non-)joiner U+200C/U+200D, xdigit = 0-9 A-F a-f,
//              defined = assigned (surrogates and private use included).
//   CT_CTYPE2  the bidirectional class (C2_*); non-spacing marks count as
//              other neutral, boundary neutrals, the explicit embedding
//              controls and unassigned units as not applicable.
//   CT_CTYPE3  the text-processing flags (C3_*).
// Classification is per UTF-16 unit; a surrogate is classified as such.
// The locale plays no part in the type of a UTF-16 unit; it chooses the
// code page in which 8-bit text is decoded first.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

inline constexpr uint32_t CT_CTYPE1 = 0x0001;
inline constexpr uint32_t CT_CTYPE2 = 0x0002;
inline constexpr uint32_t CT_CTYPE3 = 0x0004;

inline constexpr uint16_t C1_UPPER = 0x0001;
inline constexpr uint16_t C1_LOWER = 0x0002;
inline constexpr uint16_t C1_DIGIT = 0x0004;
inline constexpr uint16_t C1_SPACE = 0x0008;
inline constexpr uint16_t C1_PUNCT = 0x0010;
inline constexpr uint16_t C1_CNTRL = 0x0020;
inline constexpr uint16_t C1_BLANK = 0x0040;
inline constexpr uint16_t C1_XDIGIT = 0x0080;
inline constexpr uint16_t C1_ALPHA = 0x0100;
inline constexpr uint16_t C1_DEFINED = 0x0200;

inline constexpr uint16_t C2_NOTAPPLICABLE = 0;
inline constexpr uint16_t C2_LEFTTORIGHT = 1;
inline constexpr uint16_t C2_RIGHTTOLEFT = 2;
inline constexpr uint16_t C2_EUROPENUMBER = 3;
inline constexpr uint16_t C2_EUROPESEPARATOR = 4;
inline constexpr uint16_t C2_EUROPETERMINATOR = 5;
inline constexpr uint16_t C2_ARABICNUMBER = 6;
inline constexpr uint16_t C2_COMMONSEPARATOR = 7;
inline constexpr uint16_t C2_BLOCKSEPARATOR = 8;
inline constexpr uint16_t C2_SEGMENTSEPARATOR = 9;
inline constexpr uint16_t C2_WHITESPACE = 10;
inline constexpr uint16_t C2_OTHERNEUTRAL = 11;

inline constexpr uint16_t C3_NONSPACING = 0x0001;     // Mn, Me
inline constexpr uint16_t C3_DIACRITIC = 0x0002;      // Diacritic property
inline constexpr uint16_t C3_VOWELMARK = 0x0004;      // dependent vowel signs
inline constexpr uint16_t C3_SYMBOL = 0x0008;         // any symbol category
inline constexpr uint16_t C3_KATAKANA = 0x0010;
inline constexpr uint16_t C3_HIRAGANA = 0x0020;
inline constexpr uint16_t C3_HALFWIDTH = 0x0040;      // East Asian width H or Na
inline constexpr uint16_t C3_FULLWIDTH = 0x0080;      // East Asian width F or W
inline constexpr uint16_t C3_IDEOGRAPH = 0x0100;
inline constexpr uint16_t C3_KASHIDA = 0x0200;        // U+0640
inline constexpr uint16_t C3_LEXICAL = 0x0400;        // hyphens, "=", ordinal indicators, kashida
inline constexpr uint16_t C3_HIGHSURROGATE = 0x0800;
inline constexpr uint16_t C3_LOWSURROGATE = 0x1000;
inline constexpr uint16_t C3_ALPHA = 0x8000;          // Alphabetic property

// The type word of one unit; 0 for an information type other than the three.
VX_EXPORT uint16_t CharType(uint32_t infoType, char16_t c);

// Fills out[0 .. count-1] with the type words of src[0 .. count-1]. A
// negative count means "up to and including the terminating zero". False
// for a null pointer or an information type other than CT_CTYPE1/2/3;
// a count of 0 classifies nothing and succeeds.
VX_EXPORT bool GetStringTypeExW(uint32_t lcid, uint32_t infoType, const char16_t* src, int count, uint16_t* out);

// The same for 8-bit text in the locale's ANSI code page (the system ANSI
// code page when the locale has none): one word per byte, every byte of a
// multi-byte character receiving that character's type.
VX_EXPORT bool GetStringTypeExA(uint32_t lcid, uint32_t infoType, const char* src, int count, uint16_t* out);

}  // namespace vx
