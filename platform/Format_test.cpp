/*
 * Checks FormatFloat pictures, FloatToStr, Format specifiers, integer and float parsing, and
 * IntToHex against fixed expected strings. Most checks pass an explicit en-US record, or a copy
 * with changed separators, so the process-wide settings cannot change their results; the exception
 * test uses the process-wide overloads. The last test reads a generated tab-separated table and
 * runs each row through Format, FormatFloat or FormatDateTime.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx {
namespace {

// Converts to UTF-8 so that gtest can compare with narrow literals and print readable failures.
std::string U8(const std::u16string& s) { return Utf16ToUtf8(s); }

struct PictureCase {
  const char16_t* picture;
  double value;
  const char* expected;
};

// Pictures and results as the run-time library documents them, plus the
// literal, padding and rounding rules around them.
TEST(FormatFloat, PicturesGiveTheLibrarysResults) {
  const TFormatSettings en = EnUsFormatSettings();
  const PictureCase cases[] = {
      {u"", 1234, "1234"},
      {u"", -1234, "-1234"},
      {u"", 0.5, "0.5"},
      {u"", 0, "0"},
      {u"0", 1234, "1234"},
      {u"0", -1234, "-1234"},
      {u"0", 0.5, "1"},
      {u"0", 0, "0"},
      {u"0.00", 1234, "1234.00"},
      {u"0.00", 0.5, "0.50"},
      {u"#.##", 1234, "1234"},
      {u"#.##", 0.5, ".5"},
      {u"#.##", 0, ""},
      {u"#,##0.00", 1234, "1,234.00"},
      {u"#,##0.00", -1234, "-1,234.00"},
      {u"#,##0.00", 0, "0.00"},
      {u"#,##0.00;(#,##0.00)", 1234, "1,234.00"},
      {u"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"},
      {u"#,##0.00;;Zero", 1234, "1,234.00"},
      {u"#,##0.00;;Zero", -1234, "-1,234.00"},
      {u"#,##0.00;;Zero", 0, "Zero"},
      {u"0.000E+00", 1234, "1.234E+03"},
      {u"0.000E+00", -1234, "-1.234E+03"},
      {u"0.000E+00", 0.5, "5.000E-01"},
      {u"0.000E+00", 0, "0.000E+00"},
      {u"#.###E-0", 1234, "1.234E3"},
      {u"#.###E-0", 0.5, "5E-1"},
      {u"#.###E-0", 0, "0E0"},
      // Literals, quoted text, leading zeros, grouping of long numbers.
      {u"00-00", 1234, "12-34"},
      {u"\"$\"#,##0", 1234567, "$1,234,567"},
      {u"'n=' 000", 7, "n= 007"},
      {u"#,##0", 1234567890123.0, "1,234,567,890,123"},
      // Half away from zero, on the exact binary value.
      {u"0.00", 0.125, "0.13"},
      {u"0.00", -0.125, "-0.13"},
      {u"0", 2.5, "3"},
      {u"0.00", 1.005, "1.00"},  // 1.005 is 1.00499999999999989... in binary
      {u"0.0", 0.05, "0.1"},
      {u"#,##0.00", 999.995, "1,000.00"},
      // A value that rounds to zero is shown by the zero section, unsigned.
      {u"#,##0.00", -0.001, "0.00"},
      {u"0.0;(0.0);nil", -0.01, "nil"},
  };
  for (const auto& c : cases) {
    // The picture and value are streamed after a failure so the failing row can be identified.
    EXPECT_EQ(U8(FormatFloat(c.picture, c.value, en)), c.expected) << U8(c.picture) << " " << c.value;
  }
  // The picture keeps its "," and "." meanings; only the output separators change, so 1234567.891
  // gives "1.234.567,89".
  TFormatSettings de = en;
  de.DecimalSeparator = u',';
  de.ThousandSeparator = u'.';
  EXPECT_EQ(U8(FormatFloat(u"#,##0.00", 1234567.891, de)), "1.234.567,89");
}

TEST(FloatToStr, FifteenSignificantDigitsAndExponentRule) {
  const TFormatSettings en = EnUsFormatSettings();
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.1, "0.1"},     {0.1 + 0.2, "0.3"},      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},            {-2.5, "-2.5"},
      {0, "0"},         {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},   {1.5e300, "1.5E300"},    {0.0001, "0.0001"},
      {0.00001, "1E-5"}, {-1.25e-7, "-1.25E-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(U8(FloatToStr(c.value, en)), c.expected) << c.value;
  // NaN and infinities give words instead of digits.
  EXPECT_EQ(U8(FloatToStr(std::numeric_limits<double>::quiet_NaN(), en)), "NAN");
  EXPECT_EQ(U8(FloatToStr(-std::numeric_limits<double>::infinity(), en)), "-INF");
}

TEST(Format, SpecifiersWidthsAndIndexes) {
  const TFormatSettings en = EnUsFormatSettings();
  // Binds the en-US record so each check below passes only the format and its arguments.
  const auto f = [&](std::u16string_view fmt, std::initializer_list<FormatArg> args) { return U8(Format(fmt, args, en)); };
  EXPECT_EQ(f(u"%s found in %s", {u"cat", u"a.txt"}), "cat found in a.txt");
  EXPECT_EQ(f(u"[%5s|%-5s|%.2s]", {u"abc", u"abc", u"abc"}), "[  abc|abc  |ab]");
  EXPECT_EQ(f(u"%s", {std::u16string(u"x")}), "x");
  EXPECT_EQ(f(u"%s%s", {u'a', u'b'}), "ab");
  enum Small : uint8_t { small_seven = 7 };
  // The uint8_t-based enum goes through the enum constructor and becomes 7. The 64-bit shift is
  // marked wide and prints all its digits.
  EXPECT_EQ(f(u"%d %d %d", {-42, int64_t{1} << 40, small_seven}), "-42 1099511627776 7");
  // Precision is the minimum digit count and does not include the sign, so -500 gives "-0500".
  // Width then pads with spaces, so 42 gives " 0042". 2015 keeps all four digits under ".2".
  EXPECT_EQ(f(u"%.4d|%5.4d|%5.4d|%.2d|%.2d", {-500, -500, 42, 5, 2015}), "-0500|-0500| 0042|05|2015");
  // A plain -1 is a 32-bit int, so %u and %x show its 32-bit pattern: 4294967295 and FFFFFFFF.
  EXPECT_EQ(f(u"%u %x %.8x %x", {-1, 255, 255, -1}), "4294967295 FF 000000FF FFFFFFFF");
  EXPECT_EQ(f(u"%x", {int64_t{-1}}), "FFFFFFFFFFFFFFFF");
  // The uint64_t constructor sets Unsigned64, so %d prints the full unsigned value instead of -1.
  EXPECT_EQ(f(u"%d", {uint64_t{18446744073709551615ULL}}), "18446744073709551615");
  // %n defaults to 2 decimals. A precision of 0 rounds half away from zero: 1234567.5 gives
  // 1,234,568 and 999.5 gives 1,000. The "K" after %.1n is literal text.
  EXPECT_EQ(f(u"%n|%0.n|%.0n|%.1nK", {1234.5, 1234567.5, 999.5, 1.25}), "1,234.50|1,234,568|1,000|1.3K");
  EXPECT_EQ(f(u"%f|%1.3f|%4.1f|%.0f", {2.0, 12.3456, 3.14159, 2.5}), "2.00|12.346| 3.1|3");
  // -0.0004 rounds to zero at 3 decimals and is printed without a minus sign.
  EXPECT_EQ(f(u"%1.3f %%", {-0.0004}), "0.000 %");
  // %e defaults to 15 significant digits and a three-digit exponent; ".3" cuts 1234.5 to 1.23.
  EXPECT_EQ(f(u"%e|%.3e|%e", {1234.5, 1234.5, 0.0}), "1.23450000000000E+003|1.23E+003|0.00000000000000E+000");
  EXPECT_EQ(f(u"%g|%g|%.5g", {1234.5, 0.1, 1234.5678}), "1234.5|0.1|1234.6");
  EXPECT_EQ(f(u"%m|%m", {1234.5, -1234.5}), "$1,234.50|($1,234.50)");
  EXPECT_EQ(f(u"%d%%", {5}), "5%");
  // "%1:s" takes b and "%0:s" takes a. The plain %s then continues after the last index used and
  // takes b again.
  EXPECT_EQ(f(u"%1:s %0:s %s", {u"a", u"b"}), "b a b");
  // Each "*" takes the next argument: width 5 for 42, left-aligned width 4 for 7, then precision 1
  // for 2.25, which rounds half away to 2.3.
  EXPECT_EQ(f(u"[%*d|%-*d|%.*f]", {5, 42, 4, 7, 1, 2.25}), "[   42|7   |2.3]");
  EXPECT_EQ(f(u"no args", {}), "no args");
  // Integers for number specifiers keep every digit.
  EXPECT_EQ(f(u"%0.n|%.2n|%.1f|%m", {int64_t{9007199254740993}, -5, 7, 12}),
            "9,007,199,254,740,993|-5.00|7.0|$12.00");
  // The unsigned 64-bit maximum is grouped in full, with no detour through double.
  EXPECT_EQ(f(u"%0.n", {uint64_t{18446744073709551615ULL}}), "18,446,744,073,709,551,615");

  // Positive layout 3 puts the currency string after the number with a space. With layout 8 the
  // negative value comes out as "-1 234,50 €".
  TFormatSettings fr = en;
  fr.DecimalSeparator = u',';
  fr.ThousandSeparator = u' ';
  fr.CurrencyString = u"€";
  fr.CurrencyFormat = 3;
  fr.NegCurrFormat = 8;
  EXPECT_EQ(U8(Format(u"%n %m %m", {1234567.25, 1234.5, -1234.5}, fr)), "1 234 567,25 1 234,50 € -1 234,50 €");
}

// These calls use the process-wide settings; a wrong argument type, an unknown type letter, a
// trailing "%" and a missing argument all raise.
TEST(Format, MismatchedOrMissingArgumentsRaise) {
  EXPECT_THROW(Format(u"%d", {u"x"}), EConvertError);
  EXPECT_THROW(Format(u"%s", {5}), EConvertError);
  EXPECT_THROW(Format(u"%f", {u"5"}), EConvertError);
  EXPECT_THROW(Format(u"%q", {5}), EConvertError);
  EXPECT_THROW(Format(u"50%", {}), EConvertError);
  EXPECT_THROW(Format(u"%s %s", {u"a"}), EConvertError);
  try {
    Format(u"%d", {u"x"});
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    // Pins the exact message text given for a mismatch.
    EXPECT_EQ(U8(e.Message()), "Format '%d' invalid or incompatible with argument");
  }
}

TEST(Conversions, IntegersFloatsAndHex) {
  const struct {
    const char16_t* text;
    bool ok;
    int32_t value;
  } ints[] = {{u"12", true, 12},          {u"  -7", true, -7},    {u"+3", true, 3},
              {u"$FF", true, 255},        {u"0x1f", true, 31},    {u"-2147483648", true, INT32_MIN},
              {u"2147483648", false, 0},  {u"12 ", false, 0},     {u"", false, 0},
              {u"-", false, 0},           {u"1.0", false, 0},     {u"$", false, 0}};
  for (const auto& c : ints) {
    int32_t v = 0;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << U8(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value) << U8(c.text);
    }
  }
  EXPECT_EQ(StrToIntDef(u"zz", -1), -1);
  EXPECT_EQ(StrToInt64Def(u"9223372036854775807", 0), INT64_MAX);
  // One past the int64 maximum falls back to the default.
  EXPECT_EQ(StrToInt64Def(u"9223372036854775808", 0), 0);
  EXPECT_THROW(StrToInt(u"x"), EConvertError);

  EXPECT_DOUBLE_EQ(StrToFloat(u" -2.5e3 "), -2500);
  EXPECT_DOUBLE_EQ(StrToFloat(u".5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef(u"1,5", -1), -1);  // grouping is not accepted
  // The words inf and nan are rejected, as are an exponent with no digits and a repeated sign or
  // point.
  for (const char16_t* bad : {u"", u"abc", u"inf", u"nan", u"1e", u"--1", u"1.2.3"}) {
    double v;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << U8(bad);
  }
  TFormatSettings de = EnUsFormatSettings();
  de.DecimalSeparator = u',';
  double v = 0;
  EXPECT_TRUE(TryStrToFloat(u"1,5", v, de));
  EXPECT_DOUBLE_EQ(v, 1.5);

  EXPECT_EQ(U8(IntToHex(255, 4)), "00FF");
  // A plain -1 is a 32-bit int, so it shows eight digits even though 2 were asked for. An int64_t
  // of -2 shows sixteen digits with a minimum of 0.
  EXPECT_EQ(U8(IntToHex(-1, 2)), "FFFFFFFF");
  EXPECT_EQ(U8(IntToHex(int64_t{-2}, 0)), "FFFFFFFFFFFFFFFE");
}

// The generated table: floats checked against Python's decimal module and
// dates against its datetime module (tools/make_format_cases.py).
TEST(FormatTable, MatchesIndependentOracle) {
  // VX_TESTDATA_DIR must be defined by the build. Each line has four tab-separated columns: kind,
  // format, value and expected text. The last column runs to the end of the line.
  std::ifstream in(VX_TESTDATA_DIR "/format/cases.tsv");
  ASSERT_TRUE(in) << "missing testdata/format/cases.tsv";
  const TFormatSettings en = EnUsFormatSettings();
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    std::string cols[4];
    size_t start = 0;
    for (int c = 0; c < 4; ++c) {
      const size_t tab = c < 3 ? line.find('\t', start) : line.size();
      cols[c] = line.substr(start, tab - start);
      start = tab + 1;
    }
    double value = 0;
    std::from_chars(cols[2].data(), cols[2].data() + cols[2].size(), value);
    const std::u16string fmt = Utf8ToUtf16(cols[1]);
    std::u16string got;
    // "fmt" passes the value as one double argument to Format, "pic" uses it as a FormatFloat
    // picture value, and any other kind treats it as a date-time.
    if (cols[0] == "fmt") {
      got = Format(fmt, {value}, en);
    } else if (cols[0] == "pic") {
      got = FormatFloat(fmt, value, en);
    } else {
      got = FormatDateTime(fmt, value, en);
    }
    EXPECT_EQ(U8(got), cols[3]) << line;
    ++checked;
  }
  // Requiring more than 2000 rows catches a truncated or nearly empty table, which would otherwise
  // pass.
  EXPECT_GT(checked, 2000);
}

}  // namespace
}  // namespace vx
