// The string library's numbers: integer texts, number lists and ranges,
// numbers in human form and texts stored as code lists.
// Declared in My_string_functions.h.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/strings/Generalruntime1const.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {
namespace {

constexpr auto npos = std::u16string_view::npos;

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexDigit(char16_t c) {
  if (IsAsciiDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Reads an integer text as the run-time library's Val does: blanks, an
// optional sign, then decimal digits, or hexadecimal digits after "$" or
// "0x" (up to 32 bits, taken as their bit pattern), and nothing else.
bool ReadIntegerText(std::u16string_view s, int32_t& value) {
  // Only U+0020 blanks are skipped, and only before the sign, so trailing blanks fail the read.
  // The sign must come before "$" or "0x". Nothing left after the prefix, as in "", "-" or "$",
  // fails at once.
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  int base = 10;
  if (i < s.size() && s[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == s.size()) return false;
  // Decimal text may reach INT32_MAX + 1 so that "-2147483648" reads; the positive form is turned
  // away later by the range check. Checking the limit after every digit keeps v far below int64
  // overflow.
  const int64_t limit = base == 16 ? int64_t{UINT32_MAX} : int64_t{INT32_MAX} + 1;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    const int digit = base == 16 ? HexDigit(s[i]) : IsAsciiDigit(s[i]) ? s[i] - u'0' : -1;
    if (digit < 0) return false;
    v = v * base + digit;
    if (v > limit) return false;
  }
  // Hexadecimal keeps the 32-bit pattern, so "$FFFFFFFF" gives -1. The sign is applied after that,
  // so "-$FFFFFFFF" gives 1.
  if (base == 16) v = static_cast<int32_t>(static_cast<uint32_t>(v));
  if (negative) v = -v;
  // This catches the unsigned decimal edge 2147483648 and a negated INT32_MIN from "-$80000000".
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool IsIntegerText(std::u16string_view s) {
  int32_t ignored = 0;
  return ReadIntegerText(s, ignored);
}

// ---- reading human number lists ----

// What a number list holds, in order: each piece of digits that a "," (or
// the end) closes, and each range "a-b" with the digit texts on either side.
struct NumberListHandlers {
  // Called with the digits gathered since the last "," or range, which may be empty, and with true
  // when a "," closed them. The end of the text closes them with false.
  std::function<void(std::u16string_view digits, bool comma)> piece;
  // Gets the digits gathered before the "-" and the digits that directly follow it, either of
  // which may be empty.
  std::function<void(std::u16string_view startDigits, std::u16string_view endDigits)> range;
};

// Any character other than a digit, "," or "-" is dropped, so "a1b,2" reads as "1,2". Trace of
// "1-3,5": range("1","3"), then piece("",true) at the comma, then piece("5",false) at the end.
void ReadNumberList(std::u16string_view list, const NumberListHandlers& on) {
  std::u16string buffer;
  for (size_t i = 0; i < list.size(); ++i) {
    const char16_t c = list[i];
    if (IsAsciiDigit(c)) {
      buffer += c;
    } else if (c == u',') {
      on.piece(buffer, true);
      buffer.clear();
    } else if (c == u'-') {
      size_t end = i + 1;
      while (end < list.size() && IsAsciiDigit(list[end])) ++end;
      on.range(buffer, list.substr(i + 1, end - i - 1));
      buffer.clear();
      // This resumes just after the end digits, so those digits are never gathered a second time
      // into the buffer.
      i = end - 1;
    }
  }
  on.piece(buffer, false);
}

// A range's number: none counts as 0; false when the digits overflow.
bool RangeNumber(std::u16string_view digits, int32_t& value) {
  // With empty digits, "-3" expands from 0 and "5-" runs from 5 down to 0, which is empty.
  value = 0;
  return digits.empty() || ReadIntegerText(digits, value);
}

// Counts the numbers an expansion writes, refusing more than the cap.
struct ExpansionBudget {
  int64_t used = 0;
  bool refused = false;
  // Once the cap is passed, refusal sticks for every later call. Counts arrive as int64, so a span
  // such as 0-2147483647 (2^31 numbers) cannot overflow.
  bool Take(int64_t n) {
    if (refused || used + n > kMaxExpandedNumbers) refused = true;
    else used += n;
    return !refused;
  }
};

// The expanders use this to add "," only after a number, so a "," already written is never
// doubled.
bool EndsWithDigit(const std::u16string& s) { return !s.empty() && IsAsciiDigit(s.back()); }

}  // namespace

// ======================= tab field read as an integer =======================

int32_t AfterTabIntegerOf(std::u16string_view s) {
  // DigitsOnlyOf keeps a valid integer text whole and otherwise keeps only its ASCII digits, so
  // "1,234" gives 1234. Text with no digits gives -1.
  int32_t value = 0;
  return ReadIntegerText(DigitsOnlyOf(AfterTabPart(s)), value) ? value : -1;
}

// ======================= number lists and ranges =======================

std::u16string HumanAbbreviatedNumberListString(const TStringList& list) {
  // If no line is an integer, lastInteger stays -1, the loop below never runs and "" comes back.
  int lastInteger = -1;
  for (int i = list.Count() - 1; i >= 0 && lastInteger < 0; --i)
    if (IsIntegerText(list[i])) lastInteger = i;
  std::u16string result;
  const auto append = [&result](std::u16string_view text) {
    if (EndsWithDigit(result)) result += u',';
    result += text;
  };
  const auto endsWithDash = [&result] { return !result.empty() && result.back() == u'-'; };
  // These start at INT32_MAX held in int64, so no first value equals previous + 1 and the sum
  // cannot overflow.
  int64_t previous = INT32_MAX;
  int64_t runStart = INT32_MAX;
  std::u16string previousText;
  for (int i = 0; i <= lastInteger; ++i) {
    int32_t value = 0;
    if (!ReadIntegerText(list[i], value)) continue;
    const std::u16string& text = list[i];
    // Lines that do not read are skipped with previous unchanged, so "1","x","2" still forms a
    // run. A run opens by writing "-" after its first number. Trace of "1,2,3,5": "1", then "1-",
    // then 3 extends the run, then 5 closes it with "3,5", giving "1-3,5".
    if (value == previous + 1) {
      if (!endsWithDash()) {
        runStart = previous;
        result += u'-';
      }
      if (i == lastInteger) {
        // A run of two ending the list, such as "1,2", turns its "-" into "," to give "1,2".
        if (value - runStart == 1) result.back() = u',';
        append(text);
      }
    } else if (!endsWithDash()) {
      append(text);
    } else {
      // A run has just ended: a run of two is written "1,2", not "1-2".
      if (previous - runStart == 1) result.back() = u',';
      // The closed run's last text and the new text go in together. Because result ends in "-" or
      // ",", append adds no extra comma.
      append(previousText + u"," + text);
    }
    previous = value;
    previousText = text;
  }
  return result;
}

// The offset is added to each value before abbreviating, so {1,2,3,5} with offset 10 gives
// "11-13,15".
std::u16string HumanAbbreviatedNumberListString(const TArray_Of_integer& values, int32_t offset) {
  return HumanAbbreviatedNumberListString(*TArrayOfIntegersToStringlist(values, offset));
}

// Single pieces are copied as typed and are not parsed; each counts 1 against the cap. Ranges are
// rewritten as numbers. If the cap is passed anywhere, the whole result becomes "".
std::u16string HumanAbbreviatedNumberListStringExpanded(std::u16string_view list) {
  std::u16string result;
  ExpansionBudget budget;
  ReadNumberList(list, {
      [&](std::u16string_view digits, bool comma) {
        if (!digits.empty()) budget.Take(1);
        result += digits;
        if (comma) result += u',';
      },
      [&](std::u16string_view startDigits, std::u16string_view endDigits) {
        int32_t start = 0, end = 0;
        // A side that does not read, or a reversed range, writes nothing.
        if (!RangeNumber(startDigits, start) || !RangeNumber(endDigits, end) || end < start) return;
        if (!budget.Take(int64_t{end} - start + 1)) return;
        for (int64_t v = start; v <= end; ++v) {
          if (EndsWithDigit(result)) result += u',';
          result += IntToStr(v);
        }
      },
  });
  return budget.refused ? u"" : result;
}

TArray_Of_integer HumanAbbreviatedNumberListStringAsIntegers(std::u16string_view list, int32_t offset) {
  TArray_Of_integer result;
  ExpansionBudget budget;
  // Values are computed in int64 and the offset is subtracted, so "1-3,5" with offset 1 gives
  // 0,1,2,4.
  const auto add = [&](int64_t v) { result.push_back(static_cast<int32_t>(v - offset)); };
  ReadNumberList(list, {
      [&](std::u16string_view digits, bool) {
        int32_t value = 0;
        if (!digits.empty() && ReadIntegerText(digits, value) && budget.Take(1)) add(value);
      },
      [&](std::u16string_view startDigits, std::u16string_view endDigits) {
        int32_t start = 0, end = 0;
        // Unlike the text expander, this needs end digits, so "2-" adds nothing. An empty start
        // still counts as 0.
        if (endDigits.empty() || !RangeNumber(startDigits, start) || !ReadIntegerText(endDigits, end) || end < start)
          return;
        if (!budget.Take(int64_t{end} - start + 1)) return;
        for (int64_t v = start; v <= end; ++v) add(v);
      },
  });
  if (budget.refused) result.clear();
  return result;
}

// Each non-digit in the expansion ends one number. The scan stops at the n-th, and n below 1 gives
// the first. When n is past the end, the last number is still held. Trace of "2-4,9" with n=3 over
// "2,3,4,9": the third comma is reached with "4" held.
std::u16string ANumberInHumanString(std::u16string_view list, int32_t n) {
  const std::u16string expanded = HumanAbbreviatedNumberListStringExpanded(TrimView(list));
  std::u16string result;
  int64_t counter = 0;
  for (char16_t c : expanded) {
    if (IsAsciiDigit(c)) {
      result += c;
      continue;
    }
    if (++counter >= n) break;
    result.clear();
  }
  // An empty or refused expansion gives "".
  return IsIntegerText(result) ? result : u"";
}

std::u16string HumanAbbreviatedNumberListStringToMonths(std::u16string_view text) {
  std::u16string result(text);
  // Only the first match of each two-digit number "01" to "12" is replaced, using the user's short
  // month names. So "01,01" gives "Jan,01", and "1" stays as it is.
  for (int month = 1; month <= 12; ++month) {
    const std::u16string number = WithLeftZeros(2, month);
    const size_t at = result.find(number);
    if (at != npos) result.replace(at, 2, UserDefaultFormatSettings.ShortMonthNames[static_cast<size_t>(month - 1)]);
  }
  return result;
}

std::unique_ptr<TStringList> TArrayOfIntegersToStringlist(const TArray_Of_integer& values, int32_t offset) {
  auto list = std::make_unique<TStringList>();
  // The sum is taken in int64, so offsets cannot overflow. The caller owns the list it gets back.
  for (int32_t v : values) list->Add(IntToStr(int64_t{v} + offset));
  return list;
}

// The list must hold ascending integer texts; StrToInt throws EConvertError on any other item it
// reaches. The duplicate check compares exact text.
void ForceItemsToInclude(TStringList& list, int32_t n) {
  const std::u16string text = IntToStr(n);
  for (int i = 0; i < list.Count(); ++i)
    if (list[i] == text) return;
  // Because previous starts at -1, only n ≥ 0 can go before the first item. When no gap fits, n is
  // appended.
  int64_t previous = -1;
  for (int i = 0; i < list.Count(); ++i) {
    const int32_t d = StrToInt(list[i]);
    if (n < d && previous < n) {
      list.Insert(i, text);
      return;
    }
    previous = d;
  }
  list.Add(text);
}

void ConvertStringToRangeOfBoolean(std::u16string_view selection, bool numbersAreIndices,
                                   std::vector<bool>& selected) {
  // Every flag is cleared before marking, and an empty vector is left untouched.
  std::fill(selected.begin(), selected.end(), false);
  if (selected.empty()) return;
  const int64_t last = static_cast<int64_t>(selected.size()) - 1;
  // The clamped index that a typed number names, or false when it does not read.
  const auto indexOf = [&](std::u16string_view typed, int64_t& index) {
    int32_t n = 0;
    if (!ReadIntegerText(TrimView(typed), n)) return false;
    // Unless numbersAreIndices is set, typed numbers count from 1. The index is clamped into the
    // vector, so with 6 flags "9" marks index 5 and "0" marks index 0.
    index = std::clamp<int64_t>(numbersAreIndices ? n : int64_t{n} - 1, 0, last);
    return true;
  };
  const auto mark = [&](int64_t from, int64_t to) {
    for (int64_t i = from; i <= to; ++i) selected[static_cast<size_t>(i)] = true;
  };
  // Using <= lets the last item, or an empty one after a trailing comma, be seen. The comma
  // clamped to size then moves start past the end.
  for (size_t start = 0; start <= selection.size();) {
    const size_t comma = std::min(selection.find(u',', start), selection.size());
    const std::u16string_view item = TrimView(selection.substr(start, comma - start));
    start = comma + 1;
    MyYieldProcess();
    int64_t a = 0, b = 0;
    // The "-" test comes before any number is read, so a lone negative number is never taken as a
    // single item.
    const size_t dash = item.find(u'-');
    if (item.empty()) {
      continue;
    } else if (dash == 0) {
      // "-n": from index 1 (not 0) up to n's index.
      if (indexOf(item.substr(1), b) && b > 0) mark(1, b);
    } else if (dash == npos) {
      if (indexOf(item, a)) mark(a, a);
    } else if (indexOf(item.substr(0, dash), a) && indexOf(item.substr(dash + 1), b) && b >= a) {
      mark(a, b);
    }
  }
}

// ======================= numbers as text =======================

std::u16string EasiestNRepresentationOfLargeNumber(float value) {
  static constexpr std::u16string_view kFormats[] = {u"%0.n", u"%.1nK", u"%.1nM", u"%.1nG", u"%.1nYikes"};
  size_t steps = 0;
  // An infinite value would never get below 1000.
  while (std::isfinite(value) && value > 1000) {
    value /= 1000;
    ++steps;
  }
  // Four or more steps all use the last format, so 2e12 gives "2.0Yikes".
  return Format(kFormats[std::min<size_t>(steps, 4)], {value});
}

std::u16string ValueToByteStr(int64_t bytes) {
  // All comparisons are strict, so exactly 1 MiB stays in bytes. The next threshold switches to
  // whole MiB only above 8 MiB, and whole GiB only above 8 GiB. Division truncates, so 8388609
  // bytes gives 8 MiB.
  if (bytes > (int64_t{1} << 33)) return IntToStr(bytes / (int64_t{1} << 30)) + std::u16string(_VXGigabyte);
  if (bytes > (int64_t{1} << 23)) return IntToStr(bytes / (int64_t{1} << 20)) + std::u16string(_VXMegabyte);
  if (bytes > (int64_t{1} << 20)) return IntToStr(bytes / 1024) + std::u16string(_VXKilobyte);
  return IntToStr(bytes) + std::u16string(_VXByte);
}

std::u16string PValueStr(long double p) {
  // Checks that p lies within one ten-thousandth of c relative to c.
  const auto near = [&p](long double c) { return c - c / 10000 < p && p < c + c / 10000; };
  if (near(0.05L)) {
    p = 0.05L;
  } else {
    long double c = 0.1L;
    // This tries c = 0.1, 0.01, …, 1e-10. A value inside one of these bands, or inside the 0.05
    // band, is replaced by that exact constant, so it prints short.
    for (int i = 0; i < 10; ++i, c /= 10) {
      if (near(c)) {
        p = c;
        break;
      }
    }
  }
  std::u16string text =
      FloatToStrF(static_cast<double>(p), TFloatFormat::ffFixed, 17, 16, UserDefaultFormatSettings);
  while (!text.empty() && text.back() == u'0') text.pop_back();
  return text;
}

std::u16string FormattedWithDecimals(float value, int32_t decimals, bool thousands, bool percent) {
  std::u16string picture = thousands ? u"###0,." : u"###0.";
  // Decimals are clamped to 0…18 zeros; -1 behaves as 0 and INT_MAX as 18. The "," in the picture
  // turns on thousands separators.
  picture.append(static_cast<size_t>(std::clamp(decimals, 0, 18)), u'0');
  std::u16string text = FormatFloat(picture, value, UserDefaultFormatSettings);
  // The value is not multiplied by 100.
  if (percent) text += u'%';
  return text;
}

std::u16string OrdinalFormatOf(int32_t n) {
  // The absolute value is taken in int64, so INT32_MIN is handled. The teens 11–13, such as 112,
  // take "th" before the last digit is looked at.
  const int64_t a = std::llabs(int64_t{n});
  if (a % 100 >= 11 && a % 100 <= 13) return u"%dth";
  switch (a % 10) {
    case 1: return u"%dst";
    case 2: return u"%dnd";
    case 3: return u"%drd";
    default: return u"%dth";
  }
}

std::u16string WithLeftZeros(int32_t width, int32_t n) {
  std::u16string text = IntToStr(n);
  // Width includes the minus sign, and the zeros go after it: width 5 and -42 give "-0042".
  const size_t wanted = static_cast<size_t>(std::clamp(width, 0, kMaxLeftZerosWidth));
  if (text.size() < wanted) text.insert(n < 0 ? 1 : 0, wanted - text.size(), u'0');
  return text;
}

bool IsANumber(std::u16string_view s) {
  // Hexadecimal such as "$FF" passes only through this check, because ASCII letters fail the loop
  // below. An empty text passes the loop and returns true.
  if (IsIntegerText(s)) return true;
  for (char16_t c : s) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return false;
    if (c == u'%' || c == u',' || c == u'.' || IsAsciiDigit(c)) continue;
    if (!IsADigitChar(c)) return false;
  }
  return true;
}

std::u16string DigitsOnlyOf(std::u16string_view s) {
  // An integer text is returned whole, keeping its blanks, sign and "$" or "0x" prefix. Otherwise
  // only ASCII digits stay, so "-5.0" gives "50".
  if (IsIntegerText(s)) return std::u16string(s);
  std::u16string out;
  for (char16_t c : s)
    if (IsAsciiDigit(c)) out += c;
  return out;
}

int32_t IntegerInsideSquareBrackets(std::u16string_view s) {
  const size_t open = s.find(u'[');
  if (open == npos) return 0;
  size_t end = open + 1;
  // The text's last character is never taken.
  while (end + 1 < s.size() && IsAsciiDigit(s[end])) ++end;
  return StrToInt(s.substr(open + 1, end - open - 1));
}

int32_t PositionOfNumberInString(std::u16string_view s, int32_t start) {
  // Positions count from 1 and start values below 1 act as 1. The result is the 1-based position
  // of the first ASCII digit, or -1.
  const size_t from = static_cast<size_t>(std::max(start, 1) - 1);
  for (size_t i = from; i < s.size(); ++i)
    if (IsAsciiDigit(s[i])) return static_cast<int32_t>(i + 1);
  return -1;
}

// ======================= code lists =======================

namespace {

// The code units of the pieces before the last ",", each read by `read`
// (false skips the piece).
std::u16string FromCodeList(std::u16string_view s, const std::function<bool(std::u16string_view, int64_t&)>& read) {
  std::u16string out;
  for (size_t start = 0;;) {
    const size_t comma = s.find(u',', start);
    // Text after the last comma is never read.
    if (comma == npos) break;
    const std::u16string_view piece = s.substr(start, comma - start);
    start = comma + 1;
    MyYieldProcess();
    int64_t code = 0;
    // Empty pieces, pieces that do not read and codes outside 0…FFFF are dropped.
    if (!piece.empty() && read(piece, code) && code >= 0 && code <= 0xFFFF) out += static_cast<char16_t>(code);
  }
  return out;
}

}  // namespace

std::u16string PwdToNumStr(std::u16string_view s) {
  std::u16string out;
  // Every code unit gets its own trailing comma, which FromCodeList needs to read the last one.
  for (char16_t c : s) out.append(IntToStr(c)).append(u",");
  return out;
}

std::u16string FromNumStr(std::u16string_view s) {
  return FromCodeList(s, [](std::u16string_view piece, int64_t& code) {
    int32_t value = 0;
    // This accepts whatever ReadIntegerText does, including blanks, "$" and "0x". Negative codes
    // are dropped by the range check.
    if (!ReadIntegerText(piece, value)) return false;
    code = value;
    return true;
  });
}

std::u16string ToHexNumStr(std::u16string_view s) {
  std::u16string out;
  // The width of 2 is a minimum, so larger units keep all their digits, such as "4E00".
  for (char16_t c : s) out.append(IntToHex(c, 2)).append(u",");
  return out;
}

std::u16string FromHexNumStr(std::u16string_view s) {
  return FromCodeList(s, [](std::u16string_view piece, int64_t& code) {
    piece = TrimView(piece);
    // Eight hex digits keep code at or below 0xFFFFFFFF before the range check. No sign or prefix
    // is accepted.
    if (piece.empty() || piece.size() > 8) return false;
    code = 0;
    for (char16_t c : piece) {
      const int digit = HexDigit(c);
      if (digit < 0) return false;
      code = code * 16 + digit;
    }
    return true;
  });
}

}  // namespace vx
