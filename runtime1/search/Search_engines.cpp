/*
 * Scans a text buffer, held either as UTF-16 or as bytes in a locale code page, for one search
 * item at a time, and keeps the collections of search items those scans use. PrepareFirst or
 * PrepareForConcordancing sets the buffer, its per-character details array and the callbacks.
 * SearchAndDo then prepares the word's case copies and loops ScanFrom, HitRecord, the found
 * callback and NextStart until enough hits are taken or the loop is stopped or cancelled, and
 * finally reports the chunk's counts. The details array is either supplied by the caller or built
 * and owned by the engine. Search items are parsed from typed text, held as owned holders in
 * fSearchTallier, reached by index with defaults when out of range, and saved to or loaded from
 * streams and files.
 */
#include "runtime1/search/Search_engines.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/ByteOrder.h"
#include "platform/CaseMapping.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/Precompose.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/search/Search_parsing.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/strings/Generalruntime1const.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {

// ======================= the search-and-do engine =======================

namespace {

// A search word holds at most this many bytes in an 8-bit text's code page.
constexpr size_t kMax8BitSearchBytes = 99;
// Characters of text shown by the trace lines.
constexpr int64_t kTraceChars = 50;

std::u16string TrueOrFalse(bool b) { return b ? u"True" : u"False"; }

// The bytes of `text` in `codePage`, base letters and combining marks joined
// first (the code page holds the composed letter), cut at a character
// boundary so that they fit kMax8BitSearchBytes.
std::string BoundedCodePageBytes(uint32_t codePage, std::u16string_view word) {
  const std::u16string composed = PrecomposePairs(word);
  std::u16string_view text = composed;
  // Every character gives at least one byte, so no more than this many units
  // can fit; cutting first keeps the trimming below short for long words.
  const auto dropLast = [&text] {
    // When the last two units form a surrogate pair, both are dropped together, so the cut never
    // leaves a lone high surrogate at the end.
    const bool pair = text.size() >= 2 && IsLowSurrogate(text.back()) && IsHighSurrogate(text[text.size() - 2]);
    text.remove_suffix(pair ? 2 : 1);
  };
  while (text.size() > 2 * (kMax8BitSearchBytes + 1)) dropLast();
  std::string bytes = Utf16ToCodePage(codePage, text);
  // Drops one character at a time and converts again until the bytes fit or the text runs out. For
  // example, a 120-unit word cut to 120 units above still gives 120 bytes, so it loses 21
  // characters here.
  while (bytes.size() > kMax8BitSearchBytes && !text.empty()) {
    dropLast();
    bytes = Utf16ToCodePage(codePage, text);
  }
  return bytes;
}

}  // namespace

// fPreAssigned records whether the caller gave a details array. While it is set, SetABuffer keeps
// that array and builds none of its own. The code page is derived from the LCID here and again in
// SetLCID.
TSearchAndDoEngine::TSearchAndDoEngine(bool ABufferInUnicode, bool ASearchWordsInUnicode, uint32_t AnLCID,
                                       uint16_t* ABufferDetails)
    : fBufferDetails(ABufferDetails),
      fPreAssigned(ABufferDetails != nullptr),
      fSearchWordsInUnicode(ASearchWordsInUnicode),
      fBufferInUnicode(ABufferInUnicode),
      fLCID(AnLCID) {
  Codepage = static_cast<int32_t>(LCIDToCodePage(AnLCID));
}

TSearchAndDoEngine::~TSearchAndDoEngine() = default;

void TSearchAndDoEngine::SetLCID(uint32_t lcid) {
  // An unchanged LCID keeps the current code page as it is.
  if (lcid == fLCID) return;
  fLCID = lcid;
  Codepage = static_cast<int32_t>(LCIDToCodePage(lcid));
}

// Clears only those pointers that point into the engine's own vector, so a caller-supplied details
// array stays in place. This must run before the vector is freed, or those pointers would dangle.
void TSearchAndDoEngine::DropOwnDetails() {
  if (fOwnDetails.empty()) return;
  const uint16_t* first = fOwnDetails.data();
  const uint16_t* last = first + fOwnDetails.size();
  const auto inOwn = [&](const uint16_t* p) { return p >= first && p < last; };
  if (inOwn(fBufferDetails)) fBufferDetails = nullptr;
  if (inOwn(fBufferDetailsStart)) fBufferDetailsStart = nullptr;
  fBufferDetailsEnd = nullptr;
  fOwnDetails.clear();
  fOwnDetails.shrink_to_fit();
}

void TSearchAndDoEngine::BuildOwnDetails() {
  const auto length = static_cast<size_t>(fBuffer_Characters);
  // Two entries more than the text, zero-filled. For a 10-character buffer that is 12 entries,
  // with the end pointer on index 11.
  fOwnDetails.assign(length + 2, 0);
  GetStringTypeExNT2000(fBufferInUnicode, fLCID, 1, fBuffer, fBuffer_Characters, fOwnDetails.data());
  fBufferDetails = fOwnDetails.data();
  fBufferDetailsStart = fOwnDetails.data();
  fBufferDetailsEnd = &fOwnDetails[length + 1];
}

