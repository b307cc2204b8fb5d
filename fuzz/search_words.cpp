// Typed search words and the search they drive: the typed text is split and
// parsed into search items as the tools do, then the engine searches a text
// buffer (UTF-16 or 8-bit, with a type array of the caller's or its own) for
// every item, reporting hits and counts.
//
// Input: an option byte (bit 0 UTF-16 buffer, bit 1 case-sensitive, bit 2
// skip punctuation, bit 3 the engine classifies the text itself, bits 4-5 the
// locale, bits 6-7 hits wanted before FoundEnough: 0 means all); a byte
// giving the tag characters; the typed words as UTF-8 up to a zero byte; then
// the text (UTF-16LE units or bytes).
//
// Properties: every hit lies inside the buffer and covers at least what the
// search text covered; the counts of words, sentences, paragraphs and
// sections never go down within a search; an item parsed from its own typed
// text parses the same.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "platform/UString.h"
#include "runtime1/search/Search_engines.h"
#include "runtime1/search/Search_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

// English, Turkish (its dotted and dotless i), Russian (code page 1251) and
// Japanese (the multi-byte code page 932 for 8-bit buffers).
constexpr uint32_t kLocales[] = {0x0409, 0x041F, 0x0419, 0x0411};

struct TOptions {
  bool unicode, caseSensitive, skipPunctuation, engineTypes;
  uint32_t lcid;
  int wanted;
};

TIgnore_tag_type TagsFrom(uint8_t b) {
  TIgnore_tag_type tags{};
  if (b & 1) {
    tags[0][0] = u'<';
    tags[1][0] = u'>';
  }
  if (b & 2) {
    tags[0][1] = u'[';
    tags[1][1] = u']';
  }
  return tags;
}

// The text the engine searches, zero-terminated (the engine's own
// classification reads up to the first zero).
struct TText {
  std::u16string wide;
  std::string bytes;
  int32_t Length() const { return static_cast<int32_t>(wide.empty() ? bytes.size() : wide.size()); }
};

void CheckHit(const TSearchFound_Rec& r, const TText& text, const void* buffer, int32_t length) {
  VX_FUZZ_CHECK(r.hit_pos_in_characters >= 0 && r.hit_pos_in_characters <= length);
  VX_FUZZ_CHECK(r.exact_hit_len >= 0 && r.hit_characters >= r.exact_hit_len);
  VX_FUZZ_CHECK(int64_t{r.hit_pos_in_characters} + r.hit_characters <= length);
  const size_t unit = text.wide.empty() ? 1 : 2;
  const auto* start = static_cast<const char*>(buffer);
  VX_FUZZ_CHECK(r.where_hit_started == start + unit * static_cast<size_t>(r.hit_pos_in_characters));
  VX_FUZZ_CHECK(r.percent_of_file >= 0.0f && r.percent_of_file <= 100.0f);
}

void Search(TSearchWordItems& items, const TText& text, const TOptions& o) {
  TSearchAndDoEngine engine(o.unicode, true, o.lcid);
  const void* buffer = o.unicode ? static_cast<const void*>(text.wide.c_str()) : text.bytes.c_str();
  int32_t length = text.Length();
  int hits = 0;
  std::array<int32_t, 5> counted{};
  auto found = [&](TSearchAndDoEngine* e, TSearchFound_Rec& r) {
    CheckHit(r, text, buffer, length);
    // Words, sentences, paragraphs and sections so far; the heading count
    // is -1 outside a heading.
    for (size_t k : {0, 1, 2, 4}) {
      VX_FUZZ_CHECK(r.count_stats.number[k] >= counted[k]);
      counted[k] = r.count_stats.number[k];
    }
    VX_FUZZ_CHECK(r.count_stats.number[3] >= -1);
    if (++hits == o.wanted) e->FoundEnough();
    return true;
  };
  auto words = [&](TSearchAndDoEngine*, TSearchStatsRec& stats) {
    for (int32_t n : stats.number) VX_FUZZ_CHECK(n >= 0);
  };
  std::vector<uint16_t> types;
  if (o.engineTypes) {
    // The engine classifies a zero-terminated text up to its first zero.
    engine.PrepareFirst(buffer, length * (o.unicode ? 2 : 1), 0, found, words);
    length = engine.BufferLength();
  } else {
    types.assign(static_cast<size_t>(length) + 2, 0);
    VX_FUZZ_CHECK(GetStringTypeExNT2000(o.unicode, o.lcid, 1, buffer, length, types.data()));
    engine.PrepareForConcordancing(u"fuzz.txt", buffer, types.data(), types.data() + length + 1,
                                   length * (o.unicode ? 2 : 1), length, 0, o.skipPunctuation, found, words);
    engine.SetBufferDetailsStart(types.data());
  }
  for (int32_t i = 0; i < items.Count(); ++i) {
    if (o.caseSensitive) {
      TMySearchFlags flags = items.GetAFlag(i);
      flags.Include(myCaseIsSensitive);
      items.SetAFlag(i, flags);
    }
    hits = 0;
    counted = {};
    engine.ClearChunkTextStats();
    try {
      engine.SearchAndDo(items.GetPtr(i), i);
    } catch (const vx::Exception&) {
      VX_FUZZ_CHECK(!"the engine raised");
    }
  }
}

// The typed text of every item parses again to the same search text.
void CheckParses(const TSearchWordItems& items, const TIgnore_tag_type& tags) {
  for (int32_t i = 0; i < items.Count(); ++i) {
    const TSearch_word_format_rec* item = items.GetPtr(i);
    VX_FUZZ_CHECK(item != nullptr && !item->typed_in_text.empty());
    for (const std::u16string& copy : item->copies) VX_FUZZ_CHECK(copy.size() == item->search_text.size());
    std::u16string typed = item->typed_in_text;
    TSearch_word_format_rec again;
    Parsed_SearchWord(tags, typed, again);
    VX_FUZZ_CHECK(again.search_text == item->search_text);
    VX_FUZZ_CHECK(again.flags == item->flags);
  }
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const uint8_t b = in.Byte();
  const TOptions o{(b & 1) != 0, (b & 2) != 0,         (b & 4) != 0, (b & 8) != 0,
                   kLocales[(b >> 4) & 3], (b >> 6) & 3};
  const TIgnore_tag_type tags = TagsFrom(in.Byte());
  const std::u16string typed = Utf8ToUtf16(in.BytesUntil('\0'));
  TText text;
  if (o.unicode)
    text.wide = in.RestAsUnits();
  else
    text.bytes = std::string(in.Rest());
  if (o.engineTypes) {
    // Text for the engine's own classification ends at its first zero.
    text.wide = text.wide.substr(0, text.wide.find(u'\0'));
    text.bytes = text.bytes.substr(0, text.bytes.find('\0'));
  }

  // The search keeps where it stands in these between calls; every input
  // starts outside a heading, from the buffer's start.
  Global_in_heading = false;
  Global_LowestJumpTo = 0;

  TSearchWordItems items(tags, o.lcid, true);
  items.AddedSearchWords(typed);
  CheckParses(items, tags);
  items.AllTypedSearchWordsAsOne(true);
  items.TypeInParts(typed);
  if (items.Count() > 0) Search(items, text, o);
}
