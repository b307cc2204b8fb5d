// The string library's words, sentences and repeated text.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "platform/CaseMapping.h"
#include "platform/CharCategory.h"
#include "platform/CharTypes.h"
#include "platform/Collation.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/text/My_string_functions.h"
#include "runtime1/text/Sentence_terminators.h"

namespace vx {
namespace {

constexpr auto npos = std::u16string_view::npos;
constexpr std::u16string_view kCRLF = u"\r\n";

int32_t Len(std::u16string_view s) { return static_cast<int32_t>(std::min<size_t>(s.size(), INT32_MAX)); }
int32_t ClampedCount(int64_t n) { return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)); }
void* CountAsObject(int64_t n) { return reinterpret_cast<void*>(static_cast<intptr_t>(ClampedCount(n))); }
int32_t ObjectAsCount(const void* object) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(object)); }
int32_t Percent(int64_t part, int64_t whole) { return whole > 0 ? static_cast<int32_t>(part * 100 / whole) : 0; }

// Letters and digits by a bit per UTF-16 unit: the word loops ask once per
// character, and the table stays in the cache where the category lookup
// behind it is a call into another library.
class LetterOrDigitBits {
 public:
  LetterOrDigitBits() {
    for (uint32_t c = 0; c <= 0xFFFF; ++c)
      if (IsLetterOrDigitUnit(static_cast<char16_t>(c))) bits_[c >> 6] |= uint64_t{1} << (c & 63);
  }
  bool Has(char16_t c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }

 private:
  uint64_t bits_[1024] = {};
};

const LetterOrDigitBits& LettersAndDigits() {
  static const LetterOrDigitBits bits;
  return bits;
}
bool LetterOrDigit(char16_t c) { return LettersAndDigits().Has(c); }

// The character at 1-based position p; 0 (no letter, no digit) outside the text.
char16_t CharAt(std::u16string_view s, int64_t p) {
  return p >= 1 && p <= static_cast<int64_t>(s.size()) ? s[static_cast<size_t>(p - 1)] : u'\0';
}
bool LetterOrDigitAt(std::u16string_view s, int64_t p) { return LetterOrDigit(CharAt(s, p)); }

// Long loops hand the host one yield per this many characters or items.
constexpr size_t kYieldEvery = 4096;