void TSearchAndDoEngine::SetABuffer(const void* b) {
  fBuffer = b;
  // Any old owned details are dropped before the new length is taken, so no pointer outlives the
  // vector it pointed into.
  DropOwnDetails();
  if (b == nullptr) {
    fBufferDetailsEnd = nullptr;
    fBuffer_Characters = 0;
    return;
  }
  const size_t length = fBufferInUnicode ? StrLenW(static_cast<const char16_t*>(b)) : std::strlen(BytePtr());
  // Capped at INT32_MAX - 2, so the length + 2 entries in BuildOwnDetails and the int32 character
  // count cannot overflow.
  fBuffer_Characters = static_cast<int32_t>(std::min<size_t>(length, INT32_MAX - 2));
  if (fPreAssigned) return;
  BuildOwnDetails();
}

void TSearchAndDoEngine::PrepareFirst(const void* ABuffer, int32_t AComplete_file_Size, uint32_t ABufferStartPosInFile,
                                      TSearchFoundEvent ASearchFoundEvent, TWordCountEvent AWordCountEvent) {
  FileBytePos = ABufferStartPosInFile;
  fSearchFoundEvent = std::move(ASearchFoundEvent);
  fWordCountEvent = std::move(AWordCountEvent);
  SetABuffer(ABuffer);
  fComplete_file_size = AComplete_file_Size;
  // The engine counts as ready only with a found callback, and SearchCallIsValid refuses every
  // search while it is not ready.
  fReady = static_cast<bool>(fSearchFoundEvent);
}

void TSearchAndDoEngine::PrepareForConcordancing(const std::u16string& AFilename, const void* AStartOfText,
                                                 uint16_t* ABufferDetails, uint16_t* ABufferDetailsEnd,
                                                 int32_t AComplete_file_Size, int32_t ABuffer_Characters,
                                                 uint32_t ABufferStartPosInFile, bool ASkipPunctuation,
                                                 TSearchFoundEvent ASearchFoundEvent,
                                                 TWordCountEvent AWordCountEvent) {
  fFilename = AFilename;
  fComplete_file_size = AComplete_file_Size;
  fSkipAnyTags = true;
  fSkipPunctuation = ASkipPunctuation;
  FileBytePos = ABufferStartPosInFile;
  fSearchFoundEvent = std::move(ASearchFoundEvent);
  fWordCountEvent = std::move(AWordCountEvent);
  // Resets the count and drops any owned details first. The caller's text start, details range and
  // character count then replace them directly, with no length scan of the text.
  SetABuffer(nullptr);
  fBuffer = AStartOfText;
  fBufferDetailsEnd = ABufferDetailsEnd;
  fBufferDetails = ABufferDetails;
  // Recomputed here, so a later SetABuffer builds its own details only when no array was given at
  // this point.
  fPreAssigned = ABufferDetails != nullptr;
  // A negative character count is stored as zero.
  fBuffer_Characters = std::max<int32_t>(ABuffer_Characters, 0);
  fReady = static_cast<bool>(fSearchFoundEvent);
}

void TSearchAndDoEngine::HandleAllowables(std::u16string_view wide_allowables, bool allow_middles_at_right,
                                          bool allow_middles_at_left) {
  MyYieldProcess();
  // Without a buffer or a details array there is nothing to mark, so the call does nothing. The
  // count of allowables is then capped to fit uint16_t.
  if (fBuffer == nullptr || fBufferDetails == nullptr) return;
  const auto numAllowed = static_cast<uint16_t>(std::min<size_t>(wide_allowables.size(), UINT16_MAX));
  HandleMiddleChars(fBuffer, fBufferDetails, wide_allowables.data(), numAllowed,
                    static_cast<uint32_t>(fBuffer_Characters), fBufferInUnicode, allow_middles_at_right,
                    allow_middles_at_left);
}

void TSearchAndDoEngine::Cancel() {
  // The flag is checked only at the end of each pass of the SearchAndDo loop, so a hit already
  // being handled is still reported.
  fCancelled = true;
  MyYieldProcess();
}

std::array<bool, 4> TSearchAndDoEngine::MarkerEnds() const {
  // Order is sentence, paragraph, heading, section. This matches the last four arguments of
  // NewFindWantedInBuffer.
  return {Arr_OfTextMarkersFound[ts_sentence_end] > 0, Arr_OfTextMarkersFound[ts_paragraph_end] > 0,
          Arr_OfTextMarkersFound[ts_heading_end] > 0, Arr_OfTextMarkersFound[ts_section_end] > 0};
}

// Each copy becomes its bytes in the locale's code page, one byte per unit.
// A case copy whose byte length differs from the upper copy's (possible only
// in multi-byte code pages) takes the upper copy's bytes, so that the three
// copies the scanner compares side by side stay of one length.
void TSearchAndDoEngine::ConvertCopiesTo8Bit(TSearch_word_format_rec& item) const {
  // Set first, so that PreparedWord converts each item only once.
  item.copies_converted = true;
  for (std::u16string& copy : item.copies) {
    const std::string bytes = BoundedCodePageBytes(static_cast<uint32_t>(Codepage), copy);
    copy.assign(bytes.size(), u'\0');
    // Each byte is widened through unsigned char, so byte 0xE9 becomes unit 0x00E9 rather than a
    // negative value.
    for (size_t i = 0; i < bytes.size(); ++i) copy[i] = static_cast<unsigned char>(bytes[i]);
  }
  const std::u16string& upper = item.copies[upper_copy];
  for (sw_copy_type kind : {lower_copy, title_copy})
    if (item.copies[kind].size() != upper.size()) item.copies[kind] = upper;
}

