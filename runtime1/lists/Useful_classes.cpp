/*
 * Supplies the runtime's small typed containers and the helpers they share. Strings go to and from
 * streams as a little-endian int32 length followed by UTF-16 code units, and each read length is
 * checked against a limit and against the bytes left. Each numeric or record list owns heap
 * holders of one value each. A list flagged sorted keeps its order on insert through a binary
 * search that leaves its last probe in the nearest field, which SortedInsertIndex then reads, so
 * the search must run first. Getters and setters go through AssignedAt and give a default or false
 * on a bad index or nil entry; string lists carry values through their objects, the file list
 * stores each folder once, and search-word lists parse words and flags from text files.
 */
#include "runtime1/lists/Useful_classes.h"

#include <cstring>
#include <memory>

#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/CaseMapping.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Locales.h"
#include "platform/QuickSort.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/strings/Generalruntime1const.h"

namespace vx {

// Default cap, in UTF-16 code units, that the one-argument ReadAString passes on; a stored length
// above it makes the read throw through RaiseFileReadError.
int32_t global_string_safety_limit = 5000;

// Builds the message from _VXFileReadError by putting the routine name in place of its first "%s",
// then throws it as an Exception; it never returns normally.
void RaiseFileReadError(std::u16string_view routine) {
  std::u16string message(_VXFileReadError);
  message.replace(message.find(u"%s"), 2, routine);
  throw Exception(message);
}

// Writes the length as a little-endian int32, then two bytes per code unit; an empty string writes
// only the four length bytes. A failed length write throws EStreamError, so true is the only value
// it returns.
bool WriteAString(TStream& stream, std::u16string_view s) {
  const auto length = static_cast<int32_t>(s.size());
  if (!WriteLittleEndian(stream, length)) throw EStreamError(u"Stream write error");
  if (length > 0) stream.WriteBuffer(s.data(), 2 * int64_t{length});
  return true;
}

// Reads a length of lengthBytes bytes (1 and 2 as unsigned, any other value as a signed int32). It
// throws through RaiseFileReadError unless the read worked, the length is not negative, it is at
// most maxUnits, and length * unitBytes bytes remain after it. Example: a length of 10 with
// unitBytes 2 needs at least 20 bytes left in the stream. The product is formed in 64 bits, so a
// large int32 length cannot overflow it.
int32_t ReadCheckedLength(TStream& stream, int lengthBytes, int64_t maxUnits, int unitBytes,
                          std::u16string_view routine) {
  int64_t length = -1;
  bool ok = false;
  if (lengthBytes == 1) {
    uint8_t n = 0;
    ok = ReadLittleEndian(stream, n);
    length = n;
  } else if (lengthBytes == 2) {
    uint16_t n = 0;
    ok = ReadLittleEndian(stream, n);
    length = n;
  } else {
    int32_t n = 0;
    ok = ReadLittleEndian(stream, n);
    length = n;
  }
  if (!ok || length < 0 || length > maxUnits || length * unitBytes > stream.Size() - stream.Position()) {
    RaiseFileReadError(routine);
  }
  return static_cast<int32_t>(length);
}

// The four-byte length is checked against maxLen and the bytes left before anything is allocated;
// zero returns an empty string without reading a buffer.
std::u16string ReadAString(TStream& stream, int32_t maxLen) {
  const int32_t length = ReadCheckedLength(stream, 4, maxLen, 2, u"ReadAString");
  if (length == 0) return {};
  std::u16string s(static_cast<size_t>(length), u'\0');
  stream.ReadBuffer(s.data(), 2 * int64_t{length});
  return s;
}

std::u16string ReadAString(TStream& stream) { return ReadAString(stream, global_string_safety_limit); }

// ======================= comparison functions =======================

namespace {

template <class T>
int32_t Ordered(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Each of these returns -1, 0 or 1 for a before, equal to, or after b in the natural ascending
// order of its type.
int32_t CompareLongints(int32_t a, int32_t b) { return Ordered(a, b); }
int32_t CompareCardinals(uint32_t a, uint32_t b) { return Ordered(a, b); }
int32_t CompareInt64s(int64_t a, int64_t b) { return Ordered(a, b); }
int32_t Compare16BitWords(uint16_t a, uint16_t b) { return Ordered(a, b); }
int32_t CompareChars(char16_t a, char16_t b) { return Ordered(a, b); }
int32_t CompareBytes(uint8_t a, uint8_t b) { return Ordered(a, b); }
int32_t CompareSingles(float a, float b) { return Ordered(a, b); }
// The arguments are swapped, so these give -1 when a is the later value: sorting with them puts
// later dates first.
int32_t CompareDates(double a, double b) { return Ordered(b, a); }
int32_t CompareJulianDates(double a, double b) { return Ordered(b, a); }

// Orders by raw UTF-16 code units, with no locale or case folding, and clamps compare()'s result
// to -1, 0 or 1.
int32_t Compare2Strings(std::u16string_view a, std::u16string_view b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Walks both strings together, reading past the end as 0, and returns the difference of the first
// unequal code units, unclamped. Example: "ab" against "abc" meets 0 against 'c' at index 2 and
// returns a negative value. A 0 code unit at the same place in both strings ends the walk with 0,
// so nothing after it is compared.
int32_t CrudeStringComparison(std::u16string_view a, std::u16string_view b) {
  for (size_t i = 0;; ++i) {
    int32_t ca = i < a.size() ? a[i] : 0;
    int32_t cb = i < b.size() ? b[i] : 0;
    if (ca != cb || ca == 0) return ca - cb;
  }
}

// These compare one cardinal field of the records and ignore the rest, so records equal in that
// field compare 0.
int32_t Compare2CardinalsCard1(const Tdouble_cardinal_rec& a, const Tdouble_cardinal_rec& b) {
  return Ordered(a.card1, b.card1);
}
int32_t Compare2CardinalsCard2(const Tdouble_cardinal_rec& a, const Tdouble_cardinal_rec& b) {
  return Ordered(a.card2, b.card2);
}
int32_t CompareIntAnd3CardinalsCard1(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b) {
  return Ordered(a.value.card1, b.value.card1);
}
int32_t CompareIntAnd3CardinalsCard2(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b) {
  return Ordered(a.value.card2, b.value.card2);
}
int32_t CompareIntAnd3CardinalsCard3(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b) {
  return Ordered(a.value.card3, b.value.card3);
}
// freq is compared as unsigned, so a negative freq orders after every non-negative one: -1 becomes
// 4294967295 and sorts after 5.
int32_t CompareIntAnd3CardinalsFreq(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b) {
  return Ordered(static_cast<uint32_t>(a.freq), static_cast<uint32_t>(b.freq));
}
int32_t CompareIntAnd2CardinalsCard1(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b) {
  return Ordered(a.value.card1, b.value.card1);
}
int32_t CompareIntAnd2CardinalsCard2(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b) {
  return Ordered(a.value.card2, b.value.card2);
}
int32_t CompareIntAnd2CardinalsFreq(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b) {
  return Ordered(a.freq, b.freq);
}

// Comparison flags; ComparePWidechar reads only the NORM_IGNORECASE bit, to choose
// case-insensitive comparison.
uint32_t my_default_sort = 0;

// Returns -2, outside the usual -1..1 range, when either pointer is null or the resolved locale is
// not known; otherwise it compares the zero-terminated strings under lcid and clamps the result to
// -1, 0 or 1.
int32_t ComparePWidechar(uint32_t lcid, const char16_t* a, const char16_t* b) {
  if (a == nullptr || b == nullptr || !IsKnownLCID(ResolveLCID(lcid))) return -2;
  const bool ignoreCase = (my_default_sort & NORM_IGNORECASE) != 0;
  const int c = CompareStringLocale(lcid, ignoreCase, std::u16string_view(a, StrLenW(a)),
                                    std::u16string_view(b, StrLenW(b)));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Converts both byte strings to UTF-16 through the locale's ANSI code page, or the system one when
// the locale gives 0, then compares them as ComparePWidechar does; a null pointer gives -2.
int32_t ComparePAnsichar(uint32_t lcid, const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return -2;
  uint32_t codePage = AnsiCodePageForLCID(ResolveLCID(lcid));
  if (codePage == 0) codePage = SystemAnsiCodePage();
  const std::u16string wa = CodePageToUtf16(codePage, std::string_view(a, std::strlen(a)));
  const std::u16string wb = CodePageToUtf16(codePage, std::string_view(b, std::strlen(b)));
  return ComparePWidechar(lcid, wa.c_str(), wb.c_str());
}

// Keeps ComparePWidechar's -2 result for an unknown locale.
int32_t LCIDStringComparison(const std::u16string& a, const std::u16string& b, uint32_t lcid) {
  return ComparePWidechar(lcid, a.c_str(), b.c_str());
}

// Each exchange swaps whole records, every field included.
void ExchangeTwoDoubleCardinalRecs(Tdouble_cardinal_rec& a, Tdouble_cardinal_rec& b) { std::swap(a, b); }
void ExchangeTwoDoubleLongintRecs(T2_longint_rec& a, T2_longint_rec& b) { std::swap(a, b); }
void ExchangeTwoSmallAndLongRecs(TSmall_and_long_rec& a, TSmall_and_long_rec& b) { std::swap(a, b); }
void ExchangeTwoPointerAnd2CardinalsRecs(TPointerAnd2CardinalsRec& a, TPointerAnd2CardinalsRec& b) {
  std::swap(a, b);
}
void ExchangeTwoIndexAndPointerRecs(TIndexAndPointerRec& a, TIndexAndPointerRec& b) { std::swap(a, b); }

// Returns n cumulative cut points, the i-th being i * total / n rounded to the nearest integer, so
// the last always equals total; n of zero or less returns an empty vector.
std::vector<int64_t> ComputedByteDivisions(int64_t total, int32_t n) {
  std::vector<int64_t> cuts;
  if (n <= 0) return cuts;
  cuts.reserve(static_cast<size_t>(n));
  // i * |total| / n = i * q + i * r / n with |total| = q * n + r; i * r < n * n
  // fits in 64 bits, so the cut is exact and rounds half to even.
  const bool negative = total < 0;
  // Negating through uint64_t keeps INT64_MIN representable as a magnitude; each cut is negated
  // back when stored.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(total) : static_cast<uint64_t>(total);
  const auto divisor = static_cast<uint64_t>(n);
  const uint64_t q = magnitude / divisor;
  const uint64_t r = magnitude % divisor;
  for (uint64_t i = 1; i <= divisor; ++i) {
    uint64_t cut = i * q + (i * r) / divisor;
    const uint64_t twiceRest = 2 * ((i * r) % divisor);
    // Worked example, total 10 and n 4: q 2, r 2. i=1 gives 2 with twiceRest 4 equal to the
    // divisor and an even cut, so it stays 2; i=2 gives 5; i=3 gives 7, a tie on an odd cut, so 8;
    // i=4 gives 10. Result: 2, 5, 8, 10.
    if (twiceRest > divisor || (twiceRest == divisor && (cut & 1) != 0)) ++cut;
    cuts.push_back(negative ? static_cast<int64_t>(0 - cut) : static_cast<int64_t>(cut));
  }
  return cuts;
}

// ======================= holders =======================

bool TLongIntHolder::ReadFromStream(TStream& stream) { return ReadLittleEndian(stream, data); }
// Each holder reads and writes its fields as little-endian values in one fixed order, and a reader
// must use the order its writer used.
bool TLongIntHolder::SaveToStream(TStream& stream) { return WriteLittleEndian(stream, data); }
bool TCardinalHolder::ReadFromStream(TStream& stream) { return ReadLittleEndian(stream, data); }
bool TCardinalHolder::SaveToStream(TStream& stream) { return WriteLittleEndian(stream, data); }
bool TInt64Holder::ReadFromStream(TStream& stream) { return ReadLittleEndian(stream, data); }
bool TInt64Holder::SaveToStream(TStream& stream) { return WriteLittleEndian(stream, data); }

// The && stops at the first failed read, leaving the later fields as they were.
bool TIntegerAndSingleHolder::ReadFromStream(TStream& stream) {
  return ReadLittleEndian(stream, data.int_) && ReadLittleEndian(stream, data.s);
}
bool TIntegerAndSingleHolder::SaveToStream(TStream& stream) {
  return WriteLittleEndian(stream, data.int_) && WriteLittleEndian(stream, data.s);
}

bool TCardinalAndFreqHolder::ReadFromStream(TStream& stream) {
  return ReadLittleEndian(stream, data.c) && ReadLittleEndian(stream, data.f);
}
bool TCardinalAndFreqHolder::SaveToStream(TStream& stream) {
  return WriteLittleEndian(stream, data.c) && WriteLittleEndian(stream, data.f);
}

// freq comes first in the stream, before card1, card2 and card3.
bool TIntegerAnd3CardinalsHolder::ReadFromStream(TStream& stream) {
  return ReadLittleEndian(stream, data.freq) && ReadLittleEndian(stream, data.value.card1) &&
         ReadLittleEndian(stream, data.value.card2) && ReadLittleEndian(stream, data.value.card3);
}
bool TIntegerAnd3CardinalsHolder::SaveToStream(TStream& stream) {
  return WriteLittleEndian(stream, data.freq) && WriteLittleEndian(stream, data.value.card1) &&
         WriteLittleEndian(stream, data.value.card2) && WriteLittleEndian(stream, data.value.card3);
}

// An Exception from the string read, such as RaiseFileReadError's on a bad length, becomes false;
// the two integers have already been replaced by then, while data.s keeps its old value.
bool TStringTrueColumnAndColourHolder::ReadFromStream(TStream& stream) {
  try {
    if (!ReadLittleEndian(stream, data.true_column_number) || !ReadLittleEndian(stream, data.background_colour)) {
      return false;
    }
    data.s = ReadAString(stream);
    return true;
  } catch (const Exception&) {
    return false;
  }
}
// An Exception thrown while writing, such as from WriteAString, becomes false.
bool TStringTrueColumnAndColourHolder::SaveToStream(TStream& stream) {
  try {
    return WriteLittleEndian(stream, data.true_column_number) && WriteLittleEndian(stream, data.background_colour) &&
           WriteAString(stream, data.s);
  } catch (const Exception&) {
    return false;
  }
}

// No catch here: a bad string length throws out of this method, and s1 may already be replaced
// when reading s2 fails.
bool T2StringsAnd2IntegersHolder::ReadFromStream(TStream& stream) {
  if (!ReadLittleEndian(stream, data.int1) || !ReadLittleEndian(stream, data.int2)) return false;
  data.s1 = ReadAString(stream);
  data.s2 = ReadAString(stream);
  return true;
}
bool T2StringsAnd2IntegersHolder::SaveToStream(TStream& stream) {
  return WriteLittleEndian(stream, data.int1) && WriteLittleEndian(stream, data.int2) &&
         WriteAString(stream, data.s1) && WriteAString(stream, data.s2);
}

// ======================= shared list machinery =======================

namespace {

template <class H>
H* HolderAt(const TList& list, int index) {
  // Plain cast of the stored pointer with no nil or type check, so callers that may meet nil
  // entries test the result or go through AssignedAt.
  return static_cast<H*>(list.Items(index));
}

// The item at index when it is in range and not nil, else nullptr.
template <class H>
H* AssignedAt(const TUsefulBaseList& list, int index) {
  return list.IndexAssignedOK(index) ? HolderAt<H>(list, index) : nullptr;
}

template <class H, class V>
int AddHolder(TList& list, const V& value) {
  // The unique_ptr frees the new holder if Add throws; once Add has stored the pointer, release
  // hands ownership to the list. Add's index is returned.
  auto holder = std::make_unique<H>(value);
  int index = list.Add(holder.get());
  holder.release();
  return index;
}

template <class H, class V>
void InsertHolder(TList& list, int where, const V& value) {
  // Same ownership handover as AddHolder, inserting at where instead of appending.
  auto holder = std::make_unique<H>(value);
  list.Insert(where, holder.get());
  holder.release();
}

// The non-nil entry of lo .. hi closest below (or else above) mid, or -1.
int AssignedNear(const TList& list, int lo, int hi, int mid) {
  // Searches downward first so the probe stays within lo..mid; the second loop runs only when all
  // of lo..mid is nil. Example: lo 0, hi 6, mid 3, with entries 0 to 3 nil and 4 set, returns 4.
  for (int k = mid; k >= lo; --k) {
    if (list.Items(k) != nullptr) return k;
  }
  for (int k = mid + 1; k <= hi; ++k) {
    if (list.Items(k) != nullptr) return k;
  }
  return -1;
}

// Binary search of an ascending list by key(holder) compared with s,
// yielding per probe and stepping over nil entries. `nearest` (when given)
// ends as the last index probed, or -1.
template <class H, class Key, class GetKey, class Compare>
int BinarySearch(const TList& list, const Key& s, GetKey key, Compare compare, int32_t* nearest) {
  // Precondition: the non-nil entries ascend by key under compare. A match returns the first equal
  // entry probed, not necessarily the lowest index among duplicates. Because lo or hi always moves
  // past the probe, the loop ends even when nil entries push the probe away from the midpoint.
  if (nearest != nullptr) *nearest = -1;
  int lo = 0;
  int hi = list.Count() - 1;
  while (hi >= lo) {
    MyYieldProcess();
    const int mid = AssignedNear(list, lo, hi, lo + (hi - lo) / 2);
    // Every entry of lo..hi is nil, so there is nothing left to probe and the search reports not
    // found.
    if (mid < 0) break;
    if (nearest != nullptr) *nearest = mid;
    // compare(entry key, s) < 0 means the entry orders before s, so the search continues above it.
    const int32_t c = compare(key(*HolderAt<H>(list, mid)), s);
    if (c < 0) {
      lo = mid + 1;
    } else if (c > 0) {
      hi = mid - 1;
    } else {
      return mid;
    }
  }
  return -1;
}

// Where a value goes in a sorted list after a search: before an equal value
// when found, else beside the last probe, else at the end.
template <class H, class Key, class GetKey, class Compare>
int SortedInsertIndex(const TUsefulBaseListSorts& list, int found, const Key& x, GetKey key, Compare compare) {
  // Precondition: found and list.nearest come from the BinarySearch just run for x. Example: keys
  // 10, 20, 30 and x 25 probe 20, then 30; nearest is index 2, holding 30, and since 30 > 25 the
  // value goes in at 2. An empty list leaves nearest at -1, so x is appended.
  if (found >= 0) return found;
  if (list.nearest < 0) return list.Count();
  return compare(key(*HolderAt<H>(list, list.nearest)), x) <= 0 ? list.nearest + 1 : list.nearest;
}

// First index whose holder's key equals x, scanning with a yield per entry.
template <class H, class Key, class GetKey>
int ScanIndexOf(const TList& list, const Key& x, GetKey key) {
  // Linear scan returning the lowest matching index; nil entries are skipped and keys are compared
  // with ==.
  for (int i = 0; i < list.Count(); ++i) {
    MyYieldProcess();
    const H* h = HolderAt<H>(list, i);
    if (h != nullptr && key(*h) == x) return i;
  }
  return -1;
}

// Key getter for the holders whose key is their whole data value.
const auto DataOf = [](const auto& holder) { return holder.data; };

// Compares the values of two entries; a nil entry never equals anything.
template <class H, class Compare>
int32_t ComparedHolders(const TList& list, int index1, int index2, Compare compare) {
  // Returns -1 when either entry is nil, so a nil entry never compares equal, not even with
  // itself.
  const H* a = HolderAt<H>(list, index1);
  const H* b = HolderAt<H>(list, index2);
  return a != nullptr && b != nullptr ? compare(a->data, b->data) : -1;
}

}  // namespace

// TList sort callbacks: each casts both items to its holder type and compares their data
// ascending, so every item must be a non-nil holder of that type.
int SortLongints(void* a, void* b) {
  return CompareLongints(static_cast<TLongIntHolder*>(a)->data, static_cast<TLongIntHolder*>(b)->data);
}
int SortCardinals(void* a, void* b) {
  return CompareCardinals(static_cast<TCardinalHolder*>(a)->data, static_cast<TCardinalHolder*>(b)->data);
}
int SortInt64s(void* a, void* b) {
  return CompareInt64s(static_cast<TInt64Holder*>(a)->data, static_cast<TInt64Holder*>(b)->data);
}
// Orders by s alone; int_ plays no part.
int SortSingles(void* a, void* b) {
  return CompareSingles(static_cast<TIntegerAndSingleHolder*>(a)->data.s, static_cast<TIntegerAndSingleHolder*>(b)->data.s);
}
int SortIntegerAnd3CardinalsFreq(void* a, void* b) {
  return CompareIntAnd3CardinalsFreq(static_cast<TIntegerAnd3CardinalsHolder*>(a)->data,
                                     static_cast<TIntegerAnd3CardinalsHolder*>(b)->data);
}

// ======================= TVXLongintList =======================

TVXLongintList::TVXLongintList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TLongIntHolder>()) {}

// When the list is flagged sorted, the place is found by binary search and the value inserted
// there, keeping ascending order, with an equal value going in front of an existing one; unsorted,
// it is appended. The index returned is where the value now sits.
int TVXLongintList::AddOne(int32_t x) {
  if (!sorted) return AddHolder<TLongIntHolder>(*this, x);
  // Find runs as an argument, before SortedInsertIndex reads the nearest field that Find has just
  // set.
  const int at = SortedInsertIndex<TLongIntHolder>(*this, Find(x), x, DataOf, CompareLongints);
  InsertHolder<TLongIntHolder>(*this, at, x);
  return at;
}

void TVXLongintList::InsertOne(int where, int32_t x) { InsertHolder<TLongIntHolder>(*this, where, x); }

// Passes &nearest, so each search leaves its last probe for a following SortedInsertIndex.
int TVXLongintList::Find(int32_t s) { return BinarySearch<TLongIntHolder>(*this, s, DataOf, CompareLongints, &nearest); }

// Returns the index found, after passing it to FreeAndNilOne, or -1 with nothing done when s is
// absent.
int TVXLongintList::FindAndFree(int32_t s) {
  const int r = Find(s);
  if (r >= 0) FreeAndNilOne(r);
  return r;
}

// -1 comes back for an index at or past Count() and for a nil entry, so a stored -1 reads the same
// as a miss.
int32_t TVXLongintList::GetAValue(int index) const {
  if (index >= Count()) return -1;
  const TLongIntHolder* h = HolderAt<TLongIntHolder>(*this, index);  // a negative index raises
  return h != nullptr ? h->data : -1;
}

// Binary search when the list is flagged sorted, otherwise the first match of a linear scan.
int TVXLongintList::IndexOf(int32_t item) {
  return sorted ? Find(item) : ScanIndexOf<TLongIntHolder>(*this, item, DataOf);
}

int32_t TVXLongintList::ComparedValues(int index1, int index2) {
  return ComparedHolders<TLongIntHolder>(*this, index1, index2, CompareLongints);
}

// SortLongints dereferences every item, so the list must hold no nil entries here.
void TVXLongintList::SortAscendingDefault() { Sort(SortLongints); }

// ======================= TVXActiveLongintList =======================

void TVXActiveLongintList::AddOneAndSetCountCurrent(int32_t x) {
  // The current item becomes the last index, which is the new value whenever AddOne appended it.
  AddOne(x);
  fcurrentItem = Count() - 1;
}

void TVXActiveLongintList::Clear() {
  // -1 marks that there is no current item.
  TVXLongintList::Clear();
  fcurrentItem = -1;
}

int TVXActiveLongintList::FindAndFree(int32_t s) {
  const int r = TVXLongintList::FindAndFree(s);
  // When the freed entry was the current one, current moves back one place, going from 0 to the
  // last index.
  if (r == fcurrentItem) fcurrentItem = fcurrentItem <= 0 ? Count() - 1 : fcurrentItem - 1;
  return r;
}

int32_t TVXActiveLongintList::CurrentItemValue() const {
  // -1 when there is no current item or it lies outside the list.
  if (fcurrentItem < 0 || fcurrentItem >= Count()) return -1;
  return GetAValue(fcurrentItem);
}

// ======================= TCardinalList =======================

TCardinalList::TCardinalList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TCardinalHolder>()) {}

// Always appends, even when the list is flagged sorted.
int TCardinalList::AddOne(uint32_t x) { return AddHolder<TCardinalHolder>(*this, x); }

void TCardinalList::InsertOne(int where, uint32_t x) { InsertHolder<TCardinalHolder>(*this, where, x); }

// Passes nullptr for nearest, so this search leaves the nearest field untouched.
int TCardinalList::Find(uint32_t s) { return BinarySearch<TCardinalHolder>(*this, s, DataOf, CompareCardinals, nullptr); }

uint32_t TCardinalList::GetAValue(int index) const {
  // 0 is returned both for a stored 0 and for a bad index or nil entry.
  const TCardinalHolder* h = AssignedAt<TCardinalHolder>(*this, index);
  return h != nullptr ? h->data : 0;
}

int TCardinalList::IndexOf(uint32_t item) {
  return sorted ? Find(item) : ScanIndexOf<TCardinalHolder>(*this, item, DataOf);
}

int32_t TCardinalList::ComparedValues(int index1, int index2) {
  return ComparedHolders<TCardinalHolder>(*this, index1, index2, CompareCardinals);
}

void TCardinalList::SortAscendingDefault() { Sort(SortCardinals); }

// ======================= TVXInt64List =======================

TVXInt64List::TVXInt64List() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TInt64Holder>()) {}

// Same placement as TVXLongintList::AddOne: binary search and ordered insert when flagged sorted,
// append otherwise; returns the value's index.
int TVXInt64List::AddOne(int64_t x) {
  if (!sorted) return AddHolder<TInt64Holder>(*this, x);
  const int at = SortedInsertIndex<TInt64Holder>(*this, FindInSorted(x), x, DataOf, CompareInt64s);
  InsertHolder<TInt64Holder>(*this, at, x);
  return at;
}

// Records its last probe in nearest for SortedInsertIndex.
int TVXInt64List::FindInSorted(int64_t s) {
  return BinarySearch<TInt64Holder>(*this, s, DataOf, CompareInt64s, &nearest);
}

// -1 on a bad index or nil entry, the same as a stored -1.
int64_t TVXInt64List::GetAValue(int index) const {
  const TInt64Holder* h = AssignedAt<TInt64Holder>(*this, index);
  return h != nullptr ? h->data : -1;
}

int TVXInt64List::IndexOf(int64_t item) {
  return sorted ? FindInSorted(item) : ScanIndexOf<TInt64Holder>(*this, item, DataOf);
}

int32_t TVXInt64List::ComparedValues(int index1, int index2) {
  return ComparedHolders<TInt64Holder>(*this, index1, index2, CompareInt64s);
}

void TVXInt64List::SortAscendingDefault() { Sort(SortInt64s); }

// ======================= TIntegerAndSingleList =======================

TIntegerAndSingleList::TIntegerAndSingleList()
    : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TIntegerAndSingleHolder>()) {}

// Always appends, whatever the sorted flag.
int TIntegerAndSingleList::AddOne(const TIntegerAndSingleRec& rec) {
  return AddHolder<TIntegerAndSingleHolder>(*this, rec);
}

// Binary search on s alone, so the list must ascend by s, as SortAscendingDefault leaves it; int_
// plays no part.
int TIntegerAndSingleList::Find(float s) {
  return BinarySearch<TIntegerAndSingleHolder>(
      *this, s, [](const TIntegerAndSingleHolder& h) { return h.data.s; }, CompareSingles, nullptr);
}

// A default-constructed record stands for a bad index or nil entry.
TIntegerAndSingleRec TIntegerAndSingleList::GetOne(int index) const {
  const TIntegerAndSingleHolder* h = AssignedAt<TIntegerAndSingleHolder>(*this, index);
  return h != nullptr ? h->data : TIntegerAndSingleRec{};
}

void TIntegerAndSingleList::SortAscendingDefault() { Sort(SortSingles); }

// ======================= TIntegerAnd3CardinalsList =======================

TIntegerAnd3CardinalsList::TIntegerAnd3CardinalsList()
    : TUsefulBaseList(TUsefulBaseListObjectClass::Of<TIntegerAnd3CardinalsHolder>()) {}

int TIntegerAnd3CardinalsList::AddOne(const TIntegerAnd3CardinalsRec& rec) {
  return AddHolder<TIntegerAnd3CardinalsHolder>(*this, rec);
}

// rec is left unchanged when the result is false.
bool TIntegerAnd3CardinalsList::GetAValue(int index, TIntegerAnd3CardinalsRec& rec) const {
  const TIntegerAnd3CardinalsHolder* h = AssignedAt<TIntegerAnd3CardinalsHolder>(*this, index);
  if (h != nullptr) rec = h->data;
  return h != nullptr;
}

// Returns false and writes nothing when the index is out of range or the entry is nil.
bool TIntegerAnd3CardinalsList::SetAFreq(int index, int32_t value) {
  TIntegerAnd3CardinalsHolder* h = AssignedAt<TIntegerAnd3CardinalsHolder>(*this, index);
  if (h != nullptr) h->data.freq = value;
  return h != nullptr;
}

void TIntegerAnd3CardinalsList::SortAscendingDefault() {
  // The freq comparison dereferences each item without a nil check, so the sort follows Pack();
  // TList::Sort is called by its qualified name.
  Pack();
  TList::Sort(SortIntegerAnd3CardinalsFreq);
}

// ======================= TCardinalAndFreqList =======================

TCardinalAndFreqList::TCardinalAndFreqList()
    : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TCardinalAndFreqHolder>()) {}

