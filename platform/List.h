#pragma once
// The pointer list: an ordered, growable array of untyped item pointers. It
// does not own its items. Indices run 0 .. Count-1; an index outside that
// range raises EListError ("List index out of bounds (<index>)").
#include <functional>
#include <vector>

#include "platform/Export.h"

namespace vx {

// Negative, zero or positive as item1 sorts before, with or after item2.
using TListSortCompare = int (*)(void* item1, void* item2);

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

class VX_EXPORT TList {
 public:
  TList() = default;
  virtual ~TList();
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Growing adds nil entries; shrinking deletes from the end.
  void SetCount(int count);
  int Capacity() const { return static_cast<int>(items_.capacity()); }
  // A capacity below Count is taken as Count.
  void SetCapacity(int capacity);

  void* Items(int index) const;
  void SetItems(int index, void* item);
  void* operator[](int index) const { return Items(index); }
  // Direct access to the array, valid until the list changes size.
  void** List() { return items_.data(); }

  int Add(void* item);                 // appends; returns the new index
  void Insert(int index, void* item);  // index 0 .. Count
  void Delete(int index);
  int Remove(void* item);              // deletes the first entry equal to item; its index or -1
  void* Extract(void* item);           // like Remove, returns item (nil when absent)
  int IndexOf(void* item) const;       // first index of item, or -1
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  void Pack();  // removes every nil entry, closing the gaps

  // Empties the list. Derived lists that own their items override it; such a
  // list must call its own Clear from its own destructor, since ~TList only
  // runs TList::Clear.
  virtual void Clear();

  // In-place quicksort; equal items may change order.
  void Sort(TListSortCompare compare);
  void SortList(const std::function<int(void*, void*)>& compare);

 protected:
  // Told about every non-nil item that enters or leaves the list.
  virtual void Notify(void* item, TListNotification action);
  // Raises the index error.
  [[noreturn]] virtual void Error(int index) const;
  // The capacity to grow to when the array is full.
  virtual void Grow();

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) Error(index);
  }

  std::vector<void*> items_;
};

}  // namespace vx
