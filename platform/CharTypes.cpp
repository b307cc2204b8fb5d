/*
 * Computes three flag words per BMP unit from ICU properties, for the information types CT_CTYPE1,
 * CT_CTYPE2 and CT_CTYPE3. All three 64K tables are built together on the first lookup. CharType
 * and the wide string function index a table by UTF-16 unit. The narrow string function decodes
 * its bytes in the locale's ANSI code page, or in the system code page when the locale has none.
 * It writes each character's flags to every byte that character spans, and a supplementary
 * character is classified by its high surrogate.
 */
#include "platform/CharTypes.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>

#include "platform/CodePages.h"
#include "platform/Locales.h"

namespace vx {
namespace {

constexpr uint32_t kBmpSize = 0x10000;

// The result is a one-bit mask of the category, so the tests below use & against ICU's single and
// group masks.
uint32_t CategoryMask(UChar32 c) { return U_GET_GC_MASK(c); }

bool IsLexical(UChar32 c) {
  switch (c) {
    case 0x002D: case 0x003D: case 0x00AA: case 0x00BA: case 0x0640: case 0x2010: case 0x2011:
      return true;
    default:
      return false;
  }
}

bool IsAsciiHexDigit(UChar32 c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

uint16_t Type1(UChar32 c) {
  const uint32_t gc = CategoryMask(c);
  uint16_t t = 0;
  // Titlecase letters count as upper.
  if (gc & (U_GC_LU_MASK | U_GC_LT_MASK)) t |= C1_UPPER;
  if (gc & U_GC_LL_MASK) t |= C1_LOWER;
  if (gc & U_GC_L_MASK) t |= C1_ALPHA;
  if (gc & U_GC_ND_MASK) t |= C1_DIGIT;
  // C1_SPACE follows White_Space, while C1_BLANK is only Zs plus tab, so a line feed is space but
  // not blank.
  if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) t |= C1_SPACE;
  if ((gc & U_GC_ZS_MASK) || c == 0x0009) t |= C1_BLANK;
  // Symbols count as punctuation only below 0x100: '$' (Sc) gets C1_PUNCT but the euro sign U+20AC
  // (also Sc) does not.
  if ((gc & U_GC_P_MASK) || ((gc & U_GC_S_MASK) && c < 0x100)) t |= C1_PUNCT;
  if ((gc & U_GC_CC_MASK) || c == 0x200C || c == 0x200D) t |= C1_CNTRL;
  // Only ASCII hex digits qualify; fullwidth digits do not.
  if (IsAsciiHexDigit(c)) t |= C1_XDIGIT;
  if (!(gc & U_GC_CN_MASK)) t |= C1_DEFINED;
  return t;
}

uint16_t Type2(UChar32 c) {
  // Unassigned units are answered before the direction lookup.
  if (CategoryMask(c) & U_GC_CN_MASK) return C2_NOTAPPLICABLE;
  switch (u_charDirection(c)) {
    case U_LEFT_TO_RIGHT: return C2_LEFTTORIGHT;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC: return C2_RIGHTTOLEFT;
    case U_EUROPEAN_NUMBER: return C2_EUROPENUMBER;
    case U_EUROPEAN_NUMBER_SEPARATOR: return C2_EUROPESEPARATOR;
    case U_EUROPEAN_NUMBER_TERMINATOR: return C2_EUROPETERMINATOR;
    case U_ARABIC_NUMBER: return C2_ARABICNUMBER;
    case U_COMMON_NUMBER_SEPARATOR: return C2_COMMONSEPARATOR;
    case U_BLOCK_SEPARATOR: return C2_BLOCKSEPARATOR;
    case U_SEGMENT_SEPARATOR: return C2_SEGMENTSEPARATOR;
    case U_WHITE_SPACE_NEUTRAL: return C2_WHITESPACE;
    case U_OTHER_NEUTRAL:
    case U_DIR_NON_SPACING_MARK: return C2_OTHERNEUTRAL;
    default: return C2_NOTAPPLICABLE;  // boundary neutrals, embeddings, isolates
  }
}

uint16_t Type3(UChar32 c) {
  const uint32_t gc = CategoryMask(c);
  uint16_t t = 0;
  // Spacing marks (Mc) are not flagged as nonspacing.
  if (gc & (U_GC_MN_MASK | U_GC_ME_MASK)) t |= C3_NONSPACING;
  if (u_hasBinaryProperty(c, UCHAR_DIACRITIC)) t |= C3_DIACRITIC;
  if (u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_VOWEL_DEPENDENT) t |= C3_VOWELMARK;
  if (gc & U_GC_S_MASK) t |= C3_SYMBOL;
  if (uscript_hasScript(c, USCRIPT_KATAKANA)) t |= C3_KATAKANA;
  if (uscript_hasScript(c, USCRIPT_HIRAGANA)) t |= C3_HIRAGANA;
  // Ambiguous and neutral widths get neither width flag.
  switch (u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH)) {
    case U_EA_HALFWIDTH:
    case U_EA_NARROW: t |= C3_HALFWIDTH; break;
    case U_EA_FULLWIDTH:
    case U_EA_WIDE: t |= C3_FULLWIDTH; break;
    default: break;
  }
  if (u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)) t |= C3_IDEOGRAPH;
  if (c == 0x0640) t |= C3_KASHIDA;
  if (IsLexical(c)) t |= C3_LEXICAL;
  if (c >= 0xD800 && c < 0xDC00) t |= C3_HIGHSURROGATE;
  if (c >= 0xDC00 && c < 0xE000) t |= C3_LOWSURROGATE;
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) t |= C3_ALPHA;
  return t;
}