namespace {
// Key getter for this list: the cardinal c, not the frequency.
const auto CardOf = [](const TCardinalAndFreqHolder& h) { return h.data.c; };
}  // namespace

// Keeps one entry per distinct c. An existing c only has its frequency raised by one, and cf.f is
// ignored; a new c goes in with cf's own f, appended when unsorted and placed in order when
// flagged sorted.
void TCardinalAndFreqList::AddOneOrIncFreq(const TCardinalAndFreq& cf) {
  const int found = IndexOf(cf.c);
  if (found >= 0) {
    TCardinalAndFreqHolder* h = HolderAt<TCardinalAndFreqHolder>(*this, found);
    // The add is done in uint32_t, so INT32_MAX wraps to INT32_MIN without signed overflow.
    h->data.f = static_cast<int32_t>(static_cast<uint32_t>(h->data.f) + 1u);
    return;
  }
  if (!sorted) {
    AddHolder<TCardinalAndFreqHolder>(*this, cf);
    return;
  }
  // found is -1 here, so SortedInsertIndex uses the nearest that IndexOf's Find has just left;
  // IndexOf must stay before this call.
  InsertHolder<TCardinalAndFreqHolder>(*this, SortedInsertIndex<TCardinalAndFreqHolder>(*this, found, cf.c, CardOf,
                                                                                         CompareCardinals),
                                       cf);
}

