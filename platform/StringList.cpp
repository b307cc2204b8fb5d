/*
 * Keeps each line of a TStringList, its text plus an object pointer, in one vector and sends every
 * search and sort through CompareStrings. CompareStrings uses the list's own comparison or else
 * the process-wide hook held in an atomic. Add, Find and IndexOf rely on a sorted list staying in
 * CompareStrings order, so SetStrings, Insert and Move call CheckUnsorted first. Plain text and
 * delimited text both end in SetLines, which replaces the lines and, on a sorted list, reproduces
 * the order and duplicate handling of adding them one by one. Loading reads the rest of a stream,
 * decodes it and records the encoding that saving reuses.
 */
#include "platform/StringList.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <utility>

#include "platform/Collation.h"
#include "platform/FileStream.h"
#include "platform/QuickSort.h"

namespace vx {
namespace {

// Null means no hook was set, and StringListCompareHook then falls back to the locale comparison.
// It is atomic so that setting it and reading it from different threads do not race.
std::atomic<TStringCompareHook> g_compareHook{nullptr};

// A CR LF, a lone LF or a lone CR each ends a line; both steps below run so that CR LF is taken as
// one end. For "a\n\rb" the LF and the CR that follows are two ends, giving "a", "" and "b". The
// loop stops once `at` reaches the end, so a trailing line end adds no empty line and empty text
// gives no lines.
std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(u"\r\n", at), text.size());
    lines.emplace_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == u'\r') ++at;
    if (at < text.size() && text[at] == u'\n') ++at;
  }
  return lines;
}

// Space and every code unit below it, including NUL and the other control characters.
bool IsBlank(char16_t c) { return c <= u' '; }

// Wraps s in the quote and doubles each quote inside it, so e"f becomes "e""f".
std::u16string Quoted(std::u16string_view s, char16_t quote) {
  std::u16string out(1, quote);
  for (char16_t c : s) {
    out += c;
    if (c == quote) out += c;
  }
  out += quote;
  return out;
}

// The text between a quote at `at` and its closing quote (doubled quotes
// stand for one); `at` ends after the closing quote or at the end.
std::u16string ExtractQuoted(std::u16string_view text, size_t& at, char16_t quote) {
  std::u16string out;
  // Skips the opening quote.
  ++at;
  while (at < text.size()) {
    if (text[at] != quote) {
      out += text[at++];
    } else if (at + 1 < text.size() && text[at + 1] == quote) {
      out += quote;
      at += 2;
    } else {
      // A lone quote closes the item; without one the item takes the rest of the text.
      ++at;
      break;
    }
  }
  return out;
}

struct DelimitedSyntax {
  char16_t delimiter;
  char16_t quote;
  bool strict;
};

std::u16string JoinDelimited(const std::vector<std::u16string>& lines, DelimitedSyntax syntax) {
  // One empty line is written as two quotes, because empty text would read back as no lines at
  // all.
  if (lines.size() == 1 && lines[0].empty()) return std::u16string(2, syntax.quote);
  std::u16string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& s = lines[i];
    // Blanks, control characters, the quote and the delimiter force quoting. An empty line in a
    // longer list stays bare, since the delimiters around it already mark it.
    const bool quote = std::any_of(s.begin(), s.end(), [&](char16_t c) {
      return IsBlank(c) || c == syntax.quote || c == syntax.delimiter;
    });
    if (i > 0) out += syntax.delimiter;
    out += quote ? Quoted(s, syntax.quote) : s;
  }
  return out;
}

// Items are quoted or run to the delimiter (and, unless strict, to a blank);
// blanks around items are skipped unless strict; a delimiter at the very end
// gives a final empty item.
std::vector<std::u16string> SplitDelimited(std::u16string_view text, DelimitedSyntax syntax) {
  std::vector<std::u16string> items;
  size_t at = 0;
  // In strict mode nothing is skipped, so blanks stay part of the items.
  auto skipBlanks = [&] {
    if (!syntax.strict)
      while (at < text.size() && IsBlank(text[at])) ++at;
  };
  skipBlanks();
  while (at < text.size()) {
    if (text[at] == syntax.quote) {
      items.push_back(ExtractQuoted(text, at, syntax.quote));
    } else {
      // An unquoted item in non-strict mode also ends at a blank, which is then skipped, so "g h"
      // gives two items. Each pass of the outer loop moves `at` forward, so runs of control
      // characters cannot stall it.
      const size_t start = at;
      while (at < text.size() && text[at] != syntax.delimiter && (syntax.strict || !IsBlank(text[at]))) ++at;
      items.emplace_back(text.substr(start, at - start));
    }
    skipBlanks();
    // Takes one delimiter; two in a row leave an empty item between them, as in ",,".
    if (at < text.size() && text[at] == syntax.delimiter) {
      ++at;
      // Nothing follows this delimiter, and the loop would end without the last empty item: "a,"
      // gives "a" and "".
      if (at == text.size()) items.emplace_back();
      skipBlanks();
    }
  }
  return items;
}

