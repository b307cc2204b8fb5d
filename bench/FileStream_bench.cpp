// The buffered file stream against glibc's buffered FILE*, both writing and
// then reading back a file of small records one at a time, the way saved
// lists move their items. Each iteration does both on the same data; the
// counter "speedup" is stdio's time divided by ours (above 1: ours is faster).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileStream.h"
#include "platform/UString.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TempFile {
  TempFile() {
    char pattern[] = "/tmp/vx_bench_XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    path = pattern;
  }
  ~TempFile() { unlink(path.c_str()); }
  std::string path;
};

// Writes `data` as records of `size` bytes, then reads it back the same way;
// false when the bytes read back differ.
bool OursRoundTrip(const std::string& path, const std::vector<char>& data, int64_t size) {
  const std::u16string name = vx::FileNameToUtf16(path);
  {
    vx::TFileStream out(name, vx::fmCreate);
    for (size_t at = 0; at < data.size(); at += static_cast<size_t>(size)) out.WriteBuffer(&data[at], size);
    out.FlushBuffer();
  }
  vx::TFileStream in(name, vx::fmOpenRead);
  std::vector<char> back(data.size());
  for (size_t at = 0; at < back.size(); at += static_cast<size_t>(size)) in.ReadBuffer(&back[at], size);
  return back == data;
}

bool StdioRoundTrip(const std::string& path, const std::vector<char>& data, int64_t size) {
  const auto n = static_cast<size_t>(size);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  for (size_t at = 0; at < data.size(); at += n) std::fwrite(&data[at], 1, n, out);
  std::fclose(out);
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::vector<char> back(data.size());
  for (size_t at = 0; at < back.size(); at += n)
    if (std::fread(&back[at], 1, n, in) != n) break;
  std::fclose(in);
  return back == data;
}

void BM_FileStreamVsStdio(benchmark::State& state) {
  const int64_t size = state.range(0);
  // About 4 MB, a whole number of records.
  const auto records = static_cast<size_t>(4000000 / size);
  std::vector<char> data(records * static_cast<size_t>(size));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31 + 7);
  TempFile file;
  Clock::duration oursTime{}, peerTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool oursOk = OursRoundTrip(file.path, data, size);
    const auto t1 = Clock::now();
    const bool peerOk = StdioRoundTrip(file.path, data, size);
    const auto t2 = Clock::now();
    if (!oursOk || !peerOk) {
      state.SkipWithError("a round trip lost bytes");
      return;
    }
    oursTime += t1 - t0;
    peerTime += t2 - t1;
  }
  const double ours = std::chrono::duration<double>(oursTime).count();
  const double peer = std::chrono::duration<double>(peerTime).count();
  const double megabytes = 2.0 * static_cast<double>(data.size()) * static_cast<double>(state.iterations()) / 1e6;
  state.counters["ours_MB/s"] = megabytes / ours;
  state.counters["stdio_MB/s"] = megabytes / peer;
  state.counters["speedup"] = peer / ours;
}

BENCHMARK(BM_FileStreamVsStdio)->Arg(4)->Arg(8)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
