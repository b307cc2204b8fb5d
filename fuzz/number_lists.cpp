// Numbers in the forms people type and read: abbreviated number lists
// ("1-3,5"), range selections ("2,4-7", "-3"), texts stored as code lists
// ("65,66,"), and the human forms of sizes, counts, p values and ordinals.
//
// Input: four bytes of a number (an array size, a width, a value), eight of
// another, then the typed text as UTF-8.
//
// Properties: a list expands to at most the documented number of numbers,
// and its numbers, abbreviated again, expand to themselves; a selection
// marks only what the array holds; a text stored as a code list reads back
// the same.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/text/My_string_functions.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

std::u16string Joined(const TArray_Of_integer& values) {
  std::u16string s;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) s += u',';
    s += IntToStr(values[i]);
  }
  return s;
}

// The number a text of digits gives, or -1.
int64_t NumberOf(std::u16string_view digits) {
  int32_t n = 0;
  return TryStrToInt(digits, n) ? n : -1;
}

// A list of a few bytes may stand for the million numbers of the cap; one
// expansion of those is what a tool pays.
void CheckNumberList(std::u16string_view list, int32_t n) {
  // The expansion copies the typed digits as they stand ("007", a trailing
  // ",") and reads a range without an end as 0-0 where the integer form
  // drops it, so the two are checked apart: both stay within the cap.
  const std::u16string expanded = HumanAbbreviatedNumberListStringExpanded(list);
  const TArray_Of_integer values = HumanAbbreviatedNumberListStringAsIntegers(list, 0);
  VX_FUZZ_CHECK(values.size() <= static_cast<size_t>(kMaxExpandedNumbers));
  VX_FUZZ_CHECK(expanded.size() <= list.size() + 12 * static_cast<size_t>(kMaxExpandedNumbers));
  HumanAbbreviatedNumberListStringToMonths(list);
  // The routines that expand again run on lists of up to 10,000 numbers,
  // which keeps the input within its second.
  if (values.size() > 10000) return;
  // Abbreviated again, the numbers expand to themselves.
  const std::u16string abbreviated = HumanAbbreviatedNumberListString(values, 0);
  VX_FUZZ_CHECK(HumanAbbreviatedNumberListStringExpanded(abbreviated) == Joined(values));
  // The n-th number counts every other character as a separator (",," has
  // an empty number between), so only its form is checked.
  const std::u16string nth = ANumberInHumanString(list, n);
  VX_FUZZ_CHECK(nth.empty() || NumberOf(nth) >= 0);
}

void CheckSelection(std::u16string_view selection, uint32_t size) {
  for (bool indices : {false, true}) {
    std::vector<bool> selected(size % 4096, true);
    ConvertStringToRangeOfBoolean(selection, indices, selected);
    VX_FUZZ_CHECK(selected.size() == size % 4096);
  }
}

void CheckCodeLists(std::u16string_view text) {
  VX_FUZZ_CHECK(FromNumStr(PwdToNumStr(text)) == text);
  std::u16string low(text);
  for (char16_t& c : low) c &= 0xFF;  // the hexadecimal form holds units up to FF
  VX_FUZZ_CHECK(FromHexNumStr(ToHexNumStr(low)) == low);
  FromNumStr(text);
  FromHexNumStr(text);
}

void CheckHumanForms(std::u16string_view text, int32_t n, int64_t big) {
  VX_FUZZ_CHECK(WithLeftZeros(n, n).size() <= static_cast<size_t>(kMaxLeftZerosWidth) + 12);
  OrdinalFormatOf(n);
  ValueToByteStr(big);
  float f;
  std::memcpy(&f, &n, sizeof f);
  EasiestNRepresentationOfLargeNumber(f);
  FormattedWithDecimals(f, n % 19, (big & 1) != 0, (big & 2) != 0);
  double d;
  std::memcpy(&d, &big, sizeof d);
  PValueStr(d);
  IsANumber(text);
  const std::u16string digits = DigitsOnlyOf(text);
  for (char16_t c : digits) VX_FUZZ_CHECK((c >= u'0' && c <= u'9') || digits == text);
  try {
    IntegerInsideSquareBrackets(text);
  } catch (const EConvertError&) {
    // No digits after the "[".
  }
  const int32_t at = PositionOfNumberInString(text, n);
  VX_FUZZ_CHECK(at == -1 || (at >= 1 && static_cast<size_t>(at) <= text.size() && text[at - 1] >= u'0' &&
                             text[at - 1] <= u'9'));
}

}  // namespace

// A list of a few bytes may expand to the documented million numbers.
VX_FUZZ_TARGET((vx::fuzz::TBudget{64, size_t{96} << 20})) {
  TInput in(data, size);
  const int32_t n = in.Number<int32_t>();
  const int64_t big = in.Number<int64_t>();
  const std::u16string text = Utf8ToUtf16(in.Rest());
  CheckNumberList(text, n);
  CheckSelection(text, static_cast<uint32_t>(n));
  CheckCodeLists(text);
  CheckHumanForms(text, n, big);
}
