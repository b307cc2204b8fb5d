/*
 * Implements the owning pointer lists declared in the header. Saving writes the count of non-nil
 * entries, then (for the sorted variant) a flag byte, then each item through SaveTheInstances.
 * Reading first checks the header count against the bytes left with CountFits, then appends new
 * items through LoadTheInstances. Classes with a fixed encoding divert both loops to the block
 * paths, which move up to kItemsPerBlock items per stream transfer. AnInstance is scratch state
 * that every loop sets to the item in hand, and FreeAndNilOne leaves nil holes that AssignedCount
 * and saving skip and that Pack removes.
 */
#include "runtime1/lists/Useful_classes_base.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/FileStream.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

EInvalidCast::EInvalidCast() : Exception(u"Invalid class typecast") {}

TUsefulBaseListObject::~TUsefulBaseListObject() = default;

// Base items carry no data, so both directions succeed without touching the stream; their
// MinStreamBytes of 0 sends CountFits to the fixed bound.
bool TUsefulBaseListObject::ReadFromStream(TStream& /*stream*/) { return true; }

bool TUsefulBaseListObject::SaveToStream(TStream& /*stream*/) { return true; }

// ---- TUsefulBaseList ----

TUsefulBaseList::TUsefulBaseList(TUsefulBaseListObjectClass anEntriesClass) : fEntriesClass(anEntriesClass) {}

// The qualified call runs this class's Clear, so every owned item is freed before the TList
// storage goes.
TUsefulBaseList::~TUsefulBaseList() { TUsefulBaseList::Clear(); }

bool TUsefulBaseList::IndexAssignedOK(int index) const {
  return index >= 0 && index < Count() && Items(index) != nullptr;
}

// Every pair differs, so RemoveDuplicates frees nothing in a class that keeps this version.
int32_t TUsefulBaseList::ComparedValues(int /*index1*/, int /*index2*/) { return -1; }

void TUsefulBaseList::FreeAndNilOne(int index) {
  if (!IndexAssignedOK(index)) return;
  AnInstance = Item(index);
  // The slot is nilled before the delete, so the list never holds a pointer to a freed item;
  // AnInstance is reset for the same reason.
  SetItems(index, nullptr);
  delete AnInstance;
  AnInstance = nullptr;
}

void TUsefulBaseList::Clear() {
  // Count stays fixed in this loop because FreeAndNilOne only nils slots; Pack then drops the
  // holes before the base Clear empties the storage.
  for (int i = 0; i < Count(); ++i) {
    if (Items(i) != nullptr) FreeAndNilOne(i);
  }
  Pack();
  TList::Clear();
}

int TUsefulBaseList::AssignedCount() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += Items(i) != nullptr ? 1 : 0;
  return n;
}

bool TUsefulBaseList::CountFits(TStream& stream, int32_t count) const {
  // A zero or negative count needs no bytes and passes, and the readers then create nothing.
  if (count <= 0) return true;
  if (fEntriesClass.MinStreamBytes == 0) return count <= MaxItemsWithoutBytes;
  int64_t remaining = stream.Size() - stream.Position();
  // Widening to 64 bits keeps count times size from overflowing. Example: with 4-byte items and 10
  // bytes left, a count of 2 (8 bytes) passes and 3 (12 bytes) is refused.
  return int64_t{count} * fEntriesClass.MinStreamBytes <= remaining;
}

bool TUsefulBaseList::SaveToStream(TStream& stream) {
  // Count is taken before any writing. The header carries AssignedCount, which skips nil entries,
  // just as the loop does.
  const int count = Count();
  if (!WriteLittleEndian<int32_t>(stream, AssignedCount())) return false;
  return SaveTheInstances(stream, count);
}

bool TUsefulBaseList::SaveTheInstances(TStream& stream, int n) {
  if (fEntriesClass.Encode != nullptr) return SaveFixedInstances(stream, n);
  bool result = true;
  // The i < Count() test stops the loop at the end of the list when n is larger.
  for (int i = 0; i < n && i < Count(); ++i) {
    MyYieldProcess();
    if (Items(i) == nullptr) continue;
    AnInstance = Item(i);
    // An item of another class raises EInvalidCast before any of its bytes are written.
    if (!fEntriesClass.IsInstance(AnInstance)) throw EInvalidCast();
    // After the first failure, result stays false and later items are skipped, but the loop runs
    // on, so every entry still yields.
    if (result) result = AnInstance->SaveToStream(stream);
  }
  return result;
}

