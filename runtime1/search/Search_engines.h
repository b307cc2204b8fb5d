#pragma once
// Search items and the search-and-do engine.
//
// A tool keeps its typed search words (and context, exclusion and tag-context
// words) in lists of search items: each item is one parsed search word with
// its flags, wanted and found counts and language. The engine searches one
// text buffer for one item at a time and hands every hit to the tool's event,
// keeping the running text statistics of the current chunk of text.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/List.h"
#include "platform/Stream.h"
#include "platform/StringList.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/lists/Sortablelists.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/search/Bare_assemb3.h"

namespace vx {

// ======================= the search-and-do engine =======================

// One hit, valid only during the hit event.
struct TSearchFound_Rec {
  const void* start_of_text = nullptr;    // the buffer's start
  const void* start_of_memory = nullptr;  // the buffer's start
  const void* where_hit_started = nullptr;
  float percent_of_file = 0;           // how far into the file the hit lies
  int32_t hit_pos_in_wchar_kinds = 0;  // characters from the buffer's start
  uint32_t FileBytePos = 0;            // the engine's FileBytePos
  int32_t exact_hit_len = 0;           // characters the search text covered
  int32_t hit_characters = 0;          // with the rest of the word when not bounded at right
  int32_t search_number = 0;           // the engine's current_search_number
  int32_t hit_pos_in_characters = 0;   // characters from the buffer's start
  std::array<uint8_t, 20> spare{};
  TSearchStatsRec count_stats;  // the chunk statistics at the hit's first character
};

class TSearchAndDoEngine;
// True when the hit counts towards the number wanted, false when the caller
// rejected it. The record is the engine's own and is reused for the next hit.
using TSearchFoundEvent = std::function<bool(TSearchAndDoEngine* Sender, TSearchFound_Rec& SearchFound)>;
// Called once at the end of each search with the chunk statistics.
using TWordCountEvent = std::function<void(TSearchAndDoEngine* Sender, TSearchStatsRec& Word_count)>;

// Searches one buffer (8-bit or UTF-16, with its character-type array) for one
// search item at a time and calls the hit event for every place found.
//
// The type array: either the caller's (given at creation or through
// PrepareForConcordancing; the caller then also sets BufferDetailsStart and
// BufferDetailsEnd), or one the engine builds in SetABuffer from the
// platform's classification of the text (and then points all three at).
class VX_EXPORT TSearchAndDoEngine {
 public:
  // `ABufferDetails` null: the engine builds the type array for each buffer.
  TSearchAndDoEngine(bool ABufferInUnicode, bool ASearchWordsInUnicode, uint32_t AnLCID,
                     uint16_t* ABufferDetails = nullptr);
  virtual ~TSearchAndDoEngine();
  TSearchAndDoEngine(const TSearchAndDoEngine&) = delete;
  TSearchAndDoEngine& operator=(const TSearchAndDoEngine&) = delete;

  // ---- the buffer ----
  // A NUL-terminated text (bytes or UTF-16 units, as BufferInUnicode says);
  // null drops the buffer.
  void SetABuffer(const void* b);
  void PrepareFirst(const void* ABuffer, int32_t AComplete_file_Size, uint32_t ABufferStartPosInFile,
                    TSearchFoundEvent ASearchFoundEvent, TWordCountEvent AWordCountEvent);
  // A buffer whose length and type array the caller already has; no copy is
  // made of either. The caller sets BufferDetailsStart.
  void PrepareForConcordancing(const std::u16string& AFilename, const void* AStartOfText, uint16_t* ABufferDetails,
                               uint16_t* ABufferDetailsEnd, int32_t AComplete_file_Size, int32_t ABuffer_Characters,
                               uint32_t ABufferStartPosInFile, bool ASkipPunctuation,
                               TSearchFoundEvent ASearchFoundEvent, TWordCountEvent AWordCountEvent);
  // Marks the allowed in-word characters of the buffer as letters or digits.
  void HandleAllowables(std::u16string_view wide_allowables, bool allow_middles_at_right,
                        bool allow_middles_at_left);
  void SetArrayOfTagsFound(const TTagsFoundArray& anArrayOfTagsFound) { Arr_OfTextMarkersFound = anArrayOfTagsFound; }
  void ClearChunkTextStats() { ThisFileChunk_Stats = TSearchStatsRec{}; }

