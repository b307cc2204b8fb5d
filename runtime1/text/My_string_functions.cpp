/*
 * Text routines over UTF-16 strings and string lists: turning {CHR(n)} and #n codes into
 * characters and back, splitting and joining delimited text, sorting tab-separated lines,
 * stripping blanks, line ends and markup, and mapping case. Several scans compare eight units at
 * once where SSE2 is compiled in (UnitFinder, FindPair, TitleBlock) and finish the tail unit by
 * unit, so both paths must agree on the first position found. Long loops call MyYieldProcess, and
 * several cleaning routines call it once per character, block by block. The tab-field comparisons
 * read process-wide state that SetSortDescendingAndSort sets before it runs CustomSort. Many
 * positions taken or returned are 1-based, as with Pos.
 */
#include "runtime1/text/My_string_functions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/CaseMapping.h"
#include "platform/CharCategory.h"
#include "platform/CharTypes.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Locales.h"
#include "platform/UString.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/strings/Generalruntime1const.h"
#include "runtime1/text/Bare_assemb.h"

namespace vx {

bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                           uint16_t* types) {
  // `text` must point to units of the width that `wide` selects; the call goes to the matching
  // wide or 8-bit form.
  if (wide) return GetStringTypeExW(lcid, infoType, static_cast<const char16_t*>(text), count, types);
  return GetStringTypeExA(lcid, infoType, static_cast<const char*>(text), count, types);
}

// ---- Readable character codes ----

namespace {

// Both letter cases are listed so that #xff and #xFF read the same.
constexpr std::u16string_view kHexDigits = u"0123456789ABCDEFabcdef";
// Any run of these after '#' marks the digits as hexadecimal; the run is dropped and a single '$'
// put before the digits for TryStrToInt64.
constexpr std::u16string_view kHexPrefixes = u"Xx$Hh";
// ReadCode refuses codes above this, so CodeToText never builds a pair past the last plane.
constexpr int64_t kLastCodePoint = 0x10FFFF;

// The character with code `code` (a surrogate pair above U+FFFF).
std::u16string CodeToText(int64_t code) {
  // Example: 0x1F600 gives 0xF600 after subtracting 0x10000; the high unit is 0xD800 + 0x3D =
  // 0xD83D and the low unit 0xDC00 + 0x200 = 0xDE00.
  if (code <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(code));
  const auto v = static_cast<uint32_t>(code - 0x10000);
  return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

// Reads an integer ("$" for hexadecimal) that names a character.
bool ReadCode(std::u16string_view number, int64_t& code) {
  // Zero and codes past U+10FFFF are refused, so the caller leaves that code in the text.
  return TryStrToInt64(number, code) && code >= 1 && code <= kLastCodePoint;
}

// The length of the run of characters from `set` that starts at `from`.
size_t RunOf(std::u16string_view text, size_t from, std::u16string_view set) {
  size_t end = from;
  while (end < text.size() && set.find(text[end]) != std::u16string_view::npos) ++end;
  return end - from;
}

// Replaces each {CHR(n)} by character n; the number may be decimal, '$'-prefixed, X-prefixed or
// H-suffixed, as BracedNumberStrToDigitalformat reads it.
void ReplaceBracedCodes(std::u16string& text) {
  constexpr std::u16string_view kOpen = u"{CHR(", kClose = u")}";
  for (size_t start = 0;;) {
    MyYieldProcess();
    // The upper-cased copy lets {chr( match too; it is rebuilt each round because a replacement
    // changes the text and its length.
    const size_t open = AsciiUpper(text).find(kOpen, start);
    // No opening marker left, or no ')}' after one, ends all replacing.
    if (open == std::u16string::npos) return;
    const size_t numberAt = open + kOpen.size();
    const size_t close = text.find(kClose, numberAt);
    if (close == std::u16string::npos) return;
    int64_t code = 0;
    // An empty or unreadable number leaves the marker in the text as it stands.
    if (close > numberAt &&
        ReadCode(BracedNumberStrToDigitalformat(std::u16string_view(text).substr(numberAt, close - numberAt)), code))
      text.replace(open, close + kClose.size() - open, CodeToText(code));
    // Searching on from one past the opening keeps an unreplaced marker from being found again.
    start = open + 1;
  }
}

// Replaces #n (decimal) and #xn, #$n, #hn and the like (hexadecimal, with an optional ';' after
// it) by the character. Example: "A#x41;" becomes "AA", since "$41" reads as 65.
void ReplaceHashCodes(std::u16string& text) {
  MyYieldProcess();
  for (size_t hash = text.find(u'#'); hash != std::u16string::npos; hash = text.find(u'#', hash + 1)) {
    const size_t prefix = RunOf(text, hash + 1, kHexPrefixes);
    const bool hex = prefix > 0;
    const size_t digitsAt = hash + 1 + prefix;
    const size_t digits = RunOf(text, digitsAt, hex ? kHexDigits : std::u16string_view(u"0123456789"));
    int64_t code = 0;
    const std::u16string number = (hex ? u"$" : u"") + text.substr(digitsAt, digits);
    // The first '#' without digits, or with a number ReadCode refuses, stops the whole loop: codes
    // later in the text stay as they are.
    if (digits == 0 || !ReadCode(number, code)) return;
    size_t end = digitsAt + digits;
    // Only a hexadecimal code takes a following ';' with it.
    if (hex && end < text.size() && text[end] == u';') ++end;
    text.replace(hash, end - hash, CodeToText(code));
    MyYieldProcess();
  }
}

}  // namespace

// Turns the number forms allowed inside {CHR(...)} into text TryStrToInt64 reads, upper-cased: a
// leading X or a trailing H marks hexadecimal and becomes a leading '$'. Example: "x1F" gives
// "$1F", "41h" gives "$41", "65" stays "65".
std::u16string BracedNumberStrToDigitalformat(std::u16string_view number) {
  std::u16string s = AsciiUpper(number);
  if (!s.empty() && s.front() == u'X') {
    s.front() = u'$';
  } else if (!s.empty() && s.back() == u'H') {
    s.pop_back();
    s.insert(0, u"$");
  }
  return s;
}

// Braced codes are replaced first, so a '#' that one yields can start a hash code with the digits
// after it: "{CHR(35)}65" becomes "#65" and then "A".
std::u16string VXFormattedReadableStringToWorkString(std::u16string_view text) {
  std::u16string s(text);
  ReplaceBracedCodes(s);
  ReplaceHashCodes(s);
  return s;
}

// Writes each unit below `limit` as {CHR(n)} with its decimal code and copies the others, the
// reverse of the reading above for those units. Example: with limit 32 a tab becomes {CHR(9)}.
std::u16string VXFormattedWorkStringToReadableString(std::u16string_view text, uint32_t limit) {
  std::u16string out;
  for (char16_t c : text) {
    if (c < limit)
      out += u"{CHR(" + IntToStr(c) + u")}";
    else
      out += c;
  }
  return out;
}

// ---- Helpers shared by the sections below ----

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr char16_t kQuote = u'"';
constexpr std::u16string_view kCRLF = u"\r\n";
constexpr auto npos = std::u16string_view::npos;

// A length as the 32-bit count the routines report.
int32_t Len(std::u16string_view s) { return static_cast<int32_t>(std::min<size_t>(s.size(), INT32_MAX)); }

// An object slot that holds a plain 32-bit number rather than an object.
int32_t ObjectAsInt(const void* object) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(object)); }
// Puts a number into a list's object slot, read back by ObjectAsInt; nothing is allocated, so the
// slot holds no object to free.
void* IntAsObject(int32_t value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

// Control units and the blank, 0 to 32.
bool UpToBlank(char16_t c) { return c <= 32; }

// Rebuilds a list in a stable order of its entries (text and object).
void StableSortList(TStringList& list, const std::function<bool(const std::u16string&, void*, const std::u16string&,
                                                                void*)>& before) {
  // Texts and objects are copied out as pairs so that each object stays with its text;
  // std::stable_sort keeps entries that `before` calls equal in their old order.
  struct Entry {
    std::u16string text;
    void* object;
  };
  std::vector<Entry> entries;
  entries.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) entries.push_back({list[i], list.Objects(i)});
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return before(a.text, a.object, b.text, b.object); });
  // Clear then AddObject rebuilds the list in the new order with the same object pointers.
  list.Clear();
  for (Entry& e : entries) list.AddObject(e.text, e.object);
}

// Finds the first of up to N units (a shorter set repeats its first unit),
// eight units to a compare where SSE2 is there: long texts are split and
// cleaned at the speed of memory rather than of a loop per unit.
template <size_t N>
class UnitFinder {
 public:
  // `units` holds 1 to N units.
  explicit UnitFinder(std::u16string_view units) {
    // A shorter set is padded with its first unit, so every slot compares against a real unit and
    // a padded slot only repeats a hit. Example: N 4 with "ab" holds a, b, a, a.
    for (size_t k = 0; k < N; ++k) units_[k] = units[k < units.size() ? k : 0];
#ifdef __SSE2__
    // Each unit is broadcast to all eight lanes once, so Find does no setup per call.
    for (size_t k = 0; k < N; ++k) splats_[k] = _mm_set1_epi16(static_cast<short>(units_[k]));
#endif
  }

  // Used for the tail units that do not fill a compare, and by Without to skip a run of dropped
  // units.
  bool Has(char16_t c) const {
    for (char16_t u : units_)
      if (c == u) return true;
    return false;
  }

  // The first position at or after `from` that holds one of the units, or npos.
  size_t Find(std::u16string_view s, size_t from) const {
    size_t i = from;
#ifdef __SSE2__
    // Two 8-unit masks are joined into 32 bits; each unit owns two mask bits, so the lowest set
    // bit halved is the offset. Example: a hit at unit 9 sets bits 18 and 19, ctz gives 18, and i
    // + 9 is returned.
    for (; i + 16 <= s.size(); i += 16) {
      const unsigned both = HitMask(s.data() + i) | (HitMask(s.data() + i + 8) << 16);
      if (both != 0) return i + static_cast<unsigned>(__builtin_ctz(both)) / 2;
    }
    // One more 8-unit compare when 8 to 15 units are left.
    for (; i + 8 <= s.size(); i += 8)
      if (const unsigned mask = HitMask(s.data() + i); mask != 0) return i + static_cast<unsigned>(__builtin_ctz(mask)) / 2;
#endif
    // The last units (all of them without SSE2) are checked one by one, so the result is the same
    // on both paths.
    for (; i < s.size(); ++i)
      if (Has(s[i])) return i;
    return npos;
  }