// Three tables of 65536 uint16_t each, 128 KiB apiece, filled in one pass over the BMP.
struct TypeTables {
  std::unique_ptr<uint16_t[]> type[3];
  TypeTables() {
    for (auto& table : type) table = std::make_unique<uint16_t[]>(kBmpSize);
    for (UChar32 c = 0; c < static_cast<UChar32>(kBmpSize); ++c) {
      type[0][c] = Type1(c);
      type[1][c] = Type2(c);
      type[2][c] = Type3(c);
    }
  }
};

// The table of an information type, or null for an unknown one.
const uint16_t* TableFor(uint32_t infoType) {
  static const TypeTables tables;
  switch (infoType) {
    case CT_CTYPE1: return tables.type[0].get();
    case CT_CTYPE2: return tables.type[1].get();
    case CT_CTYPE3: return tables.type[2].get();
    default: return nullptr;
  }
}

// A supplementary character is classified by its high surrogate, as the
// unit that starts it would be.
char16_t LeadingUnit(char32_t c) {
  // Example: U+1F600 gives 0xF600 >> 10 = 0x3D, so the leading unit is 0xD83D.
  return c < kBmpSize ? static_cast<char16_t>(c) : static_cast<char16_t>(0xD800 + ((c - kBmpSize) >> 10));
}

}  // namespace

// An unknown information type yields 0 rather than failing.
uint16_t CharType(uint32_t infoType, char16_t c) {
  const uint16_t* table = TableFor(infoType);
  return table ? table[c] : 0;
}

// The locale argument is ignored for UTF-16 input. This fails only on an unknown type or a null
// pointer. A negative count classifies up to and including the terminating zero, so `out` must
// hold length plus one entries.
bool GetStringTypeExW(uint32_t, uint32_t infoType, const char16_t* src, int count, uint16_t* out) {
  const uint16_t* table = TableFor(infoType);
  if (!table || !src || !out) return false;
  size_t n = count >= 0 ? static_cast<size_t>(count) : std::char_traits<char16_t>::length(src) + 1;
  for (size_t i = 0; i < n; ++i) out[i] = table[src[i]];
  return true;
}

bool GetStringTypeExA(uint32_t lcid, uint32_t infoType, const char* src, int count, uint16_t* out) {
  const uint16_t* table = TableFor(infoType);
  if (!table || !src || !out) return false;
  // The same negative-count rule applies, counted in bytes.
  size_t n = count >= 0 ? static_cast<size_t>(count) : std::strlen(src) + 1;
  uint32_t codePage = AnsiCodePageForLCID(lcid);
  if (codePage == 0) codePage = SystemAnsiCodePage();
  // The result of ForEachCharacter is returned as is. Each decoded character fills all `length`
  // bytes at its `offset`, so a two-byte character gets its flags written twice.
  return ForEachCharacter(codePage, std::string_view(src, n), [&](size_t offset, size_t length, char32_t c) {
    std::fill_n(out + offset, length, table[LeadingUnit(c)]);
  });
}

}  // namespace vx
