// UTF-8 and UTF-16 as the file utilities meet them: the signature tests,
// the sequence checks and character counts used to decide whether a file is
// UTF-8, conversion between UTF-8 and UTF-16, and file names, whose bytes
// need not be UTF-8 at all.
//
// Input: the bytes (also taken as UTF-16LE units).
//
// Properties: well-formed UTF-8 passes the sniffing check and counts as many
// characters as it decodes to; the sequence check agrees with the decoder on
// each sequence; UTF-8 and UTF-16 convert back and forth without change; any
// file name survives the trip to UTF-16 and back.
#include <algorithm>
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/UString.h"
#include "runtime1/text/Utf8_unit.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

size_t CodePoints(std::u16string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i, ++n)
    if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
  return n;
}

void CheckUtf8(std::string_view bytes) {
  const bool wellFormed = IsWellFormedUtf8(bytes);
  bool singleBytes = false;
  const bool sniffed = CheckedUTF(bytes, singleBytes);
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (wellFormed) {
    VX_FUZZ_CHECK(sniffed);
    const std::u16string text = Utf8ToUtf16(bytes);
    VX_FUZZ_CHECK(UTF8LengthInChars(bytes) == static_cast<int>(CodePoints(text)));
    VX_FUZZ_CHECK(Utf16ToUtf8(text) == bytes);
  }
  if (ascii) VX_FUZZ_CHECK(sniffed && singleBytes);

  // Each sequence a lead byte announces: the check agrees with the decoder
  // (which also refuses encoded surrogates, let through by the check).
  for (size_t i = 0; i < bytes.size();) {
    const auto* at = reinterpret_cast<const uint8_t*>(bytes.data() + i);
    const int length = TrailingBytesForUTF8(*at) + 1;
    VX_FUZZ_CHECK(length >= 1 && length <= 6);
    if (length <= 4 && i + static_cast<size_t>(length) <= bytes.size()) {
      const std::string_view seq = bytes.substr(i, static_cast<size_t>(length));
      const bool surrogate = length == 3 && at[0] == 0xED && at[1] >= 0xA0 && at[1] <= 0xBF;
      if (!surrogate) VX_FUZZ_CHECK(IsLegalUTF8Sequence(at, length) == IsWellFormedUtf8(seq));
    }
    i += static_cast<size_t>(length);
  }
  VX_FUZZ_CHECK(IsUTF8SignatureA(std::string(bytes).c_str()) == (bytes.substr(0, 3) == "\xEF\xBB\xBF"));
}

void CheckUtf16(const std::u16string& units) {
  // Lone surrogates become U+FFFD in UTF-8; pairs and the rest come back.
  const std::u16string back = Utf8ToUtf16(Utf16ToUtf8(units));
  VX_FUZZ_CHECK(CodePoints(back) == CodePoints(units));
  std::u16string zeroTerminated = units.substr(0, units.find(u'\0'));
  IsUTF8SignatureW(zeroTerminated.c_str());
}

void CheckFileName(std::string_view bytes) {
  const std::string name(bytes.substr(0, bytes.find('\0')));
  VX_FUZZ_CHECK(Utf16ToFileName(FileNameToUtf16(name)) == name);
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckUtf8(bytes);
  TInput in(data, size);
  CheckUtf16(in.RestAsUnits());
  CheckFileName(bytes);
}