 private:
#ifdef __SSE2__
  // Two bits per unit that is one of the units.
  unsigned HitMask(const char16_t* at) const {
    // An unaligned load of eight units; Find calls this only while at least eight units remain
    // from `at`.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hit = _mm_cmpeq_epi16(v, splats_[0]);
    for (size_t k = 1; k < N; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, splats_[k]));
    // movemask gives one bit per byte, so each matching 16-bit lane sets two adjacent bits.
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
  }
  __m128i splats_[N];
#endif
  char16_t units_[N];
};

}  // namespace

// ======================= splitting =======================

int32_t StringToStringList(char16_t separator, std::u16string_view text, TStringList& list) {
  list.Clear();
  // An empty text leaves the list empty and returns 0.
  if (text.empty()) return 0;
  const char16_t stopUnits[] = {kQuote, separator};
  // Only quotes and the separator stop the scan; everything else is copied in runs.
  const UnitFinder<2> stops(std::u16string_view(stopUnits, 2));
  std::u16string buffer;
  bool inQuotes = false;
  bool afterQuote = false;
  const size_t n = text.size();
  // The count is returned negated while a quote is still open at the end.
  const auto count = [&] { return inQuotes ? -list.Count() : list.Count(); };
  for (size_t i = 0; i < n;) {
    // The run of ordinary characters, taken at once.
    const size_t j = std::min(stops.Find(text, i), n);
    // A run that reaches a separator or the end while nothing is pending in `buffer` is a whole
    // field. Example: "a,b" adds "a" here, then "b" as the last piece, and returns 2.
    if (j > i && buffer.empty() && (j == n || text[j] == separator)) {
      // A whole piece without quotes: added straight from the text.
      list.Add(std::u16string(text.substr(i, j - i)));
      if (j == n) return count();  // the last piece
      afterQuote = false;
      i = j + 1;
      continue;
    }
    // A run that ends at a quote is kept in `buffer` until a quote or separator ends the field.
    if (j > i) {
      buffer.append(text.substr(i, j - i));
      afterQuote = false;
      i = j;
      continue;
    }
    // A quote toggles quoting; the closing one adds whatever `buffer` holds as a field, empty
    // included.
    if (text[i] == kQuote) {
      inQuotes = !inQuotes;
      if (!inQuotes) {
        list.Add(buffer);
        buffer.clear();
      }
      afterQuote = true;
    } else {
      // A separator adds the pending field unless it directly follows a quote, which has already
      // added it; so "a",b (with the quotes) gives two fields, not three.
      if (!afterQuote) {
        list.Add(buffer);
        buffer.clear();
      }
      afterQuote = false;
    }
    ++i;
  }
  // Whatever is pending when the text ends is the last field, so "a," gives "a" and an empty
  // field.
  list.Add(std::move(buffer));
  return count();
}

// Fields are trimmed; an empty field between commas is kept, but an empty or blank last field is
// dropped. Example: "a, ,b," gives "a", "" and "b".
std::unique_ptr<TStringList> CommaSeparatedStrings(std::u16string_view text) {
  auto list = std::make_unique<TStringList>();
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(u',', start);
    MyYieldProcess();
    if (comma == npos) break;
    list->Add(Trim(text.substr(start, comma - start)));
    start = comma + 1;
  }
  const std::u16string_view rest = TrimView(text.substr(std::min(start, text.size())));
  if (!rest.empty()) list->Add(std::u16string(rest));
  return list;
}

// Splits at each separator unit and skips one LF right after it, so with CR both CR and CRLF end a
// line. The last piece is always added: "a\r\n" gives "a" and "", and an empty text one empty
// entry.
std::unique_ptr<TStringList> StringListFromString(char16_t separator, std::u16string_view text) {
  auto list = std::make_unique<TStringList>();
  const UnitFinder<1> separators(std::u16string_view(&separator, 1));
  size_t start = 0;
  for (;;) {
    const size_t at = separators.Find(text, start);
    if (at == npos) break;
    list->Add(std::u16string(text.substr(start, at - start)));
    start = at + 1;
    if (start < text.size() && text[start] == kLF) ++start;
  }
  list->Add(std::u16string(text.substr(std::min(start, text.size()))));
  return list;
}

// CR as the separator, so CR and CRLF line ends both split.
std::unique_ptr<TStringList> StringListFromString(std::u16string_view text) {
  return StringListFromString(kCR, text);
}

// Empty lines are skipped, so a result index matches the list index only when no line before it is
// empty; the sign StringToStringList returns is not kept.
TArrayOfStringLists ArrayOfStringlists(const TStringList& list, char16_t separator) {
  TArrayOfStringLists result;
  for (int i = 0; i < list.Count(); ++i) {
    if (list[i].empty()) continue;
    auto fields = std::make_unique<TStringList>();
    StringToStringList(separator, list[i], *fields);
    result.push_back(std::move(fields));
  }
  return result;
}

// Splits at the first `mark`, which is dropped; without it, or with an empty mark, the whole text
// is the first half. Example: "=" in "a=b=c" gives "a" and "b=c".
TTwoStringHalves StringHalvesSplitAtMark(std::u16string_view mark, std::u16string_view text) {
  const size_t at = mark.empty() ? npos : text.find(mark);
  if (at == npos) return {std::u16string(text), u""};
  return {std::u16string(text.substr(0, at)), std::u16string(text.substr(at + mark.size()))};
}

// Breaks the text into lines only at separators, each once at least n units have gathered since
// the last break, and puts `prefix` before every line. Example: "ab cd ef" with " ", n 2 and ">"
// gives ">ab \r\n>cd \r\n>ef".
std::u16string StringInNCharacterChunks(std::u16string_view text, std::u16string_view prefix,
                                        std::u16string_view separator, int32_t n) {
  std::u16string result;
  size_t chunkStart = 0;
  size_t from = 0;
  for (;;) {
    const size_t at = separator.empty() ? npos : text.find(separator, from);
    if (at == npos) break;
    // The line ends one unit past the separator's start, so a blank separator stays at the line's
    // end as in the example above.
    if (static_cast<int64_t>(at - chunkStart) >= n) {
      result.append(prefix).append(text.substr(chunkStart, at + 1 - chunkStart)).append(kCRLF);
      chunkStart = at + 1;
    }
    from = at + 1;
  }
  result.append(prefix).append(text.substr(chunkStart));
  return result;
}

// Every separator unit becomes a vertical tab (U+000B).
std::u16string FromColumnedWidestringToVerticalTabbed(std::u16string_view text, char16_t separator) {
  std::u16string out(text);
  std::replace(out.begin(), out.end(), separator, u'\v');
  return out;
}

std::unique_ptr<TStringList> FromColumnedWidestringListToVerticalTabbed(std::u16string_view text,
                                                                        char16_t separator) {
  auto list = std::make_unique<TStringList>();
  // SetText then splits the converted text into the list's lines.
  list->SetText(FromColumnedWidestringToVerticalTabbed(text, separator));
  return list;
}

