/*
 * Maps LCIDs to ICU locales and answers locale queries from ICU data plus two static code-page
 * tables. Alias LCIDs become a process-wide default held in an atomic. An LCID counts as known
 * only when ICU maps it to a name that maps back to the same LCID, and the code-page, locale-info
 * and format-settings queries give empty or default answers otherwise. Format settings start from
 * the en-US values and are overwritten from ICU number and date formatters, whose patterns are
 * rewritten into the formatter's own letters.
 */
#include "platform/Locales.h"

#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/unum.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/UString.h"

namespace vx {
namespace {

constexpr uint32_t kLocaleSystemDefault = 0x0800;
constexpr uint32_t kLocaleUserDefault = 0x0400;

// Relaxed ordering: readers get some stored LCID, with no ordering against other memory; it starts
// as en-US.
std::atomic<uint32_t> g_userDefaultLcid{kLocaleEnglishUS};

bool IsDefaultAlias(uint32_t lcid) {
  return lcid == 0 || lcid == kLocaleUserDefault || lcid == kLocaleSystemDefault;
}

struct CodePages {
  uint32_t key;  // a primary language, or a whole LCID in the exception table
  uint16_t ansi;
  uint16_t oem;
};

// Default code pages per primary language (0/0: Unicode-only languages).
constexpr CodePages kByLanguage[] = {
    {0x01, 1256, 720},  {0x02, 1251, 866},  {0x03, 1252, 850},  {0x04, 936, 936},   {0x05, 1250, 852},
    {0x06, 1252, 850},  {0x07, 1252, 850},  {0x08, 1253, 737},  {0x09, 1252, 850},  {0x0A, 1252, 850},
    {0x0B, 1252, 850},  {0x0C, 1252, 850},  {0x0D, 1255, 862},  {0x0E, 1250, 852},  {0x0F, 1252, 850},
    {0x10, 1252, 850},  {0x11, 932, 932},   {0x12, 949, 949},   {0x13, 1252, 850},  {0x14, 1252, 850},
    {0x15, 1250, 852},  {0x16, 1252, 850},  {0x17, 1252, 850},  {0x18, 1250, 852},  {0x19, 1251, 866},
    {0x1A, 1250, 852},  {0x1B, 1250, 852},  {0x1C, 1250, 852},  {0x1D, 1252, 850},  {0x1E, 874, 874},
    {0x1F, 1254, 857},  {0x20, 1256, 720},  {0x21, 1252, 850},  {0x22, 1251, 866},  {0x23, 1251, 866},
    {0x24, 1250, 852},  {0x25, 1257, 775},  {0x26, 1257, 775},  {0x27, 1257, 775},  {0x28, 1251, 866},
    {0x29, 1256, 720},  {0x2A, 1258, 1258}, {0x2B, 0, 0},       {0x2C, 1254, 857},  {0x2D, 1252, 850},
    {0x2E, 1252, 850},  {0x2F, 1251, 866},  {0x32, 1252, 850},  {0x34, 1252, 850},  {0x35, 1252, 850},
    {0x36, 1252, 850},  {0x37, 0, 0},       {0x38, 1252, 850},  {0x39, 0, 0},       {0x3A, 0, 0},
    {0x3B, 1252, 850},  {0x3C, 1252, 850},  {0x3E, 1252, 850},  {0x3F, 1251, 866},  {0x40, 1251, 866},
    {0x41, 1252, 437},  {0x42, 1250, 852},  {0x43, 1254, 857},  {0x44, 1251, 866},  {0x45, 0, 0},
    {0x46, 0, 0},       {0x47, 0, 0},       {0x48, 0, 0},       {0x49, 0, 0},       {0x4A, 0, 0},
    {0x4B, 0, 0},       {0x4C, 0, 0},       {0x4D, 0, 0},       {0x4E, 0, 0},       {0x4F, 0, 0},
    {0x50, 1251, 866},  {0x51, 0, 0},       {0x52, 1252, 850},  {0x53, 0, 0},       {0x54, 0, 0},
    {0x56, 1252, 850},  {0x57, 0, 0},       {0x5A, 0, 0},       {0x5B, 0, 0},       {0x5D, 1252, 437},
    {0x5E, 0, 0},       {0x5F, 1252, 850},  {0x61, 0, 0},       {0x62, 1252, 850},  {0x63, 0, 0},
    {0x64, 1252, 437},  {0x65, 0, 0},       {0x68, 1252, 437},  {0x6A, 1252, 437},  {0x6B, 1252, 850},
    {0x6C, 1252, 850},  {0x6D, 1251, 866},  {0x6E, 1252, 850},  {0x6F, 1252, 850},  {0x70, 1252, 437},
    {0x7A, 1252, 850},  {0x7C, 1252, 850},  {0x7E, 1252, 850},  {0x80, 1256, 720},  {0x82, 1252, 850},
    {0x83, 1252, 850},  {0x84, 1252, 850},  {0x85, 1251, 866},  {0x86, 1252, 850},  {0x87, 1252, 437},
    {0x88, 1252, 437},  {0x8C, 1256, 720},
};

// Locales whose code pages differ from their language's: Chinese by
// region, Serbian/Bosnian in Cyrillic, Azeri/Uzbek Cyrillic, English
// in the United States and a few other regions (OEM 437), and the
// invariant locale.
constexpr CodePages kByLocale[] = {
    {0x0404, 950, 950},  {0x0C04, 950, 950},  {0x1404, 950, 950},  {0x0804, 936, 936},  {0x1004, 936, 936},
    {0x0C1A, 1251, 855}, {0x1C1A, 1251, 855}, {0x281A, 1251, 855}, {0x301A, 1251, 855}, {0x201A, 1251, 855},
    {0x082C, 1251, 866}, {0x0843, 1251, 866}, {0x0409, 1252, 437}, {0x1C09, 1252, 437}, {0x3009, 1252, 437},
    {0x3409, 1252, 437}, {0x4009, 1252, 437}, {0x4409, 1252, 437}, {0x4809, 1252, 437}, {0x007F, 1252, 437},
};

// kByLocale is searched first, so an LCID listed there takes its own row even when its primary
// language also has one; nullptr when neither table matches. The LCID is used as given, so callers
// resolve aliases first.
const CodePages* CodePagesOf(uint32_t lcid) {
  for (const CodePages& c : kByLocale)
    if (c.key == lcid) return &c;
  for (const CodePages& c : kByLanguage)
    if (c.key == PrimaryLanguageOf(lcid)) return &c;
  return nullptr;
}

// A locale that ICU knows and that has a row in our table.
const CodePages* KnownCodePagesOf(uint32_t lcid) {
  // Resolved here because CodePagesOf does not resolve, so an alias such as 0 looks up the default
  // locale's row.
  lcid = ResolveLCID(lcid);
  return IsKnownLCID(lcid) ? CodePagesOf(lcid) : nullptr;
}

constexpr int32_t kNameCapacity = 256;

// Reads an ICU display string with a fixed buffer; "" on failure.
template <class Fn>
std::u16string IcuText(Fn fn) {
  // Text of 256 UTF-16 units or more does not fit: ICU reports an overflow failure, or the
  // not-terminated warning when the text exactly fills the buffer, and both give "", as does an
  // empty result.
  UChar buffer[kNameCapacity];
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = fn(buffer, kNameCapacity, &err);
  if (U_FAILURE(err) || err == U_STRING_NOT_TERMINATED_WARNING || n <= 0) return {};
  return std::u16string(buffer, static_cast<size_t>(n));
}

std::u16string CurrencySymbol(const std::string& locale) {
  UChar iso[4];
  UErrorCode err = U_ZERO_ERROR;
  // ICU writes the locale's three-letter ISO currency code; any other length is treated as no
  // currency.
  int32_t n = ucurr_forLocale(locale.c_str(), iso, 4, &err);
  if (U_FAILURE(err) || n != 3) return {};
  // ucurr_getName takes a zero-terminated code, so the terminator is set explicitly.
  iso[3] = 0;
  UBool isChoice = false;
  int32_t length = 0;
  // Reset so the earlier call's status does not carry into the next one.
  err = U_ZERO_ERROR;
  const UChar* symbol = ucurr_getName(iso, locale.c_str(), UCURR_SYMBOL_NAME, &isChoice, &length, &err);
  if (U_FAILURE(err) || !symbol) return {};
  // The symbol points into ICU's data with the given length and is copied out.
  return std::u16string(symbol, static_cast<size_t>(length));
}

std::u16string MeasurementSystem(const std::string& locale) {
  UErrorCode err = U_ZERO_ERROR;
  UMeasurementSystem system = ulocdata_getMeasurementSystem(locale.c_str(), &err);
  if (U_FAILURE(err)) return {};
  // Only the U.S. system gives "1"; any other system ICU reports, metric included, gives "0".
  return system == UMS_US ? u"1" : u"0";
}

}  // namespace

uint32_t UserDefaultLCID() { return g_userDefaultLcid.load(std::memory_order_relaxed); }

void SetUserDefaultLCID(uint32_t lcid) {
  // Aliases are refused, so the stored default is never itself an alias and ResolveLCID needs only
  // one step.
  if (!IsDefaultAlias(lcid)) g_userDefaultLcid.store(lcid, std::memory_order_relaxed);
}

uint32_t ResolveLCID(uint32_t lcid) { return IsDefaultAlias(lcid) ? UserDefaultLCID() : lcid; }

std::string IcuLocaleForLCID(uint32_t lcid) {
  char name[ULOC_FULLNAME_CAPACITY];
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = uloc_getLocaleForLCID(ResolveLCID(lcid), name, ULOC_FULLNAME_CAPACITY, &err);
  // Same rule as IcuText: a failure, an exactly filled unterminated buffer or an empty name all
  // give "".
  if (U_FAILURE(err) || err == U_STRING_NOT_TERMINATED_WARNING || n <= 0) return {};
  return std::string(name, static_cast<size_t>(n));
}

bool IsKnownLCID(uint32_t lcid) {
  lcid = ResolveLCID(lcid);
  std::string name = IcuLocaleForLCID(lcid);
  // The round trip rejects LCIDs that ICU maps to a locale whose own LCID differs.
  return !name.empty() && uloc_getLCID(name.c_str()) == lcid;
}

uint32_t AnsiCodePageForLCID(uint32_t lcid) {
  const CodePages* c = KnownCodePagesOf(lcid);
  return c ? c->ansi : 0;
}

uint32_t OemCodePageForLCID(uint32_t lcid) {
  const CodePages* c = KnownCodePagesOf(lcid);
  return c ? c->oem : 0;
}

std::u16string GetLocaleInfoW(uint32_t lcid, uint32_t item) {
  // Every item needs a known locale; IcuLocaleForLCID resolves aliases itself, so lcid is passed
  // on as given.
  if (!IsKnownLCID(lcid)) return {};
  const std::string locale = IcuLocaleForLCID(lcid);
  const char* loc = locale.c_str();
  switch (item) {
    case LOCALE_SLANGUAGE:
      // Both locale arguments are the same, so the name is in the locale's own language.
      return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return uloc_getDisplayName(loc, loc, b, cap, e); });
    case LOCALE_SENGLANGUAGE:
      // English display names, whatever the locale.
      return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return uloc_getDisplayLanguage(loc, "en", b, cap, e); });
    case LOCALE_SENGCOUNTRY:
      return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return uloc_getDisplayCountry(loc, "en", b, cap, e); });
    case LOCALE_SCURRENCY:
      return CurrencySymbol(locale);
    case LOCALE_IMEASURE:
      return MeasurementSystem(locale);
    case LOCALE_IDEFAULTANSICODEPAGE: {
      // Reads the table directly since the locale is already known; an LCID with no row gives "0".
      const CodePages* c = CodePagesOf(ResolveLCID(lcid));
      return IntToStr(c ? c->ansi : 0);
    }
    case LOCALE_IDEFAULTCODEPAGE: {
      const CodePages* c = CodePagesOf(ResolveLCID(lcid));
      // A 0/0 row or no row at all gives "1" for the OEM item.
      return IntToStr(c && c->oem ? c->oem : 1);
    }
    default:
      return {};
  }
}