int64_t TSearchAndDoEngine::LowestStartIndex() const {
  // Turns the global byte offset into a character index. For example, 40 with a BytesPerChar() of
  // 2 gives index 20. Zero or a negative offset starts at 0.
  return Global_LowestJumpTo > 0 ? Global_LowestJumpTo / BytesPerChar() : 0;
}

std::u16string TSearchAndDoEngine::BufferText(int64_t index, int64_t maxChars) const {
  // With 120 characters, index 100 and maxChars 50, count is 20. An index at or past the end gives
  // an empty string.
  const int64_t count = std::clamp<int64_t>(fBuffer_Characters - index, 0, maxChars);
  if (count == 0) return {};
  if (fBufferInUnicode) return {static_cast<const char16_t*>(fBuffer) + index, static_cast<size_t>(count)};
  return CodePageToUtf16(static_cast<uint32_t>(Codepage), std::string_view(BytePtr() + index, static_cast<size_t>(count)));
}

void TSearchAndDoEngine::LogSeeking(const TSearch_word_format_rec& item, int64_t startIndex) const {
  const auto quoted = [](std::u16string_view s) { return u"\"" + std::u16string(s) + u"\""; };
  AddToLogFile(u"seeking \r\n" + quoted(item.copies[upper_copy]) + u"\r\n" + quoted(item.copies[lower_copy]) +
               u"\r\n" + quoted(item.copies[title_copy]) + u"\r\nand file begins \"" +
               BufferText(startIndex, kTraceChars) + u"...\"");
}

void TSearchAndDoEngine::LogHit(const TSearchFound_Rec& rec, int64_t done, int64_t toGo) const {
  std::u16string shown = BufferText(rec.hit_pos_in_characters, kTraceChars);
  for (char16_t& c : shown)
    if (c < 32) c = c == 0x0019 ? u'<' : (c == 0x0018 ? u'>' : u' ');
  const auto hex6 = [](int64_t v) { return IntToHex(static_cast<uint32_t>(v), 6); };
  // Widened to 64 bits before the multiplication, so large indices cannot overflow.
  const int64_t byteOffset = int64_t{rec.hit_pos_in_characters} * BytesPerChar();
  AddToLogFile(u"(" + IntToStr(fHits_found) + u") \"" + shown + u"\" at chunk " + hex6(FileBytePos) + u"+" +
               hex6(rec.hit_pos_in_characters) + u"= byte " + hex6(FileBytePos + byteOffset) + u"\tdone: " +
               hex6(done) + u"\tto go: " + hex6(toGo) + u"\t" + FloatToStr(rec.percent_of_file) + u"%" +
               u" words = " + IntToStr(rec.count_stats.number[0]));
}

bool TSearchAndDoEngine::SearchAndDo(TSearch_word_format_rec* item, int32_t item_num) {
  // Stored so that HitRecord can copy it into each hit record.
  current_search_number = item_num;
  return SearchAndDo(item);
}

bool TSearchAndDoEngine::SearchCallIsValid(const TSearch_word_format_rec* item) const {
  // A search needs a ready engine, a buffer, an item and a non-empty search_text. A failure is
  // only logged, and SearchAndDo then returns false.
  if (fReady && fBuffer != nullptr && item != nullptr && !item->search_text.empty()) return true;
  if (keeping_log)
    AddToLogFile(u"item = nil: " + TrueOrFalse(item == nullptr) + u" and buffer = nil: " +
                 TrueOrFalse(fBuffer == nullptr) + u" ");
  return false;
}

TSearchAndDoEngine::TScanWord TSearchAndDoEngine::PreparedWord(TSearch_word_format_rec& item) const {
  // Conversion runs before the case-sensitive copy below, so in 8-bit text every copy is already
  // in code-page bytes. The copy overwrites the item's upper, lower and title copies for good.
  if (!fBufferInUnicode && !item.copies_converted) ConvertCopiesTo8Bit(item);
  if (item.flags.Contains(myCaseIsSensitive))
    item.copies[upper_copy] = item.copies[lower_copy] = item.copies[title_copy] = item.copies[unchanged_copy];
  TScanWord w{&item.copies[upper_copy], &item.copies[lower_copy], &item.copies[title_copy], 0,
              item.flags.Contains(myCaseIsSensitive), item.flags.Contains(myLeftBounded),
              item.flags.Contains(myRightBounded)};
  // The scanner reads this many units of each copy.
  w.length = static_cast<uint32_t>(std::min({w.upper->size(), w.lower->size(), w.title->size()}));
  return w;
}

TSearchAndDoEngine::TScanHit TSearchAndDoEngine::ScanFrom(const TScanWord& word, int64_t pos) {
  TScanHit hit;
  const int64_t toGo = fBuffer_Characters - pos;
  if (toGo <= 0) return hit;
  const std::array<bool, 4> ends = MarkerEnds();
  // The text pointer and the details pointer both start at pos, while the details start and end
  // bounds stay those of the whole buffer.
  hit.at = NewFindWantedInBuffer(BytePtr() + pos * BytesPerChar(), static_cast<uint32_t>(toGo),
                                 fBufferDetails ? fBufferDetails + pos : nullptr, fBufferDetailsStart,
                                 fBufferDetailsEnd, word.upper->data(), word.lower->data(), word.title->data(),
                                 word.length, word.caseSensitive, word.boundedLeft, word.boundedRight,
                                 fBufferInUnicode, fSkipPunctuation, fSkipAnyTags, hit.hitChars, hit.exactHitLength,
                                 ThisFileChunk_Stats, Global_in_heading, ends[0], ends[1], ends[2], ends[3]);
  return hit;
}