namespace {

// Hexadecimal digits as a colour's 32 bits (system colours have the top
// bit set); EConvertError when they are not hexadecimal.
int32_t HexColour(std::u16string_view digits) {
  // TryStrToInt64 reads the '$' as hexadecimal; values beyond 32 bits are refused, and the top bit
  // becomes the sign. Example: "FF000000" gives 0xFF000000, held as a negative int32.
  const std::u16string typed = u"$" + std::u16string(digits);
  int64_t value = 0;
  if (!TryStrToInt64(typed, value) || value < 0 || value > UINT32_MAX)
    throw EConvertError(u"'" + typed + u"' is not a valid integer value");
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

// Each <#hex> mark adds the text before it with a null object, then the text after it up to and
// including the next blank with the colour in its object slot; the rest of the text comes last
// with a null object. Example: "a <#FF>red b" gives "a ", "red " holding 255, and "b".
std::unique_ptr<TStringList> StringlistFromStringWithHexColourWords(std::u16string_view text) {
  auto list = std::make_unique<TStringList>();
  size_t start = 0;
  for (;;) {
    const size_t open = text.find(u"<#", start);
    const size_t close = open == npos ? npos : text.find(u'>', open + 2);
    // A '<#' with no '>' after it stays in the text.
    if (close == npos) break;
    // Digits that are not hexadecimal raise EConvertError out of this routine.
    const int32_t colour = HexColour(text.substr(open + 2, close - open - 2));
    list->AddObject(std::u16string(text.substr(start, open - start)), nullptr);
    const size_t blank = text.find(u' ', close + 1);
    if (blank != npos) {
      list->AddObject(std::u16string(text.substr(close + 1, blank - close)), IntAsObject(colour));
      start = blank + 1;
    } else {
      // Without a blank after the mark, the colour is not kept and the rest goes into the last
      // entry as plain text.
      start = close + 1;
    }
  }
  list->AddObject(std::u16string(text.substr(start)), nullptr);
  return list;
}

// ======================= joining =======================

std::u16string AddToListWithSeparatorIfNeeded(std::u16string_view list, std::u16string_view item,
                                              std::u16string_view separator) {
  std::u16string out(list);
  // The separator goes only between items: "" plus "a" gives "a", and "a" plus "b" with ", " gives
  // "a, b".
  if (!out.empty()) out += separator;
  out += item;
  return out;
}

std::u16string AddWithTab(std::u16string_view a, std::u16string_view b) {
  // Tab as the separator.
  return AddToListWithSeparatorIfNeeded(a, b, std::u16string_view(&kTab, 1));
}

std::u16string StringListToString(char16_t separator, const TStringList& list, int32_t firstIndex,
                                  int32_t maxLength) {
  std::u16string result;
  // A negative first index starts at 0; empty entries add neither text nor separator.
  for (int i = std::max(firstIndex, 0); i < list.Count(); ++i) {
    if (!list[i].empty()) {
      if (!result.empty()) result += separator;
      result += list[i];
    }
    // The length is checked after each entry, so the result can pass maxLength by that last entry;
    // the " etc" text is added only when entries remain.
    if (static_cast<int64_t>(result.size()) >= maxLength) {
      if (i + 1 < list.Count()) result.append(u" ").append(_VXEtc);
      break;
    }
  }
  return result;
}

std::u16string StringListToString(char16_t separator, const TStringList& list) {
  // No index limit and no length limit.
  return StringListToString(separator, list, 0, INT32_MAX);
}

std::u16string FolderNamesAsText(const TStringList& folders, int32_t lastIndex) {
  std::u16string result;
  // lastIndex past the end is clamped to the last folder; a trailing path delimiter is removed
  // first so the folder's own name is used, not an empty one.
  const int last = std::min(folders.Count() - 1, lastIndex);
  for (int i = 0; i <= last; ++i)
    result = AddToListWithSeparatorIfNeeded(result, ExtractFileName(ExcludeTrailingPathDelimiter(folders[i])), u"+");
  return result;
}

std::u16string StringListAsStringWithPointersFormattedAs(const TStringList& list, std::u16string_view format) {
  std::u16string result;
  // Each line is followed by its object slot read as a 32-bit number and formatted with `format`,
  // with nothing between entries.
  for (int i = 0; i < list.Count(); ++i) result.append(list[i]).append(Format(format, {ObjectAsInt(list.Objects(i))}));
  return result;
}

// ======================= tab-separated fields =======================

namespace {

// Starts from the user's locale settings, then fixes dd/mm/yyyy and hh:nn:ss with '/' and ':', so
// the dates read after a tab do not depend on the user's date order or separators.
TFormatSettings MakeStringToDateTimeFormat() {
  TFormatSettings settings = FormatSettingsForLCID(UserDefaultLCID());
  settings.DateSeparator = u'/';
  settings.TimeSeparator = u':';
  settings.ShortDateFormat = u"dd/mm/yyyy";
  settings.LongTimeFormat = u"hh:nn:ss";
  return settings;
}

// The state of the tab-field sorts: one process-wide flag that the
// comparisons read, and "now" as one sort sees it (unset outside a sort).
bool sortDescending = false;
// While a sort runs, every line without a readable date compares as the same moment sortNow, so
// the order cannot change with the clock between two comparisons.
bool sortNowTaken = false;
TDateTime sortNow = 0;

TDateTime AfterTabDateOrNow(std::u16string_view s, TDateTime now) {
  TDateTime value = 0;
  // A missing or unreadable date after the tab gives `now`, so such lines sort as the present
  // moment.
  return TryStrToDateTime(AfterTabPart(s), value, Global_StringToDateTimeFormat) ? value : now;
}

// The flag is read at each comparison, so it must be set before the sort and not changed during
// it.
int Directed(int comparison) { return sortDescending ? -comparison : comparison; }

}  // namespace

// Initialised once, from the user's locale at start-up.
TFormatSettings Global_StringToDateTimeFormat = MakeStringToDateTimeFormat();

std::u16string PreTabPart(std::u16string_view s) {
  const size_t tab = s.find(kTab);
  // Empty when there is no tab, not the whole text.
  return tab == npos ? u"" : std::u16string(s.substr(0, tab));
}

std::u16string AfterTabPart(std::u16string_view s) {
  const size_t tab = s.find(kTab);
  // Empty when there is no tab.
  return tab == npos ? u"" : std::u16string(s.substr(tab + 1));
}

std::u16string PreTabPathAndFilenameOf(std::u16string_view s) { return PreTabPart(s); }

std::u16string PreTabFilenameOf(std::u16string_view s) { return ExtractFileName(PreTabPart(s)); }

// Inside a sort the moment taken for it, outside one the current time.
TDateTime AfterTabDateOf(std::u16string_view s) { return AfterTabDateOrNow(s, sortNowTaken ? sortNow : Now()); }

// Compares the part before the first tab exactly, case included; a line without a tab has an empty
// part, so an empty name matches the first such line. Returns -1 when nothing matches.
int32_t IndexOfPreTabFnameOnly(const TStringList& list, std::u16string_view name) {
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string& line = list[i];
    const size_t tab = line.find(kTab);
    const std::u16string_view pre = tab == npos ? std::u16string_view() : std::u16string_view(line).substr(0, tab);
    if (pre == name) return i;
  }
  return -1;
}

std::u16string ValueString(std::u16string_view s) {
  const size_t eq = s.find(u'=');
  // The text after the first '=', or empty without one.
  return eq == npos ? u"" : std::u16string(s.substr(eq + 1));
}

// ======================= sorting and editing lists =======================

int StringListCompareStringsFilenamePreTab(TStringList& list, int indexA, int indexB) {
  // File names only (no folders), upper-cased, so the order ignores case.
  return Directed(Compare2Strings(Uppercase(PreTabFilenameOf(list[indexA])), Uppercase(PreTabFilenameOf(list[indexB]))));
}

int StringListCompareStringsDateAfterTab(TStringList& list, int indexA, int indexB) {
  // Lines with no readable date compare as the sort's moment.
  return Directed(CompareDates(AfterTabDateOf(list[indexA]), AfterTabDateOf(list[indexB])));
}

// Descending then puts the smallest first.
int StringListCompareStringsIntegerAfterTab(TStringList& list, int indexA, int indexB) {
  // Largest first by default.
  return Directed(-CompareLongints(AfterTabIntegerOf(list[indexA]), AfterTabIntegerOf(list[indexB])));
}

// sortDescending keeps its value after the sort returns, and every later comparison reads it.
void SetSortDescendingAndSort(bool descending, TStringList& list, TStringListSortCompare compare) {
  sortDescending = descending;
  // The moment is taken once on entry, and the destructor clears sortNowTaken on leaving, also
  // when CustomSort throws.
  struct NowForOneSort {
    NowForOneSort() {
      sortNow = Now();
      sortNowTaken = true;
    }
    ~NowForOneSort() { sortNowTaken = false; }
  } now;
  list.CustomSort(compare);
}

void ReverseAStringList(TStringList& list) {
  const int n = list.Count();
  // Lists of zero or one entry are left as they are, objects included.
  if (n < 2) return;
  // Every object slot is replaced, so objects the list held are lost.
  for (int i = 0; i < n; ++i) list.SetObjects(i, IntAsObject(-i));
  // Sorting by the objects ascending is exactly the reversal.
  for (int i = 0, j = n - 1; i < j; ++i, --j) list.Exchange(i, j);
}

// Turns comma-separated keys into a list whose object slots hold each non-empty key's rank in the
// typed order, then puts longer keys first (equal lengths by CrudeStringComparison), so a key is
// tried before a shorter one. Example: "b, ab" gives "ab" (rank 1), then "b" (rank 0).
std::unique_ptr<TStringList> CustomSortPreparedStringlist(std::u16string_view keys) {
  auto typed = CommaSeparatedStrings(keys);
  auto list = std::make_unique<TStringList>();
  for (int i = 0; i < typed->Count(); ++i)
    if (!(*typed)[i].empty()) list->AddObject((*typed)[i], IntAsObject(list->Count()));
  StableSortList(*list, [](const std::u16string& a, void*, const std::u16string& b, void*) {
    if (a.size() != b.size()) return a.size() > b.size();
    return CrudeStringComparison(a, b) < 0;
  });
  return list;
}

// Overwrites each found key in a copy of the line with one mark unit, its rank plus 64. Example:
// keys "blue" (rank 1) and "red" (rank 0), line "blue red" becomes "AAAA @@@".
std::u16string NormalisedLineForCustomSort(std::u16string_view line, const TStringList& keys) {
  std::u16string result(line);
  std::vector<bool> claimed(line.size(), false);
  size_t firstFree = 0;
  for (int k = 0; k < keys.Count(); ++k) {
    while (firstFree < claimed.size() && claimed[firstFree]) ++firstFree;
    if (firstFree >= claimed.size()) break;
    const std::u16string& key = keys[k];
    if (key.empty()) continue;
    const auto mark = static_cast<char16_t>(ObjectAsInt(keys.Objects(k)) + 64);
    // Keys are searched in the original line, so an earlier mark never hides or forms a later key.
    for (size_t at = line.find(key, firstFree); at != npos; at = line.find(key, at + key.size())) {
      std::fill(claimed.begin() + static_cast<ptrdiff_t>(at), claimed.begin() + static_cast<ptrdiff_t>(at + key.size()),
                true);
      std::fill(result.begin() + static_cast<ptrdiff_t>(at), result.begin() + static_cast<ptrdiff_t>(at + key.size()),
                mark);
    }
  }
  return result;
}

// Sorts the normalised copies with each one's object holding its line index, then puts the
// original lines back in that order; equal copies keep their input order, and the object slots end
// up holding the original indexes.
std::unique_ptr<TStringList> CustomLinesSorted(const TStringList& lines, const TStringList& keys) {
  auto list = std::make_unique<TStringList>();
  for (int i = 0; i < lines.Count(); ++i) list->AddObject(NormalisedLineForCustomSort(lines[i], keys), IntAsObject(i));
  StableSortList(*list, [](const std::u16string& a, void*, const std::u16string& b, void*) {
    return CrudeStringComparison(a, b) < 0;
  });
  for (int i = 0; i < list->Count(); ++i) list->SetStrings(i, lines[ObjectAsInt(list->Objects(i))]);
  return list;
}

// The low 32 bits of each object slot are read as the bits of a float, not converted from an
// integer, and appended after `separator` in Format's "%0.n" form. Example: bits 0x3F800000 show
// the value 1.
void FormatStringListWithPOintersAsSingles(TStringList& list, std::u16string_view separator) {
  for (int i = 0; i < list.Count(); ++i) {
    const auto bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(list.Objects(i)));
    const float value = std::bit_cast<float>(bits);
    list.SetStrings(i, list[i] + std::u16string(separator) + Format(u"%0.n", {value}));
  }
}

void StringListRemoveLinesMeetingCondition(TStringList* list, const TLineConditionFunct& test) {
  // A null list or an empty test does nothing; walking from the end lets a deletion leave the
  // lines still to test in place.
  if (list == nullptr || !test) return;
  for (int i = list->Count() - 1; i >= 0; --i)
    if (test((*list)[i])) list->Delete(i);
}

