/*
 * Gives each UTF-16 unit of a text its writing-direction class, and reorders one line into screen
 * order, both with ICU. ClassOf maps ICU's direction of one code point onto a C2_* code.
 * BidiClasses walks the text by code point and lets marks copy the class before them. VisualOrder
 * holds a UBiDi object in a unique_ptr whose deleter is BidiCloser, and returns the input
 * unchanged whenever ICU reports failure.
 */
#include "platform/Bidi.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <memory>

#include "platform/CharTypes.h"

namespace vx {
namespace {

// kInherit marks a non-spacing mark, resolved against its neighbour.
constexpr uint16_t kInherit = 0xFFFF;

// ICU's Arabic letter class is mapped like a right-to-left letter. Boundary neutrals and the
// embedding, override and isolate classes fall to the default.
uint16_t ClassOf(UChar32 c) {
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
    case U_OTHER_NEUTRAL: return C2_OTHERNEUTRAL;
    case U_DIR_NON_SPACING_MARK: return kInherit;
    default: return C2_NOTAPPLICABLE;
  }
}

// Lets unique_ptr call ubidi_close on every return path of VisualOrder.
struct BidiCloser {
  void operator()(UBiDi* p) const { ubidi_close(p); }
};

}  // namespace

void BidiClasses(std::u16string_view text, uint16_t* out) {
  const int32_t n = static_cast<int32_t>(text.size());
  // A mark at the very start has no letter before it, so it takes other neutral.
  uint16_t previous = C2_OTHERNEUTRAL;
  int32_t i = 0;
  while (i < n) {
    const int32_t start = i;
    UChar32 c;
    U16_NEXT(text.data(), i, n, c);
    uint16_t cls = ClassOf(c);
    if (cls == kInherit) cls = previous;
    // U16_NEXT moved i past one or two units; every unit in that range gets the same class, so
    // both halves of a surrogate pair match.
    for (int32_t k = start; k < i; ++k) out[k] = cls;
    previous = cls;
  }
}

std::u16string VisualOrder(std::u16string_view text, bool rightToLeft) {
  if (text.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = static_cast<int32_t>(text.size());
  std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(n, 0, &status));
  // On failure the text comes back unchanged, as the header promises.
  if (U_FAILURE(status)) return std::u16string(text);
  // The status of setPara is not checked here: ICU calls do nothing when given a failing status,
  // so a failure shows up in the check after writeReordered.
  ubidi_setPara(bidi.get(), text.data(), n, rightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr, &status);
  std::u16string visual(text.size(), u'\0');
  // Options 0 means no mirroring and no removal of controls, so the output is exactly n units
  // long.
  const int32_t written = ubidi_writeReordered(bidi.get(), visual.data(), n, 0, &status);
  if (U_FAILURE(status)) return std::u16string(text);
  visual.resize(static_cast<size_t>(written));
  return visual;
}

}  // namespace vx
