/*
 * Seals and opens short secrets with libsodium's secretbox under a per-user key file. SealSecret
 * and OpenSealedSecret both get the key through KeyOf, which reads it with ReadKeyFile and, only
 * when sealing and the path is absent, writes a fresh key exclusively and then reads back whatever
 * the file holds. A sealed box is nonce, then tag and ciphertext, carried as prefixed base64; key
 * and plaintext buffers are zeroed after use.
 */
#include "platform/UserSecrets.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "platform/UString.h"

namespace vx {

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// sodium_init runs once, under the static's thread-safe initialization; it returns 1 when already
// initialized, hence the test for >= 0.
bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The key of an existing file: a regular file of exactly the key's size,
// owned by this user and closed to group and others.
bool ReadKeyFile(const std::string& path, Key& key) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link at the path fails the regular-file test.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & 077) != 0 || st.st_uid != ::geteuid()) return false;
  std::string bytes;
  if (!ReadFileBytes(Utf8ToUtf16(path), bytes, key.size() + 1) || bytes.size() != key.size()) return false;
  std::copy(bytes.begin(), bytes.end(), key.begin());
  sodium_memzero(bytes.data(), bytes.size());
  return true;
}

bool KeyOf(std::u16string_view keyFile, bool create, Key& key) {
  if (!SodiumReady() || keyFile.empty()) return false;
  const std::string path = ToSystemPath(keyFile);
  if (ReadKeyFile(path, key)) return true;
  if (!create) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return false;  // present but unusable: never overwritten
  crypto_secretbox_keygen(key.data());
  const std::string bytes(reinterpret_cast<const char*>(key.data()), key.size());
  // When another process made the file first, its key is the one to use.
  CreateFileExclusively(keyFile, bytes, 0600);
  // The freshly generated key is replaced by whatever the file now holds, so sealing uses the key
  // that later opens will read; with no readable key file this read fails.
  return ReadKeyFile(path, key);
}

std::string Base64(const std::string& bytes) {
  // The encoded length counts the terminating zero: a 48-byte box needs 64 characters plus one.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

bool FromBase64(const std::string& text, std::string& bytes) {
  // Base64 never decodes to more bytes than it has characters, so text.size() is room enough; with
  // no ignored characters and no end pointer, any stray character or unparsed tail makes the call
  // fail.
  bytes.assign(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return false;
  }
  bytes.resize(length);
  return true;
}

}  // namespace

bool IsSealedSecret(std::u16string_view text) { return text.starts_with(kSealedSecretPrefix); }

bool SealSecret(std::u16string_view keyFile, std::u16string_view secret, std::u16string& sealed) {
  Key key{};
  if (!KeyOf(keyFile, true, key)) return false;
  std::string plain = Utf16ToUtf8(secret);
  // For the 8-byte secret "password" the box is 24 + 16 + 8 = 48 bytes, which is 64 base64
  // characters and 71 with the prefix.
  std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), nonce, key.data());
  sodium_memzero(plain.data(), plain.size());
  sodium_memzero(key.data(), key.size());
  sealed = std::u16string(kSealedSecretPrefix) + Utf8ToUtf16(Base64(box));
  return true;
}

bool OpenSealedSecret(std::u16string_view keyFile, std::u16string_view sealed, std::u16string& secret) {
  if (!IsSealedSecret(sealed)) return false;
  std::string box;
  if (!FromBase64(Utf16ToUtf8(sealed.substr(kSealedSecretPrefix.size())), box)) return false;
  // A box shorter than nonce plus tag holds no message, and would make the plaintext length below
  // wrap around.
  if (box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return false;
  Key key{};
  if (!KeyOf(keyFile, false, key)) return false;
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.data());
  const size_t boxed = box.size() - crypto_secretbox_NONCEBYTES;
  std::string plain(boxed - crypto_secretbox_MACBYTES, '\0');
  const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                                 nonce + crypto_secretbox_NONCEBYTES, boxed, nonce, key.data()) == 0;
  sodium_memzero(key.data(), key.size());
  // secret is assigned only on success, so a refused text leaves the caller's value as it was.
  if (opened) secret = Utf8ToUtf16(plain);
  sodium_memzero(plain.data(), plain.size());
  return opened;
}

}  // namespace vx