std::unique_ptr<TStringList> StringListRemovingAnyLines(const TStringList& list,
                                                        const TLineConversionEvent& convert) {
  auto result = std::make_unique<TStringList>();
  for (int i = 0; i < list.Count(); ++i) {
    // Without a conversion every line is copied.
    if (!convert) {
      result->Add(list[i]);
      continue;
    }
    const TConvertedStringAnd2BooleansRec r = convert(list[i]);
    // A line marked `chuck` is dropped; otherwise it is added converted when `convert_it` is set,
    // and as it was when not.
    if (!r.chuck) result->Add(r.convert_it ? r.converted : list[i]);
  }
  return result;
}

// Deletes entries picked uniformly until at most max(n, 0) remain, and returns the count left; the
// generator is seeded once per process from std::random_device.
int32_t RandomReduceStringlist(TStringList& list, int32_t n) {
  static std::mt19937 random(std::random_device{}());
  while (list.Count() > std::max(n, 0)) {
    std::uniform_int_distribution<int> pick(0, list.Count() - 1);
    list.Delete(pick(random));
  }
  return list.Count();
}

// Trims each line that has text around it and keeps one blank after the text, and deletes blank
// lines; with `collapse` a blank line stays unless the line after it is empty. The last line is
// never examined, and the progress handler can stop the loop by clearing goingOn.
void TrimAStringlist(TStringList& list, bool collapse, const TTellCountEvent& progress, bool& goingOn) {
  goingOn = true;
  int i = 0;
  const auto step = [&] {
    MyYieldProcess();
    // Reports the percentage of lines passed, widened so i * 100 cannot overflow. Example: i 3 of
    // 12 lines gives 25.
    if (progress) progress(static_cast<int32_t>(int64_t{i} * 100 / list.Count()));
  };
  while (goingOn && i < list.Count() - 1) {
    const std::u16string& line = list[i];
    const std::u16string_view trimmed = TrimView(line);
    if (!trimmed.empty()) {
      if (trimmed.size() < line.size()) {
        step();
        // The handler may have shortened the list, so the index is checked again and the line read
        // anew.
        if (i >= list.Count()) break;
        list.SetStrings(i, std::u16string(TrimView(list[i])) + u" ");
      }
      ++i;
      continue;
    }
    step();
    if (i + 1 >= list.Count()) break;  // the event shortened the list
    if (!collapse || list[i + 1].empty())
      list.Delete(i);
    else
      ++i;
  }
}

void TrimAStringlist(TStringList& list, const TTellCountEvent& progress, bool& goingOn) {
  TrimAStringlist(list, false, progress, goingOn);
}

// ======================= list classes =======================

TNotifyStringlist::TNotifyStringlist(TTellCountEvent aOnTellContagem) : OnTellContagem(std::move(aOnTellContagem)) {}

// Text after the first NUL is ignored, as in a zero-terminated buffer.
void TNotifyStringlist::SetTextStr(std::u16string_view text) {
  text = text.substr(0, std::min(text.find(u'\0'), text.size()));
  int32_t counter = 0;
  const auto tell = [&] {
    if (OnTellContagem) OnTellContagem(counter);
  };
  try {
    Clear();
    TakeLines(text, counter);
  } catch (...) {
    tell();  // the final count is told however taking the text ends
    throw;
  }
  tell();
}

// With an empty LineBreak or CRLF, CR, LF and CRLF each end a line; otherwise only LineBreak does.
// A final line end adds no empty line. Example: "a\r\nb\n" gives "a" and "b".
void TNotifyStringlist::TakeLines(std::u16string_view text, int32_t& counter) {
  std::u16string line;
  const bool anyLineEnd = LineBreak.empty() || LineBreak == kCRLF;
  size_t at = 0;
  while (at < text.size()) {
    size_t end;
    size_t next;
    if (anyLineEnd) {
      end = std::min(text.find_first_of(u"\r\n", at), text.size());
      next = end;
      if (next < text.size() && text[next] == kCR) ++next;
      // An LF is taken after a CR, or alone when it is the break itself, so "\r\n" is one break
      // and "\n\r" two.
      if (next < text.size() && text[next] == kLF && (next == end || text[end] == kCR)) ++next;
    } else {
      end = std::min(text.find(LineBreak, at), text.size());
      next = std::min(end + LineBreak.size(), text.size());
    }
    line.assign(text.substr(at, end - at));
    Add(line);
    ++counter;
    // The handler hears the running count at 255, 511, 767 and so on, and the final count from
    // SetTextStr.
    if ((counter & 0xFF) == 0xFF && OnTellContagem) OnTellContagem(counter);
    at = next;
  }
}

// Returns the first tab-separated field that names an existing file, or an empty string; each
// field tried costs one file-system query.
std::u16string TFilenamesStringlist::FilenameInLine(std::u16string_view line) {
  for (size_t start = 0;;) {
    const size_t tab = line.find(kTab, start);
    const std::u16string_view field = line.substr(start, tab == npos ? npos : tab - start);
    if (IsAnExistingFilename(field)) return std::u16string(field);
    if (tab == npos) return u"";
    start = tab + 1;
  }
}

// An empty name is refused without asking the file system.
bool TFilenamesStringlist::IsAnExistingFilename(std::u16string_view name) { return !name.empty() && FileExists(name); }

void TFilenamesStringlist::ReduceToExistingFilenames() {
  // Walks from the end so deletions do not shift lines still to visit; each line becomes its file
  // name or is deleted.
  for (int i = Count() - 1; i >= 0; --i) {
    const std::u16string name = FilenameInLine(Strings(i));
    if (name.empty())
      Delete(i);
    else
      SetStrings(i, name);
  }
}

// Clearing in this destructor lets the lnDeleted notifications reach this class's Notify, which
// frees the holders.
TInsertedTextPositionList::~TInsertedTextPositionList() { Clear(); }

int TInsertedTextPositionList::AddOne(const TInsertedTextRec& e) {
  // The holder stays with the unique_ptr until Add returns, so it is freed if Add throws;
  // afterwards the list owns it.
  auto holder = std::make_unique<TInsertedTextHolder>(e);
  const int index = Add(holder.get());
  holder.release();
  return index;
}

void TInsertedTextPositionList::Clear() { TList::Clear(); }

void TInsertedTextPositionList::Notify(void* item, TListNotification action) {
  // Each holder removed from the list is freed here, once.
  if (action == lnDeleted) delete static_cast<TInsertedTextHolder*>(item);
}

TInsertedTextRec TInsertedTextPositionList::GetOne(int index) const {
  // An index out of range or an empty slot gives a default record.
  if (index < 0 || index >= Count() || Items(index) == nullptr) return {};
  return static_cast<const TInsertedTextHolder*>(Items(index))->data;
}

int32_t TInsertedTextPositionList::GetAHitStart(int index) const { return GetOne(index).hit_place_in_chars; }

// Builds `result` from `text` with `replacement` at each listed hit, in list order; with at_left a
// hit is the 1-based start of the found text, otherwise the position just after it. A hit before
// text already copied, or running past the end, is skipped. Example: "a-b-c", "-" to "+", at_left
// hits 2 and 4 give "a+b+c".
void CopyStringsReplacing(std::u16string_view text, std::u16string_view find, std::u16string_view replacement,
                          std::u16string& result, TRightOrLeft side, const TInsertedTextPositionList& positions) {
  result.clear();
  const int64_t findLength = static_cast<int64_t>(find.size());
  const int64_t textLength = static_cast<int64_t>(text.size());
  int64_t source = 1;  // 1-based, as the hit positions are
  for (int i = 0; i < positions.Count(); ++i) {
    MyYieldProcess();
    const int64_t place = positions.GetAHitStart(i);
    const int64_t start = side == at_left ? place : place - findLength;
    if (start < source || start + findLength - 1 > textLength) continue;
    result.append(text.substr(static_cast<size_t>(source - 1), static_cast<size_t>(start - source)));
    result.append(replacement);
    source = start + findLength;
  }
  result.append(text.substr(static_cast<size_t>(source - 1)));
}

// ======================= cleaning =======================

namespace {

// Long texts are worked in blocks; after each block the yield hook runs
// once per character the routine yields for. The hook is looked up once per
// block: nothing inside a block can install one.
constexpr size_t kYieldBlock = size_t{1} << 16;

// The hook is called only when one is installed, so a block costs nothing without it.
void YieldTimes(size_t n) {
  if (AYieldProcessProc)
    for (size_t k = 0; k < n; ++k) MyYieldProcess();
}

// Appends the runs of s[from, to) that `drop` keeps.
template <class CharT, class Drop>
void AppendKept(std::basic_string<CharT>& out, std::basic_string_view<CharT> s, size_t from, size_t to, Drop drop) {
  // Alternates a kept run and a dropped run, so each kept run is appended in one piece.
  for (size_t i = from; i < to;) {
    size_t j = i;
    while (j < to && !drop(j)) ++j;
    out.append(s.substr(i, j - i));
    i = j;
    while (i < to && drop(i)) ++i;
  }
}

// The text without the units that `set` has (a UnitFinder or a UnitSet),
// yielding once per character.
template <class Set>
std::u16string Without(std::u16string_view s, const Set& set) {
  std::u16string out;
  out.reserve(s.size());
  // The text is worked in blocks; the search view ends at the block end, so Find never scans
  // beyond it.
  for (size_t from = 0; from < s.size(); from += kYieldBlock) {
    const size_t to = std::min(s.size(), from + kYieldBlock);
    const std::u16string_view upTo = s.substr(0, to);
    for (size_t i = from; i < to;) {
      const size_t dropped = std::min(set.Find(upTo, i), to);
      out.append(upTo.substr(i, dropped - i));
      i = dropped;
      while (i < to && set.Has(s[i])) ++i;
    }
    // Once per input character of the block.
    YieldTimes(to - from);
  }
  return out;
}

// Whether units belong to a set of any size: a bit per Latin-1 unit, a
// search for others.
class UnitSet {
 public:
  // Latin-1 units are kept as 256 bits in four words; other units are looked up in `set`, which
  // must outlive the UnitSet since only a view is kept.
  explicit UnitSet(std::u16string_view set) : set_(set) {
    for (char16_t c : set)
      if (c < 256) low_[c >> 6] |= uint64_t{1} << (c & 63);
  }
  bool Has(char16_t c) const {
    // Example: 'A' (65) is bit 1 of word 1.
    if (c < 256) return (low_[c >> 6] >> (c & 63)) & 1;
    return set_.find(c) != npos;
  }
  // Unit by unit, for sets too large for UnitFinder.
  size_t Find(std::u16string_view s, size_t from) const {
    for (size_t i = from; i < s.size(); ++i)
      if (Has(s[i])) return i;
    return npos;
  }

