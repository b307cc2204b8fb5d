/*
 * Checks the page-setting routines against fixed data: the stored TVXPrinter_rec against golden
 * byte files, the conversions against reference tables made from exact arithmetic, and the setters
 * and text routines case by case. Fixture and Rows read files under VX_TESTDATA_DIR. FixtureRecord
 * builds the record those files describe, and Bytes turns any record into its stored bytes so
 * whole records compare at once. The locale test saves the user's LCID and puts it back at its
 * end.
 */
#include "runtime2/Printutilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Locales.h"
#include "platform/MemoryStream.h"
#include "platform/UString.h"
#include "runtime1/dates/EnUsSettingsTest.h"

namespace vx {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(VX_TESTDATA_DIR "/printing/" + name, std::ios::binary);
  // A missing file is reported without stopping the test; its empty string then fails the size or
  // row-count assertions that follow.
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

// The rows of a reference table from tools/make_printing_reference.py, each
// split at TABs and blanks.
std::vector<std::vector<std::string>> Rows(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(Fixture(name));
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines starting with '#' are skipped; istream_iterator splits the rest on any
    // whitespace, TABs included.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    rows.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
  }
  return rows;
}

// Text that does not parse gives 0; nothing here reports it.
float Single(const std::string& s) { return std::strtof(s.c_str(), nullptr); }
int32_t Int(const std::string& s) { return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10)); }
auto Units(const std::string& s) { return static_cast<TPrint_measurement_units>(Int(s)); }

// Reads up to the first zero, so it relies on the terminator that CopyLine always leaves.
std::u16string LineText(const eightywidechar& line) { return std::u16string(line.data()); }

// ---- the stored record ----

void PutText(printer_name_field& field, std::u16string_view text) {
  // Writes no terminator; the fields of a newly built record are already zero, which ends the
  // text.
  std::copy(text.begin(), text.end(), field.begin());
}

// The values that tools/make_printing_reference.py packs.
TVXPrinter_rec FixtureRecord() {
  // A negative top margin, a tiny bottom one, a footer that fills all 80 units and a non-ASCII
  // printer name reach the edges of the stored form.
  TVXPrinter_rec r;
  PutText(r.nome, u"LaserJet 5 (\u00fcber)");
  PutText(r.driver, u"PCL6");
  PutText(r.port, u"LPT1:");
  r.PrinterPrint_to_Width = 3900;
  r.PrinterPrint_to_height = 5400;
  r.ScreenPixelsPerPolegada = 96;
  r.DotsPerInch = 600;
  r.print_area_MM = {0, 0, 216, 279};
  r.print_to_area_MM = {25, 25, 191, 254};
  r.print_to_area = {600, 600, 4500, 6000};
  r.print_area_in_print_dots = {0, 0, 5100, 6600};
  r.current_papersize = {216, 279};
  r.PrintToScreenRatio = 6.25f;
  r.HeaderWanted = true;
  SetHeader(r, u"Printed <date>");
  SetFooter(r, std::u16string(80, u'p'));
  r.LeftMargin = 1.0f;
  r.RightMargin = 2.5f;
  r.TopMargin = -0.75f;
  r.BottomMargin = 1e-3f;
  r.units = pmu_centimetres;
  r.monochrome = true;
  r.orientation = landscape;
  return r;
}

std::string Bytes(const TVXPrinter_rec& r) {
  const auto bytes = StoredBytes(r);
  return std::string(bytes.begin(), bytes.end());
}

