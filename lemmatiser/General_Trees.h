#pragma once
// TGeneral_Tree: the ordered tree behind every list of the lemmatiser. It
// holds untyped entry pointers ordered by a comparison that its owner gives,
// and never looks inside an entry: comparing, reacting to a duplicate or to a
// new node, visiting and disposing are all done through replaceable callbacks
// whose defaults are the tree's virtual methods.
//
// The tree keeps itself height-balanced (AVL), so sorted input, the usual
// shape of a list file, costs O(log n) per insertion, and its walks use a
// growable stack: no valid tree is ever too deep to walk or to free. An owner
// that can hash its keys may keep an exact-match index beside the tree, so
// that exact look-ups cost one or two cache misses instead of one per level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime1/files/Mykpsmall.h"

namespace vx {

// One node. The first three fields are the owner's view of a node; `parent`
// and `balance` are the tree's own bookkeeping for rebalancing.
struct anything {
  void* this_ = nullptr;  // the owner's entry (`this` in the original record)
  anything* left = nullptr;
  anything* right = nullptr;
  anything* parent = nullptr;
  int8_t balance = 0;  // height(right) - height(left), in -1..1
};
using anything_ptr = anything*;

using TTreeArrayOfPointer = std::vector<void*>;
using Tarray_of_anything_ptr = std::vector<anything_ptr>;

// The ordering, TCompare2FunctOfObject (runtime1/files/Mykpsmall.h): negative
// when a sorts before b, zero when equal, positive after.
// Per-node callbacks receive a reference to a variable holding the node.
using TDo_Something = std::function<void(anything_ptr& item)>;
// True leaves the node out of a built array.
using TFilterItOut = std::function<bool(anything_ptr item)>;
// Hash of an entry's key for the exact-match index: entries that the
// comparison finds equal must hash alike. No value means the key cannot be
// hashed under the ordering in force; look-ups then descend the tree.
using TKeyHashFunct = std::function<std::optional<uint64_t>(void* entry)>;

class TGeneral_Tree {
 public:
  // An empty Compfunct makes every pair compare equal, so only the first
  // insertion succeeds until the owner sets a real ordering.
  explicit TGeneral_Tree(TCompare2FunctOfObject Compfunct = {});
  virtual ~TGeneral_Tree();
  TGeneral_Tree(const TGeneral_Tree&) = delete;
  TGeneral_Tree& operator=(const TGeneral_Tree&) = delete;

  // Virtual, so that clearing from here (CopyFrom) also clears what an
  // owner keeps beside the tree.
  virtual void Clear();
  bool Add_One(const anything& new_one);
  // Starts the descent at the node the last failed WhereIs stopped on.
  bool Add_One_To_Nearest(const anything& new_one);
  anything_ptr Add_OnePtr(const anything& new_one);
  anything_ptr WhereIs(const anything& new_one);
  anything_ptr WhereIsApproxMatch(const anything& new_one);
  // The entry that compares equal to `key`, or null. With a key hash set it
  // is answered from the index, without descending the tree; it never moves
  // nearest_find (only WhereIs prepares Add_One_To_Nearest).
  void* FindExact(void* key);
  // Keeps an exact-match index of the entries by `hash` beside the tree, built
  // from the nodes already held; an empty function drops it. Replacing the
  // comparison drops it too, as the hash need not agree with a new ordering.
  void SetKeyHash(TKeyHashFunct hash);
  // Indexes the entries added since the last exact look-up. FindExact does
  // this itself; a bulk load calls it at its end so that the cost is paid
  // there. Failing for want of memory, it leaves the index as it was.
  void CompleteIndex();

  void Traverse(const TDo_Something& DoInOrder);
  void Traverse();
  int32_t BuildPtrArray(const TFilterItOut& FilterOutCriterion, const TDo_Something& DoInOrderAfterwards);
  void SortBuiltArray();
  void SortBuiltArray(const TCompare2FunctOfObject& NewCompare);
  void TraverseArray(const TTreeArrayOfPointer& arr);
  void TraverseArray(Tarray_of_anything_ptr& arr);
  void TraverseReordering(const TCompare2FunctOfObject& NewCompare, const TDo_Something& NewDoInOrder);
  void CopyFrom(TGeneral_Tree& Another, const TDo_Something& AnothersDoInOrder, bool ClearSelf,
                bool ClearAnother);

  virtual int32_t ApproxCompare(void* a, void* b);
  virtual bool IsASeed(void* a);
  virtual void Do_Found_Match(anything_ptr& item);
  virtual void Do_Added_One(anything_ptr& item);
  virtual void Do_In_Order(anything_ptr& item);
  virtual void Do_Deleting(anything_ptr& item);
  virtual void Seed_Tree();
  void Do_Nowt(anything_ptr& item);