// Passes &nearest so that AddOneOrIncFreq can place a new value after a failed search.
int TCardinalAndFreqList::Find(uint32_t s) {
  return BinarySearch<TCardinalAndFreqHolder>(*this, s, CardOf, CompareCardinals, &nearest);
}

int TCardinalAndFreqList::IndexOf(uint32_t x) {
  return sorted ? Find(x) : ScanIndexOf<TCardinalAndFreqHolder>(*this, x, CardOf);
}

// A default record stands for a bad index or nil entry.
TCardinalAndFreq TCardinalAndFreqList::GetACardAndFreq(int index) const {
  const TCardinalAndFreqHolder* h = AssignedAt<TCardinalAndFreqHolder>(*this, index);
  return h != nullptr ? h->data : TCardinalAndFreq{};
}

bool TCardinalAndFreqList::SetACardAndFreq(int index, const TCardinalAndFreq& cf) {
  TCardinalAndFreqHolder* h = AssignedAt<TCardinalAndFreqHolder>(*this, index);
  if (h != nullptr) h->data = cf;
  return h != nullptr;
}

// Ascending by c; frequencies play no part.
void TCardinalAndFreqList::SortOnCardinals() {
  SortBy([](void* a, void* b) {
    return CompareCardinals(static_cast<TCardinalAndFreqHolder*>(a)->data.c, static_cast<TCardinalAndFreqHolder*>(b)->data.c);
  });
}

