#include "runtime1/lists/Sortablelists.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {
namespace {

using Row = std::array<int32_t, 3>;

// A result list whose items are key triples; the sort variable is the column.
// Its sorts run through a comparison function (Comparer()) or, typed, call
// SetBase and Compare directly.
class RowList : public T3SortTypedList<RowList> {
 public:
  explicit RowList(std::vector<Row>& rows) {
    for (Row& r : rows) Add(&r);
  }
  void SetBase(void* item, int32_t sortVar) override {
    ++setBaseCalls;
    base = (*static_cast<Row*>(item))[sortVar];
  }
  int32_t Compare(void* item) {
    if (onCompare) onCompare();
    int32_t v = (*static_cast<Row*>(item))[current_sort_rec.current_sort_var];
    return base < v ? -1 : (base > v ? 1 : 0);
  }
  TCompareFunctOfObject Comparer() {
    return [this](void* item) { return Compare(item); };
  }
  std::vector<Row> Rows() const {
    std::vector<Row> out;
    for (int i = 0; i < Count(); ++i) out.push_back(*static_cast<Row*>(Items(i)));
    return out;
  }
  // Where each item came from: tells apart items with equal keys.
  std::vector<const Row*> Order() const {
    std::vector<const Row*> out;
    for (int i = 0; i < Count(); ++i) out.push_back(static_cast<const Row*>(Items(i)));
    return out;
  }
  std::vector<int32_t> Column(int c) const {
    std::vector<int32_t> out;
    for (const Row& r : Rows()) out.push_back(r[c]);
    return out;
  }

  int32_t base = 0;
  int setBaseCalls = 0;
  std::function<void()> onCompare;
};

std::vector<Row> Singles(std::initializer_list<int32_t> keys) {
  std::vector<Row> rows;
  for (int32_t k : keys) rows.push_back({k, 0, 0});
  return rows;
}

TEST(Sortablelists, FlagFalseSortsAscendingFlagTrueDescending) {
  std::vector<Row> rows = Singles({3, 1, 2});
  RowList list(rows);
  list.DoASingleSort(list.Comparer(), 0);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(list.sorted);
  EXPECT_TRUE(list.ToggledMainSortAscending());
  list.DoASingleSort(list.Comparer(), 0);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_FALSE(list.ToggledMainSortAscending());
  EXPECT_FALSE(list.BusySorting);
}

TEST(Sortablelists, DoubleSortOrdersRunsBySecondKeyWithItsOwnFlag) {
  // (1,b) (0,z) (1,a) (0,y) with letters as numbers.
  std::vector<Row> rows{{1, 'b', 0}, {0, 'z', 0}, {1, 'a', 0}, {0, 'y', 0}};
  RowList list(rows);
  list.DoADoubleSort(list.Comparer(), 0, 1);
  EXPECT_EQ(list.Rows(), (std::vector<Row>{{0, 'y', 0}, {0, 'z', 0}, {1, 'a', 0}, {1, 'b', 0}}));
  list.SetSortToAscend(sort_second_sort, true);
  list.DoADoubleSort(list.Comparer(), 0, 1);
  EXPECT_EQ(list.Rows(), (std::vector<Row>{{0, 'z', 0}, {0, 'y', 0}, {1, 'b', 0}, {1, 'a', 0}}));
  // The same key twice sorts by that key only.
  list.SetAscending(true, false, false);
  list.DoADoubleSort(list.Comparer(), 0, 0);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{1, 1, 0, 0}));
}

