#pragma once
// What every fuzz target shares: taking typed values from the front of an
// input, checking a property (a broken one stops the run like a crash, so
// libFuzzer keeps the input), a budget on the memory one input may make a
// reader hold, and scratch files for readers that take a file name.
//
// A target calls VX_FUZZ_TARGET(budget) { ... } in place of defining
// LLVMFuzzerTestOneInput; the body sees `data` and `size`, and runs under a
// meter: when the live heap grows by more than
// budget.perInputByte * size + budget.constant bytes during one input, or the
// input takes more than budget.cpuSeconds of processor time, the run stops
// with the figures. Processor time rather than time on the clock, because
// the machines that fuzz are shared: libFuzzer's own timeout stays, set
// loosely, to catch an input that never ends.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MemoryStream.h"

namespace vx::fuzz {

// Stops the run with a message naming the broken property.
[[noreturn]] void Fail(const char* file, int line, const char* what);

#define VX_FUZZ_CHECK(condition) \
  do {                           \
    if (!(condition)) ::vx::fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (0)

// Typed values from the front of an input. Once the bytes run out every
// value is zero and every text empty, so a short input is still a valid one.
class TInput {
 public:
  TInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit TInput(std::string_view bytes)
      : data_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(bytes.size()) {}

  size_t Remaining() const { return size_ - at_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool Flag() { return (Byte() & 1) != 0; }
  // A little-endian number of the type's size.
  template <class T>
  T Number() {
    uint8_t bytes[sizeof(T)] = {};
    for (auto& b : bytes) b = Byte();
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
  // A number in 0 .. n - 1 (0 for n = 0).
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : Number<uint32_t>() % n; }
  // Up to n bytes.
  std::string_view Bytes(size_t n);
  // Bytes up to the next occurrence of `end` (which is skipped), or the rest.
  std::string_view BytesUntil(char end);
  std::string_view Rest() { return Bytes(Remaining()); }
  // UTF-16 units made of byte pairs (little-endian), up to n units.
  std::u16string Units(size_t n);
  std::u16string RestAsUnits() { return Units(Remaining() / 2); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A memory stream holding the bytes, at position 0.
std::unique_ptr<TMemoryStream> StreamOf(std::string_view bytes);

// A file in the process's own scratch folder (made on first use, removed at
// exit), created or replaced with the bytes. Returns its name.
std::u16string ScratchFile(const char* name, std::string_view bytes);
// The name of a file in the scratch folder, without writing it.
std::u16string ScratchPath(const char* name);

// What one input may cost: heap held at its peak beyond what was held
// before it, and processor time.
struct TBudget {
  size_t perInputByte = 64;
  size_t constant = size_t{16} << 20;
  double cpuSeconds = 1.0;
};

// Counts live heap bytes and processor time from construction to
// destruction, and fails when either passes the budget for an input of
// `inputSize` bytes (the heap as soon as it does).
class TInputMeter {
 public:
  TInputMeter(size_t inputSize, TBudget budget);
  ~TInputMeter();
  TInputMeter(const TInputMeter&) = delete;
  TInputMeter& operator=(const TInputMeter&) = delete;

 private:
  size_t inputSize_;
  double cpuSeconds_;
  double cpuStart_;
};

}  // namespace vx::fuzz

#define VX_FUZZ_TARGET(budget)                                                   \
  static void VxFuzzOneInput(const uint8_t* data, size_t size);                  \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {      \
    ::vx::fuzz::TInputMeter meter(size, budget);                                 \
    VxFuzzOneInput(data, size);                                                  \
    return 0;                                                                    \
  }                                                                              \
  static void VxFuzzOneInput([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)
