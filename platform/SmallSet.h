#pragma once
// A set over a small enumeration, stored as a bit mask: member n is bit n.
// It stands in for the language's "set of <enumeration>" type, whose stored
// form is that same mask (one byte for up to eight members).
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vx {

template <class E, class Bits = uint8_t>
class SmallSet {
  static_assert(std::is_enum_v<E>, "SmallSet is a set over an enumeration");
  static_assert(std::is_unsigned_v<Bits>, "the mask must be an unsigned integer");

 public:
  constexpr SmallSet() = default;
  constexpr SmallSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }

  // The set whose mask is `bits`, as read from a stored byte. Bits beyond the
  // enumeration's members are kept, so a stored value is written back unchanged.
  static constexpr SmallSet FromBits(Bits bits) {
    SmallSet s;
    s.bits_ = bits;
    return s;
  }
  constexpr Bits ToBits() const { return bits_; }

  constexpr bool Contains(E m) const { return (bits_ & Mask(m)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Include(E m) { bits_ = static_cast<Bits>(bits_ | Mask(m)); }
  constexpr void Exclude(E m) { bits_ = static_cast<Bits>(bits_ & ~Mask(m)); }

  friend constexpr SmallSet operator+(SmallSet a, SmallSet b) { return FromBits(static_cast<Bits>(a.bits_ | b.bits_)); }
  friend constexpr SmallSet operator-(SmallSet a, SmallSet b) { return FromBits(static_cast<Bits>(a.bits_ & ~b.bits_)); }
  friend constexpr SmallSet operator*(SmallSet a, SmallSet b) { return FromBits(static_cast<Bits>(a.bits_ & b.bits_)); }
  friend constexpr bool operator==(SmallSet a, SmallSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr Bits Mask(E m) {
    auto n = static_cast<unsigned>(m);
    return n < sizeof(Bits) * 8 ? static_cast<Bits>(Bits{1} << n) : Bits{0};
  }
  Bits bits_ = 0;
};

}  // namespace vx