TEST(Sortablelists, RangeIsClampedAndTooShortRangesAreLeftAlone) {
  std::vector<Row> rows = Singles({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  RowList list(rows);
  list.DoASingleSort(list.Comparer(), 0, -5, 1000);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  std::vector<Row> one = Singles({4});
  RowList single(one);
  single.DoASingleSort(single.Comparer(), 0);
  single.DoATrebleSort(single.Comparer(), 0, 1, 2);
  EXPECT_FALSE(single.sorted);
  EXPECT_EQ(single.setBaseCalls, 0);

  // A sub-range sorts only itself.
  std::vector<Row> part = Singles({5, 4, 3, 2, 1});
  RowList partial(part);
  partial.DoASingleSort(partial.Comparer(), 0, 1, 3);
  EXPECT_EQ(partial.Column(0), (std::vector<int32_t>{5, 2, 3, 4, 1}));
  std::vector<Row> typedPart = Singles({5, 4, 3, 2, 1});
  RowList typed(typedPart);
  typed.DoATrebleSort(0, 1, 2, 1, 3);
  EXPECT_EQ(typed.Column(0), (std::vector<int32_t>{5, 2, 3, 4, 1}));
}

TEST(Sortablelists, PrivateSortsRefuseRangesOutsideTheList) {
  std::vector<Row> rows = Singles({3, 1, 2});
  RowList list(rows);
  const std::vector<const Row*> before = list.Order();
  struct Range {
    int32_t start, finish;
  };
  for (Range r : {Range{-1, 2}, Range{-100, -2}, Range{0, 3}, Range{-5, 50}}) {
    EXPECT_THROW(list.DoAPrivateSort(list.Comparer(), 0, r.start, r.finish), EListError) << r.start << ".." << r.finish;
    EXPECT_THROW(list.TempQuickSort(0, r.start, r.finish, list.Comparer()), EListError) << r.start << ".." << r.finish;
  }
  EXPECT_EQ(list.Order(), before);
  EXPECT_FALSE(list.sorted);
  EXPECT_EQ(list.setBaseCalls, 0);
  // Ranges of fewer than two items touch nothing, wherever they lie.
  list.TempQuickSort(0, -7, -7, list.Comparer());
  list.TempQuickSort(0, 9, 4, list.Comparer());
  EXPECT_EQ(list.Order(), before);
  list.DoAPrivateSort(list.Comparer(), 0, 0, 2);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{1, 2, 3}));
}

// The partitioning sort and the run passes written out literally, step by
// step as the list's sorting was first laid down, with unchecked scans and
// the left side sorted first by recursion. Slow, and used only as the
// oracle for the order of items that are equal on every key and for the
// number of yields: the list must give exactly this permutation. The one
// ruling on top of the literal steps: the third-key pass takes runs of
// items equal on both the first and the second key.
class LiteralSort {
 public:
  LiteralSort(std::vector<Row*> items, TAscendingSort flags) : items_(std::move(items)), flags_(flags) {}

  // levels keys of `keys` over start .. finish (clamped to the list).
  void Sort(int levels, std::array<int32_t, 3> keys, int32_t start, int32_t finish) {
    start = std::max(start, 0);
    finish = std::min(finish, static_cast<int32_t>(items_.size()) - 1);
    if (start >= finish) return;
    level_ = 0;
    PrivateSort(keys[0], start, finish);
    if (levels < 2) return;
    NextSort(keys[0], keys[1], start, finish, -1);
    if (levels < 3) return;
    level_ = 1;
    NextSort(keys[1], keys[2], start, finish, keys[0]);
  }

  const std::vector<Row*>& Items() const { return items_; }
  int yields = 0;

 private:
  // The base against the item on the current key: negative when the base
  // orders first.
  int32_t Compare(const Row* item) const {
    const int32_t v = (*item)[static_cast<size_t>(var_)];
    return base_ < v ? -1 : (base_ > v ? 1 : 0);
  }

  void PrivateSort(int32_t var, int32_t l, int32_t r) {
    var_ = var;
    TempQuickSort(var, l, r);
  }

  void TempQuickSort(int32_t var, int32_t l, int32_t r) {
    int32_t i = 0;
    do {
      ++yields;
      i = l;
      int32_t j = r;
      base_ = (*items_.at(static_cast<size_t>((l + r) / 2)))[static_cast<size_t>(var)];
      do {
        if (flags_[static_cast<size_t>(level_)]) {
          while (Compare(items_.at(static_cast<size_t>(i))) < 0) ++i;
          while (Compare(items_.at(static_cast<size_t>(j))) > 0) --j;
        } else {
          while (Compare(items_.at(static_cast<size_t>(i))) > 0) ++i;
          while (Compare(items_.at(static_cast<size_t>(j))) < 0) --j;
        }
        if (i <= j) {
          std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
          ++i;
          --j;
        }
      } while (i <= j);
      if (l < j) TempQuickSort(var, l, j);
      l = i;
    } while (i < r);
  }

  // Sorts each run of items equal on `first` (and on `within`, when set) by
  // `second` at the next level.
  void NextSort(int32_t first, int32_t second, int32_t start, int32_t finish, int32_t within) {
    if (first == second) return;
    auto sameRun = [&](const Row* a, const Row* b) {
      return (*a)[static_cast<size_t>(first)] == (*b)[static_cast<size_t>(first)] &&
             (within < 0 || (*a)[static_cast<size_t>(within)] == (*b)[static_cast<size_t>(within)]);
    };
    int32_t c = start;
    for (;;) {
      int32_t i = c;
      while (i + 1 <= finish && sameRun(items_[static_cast<size_t>(c)], items_[static_cast<size_t>(i + 1)])) ++i;
      if (c < i) {
        ++level_;
        PrivateSort(second, c, i);
        --level_;
      } else {
        i = c + 1;
      }
      if (i >= finish) return;
      c = i;
    }
  }

