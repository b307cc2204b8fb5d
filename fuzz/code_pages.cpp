// 8-bit text in the code pages the suite reads (Windows single-byte pages,
// the DOS pages, the East Asian multi-byte pages, UTF-8) and text files
// recognised by their byte-order mark: decoded, walked character by
// character, put into the fixed 256-unit buffers, encoded again.
//
// Input: a byte choosing the code page, then the bytes.
//
// Properties: text decoded without loss encodes to bytes that decode to the
// same text; the character walk covers every byte once, in order, and spells
// the decoded text; the fixed buffers hold a whole-character prefix of the
// full conversion; text files decode by their mark and survive being written
// in each Unicode encoding.
#include <cstring>
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/CodePages.h"
#include "platform/TextEncoding.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

constexpr uint32_t kCodePages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874,
                                   437,  850,  866,  932,  936,  949,  950,  54936, 65001};

void AppendCodePoint(std::u16string& s, char32_t c) {
  if (c < 0x10000) {
    s += static_cast<char16_t>(c);
  } else {
    s += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    s += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

bool HasLoneSurrogate(std::u16string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const bool high = s[i] >= 0xD800 && s[i] <= 0xDBFF, low = s[i] >= 0xDC00 && s[i] <= 0xDFFF;
    if (low) return true;
    if (high) {
      if (i + 1 == s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return true;
      ++i;
    }
  }
  return false;
}

void CheckCodePage(uint32_t codePage, std::string_view bytes) {
  bool ok = false;
  const std::u16string text = CodePageToUtf16(codePage, bytes, &ok);
  std::u16string reused = u"left over";
  CodePageToUtf16(codePage, bytes, reused);
  VX_FUZZ_CHECK(reused == text);
  if (ok) {
    bool encodedOk = false;
    const std::string back = Utf16ToCodePage(codePage, text, &encodedOk);
    VX_FUZZ_CHECK(encodedOk);
    VX_FUZZ_CHECK(CodePageToUtf16(codePage, back) == text);
  }

  // The character walk: contiguous, whole, spelling the decoded text.
  size_t next = 0;
  std::u16string spelled;
  VX_FUZZ_CHECK(ForEachCharacter(codePage, bytes, [&](size_t offset, size_t length, char32_t c) {
    VX_FUZZ_CHECK(offset == next && length > 0);
    next = offset + length;
    AppendCodePoint(spelled, c);
  }));
  VX_FUZZ_CHECK(next == bytes.size());
  VX_FUZZ_CHECK(spelled == text);

  // The fixed buffers: at most 255 units, a prefix of the whole result.
  char16_t wide[kShortBufferSize];
  std::memset(wide, 0xAB, sizeof wide);
  CodePageToUtf16Buffer(codePage, bytes, wide);
  const std::u16string_view w(wide);
  VX_FUZZ_CHECK(w.size() <= 255 && text.compare(0, w.size(), w) == 0);
  if (text.size() <= 255 && text.find(u'\0') == std::u16string::npos) VX_FUZZ_CHECK(w == text);
  char narrow[kShortBufferSize];
  std::memset(narrow, 0xAB, sizeof narrow);
  Utf16ToCodePageBuffer(codePage, text, narrow);
  const std::string full = Utf16ToCodePage(codePage, text);
  const std::string_view n(narrow);
  VX_FUZZ_CHECK(n.size() <= 255 && full.compare(0, n.size(), n) == 0);
}

void CheckTextFile(std::string_view bytes) {
  TTextEncoding found = teAnsi;
  const std::u16string text = DecodeText(bytes, &found);
  size_t mark = 0;
  VX_FUZZ_CHECK(DetectTextEncoding(bytes, &mark) == found);
  VX_FUZZ_CHECK(DecodeTextAs(bytes, found) == text);
  std::u16string appended;
  AppendDecodedText(bytes.substr(mark), found, appended);
  VX_FUZZ_CHECK(appended == text);
  for (TTextEncoding e : {teUtf16LE, teUtf16BE, teUtf8}) {
    // UTF-8 cannot carry a lone surrogate.
    if (e == teUtf8 && HasLoneSurrogate(text)) continue;
    TTextEncoding again = teAnsi;
    VX_FUZZ_CHECK(DecodeText(EncodeText(text, e, true), &again) == text && again == e);
  }
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const uint8_t choice = in.Byte();
  const std::string_view bytes = in.Rest();
  if (choice == 0xFF)
    CheckTextFile(bytes);
  else
    CheckCodePage(kCodePages[choice % std::size(kCodePages)], bytes);
}