uint64_t HashUnits(std::u16string_view s) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  size_t i = 0;
  for (; i + 4 <= s.size(); i += 4) {
    uint64_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  if (i < s.size()) {  // the last one to three units, as one padded word
    uint64_t w = 0;
    for (size_t k = 0; i + k < s.size(); ++k) w |= uint64_t{s[i + k]} << (16 * k);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  return h ^ (h >> 31);
}

// Distinct texts, each with a count, in the order they were first met; a
// text is found by an open-addressing hash table in constant time. Each
// entry is one record in a single buffer: its count, its length and entry
// number, then its characters; a slot holds where the record starts and the
// top bits of the text's hash. Counting a known text thus reads its slot and
// one record, and a probe that meets another text rarely reads that text.
// A view of a text lasts only until the next text is added.
class TextTable {
 public:
  // The entry of `text`, added with count 0 when new (`added` tells).
  size_t Find(std::u16string_view text, bool& added) { return IndexAt(Place(text, added)); }
  size_t Find(std::u16string_view text) {
    bool added;
    return Find(text, added);
  }
  // Adds n to the count of `text` (added with count n when new); true when new.
  bool Tally(std::u16string_view text, int64_t n) {
    bool added;
    const size_t at = Place(text, added);
    SetCountAt(at, CountAt(at) + n);
    return added;
  }
  // The entry of `text`, or SIZE_MAX.
  size_t Lookup(std::u16string_view text) const {
    if (slots_.empty()) return SIZE_MAX;
    const uint64_t h = HashUnits(text);
    const size_t mask = slots_.size() - 1;
    for (size_t at = h & mask;; at = (at + 1) & mask) {
      const uint64_t slot = slots_[at];
      if (slot == 0) return SIZE_MAX;
      if ((slot & kTagMask) == (h & kTagMask) && Is((slot & kPlaceMask) - 1, text))
        return IndexAt((slot & kPlaceMask) - 1);
    }
  }
  size_t Size() const { return records_.size(); }
  std::u16string_view Text(size_t e) const { return TextAt(records_[e]); }
  int64_t Count(size_t e) const { return CountAt(records_[e]); }
  void SetCount(size_t e, int64_t n) { SetCountAt(records_[e], n); }
  void Clear() {
    records_.clear();
    slots_.clear();
    buffer_.clear();
  }

 private:
  // A record: the count (64 bits), the length and the entry number (32 bits
  // each), the characters. Read and written by memcpy: a record starts
  // wherever the previous one ended.
  static constexpr size_t kCountAt = 0, kLengthAt = 4, kIndexAt = 6, kHeader = 8;  // in UTF-16 units
  static constexpr uint64_t kPlaceMask = (uint64_t{1} << 40) - 1;
  static constexpr uint64_t kTagMask = ~kPlaceMask;

  // Where the record of `text` starts, added when new.
  size_t Place(std::u16string_view text, bool& added) {
    if ((records_.size() + 1) * 2 > slots_.size()) Grow();
    const uint64_t h = HashUnits(text);
    const uint64_t tag = h & kTagMask;
    const size_t mask = slots_.size() - 1;
    for (size_t at = h & mask;; at = (at + 1) & mask) {
      const uint64_t slot = slots_[at];
      if (slot == 0) {
        const size_t place = Append(text);
        slots_[at] = tag | (place + 1);
        added = true;
        return place;
      }
      if ((slot & kTagMask) == tag && Is((slot & kPlaceMask) - 1, text)) {
        added = false;
        return (slot & kPlaceMask) - 1;
      }
    }
  }
  template <class T>
  T Field(size_t at) const {
    T v;
    std::memcpy(&v, buffer_.data() + at, sizeof v);
    return v;
  }
  template <class T>
  void SetField(size_t at, T v) {
    std::memcpy(buffer_.data() + at, &v, sizeof v);
  }
  int64_t CountAt(size_t at) const { return Field<int64_t>(at + kCountAt); }
  void SetCountAt(size_t at, int64_t n) { SetField<int64_t>(at + kCountAt, n); }
  size_t IndexAt(size_t at) const { return Field<uint32_t>(at + kIndexAt); }
  std::u16string_view TextAt(size_t at) const {
    return std::u16string_view(buffer_).substr(at + kHeader, Field<uint32_t>(at + kLengthAt));
  }
  size_t Append(std::u16string_view text) {
    const size_t at = buffer_.size();
    buffer_.resize(at + kHeader);
    SetCountAt(at, 0);
    SetField<uint32_t>(at + kLengthAt, static_cast<uint32_t>(text.size()));
    SetField<uint32_t>(at + kIndexAt, static_cast<uint32_t>(records_.size()));
    buffer_.append(text);
    records_.push_back(at);
    return at;
  }
  bool Is(size_t at, std::u16string_view text) const {
    if (Field<uint32_t>(at + kLengthAt) != text.size()) return false;
    // Most texts are short words: a plain loop beats a call to memcmp.
    const char16_t* stored = buffer_.data() + at + kHeader;
    for (size_t k = 0; k < text.size(); ++k)
      if (stored[k] != text[k]) return false;
    return true;
  }
  void Grow() {
    std::vector<uint64_t> slots(std::max<size_t>(64, slots_.size() * 2), 0);
    const size_t mask = slots.size() - 1;
    for (const size_t place : records_) {
      const uint64_t h = HashUnits(TextAt(place));
      size_t at = h & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = (h & kTagMask) | (place + 1);
    }
    slots_.swap(slots);
  }

  std::vector<size_t> records_;  // where each entry's record starts in buffer_
  std::vector<uint64_t> slots_;  // hash tag | record start + 1; 0 is empty
  std::u16string buffer_;
};

// A count list that, told to sort, first looks whether it is in order
// already: it is filled in order, and comparing in the locale is the cost.
// Filled from keys of the same order, it need not even look.
class TCountList : public TStringListWithFreqPointers {
 public:
  void MarkSortedAsFilled() {
    filledInOrder_ = true;
    SetSorted(true);
    filledInOrder_ = false;
  }
  void Sort() override {
    if (filledInOrder_) return;
    for (int i = 1; i < Count(); ++i)
      if (CompareStrings(Strings(i - 1), Strings(i)) > 0) return TStringListWithFreqPointers::Sort();
  }

 private:
  bool filledInOrder_ = false;
};

// The table's entries in the order of `list`'s comparison, ties in the order
// met, each with the number of entries after it that the comparison holds
// equal to it.
struct OrderedEntries {
  std::vector<uint32_t> order;
  std::vector<uint32_t> run;  // by position in `order`: entries equal to it from there on, itself included
};

// With the string lists' default comparison (the user's locale, ignoring
// case), each text gets its collation key once and the keys are sorted.
OrderedEntries OrderByCollationKeys(const TextTable& table) {
  OrderedEntries out;
  std::vector<std::string> keys(table.Size());
  for (size_t e = 0; e < keys.size(); ++e) {
    if (e % kYieldEvery == 0) MyYieldProcess();
    keys[e] = CollationSortKey(0, true, table.Text(e));
  }
  out.order.resize(keys.size());
  std::iota(out.order.begin(), out.order.end(), 0u);
  std::sort(out.order.begin(), out.order.end(), [&](uint32_t a, uint32_t b) {
    const int c = keys[a].compare(keys[b]);
    return c != 0 ? c < 0 : a < b;
  });
  out.run.assign(keys.size(), 1);
  for (size_t i = keys.size(); i-- > 1;)
    if (keys[out.order[i - 1]] == keys[out.order[i]]) out.run[i - 1] = out.run[i] + 1;
  return out;
}

OrderedEntries OrderByComparison(const TextTable& table, const TStringList& list) {
  OrderedEntries out;
  out.order.resize(table.Size());
  std::iota(out.order.begin(), out.order.end(), 0u);
  std::sort(out.order.begin(), out.order.end(), [&](uint32_t a, uint32_t b) {
    const int c = list.CompareStrings(table.Text(a), table.Text(b));
    return c != 0 ? c < 0 : a < b;
  });
  out.run.assign(out.order.size(), 1);
  for (size_t i = out.order.size(); i-- > 1;)
    if (list.CompareStrings(table.Text(out.order[i - 1]), table.Text(out.order[i])) == 0) out.run[i - 1] = out.run[i] + 1;
  return out;
}

// A sorted string list of the table's texts with their counts. Texts that
// the list's comparison holds equal ("The", "the") become one line: the
// first met, with their counts summed, as adding them one by one would give.
std::unique_ptr<TStringListWithFreqPointers> SortedCountList(TextTable& table) {
  auto list = std::make_unique<TCountList>();
  const bool byKeys = StringListCompareHook() == &LocaleCompareStrings;
  const OrderedEntries sorted = byKeys ? OrderByCollationKeys(table) : OrderByComparison(table, *list);
  for (size_t i = 0; i < sorted.order.size();) {
    int64_t total = 0;
    const size_t j = i + sorted.run[i];
    for (size_t k = i; k < j; ++k) total += table.Count(sorted.order[k]);
    list->AddObject(std::u16string(table.Text(sorted.order[i])), CountAsObject(total));
    if (i / kYieldEvery != j / kYieldEvery) MyYieldProcess();
    i = j;
  }
  if (byKeys)
    list->MarkSortedAsFilled();
  else
    list->SetSorted(true);
  return list;
}

void SortByFreqIfAsked(TStringListWithFreqPointers& list, bool sortByFreq) {
  if (!sortByFreq) return;
  list.SetSorted(false);
  list.SortOnFreq();
}

// Calls fn(start, length) for each run of letters and digits. The text is
// read 64 characters at a time into a mask of its letters and digits, whose
// runs of set bits are the words: no branch per character, whose outcome a
// processor could not foresee at every word's edge.
template <class Fn>
void ForEachWord(std::u16string_view text, Fn fn) {
  const LetterOrDigitBits& bits = LettersAndDigits();
  const size_t n = text.size();
  size_t start = npos;  // of a word still open at the end of the last block
  for (size_t base = 0; base < n; base += 64) {
    if (base % kYieldEvery == 0) MyYieldProcess();
    const size_t m = std::min<size_t>(64, n - base);
    uint64_t mask = 0;
    for (size_t k = 0; k < m; ++k) mask |= uint64_t{bits.Has(text[base + k])} << k;
    const uint64_t inBlock = m == 64 ? ~uint64_t{0} : (uint64_t{1} << m) - 1;
    uint64_t rest = inBlock;  // the bits not yet looked at
    for (;;) {
      if (start != npos) {
        const uint64_t ends = ~mask & rest;
        if (ends == 0) break;
        const auto end = static_cast<size_t>(std::countr_zero(ends));
        fn(start, base + end - start);
        start = npos;
        rest = inBlock & (~uint64_t{0} << end);
      }
      const uint64_t starts = mask & rest;
      if (starts == 0) break;
      const auto at = static_cast<size_t>(std::countr_zero(starts));
      start = base + at;
      rest = inBlock & (~uint64_t{0} << at);
    }
  }
  if (start != npos) fn(start, n - start);
}

// The words of at least minLength characters, counted by their exact form.
void TallyWords(std::u16string_view text, int32_t minLength, TextTable& table) {
  ForEachWord(text, [&](size_t start, size_t length) {
    if (static_cast<int64_t>(length) >= minLength) table.Tally(text.substr(start, length), 1);
  });
}

std::unique_ptr<TStringListWithFreqPointers> AlphabeticalWordList(std::u16string_view text, int32_t minLength) {
  TextTable table;
  TallyWords(text, minLength, table);
  return SortedCountList(table);
}

// The count of `word` in a sorted count list, 0 when absent.
int32_t CountIn(const TStringList& sorted, std::u16string_view word) {
  int index = 0;
  return sorted.Find(word, index) ? ObjectAsCount(sorted.Objects(index)) : 0;
}

}  // namespace