  // ---- searching ----
  // False (after a log line when logging is on) without a hit event, a
  // buffer, an item or a search text. Otherwise searches the whole buffer
  // and returns true; an exception inside the search comes out as the
  // "problem searching ..." exception. The item's copies may be changed: to
  // 8-bit codes for an 8-bit buffer, to one case when case-sensitive.
  //
  // For an 8-bit buffer a character of the search word that the locale's
  // code page cannot hold becomes "?", as every unmappable character does,
  // and from then on is a literal "?": it matches a question mark in the
  // text, not the letter (which that text cannot contain anyway).
  bool SearchAndDo(TSearch_word_format_rec* item);
  bool SearchAndDo(TSearch_word_format_rec* item, int32_t item_num);
  // Both may be called from the hit event or the yield hook; the search
  // stops at its next test.
  void FoundEnough() { fChega = true; }
  void Cancel();
  void ClearCancel() { fCancelled = false; }
  // A hit handler that has moved Global_LowestJumpTo calls this so that the
  // search resumes at the new lowest position (a byte offset from the
  // buffer's start) instead of one character after the hit. A position at or
  // before the hit finds that hit again: moving it forward is the handler's
  // business.
  void SetLowestJumpToChanged(bool value) { fLowestJumpToChanged = value; }
  bool LowestJumpToChanged() const { return fLowestJumpToChanged; }

  // ---- properties ----
  const void* Buffer() const { return fBuffer; }
  uint16_t* BufferDetails() const { return fBufferDetails; }
  void SetBufferDetails(uint16_t* v) { fBufferDetails = v; }
  uint16_t* BufferDetailsEnd() const { return fBufferDetailsEnd; }
  void SetBufferDetailsEnd(uint16_t* v) { fBufferDetailsEnd = v; }
  uint16_t* BufferDetailsStart() const { return fBufferDetailsStart; }
  void SetBufferDetailsStart(uint16_t* v) { fBufferDetailsStart = v; }
  int32_t BufferLength() const { return fBuffer_Characters; }
  void SetBufferLength(int32_t v) { fBuffer_Characters = v; }
  bool Cancelled() const { return fCancelled; }
  const std::u16string& Filename() const { return fFilename; }
  bool SearchWordsInUnicode() const { return fSearchWordsInUnicode; }
  void SetSearchWordsInUnicode(bool v) { fSearchWordsInUnicode = v; }
  bool BufferInUnicode() const { return fBufferInUnicode; }
  void SetBufferInUnicode(bool v) { fBufferInUnicode = v; }
  bool SkipPunctuation() const { return fSkipPunctuation; }
  void SetSkipPunctuation(bool v) { fSkipPunctuation = v; }
  bool PreAssigned() const { return fPreAssigned; }
  const std::u16string& ReplaceText() const { return fReplace_text; }
  void SetReplaceText(const std::u16string& v) { fReplace_text = v; }
  const TSearchFoundEvent& SearchFoundEvent() const { return fSearchFoundEvent; }
  void SetSearchFoundEvent(TSearchFoundEvent v) { fSearchFoundEvent = std::move(v); }
  uint32_t TheLCID() const { return fLCID; }
  void SetLCID(uint32_t lcid);
  int32_t HitsFound() const { return fHits_found; }

  TSearchStatsRec ThisFileChunk_Stats;
  int32_t Codepage = 0;  // the Windows code page of the locale
  int32_t current_search_row = 0;
  int32_t current_search_number = 0;
  bool IsAdditionalEngine = false;  // no trace is written
  TTagsFoundArray Arr_OfTextMarkersFound;
  uint32_t FileBytePos = 0;  // position in the file of the buffer's first byte

 protected:
  // Builds the type array for the current buffer into fOwnDetails.
  void BuildOwnDetails();
  // Drops an array the engine made, and every pointer into it.
  void DropOwnDetails();
  int BytesPerChar() const { return fBufferInUnicode ? 2 : 1; }
  const char* BytePtr() const { return static_cast<const char*>(fBuffer); }
  // Up to `maxChars` characters of the buffer from `index`, never past its end.
  std::u16string BufferText(int64_t index, int64_t maxChars) const;
  // Whether the text holds end markers of each kind the scanner counts.
  std::array<bool, 4> MarkerEnds() const;

