// Saved search items: the stream form (a count, then "typed<TAB>hits<TAB>
// language" as counted strings) and the text file of typed words, one per
// line, as the tools load them; then saved and loaded again.
//
// Input: a byte choosing the form (bit 0: text file), then the saved bytes.
//
// Properties: items read from either form save to a stream that reads back
// to the same items (typed text, hits, language), and to a text file that
// loads back to the same typed texts when none holds a line break.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "runtime1/search/Search_engines.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

struct TItem {
  std::u16string typed;
  int32_t hits;
  int16_t language;
  bool operator==(const TItem&) const = default;
};

std::vector<TItem> ItemsOf(const TSearchWordItems& items) {
  std::vector<TItem> all;
  for (int32_t i = 0; i < items.Count(); ++i)
    all.push_back({items.GetPtr(i)->typed_in_text, items.GetHitsFound(i), items.GetLanguage(i)});
  return all;
}

std::vector<std::u16string> TypedOf(const TSearchWordItems& items) {
  std::vector<std::u16string> typed;
  for (int32_t i = 0; i < items.Count(); ++i) typed.push_back(items.GetPtr(i)->typed_in_text);
  return typed;
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const bool fromFile = in.Flag();
  TSearchWordItems items(TIgnore_tag_type{}, 0x0409, true);
  if (fromFile) {
    items.LoadFromFile(vx::fuzz::ScratchFile("words.txt", in.Rest()), 5);
    VX_FUZZ_CHECK(items.FromAFile() == (items.Count() > 0));
    for (int32_t i = 0; i < items.Count(); ++i) VX_FUZZ_CHECK(items.GetNToFind(i) == 5);
  } else {
    auto stream = vx::fuzz::StreamOf(in.Rest());
    items.ReadFromStream(*stream);
  }

  TMemoryStream saved;
  VX_FUZZ_CHECK(items.SaveToStream(saved));
  saved.SetPosition(0);
  TSearchWordItems again(TIgnore_tag_type{}, 0x0409, true);
  VX_FUZZ_CHECK(again.ReadFromStream(saved));
  VX_FUZZ_CHECK(ItemsOf(again) == ItemsOf(items));

  // The word file holds one typed text a line, so a text holding a line
  // break (which only a stream can carry) comes back as two.
  const std::u16string file = vx::fuzz::ScratchPath("saved_words.txt");
  VX_FUZZ_CHECK(items.SaveToFile(file));
  TSearchWordItems loaded(TIgnore_tag_type{}, 0x0409, true);
  VX_FUZZ_CHECK(loaded.LoadFromFile(file, 1) == (items.Count() > 0));
  const std::vector<std::u16string> typed = TypedOf(items);
  const bool oneLineEach = std::none_of(typed.begin(), typed.end(), [](const std::u16string& t) {
    return t.find_first_of(u"\r\n") != std::u16string::npos;
  });
  if (oneLineEach) VX_FUZZ_CHECK(TypedOf(loaded) == typed);

  // The plain words the engine keeps beside the items.
  TSimpleSearchlist* plain = items.ComputePlainSearchWords();
  VX_FUZZ_CHECK(plain != nullptr && plain->Count() == items.Count());
}