bool TUsefulBaseList::ReadFromStream(TStream& stream) {
  int32_t count = 0;
  if (!ReadLittleEndian(stream, count) || !CountFits(stream, count)) return false;
  return LoadTheInstances(stream, count);
}

bool TUsefulBaseList::LoadTheInstances(TStream& stream, int n) {
  if (fEntriesClass.Decode != nullptr) return LoadFixedInstances(stream, n);
  bool result = true;
  for (int i = 0; i < n; ++i) {
    MyYieldProcess();
    // The unique_ptr owns the new item until Add takes it. Appending comes before reading, so an
    // item whose read fails still stays in the list.
    std::unique_ptr<TUsefulBaseListObject> item(fEntriesClass.Create());
    AnInstance = item.get();
    Add(item.release());
    if (result) result = AnInstance->ReadFromStream(stream);
  }
  return result;
}

namespace {
// Items moved through the stream per block by the fixed-encoding paths.
constexpr int kItemsPerBlock = 1 << 15;
}  // namespace

bool TUsefulBaseList::SaveFixedInstances(TStream& stream, int n) {
  // The same bytes as item-by-item saving: items of exactly the list's class
  // are encoded into a block written in one transfer; any other item is
  // saved by its own SaveToStream after the block so far has gone out.
  // The block holds no more items than are saved, so a short list costs
  // no more than its own bytes.
  const auto itemBytes = static_cast<size_t>(fEntriesClass.MinStreamBytes);
  // The block holds the smaller of n and Count items, clamped to 1..kItemsPerBlock. For example, 3
  // items of 4 bytes give 12 bytes, 70000 items give 32768 items' room, and an empty list still
  // gets room for one.
  std::vector<uint8_t> block(itemBytes * static_cast<size_t>(std::clamp(std::min(n, Count()), 1, kItemsPerBlock)));
  size_t used = 0;
  bool result = true;
  auto flush = [&] {
    // Writes the filled part of the block in one call and empties it. A short write turns result
    // false, after which flush writes nothing more.
    if (result && used > 0) result = stream.Write(block.data(), static_cast<int64_t>(used)) == static_cast<int64_t>(used);
    used = 0;
  };
  for (int i = 0; i < n && i < Count(); ++i) {
    MyYieldProcess();
    if (Items(i) == nullptr) continue;
    AnInstance = Item(i);
    // Only items of exactly the class's type go into the block, since Encode assumes that type; a
    // derived item takes its own SaveToStream.
    if (typeid(*AnInstance) == *fEntriesClass.ExactType) {
      if (!result) continue;
      fEntriesClass.Encode(AnInstance, block.data() + used);
      used += itemBytes;
      if (used == block.size()) flush();
      continue;
    }
    // The pending block goes out first, so the bytes stay in list order.
    flush();
    if (!fEntriesClass.IsInstance(AnInstance)) throw EInvalidCast();
    if (result) result = AnInstance->SaveToStream(stream);
  }
  flush();
  return result;
}

bool TUsefulBaseList::LoadFixedInstances(TStream& stream, int n) {
  // Reads whole blocks and builds the items from them. Room is reserved only
  // for as many items as the rest of the stream can hold. After a short read
  // the remaining items are still created and appended, unread.
  const int64_t itemBytes = fEntriesClass.MinStreamBytes;
  if (n > 0) {
    // Room counts the whole items the remaining bytes can hold (10 bytes and 4-byte items give 2),
    // so a huge stored count reserves no more than the stream supports. MinStreamBytes is positive
    // for fixed classes, so the division is defined.
    const int64_t room = std::max<int64_t>(stream.Size() - stream.Position(), 0) / itemBytes;
    const int64_t wanted = int64_t{Count()} + std::min<int64_t>(n, room);
    if (wanted > Capacity() && wanted <= INT32_MAX) SetCapacity(static_cast<int>(wanted));
  }
  // Clamping n to 0 gives an empty block when n is zero or negative; the read loop then never
  // runs.
  std::vector<uint8_t> block(static_cast<size_t>(itemBytes) * static_cast<size_t>(std::clamp(n, 0, kItemsPerBlock)));
  bool result = true;
  int i = 0;
  while (result && i < n) {
    const int batch = std::min(n - i, kItemsPerBlock);
    const int64_t got = stream.Read(block.data(), batch * itemBytes);
    // Only whole items are decoded: 10 bytes read with 4-byte items yield 2, and the partial third
    // is dropped.
    const auto whole = static_cast<int>(std::max<int64_t>(got, 0) / itemBytes);
    for (int k = 0; k < whole; ++k, ++i) {
      MyYieldProcess();
      std::unique_ptr<TUsefulBaseListObject> item(fEntriesClass.Decode(block.data() + k * itemBytes));
      AnInstance = item.get();
      Add(item.release());
    }
    // A short batch ends the reading loop.
    result = whole == batch;
  }
  // Items left after a short read are created fresh and appended unread, as the item-by-item loop
  // does after a failure.
  for (; i < n; ++i) {
    MyYieldProcess();
    std::unique_ptr<TUsefulBaseListObject> item(fEntriesClass.Create());
    AnInstance = item.get();
    Add(item.release());
  }
  return result;
}

