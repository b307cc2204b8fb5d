#pragma once
// The encodings of text files, and turning file bytes into UTF-16 and back.
// A file's byte-order mark decides its encoding; a file without one is 8-bit
// text in the system ANSI code page (platform/CodePages.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

enum TTextEncoding : uint8_t { teAnsi, teUtf8, teUtf16LE, teUtf16BE };

// The encoding that the bytes' byte-order mark names (FF FE, FE FF, EF BB BF)
// and the mark's length; teAnsi and 0 when there is none.
VX_EXPORT TTextEncoding DetectTextEncoding(std::string_view bytes, size_t* markLength = nullptr);

// Decodes file bytes by their mark, skipping it, and tells which encoding was
// found. Ill-formed UTF-8 becomes U+FFFD; an odd last byte of UTF-16 is
// dropped; unpaired UTF-16 surrogates are kept as they are.
VX_EXPORT std::u16string DecodeText(std::string_view bytes, TTextEncoding* found = nullptr);

// Decodes bytes known to be in `encoding`; a leading mark of that same
// encoding is skipped.
VX_EXPORT std::u16string DecodeTextAs(std::string_view bytes, TTextEncoding encoding);

// Appends the characters of `bytes` in `encoding` to `text`, decoded as
// DecodeTextAs decodes them but with no mark looked for: for a text read a
// block at a time, where a U+FEFF at a block's start is part of the text.
VX_EXPORT void AppendDecodedText(std::string_view bytes, TTextEncoding encoding, std::u16string& text);

// Encodes text, led by the encoding's mark when `withMark` (ANSI has none).
// Characters the ANSI code page lacks become "?".
VX_EXPORT std::string EncodeText(std::u16string_view text, TTextEncoding encoding, bool withMark = true);

}  // namespace vx
