#pragma once
// The bases of the persistent lists: items that write themselves to a byte
// stream and read themselves back, and lists that own such items and save
// them as a count (and a sorted flag) followed by the items' own encodings.
//
// Saved layouts (little-endian, nothing between items):
//   TUsefulBaseList:      int32 count, items
//   TUsefulBaseListSorts: int32 count, uint8 sorted (written 0/1), items
// Nil entries (left by freeing an item in place) count as absent: they are
// neither counted nor written.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/ByteOrder.h"
#include "platform/Exception.h"
#include "platform/Export.h"
#include "platform/List.h"
#include "platform/Stream.h"

namespace vx {

// Text is stored as UTF-16LE code units straight from memory.
static_assert(std::endian::native == std::endian::little, "stored formats assume a little-endian machine");

// Little-endian coding of one number on a stream (integers, enumerations,
// IEEE single and double); false when the stream moves fewer bytes. Reading
// leaves the value untouched on a short read.
template <class T>
bool WriteLittleEndian(TStream& stream, T value) {
  uint8_t bytes[sizeof(T)];
  PutLE(bytes, value);
  return stream.Write(bytes, sizeof(T)) == static_cast<int64_t>(sizeof(T));
}

template <class T>
bool ReadLittleEndian(TStream& stream, T& value) {
  uint8_t bytes[sizeof(T)];
  if (stream.Read(bytes, sizeof(T)) != static_cast<int64_t>(sizeof(T))) return false;
  value = GetLE<T>(bytes);
  return true;
}

// Raised when a list meets an item of another class than its own.
class VX_EXPORT EInvalidCast : public Exception {
 public:
  EInvalidCast();
};

// Base of every item a persistent list owns. Items without an encoding of
// their own keep these versions, which read and write nothing.
class VX_EXPORT TUsefulBaseListObject {
 public:
  // The fewest bytes one saved item takes; lets a reader refuse a stored
  // count that the remaining bytes cannot hold.
  static constexpr int64_t MinStreamBytes = 0;

  TUsefulBaseListObject() = default;
  virtual ~TUsefulBaseListObject();
  TUsefulBaseListObject(const TUsefulBaseListObject&) = delete;
  TUsefulBaseListObject& operator=(const TUsefulBaseListObject&) = delete;

  virtual bool ReadFromStream(TStream& stream);
  virtual bool SaveToStream(TStream& stream);
};

// The class of a list's items: makes a fresh, zeroed item and tells whether
// an item belongs to the class (or one derived from it).
//
// A class whose encoding always takes MinStreamBytes bytes may say so with
// `static constexpr bool FixedEncoding = true` and the members
// `void EncodeTo(uint8_t*) const` and `void DecodeFrom(const uint8_t*)`
// (the same bytes as its SaveToStream and ReadFromStream); its lists then
// move items through the stream in large blocks instead of one by one.
struct TUsefulBaseListObjectClass {
  TUsefulBaseListObject* (*Create)() = nullptr;
  bool (*IsInstance)(const TUsefulBaseListObject*) = nullptr;
  int64_t MinStreamBytes = 0;
  // Set only for classes with a fixed encoding; Encode takes items of
  // exactly ExactType.
  const std::type_info* ExactType = nullptr;
  void (*Encode)(const TUsefulBaseListObject*, uint8_t*) = nullptr;
  TUsefulBaseListObject* (*Decode)(const uint8_t*) = nullptr;