bool TUsefulBaseList::SaveToFile(const std::u16string& fileName) {
  TFileStream file(fileName, fmCreate);
  bool result = SaveToStream(file);
  // FlushBuffer may raise EStreamError when buffered bytes cannot be written; that becomes a false
  // result.
  try {
    file.FlushBuffer();
  } catch (const EStreamError&) {
    result = false;
  }
  return result;
}

bool TUsefulBaseList::LoadFromFile(const std::u16string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
  return ReadFromStream(file);
}

// ---- TUsefulBaseListSorts ----

TUsefulBaseListSorts::TUsefulBaseListSorts(TUsefulBaseListObjectClass anEntriesClass)
    : TUsefulBaseList(anEntriesClass) {}

void TUsefulBaseListSorts::Clear() {
  TUsefulBaseList::Clear();
  // An emptied list is recorded as unsorted.
  sorted = false;
}

bool TUsefulBaseListSorts::SaveToStream(TStream& stream) {
  const int count = Count();
  const uint8_t sortedByte = sorted ? 1 : 0;
  if (!WriteLittleEndian<int32_t>(stream, AssignedCount()) || !WriteLittleEndian(stream, sortedByte)) return false;
  return SaveTheInstances(stream, count);
}

bool TUsefulBaseListSorts::ReadFromStream(TStream& stream) {
  int32_t count = 0;
  uint8_t sortedByte = 0;
  if (!ReadLittleEndian(stream, count) || !ReadLittleEndian(stream, sortedByte)) return false;
  // A refused count leaves the flag too: an unsorted list marked sorted
  // would take binary-search inserts in the wrong places.
  if (!CountFits(stream, count)) return false;
  sorted = sortedByte != 0;
  return LoadTheInstances(stream, count);
}

void TUsefulBaseListSorts::Sort(TListSortCompare compare) {
  // Packing first keeps nil entries away from the comparison function.
  Pack();
  TList::Sort(compare);
  sorted = true;
}

void TUsefulBaseListSorts::SortBy(const std::function<int(void*, void*)>& compare) {
  Pack();
  SortList(compare);
  sorted = true;
}

void TUsefulBaseListSorts::ReverseTheSort() {
  const int n = Count();
  // Swaps mirror pairs until they meet: 4 entries swap 0 with 3 and 1 with 2, and with 5 the
  // middle entry stays.
  for (int i = 0; i < n - 1 - i; ++i) Exchange(i, n - 1 - i);
}

void TUsefulBaseListSorts::RemoveDuplicates() {
  Pack();
  int a = 0;
  // Example with 1,1,1,2: at a=0, i advances to 2 because entries 1 and 2 compare equal to entry
  // 0. Those two are freed to nil, a jumps past the run to 3, and entry 3 stands alone.
  // Comparisons always run against the run's first item, which stays non-nil.
  while (a < Count()) {
    int i = a;
    while (i + 1 < Count() && ComparedValues(a, i + 1) == 0) ++i;
    for (int k = a + 1; k <= i; ++k) FreeAndNilOne(k);
    if (i > a) a = i;
    ++a;
  }
  // Removes the nils left by the freed duplicates.
  Pack();
}

}  // namespace vx
