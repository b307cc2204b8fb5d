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

 private:
  // Ranges of fewer items than this are sorted by insertion.
  static constexpr int32_t kInsertionSortItems = 12;
  void InsertionSort(int32_t sortVar, int32_t l, int32_t r, const TCompareFunctOfObject& compare);
  // The entry array, after checking that index last (>= 0) is in the list.
  void** CheckedEntries(int32_t last);
  // Calls action(c, i) for every run c .. i (c < i) of items equal to the
  // item at c on sortVar at the current level, scanning start .. finish.
  void ForEachRun(const TCompareFunctOfObject& compare, int32_t sortVar, int32_t start, int32_t finish,
                  const std::function<void(int32_t, int32_t)>& action);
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

}  // namespace vx