// Ascending by f, or descending when asked: negating a result in -1..1 reverses the order without
// overflow.
void TCardinalAndFreqList::SortOnFrequencies(bool descending) {
  SortBy([descending](void* a, void* b) {
    const int32_t c =
        CompareLongints(static_cast<TCardinalAndFreqHolder*>(a)->data.f, static_cast<TCardinalAndFreqHolder*>(b)->data.f);
    return descending ? -c : c;
  });
}

// ======================= tuples of integers =======================

namespace {

// Field number `which` of a tuple record, or nullptr when out of range.
int32_t* Field(T2_longint_rec& r, int which) {
  // A nullptr result lets callers reject field numbers outside 0..1 for pairs, 0..2 for triples
  // and 0..3 for quads.
  switch (which) {
    case 0: return &r.long0;
    case 1: return &r.long1;
    default: return nullptr;
  }
}
int32_t* Field(T3_longint_rec& r, int which) {
  switch (which) {
    case 0: return &r.long0;
    case 1: return &r.long1;
    case 2: return &r.long2;
    default: return nullptr;
  }
}
int32_t* Field(T4_longint_rec& r, int which) {
  switch (which) {
    case 0: return &r.long0;
    case 1: return &r.long1;
    case 2: return &r.long2;
    case 3: return &r.long3;
    default: return nullptr;
  }
}

template <class Rec>
bool ValidField(int which) {
  // The record only serves to ask Field whether the number exists; its values are never read.
  Rec probe;
  return Field(probe, which) != nullptr;
}

// The operations that the three tuple lists share.
template <class H, class Rec>
struct TupleOps {
  // On a miss every field of the returned record is -1; the loop sets fields until Field reports
  // nullptr.
  static Rec Get(const TUsefulBaseList& list, int index) {
    const H* h = AssignedAt<H>(list, index);
    if (h != nullptr) return h->data;
    Rec none;
    for (int k = 0; int32_t* f = Field(none, k); ++k) *f = -1;
    return none;
  }
  // Returns false and changes nothing on a bad index or nil entry.
  static bool Set(TUsefulBaseList& list, int index, const Rec& rec) {
    H* h = AssignedAt<H>(list, index);
    if (h != nullptr) h->data = rec;
    return h != nullptr;
  }
  // Adds freq to field which with unsigned wraparound; a nil entry, bad index or bad field number
  // changes nothing and is not reported.
  static void AddTo(TUsefulBaseList& list, int index, int32_t freq, int which) {
    H* h = AssignedAt<H>(list, index);
    int32_t* f = h != nullptr ? Field(h->data, which) : nullptr;
    if (f != nullptr) *f = static_cast<int32_t>(static_cast<uint32_t>(*f) + static_cast<uint32_t>(freq));
  }
  // Lowest index whose field which equals value; -1 for a bad field number or no match, with nil
  // entries skipped.
  static int LongIndexOf(const TList& list, int32_t value, int which) {
    if (!ValidField<Rec>(which)) return -1;
    for (int i = 0; i < list.Count(); ++i) {
      H* h = HolderAt<H>(list, i);
      if (h != nullptr && *Field(h->data, which) == value) return i;
    }
    return -1;
  }
  // Sorts ascending by the fields in order; does nothing when one is out of range.
  static void SortOn(TUsefulBaseListSorts& list, std::initializer_list<int> keys) {
    // Every field number is checked before sorting, so one bad number leaves the list as it was.
    for (int k : keys) {
      if (!ValidField<Rec>(k)) return;
    }
    // The lambda keeps its own copy of the keys as a vector.
    std::vector<int> order(keys);
    list.SortBy([order](void* a, void* b) {
      Rec& x = static_cast<H*>(a)->data;
      Rec& y = static_cast<H*>(b)->data;
      // Lexicographic: the first key that differs decides, and records equal on every key compare
      // 0.
      for (int k : order) {
        if (int32_t c = CompareLongints(*Field(x, k), *Field(y, k)); c != 0) return static_cast<int>(c);
      }
      return 0;
    });
  }
  static void DoubleSort(TUsefulBaseListSorts& list, int first, int second) {
    // The same field twice sorts on it once.
    if (first == second) {
      SortOn(list, {first});
    } else {
      SortOn(list, {first, second});
    }
  }
  static void TripleSort(TUsefulBaseListSorts& list, int first, int second, int third) {
    // Repeated fields are dropped before sorting: (1, 1, 0) sorts on 1 then 0, (0, 1, 0) on 0 then
    // 1, and (2, 2, 2) reaches DoubleSort(2, 2) and sorts on field 2 alone.
    if (first == second) {
      DoubleSort(list, first, third);
    } else if (third == first || third == second) {
      DoubleSort(list, first, second);
    } else {
      SortOn(list, {first, second, third});
    }
  }
};

using T2Ops = TupleOps<T2LongIntHolder, T2_longint_rec>;
using T3Ops = TupleOps<T3LongIntHolder, T3_longint_rec>;
using T4Ops = TupleOps<T4LongIntHolder, T4_longint_rec>;

}  // namespace