  template <class T>
  static TUsefulBaseListObjectClass Of() {
    static_assert(std::is_base_of_v<TUsefulBaseListObject, T>);
    TUsefulBaseListObjectClass c{
        []() -> TUsefulBaseListObject* { return new T(); },
        [](const TUsefulBaseListObject* item) { return dynamic_cast<const T*>(item) != nullptr; },
        T::MinStreamBytes};
    if constexpr (requires { requires T::FixedEncoding; }) {
      static_assert(T::MinStreamBytes > 0);
      c.ExactType = &typeid(T);
      c.Encode = [](const TUsefulBaseListObject* item, uint8_t* out) { static_cast<const T*>(item)->EncodeTo(out); };
      c.Decode = [](const uint8_t* in) -> TUsefulBaseListObject* {
        auto item = new T();
        item->DecodeFrom(in);
        return item;
      };
    }
    return c;
  }
};

// A pointer list that owns its items (all of class fEntriesClass).
class VX_EXPORT TUsefulBaseList : public TList {
 public:
  // Stored counts of items that take no bytes cannot be checked against the
  // stream: their header is all a reader consumes, whatever the count, so
  // only a fixed bound keeps what a few bytes can make a reader allocate
  // small. More than this many are refused (at most a few megabytes of
  // holders; a saved list of such items carries nothing but its count).
  static constexpr int32_t MaxItemsWithoutBytes = 1 << 16;

  explicit TUsefulBaseList(TUsefulBaseListObjectClass anEntriesClass);
  ~TUsefulBaseList() override;

  // The item most recently created, read, saved or freed by the list's loops.
  TUsefulBaseListObject* AnInstance = nullptr;

  // 0 <= index < Count and the entry is not nil.
  bool IndexAssignedOK(int index) const;
  // The item at index (nil for a nil entry); raises EListError out of range.
  TUsefulBaseListObject* Item(int index) const { return static_cast<TUsefulBaseListObject*>(Items(index)); }

  // Compares the items at two indices; here every pair differs (-1).
  virtual int32_t ComparedValues(int index1, int index2);
  // Frees the item at index and leaves nil in its place.
  virtual void FreeAndNilOne(int index);
  // Frees every item, then empties the list.
  void Clear() override;

  virtual bool SaveToStream(TStream& stream);
  // Appends the items read; items already in the list stay in front. A
  // header whose count the stream cannot hold is refused (false) and
  // changes nothing.
  virtual bool ReadFromStream(TStream& stream);
  // Writes the items among the first n entries; false once one item fails
  // (later items are then not written, but the loop still yields to the end).
  bool SaveTheInstances(TStream& stream, int n);
  // Creates, appends and reads n new items; after a failed item the rest are
  // still created and appended but nothing more is read.
  bool LoadTheInstances(TStream& stream, int n);

  // Creates or truncates the file and saves to it. A file that cannot be
  // created raises EFileError.
  bool SaveToFile(const std::u16string& fileName);
  // Reads the file and appends its items (the list is not cleared first). A
  // file that cannot be opened raises EFileError.
  bool LoadFromFile(const std::u16string& fileName);

  // Number of non-nil entries, the count a save writes.
  int AssignedCount() const;

 protected:
  // False when the rest of the stream cannot hold count items.
  bool CountFits(TStream& stream, int32_t count) const;

 private:
  // SaveTheInstances and LoadTheInstances for classes with a fixed encoding.
  bool SaveFixedInstances(TStream& stream, int n);
  bool LoadFixedInstances(TStream& stream, int n);
 protected:

  TUsefulBaseListObjectClass fEntriesClass;
};

// A persistent list that remembers whether it is sorted.
class VX_EXPORT TUsefulBaseListSorts : public TUsefulBaseList {
 public:
  explicit TUsefulBaseListSorts(TUsefulBaseListObjectClass anEntriesClass);

  // The last index probed by a binary search, or -1 after one in an empty
  // list; the insertion point of a value that was not found.
  int32_t nearest = -1;
  // True after Sort; saved with the list and restored by reading.
  bool sorted = false;

  void Clear() override;
  bool SaveToStream(TStream& stream) override;
  bool ReadFromStream(TStream& stream) override;

  // Sorts with a comparison of two items (nil entries are packed away
  // first), then sorted := true.
  void Sort(TListSortCompare compare);
  void SortBy(const std::function<int(void*, void*)>& compare);
  // Reverses the order of the entries; sorted keeps its value.
  void ReverseTheSort();
  // Keeps the first of every run of neighbours that ComparedValues finds
  // equal and frees the rest.
  void RemoveDuplicates();
};

}  // namespace vx
