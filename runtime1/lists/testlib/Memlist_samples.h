#pragma once
// For tests, the peer program and the benchmark: two lists that travel
// through a map, as the suite's tools derive them.
//
//   TLongintMemList:  items of TLongIntHolder; in the map int32 4 (the data
//                     bytes that follow), then the int32 value.
//   TWordFreqMemList: a word with its frequency; in the map int32 n = 4 +
//                     2 * length, then the int32 frequency and the word's
//                     UTF-16LE code units.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/ByteOrder.h"
#include "runtime1/lists/Mystreammemlists.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx::memlist_samples {

// The k-th value of a reproducible series (any int32, negatives included).
inline int32_t SampleValue(uint32_t seed, uint32_t k) {
  uint64_t z = (uint64_t{seed} << 32 | k) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<int32_t>(static_cast<uint32_t>(z ^ (z >> 31)));
}

class TLongintMemList : public TMyStreamMemList {
 public:
  using TMyStreamMemList::TMyStreamMemList;
  ~TLongintMemList() override { Clear(); }

  void AddValue(int32_t value) { Add(new TLongIntHolder(value)); }
  int32_t Value(int index) const { return static_cast<TLongIntHolder*>(Items(index))->data; }

  // Frees the items unless they are a typed list's (ShareItemsOf).
  void Clear() override {
    if (ownsItems_) {
      for (int i = 0; i < Count(); ++i) delete static_cast<TLongIntHolder*>(Items(i));
    }
    ownsItems_ = true;
    TList::Clear();
  }

  // Refers to the items of a typed list, which keeps them: the list can
  // then be copied into the map as it stands, until Clear.
  void ShareItemsOf(const TVXLongintList& from) {
    Clear();
    ownsItems_ = false;
    SetCount(from.Count());
    for (int i = 0; i < from.Count(); ++i) List()[i] = from.Items(i);
  }

  int32_t ItemSizeInMemmap(int /*Index*/) override { return 8; }
  bool WriteItemToMemmap(int Index) override {
    uint8_t bytes[8];
    PutLE<int32_t>(bytes, 4);
    PutLE<int32_t>(bytes + 4, static_cast<TLongIntHolder*>(List()[Index])->data);
    return memmap->WriteToMemmap(bytes, memmap->Position(), 8);
  }
  int32_t ReadItemFromMemmap() override {
    // Every item takes 8 bytes: room for all of them at the first one saves
    // growing the list step by step between the items' allocations.
    if (Count() == 0) SetCapacity(static_cast<int>(std::min<int64_t>(memmap->Size() / 8, INT32_MAX)));
    int32_t value = 0;
    if (memmap->GetMemL(memmap->Position() - 4) != 4 || !memmap->ReadInt32(memmap->Position(), value)) return 0;
    AddValue(value);
    return 4;
  }

 private:
  bool ownsItems_ = true;
};

struct TWordFreq {
  std::u16string word;
  int32_t freq = 0;
};

class TWordFreqMemList : public TMyStreamMemList {
 public:
  using TMyStreamMemList::TMyStreamMemList;
  ~TWordFreqMemList() override { Clear(); }

  // How often ReadItemFromMemmap was called since the list was made.
  int reads = 0;

  void AddWord(std::u16string word, int32_t freq) { Add(new TWordFreq{std::move(word), freq}); }
  const TWordFreq& Word(int index) const { return *static_cast<TWordFreq*>(Items(index)); }

  void Clear() override {
    for (int i = 0; i < Count(); ++i) delete static_cast<TWordFreq*>(Items(i));
    TList::Clear();
  }

  int32_t ItemSizeInMemmap(int Index) override { return 8 + 2 * static_cast<int32_t>(Word(Index).word.size()); }
  bool WriteItemToMemmap(int Index) override {
    const TWordFreq& item = Word(Index);
    std::string bytes(static_cast<size_t>(ItemSizeInMemmap(Index)), '\0');
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());
    PutLE<int32_t>(out, ItemSizeInMemmap(Index) - 4);
    PutLE<int32_t>(out + 4, item.freq);
    for (size_t i = 0; i < item.word.size(); ++i) PutLE<uint16_t>(out + 8 + 2 * i, item.word[i]);
    return memmap->WriteToMemmap(bytes.data(), memmap->Position(), static_cast<int64_t>(bytes.size()));
  }
  int32_t ReadItemFromMemmap() override {
    ++reads;
    const int32_t n = memmap->GetMemL(memmap->Position() - 4);
    // A damaged number must not size the buffer: the map holds what is left.
    if (n < 4 || n % 2 != 0 || n > memmap->Size() - memmap->Position()) return 0;
    std::string bytes(static_cast<size_t>(n), '\0');
    if (memmap->ReadFromMemmap(bytes.data(), memmap->Position(), n) != n) return 0;
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    std::u16string word;
    for (int32_t i = 4; i + 1 < n; i += 2) word += static_cast<char16_t>(GetLE<uint16_t>(in + i));
    AddWord(std::move(word), GetLE<int32_t>(in));
    return n;
  }
};

}  // namespace vx::memlist_samples