// ---- Format settings ----

namespace {

// unique_ptr deleters, so each ICU formatter is closed on every return path, including the early
// returns in FillNumbers and FillDates.
struct DateFormatCloser {
  void operator()(UDateFormat* f) const { udat_close(f); }
};
struct NumberFormatCloser {
  void operator()(UNumberFormat* f) const { unum_close(f); }
};
using DateFormatPtr = std::unique_ptr<UDateFormat, DateFormatCloser>;
using NumberFormatPtr = std::unique_ptr<UNumberFormat, NumberFormatCloser>;

DateFormatPtr OpenDateFormat(const char* locale, UDateFormatStyle time, UDateFormatStyle date) {
  UErrorCode err = U_ZERO_ERROR;
  // No pattern is passed, so ICU builds the formatter from the time and date styles; the zone
  // string is zero-terminated (length -1). On failure nullptr is returned and any pointer f holds
  // is closed by its deleter.
  DateFormatPtr f(udat_open(time, date, locale, u"UTC", -1, nullptr, 0, &err));
  return U_FAILURE(err) ? nullptr : std::move(f);
}

std::u16string DatePattern(const UDateFormat* f) {
  // false asks for the unlocalized pattern, written with ASCII pattern letters.
  return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return udat_toPattern(f, false, b, cap, e); });
}

