// GetStringTypeExNT2000 over 100 million UTF-16 units, against a plain
// memcpy of the same buffer (the physical limit of a pass that reads every
// unit and writes a word for it). Each iteration times both; the counter
// "memcpy_ratio" is our time divided by memcpy's (1 would be the limit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchTexts.h"
#include "platform/CharTypes.h"
#include "platform/UString.h"
#include "runtime1/text/My_string_functions.h"

namespace {

constexpr size_t kUnits = 100'000'000;

// The King James Bible with a line of Greek, Russian, Hebrew, Arabic and
// Japanese after every tenth verse, repeated to 100 million units.
const std::u16string& MixedText() {
  static const std::u16string text = [] {
    const std::u16string other = vx::Utf8ToUtf16(
        "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. Съешь же ещё этих мягких булок. דג סקרן שט בים. "
        "نص حكيم له سر قاطع. いろはにほへと ちりぬるを。\n");
    const std::u16string bible = vx::Utf8ToUtf16(vx::bench::BibleText());
    return vx::bench::InterleaveAndRepeat(bible, other, 10, kUnits);
  }();
  return text;
}

void BM_GetStringTypeVsMemcpy(benchmark::State& state) {
  const std::u16string& text = MixedText();
  std::vector<uint16_t> types(text.size());
  std::vector<char16_t> copy(text.size());
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, peerTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    bool ok = vx::GetStringTypeExNT2000(true, 0x0409, static_cast<uint32_t>(state.range(0)), text.data(),
                                        static_cast<int>(text.size()), types.data());
    benchmark::DoNotOptimize(ok);
    benchmark::ClobberMemory();
    auto t1 = Clock::now();
    std::memcpy(copy.data(), text.data(), text.size() * sizeof(char16_t));
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    peerTime += t2 - t1;
    if (!ok) state.SkipWithError("classification failed");
  }
  const double ours = std::chrono::duration<double>(oursTime).count();
  const double peer = std::chrono::duration<double>(peerTime).count();
  const double units = static_cast<double>(text.size()) * static_cast<double>(state.iterations());
  state.counters["Munits/s"] = units / ours / 1e6;
  state.counters["memcpy_Munits/s"] = units / peer / 1e6;
  state.counters["memcpy_ratio"] = ours / peer;
}

BENCHMARK(BM_GetStringTypeVsMemcpy)
    ->ArgName("infoType")
    ->Arg(vx::CT_CTYPE1)
    ->Arg(vx::CT_CTYPE2)
    ->Arg(vx::CT_CTYPE3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