// ======================= whole words =======================

bool IsBoundedOnLeft(std::u16string_view s, int32_t i) { return i <= 1 || !LetterOrDigitAt(s, int64_t{i} - 1); }

bool IsBoundedOnRight(std::u16string_view s, int32_t i) { return i > Len(s) || !LetterOrDigitAt(s, i); }

bool IsWholeWord(std::u16string_view s, int32_t start, int32_t after) {
  return IsBoundedOnLeft(s, start) && IsBoundedOnRight(s, after);
}

bool BoundedAtLeft(std::u16string_view s, int32_t start, int32_t /*ignored*/) {
  return start == 1 || (start > 1 && !LetterOrDigitAt(s, int64_t{start} - 1));
}

bool BoundedAtRight(std::u16string_view s, int32_t /*ignored*/, int32_t last) {
  return last == Len(s) || !LetterOrDigitAt(s, int64_t{last} + 1);
}

bool BoundedWholeWord(std::u16string_view s, int32_t start, int32_t last) {
  return BoundedAtLeft(s, start, 0) && BoundedAtRight(s, 0, last);
}

int32_t WholeWordPositionOfXinUpcaseText(int32_t from, std::u16string_view sub, std::u16string_view text) {
  if (sub.empty()) return 0;
  for (size_t at = text.find(sub, static_cast<size_t>(std::max(from, 1) - 1)); at != npos;
       at = text.find(sub, at + 1)) {
    MyYieldProcess();
    const auto p = static_cast<int32_t>(at + 1);
    if (IsWholeWord(text, p, p + Len(sub))) return p;
  }
  return 0;
}

namespace {

// Calls fn(position) for each bounded position of sub in text until it returns false.
template <class Fn>
void ForEachBoundedHit(std::u16string_view sub, std::u16string_view text, TMySearchFlags flags, Fn fn) {
  if (sub.empty() || text.empty()) return;
  const bool left = flags.Contains(myLeftBounded), right = flags.Contains(myRightBounded);
  for (size_t at = text.find(sub); at != npos; at = text.find(sub, at + 1)) {
    MyYieldProcess();
    const auto p = static_cast<int32_t>(at + 1);
    if (left && !BoundedAtLeft(text, p, 0)) continue;
    if (right && !BoundedAtRight(text, 0, p + Len(sub) - 1)) continue;
    if (!fn(p)) return;
  }
}

}  // namespace

std::unique_ptr<TVXLongintList> PositionsWordFoundIn(std::u16string_view sub, std::u16string_view text,
                                                     TMySearchFlags flags) {
  auto list = std::make_unique<TVXLongintList>();
  ForEachBoundedHit(sub, text, flags, [&](int32_t p) {
    list->AddOne(p);
    return true;
  });
  return list;
}

int32_t PosWordFoundIn(std::u16string_view sub, std::u16string_view text, TMySearchFlags flags) {
  int32_t found = -1;
  ForEachBoundedHit(sub, text, flags, [&](int32_t p) {
    found = p;
    return false;
  });
  return found;
}

int32_t BasicWordCount(std::u16string_view s) {
  int64_t words = 0;
  ForEachWord(s, [&](size_t, size_t) { ++words; });
  return ClampedCount(words);
}

// ======================= word and n-gram lists =======================

std::unique_ptr<TStringListWithFreqPointers> SimpleTallierOfTxt(std::u16string_view text, int32_t minLength,
                                                                bool sortByFreq) {
  auto list = AlphabeticalWordList(text, minLength);
  SortByFreqIfAsked(*list, sortByFreq);
  return list;
}

namespace {

// Reads the n-grams of a text into a table.
class NGramReader {
 public:
  NGramReader(std::u16string_view text, int32_t n, int32_t longestTag, const TTellCountEvent& progress)
      : text_(text), n_(n), longestTag_(longestTag), progress_(progress) {}

  void Read(TextTable& table) {
    table_ = &table;
    for (size_t i = 0; i < text_.size();) {
      if (i % kYieldEvery == 0) MyYieldProcess();
      const char16_t c = text_[i];
      const TUnicodeCategory k = UnicodeCategory(c);
      if (IsLetterCategory(k) || IsNumberCategory(k)) {
        gram_ += c;
        pending_ = true;
        ++i;
        continue;
      }
      if (c == u'<') {  // a tag inside a word leaves the word whole
        i = AfterTag(i);
        continue;
      }
      const bool breaks = IsMarkCategory(k) || (IsPunctuationCategory(k) && k != uc_Pc && k != uc_Pd && c != u',');
      EndWord(!breaks, i);
      i = NextLetterOrDigit(i + 1);
    }
    EndWord(true, text_.size());
  }

 private:
  // The index after a tag that opens at `at`: through its ">", or once more
  // than longestTag characters are passed, up to the next character <= 32.
  size_t AfterTag(size_t at) const {
    for (size_t j = at + 1; j < text_.size(); ++j) {
      if (text_[j] == u'>') return j + 1;
      if (static_cast<int64_t>(j - at) > longestTag_ && text_[j] <= 32) return j;
    }
    return text_.size();
  }
  size_t NextLetterOrDigit(size_t i) const {
    while (i < text_.size() && !LetterOrDigit(text_[i])) i = text_[i] == u'<' ? AfterTag(i) : i + 1;
    return i;
  }