 private:
  std::u16string_view set_;
  uint64_t low_[4] = {};
};

// The length of the run of CR and LF characters from `at`.
size_t LineEndRun(std::u16string_view s, size_t at) {
  // Counts CR and LF units in any order.
  size_t end = at;
  while (end < s.size() && (s[end] == kCR || s[end] == kLF)) ++end;
  return end - at;
}

// Characters 0..32 and Unicode white space (none of it between 33 and 127).
bool IsSpaceOrBlank(char16_t c) { return c <= 32 || (c >= 128 && IsWhiteSpaceUnit(c)); }

#ifdef __SSE2__
// The lanes of v in [first, last], read as signed numbers: a unit from
// 0x8000 is negative and so never in an ASCII range.
__m128i InRange(__m128i v, int first, int last) {
  // Two signed compares, above first - 1 and below last + 1. Example: 48 to 57 selects '0' to '9',
  // and 0xFFFF, read as -1, is outside.
  return _mm_and_si128(_mm_cmpgt_epi16(v, _mm_set1_epi16(static_cast<short>(first - 1))),
                       _mm_cmplt_epi16(v, _mm_set1_epi16(static_cast<short>(last + 1))));
}
#endif

// Finds the first position p >= max(from, 1) where `pair` may hold for
// (s[p - 1], s[p]), or npos. Pair::Holds(before, unit) and, with SSE2,
// Pair::Lanes(before, units) (all ones in each lane where Holds may be true)
// may be wider than the caller's test, which checks what they find; they
// must never miss a position where it holds.
template <class Pair>
size_t FindPair(std::u16string_view s, size_t from, const Pair& pair) {
  // A position is tested with the unit before it, so the search starts at 1 at least.
  size_t i = std::max<size_t>(from, 1);
#ifdef __SSE2__
  // Loads s[i-1..i+6] beside s[i..i+7] so each lane pairs a unit with its predecessor; the last
  // units go through Holds.
  for (; i + 8 <= s.size(); i += 8) {
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i - 1));
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(pair.Lanes(before, units))); mask != 0)
      return i + static_cast<unsigned>(__builtin_ctz(mask)) / 2;
  }
#endif
  for (; i < s.size(); ++i)
    if (pair.Holds(s[i - 1], s[i])) return i;
  return npos;
}

// A blank after a blank.
struct SecondBlank {
  // Only the second blank of a pair is found, so the first blank of each run is kept.
  bool Holds(char16_t before, char16_t unit) const { return before == u' ' && unit == u' '; }
#ifdef __SSE2__
  __m128i Lanes(__m128i before, __m128i units) const {
    const __m128i blank = _mm_set1_epi16(u' ');
    return _mm_and_si128(_mm_cmpeq_epi16(before, blank), _mm_cmpeq_epi16(units, blank));
  }
#endif
};

// A unit up to the blank that is not a lone blank: a blank run to rewrite.
struct BlankRunToRewrite {
  // Finds any unit up to the blank other than a blank, or a blank after such a unit; a lone blank
  // after visible text is not found, since rewriting it would give the same blank.
  bool Holds(char16_t before, char16_t unit) const { return UpToBlank(unit) && (unit != u' ' || UpToBlank(before)); }
#ifdef __SSE2__
  __m128i Lanes(__m128i before, __m128i units) const {
    // The complement of the lanes equal to the blank.
    const __m128i notBlank = _mm_xor_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u' ')), _mm_set1_epi16(-1));
    return _mm_and_si128(InRange(units, 0, 32), _mm_or_si128(notBlank, InRange(before, 0, 32)));
  }
#endif
};

// Punctuation right after white space or a unit up to the blank. The lanes
// take every unit from 0x80 on both sides, and ASCII units other than
// letters, digits and blanks for punctuation.
struct PunctuationAfterBlank {
  // The exact test; the lanes below only narrow the search.
  bool Holds(char16_t before, char16_t unit) const { return IsSpaceOrBlank(before) && IsPunctuationUnit(unit); }
#ifdef __SSE2__
  __m128i Lanes(__m128i before, __m128i units) const {
    const __m128i ones = _mm_set1_epi16(-1);
    // A unit outside 33 to 127 before may be white space; a unit that is not a control, digit or
    // letter, which includes every unit from 0x80, may be punctuation.
    const __m128i blankBefore = _mm_xor_si128(InRange(before, 33, 127), ones);
    const __m128i plain = _mm_or_si128(_mm_or_si128(InRange(units, 0, 32), InRange(units, u'0', u'9')),
                                       _mm_or_si128(InRange(units, u'A', u'Z'), InRange(units, u'a', u'z')));
    return _mm_andnot_si128(plain, blankBefore);
  }
#endif
};

}  // namespace

std::u16string StrippedOfChar(std::u16string_view s, char16_t c) {
  // Drops every c. Example: ',' from "a,b,,c" gives "abc".
  return Without(s, UnitFinder<1>(std::u16string_view(&c, 1)));
}

std::u16string StrippedOfChars(std::u16string_view s, std::u16string_view set) {
  // A few units are compared eight text units at a time; a longer set is
  // looked up unit by unit.
  if (set.empty()) return Without(s, UnitSet(set));
  // 1 to 4 units are padded to four, so one set of compares covers them.
  if (set.size() <= 4) return Without(s, UnitFinder<4>(set));
  if (set.size() <= 8) return Without(s, UnitFinder<8>(set));
  return Without(s, UnitSet(set));
}

std::u16string StrippedOfCommas(std::u16string_view s) {
  std::u16string out(s);
  // Removes every comma, with no yielding.
  std::erase(out, u',');
  return out;
}

// An '&' is kept only when another follows it. Example: "&File" gives "File" and "R&&D" gives
// "R&D".
std::u16string StrippedOfSingleAmpersands(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != u'&' || (i + 1 < s.size() && s[i + 1] == u'&')) out += s[i];
  return out;
}

// Keeps the first blank of each run of blanks. Example: "a   b" gives "a b".
std::u16string StrippedDoubleSpaces(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t from = 0; from < s.size(); from += kYieldBlock) {
    const size_t to = std::min(s.size(), from + kYieldBlock);
    const size_t before = out.size();
    const std::u16string_view upTo = s.substr(0, to);
    for (size_t i = from; i < to;) {
      // FindPair reads s[i-1] from the previous block, so a run that crosses a block end is still
      // reduced.
      const size_t second = std::min(FindPair(upTo, i, SecondBlank()), to);
      out.append(upTo.substr(i, second - i));
      i = second;
      while (i < to && s[i] == u' ') ++i;  // every further blank of the run
    }
    YieldTimes(out.size() - before);  // once per character written
  }
  return out;
}

// `from` is 1-based; white space and units up to 32 are skipped, and the first other unit decides.
// With only white space left the answer is false.
bool NextValidCharIsPunctuation(int32_t from, std::u16string_view s) {
  for (size_t i = static_cast<size_t>(std::max(from, 1) - 1); i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsSpaceOrBlank(c)) continue;
    return !IsLetterOrDigitUnit(c) && IsPunctuationUnit(c);
  }
  return false;
}

// Drops the blanks in the white space right before punctuation; tabs and line ends in that run
// stay. Example: "a , b ." gives "a, b.".
std::u16string StrippedSpacesBeforePunctuation(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t copied = 0;
  // Only a run of blanks and white space that punctuation ends loses its
  // blanks; everything else is copied as it stands.
  for (size_t p = FindPair(s, 1, PunctuationAfterBlank()); p != npos; p = FindPair(s, p + 1, PunctuationAfterBlank())) {
    // The SSE2 lanes find more than the test: the unit is checked for punctuation here, and a
    // missing run before it below means nothing to do.
    if (!IsPunctuationUnit(s[p])) continue;
    size_t run = p;
    while (run > copied && IsSpaceOrBlank(s[run - 1])) --run;
    if (run == p) continue;
    out.append(s.substr(copied, run - copied));
    AppendKept(out, s, run, p, [&](size_t k) { return s[k] == u' '; });
    copied = p;
  }
  return out.append(s.substr(copied));
}

// Drops the blanks right after each CRLF; a CR or LF alone keeps them. Example: "a\r\n  b" gives
// "a\r\nb".
std::u16string StrippedSpacesAtLineStarts(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == kLF && i > 0 && s[i - 1] == kCR)
      while (i + 1 < s.size() && s[i + 1] == u' ') ++i;
  }
  return out;
}

// Keeps at most `max` units, then turns each run of units up to the blank into one blank; max
// below 1 gives an empty text. Example: "a\r\n\tb  c" gives "a b c".
std::u16string StripWhiteSpaceAndCRLFW(std::u16string_view s, int32_t max) {
  std::u16string out;
  if (max < 1) return out;
  s = s.substr(0, static_cast<size_t>(max));
  out.reserve(s.size());
  // A lone blank already is what its run becomes: only other runs are
  // rewritten. `i` is 0 or just after a run.
  for (size_t i = 0; i < s.size();) {
    // FindPair never tests position 0, so a control unit at the very start is found here; a blank
    // there is already what its run would become.
    const bool firstUnitRewritten = i == 0 && UpToBlank(s[0]) && s[0] != u' ';
    const size_t found = firstUnitRewritten ? 0 : FindPair(s, i, BlankRunToRewrite());
    if (found == npos) {
      out.append(s.substr(i));
      break;
    }
    size_t run = found;
    while (run > i && UpToBlank(s[run - 1])) --run;
    out.append(s.substr(i, run - i));
    out += u' ';
    i = found;
    while (i < s.size() && UpToBlank(s[i])) ++i;
  }
  return out;
}

