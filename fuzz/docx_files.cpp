// Word-processor documents (Office Open XML) as a tool meets them among its
// texts: a package of any bytes is read for its paragraphs' text.
//
// Input: the document's bytes.
//
// Properties: reading is repeatable; the text is never longer than the part
// it came from may give (every unit of text stands for at least one byte of
// the part, and the part is capped); a lower cap never gives more text.
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "runtime1/text/My_string_functions.h"

namespace {

// Well below the library's default, so that a small package claiming a huge
// part costs little.
constexpr uint64_t kCap = uint64_t{1} << 20;

}  // namespace

VX_FUZZ_TARGET((vx::fuzz::TBudget{64, size_t{32} << 20})) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string document = vx::fuzz::ScratchFile("document.docx", bytes);
  const std::u16string text = vx::DOCXFileText(document, kCap);
  VX_FUZZ_CHECK(text.size() <= kCap);
  VX_FUZZ_CHECK(vx::DOCXFileText(document, kCap) == text);
  const std::u16string capped = vx::DOCXFileText(document, 4096);
  VX_FUZZ_CHECK(capped.empty() || capped == text);
}
