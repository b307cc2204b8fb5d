#pragma once
// The letter lists that the 8-bit case routines of Bare_assemb take: a
// counted string of at most 128 bytes, one length byte then the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vx {

struct ANSILower_or_upperStr_type {
  static constexpr int kMaxLength = 128;

  uint8_t length = 0;
  char chars[kMaxLength] = {};

  ANSILower_or_upperStr_type() = default;
  // Keeps the first 128 bytes of `s`.
  explicit ANSILower_or_upperStr_type(std::string_view s) {
    length = static_cast<uint8_t>(std::min<size_t>(s.size(), kMaxLength));
    std::memcpy(chars, s.data(), length);
  }
  // The usable length: a stored length byte above 128 is clamped.
  int Length() const { return std::min<int>(length, kMaxLength); }
};
static_assert(sizeof(ANSILower_or_upperStr_type) == 129);
static_assert(offsetof(ANSILower_or_upperStr_type, chars) == 1);

}  // namespace vx
