/*
 * Helpers shared by the fuzz targets. TInput hands out the input's bytes from front to back.
 * StreamOf and ScratchFile turn bytes into a memory stream or into a file in a per-process scratch
 * folder, and Fail reports a broken property and aborts. A TInputMeter is built for one input: it
 * sets a heap limit from the input's size and arms sanitizer allocation hooks that add up live
 * bytes. Its destructor disarms the hooks and aborts if the processor time used since it was built
 * went over the budget. The hooks count only while a meter is active.
 */
#include "fuzz/support/Fuzz_support.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/UString.h"

namespace vx::fuzz {

void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "\n%s:%d: property broken: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

// Asking for more than remains yields only what remains, so reads past the end give empty views
// rather than failing.
std::string_view TInput::Bytes(size_t n) {
  n = std::min(n, Remaining());
  std::string_view bytes(reinterpret_cast<const char*>(data_ + at_), n);
  at_ += n;
  return bytes;
}

// The end byte is consumed but not returned, so "ab\0cd" yields "ab" and leaves "cd". Without an
// end byte, the whole rest is taken.
std::string_view TInput::BytesUntil(char end) {
  const std::string_view rest(reinterpret_cast<const char*>(data_ + at_), Remaining());
  const size_t found = rest.find(end);
  if (found == std::string_view::npos) return Rest();
  at_ += found + 1;
  return rest.substr(0, found);
}

// Stops early when fewer than two bytes remain, so an odd trailing byte is left unread.
std::u16string TInput::Units(size_t n) {
  std::u16string units;
  while (n-- > 0 && Remaining() >= 2) units.push_back(Number<char16_t>());
  return units;
}

std::unique_ptr<TMemoryStream> StreamOf(std::string_view bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Rewinds so readers start at the first byte rather than at the end where the write left the
  // stream.
  stream->SetPosition(0);
  return stream;
}

namespace {

// The scratch folder of this process; removed when the process ends normally.
class TScratchFolder {
 public:
  TScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vx_fuzz_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("vx fuzz: cannot make a scratch folder");
      std::abort();
    }
    path_ = pattern;
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& ScratchFolder() {
  // The function-local static makes the folder once, on first use; its destructor removes it at
  // normal exit.
  static TScratchFolder folder;
  return folder.Path();
}

}  // namespace

std::u16string ScratchPath(const char* name) { return FileNameToUtf16((ScratchFolder() / name).string()); }

std::u16string ScratchFile(const char* name, std::string_view bytes) {
  const auto path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Fail aborts, so a caller only ever gets the path of a file that holds all the bytes.
  if (!out) Fail(__FILE__, __LINE__, "the scratch file could be written");
  return FileNameToUtf16(path.string());
}

// ---- the allocation meter ----
//
// The sanitizer calls these hooks on every allocation and before every
// release; the size of a block being released is still known then.

namespace {

struct TMeterState {
  bool active = false;
  int64_t live = 0;
  int64_t limit = 0;
  size_t inputSize = 0;
};
TMeterState meter;

void Report(int64_t live, size_t request) {
  char line[256];
  const int n = std::snprintf(line, sizeof line,
                              "\nheap budget exceeded: %lld bytes live after a request of %zu bytes, "
                              "for an input of %zu bytes (limit %lld)\n",
                              static_cast<long long>(live), request, meter.inputSize,
                              static_cast<long long>(meter.limit));
  if (n > 0) (void)!write(2, line, static_cast<size_t>(n));
  __sanitizer_print_stack_trace();
  std::abort();
}

void OnMalloc(const volatile void*, size_t size) {
  if (!meter.active) return;
  meter.live += static_cast<int64_t>(size);
  // Disarming before reporting keeps any allocation made while reporting from re-entering this
  // check.
  if (meter.live > meter.limit) {
    meter.active = false;
    Report(meter.live, size);
  }
}

void OnFree(const volatile void* p) {
  if (!meter.active || p == nullptr) return;
  // The hook runs before release, so the block's allocated size can still be queried here; null
  // frees are skipped.
  meter.live -= static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

// Installing during static initialization puts the hooks in place before any input runs.
[[maybe_unused]] const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;

double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

TInputMeter::TInputMeter(size_t inputSize, TBudget budget)
    : inputSize_(inputSize), cpuSeconds_(budget.cpuSeconds), cpuStart_(ProcessorSeconds()) {
  meter.live = 0;
  // For example, perInputByte 64 and constant 1,000 with a 100-byte input give a limit of 7,400
  // live bytes.
  meter.limit = static_cast<int64_t>(budget.perInputByte * inputSize + budget.constant);
  meter.inputSize = inputSize;
  meter.active = true;
}

TInputMeter::~TInputMeter() {
  // Disarming first keeps the destructor's own printing out of the heap count.
  meter.active = false;
  const double used = ProcessorSeconds() - cpuStart_;
  if (used > cpuSeconds_) {
    std::fprintf(stderr, "\nprocessor time exceeded: %.3f s for an input of %zu bytes (limit %.3f s)\n", used,
                 inputSize_, cpuSeconds_);
    std::fflush(stderr);
    std::abort();
  }
}

}  // namespace vx::fuzz