TEST(TVXPrinter_rec, GoldenBytesAndRoundTrip) {
  const std::string in = Fixture("TVXPrinter_rec.in.bin");
  const std::string out = Fixture("TVXPrinter_rec.out.bin");
  ASSERT_EQ(in.size(), TVXPrinter_rec::kStoredSize);
  ASSERT_EQ(out.size(), TVXPrinter_rec::kStoredSize);
  EXPECT_EQ(Bytes(FixtureRecord()), out);

  // Booleans stored as 2 read as true and are written back as 1.
  const auto read = LoadRecord<TVXPrinter_rec>(reinterpret_cast<const uint8_t*>(in.data()));
  EXPECT_TRUE(read.HeaderWanted && read.monochrome && !read.FooterWanted);
  EXPECT_EQ(read.units, pmu_centimetres);
  EXPECT_EQ(read.orientation, landscape);
  EXPECT_EQ(read.print_to_area, (TRect{600, 600, 4500, 6000}));
  EXPECT_EQ(LineText(read.Header), u"Printed <date>");
  EXPECT_EQ(std::u16string(read.nome.data()), u"LaserJet 5 (\u00fcber)");
  // Writing the record read from in.bin reproduces out.bin exactly, so the booleans come back as
  // 1.
  EXPECT_EQ(Bytes(read), out);

  TMemoryStream stream;
  ASSERT_TRUE(WriteRecord(stream, FixtureRecord()));
  // Rewound so that the read starts at the record just written.
  stream.SetPosition(0);
  TVXPrinter_rec back;
  ASSERT_TRUE(ReadRecord(stream, back));
  EXPECT_EQ(Bytes(back), out);
  // A record cut short is not read.
  stream.SetSize(TVXPrinter_rec::kStoredSize - 1);
  stream.SetPosition(0);
  TVXPrinter_rec cut;
  EXPECT_FALSE(ReadRecord(stream, cut));
  // The failed read leaves DotsPerInch at its default 0.
  EXPECT_EQ(cut.DotsPerInch, 0);
}

// ---- conversions, against exact arithmetic ----

TEST(PixelWidth, MatchesExactRounding) {
  const auto rows = Rows("pixel_width.tsv");
  // The row count catches a truncated table; the columns are units, dots per inch, length and the
  // expected dots.
  ASSERT_EQ(rows.size(), 3500u);
  for (const auto& r : rows) {
    EXPECT_EQ(PixelWidth(Units(r[0]), Int(r[1]), Single(r[2])), Int(r[3])) << r[0] << " " << r[1] << " " << r[2];
  }
  // The conversions the page dialogs rely on.
  EXPECT_EQ(PixelWidth(pmu_centimetres, 600, 2.54f), 600);
  EXPECT_EQ(PixelWidth(pmu_inches, 300, 0.5f), 150);
  // 12.5 dots is a half and rounds to the even 12.
  EXPECT_EQ(PixelWidth(pmu_print_dots, 600, 12.5f), 12);
  EXPECT_EQ(PixelWidth(pmu_inches, 600, std::numeric_limits<float>::quiet_NaN()), 0);
  // Infinity is held at the 32-bit limit rather than converted.
  EXPECT_EQ(PixelWidth(pmu_inches, 600, std::numeric_limits<float>::infinity()), INT32_MAX);
}

TEST(PrintMarginValue, MatchesExactRounding) {
  const auto rows = Rows("margin_value.tsv");
  ASSERT_EQ(rows.size(), 800u);
  for (const auto& r : rows) {
    EXPECT_EQ(PrintMarginValue(Units(r[0]), Single(r[1]), Single(r[2])), Single(r[3]))
        << r[0] << " " << r[1] << " " << r[2];
  }
}

// A length of whole printer dots, given in inches, comes back as the same
// dots from any unit: 2.54 cm at 600 dpi is 600 dots.
TEST(PrintMarginValue, WholeDotsRoundTripThroughEveryUnit) {
  for (int32_t dpi : {72, 96, 150, 300, 600, 1200}) {
    for (int hundredths = 0; hundredths <= 2000; ++hundredths) {
      // Only lengths of whole dots are tried: at 72 dpi the hundredths must be multiples of 25, so
      // 0.25 inch is 18 dots.
      if (dpi * hundredths % 100 != 0) continue;
      const float inches = hundredths / 100.0f;
      const int32_t dots = dpi * hundredths / 100;
      for (auto units : {pmu_inches, pmu_centimetres, pmu_print_dots}) {
        // Inches into each unit and back to dots must give exactly those dots.
        ASSERT_EQ(PixelWidth(units, dpi, PrintMarginValue(units, static_cast<float>(dpi), inches)), dots)
            << dpi << " " << inches << " " << units;
      }
    }
  }
}

