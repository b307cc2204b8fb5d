/*
 * Converts numbers to and from UTF-16 text: a printf-like Format with typed arguments, the
 * FloatToStrF styles (general, exponent, fixed, number, currency), FormatFloat picture strings,
 * and parsers for integers and floats. Each float is first expanded to its exact decimal digits by
 * snprintf, rounded in decimal (half away from zero) by RoundDecimal, and only then laid out by
 * one of the text builders, so rounding follows the exact binary value. FormatParser reads the
 * format once, left to right, taking arguments in order or by explicit index, and throws
 * EConvertError on any mismatch. The Try parsers report failure with false; StrToInt and
 * StrToFloat throw instead, and the Def variants return the caller's default.
 */
#include "platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx {
namespace {

// The run-time library converts floats to at most 18 significant digits.
constexpr int kMaxPrecision = 18;
// Passed as the decimals limit when only the significant-digit count should limit rounding; a
// double's exponent is never below -323, so exponent + 9999 always exceeds any precision.
constexpr int kNoDecimalLimit = 9999;

// A float as decimal digits: value = 0.d1d2d3... x 10^exponent. `digits`
// holds no trailing zeros; empty digits mean zero.
struct Decimal {
  bool negative = false;
  // NaN and infinity carry no digits; `negative` keeps the sign bit even for zero and NaN, and
  // each text builder decides whether to show it.
  bool nan = false;
  bool infinite = false;
  std::string digits;
  // Example: 123.45 is digits "12345" with exponent 3; 0.05 is digits "5" with exponent -1.
  int exponent = 0;
  bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Resetting the exponent gives every zero the same representation, so IsZero alone decides.
  if (d.digits.empty()) d.exponent = 0;
}

// The exact decimal expansion of a double (glibc prints it exactly; 767
// significant digits cover every double, denormals included).
Decimal ExactDecimal(double v) {
  Decimal d;
  // signbit also catches -0.0, which compares equal to 0 and so returns below with the sign set.
  d.negative = std::signbit(v);
  if (std::isnan(v)) {
    d.nan = true;
    return d;
  }
  if (std::isinf(v)) {
    d.infinite = true;
    return d;
  }
  if (v == 0) return d;
  char buf[800];
  // %.767e prints one digit, the point, 767 more digits, then 'e' with a signed exponent, which
  // fits in 800 bytes.
  std::snprintf(buf, sizeof buf, "%.767e", std::fabs(v));
  const char* e = std::strchr(buf, 'e');
  d.digits.push_back(buf[0]);
  // buf[1] is the point, so it is skipped; everything up to 'e' is fractional digits.
  d.digits.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
  // %e uses the d.ddd form, and adding 1 converts to this struct's 0.ddd form: 123.45 prints as
  // 1.2345...e+02, giving exponent 3.
  d.exponent = std::atoi(e + 1) + 1;
  TrimTrailingZeros(d);
  return d;
}

// Keeps at most `precision` significant digits and `decimals` digits after
// the point, rounding half away from zero.
void RoundDecimal(Decimal& d, int precision, int decimals) {
  if (d.IsZero()) return;
  // keep is how many leading digits survive. Example: "12345", exponent 3, decimals 1 gives keep
  // 4; digit[4] is '5', so the result is "1235", i.e. 123.5.
  const long keep = std::min<long>(precision, static_cast<long>(d.exponent) + decimals);
  if (keep >= static_cast<long>(d.digits.size())) return;
  // A negative keep means the first digit lies more than one place past the last kept decimal, so
  // the value rounds to zero outright.
  if (keep < 0) {
    d.digits.clear();
    TrimTrailingZeros(d);
    return;
  }
  // Only the first dropped digit decides, and since the digits are the exact expansion, a '5' here
  // is at least half; the sign is untouched, so halves round away from zero.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    // Every kept digit was 9, or keep was 0. Example: 9.96 to 2 digits leaves "99", which empties,
    // giving "1" with exponent 2, i.e. 10. Likewise 0.006 at 2 decimals has keep 0, which becomes
    // "1" with exponent -1, i.e. 0.01.
    if (d.digits.empty()) {
      d.digits = "1";
      d.exponent += 1;
    } else {
      d.digits.back() = static_cast<char>(d.digits.back() + 1);
    }
  }
  TrimTrailingZeros(d);
}

Decimal RoundedDecimal(double v, int precision, int decimals) {
  Decimal d = ExactDecimal(v);
  // Precision is forced into 1..18 before rounding.
  RoundDecimal(d, std::clamp(precision, 1, kMaxPrecision), decimals);
  return d;
}

