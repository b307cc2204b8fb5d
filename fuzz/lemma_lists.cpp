// The lemmatiser's list files, through the library's exported functions as a
// host calls them: load a lemma, match, stop or relation list, walk it, look
// every entry up, ask for variants and head words, load it again.
//
// Input: one option byte (bits 0-1 the list kind, bit 2 case-sensitive,
// bit 3 commas allowed in match-list entries, bits 4-5 the locale, bits 6-7
// when to cancel a last load), then the list file's bytes.
//
// Properties: entries come out of a walk in strictly ascending ordinal order
// and each is found again with its own head word; a second load of the same
// file walks the same (for lemma lists the third equals the second, since the
// current head word outlives a load); a UTF-16 list written back out one
// entry (or one pair) per line loads to the same walk.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "lemmatiser/VX7VerbexLemmatiser.h"

namespace {

using vx::fuzz::TInput;

constexpr uint8_t kSlot = 3;
constexpr uint8_t kRewriteSlot = 4;
constexpr uint32_t kLocales[] = {0x0409, 0x041F, 0x0407, 0x0419};

// One entry as its bytes (two per unit for a UTF-16 list), with the head word
// of a lemma pair as UTF-16.
struct TEntry {
  std::string text;
  std::u16string headword;
  bool operator==(const TEntry&) const = default;
};

struct TWalk {
  std::vector<TEntry> entries;
  bool unicode = false;
  int32_t outOf = -1;
};

std::string TextBytes(const void* p, bool unicode) {
  if (unicode) {
    const std::u16string_view s(static_cast<const char16_t*>(p));
    return {reinterpret_cast<const char*>(s.data()), s.size() * 2};
  }
  return static_cast<const char*>(p);
}

// The entry's text again, zero-terminated, in the list's encoding.
std::u16string WideOf(const std::string& bytes) {
  std::u16string s(bytes.size() / 2, u'\0');
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(s.data()));
  return s;
}

void OnMatch(void* data, TMatchEntryRec t, uint8_t in_unicode, uint8_t, int32_t this_, int32_t out_of) {
  auto* walk = static_cast<TWalk*>(data);
  VX_FUZZ_CHECK(t.searchp != nullptr);
  VX_FUZZ_CHECK(this_ >= 1 && this_ <= out_of);
  walk->unicode = in_unicode != 0;
  walk->outOf = out_of;
  walk->entries.push_back({TextBytes(t.searchp, in_unicode), {}});
}

void OnLemma(void* data, const TLemmaEntryRec* t, uint8_t in_unicode, uint8_t, int32_t this_, int32_t out_of) {
  auto* walk = static_cast<TWalk*>(data);
  VX_FUZZ_CHECK(t != nullptr && t->variantp != nullptr && t->headwordp != nullptr);
  VX_FUZZ_CHECK(this_ >= 1 && this_ <= out_of);
  walk->unicode = in_unicode != 0;
  walk->outOf = out_of;
  walk->entries.push_back({TextBytes(t->variantp, in_unicode), t->headwordp});
}

void OnCount(void*, int32_t n, const char16_t* mess) {
  VX_FUZZ_CHECK(n >= 0 && mess != nullptr);
  VX_FUZZ_CHECK(std::char_traits<char16_t>::length(mess) <= 100);
}

struct TCanceller {
  uint8_t slot, kind;
  int32_t after;  // progress calls before the load is asked to stop
};

void OnProgress(void* data, int32_t) {
  auto* c = static_cast<TCanceller*>(data);
  if (c != nullptr && c->after-- == 0) CancelOne(c->slot, c->kind);
}

int16_t Load(uint8_t slot, const std::u16string& file, uint8_t kind, uint32_t lcid, bool caseSensitive, bool commas,
             TCanceller* canceller = nullptr) {
  return LoadedOne(slot, file.c_str(), kind, {OnCount, nullptr}, {OnProgress, canceller}, lcid, caseSensitive,
                   commas);
}

TWalk Walk(uint8_t slot, uint8_t kind) {
  TWalk walk;
  switch (kind) {
    case as_lemma: TraverseLemmasDoing(slot, {OnLemma, &walk}); break;
    case as_match: TraverseMatchesDoing(slot, {OnMatch, &walk}); break;
    case as_stop: TraverseStopsDoing(slot, {OnMatch, &walk}); break;
    default: TraverseRelationsDoing(slot, {OnMatch, &walk}); break;
  }
  return walk;
}

// Ordinal order of two entry texts, unit by unit, unsigned.
bool Before(const std::string& a, const std::string& b, bool unicode) {
  if (unicode) return WideOf(a) < WideOf(b);
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return uint8_t(x) < uint8_t(y); });
}

