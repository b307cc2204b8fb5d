/*
 * Builds a 64K-byte table on first use that maps each BMP unit to its category, translated from
 * ICU's, with the White_Space flag in the top bit. The two public functions read one byte and
 * either mask the flag away or test it, so each lookup costs one array read after the first call.
 */
#include "platform/CharCategory.h"

#include <unicode/uchar.h>

#include <array>
#include <memory>

namespace vx {
namespace {

// Safe as a flag because the largest category, uc_Cn, is 29 and fits in the low five bits.
constexpr uint8_t kWhiteSpaceBit = 0x80;

// Unassigned code points and any ICU value without a case here both come out as uc_Cn.
TUnicodeCategory FromIcu(int8_t type) {
  switch (static_cast<UCharCategory>(type)) {
    case U_UPPERCASE_LETTER: return uc_Lu;
    case U_LOWERCASE_LETTER: return uc_Ll;
    case U_TITLECASE_LETTER: return uc_Lt;
    case U_MODIFIER_LETTER: return uc_Lm;
    case U_OTHER_LETTER: return uc_Lo;
    case U_NON_SPACING_MARK: return uc_Mn;
    case U_COMBINING_SPACING_MARK: return uc_Mc;
    case U_ENCLOSING_MARK: return uc_Me;
    case U_DECIMAL_DIGIT_NUMBER: return uc_Nd;
    case U_LETTER_NUMBER: return uc_Nl;
    case U_OTHER_NUMBER: return uc_No;
    case U_CONNECTOR_PUNCTUATION: return uc_Pc;
    case U_DASH_PUNCTUATION: return uc_Pd;
    case U_START_PUNCTUATION: return uc_Ps;
    case U_END_PUNCTUATION: return uc_Pe;
    case U_INITIAL_PUNCTUATION: return uc_Pi;
    case U_FINAL_PUNCTUATION: return uc_Pf;
    case U_OTHER_PUNCTUATION: return uc_Po;
    case U_MATH_SYMBOL: return uc_Sm;
    case U_CURRENCY_SYMBOL: return uc_Sc;
    case U_MODIFIER_SYMBOL: return uc_Sk;
    case U_OTHER_SYMBOL: return uc_So;
    case U_SPACE_SEPARATOR: return uc_Zs;
    case U_LINE_SEPARATOR: return uc_Zl;
    case U_PARAGRAPH_SEPARATOR: return uc_Zp;
    case U_CONTROL_CHAR: return uc_Cc;
    case U_FORMAT_CHAR: return uc_Cf;
    case U_SURROGATE: return uc_Cs;
    case U_PRIVATE_USE_CHAR: return uc_Co;
    default: return uc_Cn;
  }
}

// One byte per unit: the category, and the White_Space bit above it.
const uint8_t* Table() {
  // A function-local static is initialised once, and thread-safely under C++ rules, so concurrent
  // first calls build one table.
  static const std::unique_ptr<uint8_t[]> table = [] {
    auto t = std::make_unique<uint8_t[]>(0x10000);
    for (UChar32 c = 0; c < 0x10000; ++c) {
      t[c] = FromIcu(u_charType(c));
      if (u_isUWhiteSpace(c)) t[c] |= kWhiteSpaceBit;
    }
    return t;
  }();
  return table.get();
}

}  // namespace

TUnicodeCategory UnicodeCategory(char16_t c) {
  // Example: U+0020 is Zs (22) and white space, so its byte is 0x96; masking off 0x80 gives back
  // 22.
  return static_cast<TUnicodeCategory>(Table()[c] & ~kWhiteSpaceBit);
}

bool IsWhiteSpaceUnit(char16_t c) { return (Table()[c] & kWhiteSpaceBit) != 0; }

}  // namespace vx
