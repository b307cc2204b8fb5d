#include "runtime1/lists/Useful_classes_base.h"

#include <memory>

#include "platform/FileStream.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

EInvalidCast::EInvalidCast() : Exception(u"Invalid class typecast") {}

TUsefulBaseListObject::~TUsefulBaseListObject() = default;

bool TUsefulBaseListObject::ReadFromStream(TStream& /*stream*/) { return true; }

bool TUsefulBaseListObject::SaveToStream(TStream& /*stream*/) { return true; }

// ---- TUsefulBaseList ----

TUsefulBaseList::TUsefulBaseList(TUsefulBaseListObjectClass anEntriesClass) : fEntriesClass(anEntriesClass) {}

TUsefulBaseList::~TUsefulBaseList() { TUsefulBaseList::Clear(); }

bool TUsefulBaseList::IndexAssignedOK(int index) const {
  return index >= 0 && index < Count() && Items(index) != nullptr;
}

int32_t TUsefulBaseList::ComparedValues(int /*index1*/, int /*index2*/) { return -1; }

void TUsefulBaseList::FreeAndNilOne(int index) {
  if (!IndexAssignedOK(index)) return;
  AnInstance = Item(index);
  SetItems(index, nullptr);
  delete AnInstance;
  AnInstance = nullptr;
}

void TUsefulBaseList::Clear() {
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
  if (count <= 0) return true;
  if (fEntriesClass.MinStreamBytes == 0) return count <= MaxItemsWithoutBytes;
  int64_t remaining = stream.Size() - stream.Position();
  return int64_t{count} * fEntriesClass.MinStreamBytes <= remaining;
}

bool TUsefulBaseList::SaveToStream(TStream& stream) {
  const int count = Count();
  if (!WriteLittleEndian<int32_t>(stream, AssignedCount())) return false;
  return SaveTheInstances(stream, count);
}

bool TUsefulBaseList::SaveTheInstances(TStream& stream, int n) {
  bool result = true;
  for (int i = 0; i < n && i < Count(); ++i) {
    MyYieldProcess();
    if (Items(i) == nullptr) continue;
    AnInstance = Item(i);
    if (!fEntriesClass.IsInstance(AnInstance)) throw EInvalidCast();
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
  bool result = true;
  for (int i = 0; i < n; ++i) {
    MyYieldProcess();
    std::unique_ptr<TUsefulBaseListObject> item(fEntriesClass.Create());
    AnInstance = item.get();
    Add(item.release());
    if (result) result = AnInstance->ReadFromStream(stream);
  }
  return result;
}

bool TUsefulBaseList::SaveToFile(const std::u16string& fileName) {
  TFileStream file(fileName, fmCreate);
  bool result = SaveToStream(file);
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
  sorted = sortedByte != 0;
  if (!CountFits(stream, count)) return false;
  return LoadTheInstances(stream, count);
}

void TUsefulBaseListSorts::Sort(TListSortCompare compare) {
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
  for (int i = 0; i < n - 1 - i; ++i) Exchange(i, n - 1 - i);
}

void TUsefulBaseListSorts::RemoveDuplicates() {
  Pack();
  int a = 0;
  while (a < Count()) {
    int i = a;
    while (i + 1 < Count() && ComparedValues(a, i + 1) == 0) ++i;
    for (int k = a + 1; k <= i; ++k) FreeAndNilOne(k);
    if (i > a) a = i;
    ++a;
  }
  Pack();
}

}  // namespace vx
