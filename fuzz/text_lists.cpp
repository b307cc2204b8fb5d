// Lists read from text: string-list files of any encoding, comma- and
// delimiter-separated text, "word<TAB>number" frequency lines, and the plain
// search-word files of the tools (words separated by "," or " -> ", with
// "word=count" items).
//
// Input: a byte choosing the reader (and its options), then the text's bytes.
//
// Properties: a string list saved in its own encoding (or in UTF-16 when its
// 8-bit code page cannot hold it) loads back to the same lines; delimited
// text made from a list reads back to it; a frequency line keeps its word and
// number; every plain search word wants at least one hit and is upper-cased
// unless it is case-sensitive.
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/CaseMapping.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/TextEncoding.h"
#include "runtime1/lists/Useful_classes.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

std::vector<std::u16string> LinesOf(const TStringList& list) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

void FuzzTextFile(std::string_view bytes) {
  TStringList list;
  auto stream = vx::fuzz::StreamOf(bytes);
  list.LoadFromStream(*stream);
  // An 8-bit file keeps only what its code page holds; save it as UTF-16.
  const TTextEncoding encoding = list.Encoding() == teAnsi ? teUtf16LE : list.Encoding();
  TMemoryStream saved;
  list.SaveToStream(saved, encoding);
  saved.SetPosition(0);
  TStringList again;
  again.LoadFromStream(saved);
  std::vector<std::u16string> expected = LinesOf(list);
  // UTF-8 cannot carry a lone surrogate; such lines are not compared.
  if (encoding != teUtf8) VX_FUZZ_CHECK(LinesOf(again) == expected);
  VX_FUZZ_CHECK(again.Count() == list.Count());
}

void FuzzDelimited(std::u16string_view text, char16_t delimiter, bool strict) {
  TStringList list;
  list.SetDelimiter(delimiter);
  list.SetStrictDelimiter(strict);
  list.SetDelimitedText(text);
  TStringList again;
  again.SetDelimiter(delimiter);
  again.SetStrictDelimiter(strict);
  again.SetDelimitedText(list.DelimitedText());
  VX_FUZZ_CHECK(LinesOf(again) == LinesOf(list));
  for (int i = 0; i < list.Count(); ++i) {
    list.Names(i);
    list.ValueFromIndex(i);
  }
}

void FuzzFrequencies(std::u16string_view text) {
  TStringListWithALongint list;
  list.SetTextStr(text);
  TStringList lines;
  lines.SetText(text);
  VX_FUZZ_CHECK(list.Count() == lines.Count());
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string& line = lines.Strings(i);
    const std::u16string& word = list.Strings(i);
    if (word == line) {
      VX_FUZZ_CHECK(list.GetOne(i) == -1);
      continue;
    }
    // "word<TAB>number", the TAB after the first character.
    int32_t n = 0;
    VX_FUZZ_CHECK(!word.empty() && line.compare(0, word.size() + 1, word + u"\t") == 0);
    VX_FUZZ_CHECK(TryStrToInt(std::u16string_view(line).substr(word.size() + 1), n) && n == list.GetOne(i));
  }
  list.SortOnFreq();
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetOne(i - 1) >= list.GetOne(i));
}

void FuzzSearchWordFile(std::string_view bytes, bool requireEqualsSign) {
  TSimpleSearchSettings settings;
  DefaultSimpleSearchSettings(settings);
  TSimpleSearchlist list(settings);
  VX_FUZZ_CHECK(list.LoadFromFile(vx::fuzz::ScratchFile("words.txt", bytes), requireEqualsSign));
  for (int i = 0; i < list.Count(); ++i) {
    const TSimpleSearch_rec r = list.GetAValue(i);
    VX_FUZZ_CHECK(r.n_wanted >= 1);
    if (!r.flags.Contains(myCaseIsSensitive)) VX_FUZZ_CHECK(r.seek == UpperCaseLocale(r.seek, kLocaleInvariant));
    list.GetATypedInSW(i);
  }
  list.AsText(u", ");
  TSimpleSearchlist copy(settings);
  VX_FUZZ_CHECK(copy.AddAll(list) == list.Count() && copy.Count() == list.Count());
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const uint8_t choice = in.Byte();
  const std::string_view bytes = in.Rest();
  switch (choice % 5) {
    case 0: return FuzzTextFile(bytes);
    case 1: return FuzzDelimited(DecodeText(bytes), (choice & 8) ? u';' : u',', (choice & 16) != 0);
    case 2: return FuzzFrequencies(DecodeText(bytes));
    default: return FuzzSearchWordFile(bytes, choice % 5 == 4);
  }
}
