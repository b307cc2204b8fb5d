#pragma once
// Typed persistent lists, their item holders, the comparison functions that
// the system's sorts use, and the counted wide string that every saved
// structure writes: int32 length N in UTF-16 code units, then N code units
// little-endian (an empty string is the four zero bytes alone).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/List.h"
#include "platform/Stream.h"
#include "platform/StringList.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/lists/Useful_classes_base.h"

namespace vx {

// The longest string, in code units, that the one-argument ReadAString accepts.
VX_EXPORT extern int32_t global_string_safety_limit;

// Raises the file read error (_VXFileReadError) naming the routine.
[[noreturn]] VX_EXPORT void RaiseFileReadError(std::u16string_view routine);

// Reads a stored length of lengthBytes bytes (1 and 2 unsigned, 4 signed)
// and checks it: 0 <= length <= maxUnits and length * unitBytes no more than
// the bytes left in the stream. Anything else, a short read included, raises
// the file read error naming the routine.
VX_EXPORT int32_t ReadCheckedLength(TStream& stream, int lengthBytes, int64_t maxUnits, int unitBytes,
                                    std::u16string_view routine);

// Writes a counted wide string; true, or a stream exception.
VX_EXPORT bool WriteAString(TStream& stream, std::u16string_view s);
// Reads a counted wide string of at most maxLen code units. A negative or
// too long length, or one the stream cannot hold, raises the file read
// error naming "ReadAString"; so does a stream that ends inside the length.
VX_EXPORT std::u16string ReadAString(TStream& stream, int32_t maxLen);
VX_EXPORT std::u16string ReadAString(TStream& stream);

// ======================= comparison functions =======================
// -1, 0 or 1, ascending unless said otherwise.

VX_EXPORT int32_t CompareLongints(int32_t a, int32_t b);
VX_EXPORT int32_t CompareCardinals(uint32_t a, uint32_t b);
VX_EXPORT int32_t CompareInt64s(int64_t a, int64_t b);
VX_EXPORT int32_t Compare16BitWords(uint16_t a, uint16_t b);
VX_EXPORT int32_t CompareChars(char16_t a, char16_t b);
VX_EXPORT int32_t CompareBytes(uint8_t a, uint8_t b);
// 0 when equal or unordered (a NaN).
VX_EXPORT int32_t CompareSingles(float a, float b);
// Later dates first: -1 when a is the later.
VX_EXPORT int32_t CompareDates(double a, double b);
VX_EXPORT int32_t CompareJulianDates(double a, double b);
// Ordinal by UTF-16 code unit.
VX_EXPORT int32_t Compare2Strings(std::u16string_view a, std::u16string_view b);
// Ordinal up to the first 0 code unit (the end of a string counts as 0);
// the difference of the first differing units, not clamped.
VX_EXPORT int32_t CrudeStringComparison(std::u16string_view a, std::u16string_view b);
VX_EXPORT int32_t Compare2CardinalsCard1(const Tdouble_cardinal_rec& a, const Tdouble_cardinal_rec& b);
VX_EXPORT int32_t Compare2CardinalsCard2(const Tdouble_cardinal_rec& a, const Tdouble_cardinal_rec& b);
// All four compare as unsigned, the frequency too.
VX_EXPORT int32_t CompareIntAnd3CardinalsCard1(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b);
VX_EXPORT int32_t CompareIntAnd3CardinalsCard2(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b);
VX_EXPORT int32_t CompareIntAnd3CardinalsCard3(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b);
VX_EXPORT int32_t CompareIntAnd3CardinalsFreq(const TIntegerAnd3CardinalsRec& a, const TIntegerAnd3CardinalsRec& b);
// By card1 / card2 unsigned; by freq signed.
VX_EXPORT int32_t CompareIntAnd2CardinalsCard1(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b);
VX_EXPORT int32_t CompareIntAnd2CardinalsCard2(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b);
VX_EXPORT int32_t CompareIntAnd2CardinalsFreq(const TIntegerAnd2CardinalsRec& a, const TIntegerAnd2CardinalsRec& b);

// The flags the locale comparisons pass on; NORM_IGNORECASE ignores case.
inline constexpr uint32_t NORM_IGNORECASE = 0x00000001;
VX_EXPORT extern uint32_t my_default_sort;

// Locale comparison of zero-terminated texts under my_default_sort: -1, 0 or
// 1, or -2 when the comparison fails (a locale the system does not have, a
// nil text). ANSI texts are read in the locale's ANSI code page.
VX_EXPORT int32_t ComparePWidechar(uint32_t lcid, const char16_t* a, const char16_t* b);
VX_EXPORT int32_t ComparePAnsichar(uint32_t lcid, const char* a, const char* b);
// ComparePWidechar of the two strings (each up to its first 0 unit).
VX_EXPORT int32_t LCIDStringComparison(const std::u16string& a, const std::u16string& b, uint32_t lcid);

// ---- swapping whole records ----
VX_EXPORT void ExchangeTwoDoubleCardinalRecs(Tdouble_cardinal_rec& a, Tdouble_cardinal_rec& b);
VX_EXPORT void ExchangeTwoDoubleLongintRecs(T2_longint_rec& a, T2_longint_rec& b);
VX_EXPORT void ExchangeTwoSmallAndLongRecs(TSmall_and_long_rec& a, TSmall_and_long_rec& b);
VX_EXPORT void ExchangeTwoPointerAnd2CardinalsRecs(TPointerAnd2CardinalsRec& a, TPointerAnd2CardinalsRec& b);
VX_EXPORT void ExchangeTwoIndexAndPointerRecs(TIndexAndPointerRec& a, TIndexAndPointerRec& b);

// The N cut points that divide Total into N nearly equal parts: entry i is
// round((i+1) * Total / N), ties to even, computed exactly in integers; the
// last is Total. Empty for N <= 0.
VX_EXPORT std::vector<int64_t> ComputedByteDivisions(int64_t total, int32_t n);

// ======================= item holders =======================
// Each holds one `data` field; those with a stream encoding write it
// little-endian field by field.

#define VX_FIXED_HOLDER(Name, Type, Bytes)                       \
  class VX_EXPORT Name : public TUsefulBaseListObject {         \
   public:                                                      \
    static constexpr int64_t MinStreamBytes = Bytes;            \
    Name() = default;                                           \
    explicit Name(const Type& value) : data(value) {}           \
    bool ReadFromStream(TStream& stream) override;              \
    bool SaveToStream(TStream& stream) override;                \
    Type data{};                                                \
  };

// Single numbers, whose fixed encoding lets their lists save and load in blocks.
#define VX_NUMBER_HOLDER(Name, Type)                                 \
  class VX_EXPORT Name : public TUsefulBaseListObject {             \
   public:                                                          \
    static constexpr int64_t MinStreamBytes = sizeof(Type);         \
    static constexpr bool FixedEncoding = true;                     \
    Name() = default;                                               \
    explicit Name(const Type& value) : data(value) {}               \
    bool ReadFromStream(TStream& stream) override;                  \
    bool SaveToStream(TStream& stream) override;                    \
    void EncodeTo(uint8_t* out) const { PutLE(out, data); }         \
    void DecodeFrom(const uint8_t* in) { data = GetLE<Type>(in); }  \
    Type data{};                                                    \
  };

VX_NUMBER_HOLDER(TLongIntHolder, int32_t)
VX_NUMBER_HOLDER(TCardinalHolder, uint32_t)
VX_NUMBER_HOLDER(TInt64Holder, int64_t)
#undef VX_NUMBER_HOLDER

VX_FIXED_HOLDER(TIntegerAndSingleHolder, TIntegerAndSingleRec, 8)
VX_FIXED_HOLDER(TCardinalAndFreqHolder, TCardinalAndFreq, 8)
VX_FIXED_HOLDER(TIntegerAnd3CardinalsHolder, TIntegerAnd3CardinalsRec, 16)
// int32 true_column_number, int32 background_colour, counted string s. Any
// failure inside gives false.
VX_FIXED_HOLDER(TStringTrueColumnAndColourHolder, TStringTrueColumnAndColourRec, 12)
// int32 int1, int32 int2, counted strings s1 and s2. False when the first
// eight bytes do not all arrive or a write falls short.
VX_FIXED_HOLDER(T2StringsAnd2IntegersHolder, T2StringsAnd2IntegersRec, 16)
#undef VX_FIXED_HOLDER

// Items without an encoding: a saved list of them holds only its header.
#define VX_PLAIN_HOLDER(Name, Type)                    \
  class VX_EXPORT Name : public TUsefulBaseListObject { \
   public:                                              \
    Name() = default;                                   \
    explicit Name(const Type& value) : data(value) {}   \
    Type data{};                                        \
  };

VX_PLAIN_HOLDER(T2LongIntHolder, T2_longint_rec)
VX_PLAIN_HOLDER(T3LongIntHolder, T3_longint_rec)
VX_PLAIN_HOLDER(T4LongIntHolder, T4_longint_rec)
VX_PLAIN_HOLDER(TWordFreqAndSourceNumHolder, TWordFreqAndSourceNum)
VX_PLAIN_HOLDER(TDoublePointerHolder, T2_Pointer)
#undef VX_PLAIN_HOLDER

// Stand-alone holders (not list items), used as string-list objects.
struct VX_EXPORT TPublicIntegerHolder {
  explicit TPublicIntegerHolder(int32_t value) : data(value) {}
  int32_t data;
};
struct VX_EXPORT TSmallIntHolder {
  explicit TSmallIntHolder(int16_t value) : int_(value) {}
  int16_t int_;
};
struct VX_EXPORT TSingleHolder {
  explicit TSingleHolder(float value) : data(value) {}
  float data;
};
struct VX_EXPORT TMySearchRecHolder {
  explicit TMySearchRecHolder(const TMySearchRec& value) : data(value) {}
  TMySearchRec data;
};
struct VX_EXPORT TMySimpleSearchRecHolder {
  explicit TMySimpleSearchRecHolder(const TMySimpleSearchRec& value) : data(value) {}
  TMySimpleSearchRec data;
};

// Item comparisons for Sort (two item references).
VX_EXPORT int SortLongints(void* a, void* b);
VX_EXPORT int SortCardinals(void* a, void* b);
VX_EXPORT int SortInt64s(void* a, void* b);
VX_EXPORT int SortSingles(void* a, void* b);
VX_EXPORT int SortIntegerAnd3CardinalsFreq(void* a, void* b);

// ======================= single-value lists =======================

// Signed 32-bit values. While `sorted`, AddOne keeps ascending order by
// binary search; otherwise it appends. Nil entries (left by FindAndFree)
// count as absent: searches step over them.
class VX_EXPORT TVXLongintList : public TUsefulBaseListSorts {
 public:
  TVXLongintList();
  // Returns the index the value went to.
  int AddOne(int32_t x);
  void InsertOne(int where, int32_t x);
  // Binary search of an ascending list; sets nearest; yields per probe.
  int Find(int32_t s);
  // Find, then frees the item found in place (nil until packed or cleared).
  virtual int FindAndFree(int32_t s);
  // -1 for an index >= Count or a nil entry; a negative index raises EListError.
  int32_t GetAValue(int index) const;
  int IndexOf(int32_t item);
  int32_t ComparedValues(int index1, int index2) override;
  void SortAscendingDefault();
};

class VX_EXPORT TVXActiveLongintList : public TVXLongintList {
 public:
  int32_t GetCurrentItem() const { return fcurrentItem; }
  void SetCurrentItem(int32_t value) { fcurrentItem = value; }
  void AddOneAndSetCountCurrent(int32_t x);
  void Clear() override;
  int FindAndFree(int32_t s) override;
  // The value at the current position, or -1.
  int32_t CurrentItemValue() const;

