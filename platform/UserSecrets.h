#pragma once
// Per-user protection of short secrets, such as passwords kept in settings
// files. A secret is sealed with libsodium's crypto_secretbox
// (XSalsa20-Poly1305: encrypted and authenticated) under a random 32-byte key
// that lives in a key file only its owner may read (permission bits 0600),
// made on first use. Whoever can read the key file can read the secrets;
// nobody else can, and a changed sealed text is refused rather than misread.
//
// The sealed text is "$vxsb1$" followed by the base64 (standard alphabet,
// padded) of the 24-byte nonce and the sealed bytes of the secret's UTF-8.
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

// The prefix that marks a sealed secret.
inline constexpr std::u16string_view kSealedSecretPrefix = u"$vxsb1$";

// True when `text` has the sealed form's prefix.
VX_EXPORT bool IsSealedSecret(std::u16string_view text);

// Seals `secret` under the key of `keyFile`, creating the key file (0600)
// when it is missing. False when the key cannot be had: a key file of the
// wrong size, not a regular file, or readable by others is never used.
VX_EXPORT bool SealSecret(std::u16string_view keyFile, std::u16string_view secret, std::u16string& sealed);

// Opens a sealed text. False when the key file is missing or unusable, or the
// text is not a sealed secret made with that key (damaged, cut, or forged).
VX_EXPORT bool OpenSealedSecret(std::u16string_view keyFile, std::u16string_view sealed, std::u16string& secret);

}  // namespace vx