// A run of two or more CR and LF units that starts with CR keeps only its first and last units.
// Example: "a\r\n\r\nb" gives "a\r\nb".
std::u16string StrippedMultipleLineEnds(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t run = s[i] == kCR ? LineEndRun(s, i) : 0;
    if (run >= 2) {
      out += s[i];
      out += s[i + run - 1];
      i += run;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::u16string StrippedMultipleLineEnds(std::u16string_view s, int32_t maxPairs) {
  // A run from CR longer than 2 * maxPairs units becomes CR plus the run's last 2 * maxPairs - 1
  // units, so whole CRLF pairs shrink to maxPairs pairs. Example: maxPairs 2 turns three CRLF
  // pairs into CR plus LF CR LF, two pairs.
  const int64_t keep = std::max<int64_t>(2 * int64_t{maxPairs} - 1, 0);
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t run = s[i] == kCR ? LineEndRun(s, i) : 0;
    if (run > 0 && static_cast<int64_t>(run) > 2 * int64_t{maxPairs}) {
      out += kCR;
      out.append(s.substr(i + run - static_cast<size_t>(keep), static_cast<size_t>(keep)));
      i += run;
    } else if (run > 0) {
      out.append(s.substr(i, run));
      i += run;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Splits at CRLF only; a line that trims to nothing is dropped with its CRLF, other lines keep
// theirs. Example: "a\r\n  \r\nb" gives "a\r\nb".
std::u16string RemovedEmptyLinesOf(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t start = 0; start < s.size();) {
    const size_t end = s.find(kCRLF, start);
    const size_t next = end == npos ? s.size() : end + 2;
    const std::u16string_view line = s.substr(start, (end == npos ? s.size() : end) - start);
    if (!TrimView(line).empty()) out.append(s.substr(start, next - start));
    start = next;
  }
  return out;
}

namespace {

// Adds a CR before each LF not after a CR and an LF after each CR not before an LF, and counts the
// units added. Example: "a\nb\r" gives "a\r\nb\r\n" with count 2.
template <class CharT>
std::basic_string<CharT> UnixToWindows(int32_t& count, std::basic_string_view<CharT> s) {
  constexpr CharT cr = CharT('\r'), lf = CharT('\n');
  std::basic_string<CharT> out;
  out.reserve(s.size() + s.size() / 32);
  int64_t inserted = 0;
  for (size_t from = 0; from < s.size(); from += kYieldBlock) {
    const size_t to = std::min(s.size(), from + kYieldBlock);
    for (size_t i = from; i < to;) {
      size_t j = i;
      while (j < to && s[j] != cr && s[j] != lf) ++j;
      out.append(s.substr(i, j - i));
      if (j == to) break;
      const CharT c = s[j];
      // The neighbours are read from the whole text, not the block, so a CRLF split across a block
      // end stays one pair.
      if (c == lf && (j == 0 || s[j - 1] != cr)) {
        out += cr;
        ++inserted;
      }
      out += c;
      if (c == cr && (j + 1 == s.size() || s[j + 1] != lf)) {
        out += lf;
        ++inserted;
      }
      i = j + 1;
    }
    YieldTimes(to - from);
  }
  // The count is clamped to INT32_MAX.
  count = static_cast<int32_t>(std::min<int64_t>(inserted, INT32_MAX));
  return out;
}

}  // namespace

std::u16string UnixStringToWindowsStringW(int32_t& count, std::u16string_view s) { return UnixToWindows(count, s); }

std::string UnixStringToWindowsString(int32_t& count, std::string_view s) { return UnixToWindows(count, s); }

// Trims by IsWhiteSpaceUnit at both ends rather than by Trim's test.
std::u16string WideTrimSpaceOnly(std::u16string_view s) {
  size_t first = 0, last = s.size();
  while (first < last && IsWhiteSpaceUnit(s[first])) ++first;
  while (last > first && IsWhiteSpaceUnit(s[last - 1])) --last;
  return std::u16string(s.substr(first, last - first));
}

// Trims, then adds a quote at each end even when the text already has them.
std::u16string DoubleQuotesAdded(std::u16string_view s) { return u"\"" + Trim(s) + u"\""; }

// Removes every quote, inner ones too, after trimming.
std::u16string DoubleQuotesRemoved(std::u16string_view s) {
  std::u16string out = Trim(s);
  std::erase(out, kQuote);
  return out;
}

std::u16string RemovedInitialChar(std::u16string_view s, char16_t c) {
  // Only one leading c is removed.
  return std::u16string(!s.empty() && s.front() == c ? s.substr(1) : s);
}

std::u16string FirstXCharactersOfString(std::u16string_view s, int32_t n, bool ellipsis) {
  // A text of at most n units comes back whole, with no ellipsis; a longer one is cut to n units
  // and gets U+2026 when asked. A negative n cuts to nothing.
  if (n >= 0 && static_cast<size_t>(n) >= s.size()) return std::u16string(s);
  std::u16string out(s.substr(0, static_cast<size_t>(std::max(n, 0))));
  if (ellipsis) out += u'\u2026';
  return out;
}

// Reverses the UTF-16 units.
std::u16string BackwardsStr(std::u16string_view s) { return std::u16string(s.rbegin(), s.rend()); }

// Each unit followed by a blank, the last one included: "ab" gives "a b ".
std::u16string InterspersedWithSpaces(std::u16string_view s) {
  std::u16string out;
  out.reserve(2 * s.size());
  for (char16_t c : s) {
    out += c;
    out += u' ';
  }
  return out;
}

namespace {

// Each end gets its bracket only when it lacks it: "(a" gives "(a)", and an empty text "()".
std::u16string Enclosed(std::u16string_view s, char16_t open, char16_t close) {
  std::u16string out;
  if (s.empty() || s.front() != open) out += open;
  out += s;
  if (s.empty() || s.back() != close) out += close;
  return out;
}

}  // namespace

std::u16string Bracketed(std::u16string_view s) { return Enclosed(s, u'(', u')'); }
std::u16string Angle_Bracketed(std::u16string_view s) { return Enclosed(s, u'<', u'>'); }

// At least two units, so "<" alone is not bracketed.
bool IsAngleBracketed(std::u16string_view s) { return s.size() >= 2 && s.front() == u'<' && s.back() == u'>'; }

// Each end is stripped on its own, so "<a" gives "a".
std::u16string UNAngle_Bracketed(std::u16string_view s) {
  if (!s.empty() && s.front() == u'<') s.remove_prefix(1);
  if (!s.empty() && s.back() == u'>') s.remove_suffix(1);
  return std::u16string(s);
}

// ======================= replacing =======================

int32_t Replace1With2In(char16_t c1, char16_t c2, std::u16string& s) {
  int32_t count = 0;
  // Replaces in place and counts; yields once per replacement and once more at the end.
  for (size_t at = s.find(c1); at != npos; at = s.find(c1, at + 1)) {
    MyYieldProcess();
    s[at] = c2;
    ++count;
  }
  MyYieldProcess();
  return count;
}

int32_t Replace1With2In(char c1, char c2, std::string& s) {
  int32_t count = 0;
  for (size_t at = s.find(c1); at != std::string::npos; at = s.find(c1, at + 1)) {
    MyYieldProcess();
    s[at] = c2;
    ++count;
  }
  MyYieldProcess();
  return count;
}

// The second pass sees the first one's output: with a 'x' to c 'y' and b 'y' to d 'z', "xy"
// becomes "yy", then "zz", and 3 is returned.
int32_t Replace2With4In(char16_t a, char16_t b, char16_t c, char16_t d, std::u16string& s) {
  const int32_t first = Replace1With2In(a, c, s);
  return first + Replace1With2In(b, d, s);
}

// Each unit found in `characters` becomes c; i counts them.
TStringAndIntegerRec ReplaceAnyOfTheseWithChar(std::u16string_view characters, std::u16string_view s, char16_t c) {
  const UnitSet set(characters);
  TStringAndIntegerRec r{std::u16string(s), 0};
  for (char16_t& x : r.s) {
    if (set.Has(x)) {
      x = c;
      ++r.i;
    }
  }
  return r;
}

namespace {

// One character of 8-bit text: where its bytes are, and a key that is equal
// for two characters exactly when they match ignoring case. A byte sequence
// the code page does not define is keyed by its bytes, so it matches only
// itself.
struct KeyedChar {
  size_t offset, length;
  uint64_t key;
};

// A decoded BMP character is keyed by its upper case for the locale, others by their code point;
// an undecodable sequence gets bit 48, its length at bit 40 and up to four bytes below, which no
// code point can equal.
std::vector<KeyedChar> CaselessKeys(std::string_view bytes, uint32_t codePage, uint32_t lcid) {
  std::vector<KeyedChar> out;
  ForEachCharacter(codePage, bytes, [&](size_t offset, size_t length, char32_t cp) {
    uint64_t key = cp < 0x10000 ? UpperChar(static_cast<char16_t>(cp), lcid) : cp;
    if (cp == 0xFFFD) {
      key = uint64_t{1} << 48;
      for (size_t i = 0; i < std::min<size_t>(length, 4); ++i)
        key |= uint64_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
      key |= uint64_t{length} << 40;
    }
    out.push_back({offset, length, key});
  });
  return out;
}

// Stops at the first NUL, as a zero-terminated string would.
std::string_view UpToZero(std::string_view s) { return s.substr(0, std::min(s.find('\0'), s.size())); }

// The search resumes after each replacement, so replaced text is never searched again; without
// `all` only the first match is replaced. Example: "aa" in "aaa" to "b", all, gives "ba".
std::string ReplacedExactly(std::string_view s, std::string_view find, std::string_view replacement, bool all) {
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (size_t at = s.find(find); at != std::string_view::npos; at = all ? s.find(find, from) : std::string_view::npos) {
    out.append(s.substr(from, at - from)).append(replacement);
    from = at + find.size();
  }
  return out.append(s.substr(from));
}

// Compares character by character after upper-casing both sides; the bytes
// that are not replaced stay as they were.
std::string ReplacedCaseBlind(std::string_view s, std::string_view find, std::string_view replacement, bool all) {
  const uint32_t codePage = SystemAnsiCodePage();
  const uint32_t lcid = UserDefaultLCID();
  const std::vector<KeyedChar> text = CaselessKeys(s, codePage, lcid);
  const std::vector<KeyedChar> pattern = CaselessKeys(find, codePage, lcid);
  if (pattern.empty()) return ReplacedExactly(s, find, replacement, all);  // a code page we cannot read
  const auto sameKey = [](const KeyedChar& a, const KeyedChar& b) { return a.key == b.key; };
  std::string out;
  out.reserve(s.size());
  size_t from = 0;  // bytes copied so far
  // Matching keys, not bytes, keeps each match on character boundaries, never inside a multibyte
  // character.
  for (auto at = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), sameKey); at != text.end();
       at = std::search(at, text.end(), pattern.begin(), pattern.end(), sameKey)) {
    const KeyedChar& last = *(at + static_cast<ptrdiff_t>(pattern.size()) - 1);
    out.append(s.substr(from, at->offset - from)).append(replacement);
    // `from` moves past the match's last byte, so a replacement of another length needs no offset
    // fix-up.
    from = last.offset + last.length;
    if (!all) break;
    // The search goes on after the match, so matches never overlap.
    at += static_cast<ptrdiff_t>(pattern.size());
  }
  return out.append(s.substr(from));
}

}  // namespace

// Both texts are cut at their first NUL; an empty text or find returns the text unchanged.
// rfReplaceAll replaces every match, and rfIgnoreCase compares by the system ANSI code page and
// the user's locale.
std::string AnsiStringReplace(std::string_view s, std::string_view find, std::string_view replacement,
                              uint32_t flags) {
  s = UpToZero(s);
  find = UpToZero(find);
  if (s.empty() || find.empty()) return std::string(s);
  const bool all = (flags & rfReplaceAll) != 0;
  return (flags & rfIgnoreCase) != 0 ? ReplacedCaseBlind(s, find, replacement, all)
                                     : ReplacedExactly(s, find, replacement, all);
}

// ======================= case =======================

namespace {

// Below the digits, between digits and capitals, between capitals and small letters.
constexpr bool EndsWordForTitle(char16_t c) { return c <= 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96); }

// Upper-cases each unit of out[from, to) that starts a word (the first unit
// always, the others after a word end when `everyWord`); a surrogate pair
// that starts before `to` maps as a whole. Returns where it stopped.
size_t TitleUnits(std::u16string& out, size_t from, size_t to, bool everyWord) {
  // A unit is upper-cased at position 0, or with everyWord after a unit that EndsWordForTitle
  // accepts; all else stays as LowerCaseLocale left it.
  size_t i = from;
  for (; i < to; ++i) {
    if (i != 0 && !(everyWord && EndsWordForTitle(out[i - 1]))) continue;
    // The pair is mapped together and i moves past its low unit, so a pair that starts at to - 1
    // makes the returned i to + 1.
    if (IsHighSurrogate(out[i]) && i + 1 < out.size() && IsLowSurrogate(out[i + 1])) {
      // A letter outside the BMP: the pair maps as a whole.
      out.replace(i, 2, UpperCaseLocale(std::u16string_view(out).substr(i, 2), kLocaleInvariant));
      ++i;
    } else {
      out[i] = UpperChar(out[i], kLocaleInvariant);
    }
  }
  return i;
}

#ifdef __SSE2__
// TitleUnits for eight units at `at` (at[-1] is the unit before them), for
// ASCII word starts: small letters become capitals. Refuses (false, nothing
// changed) when a word starts with a unit from 0x80, which the table maps.
bool TitleBlock(char16_t* at) {
  // at[-1] is read, so the first unit of the text is never given here.
  const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  // Lanes whose unit before ends a word.
  const __m128i starts =
      _mm_or_si128(_mm_or_si128(InRange(before, 0, 47), InRange(before, 58, 64)), InRange(before, 91, 96));
  // Units below 0x80, with no bit of 0xFF80 set.
  const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                        _mm_setzero_si128());
  // A word that starts with a unit from 0x80 goes to TitleUnits so the locale table maps it.
  if (_mm_movemask_epi8(_mm_andnot_si128(ascii, starts)) != 0) return false;
  const __m128i small = _mm_and_si128(starts, InRange(units, u'a', u'z'));
  // Subtracting 0x20 in word-start lanes that hold 'a' to 'z' gives capitals: 'b' 0x62 becomes 'B'
  // 0x42.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_sub_epi16(units, _mm_and_si128(small, _mm_set1_epi16(0x20))));
  return true;
}
#endif

}  // namespace

