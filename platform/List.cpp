/*
 * Implements TList over a std::vector of void pointers. Each index-taking method checks its range
 * and reports a bad index through the virtual Error. Each path that adds or removes a non-nil item
 * calls the virtual Notify, so derived lists can track their items. Exchange, Move, Sort and Pack
 * send no notices. An insert into a full array first calls the virtual Grow, and Clear both
 * empties the list and releases its storage.
 */
#include "platform/List.h"

#include <algorithm>
#include <utility>

#include "platform/Exception.h"
#include "platform/QuickSort.h"

namespace vx {

// Qualified so the call is TList's own Clear; during this destructor Notify also resolves to
// TList's empty version, so derived overrides receive nothing from here.
TList::~TList() { TList::Clear(); }

void TList::Error(int index) const { throw EListError(index); }

void TList::Notify(void*, TListNotification) {}

void TList::Grow() {
  const int capacity = Capacity();
  // Growth step from the current capacity: 0 grows to 4, 4 to 8, 8 to 12, 12 to 28, 100 to 125.
  const int delta = capacity > 64 ? capacity / 4 : (capacity > 8 ? 16 : 4);
  // reserve only raises the capacity; if a derived Grow leaves it unchanged, the following vector
  // insert reallocates by the library's own rule.
  items_.reserve(static_cast<size_t>(capacity) + static_cast<size_t>(delta));
}

void TList::SetCapacity(int capacity) {
  if (capacity < Count()) capacity = Count();
  if (capacity > Capacity()) {
    items_.reserve(static_cast<size_t>(capacity));
  } else if (capacity < Capacity()) {
    // Shrinking copies into a vector reserved at the requested size and swaps it in; the library
    // may still allocate more, so Capacity can end above the argument.
    std::vector<void*> smaller;
    smaller.reserve(static_cast<size_t>(capacity));
    smaller.assign(items_.begin(), items_.end());
    items_.swap(smaller);
  }
}

void TList::SetCount(int count) {
  if (count < 0) Error(count);
  // Shrinking goes through Delete one entry at a time from the end, so each non-nil item removed
  // gets its own lnDeleted notice, last item first.
  if (count > Count()) {
    items_.resize(static_cast<size_t>(count), nullptr);
  } else {
    while (Count() > count) Delete(Count() - 1);
  }
}

void* TList::Items(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckIndex(index);
  void*& slot = items_[static_cast<size_t>(index)];
  // Storing the same pointer again sends no notice; otherwise the old item is reported deleted
  // before the new one is reported added.
  if (slot == item) return;
  void* old = slot;
  slot = item;
  if (old) Notify(old, lnDeleted);
  if (item) Notify(item, lnAdded);
}

int TList::Add(void* item) {
  // The current Count is both the return value and the insert position, the one index past the end
  // that Insert accepts.
  const int index = Count();
  Insert(index, item);
  return index;
}

void TList::Insert(int index, void* item) {
  if (index < 0 || index > Count()) Error(index);
  if (items_.size() == items_.capacity()) Grow();
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

void TList::Delete(int index) {
  CheckIndex(index);
  // Read before erase, which shifts the later entries down.
  void* item = items_[static_cast<size_t>(index)];
  items_.erase(items_.begin() + index);
  if (item) Notify(item, lnDeleted);
}

int TList::IndexOf(void* item) const {
  // Linear search by pointer value; IndexOf(nullptr) finds the first nil entry, so Remove(nullptr)
  // deletes it without any notice.
  const auto at = std::find(items_.begin(), items_.end(), item);
  return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  const int index = IndexOf(item);
  if (index < 0) return nullptr;
  void* found = items_[static_cast<size_t>(index)];
  // Erases directly instead of calling Delete so the item is reported as lnExtracted rather than
  // lnDeleted.
  items_.erase(items_.begin() + index);
  if (found) Notify(found, lnExtracted);
  return found;
}

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
}

void TList::Move(int curIndex, int newIndex) {
  // Equal indices return before the checks, so Move(i, i) raises nothing even for a bad i.
  if (curIndex == newIndex) return;
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  // newIndex is checked against Count before removal, so it can name the last slot but never one
  // past it; the item ends exactly at newIndex.
  void* item = items_[static_cast<size_t>(curIndex)];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, item);
}

// Erase-remove keeps the order of the remaining entries and leaves the capacity unchanged.
void TList::Pack() { items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end()); }

void TList::Clear() {
  SetCount(0);
  items_.shrink_to_fit();
}

void TList::Sort(TListSortCompare compare) {
  // The function pointer is wrapped so both sort entry points share SortList.
  SortList([compare](void* a, void* b) { return compare(a, b); });
}

void TList::SortList(const std::function<int(void*, void*)>& compare) {
  std::vector<void*>& items = items_;
  // QuickSort works on indices only: it gets the count and callbacks that compare and swap entries
  // of items_ in place.
  detail::QuickSort(
      Count(),
      [&](int i, int j) { return compare(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]); },
      [&](int i, int j) { std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]); });
}

}  // namespace vx
