#pragma once
// A pointer list that sorts itself on up to three keys, each ascending or
// descending, yielding to the host once per partition pass.
//
// The list does not know its items. A derived list overrides SetBase (keep
// the base item's key for the current level) and passes a comparison that
// compares that base with one item: negative when the base orders before the
// item, zero when equal on the current key, positive when it orders after.
// The level now being sorted is current_sort_rec.current_sort_doing and the
// key selector current_sort_rec.current_sort_var; selectors are opaque here.
//
// With the direction flag of a level false the level sorts ascending, with
// it true descending.
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/Export.h"
#include "platform/List.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

enum Tsort_num : uint8_t { sort_first_sort = 0, sort_second_sort = 1, sort_third_sort = 2 };

using TAscendingSort = std::array<bool, 3>;

struct TCurrentSortRec {
  Tsort_num current_sort_doing = sort_first_sort;
  int32_t current_sort_var = 0;
};

class VX_EXPORT T3SortYieldingList : public TList {
 public:
  T3SortYieldingList() = default;

  // True while a public sort runs; a sort asked for meanwhile is ignored.
  bool BusySorting = false;
  TCurrentSortRec current_sort_rec;
  // Set by every sort that partitions anything; never reset here.
  bool sorted = false;
  // Index of the item being compared with the base, set before each comparison.
  int32_t comparison_itemnum = 0;
  // Index at which the current base item was taken.
  int32_t base_itemnum = 0;

  void SetAscending(bool first, bool second, bool third);
  void SetSortToAscend(Tsort_num level, bool value);
  bool Ascending(Tsort_num level) const { return fAscending[level]; }
  // Inverts the first level's flag and returns its new value.
  bool ToggledMainSortAscending();
  // The comparison negated when the current level's flag is true.
  int32_t AscendingSwapped(int32_t comparison) const;
  // Clamps Start up to 0 and Finish down to Count-1; true when Start < Finish.
  bool CheckStartAndFinish(int32_t& start, int32_t& finish) const;

  // Public sorts; the forms without Start and Finish sort the whole list.
  virtual void DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                             int32_t finish);
  virtual void DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar);
  virtual void DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                             int32_t sortVarSecond, int32_t start, int32_t finish);
  virtual void DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                             int32_t sortVarSecond);
  virtual void DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                             int32_t sortVarSecond, int32_t sortVarThird, int32_t start, int32_t finish);
  virtual void DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                             int32_t sortVarSecond, int32_t sortVarThird);

  // Sorts Start .. Finish on one key at the current level.
  virtual void DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                              int32_t finish);
  // Remembers the base item (and its key for SortVar) for the comparisons
  // that follow; empty here.
  virtual void SetBase(void* item, int32_t sortVar);

  // Sorts each run of items equal on the first key (at the current level) by
  // the second key, at the next level.
  void DoNextSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst, int32_t sortVarSecond,
                  int32_t start, int32_t finish);
  // The partitioning sort of L .. R on the current level.
  void TempQuickSort(int32_t sortVar, int32_t l, int32_t r, const TCompareFunctOfObject& compare);

 protected:
  TAscendingSort fAscending{false, false, false};

  // The sorting steps, written once for any comparer. A comparer offers
  // SetBase(item, sortVar), Compare(item) and PrivateSort(sortVar, start,
  // finish) (one key at the current level over a range). The sorts above use
  // one built on the comparison function and the virtual SetBase and
  // DoAPrivateSort; T3SortTypedList uses one that calls its derived list's
  // own members directly. Both make the same comparisons in the same order.

  // A public sort on the first `levels` (1 to 3) of the keys first, second, third.
  template <class Comparer>
  void SortByKeys(const Comparer& comparer, int levels, int32_t first, int32_t second, int32_t third,
                  int32_t start, int32_t finish);
  template <class Comparer>
  void NextSortWith(const Comparer& comparer, int32_t sortVarFirst, int32_t sortVarSecond, int32_t start,
                    int32_t finish);
  template <class Comparer>
  void QuickSortWith(const Comparer& comparer, int32_t sortVar, int32_t l, int32_t r);

 private:
  // How many entries ahead of a scan the item an entry refers to is fetched
  // into the cache, so that comparisons rarely wait for memory.
  static constexpr int32_t kPrefetchDistance = 16;
  // Calls action(c, i) for every run c .. i (c < i) of items equal to the
  // item at c on sortVar at the current level, scanning start .. finish.
  template <class Comparer, class Action>
  void ForEachRunWith(const Comparer& comparer, int32_t sortVar, int32_t start, int32_t finish,
                      const Action& action);
  // The entry array, after checking that first .. last lies in the list
  // (EListError otherwise).
  void** CheckedEntries(int32_t first, int32_t last);
  // Runs body as a public sort: ignored while busy, busy flag restored
  // however the body ends.
  void GuardedSort(int32_t start, int32_t finish, const std::function<void(int32_t, int32_t)>& body);
};