  // A word has ended: once n are read the n-gram is counted; then it slides
  // on by a word, or the run starts afresh. Words are always kept apart by
  // one blank, and only a word that was read is counted.
  void EndWord(bool sliding, size_t at) {
    if (!pending_) return;
    pending_ = false;
    if (++words_ >= n_) {
      Count(at);
      if (sliding) {
        const size_t blank = gram_.find(u' ');
        gram_.erase(0, blank == std::u16string::npos ? gram_.size() : blank + 1);
        --words_;
      } else {
        gram_.clear();
        words_ = 0;
      }
    }
    if (words_ < n_ && !gram_.empty()) gram_ += u' ';
  }
  void Count(size_t at) {
    const bool added = table_->Tally(gram_, 1);
    if (added && progress_) progress_(Percent(static_cast<int64_t>(at), static_cast<int64_t>(text_.size())));
  }

  std::u16string_view text_;
  int32_t n_;
  int32_t longestTag_;
  const TTellCountEvent& progress_;
  TextTable* table_ = nullptr;
  std::u16string gram_;
  int32_t words_ = 0;
  bool pending_ = false;  // gram_ ends in a word not yet counted
};

}  // namespace

std::unique_ptr<TStringListWithFreqPointers> SimpleNGramListOfTxt(std::u16string_view text, int32_t n,
                                                                  int32_t longestTag, bool sortByFreq,
                                                                  const TTellCountEvent& progress) {
  TextTable table;
  if (n >= 1) NGramReader(text, n, longestTag, progress).Read(table);
  auto list = SortedCountList(table);
  SortByFreqIfAsked(*list, sortByFreq);
  return list;
}

TFreqDifference BagOfWordsSimilar(std::u16string_view text1, std::u16string_view text2, int32_t largestDifference,
                                  int32_t minWordLength, int32_t minFrequency) {
  const auto first = AlphabeticalWordList(UpperCaseLocale(text1, kLocaleInvariant), minWordLength);
  const auto second = AlphabeticalWordList(UpperCaseLocale(text2, kLocaleInvariant), minWordLength);
  const bool secondIsLonger = second->Count() >= first->Count();
  const TStringListWithFreqPointers& walked = secondIsLonger ? *second : *first;
  const TStringListWithFreqPointers& other = secondIsLonger ? *first : *second;
  std::vector<int> order(static_cast<size_t>(walked.Count()));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const int32_t fa = ObjectAsCount(walked.Objects(a)), fb = ObjectAsCount(walked.Objects(b));
    return fa != fb ? fa > fb : Compare2Strings(walked[a], walked[b]) < 0;
  });
  TFreqDifference result;
  for (int i : order) {
    MyYieldProcess();
    const int32_t here = ObjectAsCount(walked.Objects(i));
    if (here < minFrequency) break;
    const int32_t there = CountIn(other, walked[i]);
    if (std::abs(int64_t{here} - there) > largestDifference) {
      result.first_text_freq = secondIsLonger ? there : here;
      result.second_text_freq = secondIsLonger ? here : there;
      result.wd = walked[i];
      break;
    }
  }
  return result;
}

namespace {

// The file's text, each line followed by CR LF; false when it cannot be read.
bool ReadTextFile(const std::u16string& fileName, std::u16string& text) {
  if (!FileExists(fileName)) return false;
  try {
    TStringList lines;
    lines.LoadFromFile(fileName);
    text = lines.Text();
    return true;
  } catch (const Exception&) {
    return false;
  }
}

int64_t TotalCount(const TStringList& list) {
  int64_t total = 0;
  for (int i = 0; i < list.Count(); ++i) total += ObjectAsCount(list.Objects(i));
  return total;
}

}  // namespace

T2_longint_rec TypeAndTokenDifferences2Files(const std::u16string& file1, const std::u16string& file2,
                                             char16_t openTag, char16_t closeTag, int32_t percentage,
                                             int32_t longestTag, std::u16string& differenceWord) {
  T2_longint_rec result{-1, -1};
  differenceWord.clear();
  std::u16string raw1, raw2;
  if (!ReadTextFile(file1, raw1) || !ReadTextFile(file2, raw2)) return result;
  const std::u16string text1 = WithoutMarkup(raw1, openTag, closeTag, longestTag);
  const std::u16string text2 = WithoutMarkup(raw2, openTag, closeTag, longestTag);
  if (text1 == text2) return {0, 0};
  if (percentage == 0) return result;
  const int64_t lengthDifference = std::max<int64_t>(1, std::abs(int64_t{Len(text1)} - Len(text2)));
  if (lengthDifference * 2 * 100.0 / (int64_t{Len(text1)} + Len(text2)) > percentage) return result;

  const auto words1 = AlphabeticalWordList(text1, 1);
  const auto words2 = AlphabeticalWordList(text2, 1);
  int64_t tokenDifference = 0, shared = 0, extra = 0;
  for (int i = 0; i < words1->Count(); ++i) {
    const int32_t here = ObjectAsCount(words1->Objects(i)), there = CountIn(*words2, (*words1)[i]);
    if (there == 0) differenceWord = (*words1)[i];
    shared += there != 0;
    tokenDifference += std::abs(int64_t{here} - there);
  }
  for (int i = 0; i < words2->Count(); ++i) {
    if (CountIn(*words1, (*words2)[i]) != 0) continue;
    tokenDifference += ObjectAsCount(words2->Objects(i));
    ++extra;
    differenceWord = (*words2)[i];
  }
  const int64_t types = words1->Count() + extra;
  const int64_t tokens = TotalCount(*words1) + TotalCount(*words2);
  const double tokenPercent = tokens > 0 ? tokenDifference * 100.0 / static_cast<double>(tokens) : 0.0;
  const double sharedPercent = types > 0 ? shared * 100.0 / static_cast<double>(types) : 100.0;
  if (tokenPercent <= percentage || sharedPercent >= 100 - percentage)
    result = {ClampedCount(types - shared), ClampedCount(tokenDifference)};
  return result;
}

// ======================= sentences =======================

bool IsPotentialSentenceTerminator(char16_t c) {
  if (c <= u' ' || (c >= u'@' && c <= u'}')) return false;
  return IsSentenceTerminatorChar(c);
}

int32_t EndOfSentence(int32_t from, std::u16string_view s) {
  const int32_t len = Len(s);
  bool seen = false;
  for (int32_t p = std::max(from, 1); p <= len; ++p) {
    seen = seen || LetterOrDigitAt(s, p);
    if (seen && (p == len || (IsPotentialSentenceTerminator(CharAt(s, p)) && !LetterOrDigitAt(s, int64_t{p} + 1))))
      return p;
  }
  return -1;
}

int32_t FirstLetterOrDigitPosAfterSentenceEnd(std::u16string_view s, int32_t from) {
  int32_t p = std::max(from, 1);
  while (p < Len(s) && !LetterOrDigitAt(s, p)) ++p;
  return p;
}