 private:
  int32_t fcurrentItem = -1;
};

// Unsigned 32-bit values; AddOne always appends.
class VX_EXPORT TCardinalList : public TUsefulBaseListSorts {
 public:
  TCardinalList();
  int AddOne(uint32_t x);
  void InsertOne(int where, uint32_t x);
  // Binary search; nearest is left untouched.
  int Find(uint32_t s);
  // 0 when the index is not assigned.
  uint32_t GetAValue(int index) const;
  int IndexOf(uint32_t item);
  int32_t ComparedValues(int index1, int index2) override;
  void SortAscendingDefault();
};

class VX_EXPORT TVXInt64List : public TUsefulBaseListSorts {
 public:
  TVXInt64List();
  int AddOne(int64_t x);
  int FindInSorted(int64_t s);
  // -1 when the index is not assigned.
  int64_t GetAValue(int index) const;
  int IndexOf(int64_t item);
  int32_t ComparedValues(int index1, int index2) override;
  void SortAscendingDefault();
};

class VX_EXPORT TIntegerAndSingleList : public TUsefulBaseListSorts {
 public:
  TIntegerAndSingleList();
  int AddOne(const TIntegerAndSingleRec& rec);
  // Binary search on `s`; nearest is left untouched.
  int Find(float s);
  TIntegerAndSingleRec GetOne(int index) const;
  void SortAscendingDefault();
};

class VX_EXPORT TIntegerAnd3CardinalsList : public TUsefulBaseList {
 public:
  TIntegerAnd3CardinalsList();
  int AddOne(const TIntegerAnd3CardinalsRec& rec);
  bool GetAValue(int index, TIntegerAnd3CardinalsRec& rec) const;
  bool SetAFreq(int index, int32_t value);
  // Ascending by freq compared as unsigned.
  void SortAscendingDefault();
};

// Counts occurrences of unsigned values.
class VX_EXPORT TCardinalAndFreqList : public TUsefulBaseListSorts {
 public:
  TCardinalAndFreqList();
  // A value already there gains 1 (not cf.f); a new one goes in with cf.f.
  void AddOneOrIncFreq(const TCardinalAndFreq& cf);
  int Find(uint32_t s);
  int IndexOf(uint32_t x);
  TCardinalAndFreq GetACardAndFreq(int index) const;
  bool SetACardAndFreq(int index, const TCardinalAndFreq& cf);
  void SortOnCardinals();
  void SortOnFrequencies(bool descending);
};

// ======================= tuples of integers =======================

enum T2LongintSort : uint8_t { t2_long0, t2_long1 };
enum T3LongintSort : uint8_t { t3_long0, t3_long1, t3_long2 };
enum T4LongintSort : uint8_t { t4_long0, t4_long1, t4_long2, t4_long3 };

class VX_EXPORT T2LongintList : public TUsefulBaseListSorts {
 public:
  T2LongintList();
  int AddOne(const T2_longint_rec& rec);
  // Every field -1 when the index is not assigned.
  T2_longint_rec GetADouble(int index) const;
  bool SetADouble(int index, const T2_longint_rec& rec);
  void AddToOneFreq(int index, int32_t freq, T2LongintSort which);
  void IncOne(int index, T2LongintSort which);
  int LongIndexOf(int32_t value, T2LongintSort which) const;
  // Sum of the field, wrapping on overflow; 0 for a selector out of range.
  int32_t TotalOf(T2LongintSort which) const;
  void SortDefault(T2LongintSort which);
  void DoubleSort(T2LongintSort first, T2LongintSort second);
};

class VX_EXPORT T3LongintList : public TUsefulBaseListSorts {
 public:
  T3LongintList();
  int AddOne(const T3_longint_rec& rec);
  T3_longint_rec GetATriple(int index) const;
  bool SetATriple(int index, const T3_longint_rec& rec);
  void AddToOneFreq(int index, int32_t freq, T3LongintSort which);
  void IncOne(int index, T3LongintSort which);
  int LongIndexOf(int32_t value, T3LongintSort which) const;
  void SortDefault(T3LongintSort which);
  void DoubleSort(T3LongintSort first, T3LongintSort second);
  // First = Second sorts by First then Third; Third equal to First or
  // Second sorts by First then Second.
  void TripleSort(T3LongintSort first, T3LongintSort second, T3LongintSort third);
};

class VX_EXPORT T4LongintList : public TUsefulBaseListSorts {
 public:
  T4LongintList();
  int AddOne(const T4_longint_rec& rec);
  T4_longint_rec GetAQuad(int index) const;
  bool SetAQuad(int index, const T4_longint_rec& rec);
  void AddToOneFreq(int index, int32_t freq, T4LongintSort which);
  void IncOne(int index, T4LongintSort which);
  int LongIndexOf(int32_t value, T4LongintSort which) const;
  void SortDefault(T4LongintSort which);
  void DoubleSort(T4LongintSort first, T4LongintSort second);
  void TripleSort(T4LongintSort first, T4LongintSort second, T4LongintSort third);
};

// ======================= records with strings and pointers =======================

class VX_EXPORT TWordFreqAndSourceNumList : public TUsefulBaseListSorts {
 public:
  TWordFreqAndSourceNumList();
  // The read cursor of GetNext.
  int32_t this_ = 0;
  void Clear() override;
  int AddOne(const TWordFreqAndSourceNum& rec);
  // The record at the cursor (empty past the end); the cursor moves on either way.
  TWordFreqAndSourceNum GetNext();
  TWordFreqAndSourceNum GetOne(int index) const;
  // The largest f, starting from 0.
  int32_t HighestFrequency() const;
  void SortOnFreqs();
};

// A row of display strings, each with its grid column and background colour.
class VX_EXPORT TStringColumnAndColourList : public TUsefulBaseList {
 public:
  TStringColumnAndColourList();
  int AddOne(const TStringTrueColumnAndColourRec& rec);
  int32_t GetATrueColumn(int index) const;
  int32_t GetABackgroundColour(int index) const;
  std::u16string GetAString(int index) const;
  TStringTrueColumnAndColourRec GetAStringColumnAndColour(int index) const;
  bool SetATrueColumn(int index, int32_t value);
  bool SetABackgroundColour(int index, int32_t value);
  bool SetAString(int index, const std::u16string& value);
  bool SetAStringColumnAndColour(int index, const TStringTrueColumnAndColourRec& rec);
  int IndexOfTrueColumn(int32_t trueCol) const;
};

class VX_EXPORT T2StringsAnd2IntegersList : public TUsefulBaseList {
 public:
  T2StringsAnd2IntegersList();
  int AddOne(const T2StringsAnd2IntegersRec& rec);
  T2StringsAnd2IntegersRec GetTwoStringsAndInt(int index) const;
};

// Pairs of references that the list does not own.
class VX_EXPORT TDoublePointerList : public TUsefulBaseList {
 public:
  TDoublePointerList();
  int AddOne(const T2_Pointer& rec);
  bool GetADoublePointer(int index, T2_Pointer& rec) const;
  bool SetADoublePointer(int index, const T2_Pointer& rec);
};

// ======================= plain pointer lists =======================

class VX_EXPORT TIndexCheckList : public TList {
 public:
  // 0 <= index < Count (a nil entry counts as assigned).
  bool IndexAssignedOK(int index) const { return index >= 0 && index < Count(); }
};

// Signed 16-bit values, streamed as bare 2-byte values with no count.
class VX_EXPORT TSmallintList : public TList {
 public:
  ~TSmallintList() override;
  void Clear() override;
  int AddOne(int16_t value);
  int16_t GetAValue(int index) const;  // 0 for a nil entry
  // False on any stream failure.
  bool SaveToStream(TStream& stream);
  // Reads n values (n taken as signed 16-bit; nothing for n <= 0) and appends
  // them; false when the stream ends early (nothing of the partial value is
  // appended) or fails.
  bool ReadFromStream(int32_t n, TStream& stream);
};

// ======================= string lists with values =======================

// A string list whose index check ignores whether an object is set.
class VX_EXPORT TIndexCheckStringlist : public TStringList {
 public:
  bool IndexAssignedOK(int index) const { return index >= 0 && index < Count(); }
  void ReverseTheSort();
};

// Sorts the lines of a list by a comparison of two positions (equal lines
// may change order); objects move with their lines.
VX_EXPORT void SortStringListBy(TStringList& list, const std::function<int(int, int)>& compare);

// A string list whose entries each own a holder H (with a `data` field);
// clearing, deleting and destroying the list free the holders.
template <class H>
class TOwningStringList : public TIndexCheckStringlist {
 public:
  using Value = decltype(H::data);