// The same list with yielding switched off while it sorts.
class VX_EXPORT T3SortNonYieldingList : public T3SortYieldingList {
 public:
  void DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                      int32_t finish) override;
};

// A sortable list whose derived class supplies its comparison as its own
// members, called directly: Derived::SetBase (as above) and a non-virtual
// `int32_t Compare(void* item)` under the same contract as the comparison
// function. The sorts without a comparison function use them; the order they
// give, the yields, the re-entry guard and the state kept are those of the
// sorts with a function that calls Compare, which stay available. These sorts
// do not go through the virtual DoAPrivateSort.
//
//   class Lines final : public T3SortTypedList<Lines> {  // final: SetBase is called directly
//    public:
//     void SetBase(void* item, int32_t sortVar) override { base = Key(item, sortVar); }
//     int32_t Compare(void* item) { return CompareLongints(base, Key(item, current_sort_rec.current_sort_var)); }
//     ...
//   };
//   lines.DoATrebleSort(0, 1, 2);
template <class Derived>
class T3SortTypedList : public T3SortYieldingList {
 public:
  using T3SortYieldingList::DoADoubleSort;
  using T3SortYieldingList::DoASingleSort;
  using T3SortYieldingList::DoATrebleSort;

  void DoASingleSort(int32_t sortVar, int32_t start, int32_t finish) {
    SortByKeys(DirectComparer{Self()}, 1, sortVar, sortVar, sortVar, start, finish);
  }
  void DoASingleSort(int32_t sortVar) { DoASingleSort(sortVar, 0, Count() - 1); }
  void DoADoubleSort(int32_t sortVarFirst, int32_t sortVarSecond, int32_t start, int32_t finish) {
    SortByKeys(DirectComparer{Self()}, 2, sortVarFirst, sortVarSecond, sortVarSecond, start, finish);
  }
  void DoADoubleSort(int32_t sortVarFirst, int32_t sortVarSecond) {
    DoADoubleSort(sortVarFirst, sortVarSecond, 0, Count() - 1);
  }
  void DoATrebleSort(int32_t sortVarFirst, int32_t sortVarSecond, int32_t sortVarThird, int32_t start,
                     int32_t finish) {
    SortByKeys(DirectComparer{Self()}, 3, sortVarFirst, sortVarSecond, sortVarThird, start, finish);
  }
  void DoATrebleSort(int32_t sortVarFirst, int32_t sortVarSecond, int32_t sortVarThird) {
    DoATrebleSort(sortVarFirst, sortVarSecond, sortVarThird, 0, Count() - 1);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  struct DirectComparer {
    Derived& list;
    // Direct only in a final class: otherwise a further override must win,
    // as it does in the sorts with a comparison function.
    void SetBase(void* item, int32_t sortVar) const {
      if constexpr (std::is_final_v<Derived>)
        list.Derived::SetBase(item, sortVar);
      else
        list.SetBase(item, sortVar);
    }
    int32_t Compare(void* item) const { return list.Compare(item); }
    void PrivateSort(int32_t sortVar, int32_t start, int32_t finish) const {
      list.sorted = true;
      list.current_sort_rec.current_sort_var = sortVar;
      list.QuickSortWith(*this, sortVar, start, finish);
    }
  };
};

template <class Comparer>
void T3SortYieldingList::SortByKeys(const Comparer& comparer, int levels, int32_t first, int32_t second,
                                    int32_t third, int32_t start, int32_t finish) {
  GuardedSort(start, finish, [&](int32_t s, int32_t f) {
    current_sort_rec.current_sort_doing = sort_first_sort;
    comparer.PrivateSort(first, s, f);
    if (levels < 2) return;
    NextSortWith(comparer, first, second, s, f);
    if (levels < 3 || second == third) return;
    // The third key orders runs of equal second key only inside a run of
    // equal first key, so a run never spans two first-key groups.
    current_sort_rec.current_sort_var = first;
    ForEachRunWith(comparer, first, s, f, [&](int32_t c, int32_t i) {
      current_sort_rec.current_sort_doing = sort_second_sort;
      NextSortWith(comparer, second, third, c, i);
      current_sort_rec.current_sort_doing = sort_first_sort;
      current_sort_rec.current_sort_var = first;
    });
  });
}

template <class Comparer, class Action>
void T3SortYieldingList::ForEachRunWith(const Comparer& comparer, int32_t sortVar, int32_t start,
                                        int32_t finish, const Action& action) {
  // The entries are read directly; the bounds are checked once up front and
  // again after each action, whose sorts yield to a host that may change the list.
  void** items = CheckedEntries(start, finish);
  int32_t c = start;
  for (;;) {
    base_itemnum = c;
    comparer.SetBase(items[c], sortVar);
    int32_t i = c;
    while (i + 1 <= finish) {
      if (i + kPrefetchDistance <= finish) __builtin_prefetch(items[i + kPrefetchDistance]);
      comparison_itemnum = i + 1;
      if (comparer.Compare(items[i + 1]) != 0) break;
      ++i;
    }
    if (c < i) {
      action(c, i);
      items = CheckedEntries(start, finish);
    } else {
      i = c + 1;
    }
    if (i >= finish) return;
    c = i;
  }
}

template <class Comparer>
void T3SortYieldingList::NextSortWith(const Comparer& comparer, int32_t sortVarFirst, int32_t sortVarSecond,
                                      int32_t start, int32_t finish) {
  const Tsort_num level = current_sort_rec.current_sort_doing;
  if (sortVarFirst == sortVarSecond || level >= sort_third_sort) return;
  if (!CheckStartAndFinish(start, finish)) return;
  current_sort_rec.current_sort_var = sortVarFirst;
  ForEachRunWith(comparer, sortVarFirst, start, finish, [&](int32_t c, int32_t i) {
    current_sort_rec.current_sort_doing = static_cast<Tsort_num>(level + 1);
    current_sort_rec.current_sort_var = sortVarSecond;
    comparer.PrivateSort(sortVarSecond, c, i);
    current_sort_rec.current_sort_doing = level;
    current_sort_rec.current_sort_var = sortVarFirst;
  });
}

template <class Comparer>
void T3SortYieldingList::QuickSortWith(const Comparer& comparer, int32_t sortVar, int32_t l, int32_t r) {
  // Hoare partitioning around the item taken as base at the middle, down to
  // ranges of two items: items equal on the key end in the order that this
  // partitioning gives, which users see in sorted result lists, so no other
  // method takes over short ranges. The scans stay inside l .. r even for a
  // comparison that is not a consistent order (for a consistent one the
  // bounds never cut a scan short). The two sides of a pass are disjoint, so
  // sorting the smaller by recursion and the larger by the loop gives the
  // same permutation and the same passes as sorting the left one first,
  // with a logarithmic stack. Entries are read and swapped directly, with
  // the bounds checked after each yield (the host may change the list).
  while (l < r) {
    MyYieldProcess();
    void** const items = CheckedEntries(l, r);
    const bool descending = fAscending[current_sort_rec.current_sort_doing];
    int32_t i = l;
    int32_t j = r;
    base_itemnum = l + (r - l) / 2;
    comparer.SetBase(items[base_itemnum], sortVar);
    auto compared = [&](int32_t k) {
      comparison_itemnum = k;
      const int32_t c = comparer.Compare(items[k]);
      return descending ? -static_cast<int64_t>(c) : static_cast<int64_t>(c);
    };
    do {
      // The base orders after the item: the left scan moves on.
      while (i < r) {
        if (i + kPrefetchDistance <= r) __builtin_prefetch(items[i + kPrefetchDistance]);
        if (compared(i) <= 0) break;
        ++i;
      }
      while (j > l) {
        if (j - kPrefetchDistance >= l) __builtin_prefetch(items[j - kPrefetchDistance]);
        if (compared(j) >= 0) break;
        --j;
      }
      if (i <= j) {
        if (i != j) std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - l < r - i) {
      if (l < j) QuickSortWith(comparer, sortVar, l, j);
      l = i;
    } else {
      if (i < r) QuickSortWith(comparer, sortVar, i, r);
      r = j;
    }
  }
}

}  // namespace vx