  TWordCountEvent fWordCountEvent;
  TSearchFoundEvent fSearchFoundEvent;
  uint16_t* fBufferDetails = nullptr;
  uint16_t* fBufferDetailsStart = nullptr;
  uint16_t* fBufferDetailsEnd = nullptr;
  const void* fBuffer = nullptr;
  int32_t fHits_found = 0;
  int32_t fComplete_file_size = 0;
  int32_t fBuffer_Characters = 0;
  bool fChega = false;
  bool fSkipPunctuation = false;
  bool fSkipAnyTags = false;
  bool fCancelled = false;
  bool fPreAssigned = false;
  bool fReady = false;
  bool fLowestJumpToChanged = false;
  bool fSearchWordsInUnicode = false;
  bool fBufferInUnicode = false;
  std::u16string fReplace_text;
  uint32_t fLCID = 0;
  std::u16string fFilename;
  std::vector<uint16_t> fOwnDetails;  // the type array the engine made

 private:
  // One search word as the scanner takes it: its three case forms (8-bit
  // codes for an 8-bit buffer), their length and its bounds.
  struct TScanWord {
    const std::u16string* upper;
    const std::u16string* lower;
    const std::u16string* title;
    uint32_t length;
    bool caseSensitive, boundedLeft, boundedRight;
  };
  // A hit: where it starts, and the lengths the scanner gives.
  struct TScanHit {
    const void* at = nullptr;
    uint32_t hitChars = 0;
    uint32_t exactHitLength = 0;
  };

  // False (after the log line) when the call cannot search.
  bool SearchCallIsValid(const TSearch_word_format_rec* item) const;
  // Converts and equalises the item's copies as its flags and the buffer ask.
  TScanWord PreparedWord(TSearch_word_format_rec& item) const;
  // The next hit from the character at `pos` on; `at` is null when there is none.
  TScanHit ScanFrom(const TScanWord& word, int64_t pos);
  // The record reported for a hit.
  TSearchFound_Rec HitRecord(const TScanHit& hit) const;
  // Where the next scan starts after a hit at character `hitIndex`.
  int64_t NextStart(int64_t hitIndex);

  void ConvertCopiesTo8Bit(TSearch_word_format_rec& item) const;
  void LogSeeking(const TSearch_word_format_rec& item, int64_t startIndex) const;
  void LogHit(const TSearchFound_Rec& rec, int64_t done, int64_t toGo) const;
  int64_t LowestStartIndex() const;
};

// A second engine beside the main one (for context words): writes no trace.
class VX_EXPORT TAdditionalSearchAndDoEngine : public TSearchAndDoEngine {
 public:
  TAdditionalSearchAndDoEngine(bool ABufferInUnicode, bool ASearchWordsInUnicode, uint32_t AnLCID,
                               uint16_t* ABufferDetails = nullptr);
  void SetContext_exact_gap_required(int32_t Value) { context_exact_gap_required = Value; }
  int32_t context_exact_gap_required = 0;
};

// Answers whether a buffer (given through SetABuffer) contains one word.
class VX_EXPORT TWLSearchAndDo : public TSearchAndDoEngine {
 public:
  using TSearchAndDoEngine::TSearchAndDoEngine;
  void SetSearchWord(const std::u16string& aSearchWord, TMySearchFlags AFlags);
  bool QuickSearchFoundIgnoringTags();

  std::u16string lo_copy, title_copy, search_text;
  TMySearchFlags flags;

 private:
  std::vector<uint16_t> fBufferPWChar;
};

// Every "<" that has a ">" at or after it becomes U+0019 and the first ">"
// after it U+0018: the tag codes of parsed search words and buffers.
VX_EXPORT std::u16string CleanToTagOnOff(std::u16string_view s);

// ---- hits kept in position order ----

struct VX_EXPORT TSearchFoundHolder {
  explicit TSearchFoundHolder(const TSearchFound_Rec& e) : fData(e) {}
  TSearchFound_Rec fData;
};

// Owns its holders; sorts them by the hit's byte offset in memory.
class VX_EXPORT TSearchFoundList : public T3SortYieldingList {
 public:
  ~TSearchFoundList() override;
  void Clear() override;
  void SetBase(void* P, int32_t SortVar) override;
  // 0 when a's offset equals the base's, -1 when greater, 1 when smaller.
  int32_t Compare(void* a) const;
  int32_t base_int = 0;  // the comparison base as a 32-bit value, for callers