TSearchFound_Rec TSearchAndDoEngine::HitRecord(const TScanHit& hit) const {
  // Converts the hit pointer back into a character index. The percent uses the file-wide byte
  // position: byteOffset 500 plus FileBytePos 1500 in a 4000-byte file gives 50. A file size of
  // zero gives 0 rather than a division by zero.
  const int64_t byteOffset = static_cast<const char*>(hit.at) - BytePtr();
  const auto hitIndex = static_cast<int32_t>(byteOffset / BytesPerChar());
  TSearchFound_Rec rec;
  rec.start_of_text = fBuffer;
  rec.start_of_memory = fBuffer;
  rec.where_hit_started = hit.at;
  rec.percent_of_file = fComplete_file_size > 0 ? static_cast<float>(byteOffset + FileBytePos) * 100.0f /
                                                      static_cast<float>(fComplete_file_size)
                                                : 0.0f;
  rec.hit_pos_in_wchar_kinds = hitIndex;
  rec.FileBytePos = FileBytePos;
  rec.exact_hit_len = static_cast<int32_t>(hit.exactHitLength);
  rec.hit_characters = static_cast<int32_t>(hit.hitChars);
  rec.search_number = current_search_number;
  rec.hit_pos_in_characters = hitIndex;
  rec.count_stats = ThisFileChunk_Stats;
  // Slot 3 of both number and position is set to -1 whenever Global_in_heading is false.
  if (!Global_in_heading) rec.count_stats.number[3] = rec.count_stats.position[3] = -1;
  return rec;
}

int64_t TSearchAndDoEngine::NextStart(int64_t hitIndex) {
  // Normally the next scan resumes one character past the hit's start, so hits that overlap can
  // still be found. Once fLowestJumpToChanged is set, the scan restarts from LowestStartIndex and
  // the flag is cleared.
  if (!fLowestJumpToChanged) return hitIndex + 1;
  fLowestJumpToChanged = false;
  return LowestStartIndex();
}

bool TSearchAndDoEngine::SearchAndDo(TSearch_word_format_rec* item) {
  if (!SearchCallIsValid(item)) return false;
  fCancelled = false;
  fChega = false;
  // An n_to_find of zero or less means there is no limit.
  const int32_t wanted = item->n_to_find > 0 ? item->n_to_find : INT32_MAX;
  const TScanWord word = PreparedWord(*item);
  int64_t pos = LowestStartIndex();  // index of the character the next scan starts at
  // Cleared after the start is taken, so only a change made during the loop redirects NextStart.
  fLowestJumpToChanged = false;
  if (!IsAdditionalEngine && keeping_log) LogSeeking(*item, pos);
  int32_t taken = 0;
  try {
    do {
      MyYieldProcess();
      const TScanHit hit = ScanFrom(word, pos);
      if (hit.at == nullptr) break;
      TSearchFound_Rec rec = HitRecord(hit);
      ++fHits_found;
      ++taken;
      if (!IsAdditionalEngine && keeping_log) LogHit(rec, pos, fBuffer_Characters - pos);
      // A callback returning false takes the hit back from the wanted count, but fHits_found still
      // counts it.
      if (fSearchFoundEvent && !fSearchFoundEvent(this, rec)) --taken;
      pos = NextStart(rec.hit_pos_in_characters);
    } while (taken < wanted && !fChega && !fCancelled);
  } catch (...) {
    // Any failure inside the loop is rethrown as a single Exception that names the file and the
    // typed text.
    throw Exception(u"problem searching " + fFilename + u" for \"" + item->typed_in_text + u"\"");
  }
  // Runs after every valid call, including one that found nothing. The return value is false only
  // when the call itself is invalid.
  if (fWordCountEvent) fWordCountEvent(this, ThisFileChunk_Stats);
  return true;
}

TAdditionalSearchAndDoEngine::TAdditionalSearchAndDoEngine(bool ABufferInUnicode, bool ASearchWordsInUnicode,
                                                           uint32_t AnLCID, uint16_t* ABufferDetails)
    : TSearchAndDoEngine(ABufferInUnicode, ASearchWordsInUnicode, AnLCID, ABufferDetails) {
  // An additional engine skips the seeking and hit lines in the log.
  IsAdditionalEngine = true;
}

// ---- word-list quick search ----

void TWLSearchAndDo::SetSearchWord(const std::u16string& aSearchWord, TMySearchFlags AFlags) {
  flags = AFlags;
  // Case-sensitive words keep the text as typed in all three copies. Otherwise search_text holds
  // the locale upper case.
  if (AFlags.Contains(myCaseIsSensitive)) {
    search_text = lo_copy = title_copy = aSearchWord;
    return;
  }
  search_text = UpperCaseLocale(aSearchWord, fLCID);
  lo_copy = LowerCaseLocale(aSearchWord, fLCID);
  title_copy = TitleCase(aSearchWord, false);
}