std::u16string DateSymbol(const UDateFormat* f, UDateFormatSymbolType type, int32_t index) {
  return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return udat_getSymbols(f, type, index, b, cap, e); });
}

std::u16string NumberSymbol(const UNumberFormat* f, UNumberFormatSymbol symbol) {
  return IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return unum_getSymbol(f, symbol, b, cap, e); });
}

bool IsPatternLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// An ICU date pattern in the formatter's letters: E -> ddd/dddd, L -> M,
// every year -> yyyy; quoted text is kept; era, time-zone and other fields
// the formatter lacks are left out. `dateSeparator` becomes "/".
std::u16string ToFormatterDatePattern(const std::u16string& icu, char16_t dateSeparator) {
  // Each run of equal characters is handled as one field. With dateSeparator '.', "dd.MM.yy"
  // becomes "dd/MM/yyyy"; "EEEE, MMMM d, y" becomes "dddd, MMMM d, yyyy"; "y G" gives "yyyy " and
  // is trimmed to "yyyy". Separators inside the pattern stay.
  std::u16string out;
  for (size_t i = 0; i < icu.size();) {
    const char16_t c = icu[i];
    if (c == u'\'') {
      // A quoted literal is copied with its quotes; an escaped quote ('') copies as the two
      // quotes.
      size_t close = icu.find(u'\'', i + 1);
      // An unclosed quote takes the rest of the pattern and ends the loop.
      if (close == std::u16string::npos) close = icu.size() - 1;
      out += icu.substr(i, close - i + 1);
      i = close + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < icu.size() && icu[i + run] == c) ++run;
    if (!IsPatternLetter(c)) {
      // Non-letters are copied one by one and only the date separator is rewritten; FillDates
      // passes 0 for long dates, so there every character stays as it is.
      for (size_t k = 0; k < run; ++k) out += c == dateSeparator ? u'/' : c;
    } else if (c == u'E' || c == u'c') {
      // One to three E or c give the short day name, four or more the long one.
      out += run >= 4 ? u"dddd" : u"ddd";
    } else if (c == u'M' || c == u'L') {
      out.append(std::min<size_t>(run, 4), u'M');
    } else if (c == u'y') {
      // Any year length, y and yy included, becomes four digits.
      out += u"yyyy";
    } else if (c == u'd') {
      out.append(std::min<size_t>(run, 2), u'd');
    }
    i += run;
  }
  // Fields left out may leave separators at the ends.
  while (!out.empty() && (out.back() == u' ' || out.back() == u',')) out.pop_back();
  while (!out.empty() && (out.front() == u' ' || out.front() == u',')) out.erase(0, 1);
  return out;
}

