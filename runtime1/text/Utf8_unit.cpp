/*
 * Recognises the three-byte UTF-8 signature in byte, UTF-16 and array form, and checks and counts
 * UTF-8 bytes. TrailingBytesForUTF8 reads the length that a lead byte announces,
 * IsLegalUTF8Sequence checks one sequence of that length, and CheckedUTF walks the text with both,
 * stopping at the first multi-byte sequence. UTF8LengthInChars looks only at lead bytes and falls
 * back to the byte count when these do not line up.
 */
#include "runtime1/text/Utf8_unit.h"

#include "runtime1/files/Mykpsmall.h"

namespace vx {

std::string UTF8SignatureAsUTF8String() {
  return std::string(kUtf8SignatureBytes.begin(), kUtf8SignatureBytes.end());
}

bool IsUTF8SignatureA(const char* text) {
  if (text == nullptr) return false;
  // Compares byte by byte and returns at the first difference, so a terminator inside the first
  // three bytes ends the loop before it can read past it.
  for (size_t i = 0; i < kUtf8SignatureBytes.size(); ++i)
    if (static_cast<uint8_t>(text[i]) != kUtf8SignatureBytes[i]) return false;
  return true;
}

bool IsUTF8SignatureW(const char16_t* text) {
  if (text == nullptr || text[0] == 0 || text[1] == 0) return false;
  // Read as little-endian, the first unit holds EF and BB (0xBBEF), and the low byte of the second
  // unit must be BF.
  return text[0] == (kUtf8SignatureBytes[0] | kUtf8SignatureBytes[1] << 8) &&
         (text[1] & 0xFF) == kUtf8SignatureBytes[2];
}

bool IsUTF8Signature(TThreeBytes bytes) { return bytes == kUtf8SignatureBytes; }

int TrailingBytesForUTF8(uint8_t lead) {
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  if (lead < 0xFC) return 4;
  return 5;
}

bool IsLegalUTF8Sequence(const uint8_t* bytes, int length) {
  if (bytes == nullptr || length < 1 || length > 4) return false;
  auto continuation = [](uint8_t b) { return b >= 0x80 && b <= 0xBF; };
  if (length >= 4 && !continuation(bytes[3])) return false;
  if (length >= 3 && !continuation(bytes[2])) return false;
  if (length >= 2) {
    const uint8_t second = bytes[1];
    if (!continuation(second)) return false;
    // E0 followed by a byte below A0, or F0 followed by one below 90, is an overlong form; F4
    // followed by one above 8F would go past U+10FFFF.
    if (bytes[0] == 0xE0 && second < 0xA0) return false;
    if (bytes[0] == 0xF0 && second < 0x90) return false;
    if (bytes[0] == 0xF4 && second > 0x8F) return false;
  }
  // Rejects 80 to C1 as lead bytes (continuation bytes and overlong two-byte leads) and anything
  // above F4.
  return !(bytes[0] >= 0x80 && bytes[0] <= 0xC1) && bytes[0] <= 0xF4;
}

int UTF8LengthInChars(std::string_view text) {
  const auto length = static_cast<long long>(text.size());
  long long chars = 0;
  long long i = 0;
  while (i < length) {
    const auto b = static_cast<uint8_t>(text[static_cast<size_t>(i)]);
    int step;
    if (b < 0x80) step = 1;
    else if ((b & 0xE0) == 0xC0) step = 2;
    else if ((b & 0xF0) == 0xE0) step = 3;
    else if ((b & 0xF8) == 0xF0) step = 4;
    else if ((b & 0xFC) == 0xF8) step = 5;
    else if ((b & 0xFE) == 0xFC) step = 6;
    else return static_cast<int>(length);  // continuation byte, FE or FF
    ++chars;
    i += step;
  }
  // A last sequence that is cut off pushes i past the end: "AA\xE2\x82" reaches i = 5 against a
  // length of 4, so 4 is returned.
  return static_cast<int>(i == length ? chars : length);
}

bool CheckedUTF(std::string_view text, bool& allSingleBytes) {
  allSingleBytes = true;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (size_t i = 0; i < text.size(); ++i) {
    MyYieldProcess();
    const int trail = TrailingBytesForUTF8(bytes[i]);
    // The announced sequence must end inside the text: for "a\xC3" at i = 1, 1 + 1 >= 2 fails.
    if (i + static_cast<size_t>(trail) >= text.size()) return false;
    if (!IsLegalUTF8Sequence(bytes + i, trail + 1)) return false;
    // Returns at the first valid multi-byte sequence, so bytes after it are never examined.
    if (trail > 0) {
      allSingleBytes = false;
      return true;
    }
  }
  return true;
}

}  // namespace vx