bool FirstCharAfterSentenceEndUpperCase(std::u16string_view s, int32_t i) {
  return !(i < Len(s) && UnicodeCategory(CharAt(s, i)) == uc_Ll);
}

int32_t FirstValidStartOfSentence(std::u16string_view s, int32_t from) {
  int32_t r = FirstLetterOrDigitPosAfterSentenceEnd(s, from);
  while (!FirstCharAfterSentenceEndUpperCase(s, r)) {
    MyYieldProcess();
    const int32_t end = EndOfSentence(r + 1, s);
    if (end < 0) return Len(s);
    r = FirstLetterOrDigitPosAfterSentenceEnd(s, end + 1);
  }
  return r;
}

std::unique_ptr<TStringList> SentencesExtractedFromParagraph(bool includeUnterminated, int32_t minLength,
                                                             std::u16string_view text) {
  auto list = std::make_unique<TStringList>();
  const size_t none = npos;
  size_t start = none;  // where the pending sentence starts
  size_t rest = 0;      // just after the last sentence emitted
  int64_t counted = 0;
  const auto emit = [&](size_t from, size_t last) {
    std::u16string sentence = Trim(text.substr(from, last + 1 - from));
    if (Len(sentence) > minLength) list->Add(std::move(sentence));
    counted = 0;
    rest = last + 1;
  };
  for (size_t p = 0; p < text.size(); ++p) {
    if (p % kYieldEvery == 0) MyYieldProcess();
    const char16_t c = text[p];
    const TUnicodeCategory k = UnicodeCategory(c);
    if (k == uc_Ll || k == uc_Lm || IsMarkCategory(k)) {
      ++counted;
    } else if (k == uc_Lo || k == uc_Lt || k == uc_Lu || IsNumberCategory(k)) {
      ++counted;
      if (start == none) start = p;
    } else if (k == uc_Po && counted >= minLength && start != none && IsPotentialSentenceTerminator(c) &&
               (p + 1 == text.size() || UnicodeCategory(text[p + 1]) != uc_Nd)) {
      emit(start, p);
      start = none;
    }
  }
  if (includeUnterminated && rest < text.size()) emit(start != none ? start : rest, text.size() - 1);
  return list;
}

namespace {

// Punctuation below U+00C0 that never ends a sentence: quotation mark,
// number sign, percent sign, ampersand, apostrophe, asterisk, comma,
// slash, colon, semicolon, commercial at, backslash, inverted exclamation
// mark, middle dot, inverted question mark.
bool LatinNeverEndsSentence(char16_t c) {
  return std::u16string_view(u"\"#%&'*,/:;@\\\u00A1\u00B7\u00BF").find(c) != npos;
}

// Splits a text at its sentence ends, reading the character types.
class SentenceSplitter {
 public:
  SentenceSplitter(std::u16string_view text, uint32_t lcid, int32_t longestTag) : text_(text) {
    types_.assign(text.size() + 2, 0);
    if (!text.empty()) GetStringTypeExNT2000(true, lcid, CT_CTYPE1, text.data(), Len(text), types_.data());
    MarkTags(longestTag);
    types_[text.size()] = C1_ALPHA;  // the end reads as a capital-less letter: it ends the last sentence
  }

  void Split(TStringList& out) {
    size_t start = 0;
    for (size_t i = 1; i < text_.size(); ++i) {
      if (i % kYieldEvery == 0) MyYieldProcess();
      size_t end = 0;
      if (!EndsSentence(i, end)) continue;
      AddTrimmed(out, text_.substr(start, end + 1 - start));
      start = end + 1;
      i = end;
    }
    if (start < text_.size()) AddTrimmed(out, text_.substr(start));
  }

 private:
  // Tag letters count neither as words nor as sentence starts.
  void MarkTags(int32_t longestTag) {
    for (size_t i = text_.find(u'<'); i != npos; i = text_.find(u'<', i + 1)) {
      const size_t close = text_.find(u'>', i + 1);
      if (close == npos) return;
      if (static_cast<int64_t>(close - i) > longestTag) continue;
      std::fill(types_.begin() + static_cast<ptrdiff_t>(i), types_.begin() + static_cast<ptrdiff_t>(close), C1_PUNCT);
      i = close;
    }
  }

  // Whether the punctuation at i ends a sentence; `end` gets the sentence's
  // last index: the punctuation and what follows it up to the next blank.
  bool EndsSentence(size_t i, size_t& end) const {
    const char16_t c = text_[i];
    if (!(types_[i] & C1_PUNCT) || UnicodeCategory(c) != uc_Po) return false;
    if (IsPunctNotEndingSentence(c) || LatinNeverEndsSentence(c)) return false;
    if (IsSentenceTerminatorChar(c) && (types_[i + 1] & (C1_UPPER | C1_LOWER | C1_DIGIT))) return false;
    end = i;
    bool extending = true;
    size_t q = i + 1;
    for (; !(types_[q] & (C1_ALPHA | C1_DIGIT)); ++q) {
      if (types_[q] & (C1_SPACE | C1_CNTRL | C1_BLANK))
        extending = false;
      else if (extending)
        end = q;
    }
    return !(types_[q] & C1_LOWER);
  }

  static void AddTrimmed(TStringList& out, std::u16string_view piece) {
    std::u16string trimmed = Trim(piece);
    if (!trimmed.empty()) out.Add(std::move(trimmed));
  }

  std::u16string_view text_;
  std::vector<uint16_t> types_;
};

}  // namespace

std::unique_ptr<TStringList> SentencesFromParagraph(std::u16string_view text, std::u16string_view separator,
                                                    uint32_t lcid, int32_t longestTag) {
  auto list = std::make_unique<TStringList>();
  if (separator.empty()) {
    SentenceSplitter(text, lcid, longestTag).Split(*list);
    return list;
  }
  size_t from = 0;
  for (size_t at = text.find(separator); at != npos; at = text.find(separator, from)) {
    MyYieldProcess();
    std::u16string piece = Trim(text.substr(from, at - from));
    if (!piece.empty()) list->Add(std::move(piece));
    from = at + separator.size();
  }
  std::u16string last = Trim(text.substr(from));
  if (!last.empty()) list->Add(std::move(last));
  return list;
}

bool LastCharIsNotPunctuation(std::u16string_view s) {
  for (size_t i = s.size(); i-- > 0;) {
    const TUnicodeCategory k = UnicodeCategory(s[i]);
    if (IsLetterCategory(k) || IsNumberCategory(k) || k == uc_Sc) return true;
    if (IsPunctuationCategory(k)) return false;
  }
  return false;
}