void AppendAscii(std::u16string& out, std::string_view s) {
  // Each byte goes through unsigned char, so bytes map to code units 0–255 with no sign extension.
  for (char c : s) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

// Digits of the integer part (empty for values below 1).
std::string IntegerDigits(const Decimal& d) {
  if (d.exponent <= 0) return {};
  std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.exponent)));
  // Places past the stored digits are zeros: digits "12" with exponent 4 give "1200".
  s.append(static_cast<size_t>(d.exponent) - s.size(), '0');
  return s;
}

// The first `count` digits after the point, padded with zeros.
std::string FractionDigits(const Decimal& d, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    // Position exponent + i in digits; negative or out-of-range positions are zeros. Example: "5"
    // with exponent -1 and count 3 reads positions -1, 0, 1, giving "050".
    const long at = static_cast<long>(d.exponent) + i;
    s.push_back(at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(at)] : '0');
  }
  return s;
}

void AppendGrouped(std::u16string& out, std::string_view digits, char16_t separator) {
  for (size_t i = 0; i < digits.size(); ++i) {
    out.push_back(static_cast<char16_t>(digits[i]));
    // left counts the digits still to come, so a separator follows each group of three counted
    // from the right: "1234567" becomes "1,234,567".
    const size_t left = digits.size() - 1 - i;
    if (left > 0 && left % 3 == 0) out.push_back(separator);
  }
}

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
  std::string digits = std::to_string(std::abs(exponent));
  // minDigits is a minimum width; longer exponents are never cut.
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  if (exponent < 0) return "-" + digits;
  return plusSign ? "+" + digits : digits;
}

std::u16string SpecialText(const Decimal& d) {
  // NaN ignores the sign bit.
  if (d.nan) return u"NAN";
  return d.negative ? u"-INF" : u"INF";
}

// Sign + digits for ffFixed and ffNumber (no sign for a value that rounded to zero).
std::u16string FixedText(const Decimal& d, int decimals, bool grouped, const TFormatSettings& s) {
  std::u16string out;
  // The IsZero check keeps -0.001 at two decimals as "0.00" rather than "-0.00".
  if (d.negative && !d.IsZero()) out.push_back(u'-');
  std::string integer = IntegerDigits(d);
  if (integer.empty()) integer = "0";
  if (grouped) {
    AppendGrouped(out, integer, s.ThousandSeparator);
  } else {
    AppendAscii(out, integer);
  }
  if (decimals > 0) {
    out.push_back(s.DecimalSeparator);
    AppendAscii(out, FractionDigits(d, decimals));
  }
  return out;
}

std::u16string GeneralText(const Decimal& d, int precision, int expDigits, const TFormatSettings& s) {
  if (d.IsZero()) return u"0";
  std::u16string out;
  if (d.negative) out.push_back(u'-');
  // Scientific form is used when the integer part needs more digits than the precision, or when
  // the value is below 0.0001 (exponent under -3). Example: 0.0001234 prints plainly, while
  // 0.00001234 prints as "1.234E-5".
  if (d.exponent > precision || d.exponent < -3) {
    out.push_back(static_cast<char16_t>(d.digits[0]));
    if (d.digits.size() > 1) {
      out.push_back(s.DecimalSeparator);
      AppendAscii(out, std::string_view(d.digits).substr(1));
    }
    out.push_back(u'E');
    // exponent - 1 converts back to the d.ddd form, and no plus sign is shown.
    AppendAscii(out, ExponentText(d.exponent - 1, expDigits, false));
    return out;
  }
  std::string integer = IntegerDigits(d);
  AppendAscii(out, integer.empty() ? "0" : integer);
  // Just enough decimals to show every stored digit; zero or negative when all digits fall in the
  // integer part.
  const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
  if (decimals > 0) {
    out.push_back(s.DecimalSeparator);
    AppendAscii(out, FractionDigits(d, decimals));
  }
  return out;
}

std::u16string ExponentFormText(const Decimal& d, int precision, int expDigits, const TFormatSettings& s) {
  std::u16string out;
  if (d.negative && !d.IsZero()) out.push_back(u'-');
  std::string digits = d.digits;
  // The digits were already rounded to `precision`, so this only pads with zeros; zero becomes all
  // '0' digits with exponent 0. Example: 1234.5 at precision 3 with 2 exponent digits gives
  // "1.23E+03".
  digits.resize(static_cast<size_t>(precision), '0');
  out.push_back(static_cast<char16_t>(digits[0]));
  if (precision > 1) {
    out.push_back(s.DecimalSeparator);
    AppendAscii(out, std::string_view(digits).substr(1));
  }
  out.push_back(u'E');
  AppendAscii(out, ExponentText(d.IsZero() ? 0 : d.exponent - 1, expDigits, true));
  return out;
}