bool TWLSearchAndDo::QuickSearchFoundIgnoringTags() {
  size_t n = search_text.size();
  // A trailing star is left out of the compared length, so "walk*" compares 4 units.
  if (n > 0 && search_text.back() == kStarCode) --n;
  // The three copies are compared side by side: never read past the shortest.
  n = std::min({n, lo_copy.size(), title_copy.size()});
  if (fBuffer == nullptr || static_cast<size_t>(fBuffer_Characters) < n) return false;
  const auto length = static_cast<size_t>(fBuffer_Characters);
  // The character details are rebuilt over the whole buffer on every call and freed again
  // afterwards, so nothing stays allocated between calls.
  fBufferPWChar.assign(length + 2, 0);
  GetStringTypeExNT2000(fBufferInUnicode, fLCID, 1, fBuffer, fBuffer_Characters, fBufferPWChar.data());
  TSearchStatsRec scratch;
  uint32_t hitChars = 0, exactHitLength = 0;
  const std::array<bool, 4> ends = MarkerEnds();
  // Tags are not skipped here, and the counts go to a scratch record, so ThisFileChunk_Stats is
  // left untouched.
  const void* hit = NewFindWantedInBuffer(
      fBuffer, static_cast<uint32_t>(length), fBufferPWChar.data(), fBufferPWChar.data(), &fBufferPWChar[length + 1],
      search_text.data(), lo_copy.data(), title_copy.data(), static_cast<uint32_t>(n),
      flags.Contains(myCaseIsSensitive), flags.Contains(myLeftBounded), flags.Contains(myRightBounded),
      fBufferInUnicode, fSkipPunctuation, false, hitChars, exactHitLength, scratch, Global_in_heading, ends[0],
      ends[1], ends[2], ends[3]);
  fBufferPWChar.clear();
  fBufferPWChar.shrink_to_fit();
  return hit != nullptr;
}

// Example: in "<<x>" the first "<" takes the ">" at index 3. The second "<" then searches from
// index 4, finds none and stays as it is.
std::u16string CleanToTagOnOff(std::u16string_view s) {
  std::u16string out(s);
  // Every "<" in turn takes the first ">" after it that no earlier "<" took.
  // Those taken all lie before `close`, so the search for the next one
  // starts past both the "<" and the last ">" taken.
  size_t close = 0;
  for (size_t open = out.find(u'<'); open != std::u16string::npos; open = out.find(u'<', open + 1)) {
    close = out.find(u'>', std::max(close, open + 1));
    if (close == std::u16string::npos) break;  // no later "<" has one either
    out[open] = 0x0019;
    out[close] = 0x0018;
    ++close;
  }
  return out;
}

// ---- hits kept in position order ----

namespace {
// The key is the hit's byte offset from the start of its memory block.
int64_t HitKey(const void* holder) {
  const TSearchFound_Rec& r = static_cast<const TSearchFoundHolder*>(holder)->fData;
  return static_cast<const char*>(r.where_hit_started) - static_cast<const char*>(r.start_of_memory);
}
}  // namespace

// The qualified call names this class's Clear directly, so the holders are deleted when the list
// is destroyed.
TSearchFoundList::~TSearchFoundList() { TSearchFoundList::Clear(); }

void TSearchFoundList::Clear() {
  // The list owns its holders, so each one is deleted before the base list forgets the pointers.
  for (int i = 0; i < Count(); ++i) delete static_cast<TSearchFoundHolder*>(Items(i));
  T3SortYieldingList::Clear();
}

void TSearchFoundList::SetBase(void* P, int32_t /*SortVar*/) {
  // SortVar is ignored. base_int keeps a 32-bit copy of the 64-bit key.
  fBaseKey = HitKey(P);
  base_int = static_cast<int32_t>(fBaseKey);
}

int32_t TSearchFoundList::Compare(void* a) const {
  const int64_t key = HitKey(a);
  // With a base key of 100, an item at 140 gives -1, one at 60 gives 1, and one at 100 gives 0.
  if (key == fBaseKey) return 0;
  return key > fBaseKey ? -1 : 1;
}

// ======================= search items =======================

TSWList::~TSWList() { TSWList::Clear(); }

void TSWList::Clear() {
  // Each holder is owned by this list and is deleted before the entries are cleared.
  for (int i = 0; i < Count(); ++i) delete Holder(i);
  TList::Clear();
}

namespace {
std::unique_ptr<TSimpleSearchlist> NewPlainList() {
  TSimpleSearchSettings settings;
  DefaultSimpleSearchSettings(settings);
  return std::make_unique<TSimpleSearchlist>(settings);
}
}  // namespace

TBaseSearchItems::TBaseSearchItems() : fPlainSWS(NewPlainList()) {}

TBaseSearchItems::TBaseSearchItems(const TIgnore_tag_type& Aignore_tags, uint32_t AnLCID, bool aSplit_SWs_at_slashes)
    : ignore_tags(Aignore_tags), fPlainSWS(NewPlainList()), fLCID(AnLCID), fSplitting_at_slashes(aSplit_SWs_at_slashes) {}

TBaseSearchItems::~TBaseSearchItems() = default;