// The first character between two fields of a short date pattern,
// passing over direction marks.
char16_t DateSeparatorOf(const std::u16string& icu) {
  // The first character after any field that is neither a letter, a quote nor a Unicode format
  // character is the separator: "M/d/yy" gives '/', "dd.MM.yy" gives '.'. A pattern with no such
  // character, like "yyyyMMdd", gives '/'.
  bool seenField = false;
  for (char16_t c : icu) {
    if (IsPatternLetter(c)) seenField = true;
    else if (seenField && c != u'\'' && u_charType(c) != U_FORMAT_CHAR) return c;
  }
  return u'/';
}

struct TimeShape {
  bool twelveHour = false;
  bool amPmFirst = false;
  bool leadingZero = false;
  char16_t separator = u':';
};

TimeShape TimeShapeOf(const std::u16string& icu) {
  TimeShape shape;
  // The first of h, H, k or K is the hour field; a pattern without one keeps each default:
  // 24-hour, no leading zero, ':'.
  const size_t hour = icu.find_first_of(u"hHkK");
  const size_t ampm = icu.find(u'a');
  if (hour == std::u16string::npos) return shape;
  // Any 'a' in the pattern makes it 12-hour, and AM/PM comes first when that 'a' precedes the
  // hour.
  shape.twelveHour = ampm != std::u16string::npos;
  shape.amPmFirst = shape.twelveHour && ampm < hour;
  // A doubled hour letter (hh, HH) means a leading zero.
  shape.leadingZero = hour + 1 < icu.size() && icu[hour + 1] == icu[hour];
  size_t after = icu.find_first_not_of(icu[hour], hour);
  // The separator is the first character after the hour run, kept only when it is not a letter or
  // a quote: "H.mm" gives '.'.
  if (after != std::u16string::npos && !IsPatternLetter(icu[after]) && icu[after] != u'\'') shape.separator = icu[after];
  return shape;
}

