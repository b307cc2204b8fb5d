#pragma once
// Lists that travel between processes of the suite through named shared
// memory instead of a file.
//
// Map layout (little-endian): a map set up for a wanted size S has S + 4
// bytes. Offset 0 holds an int32: S when the map was created, and, once a
// list has been copied in, T = 4 + the sum of the item sizes. Items follow
// from offset 4, one after another; each starts with a positive int32 that
// its list writes (what it holds is the list's business), then the item's
// data. A number of 0 or less where an item should begin ends the list.
//
// A map lives while some process holds it open (every object here holds its
// map from creation until Close or destruction); the first process to ask
// for a name creates the map, later ones open it and take its recorded size.
// A map only grows: a copy that needs more room grows it when this object
// owns the resize (it holds the map's write lock), and every write is
// checked against the map, so nothing is written outside it. Copying into a
// map and loading from it take turns through the map's access lock (one
// writer, or any number of readers), waiting up to LockWait while yielding,
// so a reader sees a whole list or fails.
//
// Sizes and offsets are 64-bit here; the numbers stored in the map are
// int32, and a list that does not fit them is not copied. Failures give
// false (or 0 bytes) and are logged when logging is on; nothing throws.
// Addresses into the map are valid until the map is set up again (Checksize,
// Remap, Close) or another call has to look at a grown map.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ByteOrder.h"
#include "platform/Export.h"
#include "platform/List.h"
#include "platform/SharedMemory.h"

namespace vx {

// The prefix of every flexible map's name.
inline constexpr char16_t kMemmapNamePrefix[] = u"wordbuf_compartilhar";

class VX_EXPORT TMemoryMapFile {
 public:
  // Opens the map of that name, or creates it with SizeWanted + 4 bytes and
  // SizeWanted recorded at offset 0. A SizeWanted outside 0 .. 2^31-1, or a
  // map that cannot be had, leaves the object without a view (Size() 0).
  TMemoryMapFile(std::u16string_view Name, int64_t SizeWanted);
  virtual ~TMemoryMapFile();
  TMemoryMapFile(const TMemoryMapFile&) = delete;
  TMemoryMapFile& operator=(const TMemoryMapFile&) = delete;

  // Unmaps the view and lets go of the map; Size() 0, Base() and MapHandle()
  // none. The map goes away when no other holder is left.
  void Close();
  // Sets the map up again under the same name when it is closed; true when
  // it is open afterwards.
  bool Remap(int64_t SizeWanted);

  // The address Offset bytes into the view, or null outside it.
  uint8_t* ConvertPointer(int64_t Offset) const;
  // An int32 at an offset inside the view; false / 0 outside it.
  bool SetMemL(int64_t Offset, int32_t Value);
  int32_t GetMemL(int64_t Offset) const {
    if (FOffset == nullptr || Offset < 0 || Offset > ViewBytes() - 4) return 0;
    return GetLE<int32_t>(FOffset + Offset);
  }

  // Asked when a write does not fit the view: true when the write may be
  // tried once more. Here: when Offset lies below Size(), the map is made to
  // hold Size() + 4 bytes (grown if this object owns the resize).
  virtual bool HandleException(uint8_t* Address, int64_t Offset);

  // Waits until this object may write (no other writer or reader) or read
  // (no writer), yielding about every 10 ms, for at most LockWait.
  bool LockForWriting();
  bool LockForReading();
  void Unlock();
  std::chrono::milliseconds LockWait{std::chrono::seconds(10)};

  const std::u16string& Mapname() const { return fMapname; }
  // The usable size recorded in the map (never more than the view minus 4).
  int64_t Size() const { return FSize; }
  uint8_t* Base() const { return fBase; }
  // Non-zero while the map is open.
  int64_t MapHandle() const { return FMapHandle; }
  // Bytes this process has mapped (the map's size when last looked at).
  int64_t ViewBytes() const { return fMemory.ViewBytes(); }
  // The shared-memory name the system knows the map by.
  std::string SystemName() const { return SharedMemorySystemName(fMapname); }

 protected:
  // Sets the map up for SizeWanted when it is closed.
  void SetUp(int64_t SizeWanted);
  // Makes the view hold at least `bytes` bytes: looks at the map's real
  // size first (another process may have grown it), then grows the map when
  // this object owns the resize. FSize keeps within the view.
  bool MakeRoom(int64_t bytes);
  // Picks up the view's address and size after the platform moved it.
  void AdoptView();
  void LogFailure(std::u16string_view what) const;

  std::u16string fMapname;
  int64_t FSize = 0;
  uint8_t* fBase = nullptr;
  uint8_t* FOffset = nullptr;
  int64_t FMapHandle = 0;
  TSharedMemory fMemory;

