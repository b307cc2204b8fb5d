#include "runtime1/lists/Sortablelists.h"

#include <algorithm>
#include <utility>

namespace vx {

void T3SortYieldingList::SetAscending(bool first, bool second, bool third) { fAscending = {first, second, third}; }

void T3SortYieldingList::SetSortToAscend(Tsort_num level, bool value) {
  if (level <= sort_third_sort) fAscending[level] = value;
}

bool T3SortYieldingList::ToggledMainSortAscending() {
  fAscending[sort_first_sort] = !fAscending[sort_first_sort];
  return fAscending[sort_first_sort];
}

int32_t T3SortYieldingList::AscendingSwapped(int32_t comparison) const {
  // Negated in 64 bits so that the lowest value does not overflow.
  if (!fAscending[current_sort_rec.current_sort_doing]) return comparison;
  return static_cast<int32_t>(std::clamp<int64_t>(-int64_t{comparison}, INT32_MIN, INT32_MAX));
}

bool T3SortYieldingList::CheckStartAndFinish(int32_t& start, int32_t& finish) const {
  start = std::max(start, 0);
  finish = std::min(finish, Count() - 1);
  return start < finish;
}

void T3SortYieldingList::SetBase(void* /*item*/, int32_t /*sortVar*/) {}

void** T3SortYieldingList::CheckedEntries(int32_t last) {
  (void)Items(last);  // raises EListError when the list no longer reaches last
  return List();
}

void T3SortYieldingList::GuardedSort(int32_t start, int32_t finish,
                                     const std::function<void(int32_t, int32_t)>& body) {
  if (BusySorting) return;
  BusySorting = true;
  struct Reset {
    bool& busy;
    ~Reset() { busy = false; }
  } reset{BusySorting};
  if (CheckStartAndFinish(start, finish)) body(start, finish);
}

void T3SortYieldingList::DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                       int32_t finish) {
  GuardedSort(start, finish, [&](int32_t s, int32_t f) {
    current_sort_rec.current_sort_doing = sort_first_sort;
    DoAPrivateSort(compare, sortVar, s, f);
  });
}

void T3SortYieldingList::DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar) {
  DoASingleSort(compare, sortVar, 0, Count() - 1);
}

void T3SortYieldingList::DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t start, int32_t finish) {
  GuardedSort(start, finish, [&](int32_t s, int32_t f) {
    current_sort_rec.current_sort_doing = sort_first_sort;
    DoAPrivateSort(compare, sortVarFirst, s, f);
    DoNextSort(compare, sortVarFirst, sortVarSecond, s, f);
  });
}

void T3SortYieldingList::DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond) {
  DoADoubleSort(compare, sortVarFirst, sortVarSecond, 0, Count() - 1);
}

void T3SortYieldingList::DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t sortVarThird, int32_t start,
                                       int32_t finish) {
  GuardedSort(start, finish, [&](int32_t s, int32_t f) {
    current_sort_rec.current_sort_doing = sort_first_sort;
    DoAPrivateSort(compare, sortVarFirst, s, f);
    DoNextSort(compare, sortVarFirst, sortVarSecond, s, f);
    if (sortVarSecond == sortVarThird) return;
    // The third key orders runs of equal second key only inside a run of
    // equal first key, so a run never spans two first-key groups.
    current_sort_rec.current_sort_var = sortVarFirst;
    ForEachRun(compare, sortVarFirst, s, f, [&](int32_t c, int32_t i) {
      current_sort_rec.current_sort_doing = sort_second_sort;
      DoNextSort(compare, sortVarSecond, sortVarThird, c, i);
      current_sort_rec.current_sort_doing = sort_first_sort;
      current_sort_rec.current_sort_var = sortVarFirst;
    });
  });
}

void T3SortYieldingList::DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t sortVarThird) {
  DoATrebleSort(compare, sortVarFirst, sortVarSecond, sortVarThird, 0, Count() - 1);
}

void T3SortYieldingList::DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                        int32_t finish) {
  sorted = true;
  current_sort_rec.current_sort_var = sortVar;
  TempQuickSort(sortVar, start, finish, compare);
}