// Reads from the stream's current position in 64 KiB chunks until Read returns zero or a negative
// count.
std::string ReadRest(TStream& stream) {
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const int64_t n = stream.Read(chunk, sizeof chunk);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

}  // namespace

// ASCII letters are folded without ICU. Surrogate halves come back unchanged, and a fold that
// lands outside the basic plane cannot fit in one unit, so the unit is kept. For example, 0x0394
// folds to 0x03B4.
char16_t FoldCaseUnit(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  const UChar32 folded = u_foldCase(c, U_FOLD_CASE_DEFAULT);
  return folded <= 0xFFFF ? static_cast<char16_t>(folded) : c;
}

std::u16string FoldCase(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = FoldCaseUnit(c);
  return out;
}

// Compares unit by unit; over a common prefix the shorter string sorts first, so "ab" comes before
// "ABC" without case sensitivity.
int OrdinalCompareStrings(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = caseSensitive ? a[i] : FoldCaseUnit(a[i]);
    const char16_t y = caseSensitive ? b[i] : FoldCaseUnit(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void SetStringListCompareHook(TStringCompareHook hook) { g_compareHook.store(hook); }

// Every comparison reads the hook anew. Changing it affects all lists at once but does not re-sort
// them, so a sorted list needs Sort before Find can rely on its order again.
TStringCompareHook StringListCompareHook() {
  const TStringCompareHook hook = g_compareHook.load();
  return hook ? hook : &LocaleCompareStrings;
}

TStringList::~TStringList() = default;

const std::u16string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)].text;
}

// Replacing the text could break a sorted list's order, so that check comes first.
void TStringList::SetStrings(int index, const std::u16string& s) {
  CheckUnsorted();
  CheckIndex(index);
  items_[static_cast<size_t>(index)].text = s;
}

void* TStringList::Objects(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetObjects(int index, void* object) {
  CheckIndex(index);
  items_[static_cast<size_t>(index)].object = object;
}

void TStringList::CheckUnsorted() const {
  if (sorted_) throw EStringListError(u"Operation not allowed on sorted list");
}

void TStringList::InsertItem(int index, Item item) { items_.insert(items_.begin() + index, std::move(item)); }

int TStringList::Add(const std::u16string& s) { return AddObject(std::u16string(s), nullptr); }

int TStringList::AddObject(const std::u16string& s, void* object) { return AddObject(std::u16string(s), object); }

int TStringList::Add(std::u16string&& s) { return AddObject(std::move(s), nullptr); }

int TStringList::AddObject(std::u16string&& s, void* object) {
  // Starts at the end, which appends. On a sorted list Find replaces it with the first position
  // not before s, which is the first equal line when one exists. Under dupIgnore that index is
  // returned and nothing is added; under dupAccept the new line goes ahead of its equals.
  int index = Count();
  if (sorted_ && Find(s, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError(u"String list does not allow duplicates");
  }
  InsertItem(index, {std::move(s), object});
  return index;
}

void TStringList::AddStrings(const TStringList& other) {
  // Appending to items_ while iterating over it would invalidate the loop, so a copy of this list
  // is added instead.
  if (&other == this) {
    const TStringList copy(other);
    AddStrings(copy);
    return;
  }
  for (const Item& item : other.items_) AddObject(item.text, item.object);
}

void TStringList::Insert(int index, const std::u16string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::u16string& s, void* object) {
  CheckUnsorted();
  // Count() itself is allowed and appends.
  if (index < 0 || index > Count()) throw EListError(index);
  InsertItem(index, {s, object});
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
}

void TStringList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckUnsorted();
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  // The line is taken out first, so newIndex is its position in the final list: Move(2, 0) on c,
  // b, a, b gives a, c, b, b.
  Item item = std::move(items_[static_cast<size_t>(curIndex)]);
  items_.erase(items_.begin() + curIndex);
  InsertItem(newIndex, std::move(item));
}

void TStringList::Clear() { items_.clear(); }

void TStringList::Assign(const TStringList& other) {
  if (&other != this) TStringList::operator=(other);
}

int TStringList::IndexOf(std::u16string_view s) const {
  // On a sorted list Find gives the first equal line. Otherwise a linear scan uses the same
  // CompareStrings, so "B" finds "b" unless the list is case-sensitive.
  if (sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(items_[static_cast<size_t>(i)].text, s) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const void* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].object == object) return i;
  return -1;
}

