/*
 * Builds an XML element name by keeping only the text's ASCII letters, falling back to a fixed
 * name when none remain.
 */
#include "runtime2/My_xml.h"

namespace vx {

namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

std::u16string LegalXMLElementTypeNamefromString(std::u16string_view text) {
  std::u16string name;
  for (char16_t c : text) {
    if (IsAsciiLetter(c)) name += c;
  }
  return name.empty() ? std::u16string(kXMLNameForNoLetters) : name;
}

}  // namespace vx