  TOwningStringList() = default;
  TOwningStringList(const TOwningStringList&) = delete;
  TOwningStringList& operator=(const TOwningStringList&) = delete;
  ~TOwningStringList() override { FreeHolders(); }

  void Clear() override {
    FreeHolders();
    TIndexCheckStringlist::Clear();
  }
  // Frees the entry's holder, then deletes the line (EListError out of range).
  void Delete(int index) {
    if (IndexAssignedOK(index)) {
      delete Holder(index);
      SetObjects(index, nullptr);
    }
    TStringList::Delete(index);
  }
  int AddOne(const std::u16string& s, const Value& value) {
    auto holder = std::make_unique<H>(value);
    int index = AddObject(s, holder.get());
    holder.release();
    return index;
  }
  // The entry's value, or a zero value when the index is out of range.
  Value GetOne(int index) const {
    const H* h = AssignedHolder(index);
    return h != nullptr ? h->data : Value{};
  }
  void SetOne(int index, const Value& value) {
    if (H* h = AssignedHolder(index)) h->data = value;
  }

 protected:
  H* Holder(int index) const { return static_cast<H*>(Objects(index)); }
  H* AssignedHolder(int index) const { return IndexAssignedOK(index) ? Holder(index) : nullptr; }

 private:
  void FreeHolders() {
    for (int i = 0; i < Count(); ++i) {
      delete Holder(i);
      SetObjects(i, nullptr);
    }
  }
};

// Strings with a signed 32-bit value each.
class VX_EXPORT TStringListWithALongint : public TOwningStringList<TLongIntHolder> {
 public:
  // The largest value, starting from 0.
  int32_t HighestFrequency() const;
  // Descending by value.
  void SortOnFreq();
  // Replaces the contents with the lines of text: "word<TAB>number" (the tab
  // after the first character, the number a valid 32-bit integer) adds the
  // word with the number; any other line is added whole with -1.
  void SetTextStr(std::u16string_view text);
};

// Strings with a pair of counts each.
class VX_EXPORT TStringListWith2LongintList : public TOwningStringList<T2LongIntHolder> {
 public:
  void AddToOneFreq(int index, int32_t freq, T2LongintSort which);
  void IncOne(int index, T2LongintSort which);
  // How many entries have the selected count above 1.
  int32_t Repeateds(T2LongintSort which) const;
  // Descending by long0, ties ascending by long1.
  void SortOnFreq();
  // Adds s with rec when absent; otherwise adds rec's counts to the entry's.
  int AddOrIncOne(const std::u16string& s, const T2_longint_rec& rec);
};

class VX_EXPORT TStringListWithASingle : public TOwningStringList<TSingleHolder> {
 public:
  // Descending by value.
  void SortOnFreq();
};

class VX_EXPORT TStringListWithIntAndSingle : public TOwningStringList<TIntegerAndSingleHolder> {
 public:
  // true: int ascending, ties s descending; false: int descending, ties s ascending.
  void SortOnInt(bool flag);
  // true: s ascending, ties int descending; false: s descending, ties int ascending.
  void SortOnSingle(bool flag);
  // true: string descending, ties s descending; false: both ascending.
  void SortOnStrings(bool flag);
};

// Each line's object slot holds a plain signed 32-bit number, not an object.
class VX_EXPORT TStringListWithFreqPointers : public TIndexCheckStringlist {
 public:
  void SortOnFreq();
};

// For CustomSort over a list whose objects hold plain numbers: descending by
// that number, ties ascending by Compare2Strings.
VX_EXPORT int StringListCompareDescFreq(TStringList& list, int index1, int index2);

// A string list that streams itself as: int32 count N, then N entries of
// (int32 object number when save_Objects_too) and a counted wide string.
class VX_EXPORT TMySaveStringList : public TIndexCheckStringlist {
 public:
  explicit TMySaveStringList(bool saveObjectsToo);
  bool save_Objects_too;
  void SaveToStream(TStream& stream) const;
  // Appends the entries read; a count of zero or less reads nothing more. A
  // count the stream cannot hold, or a bad string length, raises the "file
  // read error : %s" exception.
  void LoadFromStream(TStream& stream);
};

// ======================= file-name lists =======================

// Short file names, each owning its TMySimpleSearchRec; the line is always
// the record's ShortName. Names compare exactly (ordinal, case-sensitive).
class VX_EXPORT TMySimpleSearchRecHolderStringlist : public TOwningStringList<TMySimpleSearchRecHolder> {
 public:
  TMySimpleSearchRecHolderStringlist();
  int32_t GetAFolderNumber(int index) const;
  TMySimpleSearchRec GetASimpleSearchRec(int index) const;
  // Replaces the record (and the line with its ShortName).
  void SetASimpleSearchRec(int index, const TMySimpleSearchRec& rec);
};

// File names stored as a short name per file and each folder once.
class VX_EXPORT TFolderEfficientFileStringlist {
 public:
  TFolderEfficientFileStringlist();
  TFolderEfficientFileStringlist(const TFolderEfficientFileStringlist&) = delete;
  TFolderEfficientFileStringlist& operator=(const TFolderEfficientFileStringlist&) = delete;

