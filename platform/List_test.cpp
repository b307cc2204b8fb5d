/*
 * Exercises TList with GoogleTest, using small integers cast to pointers as items so contents
 * compare as integer vectors through Values. The tests cover editing and lookup, Pack and
 * SetCount, the exact index-error message of each checked call, and sorting checked against
 * std::sort, including comparators that define no ordering. They also check the sequence of
 * notices a subclass receives.
 */
#include "platform/List.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/Exception.h"

namespace vx {
namespace {

// Items are small integers disguised as pointers.
void* P(intptr_t n) { return reinterpret_cast<void*>(n); }
intptr_t N(void* p) { return reinterpret_cast<intptr_t>(p); }

// Reads through Items, so an index error here also fails the test; P(0) is a null pointer and
// reads back as 0.
std::vector<intptr_t> Values(const TList& list) {
  std::vector<intptr_t> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(N(list.Items(i)));
  return out;
}

TEST(List, EditingOperations) {
  TList list;
  for (intptr_t n : {1, 2, 3}) list.Add(P(n));
  list.Insert(0, P(0));
  list.Insert(4, P(4));  // Count itself appends
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{0, 1, 2, 3, 4}));
  // Move takes item 0 out and reinserts it at index 4: {0,1,2,3,4} becomes {1,2,3,4,0}.
  list.Move(0, 4);
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 2, 3, 4, 0}));
  list.Exchange(0, 3);
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{4, 2, 3, 1, 0}));
  // 3 sits at index 2 of {4,2,3,1,0}; the second Remove finds nothing.
  EXPECT_EQ(list.Remove(P(3)), 2);
  EXPECT_EQ(list.Remove(P(3)), -1);
  EXPECT_EQ(list.Extract(P(2)), P(2));
  EXPECT_EQ(list.Extract(P(9)), nullptr);
  EXPECT_EQ(list.IndexOf(P(1)), 1);
  EXPECT_EQ(N(list.First()), 4);
  // Last is P(0), a nil entry, read back as 0.
  EXPECT_EQ(N(list.Last()), 0);
  list.Delete(0);
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 0}));
  list.SetCapacity(0);  // never below Count
  EXPECT_GE(list.Capacity(), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.First(), EListError);
}

TEST(List, PackClosesEveryGap) {
  TList list;
  // The zeros are nil entries, which Pack removes and SetCount adds back.
  for (intptr_t n : {0, 1, 0, 0, 2, 0}) list.Add(P(n));
  list.Pack();
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 2}));
  list.SetCount(4);  // grows with nil entries
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 2, 0, 0}));
}

TEST(List, BadIndicesRaiseTheIndexError) {
  TList list;
  list.Add(P(1));
  list.Add(P(2));
  // Each pair gives the index the message must name: Exchange(0, 5) reports 5, its bad argument,
  // and Move(2, 0) reports 2 because curIndex is checked first.
  const std::vector<std::pair<int, std::function<void()>>> calls = {
      {-1, [&] { list.Items(-1); }},        {2, [&] { list.Items(2); }},
      {2, [&] { list.SetItems(2, P(1)); }}, {-1, [&] { list.Delete(-1); }},
      {3, [&] { list.Insert(3, P(1)); }},   {5, [&] { list.Exchange(0, 5); }},
      {2, [&] { list.Move(2, 0); }},
  };
  for (const auto& [index, call] : calls) {
    try {
      call();
      ADD_FAILURE() << "no error for index " << index;
    } catch (const EListError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  // None of the rejected calls may have changed the list.
  EXPECT_EQ(Values(list), (std::vector<intptr_t>{1, 2}));
}

// Returns only -1, 0 or 1.
int Ascending(void* a, void* b) { return N(a) < N(b) ? -1 : (N(a) > N(b) ? 1 : 0); }

TEST(List, SortOrdersAndSurvivesBadComparisons) {
  // A fixed seed keeps the data reproducible; values below 50 force many duplicates.
  std::mt19937 random(7);
  for (int size : {0, 1, 2, 3, 17, 1000}) {
    TList list;
    std::vector<intptr_t> expected;
    for (int i = 0; i < size; ++i) {
      expected.push_back(static_cast<intptr_t>(random() % 50));
      list.Add(P(expected.back()));
    }
    list.Sort(Ascending);
    // Equal integers are indistinguishable, so an unstable sort still matches std::sort.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Values(list), expected) << size;
  }
  // A comparison that is no ordering at all must still leave a permutation.
  TList list;
  for (intptr_t n = 1; n <= 500; ++n) list.Add(P(n));
  list.Sort([](void*, void*) { return -1; });
  list.SortList([&](void*, void*) { return static_cast<int>(random() % 3) - 1; });
  std::vector<intptr_t> got = Values(list);
  std::sort(got.begin(), got.end());
  // Sorting the values back must give exactly 1 to 500: nothing lost, nothing duplicated.
  for (intptr_t n = 1; n <= 500; ++n) ASSERT_EQ(got[static_cast<size_t>(n - 1)], n);
}

class RecordingList : public TList {
 public:
  // Clear runs here so this class's Notify still receives the notices; from ~TList they would
  // reach TList's empty Notify.
  ~RecordingList() override { Clear(); }
  std::string log;

 protected:
  void Notify(void* item, TListNotification action) override {
    // The enum order lnAdded, lnExtracted, lnDeleted indexes the letters A, X and D.
    log += "AXD"[action];
    log += std::to_string(N(item));
  }
};

TEST(List, NotifiesNonNilItemsEnteringAndLeaving) {
  RecordingList list;
  list.Add(P(1));
  list.Add(nullptr);
  list.Insert(0, P(2));
  list.SetItems(1, P(3));  // 1 leaves, 3 enters
  list.Extract(P(2));
  list.Delete(1);  // the nil entry: no notice
  list.Clear();
  // Traced: Add gives A1, the nil Add nothing, Insert A2, SetItems D1 then A3, Extract X2, Delete
  // of the nil nothing, and Clear D3 for the last item.
  EXPECT_EQ(list.log, "A1A2D1A3X2D3");
}

}  // namespace
}  // namespace vx
