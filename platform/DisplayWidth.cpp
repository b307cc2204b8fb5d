#include "platform/DisplayWidth.h"

#include <unicode/uchar.h>
#include <unistd.h>

namespace vx {

int CodePointDisplayWidth(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  const auto category = static_cast<UCharCategory>(u_charType(cp));
  // Marks drawn on the character before them, invisible format characters
  // (joiners, marks of direction) and controls take no column. Hangul
  // medial vowels and final consonants join the syllable before them.
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR ||
      category == U_CONTROL_CHAR || u_getCombiningClass(cp) != 0)
    return 0;
  const int hangul = u_getIntPropertyValue(cp, UCHAR_HANGUL_SYLLABLE_TYPE);
  if (hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO) return 0;
  const int width = u_getIntPropertyValue(cp, UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

size_t DisplayWidth(std::u16string_view text) {
  size_t columns = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      ++columns;
      continue;
    }
    columns += static_cast<size_t>(CodePointDisplayWidth(c));
  }
  return columns;
}

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

}  // namespace vx