 private:
  bool WaitForLock(TSharedMemory::TAccess access);
};

class VX_EXPORT TFlexibleSizeMap : public TMemoryMapFile {
 public:
  // The map named kMemmapNamePrefix followed by Name.
  TFlexibleSizeMap(std::u16string_view Name, int64_t Size);

  // When Wanted differs from Size(): makes the map hold Wanted + 4 bytes
  // (setting it up when closed, growing it when this object owns the
  // resize) and takes Wanted as the usable size. The map keeps its contents
  // and the number at offset 0 is left alone. False, with Size() unchanged,
  // when the room cannot be had or Wanted is outside 0 .. 2^31-1.
  bool Checksize(int64_t Wanted);
  // The address of the current position in the map, or null outside it.
  uint8_t* PositionPtr() const { return ConvertPointer(FPosition); }
  // The offset just after the last byte read or written.
  int64_t Position() const { return FPosition; }

  // Copies up to Count bytes at Offset, never past Size(); returns the
  // bytes copied (0 for a negative Offset or Count). FPosition := Offset,
  // then advances by what was read.
  int64_t ReadFromMemmap(void* Buffer, int64_t Offset, int64_t Count) {
    FPosition = Offset;
    if (Count <= 0 || Offset < 0 || FSize - Offset <= 0) return 0;
    const int64_t n = std::min(Count, FSize - Offset);
    std::memcpy(Buffer, FOffset + Offset, static_cast<size_t>(n));
    FPosition += n;
    return n;
  }
  // ReadFromMemmap of one int32: false, with Value untouched, when fewer
  // than 4 bytes lie between Offset and Size().
  bool ReadInt32(int64_t Offset, int32_t& Value) {
    FPosition = Offset;
    if (Offset < 0 || FSize - Offset < 4) return false;
    Value = GetLE<int32_t>(FOffset + Offset);
    FPosition += 4;
    return true;
  }
  // Copies Count bytes to Offset. A write past the view first looks at the
  // map's real size, then asks HandleException; when it still does not fit,
  // nothing is written and the result is false. FPosition := Offset, then
  // advances by Count after a write.
  bool WriteToMemmap(const void* Buffer, int64_t Offset, int64_t Count) {
    // Lists write item after item: the common case stays inline.
    if (Offset >= 0 && Count > 0 && Offset <= ViewBytes() && Count <= ViewBytes() - Offset) {
      std::memcpy(FOffset + Offset, Buffer, static_cast<size_t>(Count));
      FPosition = Offset + Count;
      return true;
    }
    return WriteOutsideView(Buffer, Offset, Count);
  }

 protected:
  int64_t FPosition = 0;

 private:
  // WriteToMemmap for empty writes and those that do not fit the view.
  bool WriteOutsideView(const void* Buffer, int64_t Offset, int64_t Count);
};

// A pointer list whose items are copied into a flexible map and read back
// item by item through three operations that a derived list supplies. The
// derived list owns its items and frees them in its Clear and destructor.
class VX_EXPORT TMyStreamMemList : public TList {
 public:
  // Its map: TFlexibleSizeMap(Name, 4).
  explicit TMyStreamMemList(std::u16string_view Name);
  // Frees the map, then the list.
  ~TMyStreamMemList() override;

  // The items now live only in the map (after MoveToMemmap).
  bool data_only_in_memmap = false;
  std::unique_ptr<TFlexibleSizeMap> memmap;

  // Bytes item Index will take in the map, its leading number included.
  virtual int32_t ItemSizeInMemmap(int Index) = 0;
  // Writes item Index (its leading number first) at the map's current
  // position; false when a write fails.
  virtual bool WriteItemToMemmap(int Index) = 0;
  // Reads one item from the map's current position (just after its leading
  // number), adds it to the list and returns the bytes it consumed after
  // that number; 0 or less for an item that cannot be read.
  virtual int32_t ReadItemFromMemmap() = 0;

  // Writes every item, then records T, under the map's write lock; until T
  // is recorded offset 0 holds 0, which no load accepts. False when the
  // lock, the room or an item's write fails, or T does not fit an int32
  // (then nothing is written).
  bool CopyToMemmap();
  // CopyToMemmap, then, when it succeeded, Clear and data_only_in_memmap :=
  // true; the list stays as it was after a failed copy.
  bool MoveToMemmap();
  // Clears the list and reads the items back under the map's read lock;
  // false when the map is missing or damaged or an item cannot be read (the
  // items read before it stay in the list).
  bool LoadFromMemmap();
};

}  // namespace vx
