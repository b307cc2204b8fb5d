#pragma once
// A stored record as text: one "path=value" line per stored field, in layout
// order, driven by the record's own field list (Record_fields.h). Nested
// records give "path.field", arrays "path[i]". Values: integers and
// enumerations in decimal, sets as their bit mask, floats with six decimals,
// Booleans 0/1, UTF-16 text up to its first zero (printable ASCII as it
// stands, any other unit as \uXXXX), byte arrays in hex. For diagnostics and
// for comparing records with reference tables.
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime1/definitions/Record_fields.h"

namespace vx {

namespace record_text_detail {

template <class T>
struct IsU16Array : std::false_type {};
template <size_t N>
struct IsU16Array<std::array<char16_t, N>> : std::true_type {};
template <class T>
struct IsByteArray : std::false_type {};
template <size_t N>
struct IsByteArray<std::array<uint8_t, N>> : std::true_type {};

class FieldLister {
 public:
  FieldLister(std::string prefix, std::vector<std::string>& out) : prefix_(std::move(prefix)), out_(out) {}

  template <class T>
  void operator()(size_t /*offset*/, T& value, const char* name) {
    List(prefix_ + name, value);
  }

 private:
  template <class T>
  void List(const std::string& path, T& value) {
    using namespace record_fields_detail;
    if constexpr (StoredRecord<T>) {
      FieldLister nested(path + ".", out_);
      VisitFields(nested, value);
    } else if constexpr (IsU16Array<T>::value) {
      out_.push_back(path + "=" + Text(value));
    } else if constexpr (IsByteArray<T>::value) {
      std::string hex;
      for (uint8_t b : value) hex += Printed("%02x", b);
      out_.push_back(path + "=" + hex);
    } else if constexpr (IsStdArray<T>::value) {
      for (size_t i = 0; i < value.size(); ++i) List(path + "[" + std::to_string(i) + "]", value[i]);
    } else if constexpr (IsSmallSet<T>::value) {
      out_.push_back(path + "=" + std::to_string(value.ToBits()));
    } else if constexpr (std::is_floating_point_v<T>) {
      out_.push_back(path + "=" + Printed("%.6f", static_cast<double>(value)));
    } else if constexpr (std::is_enum_v<T>) {
      out_.push_back(path + "=" + std::to_string(static_cast<unsigned>(value)));
    } else {
      out_.push_back(path + "=" + std::to_string(+value));
    }
  }

  template <size_t N>
  static std::string Text(const std::array<char16_t, N>& units) {
    std::string text;
    for (char16_t c : units) {
      if (c == 0) break;
      text += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : Printed("\\u%04x", unsigned{c});
    }
    return text;
  }

  template <class... Args>
  static std::string Printed(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
  }

  std::string prefix_;
  std::vector<std::string>& out_;
};

}  // namespace record_text_detail

template <class R>
std::vector<std::string> RecordFieldLines(const R& rec) {
  std::vector<std::string> lines;
  record_text_detail::FieldLister lister("", lines);
  VisitFields(lister, const_cast<R&>(rec));
  return lines;
}

}  // namespace vx