std::u16string TimeFormat(const TimeShape& shape, bool seconds) {
  // The format always writes 'h' and ':', whatever the locale's hour letter, while the locale's
  // character goes to TimeSeparator: "h:mm a" gives "h:mm AMPM", "a h:mm" gives "AMPM h:mm",
  // "HH:mm" gives "hh:mm".
  std::u16string f = shape.leadingZero ? u"hh:mm" : u"h:mm";
  if (seconds) f += u":ss";
  if (shape.twelveHour) f = shape.amPmFirst ? u"AMPM " + f : f + u" AMPM";
  return f;
}

// The positive (0..3) and negative (0..15) currency layouts of an ICU
// currency pattern such as "¤#,##0.00" or "#,##0.00 ¤"; a minus sign is
// assumed for negatives, as ICU's patterns give.
void CurrencyLayouts(const std::u16string& pattern, TFormatSettings& s) {
  // Only the positive subpattern, before any ';', is examined.
  const std::u16string positive = pattern.substr(0, pattern.find(u';'));
  const size_t symbol = positive.find(u'\u00A4');
  const size_t number = positive.find_first_of(u"#0");
  // Without a symbol or a digit both layout fields keep their en-US values.
  if (symbol == std::u16string::npos || number == std::u16string::npos) return;
  const bool before = symbol < number;
  // The gap runs from just past the symbol to the first digit when the symbol leads, or from just
  // past the last digit to the symbol when it trails; any character in it counts as spacing.
  const size_t gapFrom = before ? symbol + 1 : positive.find_last_of(u"#0") + 1;
  const size_t gapTo = before ? number : symbol;
  const bool spaced = gapTo > gapFrom;
  // Traced: "¤#,##0.00" has the symbol at 0 and a digit at 1, no gap, so 0 and 1; "#,##0.00 ¤" has
  // its last digit at 7 and the symbol at 9, a gap, so 3 and 8.
  s.CurrencyFormat = static_cast<uint8_t>(before ? (spaced ? 2 : 0) : (spaced ? 3 : 1));
  s.NegCurrFormat = static_cast<uint8_t>(before ? (spaced ? 9 : 1) : (spaced ? 8 : 5));
}

void FillNumbers(const char* locale, TFormatSettings& s) {
  UErrorCode err = U_ZERO_ERROR;
  // A currency formatter, so the pattern read below is the currency pattern; if it cannot be
  // opened, every number field keeps its en-US value.
  NumberFormatPtr f(unum_open(UNUM_CURRENCY, nullptr, 0, locale, nullptr, &err));
  if (U_FAILURE(err)) return;
  std::u16string decimal = NumberSymbol(f.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL);
  std::u16string grouping = NumberSymbol(f.get(), UNUM_GROUPING_SEPARATOR_SYMBOL);
  // Only the first UTF-16 unit of each symbol is kept, and an empty symbol leaves the en-US value.
  if (!decimal.empty()) s.DecimalSeparator = decimal[0];
  if (!grouping.empty()) s.ThousandSeparator = grouping[0];
  // Derived rather than read from ICU.
  s.ListSeparator = s.DecimalSeparator == u',' ? u';' : u',';
  CurrencyLayouts(IcuText([&](UChar* b, int32_t cap, UErrorCode* e) { return unum_toPattern(f.get(), false, b, cap, e); }), s);
  s.CurrencyString = CurrencySymbol(locale);
  UChar iso[4];
  err = U_ZERO_ERROR;
  // Fraction digits come from the locale's ISO currency code and are used only when they fall in
  // 0..9.
  if (ucurr_forLocale(locale, iso, 4, &err) == 3 && U_SUCCESS(err)) {
    iso[3] = 0;
    err = U_ZERO_ERROR;
    int32_t digits = ucurr_getDefaultFractionDigits(iso, &err);
    if (U_SUCCESS(err) && digits >= 0 && digits <= 9) s.CurrencyDecimals = static_cast<uint8_t>(digits);
  }
}