TEST(SetPrinterSizesToMargins, MatchesExactRounding) {
  const auto rows = Rows("margins.tsv");
  ASSERT_EQ(rows.size(), 500u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[0] + " " + r[1] + " " + r[2] + " " + r[3] + " " + r[4] + " " + r[5]);
    // The columns: units, dpi, the four margins as left, top, right and bottom, the dot and
    // millimetre printable areas, then the expected dot area, millimetre area, height and width.
    ASSERT_EQ(r.size(), 24u);
    TVXPrinter_rec rec;
    rec.units = Units(r[0]);
    rec.DotsPerInch = Int(r[1]);
    rec.print_area_in_print_dots = {Int(r[6]), Int(r[7]), Int(r[8]), Int(r[9])};
    rec.print_area_MM = {Int(r[10]), Int(r[11]), Int(r[12]), Int(r[13])};
    // The units argument takes no part: the record's own units count.
    SetPrinterSizesToMargins(rec, Single(r[2]), Single(r[3]), Single(r[4]), Single(r[5]), pmu_print_dots);
    EXPECT_EQ(rec.print_to_area, (TRect{Int(r[14]), Int(r[15]), Int(r[16]), Int(r[17])}));
    EXPECT_EQ(rec.print_to_area_MM, (TRect{Int(r[18]), Int(r[19]), Int(r[20]), Int(r[21])}));
    EXPECT_EQ(rec.PrinterPrint_to_height, Int(r[22]));
    EXPECT_EQ(rec.PrinterPrint_to_Width, Int(r[23]));
  }
}

TEST(PrintNumbers, SmallConversions) {
  EXPECT_EQ(DefaultMarginForUnits(pmu_centimetres), 2.54f);
  EXPECT_EQ(DefaultMarginForUnits(pmu_inches), 1.0f);
  EXPECT_EQ(DefaultMarginForUnits(pmu_print_dots), 1.0f);

  const struct {
    TRect in, want;
  } rects[] = {{{10, 20, 110, 70}, {10, 20, 60, 120}},
               {{0, 0, 5100, 6600}, {0, 0, 6600, 5100}},
               {{5, 5, 5, 5}, {5, 5, 5, 5}},
               {{0, INT32_MIN, 1, INT32_MAX}, {0, INT32_MIN, INT32_MAX, INT32_MIN + 1}}};  // held at the limit
  // In the last case the height is 2^32 - 1, so Right is held at INT32_MAX while Bottom becomes
  // INT32_MIN + 1.
  for (const auto& c : rects) {
    TRect r = c.in;
    InvertTheRect(r);
    EXPECT_EQ(r, c.want) << c.in.Left << "," << c.in.Top << "," << c.in.Right << "," << c.in.Bottom;
  }

  TVXPrinter_rec rec;
  rec.DotsPerInch = 600;
  rec.ScreenPixelsPerPolegada = 96;
  ComputePtoS_and_StoPRatios(rec);
  EXPECT_EQ(rec.PrintToScreenRatio, 6.25f);
  rec.ScreenPixelsPerPolegada = 0;  // not filled in: the ratio stays
  ComputePtoS_and_StoPRatios(rec);
  EXPECT_EQ(rec.PrintToScreenRatio, 6.25f);
}

// ---- setting the record ----

TEST(PrinterRecord, DefaultsFollowTheLocaleAndTouchNothingElse) {
  // The LCID is shared state, so it is saved here and set back once every case has run.
  const uint32_t saved = UserDefaultLCID();
  const struct {
    uint32_t lcid;
    TPrint_measurement_units units;
    float margin;
  } cases[] = {{0x0409, pmu_inches, 1.0f}, {0x0407, pmu_centimetres, 2.54f}, {0x0809, pmu_centimetres, 2.54f}};
  // The first locale is expected to measure in inches and the other two in centimetres; either way
  // each margin is one inch.
  for (const auto& c : cases) {
    SetUserDefaultLCID(c.lcid);
    TVXPrinter_rec rec = FixtureRecord();
    // Margins in printer dots first, so the reset visibly changes the units and all four values.
    SetMargins(rec, 7, 8, 9, 10, pmu_print_dots);
    SetPrinterUnitsToDefault(rec);
    EXPECT_EQ(rec.units, c.units) << c.lcid;
    EXPECT_EQ(rec.LeftMargin, c.margin);
    EXPECT_EQ(rec.TopMargin, c.margin);
    EXPECT_EQ(rec.RightMargin, c.margin);
    EXPECT_EQ(rec.BottomMargin, c.margin);
    EXPECT_FALSE(rec.monochrome);
    EXPECT_EQ(rec.orientation, portrait);
    // Everything before the margins is as it was.
    TVXPrinter_rec before = FixtureRecord();
    // 898 is LeftMargin's offset in the stored form, so every byte before the margins must match
    // the untouched record.
    EXPECT_EQ(Bytes(rec).substr(0, 898), Bytes(before).substr(0, 898));
  }
  SetUserDefaultLCID(saved);
}

