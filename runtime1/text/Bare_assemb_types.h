#pragma once
// The letter lists that the 8-bit case routines of Bare_assemb take: a
// counted string of at most 128 bytes, one length byte then the bytes. The
// same 129 bytes are stored in the language records (spare_ANSI_lowers and
// spare_ANSI_uppers), so a list read from a stored record goes straight to
// CapitaliseABuffer and CutLowercaseWords.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vx {

struct ANSILower_or_upperStr_type {
  static constexpr int kMaxLength = 128;
  static constexpr size_t kStoredSize = 1 + kMaxLength;

  uint8_t length = 0;
  std::array<uint8_t, kMaxLength> chars{};

  ANSILower_or_upperStr_type() = default;
  // Keeps the first 128 bytes of `s`.
  explicit ANSILower_or_upperStr_type(std::string_view s) {
    length = static_cast<uint8_t>(std::min<size_t>(s.size(), kMaxLength));
    std::memcpy(chars.data(), s.data(), length);
  }
  // The usable length: a stored length byte above 128 is clamped.
  int Length() const { return std::min<int>(length, kMaxLength); }
  bool operator==(const ANSILower_or_upperStr_type&) const = default;
};

// The stored layout (see runtime1/definitions/Record_fields.h).
template <class V>
void VisitFields(V& v, ANSILower_or_upperStr_type& r) {
  v(0, r.length, "length");
  v(1, r.chars, "chars");
}

}  // namespace vx