// ======================= repeated text =======================

namespace {

// Counts how often each of many patterns occurs in a text, overlapping
// occurrences included, in one pass over the text whatever the number of
// patterns (a keyword automaton: a trie of the patterns whose failure links
// lead from each state to its longest proper suffix that is also a state).
// Each text position adds one to the state reached there; summing the states
// up their failure links then gives, for each pattern, the number of
// positions at which it ends.
class SubstringCounter {
 public:
  SubstringCounter() { NewNode(0, 0); }

  // Adds a pattern (not empty); returns its number.
  size_t Add(std::u16string_view pattern) {
    uint32_t node = 0;
    for (char16_t c : pattern) {
      uint32_t next = Child(node, c);
      if (next == kNone) {
        next = NewNode(node, c);
        SetChild(node, c, next);
      }
      node = next;
    }
    terminals_.push_back(node);
    return terminals_.size() - 1;
  }

  // The occurrences of each pattern in `text`, by pattern number.
  std::vector<int64_t> Count(std::u16string_view text) {
    const std::vector<uint32_t> order = BreadthFirst();
    LinkFailures(order);
    std::vector<int64_t> hits(depth_.size(), 0);
    uint32_t state = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i % (kYieldEvery * 16) == 0) MyYieldProcess();
      state = Step(state, text[i]);
      ++hits[state];
    }
    for (size_t k = order.size(); k-- > 1;) hits[fail_[order[k]]] += hits[order[k]];
    std::vector<int64_t> counts;
    counts.reserve(terminals_.size());
    for (uint32_t t : terminals_) counts.push_back(hits[t]);
    return counts;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  uint32_t NewNode(uint32_t parent, char16_t c) {
    depth_.push_back(depth_.empty() ? 0 : depth_[parent] + 1);
    parent_.push_back(parent);
    char_.push_back(c);
    return static_cast<uint32_t>(depth_.size() - 1);
  }
  static uint64_t Key(uint32_t node, char16_t c) { return (uint64_t{node} + 1) << 16 | c; }
  static size_t SlotOf(uint64_t key, size_t mask) { return (key * 0x9E3779B97F4A7C15ull >> 20) & mask; }
  uint32_t Child(uint32_t node, char16_t c) const {
    if (keys_.empty()) return kNone;
    const uint64_t key = Key(node, c);
    const size_t mask = keys_.size() - 1;
    for (size_t at = SlotOf(key, mask);; at = (at + 1) & mask) {
      if (keys_[at] == key) return children_[at];
      if (keys_[at] == 0) return kNone;
    }
  }
  void SetChild(uint32_t node, char16_t c, uint32_t child) {
    if ((edges_ + 1) * 2 > keys_.size()) Grow();
    Place(Key(node, c), child);
    ++edges_;
  }
  void Place(uint64_t key, uint32_t child) {
    const size_t mask = keys_.size() - 1;
    size_t at = SlotOf(key, mask);
    while (keys_[at] != 0) at = (at + 1) & mask;
    keys_[at] = key;
    children_[at] = child;
  }
  void Grow() {
    std::vector<uint64_t> keys(std::max<size_t>(1024, keys_.size() * 2), 0);
    std::vector<uint32_t> children(keys.size(), 0);
    keys.swap(keys_);
    children.swap(children_);
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) Place(keys[i], children[i]);
  }

  // The nodes by depth (a counting sort); parents come before their children.
  std::vector<uint32_t> BreadthFirst() const {
    const uint32_t deepest = *std::max_element(depth_.begin(), depth_.end());
    std::vector<size_t> first(size_t{deepest} + 2, 0);
    for (uint32_t d : depth_) ++first[d + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<uint32_t> order(depth_.size());
    for (uint32_t v = 0; v < depth_.size(); ++v) order[first[depth_[v]]++] = v;
    return order;
  }
  void LinkFailures(const std::vector<uint32_t>& order) {
    fail_.assign(depth_.size(), 0);
    for (size_t k = 1; k < order.size(); ++k) {
      const uint32_t v = order[k];
      fail_[v] = parent_[v] == 0 ? 0 : Step(fail_[parent_[v]], char_[v]);
    }
  }
  // The state after reading c in `state`.
  uint32_t Step(uint32_t state, char16_t c) const {
    for (;;) {
      const uint32_t next = Child(state, c);
      if (next != kNone) return next;
      if (state == 0) return 0;
      state = fail_[state];
    }
  }

  std::vector<uint32_t> depth_;
  std::vector<uint32_t> parent_;
  std::vector<char16_t> char_;
  std::vector<uint32_t> fail_;
  std::vector<uint64_t> keys_;  // (node + 1) << 16 | character; 0 is empty
  std::vector<uint32_t> children_;
  size_t edges_ = 0;
  std::vector<uint32_t> terminals_;
};

}  // namespace
namespace {

// Chunks longer than this, once trimmed, are looked for again.
constexpr size_t kLongChunk = 100;

// Finds every position of many patterns, each longer than kLongChunk units,
// in one pass: a rolling hash of the first kAnchor units of each text window
// picks the patterns that may start there, and a comparison decides.
class LongPatternFinder {
 public:
  static constexpr size_t kAnchor = kLongChunk + 1;

  void Add(std::u16string_view pattern) {
    const uint64_t h = Hash(pattern.substr(0, kAnchor));
    auto [it, isNew] = heads_.try_emplace(h, static_cast<uint32_t>(patterns_.size()));
    next_.push_back(isNew ? kNone : it->second);
    it->second = static_cast<uint32_t>(patterns_.size());
    patterns_.push_back(pattern);
    filter_[(h >> 6) & (kFilterWords - 1)] |= uint64_t{1} << (h & 63);
  }