TEST(PrinterRecord, SettersStoreTheirValues) {
  TVXPrinter_rec rec;
  SetMargins(rec, 1, 2, 3, 4, pmu_centimetres);  // left, top, right, bottom
  EXPECT_EQ(rec.units, pmu_centimetres);
  EXPECT_EQ(rec.LeftMargin, 1);
  EXPECT_EQ(rec.TopMargin, 2);
  EXPECT_EQ(rec.RightMargin, 3);
  EXPECT_EQ(rec.BottomMargin, 4);
  SetOrientation(rec, landscape);
  SetHeaderWanted(rec, true);
  SetFooterWanted(rec, true);
  EXPECT_EQ(rec.orientation, landscape);
  EXPECT_TRUE(rec.HeaderWanted && rec.FooterWanted);
}

TEST(PrinterRecord, HeaderAndFooterLines) {
  const std::u16string hundred = u"0123456789" + std::u16string(90, u'x');
  const std::u16string pairs79 = std::u16string(79, u'a') + u"\U0001D49C";  // a pair at units 80-81
  const struct {
    std::u16string text;
    std::u16string want;
  } cases[] = {
      {hundred, hundred.substr(0, 80)},
      {u"Page <date>", u"Page <date>"},
      {u"", u""},
      {pairs79, std::u16string(79, u'a')},  // the pair is not cut in half
      {std::u16string(78, u'a') + u"\U0001D49C", std::u16string(78, u'a') + u"\U0001D49C"},
  };
  TVXPrinter_rec rec;
  for (const auto& c : cases) {
    SetHeader(rec, hundred);  // a full line first: every setting clears it
    SetHeader(rec, c.text);
    EXPECT_EQ(LineText(rec.Header), c.want);
    // Element 80 is the terminator that CopyLine never writes over.
    EXPECT_EQ(rec.Header[80], 0);
    SetFooter(rec, c.text);
    EXPECT_EQ(LineText(rec.Footer), c.want);
  }
  // Nothing of a longer line is left behind a shorter one.
  SetHeader(rec, hundred);
  SetHeader(rec, u"ab");
  // Every unit from index 2 on must be zero, which shows the clear that comes before the copy.
  for (size_t i = 2; i < rec.Header.size(); ++i) EXPECT_EQ(rec.Header[i], 0) << i;
}

// ---- texts ----

class PrintTextsTest : public EnUsSettingsTest {};

// EnUsSettingsTest fixes the month abbreviations, which makes "Mar" predictable.
TEST_F(PrintTextsTest, NamesAndDates) {
  EXPECT_EQ(OrientationToStr(portrait), u"portrait");
  EXPECT_EQ(OrientationToStr(landscape), u"landscape");
  // Values outside the enumerations fall out of the switches and give empty text.
  EXPECT_EQ(OrientationToStr(static_cast<print_orientation_type>(2)), u"");
  EXPECT_EQ(UnitsToStr(pmu_inches), u"inches");
  EXPECT_EQ(UnitsToStr(pmu_centimetres), u"centimetres");
  EXPECT_EQ(UnitsToStr(pmu_print_dots), u"pixels");
  EXPECT_EQ(UnitsToStr(static_cast<TPrint_measurement_units>(3)), u"");

  const TDateTime day = EncodeDate(2024, 3, 5);
  const struct {
    const char16_t* text;
    const char16_t* want;
  } cases[] = {
      {u"Printed <date>", u"Printed 05 Mar 2024"},
      {u"<date> and <date>", u"05 Mar 2024 and <date>"},  // only the first
      {u"<DATE> <date", u"<DATE> <date"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormattedWithDateStr(c.text, day), c.want);
  const std::u16string today = FormattedWithDateStr(u"<date>");
  // "dd mmm yyyy" gives 11 characters with a three-letter month, so the year starts at index 7.
  ASSERT_EQ(today.size(), 11u);
  EXPECT_EQ(today.substr(7), FormatDateTime(u"yyyy", Date()));
}

}  // namespace
}  // namespace vx
