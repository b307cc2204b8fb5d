// The library's exported functions: a flat C interface over 22 slots of four
// lists each. The lists and the display collector are created when the
// library is loaded and freed when it is unloaded. No C++ exception leaves an
// export: every body runs inside Guard, which turns a failure into the
// export's failure value.
#include "lemmatiser/VX7VerbexLemmatiser.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lemmatiser/myLemmaAndMatchLists.h"
#include "platform/CodePages.h"

// Marks an export: C linkage keeps the symbol name unmangled so dlsym finds it by its plain name,
// and default visibility puts it in the library's dynamic symbol table.
#define VX_LEMMATISER_API extern "C" __attribute__((visibility("default")))

namespace vx {
namespace {

// Slots run from 0 to 21; every export compares a slot with this before it indexes one of the
// arrays below.
constexpr uint8_t kSlots = 22;

// Every list of the library, in the order they are created and freed.
struct LemmatiserLists {
  // One collector shared by all slots and kinds: the default ShowProc of every list feeds it,
  // TraversedOne empties and refills it, and GetAString reads from it.
  TShowClass show_collector;
  // Relation lists and match lists share the type TMatchList; only the ShowProc installed in the
  // constructor and the table they sit in tell them apart.
  std::array<std::unique_ptr<TLemmaList>, kSlots> lemma_lists;
  std::array<std::unique_ptr<TMatchList>, kSlots> relation_lists;
  std::array<std::unique_ptr<TStopList>, kSlots> stop_lists;
  std::array<std::unique_ptr<TMatchList>, kSlots> match_lists;

  // Creates each slot's four lists, each constructed with true, and gives each a ShowProc that
  // forwards entries to show_collector: lemma lists use ShowALemma, relation lists ShowARelation,
  // and match and stop lists both use ShowAMatch.
  LemmatiserLists() {
    for (uint8_t slot = 0; slot < kSlots; ++slot) {
      lemma_lists[slot] = std::make_unique<TLemmaList>(true);
      lemma_lists[slot]->ShowProc = LemmaCollector();
      relation_lists[slot] = std::make_unique<TMatchList>(true);
      relation_lists[slot]->ShowProc = MatchCollector(&TShowClass::ShowARelation);
      stop_lists[slot] = std::make_unique<TStopList>(true);
      stop_lists[slot]->ShowProc = MatchCollector(&TShowClass::ShowAMatch);
      match_lists[slot] = std::make_unique<TMatchList>(true);
      match_lists[slot]->ShowProc = MatchCollector(&TShowClass::ShowAMatch);
    }
  }
  // Frees the lists slot by slot, in creation order, before any member is destroyed;
  // show_collector is declared first and so is destroyed last, after every list whose ShowProc
  // refers to it.
  ~LemmatiserLists() {
    for (uint8_t slot = 0; slot < kSlots; ++slot) {
      lemma_lists[slot].reset();
      relation_lists[slot].reset();
      stop_lists[slot].reset();
      match_lists[slot].reset();
    }
  }

  using MatchShow = void (TShowClass::*)(TMatchEntryRec, bool, bool, int32_t, int32_t);
  // The returned callback captures this and a member-function pointer. It is valid only while this
  // object lives, and this object lives as long as the library stays loaded.
  THandleMatchProc MatchCollector(MatchShow show) {
    return [this, show](TMatchEntryRec t, bool u, bool a, int32_t p, int32_t o) { (show_collector.*show)(t, u, a, p, o); };
  }
  // Passes the lemma record pointer through unchanged, so the collector sees the list's own entry.
  THandleLemmaProc LemmaCollector() {
    return [this](const TLemmaEntryRec* t, bool u, bool a, int32_t p, int32_t o) {
      show_collector.ShowALemma(t, u, a, p, o);
    };
  }