  TMySimpleSearchRecHolderStringlist files;
  // Each folder once, with its trailing delimiter; compared exactly.
  TStringList folders;
  TMySimpleSearchRecSort sort_1 = ss_none;
  TMySimpleSearchRecSort sort_2 = ss_none;

  int Count() const { return files.Count(); }
  void Clear();
  // Deletes the file entry; its folder stays.
  void Delete(int index);
  int AddOne(const std::u16string& fullName);
  int Add(const std::u16string& fullName) { return AddOne(fullName); }
  // Files rec under folder (added when absent); rec.folder_number is set.
  int AddOne(const std::u16string& folder, TMySimpleSearchRec rec);
  // Adds rec as it is; its folder_number must already index its folder.
  int AddOne(int32_t folderNumber, const TMySimpleSearchRec& rec);
  // Folder (with a trailing delimiter) and short name; empty out of range.
  std::u16string GetFullFilename(int index) const;
  TMySimpleSearchRec GetASimpleSearchRec(int index) const;
  // Every full file name in list order, in a new list owned by the caller.
  std::unique_ptr<TStringList> GetAsStringlist() const;
  int IndexOfShortName(std::u16string_view s) const;
  // The entry of that folder and short name, or -1.
  int IndexOfFullName(std::u16string_view fullName) const;
  // Moves the entry to the folder and short name of fullName.
  void SetFullFilename(int index, const std::u16string& fullName);
  // Sorts by how1, ties by how2 (none when equal to how1); ss_none leaves
  // the order alone; descending reverses the ascending result.
  void DoASort(TMySimpleSearchRecSort how1, TMySimpleSearchRecSort how2, bool ascending);

