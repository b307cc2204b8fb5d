/*
 * Tests RunPerText, which works on each text in a worker and passes each result to a merge
 * callback, or a failure message to an error callback. The first test runs 60 texts on 1, 3 and 8
 * threads with uneven delays. It checks that merges and errors still arrive in text order, and
 * that a throw in either the work or the merge reaches the error callback. It also checks that the
 * peak number of concurrent workers stays within the thread count. The second test checks that
 * zero texts call nothing.
 */
#include "cli/Text_jobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vx::cli {
namespace {

// Workers finish in a random order; the merge must still see 0, 1, 2 ...,
// with failed texts (in work or in merge) in their places.
TEST(RunPerText, MergesInTextOrderWhateverTheTiming) {
  for (unsigned threads : {1u, 3u, 8u}) {
    std::vector<std::string> seen;
    std::atomic<int> running{0}, most{0};
    TRunOptions options;
    options.progress = false;
    options.threads = threads;
    RunPerText<int>(
        60, options,
        [&](size_t i, std::atomic<int64_t>& units) {
          const int now = ++running;
          // Raises most to now unless it already holds more; a failed compare_exchange_weak
          // reloads m, so the loop retries until most is at least now.
          for (int m = most.load(); now > m && !most.compare_exchange_weak(m, now);) {
          }
          // Sleeps between 0 and 3600 microseconds, varying with i, so workers finish out of
          // order.
          std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 13 * 300));
          --running;
          units += 1;
          if (i == 17) throw std::runtime_error("unreadable");
          return static_cast<int>(i) * 2;
        },
        [&](size_t i, int& result) {
          if (i == 40) throw std::runtime_error("too large");
          seen.push_back(std::to_string(i) + "=" + std::to_string(result));
        },
        [&](size_t i, const std::string& message) { seen.push_back(std::to_string(i) + ":" + message); });
    ASSERT_EQ(seen.size(), 60u);
    for (size_t i = 0; i < 60; ++i) {
      const std::string want = i == 17   ? "17:unreadable"
                               : i == 40 ? "40:too large"
                                         : std::to_string(i) + "=" + std::to_string(i * 2);
      EXPECT_EQ(seen[i], want) << threads << " threads";
    }
    EXPECT_LE(most.load(), static_cast<int>(threads));
    if (threads > 1) {
      EXPECT_GT(most.load(), 1) << "the texts were never worked on side by side";
    }
  }
}

TEST(RunPerText, NoTextsNoCalls) {
  int calls = 0;
  RunPerText<int>(
      0, TRunOptions{false, 4}, [&](size_t, std::atomic<int64_t>&) { return ++calls; },
      [&](size_t, int&) { ++calls; }, [&](size_t, const std::string&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vx::cli