bool TStringList::Find(std::u16string_view s, int& index) const {
  // An equal line also moves hi down, so lo settles on the first equal line rather than any of
  // them. That line is always probed on the way, so found is set whenever an equal line exists.
  // For apple, Fig, PEAR, pear and "banana", the search probes Fig, then apple, and ends with
  // index 1.
  int lo = 0;
  int hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = CompareStrings(items_[static_cast<size_t>(mid)].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      found = found || c == 0;
    }
  }
  index = lo;
  return found;
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Sorts before setting the flag. Clearing the flag keeps the current order, and duplicates
  // already present stay.
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == caseSensitive_) return;
  caseSensitive_ = caseSensitive;
  // An order built under the old case rule may not hold under the new one, so a sorted list is
  // re-sorted.
  if (sorted_) Sort();
}

void TStringList::SetCompareProc(TCompareProc compare) {
  compare_ = std::move(compare);
  if (sorted_) Sort();
}

int TStringList::CompareStrings(std::u16string_view a, std::u16string_view b) const {
  // The list's own comparison, when set, takes precedence over the process-wide hook.
  return compare_ ? compare_(a, b, caseSensitive_) : StringListCompareHook()(a, b, caseSensitive_);
}

void TStringList::Sort() {
  // The lambda has no captures, so it converts to the plain function pointer that
  // TStringListSortCompare is; it reaches CompareStrings through its list argument.
  CustomSort([](TStringList& list, int i, int j) { return list.CompareStrings(list[i], list[j]); });
}

void TStringList::CustomSort(TStringListSortCompare compare) {
  // QuickSort sees only indices: it compares through `compare` and moves items through the swap
  // callback.
  detail::QuickSort(
      Count(), [&](int i, int j) { return compare(*this, i, j); },
      [&](int i, int j) { std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]); });
}

void TStringList::SetLines(std::vector<std::u16string> lines) {
  items_.clear();
  // An unsorted list takes the lines as they are, duplicates included.
  if (!sorted_) {
    items_.reserve(lines.size());
    for (std::u16string& line : lines) items_.push_back({std::move(line), nullptr});
    return;
  }
  // Sorting all lines at once gives the order that adding them one by one
  // would: among equal lines the first added is kept (dupIgnore) or the last
  // added comes first (dupAccept, which inserts ahead of equal lines).
  std::vector<int> order(lines.size());
  // Sorts indices rather than strings so that ties can be broken by input position. This makes the
  // order total and independent of how QuickSort treats equal elements.
  std::iota(order.begin(), order.end(), 0);
  const bool newestFirst = duplicates_ == dupAccept;
  auto line = [&](int i) -> const std::u16string& { return lines[static_cast<size_t>(order[static_cast<size_t>(i)])]; };
  detail::QuickSort(
      static_cast<int>(order.size()),
      [&](int i, int j) {
        const int c = CompareStrings(line(i), line(j));
        if (c != 0) return c;
        // Normally the earlier input comes first; under dupAccept the later input does, and an
        // index compared with itself gives 0. Under dupAccept, case-insensitive, the input b, B, a
        // sorts to a, B, b.
        const int tie = order[static_cast<size_t>(i)] < order[static_cast<size_t>(j)] ? -1 : 1;
        return order[static_cast<size_t>(i)] == order[static_cast<size_t>(j)] ? 0 : (newestFirst ? -tie : tie);
      },
      [&](int i, int j) { std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]); });
  for (int k : order) {
    std::u16string& s = lines[static_cast<size_t>(k)];
    // Equal lines are adjacent after the sort, so comparing with the last kept line finds every
    // duplicate; dupError throws at the first one. Under dupIgnore, b, B, a gives a, b.
    if (!newestFirst && !items_.empty() && CompareStrings(items_.back().text, s) == 0) {
      if (duplicates_ == dupError) throw EStringListError(u"String list does not allow duplicates");
      continue;
    }
    items_.push_back({std::move(s), nullptr});
  }
}