 private:
  int FolderIndex(const std::u16string& folder);
};

// ======================= simple search lists =======================

struct TSimpleSearch_rec {
  std::u16string seek;  // the search word without its marker characters
  int32_t n_wanted = 0;
  TMySearchFlags flags;
};

struct TSimpleSearchHolder {
  explicit TSimpleSearchHolder(const TSimpleSearch_rec& value) : data(value) {}
  TSimpleSearch_rec data;
};

struct TSimpleSearchSettings {
  int32_t spare_wordcount_multiplier = 0;
  int32_t markup_search_span = 0;
};

// 1000 and 200.
VX_EXPORT void DefaultSimpleSearchSettings(TSimpleSearchSettings& settings);

// The search word as a user types it: "*" in front unless left-bounded, "*"
// at the end unless right-bounded, inside "==" .. "==" when case-sensitive.
VX_EXPORT std::u16string SWStringPlusFlags(const std::u16string& s, TMySearchFlags flags);
// Strips the marker characters from s and returns the flags they stand for.
VX_EXPORT TMySearchFlags FlagsFromSW(std::u16string& s);
// The trimmed text before the first "=" (empty without one).
VX_EXPORT std::u16string KeyOfKeyPlusValue(std::u16string_view s);
// The trimmed text after the first "=" as an integer; 0 without one or
// when it is not an integer.
VX_EXPORT int32_t ValueOfKeyPlusValue(std::u16string_view s);

// Plain search words with a wanted count and flags each, owned by the list.
class VX_EXPORT TSimpleSearchlist : public TIndexCheckList {
 public:
  explicit TSimpleSearchlist(const TSimpleSearchSettings& settings);
  ~TSimpleSearchlist() override;

  TSimpleSearchSettings Settings;

  int AddOne(const TSimpleSearch_rec& rec);
  // Takes Other's settings and appends copies of its entries; returns how
  // many were added.
  int AddAll(const TSimpleSearchlist& other);
  void Clear() override;
  TSimpleSearch_rec GetAValue(int index) const;
  std::u16string GetATypedInSW(int index) const;
  std::u16string AsText(std::u16string_view separator) const;
  // Clears, then loads the words of a text file (byte-order mark, else the
  // system ANSI code page): one or more per line, separated by "," or
  // " -> "; lines that are empty or start with ";" or "//" are skipped. With
  // requireEqualsSign each item is "word=count". False when the file does
  // not exist; a file that cannot be read raises EFileError.
  bool LoadFromFile(const std::u16string& fileName, bool requireEqualsSign);
};

}  // namespace vx
