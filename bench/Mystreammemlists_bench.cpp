// Handing a list of 10 M signed 32-bit values to another process: through a
// shared map (CopyToMemmap here, LoadFromMemmap there) against the peer,
// saving a TVXLongintList to a file in /dev/shm and loading it there with
// LoadFromFile. The other process is this program started again as a
// receiver; it keeps its map open between rounds, as a tool that waits for
// lists does.
//
// Both sides start from the same 10 M TLongIntHolder items, held by a
// TVXLongintList and referred to by the sender's map list, and end with
// 10 M fresh TLongIntHolder items in the receiver's pointer list (its map
// list, or a TVXLongintList). Timed: from the sender's copy or save to the
// receiver's answer that it holds every item. Both receivers' values are
// checked against the sender's before anything counts; freeing them is not
// timed, and one untimed round of each goes first. "ratio" = map time /
// file time (the goal is 0.5 or less).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/RunningProgram.h"
#include "platform/UString.h"
#include "platform/testlib/ChildProcess.h"
#include "runtime1/lists/Useful_classes.h"
#include "runtime1/lists/testlib/Memlist_samples.h"

namespace {

using Clock = std::chrono::steady_clock;
using vx::memlist_samples::SampleValue;
using vx::memlist_samples::TLongintMemList;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Order-sensitive digest of a list's values.
template <class List>
uint64_t Digest(const List& list, int32_t (List::*value)(int) const) {
  uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < list.Count(); ++i) h = (h ^ static_cast<uint32_t>((list.*value)(i))) * 1099511628211ull;
  return h;
}

// The receiver: "map" loads the map, "file PATH" loads the file, each
// answering "got <count>"; "check" answers the digest of what was loaded
// last; "free" empties both lists.
int RunReceiver(const std::string& mapName) {
  // Freed items stay with the process, so that neither side is timed with
  // fresh pages from the system while the other reuses the memory.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  TLongintMemList memList(vx::Utf8ToUtf16(mapName));
  vx::TVXLongintList received;
  bool fromMap = false;
  std::cout << "ready" << std::endl;
  for (std::string command; std::getline(std::cin, command);) {
    if (command == "map") {
      fromMap = true;
      const bool ok = memList.LoadFromMemmap();
      std::cout << "got " << (ok ? memList.Count() : -1) << std::endl;
    } else if (command.rfind("file ", 0) == 0) {
      fromMap = false;
      const bool ok = received.LoadFromFile(vx::Utf8ToUtf16(command.substr(5)));
      std::cout << "got " << (ok ? received.Count() : -1) << std::endl;
    } else if (command == "check") {
      std::cout << (fromMap ? Digest(memList, &TLongintMemList::Value) : Digest(received, &vx::TVXLongintList::GetAValue))
                << std::endl;
    } else if (command == "free") {
      memList.Clear();
      received.Clear();
      std::cout << "freed" << std::endl;
    }
  }
  return 0;
}

// Sends a command and waits for its one-line answer.
std::string Ask(vx::TestChildProcess& receiver, const std::string& command) {
  receiver.WriteLine(command);
  std::string answer;
  receiver.ReadLine(answer, std::chrono::minutes(5));
  return answer;
}

void BM_HandOverMapVsDevShmFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string tag = std::to_string(::getpid());
  const std::string mapName = "vx_bench_" + tag;
  const std::string path = "/dev/shm/vx_bench_longints_" + tag;
  vx::TestChildProcess receiver({vx::Utf16ToUtf8(vx::RunningProgramFileName()), "--receiver", mapName});
  std::string line;
  if (!receiver.ReadLine(line) || line != "ready") {
    state.SkipWithError("the receiver did not start");
    return;
  }
  vx::TVXLongintList list;
  for (int k = 0; k < n; ++k) list.AddOne(SampleValue(5, static_cast<uint32_t>(k)));
  const std::string expected = std::to_string(Digest(list, &vx::TVXLongintList::GetAValue));
  const std::string got = "got " + std::to_string(n);
  TLongintMemList memList(vx::Utf8ToUtf16(mapName));
  memList.ShareItemsOf(list);

  // One untimed round of each warms up both processes' memory.
  memList.CopyToMemmap();
  for (const std::string& command : {std::string("map"), std::string("free")}) Ask(receiver, command);
  list.SaveToFile(vx::Utf8ToUtf16(path));
  for (const std::string& command : {"file " + path, std::string("free")}) Ask(receiver, command);

  Clock::duration map{}, file{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    const bool copied = memList.CopyToMemmap();
    const std::string mapAnswer = Ask(receiver, "map");
    auto t1 = Clock::now();
    const std::string mapDigest = Ask(receiver, "check");
    Ask(receiver, "free");

    auto t2 = Clock::now();
    const bool saved = list.SaveToFile(vx::Utf8ToUtf16(path));
    const std::string fileAnswer = Ask(receiver, "file " + path);
    auto t3 = Clock::now();
    const std::string fileDigest = Ask(receiver, "check");
    Ask(receiver, "free");

    if (!copied || !saved || mapAnswer != got || fileAnswer != got || mapDigest != expected || fileDigest != expected) {
      state.SkipWithError("the two hand-overs disagree");
      break;
    }
    map += t1 - t0;
    file += t3 - t2;
  }
  std::remove(path.c_str());
  state.counters["map_s"] = Seconds(map) / static_cast<double>(state.iterations());
  state.counters["file_s"] = Seconds(file) / static_cast<double>(state.iterations());
  state.counters["ratio"] = Seconds(map) / Seconds(file);
}
BENCHMARK(BM_HandOverMapVsDevShmFile)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--receiver") return RunReceiver(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