std::u16string CurrencyText(const Decimal& d, int decimals, const TFormatSettings& s) {
  // In each layout, C is CurrencyString, N is the unsigned formatted number, and every other
  // character is copied. The settings index these tables modulo their sizes, so out-of-range
  // settings wrap around.
  static const char* const kPositive[] = {"CN", "NC", "C N", "N C"};
  static const char* const kNegative[] = {"(CN)", "-CN",  "C-N",  "CN-",  "(NC)",  "-NC",   "N-C",   "NC-",
                                          "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)"};
  Decimal magnitude = d;
  magnitude.negative = false;
  // The number is built without a sign because the negative layout supplies it: -1234.5 with
  // layout "(CN)" and 2 decimals gives "(", the currency string, "1,234.50", then ")".
  const std::u16string number = FixedText(magnitude, decimals, true, s);
  const bool negative = d.negative && !d.IsZero();
  const char* layout = negative ? kNegative[s.NegCurrFormat % 16] : kPositive[s.CurrencyFormat % 4];
  std::u16string out;
  for (const char* p = layout; *p; ++p) {
    if (*p == 'C') {
      out += s.CurrencyString;
    } else if (*p == 'N') {
      out += number;
    } else {
      out.push_back(static_cast<char16_t>(*p));
    }
  }
  return out;
}

// Integers keep all their digits (at most 20), so they are never rounded.
constexpr int kMaxIntegerDigits = 20;

std::u16string DecimalToText(const Decimal& exact, TFloatFormat format, int precision, int digits,
                             const TFormatSettings& s) {
  // Up to 20 digits are accepted here for integers; FloatToText and NumberText already cap floats
  // at 18.
  precision = std::clamp(precision, 1, kMaxIntegerDigits);
  // `digits` means the minimum exponent width (0..4) in the general and exponent forms, and the
  // number of decimals (0..18) in the fixed forms.
  const int expDigits = std::clamp(digits, 0, 4);
  const int decimals = std::clamp(digits, 0, kMaxPrecision);
  const bool fixedFamily = format == TFloatFormat::ffFixed || format == TFloatFormat::ffNumber ||
                           format == TFloatFormat::ffCurrency;
  if (exact.nan || exact.infinite) return SpecialText(exact);
  Decimal d = exact;
  // The fixed forms are limited by decimals; the others only by significant digits.
  RoundDecimal(d, precision, fixedFamily ? decimals : kNoDecimalLimit);
  // Fixed forms fall back to the general form when the integer part has
  // more digits than the precision allows.
  if (fixedFamily && d.exponent > precision) {
    // Rounded again from the exact value, with no decimals limit, rather than from d, which avoids
    // rounding twice.
    Decimal general = exact;
    RoundDecimal(general, precision, kNoDecimalLimit);
    return GeneralText(general, precision, 0, s);
  }
  switch (format) {
    case TFloatFormat::ffGeneral:
      return GeneralText(d, precision, expDigits, s);
    case TFloatFormat::ffExponent:
      return ExponentFormText(d, precision, expDigits, s);
    case TFloatFormat::ffFixed:
      return FixedText(d, decimals, false, s);
    case TFloatFormat::ffNumber:
      return FixedText(d, decimals, true, s);
    case TFloatFormat::ffCurrency:
      return CurrencyText(d, decimals, s);
  }
  // Reached only for a format value outside the listed enumerators.
  return {};
}

std::u16string FloatToText(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& s) {
  // Capping at 18 first means a double never shows more than 18 significant digits, even though
  // DecimalToText would allow 20.
  return DecimalToText(ExactDecimal(value), format, std::min(precision, kMaxPrecision), digits, s);
}

Decimal IntegerDecimal(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // The exponent is the digit count, and trimming keeps the value: 1200 becomes "12" with exponent
  // 4.
  d.exponent = static_cast<int>(d.digits.size());
  TrimTrailingZeros(d);
  return d;
}

// ---- FormatFloat pictures ----

bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

// Index just past the quoted text that starts at `i`.
size_t SkipQuoted(std::u16string_view p, size_t i) {
  const char16_t q = p[i];
  size_t j = i + 1;
  while (j < p.size() && p[j] != q) ++j;
  // An unterminated quote runs to the end, and the result is then p.size().
  return j < p.size() ? j + 1 : j;
}