std::vector<int32_t> TBaseSearchItems::fAddedSearchWordsIndices(const std::u16string& s) {
  std::vector<int32_t> result;
  // Each part of the typed text is parsed on its own. A part that parses to empty search_text is
  // skipped, and a typed text already present reuses its index. A part repeated in the input
  // therefore returns the same index twice.
  const std::unique_ptr<TStringList> words = TypeInParts(s);
  for (int w = 0; w < words->Count(); ++w) {
    std::u16string word = words->Strings(w);
    TSearch_word_format_rec rec;
    if (fFormatPreChecked)
      UnParsed_SearchWord(word, rec);
    else
      Parsed_SearchWord(ignore_tags, word, rec);
    if (keeping_log) AddToLogFile(u"\"" + words->Strings(w) + u"\" = \"" + rec.search_text + u"\"");
    if (rec.search_text.empty()) continue;
    int32_t index = TypeInIndexOf(rec.typed_in_text);
    if (index < 0) index = AddOneSW(rec);
    result.push_back(index);
  }
  return result;
}

std::vector<int32_t> TBaseSearchItems::AddedSearchWords(const std::u16string& s) {
  return fAddedSearchWordsIndices(s);
}

std::vector<int32_t> TBaseSearchItems::AddedSearchWords(const std::u16string& s, TSWLanguage Language) {
  std::vector<int32_t> result = fAddedSearchWordsIndices(s);
  ForEachReturned(result, [&](TSearch_word_format_rec& r) { r.Langnum = Language.value; });
  return result;
}

std::vector<int32_t> TBaseSearchItems::AddedSearchWords(const std::u16string& s, TSWAutoLemma auto_lemma) {
  std::vector<int32_t> result = fAddedSearchWordsIndices(s);
  ForEachReturned(result, [&](TSearch_word_format_rec& r) { r.auto_lemma_added = auto_lemma.value; });
  return result;
}

std::vector<int32_t> TBaseSearchItems::AddedSearchWords(const std::u16string& s, TSWMaxToGet max_to_get) {
  std::vector<int32_t> result = fAddedSearchWordsIndices(s);
  ForEachReturned(result, [&](TSearch_word_format_rec& r) { r.n_to_find = max_to_get.value; });
  return result;
}

int32_t TBaseSearchItems::AddOneSW(const TSearch_word_format_rec& anItem) {
  // The holder keeps its own copy of the record, and the result is the index that
  // fSearchTallier.Add gives back.
  return fSearchTallier.Add(new TSWHolder(anItem));
}

// Looks for the typed text and the language together: an item of the same
// text in another language must not hide an existing match, or every call
// would append another copy.
int32_t TBaseSearchItems::EnsureContains(const TSearch_word_format_rec& arec) {
  for (int32_t i = 0; i < Count(); ++i) {
    MyYieldProcess();
    const TSearch_word_format_rec& r = Rec(i);
    if (r.typed_in_text == arec.typed_in_text && r.Langnum == arec.Langnum) return i;
  }
  return AddOneSW(arec);
}

std::vector<int32_t> TBaseSearchItems::InsertSearchWordsAtTop(const std::u16string& s, bool use_any_lemmas) {
  std::vector<int32_t> result = AddedSearchWords(s, TSWAutoLemma{use_any_lemmas});
  const auto n = static_cast<int32_t>(result.size());
  // The holders, so that each can be found where it stands after earlier moves.
  std::vector<void*> holders;
  for (int32_t i : result) holders.push_back(InRange(i) ? fSearchTallier.Items(i) : nullptr);
  for (int32_t k = 0; k < n; ++k) {
    // Items already among the first n places, and indices out of range, stay where they are. For
    // example, a result of [5] with n of 1 moves that holder to 0 and returns [0].
    if (result[k] <= n - 1 || holders[k] == nullptr) continue;
    fSearchTallier.Move(fSearchTallier.IndexOf(holders[k]), k);
    result[k] = k;
  }
  return result;
}

int32_t TBaseSearchItems::TypeInIndexOf(std::u16string_view s) const {
  for (int32_t i = 0; i < Count(); ++i) {
    MyYieldProcess();
    // An exact, case-sensitive comparison on the typed text that returns the first match. -1 means
    // no item has it.
    if (Rec(i).typed_in_text == s) return i;
  }
  return -1;
}

int32_t TBaseSearchItems::IndexOf(const TSearch_word_format_rec& s) const {
  const int32_t i = TypeInIndexOf(s.typed_in_text);
  // Only the first item with that typed text has its language checked.
  if (i >= 0 && Rec(i).Langnum != s.Langnum) return -1;
  return i;
}

TSearch_word_format_rec TBaseSearchItems::GetSWR(int32_t i) const {
  // An index out of range gives a default record. PutSWR ignores such an index, and GetPtr returns
  // nullptr for it.
  return InRange(i) ? Rec(i) : TSearch_word_format_rec{};
}

void TBaseSearchItems::PutSWR(int32_t i, const TSearch_word_format_rec& rec) {
  if (InRange(i)) Rec(i) = rec;
}

TSearch_word_format_rec* TBaseSearchItems::GetPtr(int32_t i) const { return InRange(i) ? &Rec(i) : nullptr; }