  // The 0-based positions of each pattern in `text`, ascending, by the order
  // in which the patterns were added.
  std::vector<std::vector<uint32_t>> FindAll(std::u16string_view text) const {
    std::vector<std::vector<uint32_t>> found(patterns_.size());
    if (patterns_.empty() || text.size() < kAnchor) return found;
    uint64_t power = 1;  // kBase to the kAnchor-th power
    for (size_t k = 0; k < kAnchor; ++k) power *= kBase;
    uint64_t h = Hash(text.substr(0, kAnchor));
    for (size_t i = 0;; ++i) {
      if (i % (kYieldEvery * 16) == 0) MyYieldProcess();
      if ((filter_[(h >> 6) & (kFilterWords - 1)] >> (h & 63)) & 1) Match(text, i, h, found);
      if (i + kAnchor >= text.size()) break;
      h = h * kBase + text[i + kAnchor] - text[i] * power;
    }
    return found;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr uint64_t kBase = 0x100000001B3ull;
  static constexpr size_t kFilterWords = size_t{1} << 14;

  static uint64_t Hash(std::u16string_view s) {
    uint64_t h = 0;
    for (char16_t c : s) h = h * kBase + c;
    return h;
  }
  void Match(std::u16string_view text, size_t at, uint64_t h, std::vector<std::vector<uint32_t>>& found) const {
    const auto it = heads_.find(h);
    if (it == heads_.end()) return;
    for (uint32_t p = it->second; p != kNone; p = next_[p])
      if (text.substr(at).starts_with(patterns_[p])) found[p].push_back(static_cast<uint32_t>(at));
  }

  std::vector<std::u16string_view> patterns_;
  std::vector<uint32_t> next_;  // the pattern added before with the same anchor hash
  std::unordered_map<uint64_t, uint32_t> heads_;
  std::vector<uint64_t> filter_ = std::vector<uint64_t>(kFilterWords, 0);
};

// Counts the hits of one chunk into the list, up to the point where enough
// chunks are listed and repeated.
struct ChunkTally {
  TStringListWith2LongintList& list;
  int32_t enough;
  int64_t repeated = 0;  // entries counted more than once

  bool Full() const { return list.Count() >= enough && repeated >= enough; }

  // `index` is the chunk's entry (-1 before its first hit); hits are 0-based.
  void Add(std::u16string_view chunk, int& index, const uint32_t* hit, const uint32_t* end) {
    for (; hit != end && !Full(); ++hit) {
      if (index < 0) {
        index = list.AddOne(std::u16string(chunk), {1, static_cast<int32_t>(*hit + 1)});
        continue;
      }
      const int32_t before = list.GetOne(index).long0;
      if (before >= 2) {  // from here on, only this count changes
        list.AddToOneFreq(index, ClampedCount(std::min<int64_t>(end - hit, INT32_MAX - int64_t{before})), t2_long0);
        return;
      }
      list.IncOne(index, t2_long0);
      if (before == 1) ++repeated;
    }
  }
};

}  // namespace

std::unique_ptr<TStringListWith2LongintList> RepeatedXCharChunks(int32_t chunkLength, int32_t minFrequency,
                                                                 int32_t enough, std::u16string_view text,
                                                                 const TTellCountEvent& progress) {
  auto list = std::make_unique<TStringListWith2LongintList>();
  if (chunkLength < 1 || text.size() > INT32_MAX) return list;
  const auto step = static_cast<size_t>(chunkLength);
  // Chunks in text order, each with the number of its distinct long text (or -1).
  std::vector<std::pair<size_t, int32_t>> chunks;
  TextTable distinct;
  LongPatternFinder finder;
  for (size_t at = 0; at + step <= text.size(); at += step) {
    const std::u16string_view chunk = TrimView(text.substr(at, step));
    int32_t id = -1;
    if (chunk.size() > kLongChunk) id = static_cast<int32_t>(distinct.Find(chunk));
    chunks.emplace_back(at, id);
  }
  for (size_t id = 0; id < distinct.Size(); ++id) finder.Add(distinct.Text(id));
  const auto hits = finder.FindAll(text);
  std::vector<int> entries(hits.size(), -1);
  ChunkTally tally{*list, enough};
  for (const auto& [at, id] : chunks) {
    MyYieldProcess();
    const size_t next = at + step;
    if (progress) progress(Percent(static_cast<int64_t>(next + 1), static_cast<int64_t>(text.size())));
    if (id < 0) continue;
    const std::vector<uint32_t>& positions = hits[static_cast<size_t>(id)];
    const auto first = std::lower_bound(positions.begin(), positions.end(), next);
    tally.Add(distinct.Text(static_cast<size_t>(id)), entries[static_cast<size_t>(id)],
              positions.data() + (first - positions.begin()), positions.data() + positions.size());
  }
  if (list->Count() > 1) list->SortOnFreq();
  // Ordered by count, the rare chunks are the last ones.
  while (list->Count() > 0 && list->GetOne(list->Count() - 1).long0 < minFrequency) list->Delete(list->Count() - 1);
  return list;
}

// ---- occurrence lists ----

struct TStringlistWithListOfOccurrences::Index {
  TextTable table;  // text -> entry; the entry's count is the line's index
  int synced = 0;   // Count() when the table last matched the lines; -1: stale
};

TStringlistWithListOfOccurrences::TStringlistWithListOfOccurrences() : index_(std::make_unique<Index>()) {}

TStringlistWithListOfOccurrences::~TStringlistWithListOfOccurrences() { Clear(); }

TListOfOccurrences* TStringlistWithListOfOccurrences::GetAListOfOccurrences(int index) const {
  return index >= 0 && index < Count() ? static_cast<TListOfOccurrences*>(Objects(index)) : nullptr;
}

int TStringlistWithListOfOccurrences::IndexOfText(const std::u16string& s) {
  Index& x = *index_;
  for (bool rebuilt = false;; rebuilt = true) {
    if (x.synced != Count()) {
      x.table.Clear();
      for (int i = 0; i < Count(); ++i) {
        bool added;
        const size_t e = x.table.Find(Strings(i), added);
        if (added) x.table.SetCount(e, i);
      }
      x.synced = Count();
    }
    const size_t e = x.table.Lookup(s);
    if (e == SIZE_MAX) return -1;
    const auto i = static_cast<int>(x.table.Count(e));
    if (i < Count() && Strings(i) == s) return i;
    if (rebuilt) return -1;
    x.synced = -1;  // the lines were moved behind the index's back
  }
}

int TStringlistWithListOfOccurrences::AddOrIncOneByFreq(const std::u16string& S, int32_t fileNumber, int32_t freq) {
  int i = IndexOfText(S);
  if (i < 0) {
    auto occurrences = std::make_unique<TListOfOccurrences>();
    i = AddObject(S, occurrences.get());
    if (Objects(i) == occurrences.get()) occurrences.release();
    if (i == Count() - 1 && index_->synced == Count() - 1) {
      index_->table.SetCount(index_->table.Find(S), i);
      index_->synced = Count();
    } else {
      index_->synced = -1;
    }
  }
  TListOfOccurrences& list = *GetAListOfOccurrences(i);
  const int n = list.Count();
  // Texts are added file after file: the file, when listed, is mostly the last.
  const int at = n > 0 && list.GetADouble(n - 1).long0 == fileNumber ? n - 1 : list.LongIndexOf(fileNumber, t2_long0);
  if (at >= 0)
    list.AddToOneFreq(at, freq, t2_long1);
  else
    list.AddOne({fileNumber, freq});
  return i;
}

int32_t TStringlistWithListOfOccurrences::Repeateds() const {
  int32_t n = 0;
  for (int i = 0; i < Count(); ++i) n += GetAListOfOccurrences(i)->Count() > 1;
  return n;
}

void TStringlistWithListOfOccurrences::Delete(int index) {
  delete GetAListOfOccurrences(index);
  if (index >= 0 && index < Count()) SetObjects(index, nullptr);
  TStringList::Delete(index);
  index_->synced = -1;
}

void TStringlistWithListOfOccurrences::Clear() {
  for (int i = 0; i < Count(); ++i) delete GetAListOfOccurrences(i);
  TStringList::Clear();
  index_->table.Clear();
  index_->synced = 0;
}

void TStringlistWithListOfOccurrences::Reorder(const std::vector<int>& order) {
  std::vector<std::pair<std::u16string, void*>> lines;
  lines.reserve(order.size());
  for (int i : order) lines.emplace_back(Strings(i), Objects(i));
  TStringList::Clear();
  for (auto& [text, object] : lines) AddObject(std::move(text), object);
  index_->synced = -1;
}

namespace {

// The positions 0 .. n-1 ordered by key (descending when asked), ties by
// text descending.
template <class Key>
std::vector<int> OrderByKeyThenTextDescending(const TStringList& list, const std::vector<Key>& key, bool descending) {
  std::vector<int> order(static_cast<size_t>(list.Count()));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Key ka = key[static_cast<size_t>(a)], kb = key[static_cast<size_t>(b)];
    if (ka != kb) return descending ? ka > kb : ka < kb;
    const int c = Compare2Strings(list[a], list[b]);
    return c != 0 ? c > 0 : a < b;
  });
  return order;
}

}  // namespace

