/*
 * Keeps one reload setting per list kind and fills a kind's file-name template with a name,
 * returning empty for unknown kinds.
 */
#include "runtime1/definitions/Lemmastopmatchtypes.h"

#include "platform/Format.h"

namespace vx {

std::array<file_load_type, kLemmaMatchStopKinds> file_reload{};

std::u16string LemmaMatchStopFileTypeStr(TLemmaMatchStopOptions kind, std::u16string_view s) {
  if (static_cast<int>(kind) >= kLemmaMatchStopKinds) return {};
  return Format(LemmaMatchStopFiles[kind], {s});
}

}  // namespace vx