  std::vector<Row*> items_;
  TAscendingSort flags_;
  int level_ = 0;
  int32_t var_ = 0;
  int32_t base_ = 0;
};

TEST(Sortablelists, EqualItemsEndInTheOrderOfTheLiteralSort) {
  std::mt19937 rng(20250611);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int yields = 0;
  AYieldProcessProc = [&] { ++yields; };
  int checkedTies = 0;
  for (int round = 0; round < 4000; ++round) {
    // Mostly short lists, where every range is short; now and then long ones.
    const int n = round % 20 == 0 ? pick(100, 1500) : pick(0, 40);
    const std::array<int, 3> spread{pick(0, 4), pick(0, 4), pick(0, 12)};
    std::vector<Row> rows(static_cast<size_t>(n));
    for (Row& r : rows) r = {pick(0, spread[0]), pick(0, spread[1]), pick(0, spread[2])};
    const int levels = 1 + round % 3;
    const std::array<int32_t, 3> keys{pick(0, 2), pick(0, 2), pick(0, 2)};
    const TAscendingSort flags{pick(0, 1) == 1, pick(0, 1) == 1, pick(0, 1) == 1};
    int32_t start = 0, finish = n - 1;
    if (round % 8 == 7) {
      start = pick(-3, n);
      finish = pick(start - 2, n + 3);
    }
    std::vector<Row*> refs;
    for (Row& r : rows) refs.push_back(&r);
    LiteralSort oracle(refs, flags);
    oracle.Sort(levels, keys, start, finish);

    for (bool typed : {false, true}) {
      RowList list(rows);
      list.SetAscending(flags[0], flags[1], flags[2]);
      yields = 0;
      if (typed) {
        if (levels == 1) list.DoASingleSort(keys[0], start, finish);
        if (levels == 2) list.DoADoubleSort(keys[0], keys[1], start, finish);
        if (levels == 3) list.DoATrebleSort(keys[0], keys[1], keys[2], start, finish);
      } else {
        if (levels == 1) list.DoASingleSort(list.Comparer(), keys[0], start, finish);
        if (levels == 2) list.DoADoubleSort(list.Comparer(), keys[0], keys[1], start, finish);
        if (levels == 3) list.DoATrebleSort(list.Comparer(), keys[0], keys[1], keys[2], start, finish);
      }
      std::vector<Row*> got;
      for (int i = 0; i < list.Count(); ++i) got.push_back(static_cast<Row*>(list.Items(i)));
      ASSERT_EQ(got, oracle.Items()) << "round " << round << (typed ? " typed" : " function") << " n " << n
                                     << " levels " << levels << " keys " << keys[0] << keys[1] << keys[2]
                                     << " flags " << flags[0] << flags[1] << flags[2] << " range " << start
                                     << ".." << finish;
      ASSERT_EQ(yields, oracle.yields) << "round " << round << (typed ? " typed" : " function");
    }
    // Count the lists where ties decided something: two equal rows, both moved.
    for (size_t i = 0; i + 1 < oracle.Items().size(); ++i)
      if (*oracle.Items()[i] == *oracle.Items()[i + 1] && oracle.Items()[i] > oracle.Items()[i + 1]) {
        ++checkedTies;
        break;
      }
  }
  AYieldProcessProc = nullptr;
  EXPECT_GT(checkedTies, 1000);  // the rounds really test the order of equal items
}

// Loads the triples and the expectations that Python's sorted() gave.
struct SortCase {
  std::string kind;
  int cols[3];
  int dirs[3];
  std::vector<Row> expected;
};

void LoadCases(std::vector<Row>& rows, std::vector<SortCase>& cases) {
  std::ifstream in(VX_TESTDATA_DIR "/sort/sort_cases.txt");
  ASSERT_TRUE(in) << "missing sort_cases.txt";
  std::string word;
  size_t n = 0;
  in >> word >> n;
  auto readRows = [&](std::vector<Row>& into) {
    for (size_t i = 0; i < n; ++i) {
      Row r;
      in >> r[0] >> r[1] >> r[2];
      into.push_back(r);
    }
  };
  readRows(rows);
  while (in >> word) {
    SortCase c;
    in >> c.kind >> c.cols[0] >> c.cols[1] >> c.cols[2] >> c.dirs[0] >> c.dirs[1] >> c.dirs[2];
    readRows(c.expected);
    cases.push_back(c);
  }
}