TSearch_word_format_rec_Array TBaseSearchItems::CopyOfArrayOFSWItems(const std::vector<int32_t>& from) const {
  TSearch_word_format_rec_Array out;
  out.reserve(from.size());
  for (int32_t i : from) out.push_back(GetSWR(i));
  return out;
}

std::unique_ptr<TStringList> TBaseSearchItems::TypeInParts(const std::u16string& s) const {
  std::u16string stripped = StrippedDoubleSpaces(s);
  return SplitSWList(stripped, fSplitting_at_slashes);
}

std::u16string TBaseSearchItems::AllTypedSearchWordsAsOne(bool abbreviated) const {
  constexpr int32_t kAbbreviatedItems = 10;
  // When abbreviated, at most 10 typed texts are joined with "/". A space and _VXEtc follow
  // whenever some items are left out.
  const int32_t shown = abbreviated ? std::min(Count(), kAbbreviatedItems) : Count();
  std::u16string out;
  for (int32_t i = 0; i < shown; ++i) out = AddToListWithSeparatorIfNeeded(out, Rec(i).typed_in_text, u"/");
  if (shown < Count()) out += u" " + std::u16string(_VXEtc);
  return out;
}

// ---- per-item values ----

TMySearchFlags TBaseSearchItems::GetAFlag(int32_t i) const { return InRange(i) ? Rec(i).flags : TMySearchFlags{}; }
void TBaseSearchItems::SetAFlag(int32_t i, TMySearchFlags value) {
  if (InRange(i)) Rec(i).flags = value;
}
int32_t TBaseSearchItems::GetNToFind(int32_t i) const { return InRange(i) ? Rec(i).n_to_find : 0; }
void TBaseSearchItems::SetNToFind(int32_t i, int32_t value) {
  if (InRange(i)) Rec(i).n_to_find = value;
}
int32_t TBaseSearchItems::GetHitsFound(int32_t i) const { return InRange(i) ? Rec(i).hits_found : 0; }
void TBaseSearchItems::SetHitsFound(int32_t i, int32_t value) {
  if (InRange(i)) Rec(i).hits_found = value;
}
int16_t TBaseSearchItems::GetLanguage(int32_t i) const { return InRange(i) ? Rec(i).Langnum : int16_t{0}; }
void TBaseSearchItems::SetLanguage(int32_t i, int16_t value) {
  if (InRange(i)) Rec(i).Langnum = value;
}
bool TBaseSearchItems::GetAutoLemmaAdded(int32_t i) const { return InRange(i) && Rec(i).auto_lemma_added; }
void TBaseSearchItems::SetAutoLemmaAdded(int32_t i, bool value) {
  if (InRange(i)) Rec(i).auto_lemma_added = value;
}
bool TBaseSearchItems::GetSearchFound(int32_t i) const { return InRange(i) && Rec(i).achou_suficiente; }
void TBaseSearchItems::SetSearchFound(int32_t i, bool value) {
  if (InRange(i)) Rec(i).achou_suficiente = value;
}
int32_t TBaseSearchItems::GetSpacesInSW(int32_t i) const { return InRange(i) ? Rec(i).spaces_in_sw : 0; }

// ---- hits ----

void TBaseSearchItems::IncrementHits(int32_t n) {
  // An index out of range is ignored.
  if (InRange(n)) ++Rec(n).hits_found;
}

void TBaseSearchItems::SetHits(const std::vector<int32_t>& a) {
  // Item k takes a[k] for the shorter of the two lengths, and the other items keep their counts.
  const auto n = std::min<size_t>(static_cast<size_t>(Count()), a.size());
  for (size_t k = 0; k < n; ++k) Rec(static_cast<int32_t>(k)).hits_found = a[k];
}

void TBaseSearchItems::ClearHits() {
  for (int32_t i = 0; i < Count(); ++i) Rec(i).hits_found = 0;
}

int32_t TBaseSearchItems::TotalHits() const {
  int64_t total = 0;
  // Summed in 64 bits, then narrowed to int32 on return.
  for (int32_t i = 0; i < Count(); ++i) total += Rec(i).hits_found;
  return static_cast<int32_t>(total);
}

// ---- removing and ordering ----

void TBaseSearchItems::Clear() {
  fPlainSWS->Clear();
  fSearchTallier.Clear();
  // Clearing also resets fFrom_a_file, so a later list no longer counts as loaded from a file.
  fFrom_a_file = false;
}

void TBaseSearchItems::ClearOne(int32_t n) {
  if (!InRange(n)) return;
  // The holder is deleted before its entry is removed, because the list owns it.
  delete fSearchTallier.Holder(n);
  fSearchTallier.Delete(n);
}

void TBaseSearchItems::MoveToTop(int32_t old_index) {
  // Index 0 and indices out of range do nothing.
  if (old_index > 0 && old_index < Count()) fSearchTallier.Move(old_index, 0);
}

// ---- plain words, streams and files ----

TSimpleSearchlist* TBaseSearchItems::ComputePlainSearchWords() {
  // Rebuilt from scratch on each call. The returned list stays owned by this object, and each
  // entry wants one hit, with flags derived from its typed text.
  fPlainSWS->Clear();
  for (int32_t i = 0; i < Count(); ++i) {
    TSimpleSearch_rec plain;
    plain.seek = Rec(i).typed_in_text;
    plain.flags = FlagsFromSW(plain.seek);
    plain.n_wanted = 1;
    fPlainSWS->AddOne(plain);
  }
  return fPlainSWS.get();
}

