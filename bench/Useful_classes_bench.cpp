// The persistent lists against plain C++ doing the same work, in one run:
//  - saving and loading TVXLongintList through a file against stdio writing
//    and reading the same bytes value by value (fwrite/fread of each 4-byte
//    value into a vector);
//  - sorting result lines on three keys with T3SortYieldingList (its typed
//    form, and through a comparison function) against std::sort with the
//    same comparison;
//  - building a sorted TVXLongintList through the sorted AddOne path, against
//    appending and sorting once (the figure shows whether AddOne is quadratic).
// Each benchmark reports "ratio" = our time / the peer's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/UString.h"
#include "runtime1/lists/Sortablelists.h"
#include "runtime1/lists/Useful_classes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::vector<int32_t> RandomValues(size_t n, uint32_t seed, int32_t range) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int32_t> pick(0, range);
  std::vector<int32_t> v(n);
  for (int32_t& x : v) x = pick(rng);
  return v;
}

void Report(benchmark::State& state, Clock::duration ours, Clock::duration peer) {
  state.counters["ours_s"] = Seconds(ours) / static_cast<double>(state.iterations());
  state.counters["peer_s"] = Seconds(peer) / static_cast<double>(state.iterations());
  state.counters["ratio"] = Seconds(ours) / Seconds(peer);
}

// ---- save and load through a file ----

void BM_LongintListFileVsStdio(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const std::vector<int32_t> values = RandomValues(n, 1, 1 << 30);
  vx::TVXLongintList list;
  for (int32_t v : values) list.AddOne(v);
  const std::string path = "/tmp/vx_bench_longints_" + std::to_string(::getpid());
  const std::u16string name = vx::Utf8ToUtf16(path);
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    list.SaveToFile(name);
    vx::TVXLongintList back;
    back.LoadFromFile(name);
    auto t1 = Clock::now();
    // The same bytes: count, sorted flag, then each value.
    FILE* out = std::fopen(path.c_str(), "wb");
    const auto count = static_cast<int32_t>(n);
    const unsigned char sortedFlag = 0;
    std::fwrite(&count, 4, 1, out);
    std::fwrite(&sortedFlag, 1, 1, out);
    for (int32_t v : values) std::fwrite(&v, 4, 1, out);
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "rb");
    int32_t readCount = 0;
    unsigned char readFlag = 0;
    std::fread(&readCount, 4, 1, in);
    std::fread(&readFlag, 1, 1, in);
    std::vector<int32_t> readBack;
    for (int32_t i = 0, v = 0; i < readCount && std::fread(&v, 4, 1, in) == 1; ++i) readBack.push_back(v);
    std::fclose(in);
    auto t2 = Clock::now();
    if (back.Count() != static_cast<int>(n) || readBack.size() != n || back.GetAValue(static_cast<int>(n) - 1) != readBack.back()) {
      state.SkipWithError("the two round trips disagree");
      break;
    }
    ours += t1 - t0;
    peer += t2 - t1;
  }
  std::remove(path.c_str());
  Report(state, ours, peer);
}
BENCHMARK(BM_LongintListFileVsStdio)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- three-key sort ----

using Line = std::array<int32_t, 3>;

// Its own SetBase and Compare serve both the sorts that call them directly
// and those that take a comparison function.
class LineList final : public vx::T3SortTypedList<LineList> {
 public:
  void SetBase(void* item, int32_t sortVar) override { base = (*static_cast<Line*>(item))[sortVar]; }
  int32_t Compare(void* item) const {
    const int32_t v = (*static_cast<Line*>(item))[current_sort_rec.current_sort_var];
    return base < v ? -1 : (base > v ? 1 : 0);
  }
  int32_t base = 0;
};

// throughFunction: the comparison goes through a std::function and the
// virtual SetBase, as for a list that only overrides SetBase; otherwise the
// typed list calls its members directly.
void BM_TrebleSortVsStdSort(benchmark::State& state, bool throughFunction) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<Line> lines(n);
  const std::vector<int32_t> keys = RandomValues(3 * n, 2, 999);
  for (size_t i = 0; i < n; ++i) lines[i] = {keys[3 * i] % 50, keys[3 * i + 1] % 200, keys[3 * i + 2]};
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    LineList list;
    for (Line& l : lines) list.Add(&l);
    std::vector<Line*> refs;
    for (Line& l : lines) refs.push_back(&l);
    auto t0 = Clock::now();
    if (throughFunction) {
      list.DoATrebleSort([&list](void* item) { return list.Compare(item); }, 0, 1, 2);
    } else {
      list.DoATrebleSort(0, 1, 2);
    }
    auto t1 = Clock::now();
    std::sort(refs.begin(), refs.end(), [](const Line* a, const Line* b) { return *a < *b; });
    auto t2 = Clock::now();
    for (size_t i = 0; i < n; ++i) {
      if (*static_cast<Line*>(list.Items(static_cast<int>(i))) != *refs[i]) {
        state.SkipWithError("the two sorts disagree");
        return;
      }
    }
    ours += t1 - t0;
    peer += t2 - t1;
  }
  Report(state, ours, peer);
}
BENCHMARK_CAPTURE(BM_TrebleSortVsStdSort, typed, false)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_TrebleSortVsStdSort, function, true)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- building a sorted list ----

void BM_SortedAddOneVsSortOnce(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const std::vector<int32_t> values = RandomValues(n, 3, 1 << 30);
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    vx::TVXLongintList sortedAdds;
    sortedAdds.SortAscendingDefault();
    for (int32_t v : values) sortedAdds.AddOne(v);
    auto t1 = Clock::now();
    vx::TVXLongintList sortOnce;
    for (int32_t v : values) sortOnce.AddOne(v);
    sortOnce.SortAscendingDefault();
    auto t2 = Clock::now();
    if (sortedAdds.GetAValue(0) != sortOnce.GetAValue(0)) {
      state.SkipWithError("the two lists disagree");
      return;
    }
    ours += t1 - t0;
    peer += t2 - t1;
  }
  Report(state, ours, peer);
}
BENCHMARK(BM_SortedAddOneVsSortOnce)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
