/*
 * Checks the number helpers with table-driven cases: abbreviating and expanding number lists,
 * picking the n-th number, month names, ordered insertion, flag selections, byte sizes, number
 * formats, ordinals, zero padding, number tests and code lists. Randomized round-trips use fixed
 * seeds, so any failure repeats. Tests whose output depends on separators or month names use the
 * EnUsSettings fixture. One test compares against a tab-separated data file and expects exactly
 * 500 rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/UString.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {
namespace {

using Lines = std::vector<std::u16string>;

// Converting to a vector lets EXPECT_EQ compare whole lists and print them on failure.
TStringList ListOf(const Lines& lines) {
  TStringList list;
  for (const std::u16string& line : lines) list.Add(line);
  return list;
}

Lines LinesOf(const TStringList& list) {
  Lines out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// UTF-8 text makes UTF-16 inputs readable in failure messages.
std::string Show(std::u16string_view s) { return Utf16ToUtf8(s); }

// Both the process-wide and the user's settings pinned to en-US.
class EnUsSettings : public ::testing::Test {
 protected:
  // Both settings are saved before being overwritten, because the code under test reads
  // UserDefaultFormatSettings directly. TearDown puts both back so later tests see the original
  // settings.
  void SetUp() override {
    savedDefault_ = FormatSettings();
    savedUser_ = UserDefaultFormatSettings;
    SetFormatSettings(EnUsFormatSettings());
    UserDefaultFormatSettings = EnUsFormatSettings();
  }
  void TearDown() override {
    SetFormatSettings(savedDefault_);
    UserDefaultFormatSettings = savedUser_;
  }

 private:
  TFormatSettings savedDefault_, savedUser_;
};

// ======================= number lists =======================

TEST(NumberLists, Abbreviating) {
  struct Case {
    Lines lines;
    std::u16string_view want;
  };
  // Trace of "1,3,4,5,7": 1 is written, 3 starts "3-", 4 and 5 extend it, and 7 closes it as
  // "5,7", giving "1,3-5,7". The INT32_MAX case shows that previous + 1 does not overflow.
  const Case cases[] = {
      {{u"1", u"2", u"3", u"5"}, u"1-3,5"},
      {{u"1", u"2"}, u"1,2"},  // a run of two is never written with "-"
      {{u"1", u"2", u"3"}, u"1-3"},
      {{u"1", u"2", u"4"}, u"1,2,4"},
      {{u"1", u"3", u"4", u"5", u"7"}, u"1,3-5,7"},
      {{u"5", u"3"}, u"5,3"},
      {{u"1", u"1"}, u"1,1"},
      {{}, u""},
      {{u"7"}, u"7"},
      {{u"1", u"2", u"3", u"x"}, u"1-3"},  // the run closes at the last integer line
      {{u"x", u"1", u"", u"2", u"3", u"4.0"}, u"1-3"},
      {{u"2147483646", u"2147483647"}, u"2147483646,2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(HumanAbbreviatedNumberListString(ListOf(c.lines)), c.want);
  EXPECT_EQ(HumanAbbreviatedNumberListString(TArray_Of_integer{1, 2, 3, 5}, 10), u"11-13,15");
  // Offset 5 is added to each value: 1 becomes 6 and -2 becomes 3.
  EXPECT_EQ(LinesOf(*TArrayOfIntegersToStringlist({1, -2}, 5)), (Lines{u"6", u"3"}));
}

TEST(NumberLists, Expanding) {
  struct Case {
    std::u16string_view list, want;
  };
  // Blanks and letters are dropped, and a reversed range writes nothing. "99999999999-3" fails
  // because its start does not read.
  const Case cases[] = {
      {u"1-3,5", u"1,2,3,5"}, {u"5,1-3", u"5,1,2,3"}, {u"3-1", u""},  {u"1, 2", u"1,2"},
      {u"1 - 3", u"3"},  // the end must follow the "-" directly
      {u"a1b,2", u"1,2"},     {u"", u""},               {u"7", u"7"}, {u"99999999999-3", u""},
      // Past the cap the whole expansion is refused.
      {u"1-2000000000", u""}, {u"5,1-2000000000", u""}, {u"0-2147483647", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(HumanAbbreviatedNumberListStringExpanded(c.list), c.want) << Show(c.list);

  // Offset 1 is subtracted from each number read.
  EXPECT_EQ(HumanAbbreviatedNumberListStringAsIntegers(u"1-3,5", 1), (TArray_Of_integer{0, 1, 2, 4}));
  EXPECT_EQ(HumanAbbreviatedNumberListStringAsIntegers(u"5,1-3", 0), (TArray_Of_integer{5, 1, 2, 3}));
  EXPECT_EQ(HumanAbbreviatedNumberListStringAsIntegers(u"2-,x,3-1", 0), TArray_Of_integer{});  // no end, no number
  EXPECT_EQ(HumanAbbreviatedNumberListStringAsIntegers(u"-2", 0), (TArray_Of_integer{0, 1, 2}));
  // Exactly a million numbers fit under the cap, and one more refuses the whole list.
  EXPECT_EQ(HumanAbbreviatedNumberListStringAsIntegers(u"1-1000000", 0).size(), size_t{kMaxExpandedNumbers});
  EXPECT_TRUE(HumanAbbreviatedNumberListStringAsIntegers(u"1-1000000,7", 0).empty());
}

// A plain reference: sorted distinct numbers grouped into runs.
std::u16string RunsOf(const std::vector<int>& sorted) {
  std::u16string out;
  for (size_t i = 0; i < sorted.size();) {
    size_t j = i;
    while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
    if (!out.empty()) out += u',';
    if (j - i >= 2) {
      out += IntToStr(sorted[i]) + u"-" + IntToStr(sorted[j]);
    } else {
      for (size_t k = i; k <= j; ++k) out += (k > i ? u"," : u"") + IntToStr(sorted[k]);
    }
    i = j + 1;
  }
  return out;
}

TEST(NumberLists, AbbreviatingAndExpandingAreInverse) {
  // Each round draws up to 19 numbers from 0…39; the set removes duplicates and sorts them.
  std::mt19937 random(1234);
  for (int round = 0; round < 2000; ++round) {
    std::set<int> chosen;
    const int n = static_cast<int>(random() % 20);
    for (int i = 0; i < n; ++i) chosen.insert(static_cast<int>(random() % 40));
    const std::vector<int> sorted(chosen.begin(), chosen.end());
    TStringList lines;
    std::u16string joined;
    for (int v : sorted) {
      lines.Add(IntToStr(v));
      joined += (joined.empty() ? u"" : u",") + IntToStr(v);
    }
    const std::u16string abbreviated = HumanAbbreviatedNumberListString(lines);
    ASSERT_EQ(abbreviated, RunsOf(sorted));
    ASSERT_EQ(HumanAbbreviatedNumberListStringExpanded(abbreviated), joined) << Show(abbreviated);
    // Expanding then abbreviating again is stable.
    const std::unique_ptr<TStringList> again = StringListFromString(u',', joined);
    // Splitting the joined text back into lines and abbreviating again must give the same text.
    ASSERT_EQ(HumanAbbreviatedNumberListString(*again), abbreviated);
  }
}

TEST(NumberLists, NthNumber) {
  struct Case {
    std::u16string_view list;
    int32_t n;
    std::u16string_view want;
  };
  // An n of 1 or less picks the first number, and any n past the count picks the last, 9.
  const Case cases[] = {{u"2-4,9", 3, u"4"},  {u"2-4,9", 10, u"9"}, {u"2-4,9", 0, u"2"},
                        {u"2-4,9", 1, u"2"},  {u"2-4,9", 4, u"9"},  {u"2-4,9", INT_MIN, u"2"},
                        {u"2-4,9", INT_MAX, u"9"}, {u"", 1, u""},  {u" 7 ", 1, u"7"}};
  for (const Case& c : cases) EXPECT_EQ(ANumberInHumanString(c.list, c.n), c.want) << Show(c.list) << " " << c.n;
}

TEST_F(EnUsSettings, MonthNames) {
  EXPECT_EQ(HumanAbbreviatedNumberListStringToMonths(u"01-03,12"), u"Jan-Mar,Dec");
  // Only the first "01" is replaced.
  EXPECT_EQ(HumanAbbreviatedNumberListStringToMonths(u"01,01"), u"Jan,01");
  EXPECT_EQ(HumanAbbreviatedNumberListStringToMonths(u"1,13"), u"1,13");
}

TEST(NumberLists, ForcingAnItemIn) {
  struct Case {
    Lines lines;
    int32_t n;
    Lines want;
  };
  const Case cases[] = {
      {{u"1", u"5", u"9"}, 7, {u"1", u"5", u"7", u"9"}},
      {{u"1", u"5", u"9"}, 5, {u"1", u"5", u"9"}},
      {{u"1", u"5", u"9"}, 0, {u"0", u"1", u"5", u"9"}},
      {{u"1", u"5", u"9"}, 12, {u"1", u"5", u"9", u"12"}},
      {{}, 3, {u"3"}},
  };
  for (const Case& c : cases) {
    TStringList list = ListOf(c.lines);
    ForceItemsToInclude(list, c.n);
    EXPECT_EQ(LinesOf(list), c.want) << c.n;
  }
  TStringList bad = ListOf({u"1", u"x", u"9"});
  // StrToInt throws on "x" before any insertion point for 5 is found.
  EXPECT_THROW(ForceItemsToInclude(bad, 5), EConvertError);
}

TEST(NumberLists, RangeSelections) {
  struct Case {
    std::u16string_view typed;
    bool indices;
    std::vector<int> marked;
  };
  // Each vector starts as six true flags, so every expected set also checks the clearing. In " 2 -
  // 3 ,x, 5", the sides are trimmed to give indices 1–2, "x" is skipped and 5 gives index 4.
  const Case cases[] = {
      {u"2,4-5", false, {1, 3, 4}},
      {u"9", false, {5}},             // clamped to the last element
      {u"0", false, {0}},             // and to the first
      {u"-3", false, {1, 2}},         // "-n" starts at index 1
      {u"-3", true, {1, 2, 3}},
      {u"-0", true, {}},
      {u" 2 - 3 ,x, 5", false, {1, 2, 4}},
      {u"2-", false, {}},
      {u"4-2", false, {}},
      {u"", false, {}},
      {u"1-99999999999", false, {}},  // a side that does not read marks nothing
      {u"-2147483648", false, {}},
      {u"0-2147483647", true, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    std::vector<bool> selected(6, true);
    ConvertStringToRangeOfBoolean(c.typed, c.indices, selected);
    std::vector<int> got;
    for (size_t i = 0; i < selected.size(); ++i)
      if (selected[i]) got.push_back(static_cast<int>(i));
    EXPECT_EQ(got, c.marked) << Show(c.typed);
  }
  std::vector<bool> empty;
  ConvertStringToRangeOfBoolean(u"1-3", true, empty);
  EXPECT_TRUE(empty.empty());
}

// ======================= numbers as text =======================

TEST(NumbersAsText, ByteSizes) {
  struct Case {
    int64_t bytes;
    std::u16string_view want;
  };
  // Thresholds are strict, so 8388608 is still shown in Kb and 1 << 33 in Mb. INT64_MAX / 2^30 is
  // 8589934591. Negative sizes fall through to bytes.
  const Case cases[] = {
      {8388608, u"8192Kb"},         {8388609, u"8Mb"},           {1048576, u"1048576bytes"},
      {1048577, u"1024Kb"},         {0, u"0bytes"},              {-5, u"-5bytes"},
      {int64_t{1} << 33, u"8192Mb"}, {(int64_t{1} << 33) + 1, u"8Gb"}, {INT64_MAX, u"8589934591Gb"},
      {INT64_MIN, u"-9223372036854775808bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueToByteStr(c.bytes), c.want) << c.bytes;
}

TEST_F(EnUsSettings, LargeNumbersPValuesAndDecimals) {
  // 1000 is not above 1000, so it keeps no suffix and shows a separator. 1000001 is divided twice
  // to 1.000001, giving "1.0M".
  EXPECT_EQ(EasiestNRepresentationOfLargeNumber(1000), u"1,000");
  EXPECT_EQ(EasiestNRepresentationOfLargeNumber(1500), u"1.5K");
  EXPECT_EQ(EasiestNRepresentationOfLargeNumber(1000001), u"1.0M");
  EXPECT_EQ(EasiestNRepresentationOfLargeNumber(2e12f), u"2.0Yikes");
  EXPECT_EQ(EasiestNRepresentationOfLargeNumber(-5000), u"-5,000");  // negatives are not divided
  EXPECT_FALSE(EasiestNRepresentationOfLargeNumber(std::numeric_limits<float>::infinity()).empty());

  struct PCase {
    long double p;
    std::u16string_view want;
  };
  // 0.0312 and 0.0499 lie outside every snap band and keep their digits. 1.00001e-7 lies within
  // one ten-thousandth of 1e-7 and snaps to it.
  const PCase pcases[] = {{0.049999L, u"0.05"},  {0.0312L, u"0.0312"}, {1, u"1."},    {0, u"0."},
                          {0.1000099L, u"0.1"},  {1.00001e-7L, u"0.0000001"},     {0.5L, u"0.5"},
                          {0.05000049L, u"0.05"}, {0.0499L, u"0.0499"}};
  for (const PCase& c : pcases) EXPECT_EQ(PValueStr(c.p), c.want) << static_cast<double>(c.p);

  EXPECT_EQ(FormattedWithDecimals(1234.56f, 2, true, false), u"1,234.56");
  // Zero decimals round 1234.56 to 1235; "%" is appended without scaling.
  EXPECT_EQ(FormattedWithDecimals(1234.56f, 0, false, true), u"1235%");  // not scaled
  EXPECT_EQ(FormattedWithDecimals(1234.56f, -1, false, false), u"1235");
  EXPECT_EQ(FormattedWithDecimals(0.25f, 18, false, false), u"0.250000000000000000");
  EXPECT_EQ(FormattedWithDecimals(0.25f, INT_MAX, false, false), u"0.250000000000000000");
}

// Values in human forms against Python's decimal, rounding the exact value
// half away from zero (tools/make_string_library_cases.py).
TEST_F(EnUsSettings, FormsAgreeWithPythonDecimal) {
  // Columns are form, value, decimals, thousands flag and expected text. Rows starting with "#"
  // are skipped, and "large" rows go to EasiestNRepresentationOfLargeNumber. The value is read as
  // a double, then narrowed to float like the functions take.
  std::ifstream in(VX_TESTDATA_DIR "/strings/number_formats.tsv");
  ASSERT_TRUE(in.good());
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string form, value, decimals, thousands, want;
    std::getline(row, form, '\t');
    std::getline(row, value, '\t');
    std::getline(row, decimals, '\t');
    std::getline(row, thousands, '\t');
    std::getline(row, want, '\t');
    const auto v = static_cast<float>(std::stod(value));
    const std::u16string got = form == "large" ? EasiestNRepresentationOfLargeNumber(v)
                                               : FormattedWithDecimals(v, std::stoi(decimals), thousands == "1", false);
    EXPECT_EQ(Show(got), want) << line;
    ++rows;
  }
  // An exact row count makes a truncated data file fail.
  EXPECT_EQ(rows, 500);
}

TEST(NumbersAsText, OrdinalsAndLeftZeros) {
  struct Case {
    int32_t n;
    std::u16string_view want;
  };
  // Negatives use the absolute value: -11 gives "th" and -22 gives "nd". INT_MIN ends in 48, so it
  // gives "th".
  const Case ordinals[] = {{1, u"%dst"},   {2, u"%dnd"},   {3, u"%drd"},   {4, u"%dth"},    {11, u"%dth"},
                           {12, u"%dth"},  {13, u"%dth"},  {21, u"%dst"},  {22, u"%dnd"},   {111, u"%dth"},
                           {112, u"%dth"}, {113, u"%dth"}, {101, u"%dst"}, {-1, u"%dst"},   {-11, u"%dth"},
                           {-22, u"%dnd"}, {0, u"%dth"},   {INT_MIN, u"%dth"}, {INT_MAX, u"%dth"}};
  for (const Case& c : ordinals) EXPECT_EQ(OrdinalFormatOf(c.n), c.want) << c.n;

  struct Zeros {
    int32_t width, n;
    std::u16string_view want;
  };
  // The minus sign counts toward width, and a negative width acts as 0.
  const Zeros zeros[] = {{5, -42, u"-0042"}, {5, 42, u"00042"}, {2, 123, u"123"}, {0, 7, u"7"}, {1, 7, u"7"},
                         {-3, 7, u"7"},      {3, INT_MIN, u"-2147483648"},        {4, -1, u"-001"}};
  for (const Zeros& z : zeros) EXPECT_EQ(WithLeftZeros(z.width, z.n), z.want) << z.width << " " << z.n;
  EXPECT_EQ(WithLeftZeros(INT_MAX, 1).size(), size_t{kMaxLeftZerosWidth});
}

TEST(NumbersAsText, TestsAndExtraction) {
  struct Case {
    std::u16string_view s;
    bool number;
    std::u16string_view digits;
  };
  // "2147483648" overflows, but its all-digit text still counts as a number. "$1FFFFFFFF" passes
  // 32 bits, so only its ASCII digit "1" stays. Arabic-Indic digits count as a number but are not
  // ASCII digits, so none stay.
  const Case cases[] = {
      {u"1,234.5%", true, u"12345"}, {u"-5", true, u"-5"},       {u"-5.0", false, u"50"},
      {u"", true, u""},              {u" -12", true, u" -12"},   {u"12 ", false, u"12"},
      {u"\u0661\u0662", true, u""}, {u"1a", false, u"1"},        {u"2147483648", true, u"2147483648"},
      // Hexadecimal integers read as the run-time library reads them.
      {u"$FF", true, u"$FF"},        {u"-0x1f", true, u"-0x1f"}, {u"$FFFFFFFF", true, u"$FFFFFFFF"},
      {u"$1FFFFFFFF", false, u"1"},  {u"$", false, u""},         {u"$G", false, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsANumber(c.s), c.number) << Show(c.s);
    EXPECT_EQ(DigitsOnlyOf(c.s), c.digits) << Show(c.s);
  }

  EXPECT_EQ(IntegerInsideSquareBrackets(u"file[12]"), 12);
  EXPECT_EQ(IntegerInsideSquareBrackets(u"a[7]b[9]"), 7);
  EXPECT_EQ(IntegerInsideSquareBrackets(u"none"), 0);
  // The scan stops before the last character, so only "1" is read.
  EXPECT_EQ(IntegerInsideSquareBrackets(u"[12"), 1);  // the text's last character is never taken
  EXPECT_THROW(IntegerInsideSquareBrackets(u"[x]"), EConvertError);
  EXPECT_THROW(IntegerInsideSquareBrackets(u"["), EConvertError);

  struct At {
    int32_t start, want;
  };
  // For "ab1c2", start 4 skips "c" and finds "2" at position 5. Starts below 1 act as 1.
  for (const At& a : {At{1, 3}, {3, 3}, {4, 5}, {5, 5}, {6, -1}, {0, 3}, {-5, 3}, {INT_MAX, -1}, {INT_MIN, 3}})
    EXPECT_EQ(PositionOfNumberInString(u"ab1c2", a.start), a.want) << a.start;
  EXPECT_EQ(PositionOfNumberInString(u"", 1), -1);
}

TEST(CodeLists, BothEncodingsRoundTrip) {
  EXPECT_EQ(PwdToNumStr(u"AB"), u"65,66,");
  EXPECT_EQ(FromNumStr(u"65,66,"), u"AB");
  EXPECT_EQ(ToHexNumStr(u"AB"), u"41,42,");
  EXPECT_EQ(FromHexNumStr(u"41,42,"), u"AB");
  // Code units above FF keep all their digits.
  EXPECT_EQ(ToHexNumStr(u"\u4E00A\u0100"), u"4E00,41,100,");
  EXPECT_EQ(FromHexNumStr(u"4E00,41,100,"), u"\u4E00A\u0100");
  // Pieces that do not read, or name no code unit, are skipped; text after
  // the last comma is ignored.
  EXPECT_EQ(FromNumStr(u"65,x,70000,-1,,66,67"), u"AB");
  // "zz" is not hex, 10000 is above FFFF and "42" has no closing comma, so only "A" remains.
  EXPECT_EQ(FromHexNumStr(u"41,zz,10000,42"), u"A");
  EXPECT_EQ(FromNumStr(u""), u"");

  std::mt19937 random(99);
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    // Any code unit, surrogates included, must survive both encodings, since each unit is encoded
    // on its own.
    for (int i = static_cast<int>(random() % 12); i > 0; --i) text += static_cast<char16_t>(random() % 0x10000);
    ASSERT_EQ(FromNumStr(PwdToNumStr(text)), text);
    ASSERT_EQ(FromHexNumStr(ToHexNumStr(text)), text);
  }
}

}  // namespace
}  // namespace vx
