#pragma once
// The in-place quicksort behind the pointer list and the string list. It
// works on positions through two callables, compare(i, j) and swap(i, j), so a
// comparison may look at the items by position. Equal items may change order.
// Every scan is bounded by the range, so a comparison that is not a
// consistent ordering gives some order but never runs outside the range; the
// smaller side is sorted by recursion, the larger by the loop, which keeps the
// stack depth logarithmic.
namespace vx::detail {

template <class Compare, class Swap>
void QuickSortRange(int lo, int hi, Compare& compare, Swap& swap) {
  while (lo < hi) {
    int i = lo;
    int j = hi;
    int pivot = lo + (hi - lo) / 2;
    do {
      while (i < hi && compare(i, pivot) < 0) ++i;
      while (j > lo && compare(j, pivot) > 0) --j;
      if (i <= j) {
        if (i != j) {
          swap(i, j);
          if (pivot == i) pivot = j;
          else if (pivot == j) pivot = i;
        }
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      QuickSortRange(lo, j, compare, swap);
      lo = i;
    } else {
      QuickSortRange(i, hi, compare, swap);
      hi = j;
    }
  }
}

template <class Compare, class Swap>
void QuickSort(int count, Compare compare, Swap swap) {
  if (count > 1) QuickSortRange(0, count - 1, compare, swap);
}

}  // namespace vx::detail
