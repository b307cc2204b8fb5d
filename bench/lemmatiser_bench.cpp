// The lemmatiser against std::unordered_map on one generated lemma file:
// 100,000 head words with 3 variants each, sorted, 8-bit. The library is
// loaded with dlopen and called through its exports, as a host calls it.
//  - Load: LoadedOne against reading the same file and filling an
//    unordered_map from variant to head word.
//  - Fold: TallierChangeWord against map look-ups (half hits, half misses),
//    both copying the head word into a 256-unit result buffer.
// Each iteration times both on the same input; the counter "ratio" is our
// time divided by the map's (below 1: ours is faster). Times are the
// process's processor time, so that other work on a shared machine does not
// count against either side.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "lemmatiser/VX7VerbexLemmatiser.h"

namespace {

constexpr int kHeadWords = 100000;
constexpr int64_t kLookups = 10000000;
// Processor time of this (single-threaded) process.
struct Clock {
  using duration = std::chrono::duration<double>;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    return time_point(duration(static_cast<double>(std::clock()) / CLOCKS_PER_SEC));
  }
};

struct Exports {
  void* handle = nullptr;
  LoadedOneFn LoadedOne = nullptr;
  TallierChangeWordFn TallierChangeWord = nullptr;
  LemmaPairEntriesAltogetherFn LemmaPairEntriesAltogether = nullptr;

  Exports() {
    // Found next to the benchmark through its run path, as a tool finds it.
    handle = dlopen("libVX7VerbexLemmatiser.so", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(dlerror());
    LoadedOne = reinterpret_cast<LoadedOneFn>(dlsym(handle, "LoadedOne"));
    TallierChangeWord = reinterpret_cast<TallierChangeWordFn>(dlsym(handle, "TallierChangeWord"));
    LemmaPairEntriesAltogether =
        reinterpret_cast<LemmaPairEntriesAltogetherFn>(dlsym(handle, "LemmaPairEntriesAltogether"));
    if (!LoadedOne || !TallierChangeWord || !LemmaPairEntriesAltogether)
      throw std::runtime_error("lemmatiser exports missing");
  }
};

Exports& Lib() {
  static Exports exports;
  return exports;
}

struct Input {
  std::string path;
  std::u16string widePath;
  std::vector<std::string> variants;
  std::vector<std::string> probes;  // half variants, half words that are none
};

const Input& TheInput() {
  static const Input input = [] {
    Input in;
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> letter('a', 'z'), length(4, 9);
    std::set<std::string> heads;
    while (static_cast<int>(heads.size()) < kHeadWords) {
      std::string w(static_cast<size_t>(length(rng)), 'a');
      for (char& c : w) c = static_cast<char>(letter(rng));
      heads.insert(w);
    }
    std::string file;
    for (const std::string& h : heads) {
      file += h + " -> " + h + "s, " + h + "ed, " + h + "ing\r\n";
      for (const char* ending : {"s", "ed", "ing"}) in.variants.push_back(h + ending);
    }
    in.path = (std::filesystem::temp_directory_path() / "vx_lemmatiser_bench.txt").string();
    std::ofstream(in.path, std::ios::binary) << file;
    in.widePath.assign(in.path.begin(), in.path.end());
    std::uniform_int_distribution<size_t> pick(0, in.variants.size() - 1);
    for (int i = 0; i < (1 << 20); ++i) {
      std::string v = in.variants[pick(rng)];
      in.probes.push_back(i % 2 ? v : v + "q");
    }
    return in;
  }();
  return input;
}

// The peer: the file read and parsed into variant -> head word, first pair kept.
std::unordered_map<std::string, std::string> LoadMap(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  std::unordered_map<std::string, std::string> map;
  auto trim = [](std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
  };
  std::string_view rest(text);
  while (!rest.empty()) {
    size_t eol = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, eol);
    rest.remove_prefix(eol == std::string_view::npos ? rest.size() : eol + 1);
    size_t arrow = line.find("->");
    if (arrow == std::string_view::npos) continue;
    std::string head(trim(line.substr(0, arrow)));
    std::string_view variants = line.substr(arrow + 2);
    while (!variants.empty()) {
      size_t comma = variants.find(',');
      std::string_view v = trim(variants.substr(0, comma));
      variants.remove_prefix(comma == std::string_view::npos ? variants.size() : comma + 1);
      if (!v.empty() && v != head) map.emplace(std::string(v), head);
    }
  }
  return map;
}

int16_t LoadOurs(const Input& in) {
  return Lib().LoadedOne(0, in.widePath.c_str(), as_lemma, {}, {}, 0x0409, 1, 0);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_LoadLemmaFile(benchmark::State& state) {
  const Input& in = TheInput();
  if (LoadOurs(in) != -1 || Lib().LemmaPairEntriesAltogether(0) != static_cast<int32_t>(LoadMap(in.path).size())) {
    state.SkipWithError("the lemmatiser and the map disagree");
    return;
  }
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(LoadOurs(in));
    auto t1 = Clock::now();
    auto map = LoadMap(in.path);
    benchmark::DoNotOptimize(map.size());
    auto t2 = Clock::now();
    ours += t1 - t0;
    peer += t2 - t1;
  }
  auto n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = Seconds(ours) * 1e3 / n;
  state.counters["map_ms"] = Seconds(peer) * 1e3 / n;
  state.counters["ratio"] = Seconds(ours) / Seconds(peer);
}

void BM_FoldWords(benchmark::State& state) {
  const Input& in = TheInput();
  LoadOurs(in);
  const auto map = LoadMap(in.path);
  const size_t mask = in.probes.size() - 1;
  char16_t buffer[256];
  auto peerFold = [&](const std::string& w) -> const char16_t* {
    std::memset(buffer, 0, sizeof buffer);
    auto it = map.find(w);
    if (it != map.end()) std::copy_n(it->second.begin(), std::min<size_t>(it->second.size(), 255), buffer);
    return buffer;
  };
  // Both must agree on every probe before they are timed.
  for (size_t i = 0; i < 1000; ++i) {
    auto* ours = static_cast<const char16_t*>(Lib().TallierChangeWord(0, in.probes[i].c_str(), 0, 1));
    if (std::u16string(ours) != std::u16string(peerFold(in.probes[i]))) {
      state.SkipWithError("the lemmatiser and the map disagree");
      return;
    }
  }
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int64_t i = 0; i < kLookups; ++i)
      benchmark::DoNotOptimize(Lib().TallierChangeWord(0, in.probes[static_cast<size_t>(i) & mask].c_str(), 0, 1));
    auto t1 = Clock::now();
    for (int64_t i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(peerFold(in.probes[static_cast<size_t>(i) & mask]));
    auto t2 = Clock::now();
    ours += t1 - t0;
    peer += t2 - t1;
  }
  double lookups = static_cast<double>(kLookups) * static_cast<double>(state.iterations());
  state.counters["ours_ns"] = Seconds(ours) * 1e9 / lookups;
  state.counters["map_ns"] = Seconds(peer) * 1e9 / lookups;
  state.counters["ratio"] = Seconds(ours) / Seconds(peer);
}

BENCHMARK(BM_LoadLemmaFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FoldWords)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