T2LongintList::T2LongintList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<T2LongIntHolder>()) {}
int T2LongintList::AddOne(const T2_longint_rec& rec) { return AddHolder<T2LongIntHolder>(*this, rec); }
T2_longint_rec T2LongintList::GetADouble(int index) const { return T2Ops::Get(*this, index); }
bool T2LongintList::SetADouble(int index, const T2_longint_rec& rec) { return T2Ops::Set(*this, index, rec); }
// The typed entry points pass the field enum on to TupleOps as its field number.
void T2LongintList::AddToOneFreq(int index, int32_t freq, T2LongintSort which) { T2Ops::AddTo(*this, index, freq, which); }
// IncOne adds exactly 1 through AddToOneFreq.
void T2LongintList::IncOne(int index, T2LongintSort which) { AddToOneFreq(index, 1, which); }
int T2LongintList::LongIndexOf(int32_t value, T2LongintSort which) const { return T2Ops::LongIndexOf(*this, value, which); }
void T2LongintList::SortDefault(T2LongintSort which) { T2Ops::SortOn(*this, {which}); }
void T2LongintList::DoubleSort(T2LongintSort first, T2LongintSort second) { T2Ops::DoubleSort(*this, first, second); }

// Sums field which over the non-nil entries in uint32_t, wrapping on overflow; a bad field number
// gives 0.
int32_t T2LongintList::TotalOf(T2LongintSort which) const {
  if (!ValidField<T2_longint_rec>(which)) return 0;
  uint32_t total = 0;
  for (int i = 0; i < Count(); ++i) {
    T2LongIntHolder* h = HolderAt<T2LongIntHolder>(*this, i);
    if (h != nullptr) total += static_cast<uint32_t>(*Field(h->data, which));
  }
  return static_cast<int32_t>(total);
}

T3LongintList::T3LongintList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<T3LongIntHolder>()) {}
int T3LongintList::AddOne(const T3_longint_rec& rec) { return AddHolder<T3LongIntHolder>(*this, rec); }
T3_longint_rec T3LongintList::GetATriple(int index) const { return T3Ops::Get(*this, index); }
bool T3LongintList::SetATriple(int index, const T3_longint_rec& rec) { return T3Ops::Set(*this, index, rec); }
void T3LongintList::AddToOneFreq(int index, int32_t freq, T3LongintSort which) { T3Ops::AddTo(*this, index, freq, which); }
void T3LongintList::IncOne(int index, T3LongintSort which) { AddToOneFreq(index, 1, which); }
int T3LongintList::LongIndexOf(int32_t value, T3LongintSort which) const { return T3Ops::LongIndexOf(*this, value, which); }
void T3LongintList::SortDefault(T3LongintSort which) { T3Ops::SortOn(*this, {which}); }
void T3LongintList::DoubleSort(T3LongintSort first, T3LongintSort second) { T3Ops::DoubleSort(*this, first, second); }
void T3LongintList::TripleSort(T3LongintSort first, T3LongintSort second, T3LongintSort third) {
  T3Ops::TripleSort(*this, first, second, third);
}

T4LongintList::T4LongintList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<T4LongIntHolder>()) {}
int T4LongintList::AddOne(const T4_longint_rec& rec) { return AddHolder<T4LongIntHolder>(*this, rec); }
T4_longint_rec T4LongintList::GetAQuad(int index) const { return T4Ops::Get(*this, index); }
bool T4LongintList::SetAQuad(int index, const T4_longint_rec& rec) { return T4Ops::Set(*this, index, rec); }
void T4LongintList::AddToOneFreq(int index, int32_t freq, T4LongintSort which) { T4Ops::AddTo(*this, index, freq, which); }
void T4LongintList::IncOne(int index, T4LongintSort which) { AddToOneFreq(index, 1, which); }
int T4LongintList::LongIndexOf(int32_t value, T4LongintSort which) const { return T4Ops::LongIndexOf(*this, value, which); }
void T4LongintList::SortDefault(T4LongintSort which) { T4Ops::SortOn(*this, {which}); }
void T4LongintList::DoubleSort(T4LongintSort first, T4LongintSort second) { T4Ops::DoubleSort(*this, first, second); }
void T4LongintList::TripleSort(T4LongintSort first, T4LongintSort second, T4LongintSort third) {
  T4Ops::TripleSort(*this, first, second, third);
}

// ======================= records with strings and pointers =======================

TWordFreqAndSourceNumList::TWordFreqAndSourceNumList()
    : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<TWordFreqAndSourceNumHolder>()) {}

// Clear also puts the GetNext cursor back to index 0.
void TWordFreqAndSourceNumList::Clear() {
  TUsefulBaseListSorts::Clear();
  this_ = 0;
}

int TWordFreqAndSourceNumList::AddOne(const TWordFreqAndSourceNum& rec) {
  return AddHolder<TWordFreqAndSourceNumHolder>(*this, rec);
}

// Returns the record at the cursor and moves the cursor on by one, even past the end, where GetOne
// gives default records.
TWordFreqAndSourceNum TWordFreqAndSourceNumList::GetNext() {
  TWordFreqAndSourceNum rec = GetOne(this_);
  ++this_;
  return rec;
}

TWordFreqAndSourceNum TWordFreqAndSourceNumList::GetOne(int index) const {
  const TWordFreqAndSourceNumHolder* h = AssignedAt<TWordFreqAndSourceNumHolder>(*this, index);
  return h != nullptr ? h->data : TWordFreqAndSourceNum{};
}

// Starts at 0, so an empty list or one with no positive f gives 0; nil entries are skipped.
int32_t TWordFreqAndSourceNumList::HighestFrequency() const {
  int32_t highest = 0;
  for (int i = 0; i < Count(); ++i) {
    const TWordFreqAndSourceNumHolder* h = HolderAt<TWordFreqAndSourceNumHolder>(*this, i);
    if (h != nullptr && h->data.f > highest) highest = h->data.f;
  }
  return highest;
}

// b's f against a's: higher frequencies come first.
void TWordFreqAndSourceNumList::SortOnFreqs() {
  SortBy([](void* a, void* b) {
    return CompareLongints(static_cast<TWordFreqAndSourceNumHolder*>(b)->data.f,
                           static_cast<TWordFreqAndSourceNumHolder*>(a)->data.f);
  });
}

TStringColumnAndColourList::TStringColumnAndColourList()
    : TUsefulBaseList(TUsefulBaseListObjectClass::Of<TStringTrueColumnAndColourHolder>()) {}

int TStringColumnAndColourList::AddOne(const TStringTrueColumnAndColourRec& rec) {
  return AddHolder<TStringTrueColumnAndColourHolder>(*this, rec);
}

TStringTrueColumnAndColourRec TStringColumnAndColourList::GetAStringColumnAndColour(int index) const {
  const auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  return h != nullptr ? h->data : TStringTrueColumnAndColourRec{};
}

// -1 on a bad index or nil entry.
int32_t TStringColumnAndColourList::GetATrueColumn(int index) const {
  const auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  return h != nullptr ? h->data.true_column_number : -1;
}

// -1 on a bad index or nil entry.
int32_t TStringColumnAndColourList::GetABackgroundColour(int index) const {
  const auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  return h != nullptr ? h->data.background_colour : -1;
}

// An empty string on a miss, through the default record.
std::u16string TStringColumnAndColourList::GetAString(int index) const { return GetAStringColumnAndColour(index).s; }

// Each setter returns false and changes nothing on a bad index or nil entry.
bool TStringColumnAndColourList::SetAStringColumnAndColour(int index, const TStringTrueColumnAndColourRec& rec) {
  auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  if (h != nullptr) h->data = rec;
  return h != nullptr;
}