bool TBaseSearchItems::SaveToStream(TStream& Stream) const {
  try {
    uint8_t count[4];
    // Format: a 4-byte little-endian count, then one string per item of the form text, TAB, hits,
    // TAB, language. Any std::exception makes the result false.
    PutLE<int32_t>(count, Count());
    Stream.WriteBuffer(count, sizeof count);
    for (int32_t i = 0; i < Count(); ++i) {
      const TSearch_word_format_rec& r = Rec(i);
      WriteAString(Stream, r.typed_in_text + u"\t" + IntToStr(r.hits_found) + u"\t" + IntToStr(r.Langnum));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
// One stored entry: the word, and the hit count and language when present.
struct StoredItem {
  std::u16string word;
  bool hasNumbers = false;
  // -1 marks a number that is absent or unusable.
  int32_t hits = -1;
  int32_t language = -1;
};

// The writer puts the two numbers last, each after a TAB; a typed word may
// hold TABs itself (a line of a word file), so with two TABs or more the
// numbers are taken from the end. With fewer the word ends at the first TAB.
StoredItem SplitStoredItem(std::u16string_view entry) {
  StoredItem item;
  const size_t last = entry.rfind(u'\t');
  // Example: in "a\tb\t5\t2", last is 5 and before is 3, so word is "a\tb", hits is 5 and language
  // is 2. With one TAB, as in "w\t3", before is npos and word is "w". A leading lone TAB gives an
  // empty word.
  const size_t before = last == 0 || last == std::u16string_view::npos ? last : entry.rfind(u'\t', last - 1);
  if (before == std::u16string_view::npos || before == last) {
    item.word = std::u16string(entry.substr(0, entry.find(u'\t')));
    return item;
  }
  item.word = std::u16string(entry.substr(0, before));
  // An unparsable number counts as absent.
  if (!TryStrToInt(entry.substr(before + 1, last - before - 1), item.hits)) item.hits = -1;
  // Values above INT16_MAX are refused because Langnum is 16 bits.
  if (!TryStrToInt(entry.substr(last + 1), item.language) || item.language > INT16_MAX) item.language = -1;
  return item;
}
}  // namespace

bool TBaseSearchItems::ReadFromStream(TStream& Stream) {
  try {
    uint8_t count[4];
    Stream.ReadBuffer(count, sizeof count);
    const auto n = GetLE<int32_t>(count);
    for (int32_t k = 0; k < n; ++k) {
      // Existing items are kept, and each stored word goes through the same parsing as typed
      // input. The numbers apply to every index that word gives. A read failure returns false, and
      // items added before it stay.
      const StoredItem item = SplitStoredItem(ReadAString(Stream));
      for (int32_t i : fAddedSearchWordsIndices(item.word)) {
        if (!InRange(i)) continue;
        if (item.hits >= 0) Rec(i).hits_found = item.hits;
        if (item.language >= 0) Rec(i).Langnum = static_cast<int16_t>(item.language);
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Only typed texts are written, one line each in UTF-16LE, without hits or language. The result is
// always true.
bool TBaseSearchItems::SaveToFile(const std::u16string& Filename) const {
  TStringList lines;
  for (int32_t i = 0; i < Count(); ++i) lines.Add(Rec(i).typed_in_text);
  lines.SaveToFile(Filename, teUtf16LE);
  return true;
}

bool TBaseSearchItems::LoadFromFile(const std::u16string& Filename, int32_t n_wanted) {
  TStringList lines;
  lines.LoadFromFile(Filename);
  // Only the items are cleared; the plain-word list is left alone. fFrom_a_file ends up true only
  // if at least one line added an item.
  fSearchTallier.Clear();
  bool added = false;
  for (int i = 0; i < lines.Count(); ++i)
    if (!lines[i].empty() && !AddedSearchWords(lines[i], TSWMaxToGet{n_wanted}).empty()) added = true;
  fFrom_a_file = added;
  return added;
}

// ---- search words proper ----

TSearchWordItems::~TSearchWordItems() = default;

std::vector<int32_t> TSearchWordItems::fAddedSearchWordsIndices(const std::u16string& s) {
  // When the whole typed string is already an item, nothing is added and the result is empty.
  if (TypeInIndexOf(s) >= 0) return {};
  std::vector<int32_t> result = TBaseSearchItems::fAddedSearchWordsIndices(s);
  // The context-word helpers are created at most once, when item 0 has a file-based context word.
  // The helper engine takes an 8-bit buffer with Unicode search words.
  if (!result.empty() && Count() > 0 && Rec(0).has_file_based_context_word && !ftempCWItems && !ftempEngine) {
    ftempCWItems = std::make_unique<TContextWordItems>(ignore_tags, fLCID, true);
    ftempEngine = std::make_unique<TSearchAndDoEngine>(false, true, fLCID);
  }
  return result;
}

bool TSearchWordItems::GetHasContextWord(int32_t i) {
  const bool has = InRange(i) && Rec(i).has_file_based_context_word;
  // HasAnyContextWords is set here but never cleared here, so it stays true once any queried item
  // had a context word.
  if (has) HasAnyContextWords = true;
  return has;
}

}  // namespace vx