  // The reader behind a slot and kind, or null for either out of range.
  TReadFileTree* List(uint8_t slot, uint8_t kind) {
    // The slot is tested first, so no array is indexed out of range; any kind other than the four
    // list kinds also gives null.
    if (slot >= kSlots) return nullptr;
    switch (kind) {
      case as_lemma: return lemma_lists[slot].get();
      case as_match: return match_lists[slot].get();
      case as_stop: return stop_lists[slot].get();
      case as_relation: return relation_lists[slot].get();
      default: return nullptr;
    }
  }
};

// Every export reaches the lists through this function, so none of them can see the lists before
// they are constructed.
LemmatiserLists& Lists() {
  // Built on first use after loading, destroyed when the library is unloaded.
  static LemmatiserLists lists;
  return lists;
}

// Built while the library loads, so a host never pays for it mid-call.
[[maybe_unused]] const bool kListsBuiltAtLoad = (Lists(), true);

// Catches every exception, including ones not derived from std::exception, and returns failure in
// its place; because the function is noexcept, nothing can unwind into the C host.
template <class Result, class Body>
Result Guard(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

// A code address below 0x10000 counts as absent. That covers null and every other value in the
// lowest 64 KiB, so such a callback is wrapped as empty and never called.
bool Present(const void* code) { return reinterpret_cast<uintptr_t>(code) >= 0x10000; }
// A function pointer does not convert implicitly to const void*, so this overload casts it and
// then applies the same check.
template <class Fn>
bool Present(Fn* code) {
  return Present(reinterpret_cast<const void*>(code));
}

// Copies the host's code and data pointers into the lambda, so the wrapper keeps working after the
// argument struct is gone; an absent callback becomes an empty one.
TAnnounceNumberAndMessageProc FromHost(::TAnnounceNumberAndMessageProc m) {
  if (!Present(m.code)) return {};
  return [m](int32_t n, const char16_t* mess) { m.code(m.data, n, mess); };
}

TShowSomeProgressProc FromHost(::TShowSomeProgressProc m) {
  if (!Present(m.code)) return {};
  return [m](int32_t n) { m.code(m.data, n); };
}

// Rebuilds the C record from searchp alone, so the host never sees the layout of the library's own
// record.
THandleMatchProc FromHost(::THandleMatchProc m) {
  if (!Present(m.code)) return {};
  return [m](vx::TMatchEntryRec t, bool u, bool a, int32_t p, int32_t o) {
    m.code(m.data, ::TMatchEntryRec{t.searchp}, u, a, p, o);
  };
}

// The C record lives on the stack for one call, so the pointer the host receives is valid only
// until that call returns.
THandleLemmaProc FromHost(::THandleLemmaProc m) {
  if (!Present(m.code)) return {};
  return [m](const vx::TLemmaEntryRec* t, bool u, bool a, int32_t p, int32_t o) {
    ::TLemmaEntryRec rec{t->variantp, t->headwordp};
    m.code(m.data, &rec, u, a, p, o);
  };
}

// Turns a null pointer into an empty string, because constructing a std::u16string from null is
// not allowed.
std::u16string Text(const char16_t* s) { return s == nullptr ? std::u16string() : std::u16string(s); }

// The head word in copyW or, converted to 8-bit, in copyA.
const void* HeadWordResult(const char16_t* head, bool wide) {
  if (wide) return GetCopyOfWideSTringEncodedASUnicode(head, 0);
  return CopyIntoCopyA(Utf16ToAnsi(Text(head)));
}

// The word reaches FoundVariant unconverted, so the caller must give it in the lemma list's own
// encoding; a null word or a bad slot returns null before any list is touched.
const void* ChangeWord(uint8_t slot, const void* word, uint16_t wide_result) {
  if (word == nullptr || slot >= kSlots) return nullptr;
  TLemmaEntryRec found = Lists().lemma_lists[slot]->FoundVariant(word);
  return HeadWordResult(found.headwordp, wide_result != 0);
}

// The proc stays installed after the walk; TraversedOne installs the collectors again each time it
// runs.
template <class List>
void WalkWith(List* list, decltype(List::ShowProc) proc) {
  list->ShowProc = std::move(proc);
  list->Traverse();
}

// The traversal exports: install the host's callback on the slot's list of
// one table and walk it; a walk that cannot go on ends where it stopped.
template <class List>
void WalkExport(uint8_t slot, std::array<std::unique_ptr<List>, kSlots> LemmatiserLists::*table,
                decltype(List::ShowProc) proc) noexcept {
  // The value 0 only satisfies Guard and is thrown away; an exception thrown by Traverse ends the
  // walk at the entry it had reached.
  Guard(0, [&] {
    if (slot < kSlots) WalkWith((Lists().*table)[slot].get(), std::move(proc));
    return 0;
  });
}

}  // namespace
}  // namespace vx

using namespace vx;

VX_LEMMATISER_API int16_t LoadedOne(uint8_t slot, const char16_t* file_name, uint8_t kind,
                                    ::TAnnounceNumberAndMessageProc aSetNLinesProc,
                                    ::TShowSomeProgressProc aProgressProc, uint32_t anLCID,
                                    uint8_t case_sensitive, uint8_t allow_strings_with_commas) {
  return Guard<int16_t>(0, [&]() -> int16_t {
    TReadFileTree* list = Lists().List(slot, kind);
    if (list == nullptr) return 0;
    // Only a lemma list is emptied ahead of the load. A missing or unloadable file therefore
    // leaves a lemma list empty, while other kinds keep what they held.
    if (kind == as_lemma) list->Clear();
    // Only match lists get this flag. It is a field of the list, so a value set here also applies
    // to that list's later loads.
    if (kind == as_match) list->allow_strings_with_commas = allow_strings_with_commas != 0;
    // A null file name skips LoadFromFile because && short-circuits. The host's case_sensitive
    // flag is passed inverted as the fifth argument.
    bool loaded = file_name != nullptr && list->LoadFromFile(FromHost(aSetNLinesProc), FromHost(aProgressProc),
                                                             anLCID, case_sensitive == 0, Text(file_name));
    // The export succeeds only when the load call returns true and the list also reports LoadedOK
    // afterwards.
    if (!loaded || !list->LoadedOK()) return 0;
    // Reports the number of stored head-word/variant pairs through the list's count callback. In
    // the test this is the last report, for example 3 for a file that wrote five variants.
    if (kind == as_lemma) list->TellTotalLines(Lists().lemma_lists[slot]->lemma_pair_entries);
    // Success is -1 (all bits set) and failure is 0, here and in ClearOne.
    return -1;
  });
}

VX_LEMMATISER_API int16_t ClearOne(uint8_t slot, uint8_t kind) {
  return Guard<int16_t>(0, [&]() -> int16_t {
    if (slot >= kSlots) return 0;
    // A bad kind gets null from List, clears nothing, and still returns -1.
    if (TReadFileTree* list = Lists().List(slot, kind)) list->Clear();
    return -1;
  });
}

VX_LEMMATISER_API void CancelOne(uint8_t slot, uint8_t kind) {
  // Runs without Guard because it only sets a flag; a running load checks it and stops early. The
  // test calls this from inside a progress callback.
  if (TReadFileTree* list = Lists().List(slot, kind)) list->cancelled = true;
}

VX_LEMMATISER_API const void* FoundInTheList(uint8_t slot, const void* word, uint8_t in_unicode, uint8_t kind) {
  return Guard<const void*>(nullptr, [&]() -> const void* {
    TReadFileTree* list = Lists().List(slot, kind);
    if (word == nullptr || list == nullptr) return nullptr;
    // Converts the word into the list's encoding, wide or 8-bit, so a lookup works whichever form
    // the host passes.
    const void* key = list->CopyOfPointer(word, in_unicode != 0);
    if (kind == as_lemma) return Lists().lemma_lists[slot]->FoundVariant(key).headwordp;
    // The probe record only carries the key to FindExact; const_cast is needed because the
    // library's record holds a non-const pointer.
    vx::TMatchEntryRec rec{const_cast<void*>(key)};
    auto* found = static_cast<vx::TMatchEntryRec*>(list->FindExact(&rec));
    return found == nullptr ? nullptr : found->searchp;
  });
}

VX_LEMMATISER_API int32_t MatchListWordsCount(uint8_t slot) {
  // lines counts pieces accepted, including repeats: a file giving beta, alpha, gamma and alpha
  // counts 4 while holding three entries.
  return slot < kSlots ? Lists().match_lists[slot]->lines : 0;
}

VX_LEMMATISER_API int32_t StopListWordsCount(uint8_t slot) {
  return slot < kSlots ? Lists().stop_lists[slot]->lines : 0;
}

VX_LEMMATISER_API void TraverseMatchesDoing(uint8_t slot, ::THandleMatchProc DoWhat) {
  WalkExport(slot, &LemmatiserLists::match_lists, FromHost(DoWhat));
}

VX_LEMMATISER_API void TraverseRelationsDoing(uint8_t slot, ::THandleMatchProc DoWhat) {
  WalkExport(slot, &LemmatiserLists::relation_lists, FromHost(DoWhat));
}

VX_LEMMATISER_API void TraverseStopsDoing(uint8_t slot, ::THandleMatchProc DoWhat) {
  WalkExport(slot, &LemmatiserLists::stop_lists, FromHost(DoWhat));
}

VX_LEMMATISER_API void TraverseLemmasDoing(uint8_t slot, ::THandleLemmaProc DoWhat) {
  WalkExport(slot, &LemmatiserLists::lemma_lists, FromHost(DoWhat));
}

VX_LEMMATISER_API int32_t TraversedOne(uint8_t slot, int32_t max, uint8_t kind) {
  LemmatiserLists& lists = Lists();
  return Guard<int32_t>(0, [&]() -> int32_t {
    // The collector is emptied before the slot and kind are checked, so a bad kind leaves
    // GetAString with nothing to return.
    lists.show_collector.Clear();
    // The collector keeps max + 1 strings: the test gets 1 for max 0 and 4 for max 3.
    lists.show_collector.max_To_Show = max;
    if (lists.List(slot, kind) == nullptr) return 0;
    try {
      switch (kind) {
        case as_lemma: WalkWith(lists.lemma_lists[slot].get(), lists.LemmaCollector()); break;
        case as_match: WalkWith(lists.match_lists[slot].get(), lists.MatchCollector(&TShowClass::ShowAMatch)); break;
        case as_stop: WalkWith(lists.stop_lists[slot].get(), lists.MatchCollector(&TShowClass::ShowAMatch)); break;
        // List has already rejected unknown kinds, so default here can only be as_relation.
        default:
          WalkWith(lists.relation_lists[slot].get(), lists.MatchCollector(&TShowClass::ShowARelation));
      }
    } catch (...) {
      // A walk that cannot go on keeps what it collected.
    }
    // Returns the count even when the walk stopped early, because the inner catch keeps what was
    // collected.
    return lists.show_collector.StringList.Count();
  });
}

VX_LEMMATISER_API const void* GetAString(int32_t i, uint8_t in_unicode, int32_t ignored) {
  return Guard<const void*>(nullptr, [&]() -> const void* {
    TStringList& strings = Lists().show_collector.StringList;
    if (i < 0 || i >= strings.Count()) return nullptr;
    // Takes a copy before either buffer is filled, so a string can be fetched while an earlier
    // result still sits in that buffer.
    std::u16string s = strings.Strings(i);
    if (in_unicode != 0) return GetCopyOfWideSTringEncodedASUnicode(s.c_str(), ignored);
    return GetCopyOfAnsiEncodedAsAnsi(Utf16ToAnsi(s).c_str(), ignored);
  });
}

VX_LEMMATISER_API const void* TallierChangeWord(uint8_t slot, const void* word, int32_t, uint16_t wide_result) {
  return Guard<const void*>(nullptr, [&] { return ChangeWord(slot, word, wide_result); });
}

VX_LEMMATISER_API const void* SiftorChangeWord(const void* word, int32_t, uint16_t wide_result) {
  return Guard<const void*>(nullptr, [&] { return ChangeWord(1, word, wide_result); });
}

VX_LEMMATISER_API const void* ProminChangeWord(const void* word, int32_t, uint16_t wide_result) {
  return Guard<const void*>(nullptr, [&] { return ChangeWord(2, word, wide_result); });
}

VX_LEMMATISER_API const char16_t* LemmaVariantsOf(uint8_t slot, const char16_t* headword,
                                                   const char16_t* separated_with) {
  // The arguments may point into copyW, so the buffer is cleared only once
  // they have been read: never ahead as the failure value.
  const char16_t* result = Guard<const char16_t*>(nullptr, [&]() -> const char16_t* {
    // An out-of-range slot gives an empty wide text rather than null, matching the failure path
    // below.
    if (slot >= kSlots) return CopyIntoCopyW(u"");
    return Lists().lemma_lists[slot]->LemmaVariantsOf(Text(headword), Text(separated_with));
  });
  return result != nullptr ? result : CopyIntoCopyW(u"");
}

VX_LEMMATISER_API const char16_t* LemmaHeadWords(uint8_t slot, int32_t i) {
  // Returns a pointer into the list's own head-word storage, not into a shared buffer; no Guard is
  // used because only bounds checks and a lookup run.
  if (slot >= kSlots) return nullptr;
  const THeadWordList& heads = Lists().lemma_lists[slot]->headwords;
  if (i < 0 || i >= heads.Count()) return nullptr;
  return heads.Item(i).text.c_str();
}

VX_LEMMATISER_API int32_t LemmaHeadWordsCount(uint8_t slot) {
  return slot < kSlots ? Lists().lemma_lists[slot]->headwords.Count() : 0;
}

VX_LEMMATISER_API int32_t LemmaPairEntriesAltogether(uint8_t slot) {
  return slot < kSlots ? Lists().lemma_lists[slot]->lemma_pair_entries : 0;
}
