/*
 * Implements the shared-memory maps and the list copying described in Mystreammemlists.h.
 * TMemoryMapFile wraps a TSharedMemory. SetUp opens the named map or creates it with four extra
 * bytes and the size at offset 0. AdoptView re-reads base, offset and FSize whenever the platform
 * may have moved the view, and MakeRoom and WaitForLock decide growth and access. TFlexibleSizeMap
 * adds Checksize and a slow path for writes that miss the current view. TMyStreamMemList drives
 * both: CopyToMemmap sizes and locks the map, writes a zero header, the items and then the total;
 * LoadFromMemmap walks items under the read lock until a non-positive number.
 */
#include "runtime1/lists/Mystreammemlists.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/ByteOrder.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {
namespace {

// The largest size the int32 at offset 0 can hold.
constexpr int64_t kLargestRecorded = INT32_MAX;
// Bytes of the number at offset 0 and of each item's leading number.
constexpr int64_t kNumberBytes = 4;
// The longest single sleep between two lock attempts.
constexpr auto kLockPass = std::chrono::milliseconds(10);

// Accepts only 0 .. INT32_MAX, the sizes the int32 header can record.
bool Recordable(int64_t size) { return size >= 0 && size <= kLargestRecorded; }

}  // namespace

// ======================= TMemoryMapFile =======================

TMemoryMapFile::TMemoryMapFile(std::u16string_view Name, int64_t SizeWanted) : fMapname(Name) { SetUp(SizeWanted); }

TMemoryMapFile::~TMemoryMapFile() { Close(); }

void TMemoryMapFile::LogFailure(std::u16string_view what) const {
  if (keeping_log) AddToLogFile(u"memory map \"" + fMapname + u"\": " + std::u16string(what));
}

void TMemoryMapFile::SetUp(int64_t SizeWanted) {
  // An open map is left as it is, which makes Remap on an open object do nothing.
  if (fMemory.IsOpen()) return;
  if (!Recordable(SizeWanted)) {
    LogFailure(u"a size of " + IntToStr(SizeWanted) + u" bytes cannot be recorded");
    return;
  }
  // Recordable has already bounded SizeWanted, so the cast keeps its value.
  const auto recorded = static_cast<int32_t>(SizeWanted);
  const auto result = fMemory.Open(fMapname, SizeWanted + kNumberBytes,
                                   [recorded](uint8_t* view, int64_t) { PutLE(view, recorded); });
  if (result == TSharedMemory::TOpenResult::Failed) {
    LogFailure(fMemory.ErrorMessage());
    return;
  }
  // An existing map shorter than its four-byte header cannot be used.
  if (fMemory.ViewBytes() < kNumberBytes) {
    LogFailure(u"the map is too small to hold its size");
    fMemory.Close();
    return;
  }
  // Adding one gives a non-zero MapHandle even for a Handle() of 0.
  FMapHandle = fMemory.Handle() + 1;
  // A creator takes its own size; an opener takes the recorded one, so a second holder asking 1000
  // of a map recorded as 4 gets 4.
  FSize = result == TSharedMemory::TOpenResult::Created ? SizeWanted : GetLE<int32_t>(fMemory.View());
  AdoptView();
}

void TMemoryMapFile::AdoptView() {
  fBase = fMemory.View();
  // Offsets count from the start of the map, header included, so FOffset and fBase are the same
  // address.
  FOffset = fBase;
  // What is recorded in the map may claim more than it holds; never read
  // past the view.
  FSize = fBase == nullptr ? 0 : std::min(FSize, ViewBytes() - kNumberBytes);
}

void TMemoryMapFile::Close() {
  fMemory.Close();
  fBase = nullptr;
  FOffset = nullptr;
  FSize = 0;
  FMapHandle = 0;
}

bool TMemoryMapFile::Remap(int64_t SizeWanted) {
  SetUp(SizeWanted);
  return fMemory.IsOpen();
}

