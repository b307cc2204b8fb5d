/*
 * Tests TGeneral_Tree through IntTree, a subclass whose entries are heap ints that it owns and
 * frees in its Do_Deleting override. Each test builds trees from generated key sequences and then
 * checks one behaviour: structure, through CheckSubtree's recursive order, parent-link and balance
 * checks; the found-match, added-one and deleting callbacks; agreement between the exact-match
 * index and WhereIs; insertion from nearest_find; clearing, including a disposal that throws;
 * built arrays with seeds, filters and re-sorting; and copying one tree into another. Trees are
 * locals, so every test ends in IntTree's destructor freeing whatever entries are left.
 */
#include "lemmatiser/General_Trees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {
namespace {

// Returns only -1, 0 or 1 instead of x - y, which could overflow for ints far apart.
int32_t CompareInts(void* a, void* b) {
  int x = *static_cast<int*>(a);
  int y = *static_cast<int*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// A tree of int entries that owns them and treats negative values as seeds.
class IntTree : public TGeneral_Tree {
 public:
  IntTree() : TGeneral_Tree(CompareInts) {}
  // The call is made here rather than left to the base destructor, because by then the Do_Deleting
  // override no longer applies and the ints would not be freed.
  ~IntTree() override { DeleteAllNodes(); }
  bool IsASeed(void* a) override { return *static_cast<int*>(a) < 0; }
  void Do_Deleting(anything_ptr& item) override {
    deleted.push_back(*static_cast<int*>(item->this_));
    delete static_cast<int*>(item->this_);
    item->this_ = nullptr;
  }
  // A rejected duplicate is freed at once, so the tree only holds ints it will free itself.
  bool Add(int v) {
    int* p = new int(v);
    bool added = Add_One(anything{p});
    if (!added) delete p;
    return added;
  }
  std::vector<int> InOrder() {
    std::vector<int> out;
    Traverse([&](anything_ptr& n) { out.push_back(*static_cast<int*>(n->this_)); });
    return out;
  }
  std::vector<int> deleted;
};

// Checks order, parent links and AVL balance; returns the subtree height.
int CheckSubtree(anything_ptr n, anything_ptr parent, const int* lo, const int* hi) {
  if (n == nullptr) return 0;
  int v = *static_cast<int*>(n->this_);
  EXPECT_EQ(n->parent, parent);
  if (lo) {
    EXPECT_GT(v, *lo);
  }
  if (hi) {
    EXPECT_LT(v, *hi);
  }
  // The node's value becomes the upper bound for its left subtree and the lower bound for its
  // right, and the checks are strict because an equal key is never stored. An empty child counts
  // as height 0, so a leaf returns 1 with balance 0.
  int hl = CheckSubtree(n->left, n, lo, &v);
  int hr = CheckSubtree(n->right, n, &v, hi);
  EXPECT_EQ(n->balance, hr - hl);
  EXPECT_LE(std::abs(hr - hl), 1);
  return 1 + std::max(hl, hr);
}

std::vector<int> Sequence(const std::string& shape, int n) {
  std::vector<int> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
  if (shape == "descending") std::reverse(v.begin(), v.end());
  if (shape == "random") std::shuffle(v.begin(), v.end(), std::mt19937(42));
  // For n = 5 this gives {0, 4, 2, 2, 4}, so zigzag input repeats keys. Any shape not named here
  // stays ascending.
  if (shape == "zigzag")
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i % 2 ? n - i : i;
  return v;
}

TEST(GeneralTree, StaysBalancedAndOrderedForEveryInsertionOrder) {
  for (const char* shape : {"ascending", "descending", "random", "zigzag"}) {
    SCOPED_TRACE(shape);
    IntTree t;
    std::vector<int> input = Sequence(shape, 3000);
    for (int v : input) t.Add(v);
    std::sort(input.begin(), input.end());
    // Add rejects repeated keys, so the expected count and order come from the distinct values
    // only.
    input.erase(std::unique(input.begin(), input.end()), input.end());
    EXPECT_EQ(t.counter, static_cast<int32_t>(input.size()));
    int height = CheckSubtree(t.Root(), nullptr, nullptr, nullptr);
    // An AVL tree of n nodes is at most about 1.44·log2(n+2) high; for 3000 nodes that is about
    // 16.6.
    EXPECT_LE(height, 17);  // AVL bound for a few thousand nodes
    EXPECT_EQ(t.InOrder(), input);
    // going ends at the position of the last node visited, which is the node count after a full
    // walk.
    EXPECT_EQ(t.going, t.counter);
  }
}

TEST(GeneralTree, DuplicateIsReportedOnceAndNotAdded) {
  IntTree t;
  ASSERT_TRUE(t.Add(5));
  EXPECT_TRUE(t.TreeModified());
  anything_ptr root = t.Root();
  std::vector<anything_ptr> found;
  t.SetDoFoundMatchFunction([&](anything_ptr& n) { found.push_back(n); });
  // The variable holds the key already stored, so both insertions below meet a match.
  int six = 5;
  EXPECT_FALSE(t.Add_One(anything{&six}));
  EXPECT_EQ(t.Add_OnePtr(anything{&six}), nullptr);
  // Both kinds of insertion report the duplicate through the found-match callback with the
  // existing node, here the root, and neither adds a node.
  EXPECT_EQ(found, (std::vector<anything_ptr>{root, root}));
  EXPECT_EQ(t.counter, 1);
}

// Exact look-ups through the key index must answer exactly as the tree does,
// whatever the hash's quality, with look-ups between insertions and after a
// clear.
TEST(GeneralTree, FindExactAgreesWithTheTreeForEveryHash) {
  // An empty hash leaves no index, and a constant hash or one with three values makes most keys
  // collide, so a found slot must still be confirmed by the comparison, not by its hash alone.
  const std::vector<std::pair<const char*, TKeyHashFunct>> hashes = {
      {"none", {}},
      {"value", [](void* e) { return std::optional<uint64_t>(static_cast<uint64_t>(*static_cast<int*>(e))); }},
      {"all alike", [](void*) { return std::optional<uint64_t>(7); }},
      {"three classes", [](void* e) { return std::optional<uint64_t>(*static_cast<int*>(e) % 3); }},
  };
  for (const auto& [name, hash] : hashes) {
    SCOPED_TRACE(name);
    IntTree t;
    t.SetKeyHash(hash);
    std::vector<int> input = Sequence("random", 600);
    for (size_t i = 0; i < input.size(); ++i) {
      // Only even keys are stored, 0 to 1198, so the odd keys and those below 0 or above 1198 in
      // the loop below are misses.
      t.Add(input[i] * 2);
      if (i % 97 == 0) {  // look-ups between insertions see every entry so far
        int k = input[i] * 2;
        ASSERT_NE(t.FindExact(&k), nullptr);
      }
    }
    anything_ptr nearest = t.nearest_find;
    for (int k = -2; k <= 1201; ++k) {
      anything_ptr node = t.WhereIs(anything{&k});
      void* found = t.FindExact(&k);
      ASSERT_EQ(found, node == nullptr ? nullptr : node->this_) << k;
      // The last WhereIs fixes nearest_find; the FindExact that follows must leave it unchanged.
      nearest = t.nearest_find;
    }
    int k = 7;
    t.FindExact(&k);
    EXPECT_EQ(t.nearest_find, nearest);  // only WhereIs prepares Add_One_To_Nearest
    // Clear empties the index as well, so 10 is not found afterwards, and a later Add is indexed
    // again.
    t.Clear();
    int gone = 10;
    EXPECT_EQ(t.FindExact(&gone), nullptr);
    ASSERT_TRUE(t.Add(gone));
    EXPECT_NE(t.FindExact(&gone), nullptr);
  }
}

// The index must not outlive the ordering it was built for, nor hold an
// entry it could not hash, nor miss an entry that a callback replaced.
TEST(GeneralTree, KeyIndexFollowsTheOrderingAndTheEntries) {
  auto value_hash = [](void* e) { return std::optional<uint64_t>(static_cast<uint64_t>(*static_cast<int*>(e))); };
  IntTree t;
  for (int v : {12, 25, 37}) t.Add(v);
  t.SetKeyHash(value_hash);
  int k = 25;
  ASSERT_NE(t.FindExact(&k), nullptr);
  // By tens, 21 equals 25: a stale index of exact values would miss it.
  t.SetCompareFunction([](void* a, void* b) { return CompareInts(a, b) == 0 ? 0 : *static_cast<int*>(a) / 10 - *static_cast<int*>(b) / 10; });
  int twenty_one = 21;
  void* found = t.FindExact(&twenty_one);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*static_cast<int*>(found), 25);

  // An entry added while the hash declines is not in the index, so the index
  // must go, even when the hash works again for the look-up.
  IntTree declined;
  bool decline = false;
  // While decline is set the hash yields no value, so 13 is added with no index slot.
  declined.SetKeyHash([&decline](void* e) -> std::optional<uint64_t> {
    if (decline) return std::nullopt;
    return static_cast<uint64_t>(*static_cast<int*>(e));
  });
  declined.Add(5);
  decline = true;
  declined.Add(13);
  decline = false;
  declined.Add(40);
  for (int v : {5, 13, 40}) {
    k = v;
    EXPECT_NE(declined.FindExact(&k), nullptr) << v;
  }

  IntTree replaced;
  replaced.SetKeyHash(value_hash);
  // The callback puts an int ten times the key in the new node, so the index must hash the
  // replaced entry, 70, and not the key that was passed in, 7.
  replaced.SetDoAddedOneFunction([](anything_ptr& n) { n->this_ = new int(*static_cast<int*>(n->this_) * 10); });
  int seven = 7;
  replaced.Add_One(anything{&seven});
  int seventy = 70;
  EXPECT_NE(replaced.FindExact(&seventy), nullptr);
  EXPECT_EQ(replaced.FindExact(&seven), nullptr);
}

// Callbacks may put another entry with the same key in a node, and the yield
// hook may look up while the tree is being emptied: the index must answer
// with live entries only (ASan shows a stale one).
TEST(GeneralTree, KeyIndexAnswersWithLiveEntriesOnly) {
  auto value_hash = [](void* e) { return std::optional<uint64_t>(static_cast<uint64_t>(*static_cast<int*>(e))); };
  // The key stays the same while the entry moves to a new address, so an index holding entry
  // pointers would hand back freed memory.
  auto swap_entry = [](anything_ptr& n) {
    int* old = static_cast<int*>(n->this_);
    n->this_ = new int(*old);
    delete old;
  };
  IntTree t;
  for (int v : {1, 2, 3}) t.Add(v);
  t.SetKeyHash(value_hash);
  int k = 2;
  ASSERT_NE(t.FindExact(&k), nullptr);
  t.SetDoFoundMatchFunction(swap_entry);
  // The found-match callback swaps the entry of the existing node holding 2, and Add then frees
  // its own rejected int.
  EXPECT_FALSE(t.Add(2));  // a duplicate: the found-match callback swaps the entry
  EXPECT_EQ(t.FindExact(&k), t.WhereIs(anything{&k})->this_);
  t.Traverse(swap_entry);
  for (int v : {1, 2, 3}) {
    k = v;
    void* found = t.FindExact(&k);
    ASSERT_NE(found, nullptr) << v;
    EXPECT_EQ(found, t.WhereIs(anything{&k})->this_) << v;
  }

  std::vector<void*> during;
  // The hook runs during Clear at least once, as checked below, and every look-up made from it
  // must come back null.
  lemmatiser_copy::AYieldProcessProc = [&] {
    int one = 1;
    during.push_back(t.FindExact(&one));
  };
  t.Clear();
  lemmatiser_copy::AYieldProcessProc = nullptr;
  ASSERT_FALSE(during.empty());
  for (void* found : during) EXPECT_EQ(found, nullptr);
}

TEST(GeneralTree, AddedOneCallbackMayReplaceTheEntry) {
  IntTree t;
  int key = 7;
  t.SetDoAddedOneFunction([](anything_ptr& n) { n->this_ = new int(*static_cast<int*>(n->this_) * 10); });
  anything_ptr node = t.Add_OnePtr(anything{&key});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(*static_cast<int*>(node->this_), 70);
  EXPECT_EQ(node->left, nullptr);
  EXPECT_EQ(node->right, nullptr);
}

// On an empty tree a failed WhereIs has nothing to stop on, so nearest_find stays null.
TEST(GeneralTree, FailedWhereIsThenAddToNearestMatchesAddOne) {
  IntTree empty;
  int k = 1;
  EXPECT_EQ(empty.WhereIs(anything{&k}), nullptr);
  EXPECT_EQ(empty.nearest_find, nullptr);

  IntTree a, b;
  for (int v : Sequence("random", 200)) {
    a.Add(v * 2);
    b.Add(v * 2);
  }
  // The odd keys lie between stored even ones, and -1 and 401 lie beyond both ends (0 to 398), so
  // insertion from the nearest node is tried at the edges too.
  for (int odd : {-1, 1, 77, 201, 399, 401}) {
    a.Add(odd);
    int* p = new int(odd);
    ASSERT_EQ(b.WhereIs(anything{p}), nullptr);
    ASSERT_NE(b.nearest_find, nullptr);
    ASSERT_TRUE(b.Add_One_To_Nearest(anything{p}));
  }
  // Same shape node by node: compare the in-order values with their depths.
  auto shape = [](IntTree& t) {
    std::vector<std::pair<int, int>> out;
    t.Traverse([&](anything_ptr& n) {
      int depth = 0;
      for (anything_ptr p = n->parent; p; p = p->parent) ++depth;
      out.emplace_back(*static_cast<int*>(n->this_), depth);
    });
    return out;
  };
  // Equal depths at every in-order position mean that insertion from the nearest node rebalanced
  // exactly as a descent from the root did.
  EXPECT_EQ(shape(a), shape(b));
  CheckSubtree(b.Root(), nullptr, nullptr, nullptr);
}

TEST(GeneralTree, ClearFreesEveryNodeInOrderAndMarksModified) {
  IntTree t;
  // Clearing even an empty tree marks it modified, and a walk resets the mark, as the checks below
  // expect.
  t.Clear();
  EXPECT_TRUE(t.TreeModified());
  for (int v : Sequence("descending", 3000)) t.Add(v);
  t.Traverse([](anything_ptr&) {});
  EXPECT_FALSE(t.TreeModified());
  std::vector<int> downs;
  t.SetDoDeletingFunction([&](anything_ptr& n) {
    downs.push_back(t.going);
    delete static_cast<int*>(n->this_);
  });
  t.Clear();
  ASSERT_EQ(downs.size(), 3000u);
  // During Clear the deleting callback sees going count down from the node count to 1.
  EXPECT_EQ(downs.front(), 3000);
  EXPECT_EQ(downs.back(), 1);
  EXPECT_EQ(t.counter, 0);
  EXPECT_EQ(t.Root(), nullptr);
  EXPECT_TRUE(t.TreeModified());
  EXPECT_TRUE(t.InOrder().empty());
}

TEST(GeneralTree, FailingDeletionStillFreesEveryNode) {
  IntTree t;
  for (int v = 0; v < 50; ++v) t.Add(v);
  int calls = 0;
  t.SetDoDeletingFunction([&](anything_ptr& n) {
    delete static_cast<int*>(n->this_);
    // The tenth disposal throws; Clear still disposes of every node and lets the exception out.
    if (++calls == 10) throw std::runtime_error("disposal failed");
  });
  EXPECT_THROW(t.Clear(), std::runtime_error);
  EXPECT_EQ(t.counter, 0);
  EXPECT_EQ(t.Root(), nullptr);
  EXPECT_EQ(calls, 50);  // the later nodes were still disposed of
}

// The base tree, built with no ordering, compares every pair equal, so the second key counts as a
// match of the root.
TEST(GeneralTree, WithoutOrderingOnlyTheFirstInsertionSucceeds) {
  TGeneral_Tree t;
  int a = 1, b = 2;
  EXPECT_TRUE(t.Add_One(anything{&a}));
  EXPECT_FALSE(t.Add_One(anything{&b}));
  EXPECT_EQ(t.WhereIsApproxMatch(anything{&b}), t.Root());
}

TEST(GeneralTree, BuildPtrArrayLeavesOutSeedsAndFilteredNodes) {
  IntTree t;
  for (int s = -19; s < 0; ++s) t.Add(s);
  for (int v : {5, 3, 9, 1, 7}) t.Add(v);
  // The nineteen negative keys are seeds and left out, leaving the five positive ones.
  EXPECT_EQ(t.BuildPtrArray({}, {}), 5);
  std::vector<int> seen;
  int32_t n = t.BuildPtrArray([](anything_ptr p) { return *static_cast<int*>(p->this_) == 3; },
                              [&](anything_ptr& p) { seen.push_back(*static_cast<int*>(p->this_)); });
  EXPECT_EQ(n, 4);
  EXPECT_EQ(seen, (std::vector<int>{1, 5, 7, 9}));
  EXPECT_EQ(t.BuiltArray().size(), 4u);

  // The test expects the callback given to the last BuildPtrArray to run again for each entry of
  // TraverseArray, which is what fills seen here in the new descending order.
  t.SortBuiltArray([](void* a, void* b) { return CompareInts(b, a); });
  seen.clear();
  t.TraverseArray(t.BuiltArray());
  EXPECT_EQ(seen, (std::vector<int>{9, 7, 5, 1}));
}

TEST(GeneralTree, SortHandlesLargeAndAdversarialArrays) {
  IntTree t;
  // Repeats are rejected, so the array holds 4000 distinct values, and once the tree's ascending
  // order is reversed by the new ordering it is a case that a naive pivot choice sorts in
  // quadratic time with deep recursion.
  for (int v : Sequence("random", 5000)) t.Add(v % 1000);  // many ties
  for (int v = 0; v < 3000; ++v) t.Add(10000 + v);
  t.BuildPtrArray({}, {});
  t.SortBuiltArray([](void* a, void* b) { return CompareInts(b, a); });
  const auto& arr = t.BuiltArray();
  for (size_t i = 1; i < arr.size(); ++i)
    ASSERT_GE(*static_cast<int*>(arr[i - 1]), *static_cast<int*>(arr[i]));
}

TEST(GeneralTree, TraverseArraySkipsNilsButCountsThem) {
  IntTree t;
  int a = 1, b = 2;
  std::vector<int> goings;
  t.SetDoInOrderFunction([&](anything_ptr&) { goings.push_back(t.going); });
  // going counts every slot, null ones included, so the callback sees positions 2 and 4.
  t.TraverseArray(TTreeArrayOfPointer{nullptr, &a, nullptr, &b});
  EXPECT_EQ(goings, (std::vector<int>{2, 4}));
  anything n1{&a}, n2{&b};
  Tarray_of_anything_ptr nodes{&n1, nullptr, &n2};
  goings.clear();
  t.TraverseArray(nodes);
  EXPECT_EQ(goings, (std::vector<int>{1, 3}));
}

TEST(GeneralTree, TraverseReorderingVisitsEveryEntryInTheNewOrder) {
  IntTree t;
  for (int v : {-1, 4, 2, 8, 6}) t.Add(v);
  std::vector<int> seen;
  auto descending = [](void* a, void* b) { return CompareInts(b, a); };
  t.TraverseReordering(descending, [&](anything_ptr& p) { seen.push_back(*static_cast<int*>(p->this_)); });
  // Unlike BuildPtrArray, this walk includes the seed -1.
  EXPECT_EQ(seen, (std::vector<int>{8, 6, 4, 2, -1}));  // seeds included
  // The new ordering stays installed.
  EXPECT_LT(t.CompareFunction()(&seen[0], &seen[1]), 0);
}

TEST(GeneralTree, CopyFromInsertsThroughTheGivenAction) {
  IntTree from, to;
  for (int v : {3, 1, 2}) from.Add(v);
  to.Add(99);
  to.CopyFrom(
      from, [&](anything_ptr& p) { to.Add(*static_cast<int*>(p->this_)); }, true, true);
  EXPECT_EQ(to.InOrder(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(from.counter, 0);
}

}  // namespace
}  // namespace vx