// Lower-cases everything, then capitalises the first unit, or with everyWord the first unit of
// each word. Example: "hELLO wORLD" with everyWord gives "Hello World".
std::u16string TitleCase(std::u16string_view s, bool everyWord) {
  std::u16string out = LowerCaseLocale(s, kLocaleInvariant);
  // The first unit (a whole pair if it starts one) is done alone, so every SSE2 block has a unit
  // before it.
  size_t i = TitleUnits(out, 0, std::min<size_t>(out.size(), 1), everyWord);
  if (!everyWord) return out;
#ifdef __SSE2__
  while (i + 8 <= out.size()) i = TitleBlock(out.data() + i) ? i + 8 : TitleUnits(out, i, i + 8, true);
#endif
  TitleUnits(out, i, out.size(), true);
  return out;
}

// Unknown values leave the text as it is.
std::u16string OutputConvertedStr(TOutput_results_case how, std::u16string_view s) {
  switch (how) {
    case upper_case_output: return Uppercase(s);
    case title_case_output: return TitleCasedString(s);
    case lower_case_output: return Lowercase(s);
    default: return std::u16string(s);
  }
}

namespace {

// Maps zero-terminated 8-bit text in place, one character at a time; a
// character whose mapping takes another number of bytes stays.
void MapAnsiCaseInPlace(char* text, uint32_t locale, bool upper) {
  // The locale's code page decodes the bytes; characters outside the BMP or undecodable stay.
  const uint32_t codePage = LCIDToCodePage(locale);
  const std::string_view bytes(text);
  ForEachCharacter(codePage, bytes, [&](size_t offset, size_t length, char32_t cp) {
    if (cp >= 0x10000 || cp == 0xFFFD) return;
    const auto c = static_cast<char16_t>(cp);
    const char16_t mapped = upper ? UpperChar(c, locale) : LowerChar(c, locale);
    if (mapped == c) return;
    bool ok = true;
    const std::string encoded = Utf16ToCodePage(codePage, std::u16string_view(&mapped, 1), &ok);
    // Only a mapping of the same byte length is written, so the offsets ForEachCharacter walks
    // stay valid.
    if (ok && encoded.size() == length) std::memcpy(text + offset, encoded.data(), length);
  });
}

void* MapCase(uint32_t locale, void* text, bool wide, bool upper) {
  // Null comes back as null; otherwise the same pointer, mapped in place.
  if (text == nullptr) return text;
  if (wide) {
    if (upper)
      UpperCaseInPlace(static_cast<char16_t*>(text), locale);
    else
      LowerCaseInPlace(static_cast<char16_t*>(text), locale);
  } else {
    MapAnsiCaseInPlace(static_cast<char*>(text), locale, upper);
  }
  return text;
}

}  // namespace

void* WinLowerCased(uint32_t locale, void* text, bool wide) { return MapCase(locale, text, wide, false); }
void* WinUpperCased(uint32_t locale, void* text, bool wide) { return MapCase(locale, text, wide, true); }

// Upper-cases in place and returns the length in units plus one, as if counting the terminating
// zero. Example: "abc" becomes "ABC" and 4 is returned; null returns 0.
int32_t Capitalise(uint32_t locale, void* text, bool wide) {
  if (text == nullptr) return 0;
  MapCase(locale, text, wide, true);
  const size_t units = wide ? StrLenW(static_cast<const char16_t*>(text)) : std::strlen(static_cast<const char*>(text));
  return static_cast<int32_t>(std::min<size_t>(units, INT32_MAX - 1) + 1);
}

// Only the first UTF-16 unit is tested, for category Lu.
bool FirstLetterIsCapitalised(std::u16string_view s) { return !s.empty() && UnicodeCategory(s[0]) == uc_Lu; }

// Returns the first lower-case letter when it comes before any upper-case or title-case letter,
// number or currency sign, otherwise 0; other units are skipped. Example: "(abc" gives 'a', "1abc"
// gives 0.
char16_t FirstCharIsLowerCase(std::u16string_view s) {
  for (char16_t c : s) {
    switch (UnicodeCategory(c)) {
      case uc_Ll: return c;
      case uc_Lt: case uc_Lu: case uc_Nd: case uc_Nl: case uc_No: case uc_Sc: return 0;
      default: break;
    }
  }
  return 0;
}

// ======================= markup =======================

void SimpleTagValue(std::u16string_view tag, std::u16string_view text, bool& found, std::u16string& value) {
  // Both tags are searched from the start, so found needs the first opening before the first
  // closing; value is what lies between, empty when they touch. Example: tag "b" in "x<b>hi</b>"
  // gives "hi".
  const std::u16string open = u"<" + std::u16string(tag) + u">";
  const std::u16string close = u"</" + std::u16string(tag) + u">";
  const size_t p = text.find(open);
  const size_t q = text.find(close);
  found = p != npos && q != npos && p < q;
  value.clear();
  if (found && q > p + open.size()) value = text.substr(p + open.size(), q - p - open.size());
}

void TrimmedSimpleTagValue(std::u16string_view tag, std::u16string_view text, bool& found, std::u16string& value) {
  SimpleTagValue(tag, text, found, value);
  // The value is trimmed even when the tag was not found, which leaves it empty.
  value = Trim(value);
}

std::u16string ExtractMarkupDataFromText(std::u16string_view text, std::u16string_view startMark,
                                         std::u16string_view endMark) {
  // The text between the first startMark and the next endMark after it; empty when either mark is
  // empty or missing.
  if (startMark.empty() || endMark.empty()) return u"";
  const size_t p = text.find(startMark);
  if (p == npos) return u"";
  const size_t from = p + startMark.size();
  const size_t q = text.find(endMark, from);
  return q == npos ? u"" : std::u16string(text.substr(from, q - from));
}

