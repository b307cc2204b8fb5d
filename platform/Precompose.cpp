#include "platform/Precompose.h"

#include <unicode/unorm2.h>
#include <unicode/utf16.h>

namespace vx {
namespace {

// Composes `last` (perhaps itself composed) with the mark `c`. When `last` is
// base + mark1 and `c` would sort before mark1 in canonical order (a dot
// below after a circumflex), the two marks commute: compose base + c, then
// add mark1 back.
UChar32 ComposeWithReordering(const UNormalizer2* nfc, char16_t last, char16_t c) {
  UChar32 composed = unorm2_composePair(nfc, last, c);
  if (composed >= 0) return composed;
  uint8_t cc = unorm2_getCombiningClass(nfc, c);
  if (cc == 0) return -1;
  UChar parts[4];
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = unorm2_getRawDecomposition(nfc, last, parts, 4, &err);
  if (U_FAILURE(err) || n != 2 || U16_IS_SURROGATE(parts[0]) || U16_IS_SURROGATE(parts[1])) return -1;
  if (unorm2_getCombiningClass(nfc, parts[1]) <= cc) return -1;
  UChar32 inner = unorm2_composePair(nfc, parts[0], c);
  return inner < 0 ? -1 : unorm2_composePair(nfc, inner, parts[1]);
}

}  // namespace

std::u16string PrecomposePairs(std::u16string_view text) {
  UErrorCode err = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&err);
  if (U_FAILURE(err)) return std::u16string(text);
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    // Only BMP pairs compose here: surrogates pass through unchanged.
    if (!out.empty()) {
      UChar32 composed = ComposeWithReordering(nfc, out.back(), c);
      if (composed >= 0 && composed < 0x10000) {
        out.back() = static_cast<char16_t>(composed);
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace vx
