/*
 * Checks the Wingenok helpers that need no temporary folder. It covers text tests and ampersand
 * doubling, locale-aware case mapping, path normalising and the driveless drive checks, code
 * pages, measurement systems and digits. It also covers integer and real formatting with chosen
 * separators, times of day in seconds, the low-disk question, the running program's own date, and
 * the batch counter's floor at zero.
 */
#include "runtime1/files/Wingenok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/DateTime.h"
#include "platform/Locales.h"
#include "platform/SystemInfo.h"
#include "platform/UString.h"
#include "runtime1/files/User_questions.h"

namespace vx {
namespace {

TEST(Wingenok, SmallTextHelpers) {
  EXPECT_EQ(Rightstr(u"abcdef", 2), u"ef");
  EXPECT_EQ(Rightstr(u"ab", 5), u"ab");
  EXPECT_EQ(Rightstr(u"ab", -1), u"");

  struct Case { std::u16string in, out; };
  // Traces: in "&&&" the first pair is copied, then the final "&" after another is copied once. In
  // "&&&x" the third "&" is not final, so it is doubled. Each lone "&" in "&x&" is doubled.
  for (const Case& c : {Case{u"Save & quit", u"Save && quit"}, Case{u"A&&B", u"A&&B"}, Case{u"A&", u"A&&"},
                        Case{u"A&&", u"A&&"}, Case{u"&&&", u"&&&"}, Case{u"x&&&", u"x&&&"},
                        Case{u"&&&x", u"&&&&x"}, Case{u"&x&", u"&&x&&"}, Case{u"&", u"&&"}}) {
    EXPECT_EQ(DoubleAnyAmpersands(c.in), c.out);
  }

  const char16_t* abc = u"abc";
  EXPECT_EQ(StrLScanW(abc, u'c', 3), abc + 2);
  // A count of 2 covers only "ab", so "c" is not found.
  EXPECT_EQ(StrLScanW(abc, u'c', 2), nullptr);
  // A count of 0 returns the text pointer itself, not null.
  EXPECT_EQ(StrLScanW(abc, u'c', 0), abc);
  EXPECT_EQ(StrLScanW(nullptr, u'c', 3), nullptr);

  // Each unit's two bytes trade places: 0x4100 becomes 0x0041 ("A") and 0x00E9 becomes 0xE900.
  char16_t swapped[] = {0x4100, 0x00E9, 0};
  StrSwapByteOrder(swapped);
  EXPECT_EQ(std::u16string(swapped), u"A\uE900");

  // 0x27 is 0x20, 0x04, 0x02 and 0x01, giving read-only, archive, system and hidden in the fixed
  // order r, a, s, h.
  EXPECT_EQ(AttributesToStr(0x27), u"rash");
  EXPECT_EQ(AttributesToStr(0x10 | 0x01), u"rd");
  EXPECT_EQ(AttributesToStr(0), u"");

  EXPECT_EQ(BooleanToStr(true), u"true");
  EXPECT_TRUE(StrToBoolean(u"TRUE"));
  EXPECT_FALSE(StrToBoolean(u"yes"));
  EXPECT_TRUE(IsOrdinaryNumberChar(u'7'));
  EXPECT_FALSE(IsOrdinaryNumberChar(u'\u0667'));  // Arabic-Indic seven
  EXPECT_TRUE(FileNameHasWildCards(u"a?.txt"));
  EXPECT_FALSE(FileNameHasWildCards(u"a.txt"));
}

TEST(Wingenok, CaseMappingKeepsLengthAndFollowsLocale) {
  constexpr uint32_t kTurkish = 0x041F;
  EXPECT_EQ(Uppercase(kTurkish, u"istanbul"), u"\u0130STANBUL");
  EXPECT_EQ(Uppercase(0x0409, u"istanbul"), u"ISTANBUL");
  // Without a locale, the simple mapping keeps the length, so the sharp s has no single-unit
  // capital and stays.
  EXPECT_EQ(Uppercase(u"stra\u00DFe"), u"STRA\u00DFE");  // no growth to "SS"
  EXPECT_EQ(Lowercase(kTurkish, u"I"), u"\u0131");
  EXPECT_EQ(Lowercase(u"\u00C9T\u00C9"), u"\u00E9t\u00E9");
  char16_t text[] = u"ia";
  UppercaseIt(kTurkish, text);
  EXPECT_EQ(std::u16string(text), u"\u0130A");
  // Lowercasing with another locale maps the dotted capital back to plain "i", one unit for one.
  LowercaseIt(0x0409, text);
  EXPECT_EQ(std::u16string(text), u"ia");  // simple mapping: one unit for one
  // A null text is left alone, which this call checks by not failing.
  UppercaseIt(0x0409, nullptr);
}

TEST(Wingenok, PathsAndDrives) {
  // The path is longer than 3 characters, so ".." is resolved and the trailing delimiter dropped.
  EXPECT_EQ(NormalisedPath(u"/tmp/a/../b/"), u"/tmp/b");
  EXPECT_EQ(NormalisedPath(u"a/"), u"a/");  // 3 characters or fewer: unchanged
  char16_t buffer[261];
  // A 301-character path fills the buffer to 260 characters, leaving room for the terminating 0.
  NormalisedPathW(u"/" + std::u16string(300, u'x'), buffer);
  EXPECT_EQ(std::u16string(buffer).size(), 260u);
  NormalisedPathW(u"/tmp//q", buffer);
  EXPECT_EQ(std::u16string(buffer), u"/tmp/q");

  // DriveBits is preset to a nonzero mask to show that ValidDrive resets it to the empty one.
  DriveBits = 0xFFFF;
  EXPECT_FALSE(ValidDrive('c'));
  EXPECT_EQ(DriveBits, 0u);
  EXPECT_FALSE(ValidDriveW(u'A'));
  EXPECT_FALSE(Fixed_Drive(u"C:\\"));
  EXPECT_LE(GetLastErrorString().size(), 255u);
}

TEST(Wingenok, LocaleCodePagesMeasurementsAndDigits) {
  EXPECT_EQ(LCIDToCodePage(0x0419), 1251u);
  EXPECT_EQ(CodePageFromLocale(0x0411), 932u);
  EXPECT_EQ(LCIDToCodePage(0x0439), 1252u);  // Hindi has no 8-bit code page: the system's
  EXPECT_FALSE(UserDefaultMeasurements(0x0409));
  // The first locale measures in U.S. units; the other two are metric.
  EXPECT_TRUE(UserDefaultMeasurements(0x0809));
  EXPECT_TRUE(UserDefaultMeasurements(0x0407));
  EXPECT_TRUE(IsADigitChar(u'7'));
  EXPECT_TRUE(IsADigitChar(u'\u0667'));  // Arabic-Indic seven
  EXPECT_TRUE(IsADigitChar(u'\u096A'));  // Devanagari four
  // Only Unicode decimal digits count, so other numeric characters fail.
  EXPECT_FALSE(IsADigitChar(u'\u00B2'));  // superscript two is not a decimal digit
  EXPECT_FALSE(IsADigitChar(u'x'));
}

TEST(Wingenok, IntToDecStrIsExact) {
  TFormatSettings comma = EnUsFormatSettings();
  TFormatSettings dot = comma;
  dot.ThousandSeparator = u'.';
  TFormatSettings none = comma;
  // A zero separator means no thousands grouping at all.
  none.ThousandSeparator = 0;
  EXPECT_EQ(IntToDecStr(1234567, comma), u"1,234,567");
  EXPECT_EQ(IntToDecStr(-1234567, dot), u"-1.234.567");
  // 16777217 is 2^24 + 1, which a float cannot hold, so an exact result shows the integer path is
  // used.
  EXPECT_EQ(IntToDecStr(16777217, comma), u"16,777,217");  // past a float's 24 bits
  EXPECT_EQ(IntToDecStr(999, comma), u"999");
  EXPECT_EQ(IntToDecStr(-100000, comma), u"-100,000");
  EXPECT_EQ(IntToDecStr(0, comma), u"0");
  EXPECT_EQ(IntToDecStr(1234567, none), u"1234567");
  // The int64 minimum has no positive counterpart, so its digits must come out without negating it
  // first.
  EXPECT_EQ(IntToDecStr(std::numeric_limits<int64_t>::min(), comma), u"-9,223,372,036,854,775,808");
  // 2^53 + 1 is beyond a double's exact range.
  EXPECT_EQ(IntToDecStr(int64_t{9007199254740993}, comma), u"9,007,199,254,740,993");
}

TEST(Wingenok, RealToDecStr) {
  TFormatSettings en = EnUsFormatSettings();
  TFormatSettings de = en;
  de.DecimalSeparator = u',';
  de.ThousandSeparator = u'.';
  // The picture "####,.00" has no leading zero digit, so 0.5 prints as ".50".
  EXPECT_EQ(RealToDecStr(0.5, en), u".50");
  EXPECT_EQ(RealToDecStr(1234.5, en), u"1,234.50");
  EXPECT_EQ(RealToDecStr(1234.5, de), u"1.234,50");
  // The exact half .125 is rounded up to .13 here.
  EXPECT_EQ(RealToDecStr(-1234567.125, en), u"-1,234,567.13");
}

TEST(Wingenok, TimesInSeconds) {
  // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723; the day number 40000 does not count.
  EXPECT_EQ(TodaysTimeInSeconds(40000 + EncodeTime(1, 2, 3, 0)), 3723);
  EXPECT_EQ(TodaysTimeInSeconds(40000 + EncodeTime(1, 2, 3, 600)), 3724);  // rounded
  // The fraction 0.25 is taken without sign: a quarter day is 21600 seconds.
  EXPECT_EQ(TodaysTimeInSeconds(-1.25), 6 * 3600);  // before 1899: the absolute fraction
  // A day and ten seconds ago: the count restarts every 24 hours.
  const int32_t elapsed = SecondsElapsedSince(Now() - 1 - EncodeTime(0, 0, 10, 0));
  EXPECT_GE(elapsed, 10);
  EXPECT_LE(elapsed, 12);
  const int32_t today = TodayAsLongint();
  EXPECT_EQ(today, static_cast<int32_t>(Date()));
}

TEST(Wingenok, ProceedIfLittleDiskSpaceAsksOnlyWhenShort) {
  std::vector<TQuestion> asked;
  TQuestionAnswer answer = qa_ok;
  SetQuestionHandler([&](const TQuestion& q) {
    asked.push_back(q);
    return answer;
  });
  // An empty path, an unknown free space and a need of 1 byte all return true without asking.
  EXPECT_TRUE(ProceedIfLittleDiskSpace(u"", INT64_MAX));
  EXPECT_TRUE(ProceedIfLittleDiskSpace(u"/no/such/folder", INT64_MAX));  // free space unknown
  EXPECT_TRUE(ProceedIfLittleDiskSpace(u"/", 1));
  EXPECT_TRUE(asked.empty());

  uint64_t mine = 0, total = 0;
  ASSERT_TRUE(DiskFreeSpace(u"/", mine, total));
  // No disk has INT64_MAX bytes free, so the question is asked. OK gives true and Cancel gives
  // false.
  EXPECT_TRUE(ProceedIfLittleDiskSpace(u"/", INT64_MAX));
  answer = qa_cancel;
  EXPECT_FALSE(ProceedIfLittleDiskSpace(u"/", INT64_MAX));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].caption, u"Confirmation");
  EXPECT_EQ(asked[0].buttons, qb_ok_cancel);
  EXPECT_TRUE(asked[0].questionIcon);
  // The free space in whole MiB; others write to the disk meanwhile, so
  // the figure is compared loosely.
  const std::u16string& text = asked[0].text;
  const std::u16string tail = u"Mb space left on / -- Proceed?";
  ASSERT_EQ(text.rfind(u"Only ", 0), 0u);
  ASSERT_GT(text.size(), 5 + tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  const long long shown = std::stoll(Utf16ToUtf8(text.substr(5, text.size() - 5 - tail.size())));
  // The figure shown is the larger free count shifted right by 20 bits. It is allowed to drift by
  // 4096 MiB while other processes write.
  EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(std::max(mine, total) >> 20), 4096.0);
  SetQuestionHandler(nullptr);
  // With no handler set, the refusing answer is taken.
  EXPECT_FALSE(ProceedIfLittleDiskSpace(u"/", INT64_MAX));  // no host: the safe answer
}