uint8_t* TMemoryMapFile::ConvertPointer(int64_t Offset) const {
  // Offset == ViewBytes() is allowed and gives the one-past-the-end address.
  if (FOffset == nullptr || Offset < 0 || Offset > ViewBytes()) return nullptr;
  return FOffset + Offset;
}

bool TMemoryMapFile::SetMemL(int64_t Offset, int32_t Value) {
  if (FOffset == nullptr || Offset < 0 || Offset > ViewBytes() - kNumberBytes) return false;
  PutLE(FOffset + Offset, Value);
  return true;
}

bool TMemoryMapFile::HandleException(uint8_t* /*Address*/, int64_t Offset) {
  // Address is not used; an offset below FSize asks for FSize + 4 bytes, so with FSize 100 the
  // view must hold 104.
  return Offset >= 0 && Offset < FSize && MakeRoom(FSize + kNumberBytes);
}

bool TMemoryMapFile::MakeRoom(int64_t bytes) {
  if (!fMemory.IsOpen()) return false;
  if (ViewBytes() >= bytes) return true;
  // The view is adopted even when the refresh fails, since the platform may have changed it.
  const bool refreshed = fMemory.Refresh();
  AdoptView();
  if (!refreshed) {
    LogFailure(fMemory.ErrorMessage());
    return false;
  }
  if (ViewBytes() >= bytes) return true;
  // Only a writer resizes; a reader must not change what it reads.
  if (fMemory.Access() == TSharedMemory::TAccess::Reading) {
    LogFailure(u"the map holds fewer bytes than recorded");
    return false;
  }
  // A write lock already held, as in CopyToMemmap, is neither taken again nor released here.
  const bool ownLock = fMemory.Access() == TSharedMemory::TAccess::Writing;
  if (!ownLock && !fMemory.TryLock(TSharedMemory::TAccess::Writing)) {
    LogFailure(u"cannot grow the map while another process uses it");
    return false;
  }
  const bool grown = fMemory.Grow(bytes);
  AdoptView();
  if (!grown) LogFailure(fMemory.ErrorMessage());
  if (!ownLock) fMemory.Unlock();
  // Growth succeeds only when the adopted view really holds the bytes asked for.
  return grown && ViewBytes() >= bytes;
}

bool TMemoryMapFile::WaitForLock(TSharedMemory::TAccess access) {
  if (!fMemory.IsOpen()) return false;
  const auto deadline = std::chrono::steady_clock::now() + LockWait;
  // Polls until the deadline, sleeping at most kLockPass and never past the deadline.
  while (!fMemory.TryLock(access)) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      LogFailure(fMemory.ErrorMessage());
      return false;
    }
    MyYieldProcess();
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLockPass, deadline - now));
  }
  return true;
}

bool TMemoryMapFile::LockForWriting() { return WaitForLock(TSharedMemory::TAccess::Writing); }

bool TMemoryMapFile::LockForReading() { return WaitForLock(TSharedMemory::TAccess::Reading); }

void TMemoryMapFile::Unlock() { fMemory.Unlock(); }

// ======================= TFlexibleSizeMap =======================

TFlexibleSizeMap::TFlexibleSizeMap(std::u16string_view Name, int64_t Size)
    : TMemoryMapFile(std::u16string(kMemmapNamePrefix) + std::u16string(Name), Size) {}

bool TFlexibleSizeMap::Checksize(int64_t Wanted) {
  if (!Recordable(Wanted)) {
    LogFailure(u"a size of " + IntToStr(Wanted) + u" bytes cannot be recorded");
    return false;
  }
  // Remap sets a closed map up again; on an open map it only reports that it is open.
  if (!Remap(Wanted)) return false;
  if (Wanted == FSize) return true;
  // Room for the header too: a wanted size of 100 needs 104 bytes.
  if (!MakeRoom(Wanted + kNumberBytes)) return false;
  FSize = Wanted;
  return true;
}

