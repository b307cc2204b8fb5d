#include "lemmatiser/General_Trees.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <exception>
#include <utility>


namespace vx {

TGeneral_Tree::TGeneral_Tree(TCompare2FunctOfObject Compfunct) {
  SetCompareFunction(std::move(Compfunct));
  // The defaults dispatch at call time, so a subclass's overrides take effect.
  fDoFoundMatchFunct = [this](anything_ptr& item) { Do_Found_Match(item); };
  fDoDeletingFunct = [this](anything_ptr& item) { Do_Deleting(item); };
  fDoAddedOneFunct = [this](anything_ptr& item) { Do_Added_One(item); };
  fDoInOrderFunct = [this](anything_ptr& item) { Do_In_Order(item); };
}

TGeneral_Tree::~TGeneral_Tree() {
  try {
    DeleteAllNodes();
  } catch (...) {
    // A destructor cannot report; every node has been freed regardless.
  }
}

void TGeneral_Tree::SetCompareFunction(TCompare2FunctOfObject f) {
  DropIndex();
  if (f)
    fCompareFunct = std::move(f);
  else
    fCompareFunct = [](void*, void*) { return int32_t{0}; };
}

void TGeneral_Tree::Clear() {
  fTreeModified = true;
  DeleteAllNodes();
  fBuiltPtrArray.clear();
  built_len = 0;
}

// An in-order walk that frees each node after its deleting callback has run.
// `going` counts down from `counter`. A callback that fails does not stop the
// walk: every node is disposed of and freed, then the first failure is passed on.
void TGeneral_Tree::DeleteAllNodes() {
  std::exception_ptr failure;
  anything_ptr root = std::exchange(froot, nullptr);
  nearest_find = nullptr;
  // Before the walk: a look-up from the yield hook must not reach freed nodes.
  ClearIndex();
  going = counter;
  InOrderNodes(root, [&](anything_ptr node) {
    try {
      anything_ptr ref = node;
      fDoDeletingFunct(ref);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    FreeNode(node);
    --going;
  });
  counter = 0;
  ReleaseNodeBlocks();
  fReorderPtrArray.clear();
  if (failure) std::rethrow_exception(failure);
}

// Visits the nodes below `start` in order, with an explicit stack that grows
// as needed. A node's right link is read before the node is visited, so the
// visit may free it.
template <class Visit>
void TGeneral_Tree::InOrderNodes(anything_ptr start, Visit&& visit) {
  std::vector<anything_ptr> stack;
  anything_ptr node = start;
  while (node != nullptr || !stack.empty()) {
    MyYieldProcess();
    while (node != nullptr) {
      stack.push_back(node);
      node = node->left;
    }
    anything_ptr popped = stack.back();
    stack.pop_back();
    node = popped->right;
    visit(popped);
  }
}

bool TGeneral_Tree::Add_One(const anything& new_one) {
  bool added = false;
  Insert(new_one, Start::root, added);
  return added;
}

bool TGeneral_Tree::Add_One_To_Nearest(const anything& new_one) {
  bool added = false;
  Insert(new_one, Start::nearest, added);
  return added;
}

anything_ptr TGeneral_Tree::Add_OnePtr(const anything& new_one) {
  bool added = false;
  anything_ptr node = Insert(new_one, Start::root, added);
  return added ? node : nullptr;
}

anything_ptr TGeneral_Tree::Insert(const anything& new_one, Start start, bool& added) {
  added = false;
  anything_ptr cur = (start == Start::nearest && nearest_find != nullptr) ? nearest_find : froot;
  anything_ptr parent = nullptr;
  MyYieldProcess();
  while (cur != nullptr) {
    parent = cur;
    MyYieldProcess();
    int32_t c = fCompareFunct(new_one.this_, cur->this_);
    if (c == 0) {
      anything_ptr ref = cur;
      fDoFoundMatchFunct(ref);
      return cur;
    }
    cur = c < 0 ? cur->left : cur->right;
  }
  anything_ptr node = NewNode(new_one);
  anything_ptr ref = node;
  bool unindexable = false;
  // Whatever can fail happens before the node is attached, so a failure
  // leaves the tree and its index as they were.
  try {
    fDoAddedOneFunct(ref);
    if (fKeyHash) unindexable = !QueueForIndex(node);
  } catch (...) {
    FreeNode(node);
    throw;
  }
  node->left = nullptr;
  node->right = nullptr;
  Attach(node, parent);
  if (unindexable) DropIndex();
  ++counter;
  fTreeModified = true;
  added = true;
  return node;
}

anything_ptr TGeneral_Tree::NewNode(const anything& from) {
  anything_ptr node = fFreeNodes;
  if (node != nullptr) {
    ASAN_UNPOISON_MEMORY_REGION(node, sizeof *node);
    fFreeNodes = node->right;
  } else {
    if (fBlockUsed == fBlockSize) {
      // Blocks grow from 64 nodes to 4096 (160 KiB).
      const size_t size = std::clamp<size_t>(2 * fBlockSize, 64, 4096);
      fNodeBlocks.push_back(NodeBlock{std::make_unique<anything[]>(size), size});
      fBlockSize = size;
      fBlockUsed = 0;
    }
    node = &fNodeBlocks.back().nodes[fBlockUsed++];
  }
  *node = anything{from.this_, from.left, from.right};
  return node;
}

void TGeneral_Tree::FreeNode(anything_ptr node) noexcept {
  node->right = fFreeNodes;
  fFreeNodes = node;
  // A node used after it was freed is then caught by the address sanitizer.
  ASAN_POISON_MEMORY_REGION(node, sizeof *node);
}

void TGeneral_Tree::ReleaseNodeBlocks() noexcept {
  for (const NodeBlock& block : fNodeBlocks) ASAN_UNPOISON_MEMORY_REGION(block.nodes.get(), block.size * sizeof(anything));
  fNodeBlocks.clear();
  fBlockUsed = fBlockSize = 0;
  fFreeNodes = nullptr;
}

void TGeneral_Tree::Attach(anything_ptr node, anything_ptr parent) {
  node->parent = parent;
  node->balance = 0;
  if (parent == nullptr) {
    froot = node;
    return;
  }
  if (fCompareFunct(node->this_, parent->this_) < 0)
    parent->left = node;
  else
    parent->right = node;
  Rebalance(node);
}

// Retraces from a new leaf towards the root, updating balance factors, and
// rotates once where a subtree has become two levels lopsided.
void TGeneral_Tree::Rebalance(anything_ptr node) {
  for (anything_ptr p = node->parent; p != nullptr; node = p, p = node->parent) {
    int8_t grew = node == p->left ? -1 : 1;
    if (p->balance == -grew) {
      p->balance = 0;
      return;
    }
    if (p->balance == 0) {
      p->balance = grew;
      continue;
    }
    // p is now two levels heavier on node's side.
    if (node->balance == grew) {
      if (grew < 0)
        RotateRight(p);
      else
        RotateLeft(p);
      p->balance = 0;
      node->balance = 0;
    } else {
      anything_ptr inner = grew < 0 ? node->right : node->left;
      int8_t ib = inner->balance;
      if (grew < 0) {
        RotateLeft(node);
        RotateRight(p);
      } else {
        RotateRight(node);
        RotateLeft(p);
      }
      p->balance = ib == grew ? static_cast<int8_t>(-grew) : 0;
      node->balance = ib == -grew ? grew : 0;
      inner->balance = 0;
    }
    return;
  }
}

void TGeneral_Tree::ReplaceChild(anything_ptr parent, anything_ptr old_child, anything_ptr new_child) {
  new_child->parent = parent;
  if (parent == nullptr)
    froot = new_child;
  else if (parent->left == old_child)
    parent->left = new_child;
  else
    parent->right = new_child;
}

// Lifts x's child on the side `up` into x's place; x becomes that child's
// child on the other side.
void TGeneral_Tree::Rotate(anything_ptr x, anything_ptr anything::*up, anything_ptr anything::*down) {
  anything_ptr z = x->*up;
  x->*up = z->*down;
  if (z->*down != nullptr) (z->*down)->parent = x;
  ReplaceChild(x->parent, x, z);
  z->*down = x;
  x->parent = z;
}

void TGeneral_Tree::RotateLeft(anything_ptr x) { Rotate(x, &anything::right, &anything::left); }
void TGeneral_Tree::RotateRight(anything_ptr x) { Rotate(x, &anything::left, &anything::right); }

namespace {
inline void PrefetchStep(anything_ptr child) {
  if (child == nullptr) return;
  __builtin_prefetch(child->this_);
  __builtin_prefetch(child->left);
  __builtin_prefetch(child->right);
}
}  // namespace

anything_ptr TGeneral_Tree::WhereIs(const anything& new_one) { return Descend(new_one.this_, true); }

anything_ptr TGeneral_Tree::Descend(void* key, bool track_nearest) {
  anything_ptr cur = froot;
  if (track_nearest) nearest_find = nullptr;
  MyYieldProcess();
  while (cur != nullptr) {
    MyYieldProcess();
    if (track_nearest) nearest_find = cur;
    // Either child is next: fetch their entries and their children while this
    // entry is compared (the children themselves were fetched a step ago).
    PrefetchStep(cur->left);
    PrefetchStep(cur->right);
    int32_t c = fCompareFunct(key, cur->this_);
    if (c == 0) return cur;
    cur = c < 0 ? cur->left : cur->right;
  }
  return nullptr;
}

void* TGeneral_Tree::FindExact(void* key) {
  if (fKeyHash && !fPending.empty()) {
    try {
      CompleteIndex();
    } catch (...) {
      DropIndex();  // no room: the descent answers instead
    }
  }
  std::optional<uint64_t> hash;
  if (fKeyHash) hash = fKeyHash(key);
  if (!hash) {
    anything_ptr node = Descend(key, false);
    return node == nullptr ? nullptr : node->this_;
  }
  if (fIndexed == 0) return nullptr;
  const size_t mask = fIndex.size() - 1;
  for (size_t i = SlotOf(*hash, mask);; i = (i + 1) & mask) {
    const IndexSlot& slot = fIndex[i];
    if (slot.node == nullptr) return nullptr;
    if (slot.hash == *hash && fCompareFunct(key, slot.node->this_) == 0) return slot.node->this_;
  }
}

bool TGeneral_Tree::QueueForIndex(anything_ptr node) {
  std::optional<uint64_t> hash;
  if (node->this_ != nullptr) hash = fKeyHash(node->this_);
  if (hash) fPending.push_back(IndexSlot{*hash, node});
  return hash.has_value();
}

void TGeneral_Tree::SetKeyHash(TKeyHashFunct hash) {
  DropIndex();
  if (!hash) return;
  fKeyHash = std::move(hash);
  try {
    fPending.reserve(static_cast<size_t>(counter));
    InOrderNodes(froot, [this](anything_ptr node) {
      if (fKeyHash && !QueueForIndex(node)) DropIndex();
    });
    CompleteIndex();
  } catch (...) {
    DropIndex();
    throw;
  }
}

// Places the entries added since the index was last completed. Done in one
// pass, the table is sized once and the probes of several entries are in
// flight at a time.
void TGeneral_Tree::CompleteIndex() {
  if (!fKeyHash || fPending.empty()) return;
  ReserveIndex(fIndexed + fPending.size());
  const size_t mask = fIndex.size() - 1;
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < fPending.size(); ++i) {
    if (i + kAhead < fPending.size()) __builtin_prefetch(&fIndex[SlotOf(fPending[i + kAhead].hash, mask)], 1);
    PlaceInIndex(fIndex, fPending[i]);
  }
  fIndexed += fPending.size();
  fPending.clear();
  fPending.shrink_to_fit();
}

// The slot a hash starts probing at: the product's high half mixes every bit
// of the hash into the few that the mask keeps.
size_t TGeneral_Tree::SlotOf(uint64_t hash, size_t mask) {
  return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

void TGeneral_Tree::PlaceInIndex(std::vector<IndexSlot>& index, IndexSlot slot) noexcept {
  const size_t mask = index.size() - 1;
  size_t i = SlotOf(slot.hash, mask);
  while (index[i].node != nullptr) i = (i + 1) & mask;
  index[i] = slot;
}

// Room for `entries` at a load factor of at most 0.7, where linear probing
// still finds most keys, and most absent ones, within one or two cache lines.
void TGeneral_Tree::ReserveIndex(size_t entries) {
  size_t capacity = fIndex.empty() ? 32 : fIndex.size();
  while (entries * 10 > capacity * 7) capacity *= 2;
  if (capacity == fIndex.size()) return;
  std::vector<IndexSlot> grown(capacity, IndexSlot{0, nullptr});
  for (const IndexSlot& slot : fIndex)
    if (slot.node != nullptr) PlaceInIndex(grown, slot);
  fIndex.swap(grown);
}

void TGeneral_Tree::ClearIndex() noexcept {
  std::vector<IndexSlot>().swap(fIndex);
  std::vector<IndexSlot>().swap(fPending);
  fIndexed = 0;
}

void TGeneral_Tree::DropIndex() noexcept {
  fKeyHash = nullptr;
  ClearIndex();
}

anything_ptr TGeneral_Tree::WhereIsApproxMatch(const anything& new_one) {
  anything_ptr cur = froot;
  MyYieldProcess();
  while (cur != nullptr) {
    int32_t c = ApproxCompare(new_one.this_, cur->this_);
    if (c == 0) return cur;
    cur = c < 0 ? cur->left : cur->right;
  }
  return nullptr;
}

// In-order walk with an explicit, growable stack; `going` is the 1-based
// position of the node being reported.
void TGeneral_Tree::Walk(const TDo_Something& DoInOrder) {
  going = 0;
  InOrderNodes(froot, [&](anything_ptr node) {
    ++going;
    MyYieldProcess();
    if (DoInOrder) DoInOrder(node);
  });
}

void TGeneral_Tree::Traverse(const TDo_Something& DoInOrder) {
  fTreeModified = false;
  if (froot == nullptr) return;
  Walk(DoInOrder);
}

void TGeneral_Tree::Traverse() { Traverse(fDoInOrderFunct); }

int32_t TGeneral_Tree::BuildPtrArray(const TFilterItOut& FilterOutCriterion,
                                      const TDo_Something& DoInOrderAfterwards) {
  built_len = 0;
  fBuiltPtrArray.assign(static_cast<size_t>(counter), nullptr);
  fFilterItOut = FilterOutCriterion;
  Traverse([this](anything_ptr& item) {
    if (fFilterItOut && fFilterItOut(item)) return;
    if (IsASeed(item->this_)) return;
    fBuiltPtrArray[static_cast<size_t>(built_len++)] = item->this_;
  });
  fBuiltPtrArray.resize(static_cast<size_t>(built_len));
  if (DoInOrderAfterwards) {
    fDoInOrderFunct = DoInOrderAfterwards;
    TraverseArray(fBuiltPtrArray);
  }
  return built_len;
}

void TGeneral_Tree::SortBuiltArray() {
  if (fBuiltPtrArray.size() < 2) return;
  QuickSort(fBuiltPtrArray, 0, static_cast<int64_t>(fBuiltPtrArray.size()) - 1);
}

void TGeneral_Tree::SortBuiltArray(const TCompare2FunctOfObject& NewCompare) {
  SetCompareFunction(NewCompare);
  SortBuiltArray();
}

// Hoare partitioning around the middle entry. The smaller side is sorted by
// recursion and the larger by the loop, so the depth stays logarithmic; the
// index guards keep an inconsistent ordering inside the array.
void TGeneral_Tree::QuickSort(TTreeArrayOfPointer& a, int64_t lo, int64_t hi) {
  while (lo < hi) {
    void* pivot = a[static_cast<size_t>((lo + hi) / 2)];
    int64_t i = lo;
    int64_t j = hi;
    do {
      while (i < hi && fCompareFunct(a[static_cast<size_t>(i)], pivot) < 0) ++i;
      while (j > lo && fCompareFunct(pivot, a[static_cast<size_t>(j)]) < 0) --j;
      if (i <= j) {
        std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) QuickSort(a, lo, j);
      lo = i;
    } else {
      if (i < hi) QuickSort(a, i, hi);
      hi = j;
    }
  }
}

void TGeneral_Tree::TraverseArray(const TTreeArrayOfPointer& arr) {
  anything scratch;
  going = 0;
  for (void* entry : arr) {
    ++going;
    if (entry == nullptr) continue;
    scratch.this_ = entry;
    anything_ptr ref = &scratch;
    if (fDoInOrderFunct) fDoInOrderFunct(ref);
  }
}

void TGeneral_Tree::TraverseArray(Tarray_of_anything_ptr& arr) {
  going = 0;
  for (anything_ptr& element : arr) {
    ++going;
    if (element == nullptr) continue;
    if (fDoInOrderFunct) fDoInOrderFunct(element);
  }
}

void TGeneral_Tree::TraverseReordering(const TCompare2FunctOfObject& NewCompare,
                                        const TDo_Something& NewDoInOrder) {
  fReorderPtrArray.assign(static_cast<size_t>(counter), nullptr);
  SetCompareFunction(NewCompare);
  Traverse([this](anything_ptr& item) { fReorderPtrArray[static_cast<size_t>(going - 1)] = item->this_; });
  if (fReorderPtrArray.size() > 1) QuickSort(fReorderPtrArray, 0, static_cast<int64_t>(counter) - 1);
  fDoInOrderFunct = NewDoInOrder;
  TraverseArray(fReorderPtrArray);
}

void TGeneral_Tree::CopyFrom(TGeneral_Tree& Another, const TDo_Something& AnothersDoInOrder, bool ClearSelf,
                             bool ClearAnother) {
  if (ClearSelf) Clear();
  Another.fDoInOrderFunct = AnothersDoInOrder;
  Another.Traverse();
  if (ClearAnother) Another.Clear();
}

int32_t TGeneral_Tree::ApproxCompare(void*, void*) { return 0; }
bool TGeneral_Tree::IsASeed(void*) { return false; }
void TGeneral_Tree::Do_Found_Match(anything_ptr&) {}
void TGeneral_Tree::Do_Added_One(anything_ptr&) {}
void TGeneral_Tree::Do_In_Order(anything_ptr&) {}
void TGeneral_Tree::Do_Deleting(anything_ptr&) {}
void TGeneral_Tree::Seed_Tree() {}
void TGeneral_Tree::Do_Nowt(anything_ptr&) {}

}  // namespace vx