std::u16string TagOnNumbered(std::u16string_view tag, int32_t n) {
  // A tag not ending in '>' comes back unchanged; otherwise the number is put in quotes before the
  // '>': <p> with 3 gives <p "3">.
  if (tag.empty() || tag.back() != u'>') return std::u16string(tag);
  return std::u16string(tag.substr(0, tag.size() - 1)) + u" \"" + IntToStr(n) + u"\">";
}

std::u16string TagSwitchedOn(std::u16string_view tag) {
  std::u16string out(tag);
  const size_t at = out.find(u"</");
  // Removes the '/' of the first "</": "</b>" gives "<b>".
  if (at != npos) out.erase(at + 1, 1);
  return out;
}

std::u16string TagSwitchedOff(std::u16string_view tag) {
  if (tag.empty()) return u"";
  std::u16string out(tag);
  // Inserts '/' after a leading '<', or at the front otherwise: "<b>" gives "</b>" and "b" gives
  // "/b".
  out.insert(out.front() == u'<' ? 1 : 0, 1, u'/');
  return out;
}

// Drops each span from `open` through the next `close` (or the text's end when none follows) when
// that end lies at most maxSpan units after the open; otherwise the open stays as text. Example:
// '<', '>', maxSpan 10 on "a<b>c" gives "ac".
std::u16string WithoutMarkup(std::u16string_view s, char16_t open, char16_t close, int32_t maxSpan) {
  if (maxSpan < 1) return std::u16string(s);
  std::u16string out;
  out.reserve(s.size());
  const size_t n = s.size();
  size_t nextClose = 0;
  bool known = false;  // nextClose is the first close at or after the current place
  for (size_t i = 0; i < n;) {
    if (s[i] != open) {
      out += s[i++];
      continue;
    }
    // The next close is found once and reused for every open before it, so many opens cost one
    // search.
    if (!known || nextClose < i) {
      nextClose = std::min(s.find(close, i), n);
      known = true;
    }
    if (static_cast<int64_t>(nextClose - i) <= maxSpan) {
      i = nextClose + 1;
    } else {
      out += s[i++];
    }
  }
  return out;
}

namespace {

// Replaces every `pattern` (ASCII letters in any case) by `replacement`.
std::u16string ReplacedAsciiCaseless(std::u16string_view s, std::u16string_view pattern,
                                     std::u16string_view replacement) {
  // The ASCII-lower-cased copy keeps every position, so matches found there are cut from the
  // original; `pattern` must already be in lower case.
  const std::u16string folded = AsciiLower(s);
  std::u16string out;
  out.reserve(s.size());
  size_t from = 0;
  for (size_t at = folded.find(pattern); at != npos; at = folded.find(pattern, from)) {
    out.append(s.substr(from, at - from)).append(replacement);
    from = at + pattern.size();
  }
  return out.append(s.substr(from));
}

}  // namespace

// Replaces paragraph, div and head end tags in any ASCII case by CRLF, in that order. Example:
// "a</P>b" gives "a\r\nb".
std::u16string ParaDivHeadingEndToCRLF(std::u16string_view s) {
  std::u16string out = ReplacedAsciiCaseless(s, u"</p>", kCRLF);
  out = ReplacedAsciiCaseless(out, u"</div>", kCRLF);
  return ReplacedAsciiCaseless(out, u"</head>", kCRLF);
}

// Splits a word by its first <...> mark: at the start it is the prefix, at the end the suffix,
// elsewhere an infix taken out of the root; the brackets stay in the affix. Example: "<re>fazer"
// gives "<re>" and "fazer"; "casa<s>" gives "casa" and "<s>"; "c<in>asa" gives root "casa" and
// infix "<in>".
TPalavra PalavraFromString(std::u16string_view word) {
  const size_t open = word.find(u'<');
  const size_t close = open == npos ? npos : word.find(u'>', open + 1);
  TPalavra r;
  if (open == 0) {  // a prefix
    // An unclosed '<' at the start leaves the whole word as the root, with an empty prefix.
    const size_t rootAt = close == npos ? 0 : close + 1;
    r.prefixo = word.substr(0, rootAt);
    r.raiz = word.substr(rootAt);
  } else if (close != npos && close + 1 == word.size()) {  // a suffix
    r.raiz = word.substr(0, open);
    r.sufixo = word.substr(open);
  } else if (close == npos) {
    r.raiz = word;
  } else {  // an infix
    r.raiz = std::u16string(word.substr(0, open)) + std::u16string(word.substr(close + 1));
    r.infixo = word.substr(open, close + 1 - open);
  }
  return r;
}

bool HasAffixes(std::u16string_view word) {
  const size_t open = word.find(u'<');
  // A '<' with a '>' somewhere after it.
  return open != npos && word.find(u'>', open + 1) != npos;
}

// ======================= positions =======================

int32_t NearerOfTwo(int32_t a, int32_t b) {
  // Positions are 1-based with 0 for not found: the smaller of two found, the one found, or 0.
  // Example: (3, 7) gives 3 and (5, 0) gives 5.
  if (a > 0 && b > 0) return std::min(a, b);
  if (a == 0) return b;
  if (b == 0) return a;
  return 0;
}

int32_t PosExNearer(std::u16string_view text, std::u16string_view s1, std::u16string_view s2, int32_t start) {
  return NearerOfTwo(Pos(s1, text, start), Pos(s2, text, start));
}

namespace {

template <class CharT>
const CharT* NearerFound(const CharT* buffer, const CharT* s1, const CharT* s2) {
  // Zero-terminated texts; a null or empty pattern counts as not found, and the earlier match is
  // returned as a pointer into `buffer`.
  if (buffer == nullptr) return nullptr;
  const std::basic_string_view<CharT> text(buffer);
  const auto find = [&](const CharT* s) -> const CharT* {
    if (s == nullptr || *s == 0) return nullptr;
    const size_t at = text.find(std::basic_string_view<CharT>(s));
    return at == std::basic_string_view<CharT>::npos ? nullptr : buffer + at;
  };
  const CharT* a = find(s1);
  const CharT* b = find(s2);
  if (a == nullptr) return b;
  if (b == nullptr) return a;
  return std::min(a, b);
}

}  // namespace

const char* StrPosNearerA(const char* buffer, const char* s1, const char* s2) { return NearerFound(buffer, s1, s2); }

const char16_t* StrPosNearerW(const char16_t* buffer, const char16_t* s1, const char16_t* s2) {
  return NearerFound(buffer, s1, s2);
}

// Both sides upper-cased by Uppercase; the result is Pos's 1-based position.
int32_t CaseInsensitivePos(std::u16string_view sub, std::u16string_view s) { return Pos(Uppercase(sub), Uppercase(s)); }

// `upperSub` must already be upper-cased by Uppercase, which saves one conversion per call.
int32_t CaseInsensitiveUpperedPos(std::u16string_view upperSub, std::u16string_view s) {
  return Pos(upperSub, Uppercase(s));
}

// The 1-based position of the first unit above 32, or -1 when every unit is up to the blank.
int32_t FirstCharPosAboveSpace(std::u16string_view s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] > 32) return static_cast<int32_t>(i + 1);
  return -1;
}

// `pos` is 1-based and skipped itself: forward starts at pos + 1, backward at pos - 1 clamped to
// the length, and the first unit that is not white space or up to 32 wins; -1 when none. Example:
// "a  b" forward from 1 gives 4.
int32_t NextOrLastNonSpaceCharPos(int32_t pos, std::u16string_view s, bool backwards) {
  const int64_t n = Len(s);
  const auto visible = [&](int64_t p) { return !IsSpaceOrBlank(s[static_cast<size_t>(p - 1)]); };
  if (backwards) {
    for (int64_t p = std::min<int64_t>(int64_t{pos} - 1, n); p >= 1; --p)
      if (visible(p)) return static_cast<int32_t>(p);
  } else {
    for (int64_t p = std::max<int64_t>(int64_t{pos} + 1, 1); p <= n; ++p)
      if (visible(p)) return static_cast<int32_t>(p);
  }
  return -1;
}

char16_t NextOrLastNonSpaceChar(int32_t pos, std::u16string_view s, bool backwards) {
  const int32_t at = NextOrLastNonSpaceCharPos(pos, s, backwards);
  // 0 when no such unit exists.
  return at > 0 ? s[static_cast<size_t>(at - 1)] : 0;
}

// Skips text in single or double quotes, where a backslash before the same quote keeps it open;
// returns the first c outside quotes, or null when there is none or a quote is left open. Example:
// ',' in "'a,b',c" gives the second comma.
const char* FirstCharInBufferNotInQuotes(const char* buffer, char c) {
  if (buffer == nullptr || c == 0) return nullptr;
  for (const char* p = buffer; *p != 0; ++p) {
    if (*p == '"' || *p == '\'') {
      const char quote = *p;
      do {
        ++p;
        if (*p == 0) return nullptr;  // left open
      } while (*p != quote || p[-1] == '\\');
    } else if (*p == c) {
      return p;
    }
  }
  return nullptr;
}

// Walks back from pos, clamped to the length, and returns the 1-based position of the nearest CR
// or LF at or before it, or -1. Example: "ab\ncd" from 5 gives 3.
int32_t BeginningOfSameLine(std::u16string_view s, int32_t pos) {
  for (int64_t p = std::min<int64_t>(pos, Len(s)); p >= 1; --p) {
    const char16_t c = s[static_cast<size_t>(p - 1)];
    if (c == kCR || c == kLF) return static_cast<int32_t>(p);
  }
  return -1;
}

// ======================= small helpers =======================

std::u16string YesorNo(bool b) { return std::u16string(b ? _VXYes : _VXNo); }

// True when any unit is a letter or digit by IsLetterOrDigitUnit.
bool ContainsAlphanumCharacter(std::u16string_view s) { return std::any_of(s.begin(), s.end(), IsLetterOrDigitUnit); }

uint32_t CheckSumOfABufferful(const void* buffer, int32_t length) { return My4Checksum(buffer, length); }

}  // namespace vx