 private:
  // The whole byte offset: hits more than 2 GB into a buffer still order.
  int64_t fBaseKey = 0;
};

// ---- hit summaries of the tools ----

struct TBreakdownRec {
  std::u16string sw;
  int32_t found = 0;
  int32_t out_of = 0;
};
using Tarray_of_array_of_BreakdownRec = std::vector<std::vector<TBreakdownRec>>;
struct TSummaryArrays {
  std::vector<int32_t> breakdown_totals;
  std::vector<int32_t> main_count;
  std::vector<float> cumulative_count;
  Tarray_of_array_of_BreakdownRec breakdown_values;
};

// ======================= search items =======================

struct VX_EXPORT TSWHolder {
  explicit TSWHolder(const TSearch_word_format_rec& e) : data(e) {}
  TSearch_word_format_rec data;
};

// Owns its holders.
class VX_EXPORT TSWList : public TList {
 public:
  ~TSWList() override;
  void Clear() override;
  TSWHolder* Holder(int index) const { return static_cast<TSWHolder*>(Items(index)); }
};

// What AddedSearchWords marks the words it adds with. Each has a type of its
// own, so that a plain number (a language held in an int, say) cannot pick a
// meaning silently: AddedSearchWords(s, TSWLanguage{7}), not (s, 7).
struct TSWLanguage {
  int16_t value;
};
struct TSWAutoLemma {
  bool value;
};
struct TSWMaxToGet {
  int32_t value;
};

// A list of parsed search words. Index-taking accessors ignore an index out
// of range (getters give 0, false or a cleared record).
class VX_EXPORT TBaseSearchItems {
 public:
  TBaseSearchItems();
  TBaseSearchItems(const TIgnore_tag_type& Aignore_tags, uint32_t AnLCID, bool aSplit_SWs_at_slashes);
  virtual ~TBaseSearchItems();
  TBaseSearchItems(const TBaseSearchItems&) = delete;
  TBaseSearchItems& operator=(const TBaseSearchItems&) = delete;

  // ---- adding ----
  // Splits and parses typed text; returns one index per non-empty word,
  // pointing at the new or the already present item of that typed text.
  virtual std::vector<int32_t> fAddedSearchWordsIndices(const std::u16string& s);
  std::vector<int32_t> AddedSearchWords(const std::u16string& s);
  // The same, then sets Langnum, auto_lemma_added or n_to_find on every item returned.
  std::vector<int32_t> AddedSearchWords(const std::u16string& s, TSWLanguage Language);
  std::vector<int32_t> AddedSearchWords(const std::u16string& s, TSWAutoLemma auto_lemma);
  std::vector<int32_t> AddedSearchWords(const std::u16string& s, TSWMaxToGet max_to_get);
  int32_t AddOneSW(const TSearch_word_format_rec& anItem);
  // The item of that typed text and language, added when there is none.
  int32_t EnsureContains(const TSearch_word_format_rec& arec);
  // Adds s, then moves its words to the top in order.
  std::vector<int32_t> InsertSearchWordsAtTop(const std::u16string& s, bool use_any_lemmas);

  // ---- looking up ----
  int32_t Count() const { return fSearchTallier.Count(); }
  // The first item typed exactly as s, or -1.
  int32_t TypeInIndexOf(std::u16string_view s) const;
  // TypeInIndexOf of its typed text, but -1 when that item's language differs.
  int32_t IndexOf(const TSearch_word_format_rec& s) const;
  TSearch_word_format_rec GetSWR(int32_t i) const;
  void PutSWR(int32_t i, const TSearch_word_format_rec& rec);
  TSearch_word_format_rec* GetPtr(int32_t i) const;
  TSearch_word_format_rec_Array CopyOfArrayOFSWItems(const std::vector<int32_t>& from) const;
  // The words s would be split into.
  std::unique_ptr<TStringList> TypeInParts(const std::u16string& s) const;
  // The typed words joined by "/"; abbreviated: the first ten and " etc.".
  std::u16string AllTypedSearchWordsAsOne(bool abbreviated) const;

  // ---- per-item values ----
  TMySearchFlags GetAFlag(int32_t i) const;
  void SetAFlag(int32_t i, TMySearchFlags value);
  int32_t GetNToFind(int32_t i) const;
  void SetNToFind(int32_t i, int32_t value);
  int32_t GetHitsFound(int32_t i) const;
  void SetHitsFound(int32_t i, int32_t value);
  int16_t GetLanguage(int32_t i) const;
  void SetLanguage(int32_t i, int16_t value);
  bool GetAutoLemmaAdded(int32_t i) const;
  void SetAutoLemmaAdded(int32_t i, bool value);
  bool GetSearchFound(int32_t i) const;
  void SetSearchFound(int32_t i, bool value);
  int32_t GetSpacesInSW(int32_t i) const;

