#pragma once
// The Unicode general category and the White_Space property of one UTF-16
// unit, from ICU, read through a 64K-entry table built on first use.
//
// Classification is per unit, as everywhere in the string library: each
// half of a surrogate pair is Cs. The table is immutable once built, so
// any thread may read it.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

// The categories in Unicode's order (letters, marks, numbers, punctuation,
// symbols, separators, others), so that each major class is one range.
enum TUnicodeCategory : uint8_t {
  uc_Lu, uc_Ll, uc_Lt, uc_Lm, uc_Lo,
  uc_Mn, uc_Mc, uc_Me,
  uc_Nd, uc_Nl, uc_No,
  uc_Pc, uc_Pd, uc_Ps, uc_Pe, uc_Pi, uc_Pf, uc_Po,
  uc_Sm, uc_Sc, uc_Sk, uc_So,
  uc_Zs, uc_Zl, uc_Zp,
  uc_Cc, uc_Cf, uc_Cs, uc_Co, uc_Cn
};

VX_EXPORT TUnicodeCategory UnicodeCategory(char16_t c);
// The White_Space property (TAB to CR, U+0085, the Zs, Zl and Zp spaces).
VX_EXPORT bool IsWhiteSpaceUnit(char16_t c);

constexpr bool IsLetterCategory(TUnicodeCategory k) { return k <= uc_Lo; }
constexpr bool IsMarkCategory(TUnicodeCategory k) { return k >= uc_Mn && k <= uc_Me; }
constexpr bool IsNumberCategory(TUnicodeCategory k) { return k >= uc_Nd && k <= uc_No; }
constexpr bool IsPunctuationCategory(TUnicodeCategory k) { return k >= uc_Pc && k <= uc_Po; }
constexpr bool IsSymbolCategory(TUnicodeCategory k) { return k >= uc_Sm && k <= uc_So; }
constexpr bool IsSeparatorCategory(TUnicodeCategory k) { return k >= uc_Zs && k <= uc_Zp; }

// A letter (any L category) or a decimal digit (Nd).
inline bool IsLetterOrDigitUnit(char16_t c) {
  const TUnicodeCategory k = UnicodeCategory(c);
  return IsLetterCategory(k) || k == uc_Nd;
}
inline bool IsPunctuationUnit(char16_t c) { return IsPunctuationCategory(UnicodeCategory(c)); }

}  // namespace vx
