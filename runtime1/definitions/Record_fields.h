#pragma once
// Field-by-field encoding of fixed-layout stored records.
//
// A record type lists its stored fields once, in a VisitFields(visitor, rec)
// overload that names every field with its byte offset; the record declares
// its stored size as `kStoredSize`. The same list drives the encoder, the
// decoder and any inspection visitor, so the layout is written down once.
// Fields that are not listed (padding, reserved bytes, slots that held
// pointers or strings in memory) are written as zero and ignored on reading.
//
// Stored forms: integers, floats and enumerations little-endian in their own
// size; a Boolean one byte (non-zero is true; written as 0 or 1); a SmallSet
// its mask; a std::array its elements one after another; a record with a
// VisitFields overload its own layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/ByteOrder.h"
#include "platform/SmallSet.h"
#include "platform/Stream.h"

namespace vx {

namespace record_fields_detail {

template <class T>
struct IsSmallSet : std::false_type {};
template <class E, class B>
struct IsSmallSet<SmallSet<E, B>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
concept StoredRecord = requires { T::kStoredSize; };

}  // namespace record_fields_detail

// The number of bytes a field of type T takes in a stored record.
template <class T>
constexpr size_t StoredSizeOf() {
  using namespace record_fields_detail;
  if constexpr (StoredRecord<T>) {
    return T::kStoredSize;
  } else if constexpr (IsStdArray<T>::value) {
    return std::tuple_size_v<T> * StoredSizeOf<typename T::value_type>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return 1;
  } else {
    return sizeof(T);
  }
}

// Encodes fields into a buffer of the record's stored size.
class FieldWriter {
 public:
  explicit FieldWriter(uint8_t* out) : out_(out) {}

  template <class T>
  void operator()(size_t offset, const T& value, const char* /*name*/) {
    Put(out_ + offset, value);
  }

 private:
  template <class T>
  static void Put(uint8_t* at, const T& value) {
    using namespace record_fields_detail;
    if constexpr (StoredRecord<T>) {
      FieldWriter nested(at);
      VisitFields(nested, const_cast<T&>(value));
    } else if constexpr (IsStdArray<T>::value) {
      constexpr size_t step = StoredSizeOf<typename T::value_type>();
      for (size_t i = 0; i < value.size(); ++i) Put(at + i * step, value[i]);
    } else if constexpr (std::is_same_v<T, bool>) {
      *at = value ? 1 : 0;
    } else if constexpr (IsSmallSet<T>::value) {
      PutLE(at, value.ToBits());
    } else {
      PutLE(at, value);
    }
  }

  uint8_t* out_;
};

// Decodes fields from a buffer of the record's stored size.
class FieldReader {
 public:
  explicit FieldReader(const uint8_t* in) : in_(in) {}

  template <class T>
  void operator()(size_t offset, T& value, const char* /*name*/) {
    Get(in_ + offset, value);
  }

 private:
  template <class T>
  static void Get(const uint8_t* at, T& value) {
    using namespace record_fields_detail;
    if constexpr (StoredRecord<T>) {
      FieldReader nested(at);
      VisitFields(nested, value);
    } else if constexpr (IsStdArray<T>::value) {
      constexpr size_t step = StoredSizeOf<typename T::value_type>();
      for (size_t i = 0; i < value.size(); ++i) Get(at + i * step, value[i]);
    } else if constexpr (std::is_same_v<T, bool>) {
      value = *at != 0;
    } else if constexpr (IsSmallSet<T>::value) {
      value = T::FromBits(GetLE<decltype(value.ToBits())>(at));
    } else {
      value = GetLE<T>(at);
    }
  }

  const uint8_t* in_;
};

// The stored bytes of `rec`; everything the record does not list is zero.
template <class R>
void StoreRecord(const R& rec, uint8_t* out) {
  std::memset(out, 0, R::kStoredSize);
  FieldWriter writer(out);
  VisitFields(writer, const_cast<R&>(rec));
}

template <class R>
std::array<uint8_t, R::kStoredSize> StoredBytes(const R& rec) {
  std::array<uint8_t, R::kStoredSize> bytes{};
  StoreRecord(rec, bytes.data());
  return bytes;
}

// The record held by `in` (R::kStoredSize bytes); in-memory-only fields are
// left empty.
template <class R>
R LoadRecord(const uint8_t* in) {
  R rec{};
  FieldReader reader(in);
  VisitFields(reader, rec);
  return rec;
}

// Reads one stored record from the stream: false (and `rec` untouched) when
// fewer than R::kStoredSize bytes remain.
template <class R>
bool ReadRecord(TStream& stream, R& rec) {
  std::array<uint8_t, R::kStoredSize> bytes{};
  if (stream.Read(bytes.data(), R::kStoredSize) != static_cast<int64_t>(R::kStoredSize)) return false;
  rec = LoadRecord<R>(bytes.data());
  return true;
}

// Writes one stored record; true when every byte was written.
template <class R>
bool WriteRecord(TStream& stream, const R& rec) {
  std::array<uint8_t, R::kStoredSize> bytes{};
  StoreRecord(rec, bytes.data());
  return stream.Write(bytes.data(), R::kStoredSize) == static_cast<int64_t>(R::kStoredSize);
}

}  // namespace vx