TEST(Wingenok, CompilationDateOfTheRunningProgram) {
  const TDateTime built = Compilation_DateTime();
  // Building the program must have happened between the start of 2020 and a day after now.
  EXPECT_GT(built, EncodeDate(2020, 1, 1));
  EXPECT_LE(built, Now() + 1);
  uint16_t y = 0, m = 0, d = 0;
  DecodeDate(built, y, m, d);
  EXPECT_EQ(Compilation_Year(), IntToStr(y));
  // The user's own date format, taken from the user's locale at load.
  EXPECT_EQ(UserDefaultFormatSettings.ShortDateFormat, FormatSettingsForLCID(UserDefaultLCID()).ShortDateFormat);
  // The year's digits must appear in the date shown in the user's short format.
  EXPECT_NE(Compilation_Date().find(IntToStr(y)), std::u16string::npos);
}

TEST(Wingenok, BatchCounterNeverNegative) {
  // Negative start numbers are raised to 0.
  SetBatchFileStartNumberTo(-4);
  EXPECT_EQ(GetBatchFileStartNumber(), 0);
  SetBatchFileStartNumberTo(12);
  EXPECT_EQ(GetBatchFileStartNumber(), 12);
  // The counter is reset so other tests start from 0.
  SetBatchFileStartNumberTo(0);
}

}  // namespace
}  // namespace vx