void T3SortYieldingList::ForEachRun(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                    int32_t finish, const std::function<void(int32_t, int32_t)>& action) {
  // The entries are read directly; the bounds are checked once up front and
  // again after each action, whose sorts yield to a host that may change the list.
  void** items = CheckedEntries(finish);
  int32_t c = start;
  for (;;) {
    base_itemnum = c;
    SetBase(items[c], sortVar);
    int32_t i = c;
    while (i + 1 <= finish) {
      comparison_itemnum = i + 1;
      if (compare(items[i + 1]) != 0) break;
      ++i;
    }
    if (c < i) {
      action(c, i);
      items = CheckedEntries(finish);
    } else {
      i = c + 1;
    }
    if (i >= finish) return;
    c = i;
  }
}

void T3SortYieldingList::DoNextSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                    int32_t sortVarSecond, int32_t start, int32_t finish) {
  const Tsort_num level = current_sort_rec.current_sort_doing;
  if (sortVarFirst == sortVarSecond || level >= sort_third_sort) return;
  if (!CheckStartAndFinish(start, finish)) return;
  current_sort_rec.current_sort_var = sortVarFirst;
  ForEachRun(compare, sortVarFirst, start, finish, [&](int32_t c, int32_t i) {
    current_sort_rec.current_sort_doing = static_cast<Tsort_num>(level + 1);
    current_sort_rec.current_sort_var = sortVarSecond;
    DoAPrivateSort(compare, sortVarSecond, c, i);
    current_sort_rec.current_sort_doing = level;
    current_sort_rec.current_sort_var = sortVarFirst;
  });
}

void T3SortYieldingList::TempQuickSort(int32_t sortVar, int32_t l, int32_t r, const TCompareFunctOfObject& compare) {
  // Hoare partitioning around the item taken as base at the middle. The
  // scans stay inside l .. r even for a comparison that is not a consistent
  // order; the smaller side is sorted by recursion, the larger by the loop,
  // so the stack stays logarithmic. Entries are read and swapped directly,
  // with the bounds checked after each yield (the host may change the list).
  while (l < r) {
    if (r - l < kInsertionSortItems) {
      InsertionSort(sortVar, l, r, compare);
      return;
    }
    MyYieldProcess();
    void** const items = CheckedEntries(r);
    const bool descending = fAscending[current_sort_rec.current_sort_doing];
    int32_t i = l;
    int32_t j = r;
    base_itemnum = l + (r - l) / 2;
    SetBase(items[base_itemnum], sortVar);
    auto compared = [&](int32_t k) {
      comparison_itemnum = k;
      int32_t c = compare(items[k]);
      return descending ? -static_cast<int64_t>(c) : static_cast<int64_t>(c);
    };
    do {
      while (i < r && compared(i) > 0) ++i;  // the base orders after the item
      while (j > l && compared(j) < 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - l < r - i) {
      if (l < j) TempQuickSort(sortVar, l, j, compare);
      l = i;
    } else {
      if (i < r) TempQuickSort(sortVar, i, r, compare);
      r = j;
    }
  }
}

void T3SortYieldingList::InsertionSort(int32_t sortVar, int32_t l, int32_t r, const TCompareFunctOfObject& compare) {
  // Each item in turn is the base and moves left past the items it orders
  // before; each such pass yields once. Moving by swaps keeps every item in
  // the list should a comparison raise.
  const bool descending = fAscending[current_sort_rec.current_sort_doing];
  for (int32_t k = l + 1; k <= r; ++k) {
    MyYieldProcess();
    void** const items = CheckedEntries(r);
    base_itemnum = k;
    SetBase(items[k], sortVar);
    for (int32_t j = k - 1; j >= l; --j) {
      comparison_itemnum = j;
      const int32_t c = compare(items[j]);
      if (descending ? c <= 0 : c >= 0) break;
      std::swap(items[j], items[j + 1]);
    }
  }
}

void T3SortNonYieldingList::DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                           int32_t finish) {
  struct Restore {
    TYieldProcessProc kept;
    ~Restore() { AYieldProcessProc = std::move(kept); }
  } restore{std::exchange(AYieldProcessProc, nullptr)};
  T3SortYieldingList::DoAPrivateSort(compare, sortVar, start, finish);
}

}  // namespace vx
