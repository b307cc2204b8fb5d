// Text files of uncertain encoding as the tools meet them: what a file's
// first bytes say it holds, loading it whatever its encoding, saving the
// text as UTF-16, and rewriting an 8-bit or UTF-8 file as UTF-16 in place.
//
// Input: the file's bytes.
//
// Properties: the kind of a buffer and of the same bytes in a file agree;
// UTF-16 text is recognised only in whole units; the text loaded from a
// file is the text loaded after it is saved as UTF-16, and after the file is
// rewritten as UTF-16 (a file left as it was keeps its bytes).
#include <algorithm>
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "runtime1/files/File_utils.h"

namespace {

using namespace vx;

std::string BytesOf(const std::u16string& name) {
  std::string bytes;
  VX_FUZZ_CHECK(ReadFileBytes(name, bytes, uint64_t{1} << 20));
  return bytes;
}

void CheckKinds(std::string_view bytes, const std::u16string& file) {
  const auto count = static_cast<int64_t>(bytes.size());
  for (bool thorough : {false, true}) {
    const TFileContentsSet kind = FileBufferType(bytes.data(), count, thorough);
    VX_FUZZ_CHECK(kind == FileContentsType(file, thorough));
    VX_FUZZ_CHECK(count >= 4 || kind.Empty());
  }
  if (LooksLikeUtf16(bytes.data(), count)) VX_FUZZ_CHECK(count % 2 == 0 && count >= 4);
  if (count > 0) {
    const int64_t head = std::min<int64_t>(count, int64_t{1} << 20);
    VX_FUZZ_CHECK(TextFileInUnicode(file) == StringIsInUnicode(bytes.data(), head));
  }
}

void CheckTexts(const std::u16string& file) {
  const std::u16string text = TextFileContents(file);
  TPossiblyDodgyTextStringlist list;
  list.LoadFromFile(file);
  VX_FUZZ_CHECK(list.Text() == text);

  const std::u16string copy = vx::fuzz::ScratchPath("copy.txt");
  DeleteFile(copy);
  VX_FUZZ_CHECK(SavedTextAsStream(text, copy) == !text.empty());
  if (!text.empty()) VX_FUZZ_CHECK(TextFileContents(copy) == text);

  const std::string before = BytesOf(file);
  VX_FUZZ_CHECK(ConvertATextFileAnsiToUTF16(file, 0x0409));
  const std::string after = BytesOf(file);
  if (after != before) {
    VX_FUZZ_CHECK(TextFileContents(file) == text);
    // Once UTF-16, a file is left alone.
    VX_FUZZ_CHECK(ConvertATextFileAnsiToUTF16(file, 0x0409));
    VX_FUZZ_CHECK(BytesOf(file) == after);
  }
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string file = vx::fuzz::ScratchFile("text.txt", bytes);
  CheckKinds(bytes, file);
  CheckTexts(file);
}
