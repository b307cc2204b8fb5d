// Numbers in the forms people type and read: abbreviated number lists
// ("1-3,5"), range selections ("2,4-7", "-3"), texts stored as code lists
// ("65,66,"), and the human forms of sizes, counts, p values and ordinals.
//
// Input: four bytes of a number (an array size, a width, a value), eight of
// another, then the typed text as UTF-8.
//
// Properties: a list expands to at most the documented number of numbers,
// its numbers are those the integer form gives, and abbreviating them again
// expands to the same; a selection marks only what the array holds; a text
// stored as a code list reads back the same.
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

void CheckNumberList(std::u16string_view list) {
  const std::u16string expanded = HumanAbbreviatedNumberListStringExpanded(list);
  const TArray_Of_integer values = HumanAbbreviatedNumberListStringAsIntegers(list, 0);
  VX_FUZZ_CHECK(values.size() <= static_cast<size_t>(kMaxExpandedNumbers));
  VX_FUZZ_CHECK(expanded == Joined(values));
  // Abbreviated again, the numbers expand to themselves.
  const std::u16string abbreviated = HumanAbbreviatedNumberListString(values, 0);
  VX_FUZZ_CHECK(HumanAbbreviatedNumberListStringExpanded(abbreviated) == expanded);
  if (!values.empty()) {
    VX_FUZZ_CHECK(ANumberInHumanString(list, 1) == IntToStr(values.front()));
    VX_FUZZ_CHECK(ANumberInHumanString(list, static_cast<int32_t>(values.size())) == IntToStr(values.back()));
  }
  HumanAbbreviatedNumberListStringToMonths(list);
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
  CheckNumberList(text);
  CheckSelection(text, static_cast<uint32_t>(n));
  CheckCodeLists(text);
  CheckHumanForms(text, n, big);
}
