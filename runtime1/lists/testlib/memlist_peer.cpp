// A second process of the suite for the tests of lists shared through maps.
// It answers on standard output, one line at a time:
//
//   write NAME COUNT SEED   copies COUNT sample values into the map, says
//                           "copied 1" (or 0), then holds the map until its
//                           input ends
//   read NAME               loads the map, says "loaded <ok> <count>", then
//                           one value per line
//   crash NAME COUNT SEED   as write, then kills itself with SIGKILL
//   crashmid NAME COUNT K   kills itself with SIGKILL while copying item K
//   rounds NAME N STEP      copies lists of STEP, 2 STEP, ... N STEP items,
//                           item k of round r holding r * 1000003 + k, then
//                           says "done <copies that succeeded>"
//   hold NAME               opens the map, says "holding", holds it until
//                           its input ends
//   churn NAME N            N times opens the map, loads it and closes it
//                           again, then says "churned <loads that failed>
//                           <smallest count> <largest count>"
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/UString.h"
#include "runtime1/lists/testlib/Memlist_samples.h"

using vx::memlist_samples::SampleValue;
using vx::memlist_samples::TLongintMemList;

namespace {

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void HoldUntilInputEnds() {
  std::string line;
  while (std::getline(std::cin, line)) {
  }
}

bool CopySamples(TLongintMemList& list, long count, unsigned long seed) {
  for (long k = 0; k < count; ++k) list.AddValue(SampleValue(static_cast<uint32_t>(seed), static_cast<uint32_t>(k)));
  return list.CopyToMemmap();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string command = argv[1];
  TLongintMemList list(vx::Utf8ToUtf16(argv[2]));
  if ((command == "write" || command == "crash") && argc == 5) {
    Say(std::string("copied ") + (CopySamples(list, std::atol(argv[3]), std::strtoul(argv[4], nullptr, 10)) ? "1" : "0"));
    if (command == "crash") std::raise(SIGKILL);
    HoldUntilInputEnds();
    return 0;
  }
  if (command == "read") {
    const bool ok = list.LoadFromMemmap();
    std::string out = "loaded " + std::to_string(ok ? 1 : 0) + " " + std::to_string(list.Count()) + "\n";
    for (int i = 0; i < list.Count(); ++i) out += std::to_string(list.Value(i)) + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
  }
  if (command == "crashmid" && argc == 5) {
    struct DiesHalfWay : TLongintMemList {
      using TLongintMemList::TLongintMemList;
      int fatal = 0;
      bool WriteItemToMemmap(int Index) override {
        if (Index == fatal) std::raise(SIGKILL);
        return TLongintMemList::WriteItemToMemmap(Index);
      }
    } dying(vx::Utf8ToUtf16(argv[2]));
    dying.fatal = std::atoi(argv[4]);
    CopySamples(dying, std::atol(argv[3]), 1);
    return 1;
  }
  if (command == "rounds" && argc == 5) {
    const int rounds = std::atoi(argv[3]);
    const int step = std::atoi(argv[4]);
    int copied = 0;
    for (int r = 1; r <= rounds; ++r) {
      list.Clear();
      for (int k = 0; k < r * step; ++k) list.AddValue(r * 1000003 + k);
      copied += list.CopyToMemmap() ? 1 : 0;
    }
    Say("done " + std::to_string(copied));
    return 0;
  }
  if (command == "churn" && argc == 4) {
    int failed = 0, fewest = INT32_MAX, most = -1;
    for (int n = std::atoi(argv[3]); n > 0; --n) {
      TLongintMemList again(vx::Utf8ToUtf16(argv[2]));
      failed += again.LoadFromMemmap() ? 0 : 1;
      fewest = std::min(fewest, again.Count());
      most = std::max(most, again.Count());
    }
    Say("churned " + std::to_string(failed) + " " + std::to_string(fewest) + " " + std::to_string(most));
    return 0;
  }
  if (command == "hold") {
    Say("holding");
    HoldUntilInputEnds();
    return 0;
  }
  return 2;
}