// A semicolon inside quotes does not split. The result always has at least one section: "#;;0"
// gives "#", "", "0".
std::vector<std::u16string_view> SplitSections(std::u16string_view picture) {
  std::vector<std::u16string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < picture.size();) {
    if (IsQuote(picture[i])) {
      i = SkipQuoted(picture, i);
    } else if (picture[i] == u';') {
      sections.push_back(picture.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  sections.push_back(picture.substr(start));
  return sections;
}

bool IsExponentMark(std::u16string_view p, size_t i) {
  // E is an exponent mark only when followed by a sign; a bare E is literal text.
  return (p[i] == u'E' || p[i] == u'e') && i + 1 < p.size() && (p[i + 1] == u'+' || p[i + 1] == u'-');
}

struct PictureShape {
  int intPlaces = 0;   // digit placeholders before the point
  int intMin = 0;      // integer digits always shown
  int decPlaces = 0;   // placeholders after the point
  int decMin = 0;      // decimals always shown
  // Set by a comma anywhere in the section, not only between placeholders.
  bool thousands = false;
  bool scientific = false;
};

PictureShape ScanPicture(std::u16string_view p) {
  PictureShape shape;
  bool afterPoint = false;
  // firstZero is the index of the first '0' among the integer placeholders; intMin counts from it
  // to the point. Example: "#,##0.0#" gives intPlaces 4, intMin 1, decPlaces 2, decMin 1.
  int firstZero = -1;
  for (size_t i = 0; i < p.size();) {
    const char16_t c = p[i];
    if (IsQuote(c)) {
      i = SkipQuoted(p, i);
      continue;
    }
    if (c == u'0' || c == u'#') {
      if (afterPoint) {
        ++shape.decPlaces;
        // decMin ends up at the position of the last '0' after the point, so any '#' before that
        // position also always shows a digit.
        if (c == u'0') shape.decMin = shape.decPlaces;
      } else {
        if (c == u'0' && firstZero < 0) firstZero = shape.intPlaces;
        ++shape.intPlaces;
      }
    } else if (c == u'.') {
      afterPoint = true;
    } else if (c == u',') {
      shape.thousands = true;
    } else if (!shape.scientific && IsExponentMark(p, i)) {
      shape.scientific = true;
      // The mark and its sign are skipped, and the zeros after them set the exponent width, not
      // digit places.
      i += 2;
      while (i < p.size() && p[i] == u'0') ++i;
      continue;
    }
    ++i;
  }
  if (firstZero >= 0) shape.intMin = shape.intPlaces - firstZero;
  return shape;
}

// Writes one section with the digits prepared for it.
struct PictureDigits {
  std::string integer;  // already padded to the minimum
  std::string fraction; // already trimmed to what is shown
  int exponent = 0;     // scientific pictures only
};

void AppendPictureDigit(std::u16string& out, const std::string& integer, size_t position, bool thousands,
                        char16_t separator) {
  // position counts from the units digit (0) leftwards; a separator follows each digit whose
  // position is a nonzero multiple of 3.
  out.push_back(static_cast<char16_t>(integer[integer.size() - 1 - position]));
  if (thousands && position > 0 && position % 3 == 0) out.push_back(separator);
}

std::u16string RenderPicture(std::u16string_view p, const PictureShape& shape, const PictureDigits& digits,
                             const TFormatSettings& s) {
  std::u16string out;
  const size_t intLen = digits.integer.size();
  int intIndex = 0;
  int decIndex = 0;
  bool afterPoint = false;
  bool exponentDone = false;
  for (size_t i = 0; i < p.size();) {
    const char16_t c = p[i];
    if (IsQuote(c)) {
      const size_t end = SkipQuoted(p, i);
      // Quoted text is copied without its quotes; an unterminated quote copies to the end.
      const size_t close = (end > i + 1 && p[end - 1] == c) ? end - 1 : end;
      out.append(p.substr(i + 1, close - i - 1));
      i = end;
      continue;
    }
    if ((c == u'0' || c == u'#') && !afterPoint) {
      // position is this placeholder's rank counted from the units place.
      const size_t position = static_cast<size_t>(shape.intPlaces - 1 - intIndex);
      if (intIndex == 0) {
        // The leftmost placeholder also writes every integer digit beyond the picture's width, so
        // no digits are lost: "0" with 1234 writes all four digits.
        for (size_t q = intLen; q > position; --q) AppendPictureDigit(out, digits.integer, q - 1, shape.thousands, s.ThousandSeparator);
      } else if (position < intLen) {
        AppendPictureDigit(out, digits.integer, position, shape.thousands, s.ThousandSeparator);
      }
      ++intIndex;
    } else if (c == u'0' || c == u'#') {
      // The fraction is already trimmed, so placeholders past its end write nothing.
      if (decIndex < static_cast<int>(digits.fraction.size())) out.push_back(static_cast<char16_t>(digits.fraction[static_cast<size_t>(decIndex)]));
      ++decIndex;
    } else if (c == u'.' && !afterPoint) {
      afterPoint = true;
      // With no integer placeholders, the integer digits are written at the point.
      if (shape.intPlaces == 0) AppendAscii(out, digits.integer);
      // The separator appears only when decimals follow: "0.##" with 3 gives "3".
      if (!digits.fraction.empty()) out.push_back(s.DecimalSeparator);
    } else if (c == u',') {
      // Only switches grouping on.
    } else if (shape.scientific && !exponentDone && IsExponentMark(p, i)) {
      exponentDone = true;
      out.push_back(c);
      const bool plus = p[i + 1] == u'+';
      i += 2;
      int minDigits = 0;
      while (i < p.size() && p[i] == u'0') {
        ++minDigits;
        ++i;
      }
      // The exponent's minimum width is capped at 4.
      AppendAscii(out, ExponentText(digits.exponent, std::min(minDigits, 4), plus));
      continue;
    } else {
      out.push_back(c);
    }
    ++i;
  }
  return out;
}

PictureDigits FixedPictureDigits(const Decimal& d, const PictureShape& shape) {
  PictureDigits digits;
  digits.integer = IntegerDigits(d);
  if (static_cast<int>(digits.integer.size()) < shape.intMin) {
    // Pads to intMin with zeros: 0.5 with "0.0" has no integer digits, so it gets "0".
    digits.integer.insert(0, static_cast<size_t>(shape.intMin) - digits.integer.size(), '0');
  }
  digits.fraction = FractionDigits(d, shape.decPlaces);
  while (static_cast<int>(digits.fraction.size()) > shape.decMin && digits.fraction.back() == '0') digits.fraction.pop_back();
  return digits;
}

PictureDigits ScientificPictureDigits(const Decimal& d, const PictureShape& shape) {
  PictureDigits digits;
  std::string all = d.digits;
  // In scientific pictures every placeholder is a significant digit, and the first intPlaces of
  // them go before the point.
  const size_t total = static_cast<size_t>(shape.intPlaces + shape.decPlaces);
  if (all.size() < total) all.append(total - all.size(), '0');
  digits.integer = all.substr(0, static_cast<size_t>(shape.intPlaces));
  digits.fraction = all.substr(static_cast<size_t>(shape.intPlaces));
  while (static_cast<int>(digits.fraction.size()) > shape.decMin && digits.fraction.back() == '0') digits.fraction.pop_back();
  // The exponent is shifted so that intPlaces digits precede the point: 123.45 with "00.00E+00"
  // rounds to "1235", giving "12", "35", exponent 1, and the text "12.35E+01".
  digits.exponent = d.IsZero() ? 0 : d.exponent - shape.intPlaces;
  return digits;
}

Decimal RoundForPicture(double value, const PictureShape& shape) {
  // Scientific pictures round to the placeholder count in significant digits; fixed ones round to
  // decPlaces decimals, and never beyond 18 significant digits.
  if (shape.scientific) return RoundedDecimal(value, std::max(1, shape.intPlaces + shape.decPlaces), kNoDecimalLimit);
  return RoundedDecimal(value, kMaxPrecision, shape.decPlaces);
}

// ---- Format ----

[[noreturn]] void FormatError(std::u16string_view fmt) {
  // Used for every format or argument problem; the message quotes the whole format string.
  throw EConvertError(u"Format '" + std::u16string(fmt) + u"' invalid or incompatible with argument");
}

// Walks fmt_ once, copying literal characters to out_ and passing each '%' to Specifier. argIndex_
// advances for every argument consumed, including those taken by '*'. Run neither resets i_ nor
// out_, so each parser formats only once.
class FormatParser {
 public:
  // The arguments are copied into a vector so that "%n:" can index them.
  FormatParser(std::u16string_view fmt, std::initializer_list<FormatArg> args, const TFormatSettings& s)
      : fmt_(fmt), args_(args.begin(), args.end()), s_(s) {}

  std::u16string Run() {
    while (i_ < fmt_.size()) {
      const char16_t c = fmt_[i_++];
      if (c != u'%') {
        out_.push_back(c);
      } else {
        Specifier();
      }
    }
    return out_;
  }

 private:
  const FormatArg& NextArg() {
    // Asking past the last argument throws instead of reading out of range.
    if (argIndex_ >= args_.size()) FormatError(fmt_);
    return args_[argIndex_++];
  }

  // A number or "*"; -1 when neither is there.
  int Number() {
    if (i_ < fmt_.size() && fmt_[i_] == u'*') {
      ++i_;
      const FormatArg& a = NextArg();
      if (a.kind() != FormatArg::Kind::Integer) FormatError(fmt_);
      // A '*' value is clamped to [-1, 2^20], so a negative one acts as "absent".
      return static_cast<int>(std::clamp<int64_t>(a.AsInt(), -1, 1 << 20));
    }
    if (i_ >= fmt_.size() || fmt_[i_] < u'0' || fmt_[i_] > u'9') return -1;
    int n = 0;
    while (i_ < fmt_.size() && fmt_[i_] >= u'0' && fmt_[i_] <= u'9') {
      // Saturates at 2^20, so long digit runs cannot overflow.
      n = std::min(n * 10 + (fmt_[i_] - u'0'), 1 << 20);
      ++i_;
    }
    return n;
  }

  void Specifier() {
    // "%%" writes one percent sign and takes no argument.
    if (i_ < fmt_.size() && fmt_[i_] == u'%') {
      out_.push_back(u'%');
      ++i_;
      return;
    }
    int width = Number();
    if (i_ < fmt_.size() && fmt_[i_] == u':') {
      ++i_;
      // A number followed by ':' is a zero-based argument index, not a width: "%1:s" takes the
      // second argument, and later specifiers continue from there. A negative index becomes 0.
      argIndex_ = static_cast<size_t>(std::max(width, 0));
      width = -1;
    }
    bool left = false;
    if (i_ < fmt_.size() && fmt_[i_] == u'-') {
      left = true;
      ++i_;
    }
    // Reads the width here when no number preceded '-', or when that number was an index.
    if (width < 0) width = Number();
    int precision = -1;
    if (i_ < fmt_.size() && fmt_[i_] == u'.') {
      ++i_;
      // A '.' with no digits yields precision 0.
      precision = std::max(Number(), 0);
    }
    if (i_ >= fmt_.size()) FormatError(fmt_);
    // OR-ing 0x20 lowercases ASCII letters, so "%D" works the same as "%d".
    const char16_t type = static_cast<char16_t>(fmt_[i_++] | 0x20);
    std::u16string text = Convert(type, precision);
    // The width pads with spaces and never truncates.
    if (width > 0 && static_cast<int>(text.size()) < width) {
      const size_t pad = static_cast<size_t>(width) - text.size();
      if (left) {
        text.append(pad, u' ');
      } else {
        text.insert(0, pad, u' ');
      }
    }
    out_ += text;
  }

  const FormatArg& ArgOf(FormatArg::Kind kind) {
    const FormatArg& a = NextArg();
    if (a.kind() != kind) FormatError(fmt_);
    return a;
  }

  std::u16string Convert(char16_t type, int precision) {
    switch (type) {
      case u'd': {
        const FormatArg& a = ArgOf(FormatArg::Kind::Integer);
        // Arguments flagged Unsigned64 print as their raw uint64_t value.
        if (a.Unsigned64()) return PadDigits(std::to_string(static_cast<uint64_t>(a.AsInt())), precision, false);
        const int64_t v = a.AsInt();
        // Negating in unsigned arithmetic gives the correct magnitude even for INT64_MIN.
        const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return PadDigits(std::to_string(magnitude), precision, v < 0);
      }
      case u'u':
        return PadDigits(std::to_string(UnsignedOf(ArgOf(FormatArg::Kind::Integer))), precision, false);
      case u'x': {
        // For 'x', the precision is a minimum count of hex digits.
        std::u16string hex = IntToHexBits(UnsignedOf(ArgOf(FormatArg::Kind::Integer)), std::max(precision, 0));
        return hex;
      }
      case u'e':
        // Default precision 15 and a minimum exponent width of 3: 1234.5 with "%e" gives
        // "1.23450000000000E+003".
        return NumberText(TFloatFormat::ffExponent, std::min(precision < 0 ? 15 : precision, kMaxPrecision), 3);
      case u'f':
        // Precision -1 lets NumberText choose the most digits the argument's kind holds.
        return NumberText(TFloatFormat::ffFixed, -1, precision < 0 ? 2 : precision);
      case u'g':
        return NumberText(TFloatFormat::ffGeneral, std::min(precision < 0 ? 15 : precision, kMaxPrecision), 3);
      case u'n':
        return NumberText(TFloatFormat::ffNumber, -1, precision < 0 ? 2 : precision);
      case u'm':
        // Without an explicit precision, currency takes its decimals from CurrencyDecimals.
        return NumberText(TFloatFormat::ffCurrency, -1, precision < 0 ? s_.CurrencyDecimals : precision);
      case u's': {
        std::u16string_view str = ArgOf(FormatArg::Kind::String).AsString();
        // For strings, the precision is the maximum length kept.
        if (precision >= 0 && static_cast<size_t>(precision) < str.size()) str = str.substr(0, static_cast<size_t>(precision));
        return std::u16string(str);
      }
      case u'p':
        // Pads to two hex digits per pointer byte.
        return IntToHexBits(reinterpret_cast<uintptr_t>(ArgOf(FormatArg::Kind::Pointer).AsPointer()),
                            static_cast<int>(sizeof(void*) * 2));
      default:
        FormatError(fmt_);
    }
  }

  // A float argument, or an integer (shown with all its digits). A
  // precision of -1 means the most digits the argument's kind holds.
  std::u16string NumberText(TFloatFormat format, int precision, int digits) {
    const FormatArg& a = NextArg();
    if (a.kind() == FormatArg::Kind::Float) {
      // Floats default to 18 significant digits; integers default to 20, so every digit of an
      // integer is kept.
      return DecimalToText(ExactDecimal(a.AsFloat()), format, precision < 0 ? kMaxPrecision : precision, digits, s_);
    }
    if (a.kind() != FormatArg::Kind::Integer) FormatError(fmt_);
    const bool negative = !a.Unsigned64() && a.AsInt() < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(a.AsInt()) : static_cast<uint64_t>(a.AsInt());
    return DecimalToText(IntegerDecimal(magnitude, negative), format, precision < 0 ? kMaxIntegerDigits : precision,
                         digits, s_);
  }

  static uint64_t UnsignedOf(const FormatArg& a) {
    // Non-wide integers are reinterpreted as 32-bit unsigned, so -1 prints as 4294967295.
    return a.Wide() ? static_cast<uint64_t>(a.AsInt()) : static_cast<uint32_t>(a.AsInt());
  }

  static std::u16string PadDigits(std::string digits, int precision, bool negative) {
    // The precision is a minimum digit count, with the sign outside the padding: -5 with precision
    // 3 gives "-005".
    if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    std::u16string out = negative ? u"-" : u"";
    AppendAscii(out, digits);
    return out;
  }

  std::u16string_view fmt_;
  std::vector<FormatArg> args_;
  // Held by reference, so the settings must outlive the parser.
  const TFormatSettings& s_;
  size_t i_ = 0;
  size_t argIndex_ = 0;
  std::u16string out_;
};

}  // namespace

std::u16string Format(std::u16string_view fmt, std::initializer_list<FormatArg> args) {
  return Format(fmt, args, FormatSettings());
}

std::u16string Format(std::u16string_view fmt, std::initializer_list<FormatArg> args, const TFormatSettings& settings) {
  return FormatParser(fmt, args, settings).Run();
}

std::u16string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  return FloatToText(value, format, precision, digits, FormatSettings());
}