TEST(Sortablelists, MultiKeySortsMatchPythonSorted) {
  std::vector<Row> original;
  std::vector<SortCase> cases;
  LoadCases(original, cases);
  ASSERT_EQ(cases.size(), 15u);
  for (const SortCase& c : cases) {
    std::vector<Row> rows = original;
    RowList list(rows);
    RowList typed(rows);
    for (RowList* l : {&list, &typed}) l->SetAscending(c.dirs[0] != 0, c.dirs[1] != 0, c.dirs[2] != 0);
    int used = 1;
    if (c.kind == "single") {
      list.DoASingleSort(list.Comparer(), c.cols[0]);
      typed.DoASingleSort(c.cols[0]);
    } else if (c.kind == "double") {
      list.DoADoubleSort(list.Comparer(), c.cols[0], c.cols[1]);
      typed.DoADoubleSort(c.cols[0], c.cols[1]);
      used = 2;
    } else {
      list.DoATrebleSort(list.Comparer(), c.cols[0], c.cols[1], c.cols[2]);
      typed.DoATrebleSort(c.cols[0], c.cols[1], c.cols[2]);
      used = 3;
    }
    std::vector<Row> got = list.Rows();
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      for (int k = 0; k < used; ++k) {
        ASSERT_EQ(got[i][c.cols[k]], c.expected[i][c.cols[k]])
            << c.kind << " cols " << c.cols[0] << c.cols[1] << c.cols[2] << " dirs " << c.dirs[0] << c.dirs[1]
            << c.dirs[2] << " row " << i << " key " << k;
      }
    }
    // The typed sorts make the same comparisons: even items with equal keys
    // end in the same order.
    ASSERT_EQ(typed.Order(), list.Order()) << c.kind << " cols " << c.cols[0] << c.cols[1] << c.cols[2];
  }
}

TEST(Sortablelists, ThirdKeyRunsStayInsideFirstKeyGroups) {
  // Group 0 ends and group 1 starts with second key 5; a third-level run that
  // spanned the border would pull (1,5,0) in front of (0,5,9).
  std::vector<Row> rows{{0, 1, 0}, {0, 5, 9}, {1, 5, 0}, {1, 7, 0}};
  RowList list(rows);
  list.DoATrebleSort(list.Comparer(), 0, 1, 2);
  EXPECT_EQ(list.Rows(), (std::vector<Row>{{0, 1, 0}, {0, 5, 9}, {1, 5, 0}, {1, 7, 0}}));
}

TEST(Sortablelists, YieldsOncePerPassAndNonYieldingListRestoresTheHook) {
  std::vector<Row> rows = Singles({5, 3, 8, 1, 9, 2, 7, 4, 6, 0});
  RowList list(rows);
  int yields = 0;
  int comparesAtLastYield = 0;
  int compares = 0;
  list.onCompare = [&] { ++compares; };
  AYieldProcessProc = [&] {
    ++yields;
    comparesAtLastYield = compares;
  };
  list.DoASingleSort(list.Comparer(), 0);
  EXPECT_GT(yields, 0);
  EXPECT_EQ(yields, list.setBaseCalls);  // one yield for each partition pass
  EXPECT_LT(comparesAtLastYield, compares);
  // The typed sort yields the same way.
  yields = 0;
  list.setBaseCalls = 0;
  list.ToggledMainSortAscending();
  list.DoASingleSort(0);
  EXPECT_GT(yields, 0);
  EXPECT_EQ(yields, list.setBaseCalls);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

  class Quiet : public T3SortNonYieldingList {
   public:
    void SetBase(void* item, int32_t) override { base = static_cast<Row*>(item)->at(0); }
    int32_t base = 0;
  };
  std::vector<Row> more = Singles({3, 1, 2});
  Quiet quiet;
  for (Row& r : more) quiet.Add(&r);
  yields = 0;
  quiet.DoASingleSort([&](void* item) { return quiet.base - static_cast<Row*>(item)->at(0); }, 0);
  EXPECT_EQ(yields, 0);
  EXPECT_EQ(static_cast<Row*>(quiet.Items(0))->at(0), 1);
  ASSERT_TRUE(AYieldProcessProc);
  AYieldProcessProc();
  EXPECT_EQ(yields, 1);  // the same hook is back
  AYieldProcessProc = nullptr;
}