bool TFlexibleSizeMap::WriteOutsideView(const void* Buffer, int64_t Offset, int64_t Count) {
  // Position moves to Offset even when the write then fails.
  FPosition = Offset;
  if (Offset < 0 || Count < 0 || !fMemory.IsOpen()) return false;
  // Written without overflow: Offset + Count <= the view.
  auto fits = [&] { return Offset <= ViewBytes() && Count <= ViewBytes() - Offset; };
  if (!fits()) {
    // Another process may have grown the map since this view was made.
    if (fMemory.Refresh()) AdoptView();
    // HandleException may grow the map, so fits() is checked again afterwards.
    if (!fits() && !(HandleException(ConvertPointer(Offset), Offset) && fits())) {
      LogFailure(u"a write of " + IntToStr(Count) + u" bytes at offset " + IntToStr(Offset) +
                 u" does not fit the map");
      return false;
    }
  }
  // A zero-byte write copies nothing but succeeds.
  if (Count > 0) std::memcpy(FOffset + Offset, Buffer, static_cast<size_t>(Count));
  FPosition += Count;
  return true;
}

// ======================= TMyStreamMemList =======================

TMyStreamMemList::TMyStreamMemList(std::u16string_view Name)
    : memmap(std::make_unique<TFlexibleSizeMap>(Name, kNumberBytes)) {}

// The map is released before the TList base is destroyed.
TMyStreamMemList::~TMyStreamMemList() { memmap.reset(); }

bool TMyStreamMemList::CopyToMemmap() {
  // T starts at the four header bytes; items of 12 and 14 bytes give T = 30.
  int64_t total = kNumberBytes;
  for (int i = 0; i < Count(); ++i) {
    const int32_t size = ItemSizeInMemmap(i);
    // A negative item size stops the copy before any lock is taken.
    if (size < 0) return false;
    total += size;
  }
  // Both the overflow check and the lock come before anything is written.
  if (!Recordable(total) || !memmap->LockForWriting()) return false;
  // T goes in last, over a 0 that no reader accepts: a writer killed half
  // way leaves a map that fails to load rather than a shortened list.
  const uint8_t unfinished[kNumberBytes] = {};
  // The zero header write leaves the position at 4, where the first item goes.
  bool result = memmap->Checksize(total) && memmap->WriteToMemmap(unfinished, 0, kNumberBytes);
  for (int i = 0; result && i < Count(); ++i) {
    MyYieldProcess();
    // Each item is written at the position left by the one before.
    result = WriteItemToMemmap(i);
  }
  // Only a complete copy records T; after a failure offset 0 keeps its 0.
  if (result) memmap->SetMemL(0, static_cast<int32_t>(total));
  // Reached on every path after the lock was taken, so the lock is never left held.
  memmap->Unlock();
  return result;
}

bool TMyStreamMemList::MoveToMemmap() {
  const bool result = CopyToMemmap();
  if (result) {
    // The items are cleared only after a successful copy, so a failed move keeps them.
    Clear();
    data_only_in_memmap = true;
  }
  return result;
}

bool TMyStreamMemList::LoadFromMemmap() {
  // Clearing first means stale items never survive a load, even a failed one.
  Clear();
  data_only_in_memmap = false;
  if (memmap->Size() <= 3 || !memmap->LockForReading()) return false;
  int32_t total = 0;
  // Checksize(total) takes T as the usable size and picks up a map another process grew; under the
  // read lock it cannot grow, so a T past the map fails here.
  bool result = memmap->ReadInt32(0, total) && total > 3 && memmap->Checksize(total);
  int64_t p = kNumberBytes;
  while (result && p < memmap->Size()) {
    MyYieldProcess();
    int32_t number = 0;
    // A non-positive number, or too few bytes for one before Size(), ends the list while keeping
    // the result.
    if (!memmap->ReadInt32(p, number) || number <= 0) break;
    // An item that consumes nothing would leave p where it is: stop there.
    const int32_t consumed = ReadItemFromMemmap();
    result = consumed > 0;
    // For the first item of "ab", p goes from 4 to 4 + 4 + 8 = 16.
    p += kNumberBytes + consumed;
  }
  memmap->Unlock();
  return result;
}

}  // namespace vx