void TStringlistWithListOfOccurrences::SortAllOccurrencesFileAscending() {
  std::vector<int32_t> firstFile;
  for (int i = 0; i < Count(); ++i) firstFile.push_back(GetAListOfOccurrences(i)->GetADouble(0).long0);
  Reorder(OrderByKeyThenTextDescending(*this, firstFile, false));
}

void TStringlistWithListOfOccurrences::SortAllOccurrencesFreqDescending() {
  std::vector<int64_t> total;
  for (int i = 0; i < Count(); ++i) {
    const TListOfOccurrences& list = *GetAListOfOccurrences(i);
    int64_t sum = 0;
    for (int k = 0; k < list.Count(); ++k) sum += list.GetADouble(k).long1;
    total.push_back(sum);
  }
  Reorder(OrderByKeyThenTextDescending(*this, total, true));
}

// ---- repeated sentences ----

TRepeatedChunks::TRepeatedChunks()
    : display_index(std::make_unique<TVXLongintList>()),
      fnames(std::make_unique<TFolderEfficientFileStringlist>()),
      chunks_list(std::make_unique<TStringlistWithListOfOccurrences>()) {}

TRepeatedChunks::~TRepeatedChunks() = default;

void TRepeatedChunks::Clear() {
  if (chunks_list) chunks_list->Clear();
  if (fnames) fnames->Clear();
  if (display_index) display_index->Clear();
}

void TRepeatedChunks::SetSettings(bool includeUnterminated, int32_t tagSpan, TTellCountEvent runningTotal,
                                  TTellCountEvent overall, TTellCountEvent thisFile, int32_t minHits,
                                  int32_t minSentenceLength) {
  include_unterminated_sentences = includeUnterminated;
  tag_span = tagSpan;
  running_total_reporting = std::move(runningTotal);
  overall_reporting = std::move(overall);
  this_reporting = std::move(thisFile);
  min_hits = minHits;
  min_sentence_length = minSentenceLength;
}

int32_t TRepeatedChunks::LoadATextFile(const std::u16string& fileName) {
  std::u16string text;
  if (!fnames || !ReadTextFile(fileName, text)) return -1;
  txt = WithoutMarkup(text, u'<', u'>', tag_span);
  return fnames->AddOne(fileName);
}

void TRepeatedChunks::AddToRepeatedSentencesInTxt(int32_t fileNumber, int32_t totalFiles) {
  if (!chunks_list) throw Exception(u"list not assigned");
  processing = true;
  if (overall_reporting && totalFiles > 0) overall_reporting(Percent(fileNumber, totalFiles));
  AddedToRepeatedSentencesInTxt(fileNumber, txt);
  if (running_total_reporting) running_total_reporting(chunks_list->Count());
}

int32_t TRepeatedChunks::AddedToRepeatedSentencesInTxt(int32_t fileNumber, std::u16string_view text) {
  if (!chunks_list) throw Exception(u"chunks_list not assigned");
  const int before = chunks_list->Count();
  // The sentences first, in the order met; then all their counts in one pass.
  TextTable met;
  SubstringCounter counter;
  const int32_t length = Len(text);
  for (int32_t start = FirstValidStartOfSentence(text, 1); processing && start >= 1 && start <= length;) {
    const size_t from = static_cast<size_t>(start - 1);
    const size_t crlf = text.find(kCRLF, from);
    const auto sentences = SentencesExtractedFromParagraph(
        include_unterminated_sentences, min_sentence_length,
        TrimView(text.substr(from, (crlf == npos ? text.size() : crlf) - from)));
    for (int i = 0; i < sentences->Count(); ++i) {
      bool added;
      if ((*sentences)[i].empty()) continue;
      met.Find((*sentences)[i], added);
      if (!added) continue;
      counter.Add((*sentences)[i]);
      if (length > 100000 && this_reporting) this_reporting(Percent(start, length));
    }
    if (crlf == npos) break;
    start = FirstValidStartOfSentence(text, static_cast<int32_t>(crlf + 3));
  }
  if (met.Size() == 0) return 0;
  const std::vector<int64_t> counts = counter.Count(text);
  for (size_t k = 0; k < counts.size(); ++k)
    if (counts[k] >= min_hits)
      chunks_list->AddOrIncOneByFreq(std::u16string(met.Text(k)), fileNumber, ClampedCount(counts[k]));
  return chunks_list->Count() - before;
}

std::u16string TRepeatedChunks::GetAFilename(int i) const {
  return fnames && i >= 0 && i < fnames->Count() ? fnames->GetFullFilename(i) : std::u16string();
}

void TRepeatedChunks::SortAScendingFilenumbers() {
  if (chunks_list) chunks_list->SortAllOccurrencesFileAscending();
}

void TRepeatedChunks::SortDescendingFreq() {
  if (chunks_list) chunks_list->SortAllOccurrencesFreqDescending();
}

}  // namespace vx
