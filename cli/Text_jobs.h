#pragma once
// Running one piece of work per text on every core, with the results merged
// in the texts' own order, so that the output never depends on timing.
//
// RunPerText calls work(i, units) for i = 0 .. count - 1 on worker threads
// (one text per worker at a time; `units` is a counter the work adds the
// UTF-16 units it reads to, for the progress line) and, on the calling
// thread, merge(i, result) strictly in order 0, 1, 2 ... as results arrive.
// Workers never run more than a few texts ahead of the merge, so memory
// holds a bounded number of unmerged results. An exception thrown by work(i)
// or merge(i) becomes fail(i, message) in i's place of the order.
//
// The progress line ("N/M texts, X MB/s") goes to standard error, redrawn in
// place, only when standard error is a terminal and progress is wanted; it is
// wiped at the end.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vx::cli {

struct TRunOptions {
  bool progress = true;  // show the progress line when standard error is a terminal
  unsigned threads = 0;  // 0: one per core
};

// The progress line of a run.
class TProgressLine {
 public:
  TProgressLine(size_t total, bool wanted);
  ~TProgressLine();
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;
  // Redraws the line at most a few times a second.
  void Show(size_t done, int64_t units);

 private:
  size_t total_;
  bool shown_;
  std::chrono::steady_clock::time_point start_, last_;
};

// The number of worker threads for `count` texts.
unsigned WorkerCount(const TRunOptions& options, size_t count);

template <class R>
void RunPerText(size_t count, const TRunOptions& options,
                const std::function<R(size_t index, std::atomic<int64_t>& units)>& work,
                const std::function<void(size_t index, R& result)>& merge,
                const std::function<void(size_t index, const std::string& message)>& fail) {
  struct Slot {
    std::optional<R> result;
    std::string error;
    bool ready = false;
  };
  const unsigned workers = WorkerCount(options, count);
  const size_t ahead = size_t{2} * workers;  // texts a worker may run ahead of the merge
  std::vector<Slot> slots(count);
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;    // the next text to hand out
  size_t merged = 0;  // texts merged so far
  std::atomic<int64_t> units{0};

  auto runWorker = [&] {
    for (;;) {
      size_t i;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return next >= count || next < merged + ahead; });
        if (next >= count) return;
        i = next++;
      }
      std::optional<R> result;
      std::string error;
      try {
        result.emplace(work(i, units));
      } catch (const std::exception& e) {
        error = e.what();
        if (error.empty()) error = "failed";
      }
      {
        std::lock_guard lock(mutex);
        slots[i].result = std::move(result);
        slots[i].error = std::move(error);
        slots[i].ready = true;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < workers; ++t) threads.emplace_back(runWorker);

  TProgressLine progress(count, options.progress);
  for (size_t i = 0; i < count; ++i) {
    Slot slot;
    {
      std::unique_lock lock(mutex);
      while (!slots[i].ready) {
        changed.wait_for(lock, std::chrono::milliseconds(200));
        progress.Show(i, units.load());
      }
      slot = std::move(slots[i]);
      slots[i] = Slot{};
    }
    if (slot.result) {
      // A merge that fails (out of memory, a count too large) is that text's failure.
      try {
        merge(i, *slot.result);
      } catch (const std::exception& e) {
        fail(i, e.what());
      }
    } else {
      fail(i, slot.error);
    }
    {
      std::lock_guard lock(mutex);
      merged = i + 1;
    }
    changed.notify_all();
    progress.Show(i + 1, units.load());
  }
  for (std::thread& t : threads) t.join();
}

}  // namespace vx::cli
