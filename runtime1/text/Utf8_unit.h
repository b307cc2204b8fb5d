#pragma once
// Recognising the UTF-8 signature, and checking or counting UTF-8 bytes:
// the file utilities use these to decide how a text file is encoded.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

using TThreeBytes = std::array<uint8_t, 3>;
inline constexpr TThreeBytes kUtf8SignatureBytes = {0xEF, 0xBB, 0xBF};

// The three signature bytes EF BB BF.
VX_EXPORT std::string UTF8SignatureAsUTF8String();
// The text starts with the signature (false for null). Stops at the first
// byte that differs, so a shorter zero-terminated text is never overrun.
VX_EXPORT bool IsUTF8SignatureA(const char* text);
// The zero-terminated UTF-16 text is at least 2 units long and its first
// three bytes (little-endian) are the signature.
VX_EXPORT bool IsUTF8SignatureW(const char16_t* text);
VX_EXPORT bool IsUTF8Signature(TThreeBytes bytes);

// Number of bytes that follow a lead byte: 0 for 00-BF, 1 for C0-DF, 2 for
// E0-EF, 3 for F0-F7, 4 for F8-FB, 5 for FC-FF.
VX_EXPORT int TrailingBytesForUTF8(uint8_t lead);

// One UTF-8 sequence of `length` bytes (1 to 4) is well formed: no
// continuation byte or C0/C1 as lead, nothing above F4, no overlong three-
// or four-byte forms, nothing past U+10FFFF. Encoded surrogates (ED A0..BF)
// are let through, as the file sniffing has always done.
VX_EXPORT bool IsLegalUTF8Sequence(const uint8_t* bytes, int length);

// Number of characters when read as UTF-8; the byte length when the text
// cannot be UTF-8 (a stray continuation byte, FE/FF, a cut last sequence).
VX_EXPORT int UTF8LengthInChars(std::string_view text);

// Whether the text is well-formed UTF-8 as far as it was examined: the check
// stops, successfully, after the first valid multi-byte sequence.
// `allSingleBytes` tells whether no multi-byte sequence was met.
VX_EXPORT bool CheckedUTF(std::string_view text, bool& allSingleBytes);

}  // namespace vx
