/*
 * Implements the sortable list's direction flags, range clamping and re-entry guard, plus the
 * public sorts that take a comparison function. Each public sort wraps the function in a comparer
 * that calls the virtual SetBase and DoAPrivateSort, then hands it to SortByKeys. Under
 * GuardedSort, SortByKeys partitions on the first key, then sorts each run of equal keys on the
 * next key. DoAPrivateSort checks the range, records the key selector and partitions through
 * TempQuickSort. The non-yielding list clears the yield procedure around each private sort.
 */
#include "runtime1/lists/Sortablelists.h"

#include <algorithm>
#include <utility>

namespace vx {

void T3SortYieldingList::SetAscending(bool first, bool second, bool third) { fAscending = {first, second, third}; }

void T3SortYieldingList::SetSortToAscend(Tsort_num level, bool value) {
  // The level enum is unsigned, so this one test rejects any level past the third and leaves the
  // flags unchanged.
  if (level <= sort_third_sort) fAscending[level] = value;
}

bool T3SortYieldingList::ToggledMainSortAscending() {
  fAscending[sort_first_sort] = !fAscending[sort_first_sort];
  return fAscending[sort_first_sort];
}

int32_t T3SortYieldingList::AscendingSwapped(int32_t comparison) const {
  // Negated in 64 bits so that the lowest value does not overflow.
  if (!fAscending[current_sort_rec.current_sort_doing]) return comparison;
  // For a comparison of -2147483648 the negation 2147483648 is clamped to 2147483647, so the sign
  // still flips.
  return static_cast<int32_t>(std::clamp<int64_t>(-int64_t{comparison}, INT32_MIN, INT32_MAX));
}

bool T3SortYieldingList::CheckStartAndFinish(int32_t& start, int32_t& finish) const {
  start = std::max(start, 0);
  // With Count 10, start -3 and finish 50 become 0 and 9 (true). With Count 0, finish becomes -1
  // (false). A one-item range also gives false, since there is nothing to order.
  finish = std::min(finish, Count() - 1);
  return start < finish;
}

void T3SortYieldingList::SetBase(void* /*item*/, int32_t /*sortVar*/) {}

void** T3SortYieldingList::CheckedEntries(int32_t first, int32_t last) {
  // Items raises EListError for an index outside the list.
  (void)Items(first);
  (void)Items(last);
  // The two Items calls serve only for their range check. The returned array is read directly
  // until the list next changes.
  return List();
}

void T3SortYieldingList::GuardedSort(int32_t start, int32_t finish,
                                     const std::function<void(int32_t, int32_t)>& body) {
  // A sort started while one runs, for instance from the host during a yield, returns having done
  // nothing.
  if (BusySorting) return;
  BusySorting = true;
  // The destructor clears the flag whether the body returns or throws, for example EListError from
  // a range check.
  struct Reset {
    bool& busy;
    ~Reset() { busy = false; }
  } reset{BusySorting};
  // The body receives the clamped range and is skipped when it holds fewer than two items.
  if (CheckStartAndFinish(start, finish)) body(start, finish);
}

namespace {

// The comparer of the sorts that take a comparison function: the virtual
// SetBase and DoAPrivateSort, so that derived lists' overrides take part.
struct FunctionComparer {
  T3SortYieldingList& list;
  const TCompareFunctOfObject& compare;
  void SetBase(void* item, int32_t sortVar) const { list.SetBase(item, sortVar); }
  int32_t Compare(void* item) const { return compare(item); }
  void PrivateSort(int32_t sortVar, int32_t start, int32_t finish) const {
    list.DoAPrivateSort(compare, sortVar, start, finish);
  }
};

}  // namespace

void T3SortYieldingList::DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                       int32_t finish) {
  SortByKeys(FunctionComparer{*this, compare}, 1, sortVar, sortVar, sortVar, start, finish);
}

void T3SortYieldingList::DoASingleSort(const TCompareFunctOfObject& compare, int32_t sortVar) {
  DoASingleSort(compare, sortVar, 0, Count() - 1);
}

void T3SortYieldingList::DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t start, int32_t finish) {
  // Passing the second key again as the third keeps SortByKeys to two levels whatever the level
  // count.
  SortByKeys(FunctionComparer{*this, compare}, 2, sortVarFirst, sortVarSecond, sortVarSecond, start, finish);
}

void T3SortYieldingList::DoADoubleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond) {
  DoADoubleSort(compare, sortVarFirst, sortVarSecond, 0, Count() - 1);
}

void T3SortYieldingList::DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t sortVarThird, int32_t start,
                                       int32_t finish) {
  SortByKeys(FunctionComparer{*this, compare}, 3, sortVarFirst, sortVarSecond, sortVarThird, start, finish);
}

void T3SortYieldingList::DoATrebleSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                       int32_t sortVarSecond, int32_t sortVarThird) {
  DoATrebleSort(compare, sortVarFirst, sortVarSecond, sortVarThird, 0, Count() - 1);
}

void T3SortYieldingList::DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                        int32_t finish) {
  // A range reaching outside the list is refused before anything changes.
  if (start < finish) (void)CheckedEntries(start, finish);
  // The key selector is recorded here so that SetBase and the comparison read it during
  // partitioning.
  sorted = true;
  current_sort_rec.current_sort_var = sortVar;
  // QuickSortWith does nothing when start is not below finish.
  TempQuickSort(sortVar, start, finish, compare);
}

void T3SortYieldingList::DoNextSort(const TCompareFunctOfObject& compare, int32_t sortVarFirst,
                                    int32_t sortVarSecond, int32_t start, int32_t finish) {
  NextSortWith(FunctionComparer{*this, compare}, sortVarFirst, sortVarSecond, start, finish);
}

void T3SortYieldingList::TempQuickSort(int32_t sortVar, int32_t l, int32_t r, const TCompareFunctOfObject& compare) {
  // The function-based comparer also drives the next-level sorts, so they go through the virtual
  // DoAPrivateSort again.
  QuickSortWith(FunctionComparer{*this, compare}, sortVar, l, r);
}

void T3SortNonYieldingList::DoAPrivateSort(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start,
                                           int32_t finish) {
  // Holds the yield procedure taken out for the sort. The destructor moves it back when the base
  // sort returns or throws, so the list's yield setting outlives the sort unchanged.
  struct Restore {
    TYieldProcessProc kept;
    ~Restore() { AYieldProcessProc = std::move(kept); }
  } restore{std::exchange(AYieldProcessProc, nullptr)};
  T3SortYieldingList::DoAPrivateSort(compare, sortVar, start, finish);
}

}  // namespace vx
