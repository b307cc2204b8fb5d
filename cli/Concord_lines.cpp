/*
 * Turns a user's sort keys text into sort levels and back, builds each concordance line's
 * collation keys from the words those levels name, sorts the lines through the suite's typed
 * sortable list, and cuts the text on each side of a hit to fit terminal columns. ParseSortKeys
 * yields the keys that both SetSortKeys and SortConcordLines read, so every line needs SetSortKeys
 * with the same keys before the sort. Column counting walks UTF-16 one code point at a time,
 * joining surrogate pairs, and ShownColumns and KwicParts share that width rule.
 */
#include "cli/Concord_lines.h"

#include <cctype>

#include "platform/Collation.h"
#include "platform/DisplayWidth.h"
#include "runtime1/lists/Sortablelists.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx::cli {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point that ends just before `end` (a pair read whole) and its length in units.
char32_t CodePointBefore(std::u16string_view text, size_t end, size_t& units) {
  const char16_t c = text[end - 1];
  // Needs end ≥ 1. A low surrogate is joined only when a high one stands just before it: D835 DC9C
  // gives 0x10000 + (0x35 << 10) + 0x9C = U+1D49C with units 2, while a lone DC9C comes back as
  // itself with units 1.
  if (IsLow(c) && end >= 2 && IsHigh(text[end - 2])) {
    units = 2;
    return 0x10000 + ((static_cast<char32_t>(text[end - 2]) - 0xD800) << 10) + (c - 0xDC00);
  }
  units = 1;
  return c;
}

char32_t CodePointAt(std::u16string_view text, size_t at, size_t& units) {
  const char16_t c = text[at];
  // The forward mirror of CodePointBefore; needs at < text.size(), and a high surrogate in the
  // last unit stays a lone unit.
  if (IsHigh(c) && at + 1 < text.size() && IsLow(text[at + 1])) {
    units = 2;
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[at + 1] - 0xDC00);
  }
  units = 1;
  return c;
}

// Columns of one code point as the command shows it: a control character
// below U+0020 as a space, a lone surrogate as one replacement character.
int Columns(char32_t c) { return c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) ? 1 : CodePointDisplayWidth(c); }

// The concordance lines as the suite's sortable list: sort var n is the
// n-th key; the last level breaks ties by the order of finding, in that
// order whichever the direction.
class TConcordLineList final : public T3SortTypedList<TConcordLineList> {
 public:
  // lastVar is the index of the last sort level in use, keys.size() - 1; only that level falls
  // back to the order of finding.
  explicit TConcordLineList(int32_t lastVar) : lastVar_(lastVar) {}
  // The item the list compares the others against; the sort variable is not needed because Compare
  // reads the current level from current_sort_rec.
  void SetBase(void* item, int32_t sortVar) override {
    base_ = static_cast<const TConcordLine*>(item);
    (void)sortVar;
  }
  int32_t Compare(void* item) const {
    const auto* other = static_cast<const TConcordLine*>(item);
    const int32_t var = current_sort_rec.current_sort_var;
    const int c = base_->keys[static_cast<size_t>(var)].compare(other->keys[static_cast<size_t>(var)]);
    // On an earlier level an equal key returns 0, leaving the tie to the next level; any result is
    // folded to -1, 0 or 1.
    if (c != 0 || var != lastVar_) return (c > 0) - (c < 0);
    const int32_t order = CompareInt64s(base_->sequence, other->sequence);
    // The tie result's sign follows the level's direction as Ascending reports it, so that equal
    // lines come out in order of finding in either direction.
    return Ascending(static_cast<Tsort_num>(var)) ? -order : order;
  }

 private:
  int32_t lastVar_;
  const TConcordLine* base_ = nullptr;
};

}  // namespace

bool ParseSortKeys(std::string_view text, std::vector<TSortKey>& keys) {
  keys.clear();
  size_t at = 0;
  // Splits at every comma, so an empty piece, as in "L1," or "", is refused; after the last piece
  // at becomes text.size() + 1, which ends the loop.
  while (at <= text.size()) {
    size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view k = text.substr(at, comma - at);
    TSortKey key;
    // Only one trailing '-' is taken, so "L1--" leaves "L1-", which fails the length checks below.
    if (!k.empty() && k.back() == '-') {
      key.descending = true;
      k.remove_suffix(1);
    }
    const char side = k.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
    if (k.size() == 1 && side == 'C') {
      key.key = cs_centre;
    } else if (k.size() == 2 && (side == 'L' || side == 'R') && k[1] >= '1' && k[1] <= '5') {
      const int n = k[1] - '0';
      // Levels sit in order around cs_centre, so L3 is cs_centre - 3 (cs_left3) and R4 is
      // cs_centre + 4.
      key.key = static_cast<concordance_sort_type>(side == 'L' ? cs_centre - n : cs_centre + n);
    } else {
      return false;
    }
    keys.push_back(key);
    // A fourth key fails here, as soon as it has been pushed.
    if (keys.size() > kMaxSortKeys) return false;
    at = comma + 1;
  }
  return !keys.empty();
}