std::u16string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                           const TFormatSettings& settings) {
  return FloatToText(value, format, precision, digits, settings);
}

std::u16string FloatToStr(double value) { return FloatToStr(value, FormatSettings()); }

std::u16string FloatToStr(double value, const TFormatSettings& settings) {
  // General form with 15 significant digits and no minimum exponent width.
  return FloatToText(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

std::u16string FormatFloat(std::u16string_view picture, double value) {
  return FormatFloat(picture, value, FormatSettings());
}

std::u16string FormatFloat(std::u16string_view picture, double value, const TFormatSettings& settings) {
  // An empty picture falls back to FloatToStr.
  if (picture.empty()) return FloatToStr(value, settings);
  // NaN and infinity ignore the picture.
  if (std::isnan(value) || std::isinf(value)) return SpecialText(ExactDecimal(value));
  const std::vector<std::u16string_view> sections = SplitSections(picture);
  // An empty or missing negative or zero section falls back to the first.
  const auto section = [&](size_t n) { return n < sections.size() && !sections[n].empty() ? sections[n] : sections[0]; };
  // Section 0 is for positive values, 1 for negative, 2 for zero; -0.0 compares equal to 0 and
  // uses section 2.
  size_t chosen = value > 0 ? 0 : value < 0 ? 1 : 2;
  std::u16string_view p = section(chosen);
  PictureShape shape = ScanPicture(p);
  Decimal d = RoundForPicture(value, shape);
  if (d.IsZero() && chosen != 2) {
    // A value that rounds to zero is shown by the zero section.
    chosen = 2;
    p = section(2);
    shape = ScanPicture(p);
    // The digits are reset so that the zero section sees an exact zero.
    d = Decimal{};
  }
  // A minus sign is added only when there is no explicit negative section, since such a section
  // writes its own sign text. Example: -0.004 with "0.00" rounds to zero, uses the zero section,
  // and prints "0.00" with no minus.
  const bool minus = chosen == 1 && (sections.size() < 2 || sections[1].empty());
  std::u16string out = minus ? u"-" : u"";
  out += RenderPicture(p, shape, shape.scientific ? ScientificPictureDigits(d, shape) : FixedPictureDigits(d, shape),
                       settings);
  return out;
}

std::u16string IntToHexBits(uint64_t value, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  std::u16string out;
  // do/while, so zero still yields "0".
  do {
    out.insert(out.begin(), static_cast<char16_t>(kHex[value & 15]));
    value >>= 4;
  } while (value != 0);
  // digits is a minimum width clamped to 0..64; longer values are never cut.
  const size_t want = static_cast<size_t>(std::clamp(digits, 0, 64));
  if (out.size() < want) out.insert(0, want - out.size(), u'0');
  return out;
}

bool TryStrToInt64(std::u16string_view text, int64_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  unsigned base = 10;
  // '$' or "0x" selects hex.
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digits after it fails.
  if (i >= text.size()) return false;
  uint64_t magnitude = 0;
  // The negative limit is 2^63, so INT64_MIN parses while +2^63 does not.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    unsigned digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (base == 16 && c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else if (base == 16 && c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else {
      return false;
    }
    // Checks that magnitude * base + digit stays within limit before computing it, so the
    // arithmetic itself never overflows.
    if (magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  // Unsigned negation then a cast turns the magnitude 2^63 into INT64_MIN.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

bool TryStrToInt(std::u16string_view text, int32_t& value) {
  int64_t v;
  // Parses as 64 bits, then range-checks: "$FFFFFFFF" is 4294967295 and fails here.
  if (!TryStrToInt64(text, v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(std::u16string_view text) {
  int32_t v;
  if (!TryStrToInt(text, v)) throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid integer value");
  return v;
}

int32_t StrToIntDef(std::u16string_view text, int32_t def) {
  int32_t v;
  return TryStrToInt(text, v) ? v : def;
}

int64_t StrToInt64Def(std::u16string_view text, int64_t def) {
  int64_t v;
  return TryStrToInt64(text, v) ? v : def;
}

bool TryStrToFloat(std::u16string_view text, double& value) { return TryStrToFloat(text, value, FormatSettings()); }

bool TryStrToFloat(std::u16string_view text, double& value, const TFormatSettings& settings) {
  const std::u16string t = Trim(text);
  std::string ascii;
  bool negative = false;
  size_t i = 0;
  // The sign is taken here, so from_chars only ever sees an unsigned number.
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
  bool sawDigit = false;
  bool sawPoint = false;
  bool sawExponent = false;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (c >= u'0' && c <= u'9') {
      sawDigit = true;
      ascii.push_back(static_cast<char>(c));
    } else if (c == settings.DecimalSeparator && !sawPoint && !sawExponent) {
      sawPoint = true;
      ascii.push_back('.');
    } else if ((c == u'e' || c == u'E') && sawDigit && !sawExponent) {
      sawExponent = true;
      ascii.push_back('e');
      if (i + 1 < t.size() && (t[i + 1] == u'+' || t[i + 1] == u'-')) ascii.push_back(static_cast<char>(t[++i]));
    } else {
      return false;
    }
  }
  if (!sawDigit) return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  // from_chars must consume everything and stay in range: "1e" stops after "1" and fails.
  if (ec != std::errc() || end != ascii.data() + ascii.size()) return false;
  value = negative ? -v : v;
  return true;
}

double StrToFloat(std::u16string_view text) {
  double v;
  // Throws EConvertError with the text quoted, where TryStrToFloat would return false.
  if (!TryStrToFloat(text, v)) throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid floating point value");
  return v;
}

double StrToFloatDef(std::u16string_view text, double def) {
  double v;
  return TryStrToFloat(text, v) ? v : def;
}

}  // namespace vx
