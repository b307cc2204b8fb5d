#pragma once
// Number formatting and parsing with the run-time library's rules: Format
// with its % specifiers, FloatToText and FormatFloat pictures, integer and
// float conversions. Every routine that depends on separators takes an
// optional TFormatSettings; without one the process-wide settings apply.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Export.h"
#include "platform/FormatSettings.h"

namespace vx {

// One argument of Format. Integers of up to 32 bits keep that width, so %x
// and %u of a negative 32-bit value show its 32-bit pattern.
class VX_EXPORT FormatArg {
 public:
  enum class Kind { Integer, Float, String, Pointer };

  template <std::integral T>
  FormatArg(T v) : kind_(Kind::Integer), int_(static_cast<int64_t>(v)), wide_(sizeof(T) > 4) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= 8) unsigned64_ = true;
  }
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
  FormatArg(char16_t c) : kind_(Kind::String), isChar_(true), c16_(c) {}
  FormatArg(double v) : kind_(Kind::Float), float_(v) {}
  FormatArg(float v) : kind_(Kind::Float), float_(v) {}
  FormatArg(long double v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}
  FormatArg(std::u16string_view s) : kind_(Kind::String), str_(s) {}
  FormatArg(const std::u16string& s) : kind_(Kind::String), str_(s) {}
  FormatArg(const char16_t* s) : kind_(Kind::String), str_(s ? std::u16string_view(s) : std::u16string_view()) {}
  FormatArg(const void* p) : kind_(Kind::Pointer), ptr_(p) {}
  FormatArg(const char*) = delete;  // 8-bit text must be converted first
  Kind kind() const { return kind_; }
  int64_t AsInt() const { return int_; }
  bool Wide() const { return wide_; }
  bool Unsigned64() const { return unsigned64_; }
  double AsFloat() const { return float_; }
  std::u16string_view AsString() const { return isChar_ ? std::u16string_view(&c16_, 1) : str_; }
  const void* AsPointer() const { return ptr_; }

 private:
  Kind kind_;
  int64_t int_ = 0;
  bool wide_ = false;
  bool unsigned64_ = false;
  double float_ = 0;
  std::u16string_view str_;
  const void* ptr_ = nullptr;
  bool isChar_ = false;
  char16_t c16_ = 0;
};

// Delphi-style formatting: "%" [index ":"] ["-"] [width] ["." precision] type,
// with width and precision also given as "*" (taken from the arguments).
// Types: d u x (integers; precision = minimum digits), e f g n m (floats; f
// and n default to 2 decimals, n and m group thousands, m is money; an
// integer argument is accepted too and keeps all its digits), s
// (strings; precision = maximum length), p (pointer), and %% for "%".
// Raises EConvertError when a specifier does not match its argument or an
// argument is missing.
VX_EXPORT std::u16string Format(std::u16string_view fmt, std::initializer_list<FormatArg> args);
VX_EXPORT std::u16string Format(std::u16string_view fmt, std::initializer_list<FormatArg> args,
                                const TFormatSettings& settings);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// A float in one of the run-time library's formats. `precision` is the
// number of significant digits (at most 18), `digits` the exponent's minimum
// digits (ffGeneral, ffExponent) or the number of decimals (others).
VX_EXPORT std::u16string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
VX_EXPORT std::u16string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                                     const TFormatSettings& settings);

// General format with 15 significant digits: 0.1, 1E20, 1E-5.
VX_EXPORT std::u16string FloatToStr(double value);
VX_EXPORT std::u16string FloatToStr(double value, const TFormatSettings& settings);

// A float through a picture: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal point, "," thousands grouping, "E+" "E-" "e+"
// "e-" scientific, quoted text kept, up to three sections separated by ";"
// (positive; negative; zero). Rounds half away from zero.
VX_EXPORT std::u16string FormatFloat(std::u16string_view picture, double value);
VX_EXPORT std::u16string FormatFloat(std::u16string_view picture, double value, const TFormatSettings& settings);

// Upper-case hexadecimal with at least `digits` digits; a negative value
// shows the bit pattern of its own width (IntToHex(-1, 2) is "FFFFFFFF").
VX_EXPORT std::u16string IntToHexBits(uint64_t value, int digits);
template <std::integral T>
std::u16string IntToHex(T value, int digits) {
  return IntToHexBits(static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value)), digits);
}

// Decimal or "$"/"0x"-prefixed hexadecimal integers with optional sign and
// surrounding blanks, as the run-time library reads them.
VX_EXPORT bool TryStrToInt(std::u16string_view text, int32_t& value);
VX_EXPORT bool TryStrToInt64(std::u16string_view text, int64_t& value);
VX_EXPORT int32_t StrToInt(std::u16string_view text);  // raises EConvertError
VX_EXPORT int32_t StrToIntDef(std::u16string_view text, int32_t def);
VX_EXPORT int64_t StrToInt64Def(std::u16string_view text, int64_t def);

// Floats with the settings' decimal separator, optional sign, exponent and
// surrounding blanks. Thousands separators are not accepted.
VX_EXPORT bool TryStrToFloat(std::u16string_view text, double& value);
VX_EXPORT bool TryStrToFloat(std::u16string_view text, double& value, const TFormatSettings& settings);
VX_EXPORT double StrToFloat(std::u16string_view text);  // raises EConvertError
VX_EXPORT double StrToFloatDef(std::u16string_view text, double def);

}  // namespace vx