std::string SortKeysText(const std::vector<TSortKey>& keys) {
  std::string text;
  for (const TSortKey& k : keys) {
    if (!text.empty()) text += ',';
    const int offset = static_cast<int>(k.key) - static_cast<int>(cs_centre);
    // The offset from cs_centre goes back out as side and distance, in upper case whatever case
    // was read: "r2-" comes back as "R2-".
    text += offset == 0 ? std::string("C") : (offset < 0 ? "L" : "R") + std::to_string(offset < 0 ? -offset : offset);
    if (k.descending) text += '-';
  }
  return text;
}

std::u16string_view SortWord(concordance_sort_type key, std::u16string_view hitWord,
                             const std::vector<std::u16string_view>& before,
                             const std::vector<std::u16string_view>& after) {
  const int offset = static_cast<int>(key) - static_cast<int>(cs_centre);
  if (offset == 0) return hitWord;
  const auto& side = offset < 0 ? before : after;
  // Offset -2 picks before[1] (L2); when the side holds fewer words than the distance the result
  // is an empty view.
  const size_t n = static_cast<size_t>(offset < 0 ? -offset : offset);
  return n <= side.size() ? side[n - 1] : std::u16string_view{};
}

void SetSortKeys(TConcordLine& line, const std::vector<TSortKey>& keys, uint32_t lcid, bool caseSensitive,
                 std::u16string_view hitWord, const std::vector<std::u16string_view>& before,
                 const std::vector<std::u16string_view>& after) {
  // Only the first keys.size() slots are filled. The collation call gets !caseSensitive, so when
  // the search ignores case, "b" and "B" can get equal keys and leave their order to later levels
  // or the order of finding.
  for (size_t k = 0; k < keys.size() && k < kMaxSortKeys; ++k)
    line.keys[k] = CollationSortKey(lcid, !caseSensitive, SortWord(keys[k].key, hitWord, before, after));
}

void SortConcordLines(std::vector<std::unique_ptr<TConcordLine>>& lines, const std::vector<TSortKey>& keys) {
  // With no keys or fewer than two lines, the vector is left as it is.
  if (keys.empty() || lines.size() < 2) return;
  TConcordLineList list(static_cast<int32_t>(keys.size()) - 1);
  // The list takes the raw pointers; until the last loop the vector holds only null unique_ptrs.
  for (auto& line : lines) list.Add(line.release());
  auto descending = [&](size_t k) { return k < keys.size() && keys[k].descending; };
  // Levels past keys.size() get false.
  list.SetAscending(descending(0), descending(1), descending(2));
  // The sort called matches the number of levels: one, two or three.
  if (keys.size() == 1) list.DoASingleSort(0);
  else if (keys.size() == 2) list.DoADoubleSort(0, 1);
  else list.DoATrebleSort(0, 1, 2);
  // Ownership returns to the vector in the list's sorted order; the list holds exactly the lines
  // the vector gave it.
  for (int i = 0; i < list.Count(); ++i) lines[static_cast<size_t>(i)].reset(static_cast<TConcordLine*>(list.Items(i)));
}

// Each code point counts by Columns: "a", a tab, a wide CJK character, "e" and a combining acute
// give 1 + 1 + 2 + 1 + 0 = 5.
size_t ShownColumns(std::u16string_view text) {
  size_t columns = 0;
  for (size_t at = 0, units = 0; at < text.size(); at += units)
    columns += static_cast<size_t>(Columns(CodePointAt(text, at, units)));
  return columns;
}

TKwicParts KwicParts(std::u16string_view text, size_t hitStart, size_t hitEnd, size_t columns) {
  // Out-of-range positions are clamped so that hitStart ≤ hitEnd ≤ text.size(); the returned views
  // point into text, which must outlive them.
  hitStart = std::min(hitStart, text.size());
  hitEnd = std::min(std::max(hitEnd, hitStart), text.size());
  // Leftwards: whole characters while they fit; marks are taken with the
  // character they sit on, or dropped with it.
  size_t left = hitStart, used = 0, pendingMarks = hitStart;
  while (left > 0) {
    size_t units = 0;
    const int w = Columns(CodePointBefore(text, left, units));
    if (used + static_cast<size_t>(w) > columns) break;
    used += static_cast<size_t>(w);
    left -= units;
    // pendingMarks is where the last character taken with a width begins; zero-width marks always
    // fit and carry left past it.
    if (w > 0) pendingMarks = left;
  }
  // Marks whose base character did not fit are given back. With "xe" plus a combining acute before
  // the hit and 0 columns, the mark is taken and e is not, so left returns to the hit. At the
  // text's start there is no base to wait for, so leading marks stay.
  if (left < pendingMarks && left > 0) left = pendingMarks;
  // Rightwards: characters while they fit, then the marks on the last one.
  size_t right = hitEnd;
  used = 0;
  while (right < text.size()) {
    size_t units = 0;
    const int w = Columns(CodePointAt(text, right, units));
    // Zero-width units never stop the walk, so marks on the last character that fits are taken
    // even when every column is used.
    if (w > 0 && used + static_cast<size_t>(w) > columns) break;
    used += static_cast<size_t>(w);
    right += units;
  }
  // The hit itself, hitStart..hitEnd, is in neither part.
  return {text.substr(left, hitStart - left), text.substr(hitEnd, right - hitEnd)};
}

}  // namespace vx::cli
