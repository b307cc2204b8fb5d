#pragma once
// Little-endian encoding of fixed-size numbers, for the field-by-field
// readers and writers of stored records.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vx {

namespace byteorder_detail {
template <size_t N>
struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using type = uint8_t; };
template <> struct UnsignedOfSize<2> { using type = uint16_t; };
template <> struct UnsignedOfSize<4> { using type = uint32_t; };
template <> struct UnsignedOfSize<8> { using type = uint64_t; };
}  // namespace byteorder_detail

// Writes `value` (an integer, enumeration or IEEE float) as sizeof(T) bytes,
// least significant first.
template <class T>
void PutLE(uint8_t* out, T value) {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  using U = typename byteorder_detail::UnsignedOfSize<sizeof(T)>::type;
  const U bits = std::bit_cast<U>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Reads sizeof(T) bytes written by PutLE.
template <class T>
T GetLE(const uint8_t* in) {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  using U = typename byteorder_detail::UnsignedOfSize<sizeof(T)>::type;
  U bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<U>(bits | static_cast<U>(static_cast<U>(in[i]) << (8 * i)));
  return std::bit_cast<T>(bits);
}

}  // namespace vx