bool TStringColumnAndColourList::SetATrueColumn(int index, int32_t value) {
  auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  if (h != nullptr) h->data.true_column_number = value;
  return h != nullptr;
}

bool TStringColumnAndColourList::SetABackgroundColour(int index, int32_t value) {
  auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  if (h != nullptr) h->data.background_colour = value;
  return h != nullptr;
}

bool TStringColumnAndColourList::SetAString(int index, const std::u16string& value) {
  auto* h = AssignedAt<TStringTrueColumnAndColourHolder>(*this, index);
  if (h != nullptr) h->data.s = value;
  return h != nullptr;
}

// Lowest index holding that true column number, or -1; nil entries are skipped.
int TStringColumnAndColourList::IndexOfTrueColumn(int32_t trueCol) const {
  for (int i = 0; i < Count(); ++i) {
    const auto* h = HolderAt<TStringTrueColumnAndColourHolder>(*this, i);
    if (h != nullptr && h->data.true_column_number == trueCol) return i;
  }
  return -1;
}

T2StringsAnd2IntegersList::T2StringsAnd2IntegersList()
    : TUsefulBaseList(TUsefulBaseListObjectClass::Of<T2StringsAnd2IntegersHolder>()) {}

int T2StringsAnd2IntegersList::AddOne(const T2StringsAnd2IntegersRec& rec) {
  return AddHolder<T2StringsAnd2IntegersHolder>(*this, rec);
}

T2StringsAnd2IntegersRec T2StringsAnd2IntegersList::GetTwoStringsAndInt(int index) const {
  const auto* h = AssignedAt<T2StringsAnd2IntegersHolder>(*this, index);
  return h != nullptr ? h->data : T2StringsAnd2IntegersRec{};
}

TDoublePointerList::TDoublePointerList() : TUsefulBaseList(TUsefulBaseListObjectClass::Of<TDoublePointerHolder>()) {}

int TDoublePointerList::AddOne(const T2_Pointer& rec) { return AddHolder<TDoublePointerHolder>(*this, rec); }

// rec is left unchanged when the result is false.
bool TDoublePointerList::GetADoublePointer(int index, T2_Pointer& rec) const {
  const auto* h = AssignedAt<TDoublePointerHolder>(*this, index);
  if (h != nullptr) rec = h->data;
  return h != nullptr;
}

bool TDoublePointerList::SetADoublePointer(int index, const T2_Pointer& rec) {
  auto* h = AssignedAt<TDoublePointerHolder>(*this, index);
  if (h != nullptr) h->data = rec;
  return h != nullptr;
}

// ======================= TSmallintList =======================

TSmallintList::~TSmallintList() { TSmallintList::Clear(); }

// Each holder is deleted and its slot set to nil before TList::Clear drops the slots, with one
// yield per item.
void TSmallintList::Clear() {
  for (int i = 0; i < Count(); ++i) {
    MyYieldProcess();
    delete HolderAt<TSmallIntHolder>(*this, i);
    SetItems(i, nullptr);
  }
  TList::Clear();
}

int TSmallintList::AddOne(int16_t value) { return AddHolder<TSmallIntHolder>(*this, value); }

int16_t TSmallintList::GetAValue(int index) const {
  // Cast with no range or nil check of its own; a nil entry reads as 0.
  const TSmallIntHolder* h = HolderAt<TSmallIntHolder>(*this, index);
  return h != nullptr ? h->int_ : 0;
}