void CheckWalk(uint8_t slot, uint8_t kind, const TWalk& walk) {
  for (size_t i = 1; i < walk.entries.size(); ++i)
    VX_FUZZ_CHECK(Before(walk.entries[i - 1].text, walk.entries[i].text, walk.unicode));
  if (!walk.entries.empty()) VX_FUZZ_CHECK(walk.outOf >= static_cast<int32_t>(walk.entries.size()));
  for (const TEntry& e : walk.entries) {
    const std::u16string wide = WideOf(e.text);
    const void* word = walk.unicode ? static_cast<const void*>(wide.c_str()) : e.text.c_str();
    const void* found = FoundInTheList(slot, word, walk.unicode, kind);
    VX_FUZZ_CHECK(found != nullptr);
    if (kind == as_lemma) {
      VX_FUZZ_CHECK(static_cast<const char16_t*>(found) == e.headword);
      // The shared result buffer holds 255 units.
      const void* head = TallierChangeWord(slot, word, 0, 1);
      VX_FUZZ_CHECK(head != nullptr && static_cast<const char16_t*>(head) == e.headword.substr(0, 255));
    } else {
      VX_FUZZ_CHECK(TextBytes(found, walk.unicode) == e.text);
    }
  }
  if (kind == as_lemma) {
    VX_FUZZ_CHECK(LemmaPairEntriesAltogether(slot) == static_cast<int32_t>(walk.entries.size()));
    const int32_t heads = LemmaHeadWordsCount(slot);
    VX_FUZZ_CHECK(heads >= 0);
    for (int32_t i = 0; i < heads; ++i) {
      const char16_t* head = LemmaHeadWords(slot, i);
      VX_FUZZ_CHECK(head != nullptr);
      const char16_t* variants = LemmaVariantsOf(slot, head, u", ");
      VX_FUZZ_CHECK(variants != nullptr && std::char_traits<char16_t>::length(variants) <= 255);
    }
    VX_FUZZ_CHECK(LemmaHeadWords(slot, heads) == nullptr);
  }
  // The display strings of the walk, at most max + 1 of them.
  const int32_t max = static_cast<int32_t>(walk.entries.size() / 2);
  const int32_t shown = TraversedOne(slot, max, kind);
  VX_FUZZ_CHECK(shown >= 0 && shown <= max + 1 && shown <= static_cast<int32_t>(walk.entries.size()));
  for (int32_t i = 0; i < shown; ++i) VX_FUZZ_CHECK(GetAString(i, 1, 0) != nullptr && GetAString(i, 0, 0) != nullptr);
  VX_FUZZ_CHECK(GetAString(shown, 1, 0) == nullptr);
}

// A UTF-16LE list file holding the walk: one entry, or one "head -> variant"
// pair, per line.
std::string Rewritten(const TWalk& walk, uint8_t kind) {
  std::u16string text = u"\xFEFF";
  for (const TEntry& e : walk.entries) {
    if (kind == as_lemma) text += e.headword + u" -> ";
    text += WideOf(e.text) + u"\r\n";
  }
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// A lemma list keeps its current head word (one for 8-bit loads, one for
// UTF-16 loads) from load to load; two loads of one pair each give it the
// same start for every input.
void ForgetHeadWords() {
  static const std::u16string eightBit = vx::fuzz::ScratchFile("reset8.txt", "RESET -> R");
  static const std::u16string wide = vx::fuzz::ScratchFile(
      "reset16.txt", std::string("\xFF\xFER\0E\0S\0E\0T\0 \0-\0>\0 \0R\0", 22));
  Load(kSlot, eightBit, as_lemma, 0x0409, true, false);
  Load(kSlot, wide, as_lemma, 0x0409, true, false);
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  const uint8_t options = in.Byte();
  const uint8_t kind = options & 3;
  const bool caseSensitive = (options & 4) != 0;
  const bool commas = (options & 8) != 0;
  const uint32_t lcid = kLocales[(options >> 4) & 3];
  const std::u16string file = vx::fuzz::ScratchFile("list.txt", in.Rest());
  if (kind == as_lemma) ForgetHeadWords();

  const int16_t loaded = Load(kSlot, file, kind, lcid, caseSensitive, commas);
  VX_FUZZ_CHECK(loaded == 0 || loaded == -1);
  const TWalk first = Walk(kSlot, kind);
  CheckWalk(kSlot, kind, first);

  Load(kSlot, file, kind, lcid, caseSensitive, commas);
  TWalk again = Walk(kSlot, kind);
  if (kind == as_lemma) {
    Load(kSlot, file, kind, lcid, caseSensitive, commas);
    const TWalk third = Walk(kSlot, kind);
    VX_FUZZ_CHECK(third.entries == again.entries);
  } else {
    VX_FUZZ_CHECK(again.entries == first.entries);
  }

  if (again.unicode && !again.entries.empty()) {
    const std::u16string copy = vx::fuzz::ScratchFile("rewritten.txt", Rewritten(again, kind));
    Load(kRewriteSlot, copy, kind, lcid, true, commas);
    const TWalk reread = Walk(kRewriteSlot, kind);
    VX_FUZZ_CHECK(reread.entries == again.entries);
    ClearOne(kRewriteSlot, kind);
  }

  // A load stopped part way leaves a list that is still whole.
  TCanceller canceller{kSlot, kind, options >> 6};
  Load(kSlot, file, kind, lcid, caseSensitive, commas, &canceller);
  CheckWalk(kSlot, kind, Walk(kSlot, kind));
  ClearOne(kSlot, kind);
}