  const TTreeArrayOfPointer& BuiltArray() const { return fBuiltPtrArray; }
  bool TreeModified() const { return fTreeModified; }
  void SetTreeModified(bool v) { fTreeModified = v; }
  const TFilterItOut& FilteredOut() const { return fFilterItOut; }
  void SetFilteredOut(TFilterItOut f) { fFilterItOut = std::move(f); }
  const TDo_Something& DoFoundMatchFunction() const { return fDoFoundMatchFunct; }
  void SetDoFoundMatchFunction(TDo_Something f) { fDoFoundMatchFunct = std::move(f); }
  const TDo_Something& DoInOrderFunction() const { return fDoInOrderFunct; }
  void SetDoInOrderFunction(TDo_Something f) { fDoInOrderFunct = std::move(f); }
  const TDo_Something& DoAddedOneFunction() const { return fDoAddedOneFunct; }
  void SetDoAddedOneFunction(TDo_Something f) { fDoAddedOneFunct = std::move(f); }
  const TDo_Something& DoDeletingFunction() const { return fDoDeletingFunct; }
  void SetDoDeletingFunction(TDo_Something f) { fDoDeletingFunct = std::move(f); }
  const TCompare2FunctOfObject& CompareFunction() const { return fCompareFunct; }
  void SetCompareFunction(TCompare2FunctOfObject f);
  anything_ptr Root() const { return froot; }

  anything_ptr nearest_find = nullptr;  // last node a WhereIs compared against
  int32_t counter = 0;                  // number of nodes
  int32_t going = 0;                    // position counter of the running walk
  anything current;                     // scratch record for owners' keys

 protected:
  // Deletes every node through the deleting callback (used by Clear and by
  // owners' destructors, while their overrides are still in place).
  void DeleteAllNodes();

 private:
  enum class Start { root, nearest };
  anything_ptr Insert(const anything& new_one, Start start, bool& added);
  void Attach(anything_ptr node, anything_ptr parent);
  void Rebalance(anything_ptr node);
  void Rotate(anything_ptr x, anything_ptr anything::*up, anything_ptr anything::*down);
  void RotateLeft(anything_ptr x);
  void RotateRight(anything_ptr x);
  void ReplaceChild(anything_ptr parent, anything_ptr old_child, anything_ptr new_child);
  template <class Visit>
  void InOrderNodes(anything_ptr start, Visit&& visit);
  void Walk(const TDo_Something& DoInOrder);
  void QuickSort(TTreeArrayOfPointer& a, int64_t lo, int64_t hi);
  // Open addressing with linear probing; an empty slot has no node. Nodes
  // are only ever removed all at once, so slots are never emptied singly.
  // A slot holds the node, not its entry: callbacks may put another entry
  // with the same key in a node.
  struct IndexSlot {
    uint64_t hash;
    anything_ptr node;
  };
  static size_t SlotOf(uint64_t hash, size_t mask);
  static void PlaceInIndex(std::vector<IndexSlot>& index, IndexSlot slot) noexcept;
  // The node that compares equal to `key`, or null; WhereIs records the
  // nodes it passes in nearest_find.
  anything_ptr Descend(void* key, bool track_nearest);
  // Queues a node for the index; false when its key cannot be hashed.
  bool QueueForIndex(anything_ptr node);
  void ReserveIndex(size_t entries);
  void ClearIndex() noexcept;
  void DropIndex() noexcept;

  // Nodes come out of blocks that the tree owns, so a large list costs a few
  // allocations instead of one per entry; a freed node is reused, and the
  // blocks go once no node is left.
  anything_ptr NewNode(const anything& from);
  void FreeNode(anything_ptr node) noexcept;
  void ReleaseNodeBlocks() noexcept;
  struct NodeBlock {
    std::unique_ptr<anything[]> nodes;
    size_t size;
  };
  std::vector<NodeBlock> fNodeBlocks;
  size_t fBlockUsed = 0;
  size_t fBlockSize = 0;
  anything_ptr fFreeNodes = nullptr;  // linked through `right`

  std::vector<IndexSlot> fIndex;
  std::vector<IndexSlot> fPending;  // added since the index was completed
  size_t fIndexed = 0;
  TKeyHashFunct fKeyHash;

  TTreeArrayOfPointer fBuiltPtrArray;
  TTreeArrayOfPointer fReorderPtrArray;
  int32_t built_len = 0;
  bool fTreeModified = false;
  TFilterItOut fFilterItOut;
  TDo_Something fDoFoundMatchFunct;
  TDo_Something fDoInOrderFunct;
  TDo_Something fDoAddedOneFunct;
  TDo_Something fDoDeletingFunct;
  TCompare2FunctOfObject fCompareFunct;
  anything_ptr froot = nullptr;
};

}  // namespace vx
