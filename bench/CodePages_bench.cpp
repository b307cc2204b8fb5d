// Decoding 50 MB of windows-1252 text to UTF-16: CodePageToUtf16 against
// glibc iconv on the same bytes, in one run. Each iteration times both; the
// counter "speedup" is iconv's time divided by ours (above 1: ours is faster).
// Two forms: each decoding into a new 100 MB string (as most callers do, so
// the cost of fresh memory is in both), and both into buffers kept from one
// iteration to the next (the conversion alone).
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <chrono>
#include <string>
#include <string_view>

#include "bench/BenchTexts.h"
#include "platform/CodePages.h"

namespace {

constexpr size_t kTextBytes = 50u << 20;

// The King James Bible with a line of accented French, typographic quotes
// and the euro sign after every tenth verse, repeated to 50 MB, in 1252.
const std::string& Windows1252Text() {
  static const std::string text = [] {
    const std::string accented = vx::Utf16ToCodePage(
        1252, u"Voix ambigu\u00EB d\u2019un c\u0153ur qui, au z\u00E9phyr, pr\u00E9f\u00E8re \u201Cles kiwis\u201D \u2014 5 \u20AC.\n");
    const std::string& bible = vx::bench::BibleText();
    return vx::bench::InterleaveAndRepeat(bible, accented, 10, kTextBytes);
  }();
  return text;
}

// glibc's converter into `out`, sized here.
void IconvDecode(iconv_t cd, const std::string& bytes, std::u16string& out) {
  out.resize(bytes.size());
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* target = reinterpret_cast<char*>(out.data());
  size_t outLeft = out.size() * sizeof(char16_t);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &inLeft, &target, &outLeft) == static_cast<size_t>(-1)) out.clear();
  out.resize(out.size() - outLeft / sizeof(char16_t));
}

void BM_Decode1252VsIconv(benchmark::State& state) {
  const bool keepBuffers = state.range(0) != 0;
  const std::string& text = Windows1252Text();
  iconv_t cd = iconv_open("UTF-16LE", "CP1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("iconv has no CP1252");
    return;
  }
  bool ok = false;
  std::u16string ours, peer;
  vx::CodePageToUtf16(1252, text, ours, &ok);
  IconvDecode(cd, text, peer);
  if (ours != peer || !ok) {
    state.SkipWithError("the two decoders disagree");
    iconv_close(cd);
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, peerTime{};
  for (auto _ : state) {
    if (!keepBuffers) {
      std::u16string().swap(ours);
      std::u16string().swap(peer);
    }
    auto t0 = Clock::now();
    vx::CodePageToUtf16(1252, text, ours, &ok);
    benchmark::DoNotOptimize(ours.data());
    auto t1 = Clock::now();
    IconvDecode(cd, text, peer);
    benchmark::DoNotOptimize(peer.data());
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    peerTime += t2 - t1;
  }
  iconv_close(cd);
  const double oursSeconds = std::chrono::duration<double>(oursTime).count();
  const double peerSeconds = std::chrono::duration<double>(peerTime).count();
  const double bytes = static_cast<double>(text.size()) * static_cast<double>(state.iterations());
  state.counters["ours_MB/s"] = bytes / oursSeconds / 1e6;
  state.counters["iconv_MB/s"] = bytes / peerSeconds / 1e6;
  state.counters["speedup"] = peerSeconds / oursSeconds;
}

BENCHMARK(BM_Decode1252VsIconv)->ArgName("kept_buffers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