void FillDates(const char* locale, TFormatSettings& s) {
  // If any of the three formatters fails to open, all date and time fields keep their en-US
  // values.
  DateFormatPtr shortDate = OpenDateFormat(locale, UDAT_NONE, UDAT_SHORT);
  DateFormatPtr fullDate = OpenDateFormat(locale, UDAT_NONE, UDAT_FULL);
  DateFormatPtr shortTime = OpenDateFormat(locale, UDAT_SHORT, UDAT_NONE);
  if (!shortDate || !fullDate || !shortTime) return;
  const std::u16string shortPattern = DatePattern(shortDate.get());
  // Read before the conversion, which rewrites this character to '/'.
  s.DateSeparator = DateSeparatorOf(shortPattern);
  s.ShortDateFormat = ToFormatterDatePattern(shortPattern, s.DateSeparator);
  // 0 as the separator leaves the long pattern's characters as they are.
  s.LongDateFormat = ToFormatterDatePattern(DatePattern(fullDate.get()), 0);
  const TimeShape time = TimeShapeOf(DatePattern(shortTime.get()));
  s.TimeSeparator = time.separator;
  s.ShortTimeFormat = TimeFormat(time, false);
  s.LongTimeFormat = TimeFormat(time, true);
  const UDateFormat* f = shortDate.get();
  // AM/PM strings and the month and day names all come from the short-date formatter.
  s.TimeAMString = DateSymbol(f, UDAT_AM_PMS, 0);
  s.TimePMString = DateSymbol(f, UDAT_AM_PMS, 1);
  for (int32_t m = 0; m < 12; ++m) {
    s.LongMonthNames[static_cast<size_t>(m)] = DateSymbol(f, UDAT_STANDALONE_MONTHS, m);
    s.ShortMonthNames[static_cast<size_t>(m)] = DateSymbol(f, UDAT_STANDALONE_SHORT_MONTHS, m);
  }
  // ICU numbers weekdays from 1 (Sunday).
  for (int32_t d = 0; d < 7; ++d) {
    // d + 1 puts Sunday in LongDayNames[0] and Saturday in [6].
    s.LongDayNames[static_cast<size_t>(d)] = DateSymbol(f, UDAT_STANDALONE_WEEKDAYS, d + 1);
    s.ShortDayNames[static_cast<size_t>(d)] = DateSymbol(f, UDAT_STANDALONE_SHORT_WEEKDAYS, d + 1);
  }
}

}  // namespace

TFormatSettings FormatSettingsForLCID(uint32_t lcid) {
  // Starting from en-US means any field ICU cannot supply keeps that value.
  TFormatSettings s = EnUsFormatSettings();
  if (!IsKnownLCID(lcid)) return s;
  // Our formatter writes Gregorian dates with ASCII digits, so the names
  // and separators must be those of the Gregorian calendar and Latin digits
  // (Saudi Arabia's default would be the Islamic calendar and Arabic digits).
  std::string locale = IcuLocaleForLCID(lcid);
  // Keywords join an existing keyword list with ';' or start one with '@': "ar_SA" becomes
  // "ar_SA@calendar=gregorian;numbers=latn".
  locale += locale.find('@') == std::string::npos ? "@" : ";";
  locale += "calendar=gregorian;numbers=latn";
  // Numbers and dates fill separate fields, so neither call overwrites the other's results.
  FillNumbers(locale.c_str(), s);
  FillDates(locale.c_str(), s);
  return s;
}

}  // namespace vx