// Writes only the int16 values back to back, with no count and nothing for nil entries, so a
// reader must be told how many to read.
bool TSmallintList::SaveToStream(TStream& stream) {
  try {
    for (int i = 0; i < Count(); ++i) {
      MyYieldProcess();
      const TSmallIntHolder* h = HolderAt<TSmallIntHolder>(*this, i);
      if (h != nullptr && !WriteLittleEndian(stream, h->int_)) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// n is narrowed to int16_t, so only counts up to 32767 read that many values, and a narrowed count
// of 0 or below reads none. Values are appended after any already held; a failed read returns
// false and keeps the values read so far.
bool TSmallintList::ReadFromStream(int32_t n, TStream& stream) {
  try {
    const auto count = static_cast<int16_t>(n);
    for (int i = 0; i < count; ++i) {
      MyYieldProcess();
      int16_t value = 0;
      if (!ReadLittleEndian(stream, value)) return false;
      AddOne(value);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ======================= string lists with values =======================

void TIndexCheckStringlist::ReverseTheSort() {
  // Swaps from both ends towards the middle: with 5 lines it swaps 0 with 4 and 1 with 3 and
  // leaves 2; 0 or 1 lines need no swap.
  const int n = Count();
  for (int i = 0; i < n - 1 - i; ++i) Exchange(i, n - 1 - i);
}

// Sorts by index: compare gets two current positions and QuickSort moves lines only through
// list.Exchange, so compare must read the list afresh on each call rather than cache anything by
// position.
void SortStringListBy(TStringList& list, const std::function<int(int, int)>& compare) {
  detail::QuickSort(list.Count(), compare, [&list](int i, int j) { list.Exchange(i, j); });
}

namespace {

// The value held by line i of a valued list; a line added without a holder
// (through the inherited Add or SetText) holds a zero value.
template <class H>
const auto& DataAt(const TStringList& list, int i) {
  // Lines without a holder all share this one zero value, returned by reference.
  static const decltype(H::data) kZero{};
  const auto* holder = static_cast<const H*>(list.Objects(i));
  return holder != nullptr ? holder->data : kZero;
}

int32_t ObjectNumber(const TStringList& list, int i) {
  // The object slot is read as a number, not a pointer, and cut to 32 bits.
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(list.Objects(i)));
}

}  // namespace

// Has a floor of 0: negative values never raise it, and an empty list gives 0.
int32_t TStringListWithALongint::HighestFrequency() const {
  int32_t highest = 0;
  for (int i = 0; i < Count(); ++i) highest = std::max(highest, GetOne(i));
  return highest;
}

void TStringListWithALongint::SortOnFreq() {
  // b before a: the highest value comes first.
  SortStringListBy(*this, [this](int a, int b) { return CompareLongints(GetOne(b), GetOne(a)); });
}

// Each line is parsed as name, tab, integer: "cat\t12" adds "cat" with 12. A line with no tab,
// with the tab first ("\t5") or with a tail that is not an integer ("dog\tx") is added whole with
// -1. The text is split into a temporary list before Clear, then added line by line.
void TStringListWithALongint::SetTextStr(std::u16string_view text) {
  TStringList lines;
  lines.SetText(text);
  Clear();
  for (int i = 0; i < lines.Count(); ++i) {
    const std::u16string& line = lines[i];
    const size_t tab = line.find(u'\t');
    int32_t value = 0;
    if (tab != std::u16string::npos && tab > 0 && TryStrToInt(std::u16string_view(line).substr(tab + 1), value)) {
      AddOne(line.substr(0, tab), value);
    } else {
      AddOne(line, -1);
    }
  }
}

void TStringListWith2LongintList::AddToOneFreq(int index, int32_t freq, T2LongintSort which) {
  // Only the two fields exist: any which above t2_long1 is ignored, as are bad or nil entries. The
  // add wraps in uint32_t.
  T2LongIntHolder* h = AssignedHolder(index);
  if (h == nullptr || which > t2_long1) return;
  int32_t& field = which == t2_long0 ? h->data.long0 : h->data.long1;
  field = static_cast<int32_t>(static_cast<uint32_t>(field) + static_cast<uint32_t>(freq));
}

void TStringListWith2LongintList::IncOne(int index, T2LongintSort which) { AddToOneFreq(index, 1, which); }

// Counts lines whose chosen field is above 1; lines without a holder read as 0 and never count.
int32_t TStringListWith2LongintList::Repeateds(T2LongintSort which) const {
  if (which > t2_long1) return 0;
  int32_t n = 0;
  for (int i = 0; i < Count(); ++i) {
    const T2_longint_rec& r = DataAt<T2LongIntHolder>(*this, i);
    n += (which == t2_long0 ? r.long0 : r.long1) > 1 ? 1 : 0;
  }
  return n;
}

void TStringListWith2LongintList::SortOnFreq() {
  // Descending by long0, with ties ascending by long1.
  SortStringListBy(*this, [this](int a, int b) {
    const T2_longint_rec& x = DataAt<T2LongIntHolder>(*this, a);
    const T2_longint_rec& y = DataAt<T2LongIntHolder>(*this, b);
    const int32_t c = CompareLongints(y.long0, x.long0);
    return c != 0 ? c : CompareLongints(x.long1, y.long1);
  });
}

// A new string is added with rec; an existing one has rec's two fields added to its own. Returns
// the line's index either way.
int TStringListWith2LongintList::AddOrIncOne(const std::u16string& s, const T2_longint_rec& rec) {
  const int index = IndexOf(s);
  if (index < 0) return AddOne(s, rec);
  AddToOneFreq(index, rec.long0, t2_long0);
  AddToOneFreq(index, rec.long1, t2_long1);
  return index;
}

void TStringListWithASingle::SortOnFreq() {
  // b before a: the highest single comes first.
  SortStringListBy(*this, [this](int a, int b) { return CompareSingles(GetOne(b), GetOne(a)); });
}

// flag true sorts int_ ascending with ties by s descending; flag false reverses both, int_
// descending then s ascending.
void TStringListWithIntAndSingle::SortOnInt(bool flag) {
  SortStringListBy(*this, [this, flag](int a, int b) {
    const TIntegerAndSingleRec x = GetOne(a), y = GetOne(b);
    const int32_t c = flag ? CompareLongints(x.int_, y.int_) : CompareLongints(y.int_, x.int_);
    return c != 0 ? c : (flag ? CompareSingles(y.s, x.s) : CompareSingles(x.s, y.s));
  });
}

// flag true sorts s ascending with ties by int_ descending; flag false reverses both.
void TStringListWithIntAndSingle::SortOnSingle(bool flag) {
  SortStringListBy(*this, [this, flag](int a, int b) {
    const TIntegerAndSingleRec x = GetOne(a), y = GetOne(b);
    const int32_t c = flag ? CompareSingles(x.s, y.s) : CompareSingles(y.s, x.s);
    return c != 0 ? c : (flag ? CompareLongints(y.int_, x.int_) : CompareLongints(x.int_, y.int_));
  });
}

// Code-unit string order with ties by s; flag true negates the whole result, giving a descending
// sort.
void TStringListWithIntAndSingle::SortOnStrings(bool flag) {
  SortStringListBy(*this, [this, flag](int a, int b) {
    const int32_t c = Compare2Strings(Strings(a), Strings(b));
    const int32_t t = c != 0 ? c : CompareSingles(GetOne(a).s, GetOne(b).s);
    return flag ? -t : t;
  });
}

// Larger object number first, with ties in code-unit order of the strings.
int StringListCompareDescFreq(TStringList& list, int index1, int index2) {
  const int32_t c = CompareLongints(ObjectNumber(list, index2), ObjectNumber(list, index1));
  return c != 0 ? c : Compare2Strings(list[index1], list[index2]);
}

void TStringListWithFreqPointers::SortOnFreq() { CustomSort(StringListCompareDescFreq); }

TMySaveStringList::TMySaveStringList(bool saveObjectsToo) : save_Objects_too(saveObjectsToo) {}

// Layout: an int32 count, then for each line an int32 object number when save_Objects_too is set,
// followed by the string as WriteAString writes it.
void TMySaveStringList::SaveToStream(TStream& stream) const {
  if (!WriteLittleEndian<int32_t>(stream, Count())) throw EStreamError(u"Stream write error");
  for (int i = 0; i < Count(); ++i) {
    if (save_Objects_too && !WriteLittleEndian(stream, ObjectNumber(*this, i))) {
      throw EStreamError(u"Stream write error");
    }
    WriteAString(stream, Strings(i));
  }
}

// Reads the layout that SaveToStream writes and appends to the lines already held;
// save_Objects_too must match the writer's setting.
void TMySaveStringList::LoadFromStream(TStream& stream) {
  int32_t count = 0;
  if (!ReadLittleEndian(stream, count)) RaiseFileReadError(u"LoadFromStream");
  if (count <= 0) return;  // nothing to read
  // Each entry takes at least its four-byte string length (and four bytes
  // of object number): a count the rest of the stream cannot hold is bad.
  const int64_t entryBytes = save_Objects_too ? 8 : 4;
  if (int64_t{count} * entryBytes > stream.Size() - stream.Position()) RaiseFileReadError(u"LoadFromStream");
  for (int32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    if (save_Objects_too && !ReadLittleEndian(stream, number)) RaiseFileReadError(u"LoadFromStream");
    const std::u16string s = ReadAString(stream);
    if (save_Objects_too) {
      // The stored number goes back into the object slot as an integer value; it points to
      // nothing.
      AddObject(s, reinterpret_cast<void*>(static_cast<intptr_t>(number)));
    } else {
      Add(s);
    }
  }
}

// ======================= file-name lists =======================

namespace {

// Exact, case-sensitive matching for file and folder names.
void CompareNamesExactly(TStringList& list) {
  // The list's own case flag, the ignored bool, plays no part: every comparison on this list goes
  // through OrdinalCompareStrings with true.
  list.SetCompareProc([](std::u16string_view a, std::u16string_view b, bool) { return OrdinalCompareStrings(a, b, true); });
}

}  // namespace

TMySimpleSearchRecHolderStringlist::TMySimpleSearchRecHolderStringlist() { CompareNamesExactly(*this); }

// Reads the folder number from the record of line index through GetOne.
int32_t TMySimpleSearchRecHolderStringlist::GetAFolderNumber(int index) const {
  return GetOne(index).folder_number;
}

TMySimpleSearchRec TMySimpleSearchRecHolderStringlist::GetASimpleSearchRec(int index) const { return GetOne(index); }

void TMySimpleSearchRecHolderStringlist::SetASimpleSearchRec(int index, const TMySimpleSearchRec& rec) {
  // A bad or nil index changes nothing; otherwise the line's text is set to rec.ShortName so that
  // text and record stay in step.
  if (!IndexAssignedOK(index)) return;
  SetOne(index, rec);
  SetStrings(index, rec.ShortName);
}

// folders holds each folder path once, and files holds short names whose records carry
// folder_number as an index into folders.
TFolderEfficientFileStringlist::TFolderEfficientFileStringlist() { CompareNamesExactly(folders); }

void TFolderEfficientFileStringlist::Clear() {
  // Both lists are emptied, so folder numbers start again from 0.
  folders.Clear();
  files.Clear();
}

// Only the file goes; its folder stays in folders, so the folder numbers of the other files stay
// valid.
void TFolderEfficientFileStringlist::Delete(int index) { files.Delete(index); }

// The index of folder in folders, appending it when it is new.
int TFolderEfficientFileStringlist::FolderIndex(const std::u16string& folder) {
  const int found = folders.IndexOf(folder);
  return found >= 0 ? found : folders.Add(folder);
}

// Splits the full name; the path as ExtractFilePath gives it becomes the folder key.
int TFolderEfficientFileStringlist::AddOne(const std::u16string& fullName) {
  TMySimpleSearchRec rec;
  rec.ShortName = ExtractFileName(fullName);
  return AddOne(ExtractFilePath(fullName), rec);
}

// rec is taken by value, so setting folder_number changes only this copy.
int TFolderEfficientFileStringlist::AddOne(const std::u16string& folder, TMySimpleSearchRec rec) {
  rec.folder_number = FolderIndex(folder);
  return AddOne(rec.folder_number, rec);
}

// The number argument is not read; rec.folder_number is stored as it stands.
int TFolderEfficientFileStringlist::AddOne(int32_t /*folderNumber*/, const TMySimpleSearchRec& rec) {
  return files.AddOne(rec.ShortName, rec);
}

// Joins folder and short name with a path delimiter; a folder number outside folders gives the
// short name alone, and a bad index an empty string.
std::u16string TFolderEfficientFileStringlist::GetFullFilename(int index) const {
  if (!files.IndexAssignedOK(index)) return {};
  const TMySimpleSearchRec rec = files.GetASimpleSearchRec(index);
  if (rec.folder_number >= 0 && rec.folder_number < folders.Count()) {
    return IncludeTrailingPathDelimiter(folders[rec.folder_number]) + rec.ShortName;
  }
  return rec.ShortName;
}

TMySimpleSearchRec TFolderEfficientFileStringlist::GetASimpleSearchRec(int index) const {
  return files.GetASimpleSearchRec(index);
}

// One full name per file in list order; the caller owns the returned list.
std::unique_ptr<TStringList> TFolderEfficientFileStringlist::GetAsStringlist() const {
  auto list = std::make_unique<TStringList>();
  for (int i = 0; i < Count(); ++i) list->Add(GetFullFilename(i));
  return list;
}

int TFolderEfficientFileStringlist::IndexOfShortName(std::u16string_view s) const { return files.IndexOf(s); }

// The folder must already be known; a linear scan then finds the lowest file with that folder
// number and exactly that short name.
int TFolderEfficientFileStringlist::IndexOfFullName(std::u16string_view fullName) const {
  const int folder = folders.IndexOf(ExtractFilePath(fullName));
  if (folder < 0) return -1;
  const std::u16string name = ExtractFileName(fullName);
  for (int i = 0; i < Count(); ++i) {
    if (files.GetAFolderNumber(i) == folder && files[i] == name) return i;
  }
  return -1;
}

// May add the new folder to folders; the old folder stays even when no file uses it any more.
void TFolderEfficientFileStringlist::SetFullFilename(int index, const std::u16string& fullName) {
  if (!files.IndexAssignedOK(index)) return;
  TMySimpleSearchRec rec = files.GetASimpleSearchRec(index);
  rec.ShortName = ExtractFileName(fullName);
  rec.folder_number = FolderIndex(ExtractFilePath(fullName));
  files.SetASimpleSearchRec(index, rec);
}

namespace {

// ss_date goes through CompareDates, so later dates come first; sizes and folder numbers ascend,
// names go by code units, and any other value gives 0.
int32_t CompareFileRecs(const TMySimpleSearchRec& a, const TMySimpleSearchRec& b, TMySimpleSearchRecSort how) {
  switch (how) {
    case ss_date: return CompareDates(a.DateTime, b.DateTime);
    case ss_size: return CompareLongints(a.Size, b.Size);
    case ss_folder: return CompareLongints(a.folder_number, b.folder_number);
    case ss_shortname: return Compare2Strings(a.ShortName, b.ShortName);
    default: return 0;
  }
}

}  // namespace

void TFolderEfficientFileStringlist::DoASort(TMySimpleSearchRecSort how1, TMySimpleSearchRecSort how2, bool ascending) {
  // The chosen keys are stored even when how1 is ss_none, which sorts nothing.
  sort_1 = how1;
  sort_2 = how2;
  if (how1 == ss_none) return;
  // A repeated second key becomes ss_none, which compares 0 and adds nothing.
  const TMySimpleSearchRecSort second = how2 == how1 ? ss_none : how2;
  SortStringListBy(files, [this, how1, second](int a, int b) {
    const TMySimpleSearchRec& x = DataAt<TMySimpleSearchRecHolder>(files, a);
    const TMySimpleSearchRec& y = DataAt<TMySimpleSearchRecHolder>(files, b);
    const int32_t c = CompareFileRecs(x, y, how1);
    return c != 0 ? c : CompareFileRecs(x, y, second);
  });
  // Descending order is the ascending result reversed, so lines equal on both keys end reversed
  // too.
  if (!ascending) files.ReverseTheSort();
}

// ======================= simple search lists =======================

void DefaultSimpleSearchSettings(TSimpleSearchSettings& settings) {
  // Sets only these two fields; the rest keep their values.
  settings.spare_wordcount_multiplier = 1000;
  settings.markup_search_span = 200;
}

// Writes "*" in front when not left-bounded, "*" at the end when not right-bounded, and wraps the
// whole in "==" when case-sensitive. Example: "cat" with only myRightBounded and myCaseIsSensitive
// gives "==*cat==". mySW_To_Avoid is not written.
std::u16string SWStringPlusFlags(const std::u16string& s, TMySearchFlags flags) {
  std::u16string typed = s;
  if (!flags.Contains(myLeftBounded)) typed = u"*" + typed;
  if (!flags.Contains(myRightBounded)) typed += u"*";
  if (flags.Contains(myCaseIsSensitive)) typed = u"==" + typed + u"==";
  return typed;
}

// Parses the typed form in place, stripping the markers it reads. Both ends start bounded and at
// most one leading marker counts: "*" unbounds the left, "==word==" makes the word case-sensitive,
// "~" marks it to avoid. A trailing "*" then unbounds the right. Example: "~dog*" leaves "dog"
// with mySW_To_Avoid, bounded on the left only.
TMySearchFlags FlagsFromSW(std::u16string& s) {
  TMySearchFlags flags{myLeftBounded, myRightBounded};
  if (s.empty()) return flags;
  switch (s[0]) {
    case u'*':
      s.erase(0, 1);
      flags.Exclude(myLeftBounded);
      break;
    case u'=':
      // Only a word both starting and ending with "==" counts; "==cat" keeps its text and gains no
      // flag.
      if (s.starts_with(u"==") && s.ends_with(u"==")) {
        s.erase(0, 2);
        if (s.size() >= 2) s.erase(s.size() - 2);
        flags.Include(myCaseIsSensitive);
      }
      break;
    case u'~':
      s.erase(0, 1);
      flags.Include(mySW_To_Avoid);
      break;
    default: break;
  }
  if (!s.empty() && s.back() == u'*') {
    s.pop_back();
    flags.Exclude(myRightBounded);
  }
  return flags;
}

// Trimmed text before the first '='; without '=' the key is an empty string.
std::u16string KeyOfKeyPlusValue(std::u16string_view s) {
  const size_t eq = s.find(u'=');
  return eq == std::u16string_view::npos ? std::u16string() : Trim(s.substr(0, eq));
}

// Trimmed text after the first '=' read as an integer, 0 when there is no '=' or the text is not a
// number.
int32_t ValueOfKeyPlusValue(std::u16string_view s) {
  const size_t eq = s.find(u'=');
  if (eq == std::u16string_view::npos) return 0;
  return StrToIntDef(Trim(s.substr(eq + 1)), 0);
}

TSimpleSearchlist::TSimpleSearchlist(const TSimpleSearchSettings& settings) : Settings(settings) {}

TSimpleSearchlist::~TSimpleSearchlist() { TSimpleSearchlist::Clear(); }

int TSimpleSearchlist::AddOne(const TSimpleSearch_rec& rec) { return AddHolder<TSimpleSearchHolder>(*this, rec); }

// Replaces this list's settings with other's and appends a copy of each of other's records, nil
// entries as default records; returns other's count.
int TSimpleSearchlist::AddAll(const TSimpleSearchlist& other) {
  Settings = other.Settings;
  // n is read before appending, so passing this same list doubles it once instead of looping.
  const int n = other.Count();
  for (int i = 0; i < n; ++i) AddOne(other.GetAValue(i));
  return n;
}

// Each holder is deleted and its slot set to nil before TList::Clear drops the slots.
void TSimpleSearchlist::Clear() {
  for (int i = 0; i < Count(); ++i) {
    delete HolderAt<TSimpleSearchHolder>(*this, i);
    SetItems(i, nullptr);
  }
  TList::Clear();
}

// A default record stands for a bad index or nil entry.
TSimpleSearch_rec TSimpleSearchlist::GetAValue(int index) const {
  const TSimpleSearchHolder* h = IndexAssignedOK(index) ? HolderAt<TSimpleSearchHolder>(*this, index) : nullptr;
  return h != nullptr ? h->data : TSimpleSearch_rec{};
}

// Empty for a bad index; otherwise the word in typed form with its flags.
std::u16string TSimpleSearchlist::GetATypedInSW(int index) const {
  if (!IndexAssignedOK(index)) return {};
  const TSimpleSearch_rec rec = GetAValue(index);
  return SWStringPlusFlags(rec.seek, rec.flags);
}

// A separator goes before an item only once the text is non-empty, so leading empty words add
// nothing.
std::u16string TSimpleSearchlist::AsText(std::u16string_view separator) const {
  std::u16string text;
  for (int i = 0; i < Count(); ++i) {
    if (!text.empty()) text += separator;
    text += GetAValue(i).seek;
  }
  return text;
}

namespace {

// The items of a line: separated by " -> " and ",", each trimmed.
std::vector<std::u16string> SearchWordItems(std::u16string_view line) {
  // Example: "a -> b, c" gives "a", "b" and "c"; a line with neither separator gives one item, the
  // trimmed line. The arrow is looked for again on each round, so later arrows split too.
  std::vector<std::u16string> items;
  size_t start = 0;
  for (;;) {
    const size_t arrow = line.find(u" -> ", start);
    if (arrow != std::u16string_view::npos) {
      items.push_back(Trim(line.substr(start, arrow - start)));
      start = arrow + 4;
    }
    const size_t comma = line.find(u',', start);
    if (comma == std::u16string_view::npos) {
      items.push_back(Trim(line.substr(std::min(start, line.size()))));
      return items;
    }
    items.push_back(Trim(line.substr(start, comma - start)));
    start = comma + 1;
  }
}

}  // namespace

// Always clears first, so a missing file leaves the list empty and returns false. Lines that are
// empty or start with ";" or "//" are skipped, and every other line gives one record per item.
bool TSimpleSearchlist::LoadFromFile(const std::u16string& fileName, bool requireEqualsSign) {
  Clear();
  if (!FileExists(fileName)) return false;
  TStringList lines;
  lines.LoadFromFile(fileName);
  for (int i = 0; i < lines.Count(); ++i) {
    MyYieldProcess();
    const std::u16string& line = lines[i];
    if (line.empty() || line[0] == u';' || line.starts_with(u"//")) continue;
    for (const std::u16string& item : SearchWordItems(line)) {
      TSimpleSearch_rec rec;
      // With requireEqualsSign only the text before "=" is kept, upper-cased; an item without "="
      // then gives an empty word.
      rec.seek = requireEqualsSign ? UpperCaseLocale(KeyOfKeyPlusValue(item), kLocaleInvariant) : item;
      rec.flags = FlagsFromSW(rec.seek);
      // Words not marked case-sensitive are kept in upper case under the invariant locale.
      if (!rec.flags.Contains(myCaseIsSensitive)) rec.seek = UpperCaseLocale(rec.seek, kLocaleInvariant);
      // The number after "=" gives how many are wanted, at least 1: "cat=3" wants 3, while "cat"
      // and "cat=0" want 1.
      rec.n_wanted = std::max(1, ValueOfKeyPlusValue(item));
      AddOne(rec);
    }
  }
  return true;
}

}  // namespace vx
