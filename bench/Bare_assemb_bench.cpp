// FastStrPos against glibc memmem, both counting every occurrence of a word
// in the King James Bible (Debian package bible-kjv), in one run. Each
// iteration times both searches over the same text; the counter "speedup"
// is memmem's time divided by FastStrPos's time (above 1: ours is faster).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bench/BenchTexts.h"
#include "runtime1/text/Bare_assemb.h"

namespace {

using vx::bench::BibleText;

// Counts every occurrence by restarting the search one byte past each hit's start, so overlapping
// matches each count (for example, "aa" in "aaa" gives 2); the loop ends when `find` returns null.
template <class Find>
long CountAll(const std::string& text, const char* word, Find find) {
  long hits = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (const char* hit = find(p, static_cast<size_t>(end - p), word)) {
    ++hits;
    p = hit + 1;
  }
  return hits;
}

void BM_FastStrPosVsMemmem(benchmark::State& state, const char* word) {
  const std::string& text = BibleText();
  const size_t wordLength = std::strlen(word);
  // `FastStrPos` takes the remaining length as an int, so the text must fit in an int; the lambda
  // gives both searches the same signature for `CountAll`.
  auto ours = [](const char* p, size_t n, const char* w) { return vx::FastStrPos(p, w, static_cast<int>(n)); };
  auto peer = [wordLength](const char* p, size_t n, const char* w) {
    return static_cast<const char*>(memmem(p, n, w, wordLength));
  };
  // An untimed pass checks that both searches count the same hits before anything is measured, so
  // a speed figure never rests on a wrong count.
  if (CountAll(text, word, ours) != CountAll(text, word, peer)) {
    state.SkipWithError("the two searches disagree");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, peerTime{};
  long hits = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    hits = CountAll(text, word, ours);
    auto t1 = Clock::now();
    // The memmem count is not stored, so `DoNotOptimize` keeps the compiler from dropping this
    // pass.
    benchmark::DoNotOptimize(CountAll(text, word, peer));
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    peerTime += t2 - t1;
  }
  const double seconds = std::chrono::duration<double>(oursTime).count();
  state.counters["hits"] = static_cast<double>(hits);
  // The bytes scanned over all iterations divided by the total time; for example, a 4 MB text over
  // 10 iterations in 0.02 s gives 2000 MB/s.
  state.counters["ours_MB/s"] = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / seconds / 1e6;
  state.counters["memmem_MB/s"] = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) /
                                  std::chrono::duration<double>(peerTime).count() / 1e6;
  state.counters["speedup"] = std::chrono::duration<double>(peerTime).count() / seconds;
}

BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, the, "the");
BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, Jerusalem, "Jerusalem");
BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, begat, "begat");
BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, and_it_came_to_pass, "and it came to pass");
BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, absent, "Maher-shalal-hash-bazz");
BENCHMARK_CAPTURE(BM_FastStrPosVsMemmem, e, "e");

}  // namespace

BENCHMARK_MAIN();