  // ---- hits ----
  void IncrementHits(int32_t n);
  void SetHits(const std::vector<int32_t>& a);
  void ClearHits();
  int32_t TotalHits() const;

  // ---- removing and ordering ----
  void Clear();
  void ClearOne(int32_t n);
  void MoveToTop(int32_t old_index);

  // ---- plain words, streams and files ----
  // Rebuilt from the items: typed text without its edge symbols, their flags, 1 wanted.
  TSimpleSearchlist* ComputePlainSearchWords();
  TSimpleSearchlist* PlainSearchWordsComputed() { return ComputePlainSearchWords(); }
  // The count, then per item "typed<TAB>hits<TAB>language" as a counted
  // wide string. False when writing raised.
  bool SaveToStream(TStream& Stream) const;
  // Appends the items read; false at the first failure, keeping those read.
  bool ReadFromStream(TStream& Stream);
  // One typed word per line, UTF-16LE with a byte-order mark; a write
  // failure raises.
  bool SaveToFile(const std::u16string& Filename) const;
  // Replaces the items by the file's lines, each wanting n_wanted hits;
  // true when any word was added. File errors raise.
  bool LoadFromFile(const std::u16string& Filename, int32_t n_wanted);

  // ---- properties ----
  int32_t CurrentSearch() const { return fCurrentSearch; }
  void SetCurrentSearch(int32_t v) { fCurrentSearch = v; }
  bool FormatPreChecked() const { return fFormatPreChecked; }
  void SetFormatPreChecked(bool v) { fFormatPreChecked = v; }
  bool FromAFile() const { return fFrom_a_file; }
  void SetFromAFile(bool v) { fFrom_a_file = v; }
  bool SplittingAtSlashes() const { return fSplitting_at_slashes; }
  void SetSplittingAtSlashes(bool v) { fSplitting_at_slashes = v; }
  uint32_t TheLCID() const { return fLCID; }
  void SetTheLCID(uint32_t v) { fLCID = v; }

  int32_t process_one_specific_SW_number = -1;
  TIgnore_tag_type ignore_tags{};

 protected:
  bool InRange(int32_t i) const { return i >= 0 && i < Count(); }
  // The record of item i; i must be in range.
  TSearch_word_format_rec& Rec(int32_t i) const { return fSearchTallier.Holder(i)->data; }
  // Sets one field of every item whose index in `indexes` is 0 or more.
  template <class Fn>
  void ForEachReturned(const std::vector<int32_t>& indexes, Fn fn) {
    for (int32_t i : indexes)
      if (InRange(i)) fn(Rec(i));
  }

  std::unique_ptr<TSimpleSearchlist> fPlainSWS;
  int32_t fCurrentSearch = 0;
  TSWList fSearchTallier;
  uint32_t fLCID = 0;
  bool fSplitting_at_slashes = false;
  bool fFormatPreChecked = false;
  bool fFrom_a_file = false;
};

class VX_EXPORT TContextWordItems : public TBaseSearchItems {
 public:
  using TBaseSearchItems::TBaseSearchItems;
  int32_t sought_context_word_pos = 0;
  bool require_one_context_word_position = false;
  bool require_all_context_words = false;
};

class VX_EXPORT TSearchWordItems : public TBaseSearchItems {
 public:
  using TBaseSearchItems::TBaseSearchItems;
  ~TSearchWordItems() override;
  // Adds nothing when the whole text is already an item's typed text. The
  // first word carrying a context word brings the context-word list and its
  // engine into being.
  std::vector<int32_t> fAddedSearchWordsIndices(const std::u16string& s) override;
  // Whether item i carries a context word; true also sets HasAnyContextWords.
  bool GetHasContextWord(int32_t i);
  TSearchAndDoEngine* TempEngine() const { return ftempEngine.get(); }
  TContextWordItems* TempCWItems() const { return ftempCWItems.get(); }

  int32_t ColunaPraProcura = 0;
  bool HasAnyContextWords = false;

 private:
  std::unique_ptr<TSearchAndDoEngine> ftempEngine;
  std::unique_ptr<TContextWordItems> ftempCWItems;
};

class VX_EXPORT TExclusionWordItems : public TBaseSearchItems {
 public:
  using TBaseSearchItems::TBaseSearchItems;
};

class VX_EXPORT TTagContextWordItems : public TBaseSearchItems {
 public:
  using TBaseSearchItems::TBaseSearchItems;
};

}  // namespace vx