std::u16string TStringList::Text() const {
  // Every line, the last included, gets CR LF, so an empty list gives empty text.
  std::u16string text;
  for (const Item& item : items_) {
    text += item.text;
    text += u"\r\n";
  }
  return text;
}

void TStringList::SetText(std::u16string_view text) { SetLines(SplitLines(text)); }

std::u16string TStringList::DelimitedText() const {
  std::vector<std::u16string> lines;
  for (const Item& item : items_) lines.push_back(item.text);
  // Uses the list's own delimiter, quote and strictness, whereas CommaText fixes them to ",", '"'
  // and non-strict.
  return JoinDelimited(lines, {delimiter_, quoteChar_, strictDelimiter_});
}

void TStringList::SetDelimitedText(std::u16string_view text) {
  SetLines(SplitDelimited(text, {delimiter_, quoteChar_, strictDelimiter_}));
}

std::u16string TStringList::CommaText() const {
  std::vector<std::u16string> lines;
  for (const Item& item : items_) lines.push_back(item.text);
  return JoinDelimited(lines, {u',', u'"', false});
}

void TStringList::SetCommaText(std::u16string_view text) { SetLines(SplitDelimited(text, {u',', u'"', false})); }

std::u16string TStringList::Names(int index) const {
  const std::u16string& s = Strings(index);
  // Only the first separator splits, so "Size=a=b" has the name "Size" and the value "a=b"; a line
  // without a separator has an empty name and value.
  const size_t at = s.find(nameValueSeparator_);
  return at == std::u16string::npos ? std::u16string() : s.substr(0, at);
}

std::u16string TStringList::ValueFromIndex(int index) const {
  const std::u16string& s = Strings(index);
  const size_t at = s.find(nameValueSeparator_);
  return at == std::u16string::npos ? std::u16string() : s.substr(at + 1);
}

// A linear scan even on a sorted list. Lines without the separator never match, and names compare
// by CompareStrings, so "size" finds "Size" by default.
int TStringList::IndexOfName(std::u16string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::u16string_view s = items_[static_cast<size_t>(i)].text;
    const size_t at = s.find(nameValueSeparator_);
    if (at != std::u16string_view::npos && CompareStrings(s.substr(0, at), name) == 0) return i;
  }
  return -1;
}

std::u16string TStringList::Values(std::u16string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::u16string() : ValueFromIndex(index);
}

void TStringList::SetValues(std::u16string_view name, std::u16string_view value) {
  const int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  // The name is written as given, so setting "colour" turns "Colour=red" into "colour=blue".
  std::u16string line(name);
  line += nameValueSeparator_;
  line += value;
  // On an unsorted list the line is replaced in place and keeps its position. On a sorted list it
  // is deleted and added again so that it lands in order.
  if (index >= 0 && !sorted_) {
    items_[static_cast<size_t>(index)].text = std::move(line);
    return;
  }
  if (index >= 0) Delete(index);
  Add(line);
}

void TStringList::LoadFromStream(TStream& stream) {
  // DecodeText reports the encoding it recognised through `found`, which starts as teAnsi. SetText
  // runs before encoding_ is set, so if it throws, the old encoding remains.
  TTextEncoding found = teAnsi;
  const std::u16string text = DecodeText(ReadRest(stream), &found);
  SetText(text);
  encoding_ = found;
}

void TStringList::LoadFromStream(TStream& stream, TTextEncoding encoding) {
  SetText(DecodeTextAs(ReadRest(stream), encoding));
  encoding_ = encoding;
}

void TStringList::LoadFromFile(const std::u16string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TStringList::LoadFromFile(const std::u16string& fileName, TTextEncoding encoding) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file, encoding);
}

// Without an explicit encoding, saving uses Encoding(), so a loaded file is written back in the
// encoding it was read with.
void TStringList::SaveToStream(TStream& stream) const { SaveToStream(stream, encoding_); }

void TStringList::SaveToStream(TStream& stream, TTextEncoding encoding) const {
  const std::string bytes = EncodeText(Text(), encoding, writeBOM_);
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TStringList::SaveToFile(const std::u16string& fileName) const { SaveToFile(fileName, encoding_); }

void TStringList::SaveToFile(const std::u16string& fileName, TTextEncoding encoding) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file, encoding);
  file.FlushBuffer();
}

}  // namespace vx