TEST(Sortablelists, ReentrantSortIsIgnoredAndStateIsRestoredAfterAThrow) {
  std::vector<Row> rows = Singles({3, 1, 2, 5, 4});
  RowList list(rows);
  int nestedSetBases = -1;
  list.onCompare = [&] {
    if (nestedSetBases >= 0) return;
    int before = list.setBaseCalls;
    list.DoASingleSort(list.Comparer(), 0);  // started from inside the sort
    nestedSetBases = list.setBaseCalls - before;
  };
  list.DoASingleSort(list.Comparer(), 0);
  EXPECT_EQ(nestedSetBases, 0);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{1, 2, 3, 4, 5}));

  // A throwing comparison leaves neither the busy flag nor the hook behind.
  int yields = 0;
  AYieldProcessProc = [&] { ++yields; };
  class Thrower : public T3SortNonYieldingList {};
  Thrower thrower;
  for (Row& r : rows) thrower.Add(&r);
  EXPECT_THROW(thrower.DoATrebleSort([](void*) -> int32_t { throw std::runtime_error("compare"); }, 0, 1, 2),
               std::runtime_error);
  EXPECT_FALSE(thrower.BusySorting);
  ASSERT_TRUE(AYieldProcessProc);
  AYieldProcessProc();
  EXPECT_EQ(yields, 1);
  AYieldProcessProc = nullptr;
  // The typed sorts keep the same guard and clear the busy flag after a throw.
  int nestedTyped = -1;
  list.onCompare = [&] {
    if (nestedTyped < 0) {
      int before = list.setBaseCalls;
      list.DoASingleSort(0);
      nestedTyped = list.setBaseCalls - before;
    }
    throw std::runtime_error("compare");
  };
  EXPECT_THROW(list.DoATrebleSort(0, 1, 2), std::runtime_error);
  EXPECT_EQ(nestedTyped, 0);
  EXPECT_FALSE(list.BusySorting);
  list.onCompare = nullptr;
  list.SetAscending(true, false, false);
  list.DoASingleSort(list.Comparer(), 0);
  EXPECT_EQ(list.Column(0), (std::vector<int32_t>{5, 4, 3, 2, 1}));
}

TEST(Sortablelists, InconsistentComparisonStaysInsideTheList) {
  std::vector<Row> rows = Singles({1, 2, 3, 4, 5, 6, 7, 8});
  RowList list(rows);
  int flip = 0;
  // Answers alternate regardless of the items: no consistent order at all.
  list.DoASingleSort([&](void*) { return (flip++ % 3) - 1; }, 0);
  EXPECT_EQ(list.Count(), 8);
  std::vector<int32_t> keys = list.Column(0);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A further class that overrides SetBase: the typed sorts must call its
// override as the sorts with a comparison function do.
class NegatedRowList : public RowList {
 public:
  using RowList::RowList;
  void SetBase(void* item, int32_t sortVar) override {
    RowList::SetBase(item, sortVar);
    base = -base;
    ++overrideCalls;
  }
  int overrideCalls = 0;
};

TEST(Sortablelists, TypedSortsCallAFurtherSetBaseOverride) {
  std::vector<Row> typedRows = Singles({3, 1, 2, 5});
  std::vector<Row> functionRows = typedRows;
  NegatedRowList typed(typedRows);
  NegatedRowList viaFunction(functionRows);
  typed.DoASingleSort(0);
  viaFunction.DoASingleSort(viaFunction.Comparer(), 0);
  EXPECT_EQ(typed.Column(0), viaFunction.Column(0));
  EXPECT_GT(typed.overrideCalls, 0);
  EXPECT_EQ(typed.overrideCalls, viaFunction.overrideCalls);
}

TEST(Sortablelists, AscendingSwappedFollowsTheCurrentLevel) {
  std::vector<Row> rows;
  RowList list(rows);
  list.SetAscending(false, true, false);
  EXPECT_EQ(list.AscendingSwapped(5), 5);
  list.current_sort_rec.current_sort_doing = sort_second_sort;
  EXPECT_EQ(list.AscendingSwapped(5), -5);
  EXPECT_EQ(list.AscendingSwapped(INT32_MIN), INT32_MAX);
}

}  // namespace
}  // namespace vx
