// KWStatsCalculated plus ChiTailP of its log-likelihood for a million
// (f1, f2) pairs, against the same formulas vectorised in numpy
// (bench/kwstats_numpy_peer.py, Debian's python3-numpy) on the same pairs in
// the same run. Both sides time the processor time of their best pass (the
// machine may be shared); the counter "speedup" is numpy's divided by ours
// (above 1: ours is faster). Both sides' sums of LL and of the tail
// probabilities must agree, and the batched tail probabilities must equal
// ChiTailP's one by one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime2/Maths_routines.h"

namespace {

constexpr int32_t kStudyTokens = 1000000;
constexpr int32_t kReferenceTokens = 100000000;
constexpr int kPairs = 1000000;

// Word frequencies shaped like a key-word comparison: Zipfian in the study
// corpus, the reference frequency its expected value scaled by a log-normal
// factor, with some words missing on either side.
const std::vector<vx::Ttwo_KWlongints>& Pairs() {
  static const std::vector<vx::Ttwo_KWlongints> pairs = [] {
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::lognormal_distribution<double> spread(0, 1.2);
    std::vector<vx::Ttwo_KWlongints> out;
    out.reserve(kPairs);
    for (int i = 0; i < kPairs; ++i) {
      const int32_t rank = 1 + static_cast<int32_t>(uniform(random) * 50000);
      const int32_t f1 = uniform(random) < 0.05 ? 0 : static_cast<int32_t>(60000.0 / rank);
      const double scaled = std::max(f1, 1) * (double{kReferenceTokens} / kStudyTokens) * spread(random);
      const int32_t f2 = uniform(random) < 0.05 ? 0 : static_cast<int32_t>(scaled);
      out.push_back({f1, f2});
    }
    return out;
  }();
  return pairs;
}

struct PeerResult {
  double seconds = 0;
  double sum_ll = 0;
  double sum_p = 0;
};

PeerResult RunNumpy() {
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("vx_kwstats_pairs_" + std::to_string(::getpid()) + ".bin");
  {
    std::ofstream out(data, std::ios::binary);
    for (const auto& pair : Pairs()) {
      for (int32_t v : pair) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
      }
    }
  }
  const std::string command = "/usr/bin/python3 " VX_SOURCE_DIR "/bench/kwstats_numpy_peer.py " + data.string() +
                              " " + std::to_string(kStudyTokens) + " " + std::to_string(kReferenceTokens) + " 3";
  PeerResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr || std::fscanf(pipe, "%lf %lf %lf", &result.seconds, &result.sum_ll, &result.sum_p) != 3) {
    result.seconds = 0;
  }
  if (pipe != nullptr) pclose(pipe);
  std::filesystem::remove(data);
  return result;
}

void BM_KWStatsAndChiTailPVsNumpy(benchmark::State& state) {
  const PeerResult numpy = RunNumpy();
  if (numpy.seconds <= 0) {
    state.SkipWithError("the numpy peer did not run: install python3-numpy (scripts/install-deps)");
    return;
  }
  double best = 1e300;
  double sum_ll = 0;
  double sum_p = 0;
  const vx::Ttwo_KWlongints totals{kStudyTokens, kReferenceTokens};
  const auto& pairs = Pairs();
  std::vector<float> ll(pairs.size());
  std::vector<double> p(pairs.size());
  for (auto _ : state) {
    sum_ll = 0;
    sum_p = 0;
    const std::clock_t start = std::clock();
    for (size_t i = 0; i < pairs.size(); ++i) {
      ll[i] = vx::KWStatsCalculated(pairs[i], totals).LL;
      sum_ll += ll[i];
    }
    vx::ChiTailPs(ll, p);
    for (double v : p) sum_p += v;
    best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    benchmark::DoNotOptimize(sum_p);
  }
  // The batched tail probabilities must be bit for bit those of ChiTailP.
  for (size_t i = 0; i < pairs.size(); ++i) {
    const double one = vx::ChiTailP(ll[i]);
    if (std::memcmp(&one, &p[i], sizeof one) != 0) {
      state.SkipWithError("ChiTailPs differs from ChiTailP");
      return;
    }
  }
  auto agree = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::fabs(b); };
  if (!agree(sum_ll, numpy.sum_ll) || !agree(sum_p, numpy.sum_p)) {
    state.SkipWithError("our results and numpy's disagree");
    return;
  }
  state.counters["ours_ms"] = best * 1e3;
  state.counters["numpy_ms"] = numpy.seconds * 1e3;
  state.counters["speedup"] = numpy.seconds / best;
}

BENCHMARK(BM_KWStatsAndChiTailPVsNumpy)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
BENCHMARK_MAIN();
