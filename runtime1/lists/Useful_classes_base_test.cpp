/*
 * Tests the base persistent lists through a four-byte int item and a string item. It checks saved
 * headers against golden bytes, reading that appends and restores the sorted flag, and refusal of
 * counts that the stream or the fixed bound cannot cover. It also covers item failures part-way
 * through a read, nil entries, class checks, yield counts, file round trips, reversal and
 * duplicate removal. IntList builds items from values, reports -999 for nil entries and orders
 * items by value.
 */
#include "runtime1/lists/Useful_classes_base.h"

#include <gtest/gtest.h>

#include "platform/FileStream.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/lists/List_test_support.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {
namespace {

using testing::Bytes;
using testing::Fill;
using testing::Golden;

// A four-byte item, and a string item that reports its own read failures.
struct IntItem : TUsefulBaseListObject {
  // Four bytes per item lets CountFits measure a stored count against the bytes left; IntItem
  // declares no FixedEncoding, so it moves item by item.
  static constexpr int64_t MinStreamBytes = 4;
  int32_t v = 0;
  bool ReadFromStream(TStream& s) override { return ReadLittleEndian(s, v); }
  bool SaveToStream(TStream& s) override { return WriteLittleEndian(s, v); }
};
struct TextItem : TUsefulBaseListObject {
  // With a minimum of 4 bytes, a count of 3 passes CountFits only when at least 12 bytes follow
  // the header.
  static constexpr int64_t MinStreamBytes = 4;
  std::u16string s;
  bool ReadFromStream(TStream& stream) override {
    // A failed string read becomes false rather than an exception, so LoadTheInstances stops
    // reading but keeps creating items.
    try {
      s = ReadAString(stream);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  bool SaveToStream(TStream& stream) override { return WriteAString(stream, s); }
};

class IntList : public TUsefulBaseListSorts {
 public:
  IntList() : TUsefulBaseListSorts(TUsefulBaseListObjectClass::Of<IntItem>()) {}
  void AddValues(std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
      auto* item = new IntItem;
      item->v = v;
      Add(item);
    }
  }
  std::vector<int32_t> Values() const {
    std::vector<int32_t> out;
    for (int i = 0; i < Count(); ++i) out.push_back(Items(i) ? static_cast<IntItem*>(Items(i))->v : -999);
    return out;
  }
  int32_t ComparedValues(int a, int b) override {
    // Dereferences both entries, so callers must pass non-nil indices; RemoveDuplicates packs
    // before comparing.
    int32_t x = static_cast<IntItem*>(Items(a))->v, y = static_cast<IntItem*>(Items(b))->v;
    return x < y ? -1 : (x > y ? 1 : 0);
  }
};

int CompareInts(void* a, void* b) {
  int32_t x = static_cast<IntItem*>(a)->v, y = static_cast<IntItem*>(b)->v;
  return x < y ? -1 : (x > y ? 1 : 0);
}

TEST(UsefulBaseList, HeadersMatchGoldenBytes) {
  // Base items take no bytes, so these saves are header-only: the count, then the sorted byte.
  TUsefulBaseListSorts empty(TUsefulBaseListObjectClass::Of<TUsefulBaseListObject>());
  TMemoryStream s;
  ASSERT_TRUE(empty.SaveToStream(s));
  EXPECT_EQ(Bytes(s), Golden("sorts_empty_unsorted"));
  // Sorting an empty list compares nothing but sets sorted, which changes only the flag byte.
  empty.Sort(CompareInts);
  TMemoryStream sorted;
  ASSERT_TRUE(empty.SaveToStream(sorted));
  EXPECT_EQ(Bytes(sorted), Golden("sorts_empty_sorted"));

  IntList list;
  list.AddValues({5, -1});
  TMemoryStream items;
  ASSERT_TRUE(list.SaveToStream(items));
  // The same golden is used for TVXLongintList in the typed-list tests, so both lists write
  // identical bytes.
  EXPECT_EQ(Bytes(items), Golden("longint_5_m1"));
}

TEST(UsefulBaseList, ReadingAppendsAndRestoresSorted) {
  IntList source;
  source.AddValues({3, 1, 2});
  source.Sort(CompareInts);
  TMemoryStream s;
  ASSERT_TRUE(source.SaveToStream(s));
  s.SetPosition(0);
  IntList target;
  target.AddValues({9, 8});
  ASSERT_TRUE(target.ReadFromStream(s));
  // The items already there stay in front, and the read items follow in their saved, sorted order.
  EXPECT_EQ(target.Values(), (std::vector<int32_t>{9, 8, 1, 2, 3}));
  EXPECT_TRUE(target.sorted);
  target.Clear();
  EXPECT_EQ(target.Count(), 0);
  // Clear resets sorted as well as emptying the list.
  EXPECT_FALSE(target.sorted);
}

TEST(UsefulBaseList, BadCountsAreRefusedWithoutAllocating) {
  struct Case {
    const char* what;
    std::string bytes;
    bool result;
    int added;
  };
  const std::string one = std::string("\x01\x00\x00\x00", 4);
  for (const Case& c : {
           // The cases fail before creating anything: a cut count, a missing flag byte, a count
           // that needs more four-byte items than the six bytes after it can hold, and a huge
           // count. A negative count reads as an empty list, and the exact case adds one item.
           Case{"short count", std::string("\x01\x00", 2), false, 0},
           Case{"no sorted byte", std::string("\x00\x00\x00\x00", 4), false, 0},
           Case{"count past the data", std::string("\x03\x00\x00\x00\x01", 5) + one + std::string("\x02\x00", 2), false, 0},
           Case{"huge count", std::string("\xFF\xFF\xFF\x7F\x01", 5), false, 0},
           Case{"negative count", std::string("\xFE\xFF\xFF\xFF\x00", 5), true, 0},
           Case{"exact", std::string("\x01\x00\x00\x00\x00", 5) + one, true, 1},
       }) {
    IntList list;
    list.AddValues({5, 4});  // unsorted
    TMemoryStream s;
    Fill(s, c.bytes);
    EXPECT_EQ(list.ReadFromStream(s), c.result) << c.what;
    // Refused headers add nothing; only the exact case adds its single item.
    EXPECT_EQ(list.Count(), 2 + c.added) << c.what;
    // A refused stream changes nothing: the list does not become "sorted".
    EXPECT_FALSE(list.sorted) << c.what;
  }
}

TEST(UsefulBaseList, CountsOfItemsWithoutBytesHaveAFixedBound) {
  // The header is all that a reader of such a list consumes, so the count
  // alone decides how many items it makes.
  struct Case {
    const char* what;
    int32_t count;
    bool result;
  };
  const int32_t bound = TUsefulBaseList::MaxItemsWithoutBytes;
  for (const Case& c : {Case{"ten", 10, true}, Case{"the bound", bound, true}, Case{"one more", bound + 1, false},
                        Case{"ff ff ff 00", 0x00FFFFFF, false}, Case{"largest", INT32_MAX, false}}) {
    std::string count(4, '\0');
    PutLE(reinterpret_cast<uint8_t*>(count.data()), c.count);
    // T2LongintList items save no bytes, so the fixed bound alone decides; its header also carries
    // the sorted flag.
    T2LongintList pairs;  // count and sorted byte
    TMemoryStream s;
    Fill(s, count + "\x01");
    EXPECT_EQ(pairs.ReadFromStream(s), c.result) << c.what;
    // An accepted count creates exactly that many items, even though no item bytes follow.
    EXPECT_EQ(pairs.Count(), c.result ? c.count : 0) << c.what;
    // The flag byte is set to 1 in the data, but sorted becomes true only when the count is
    // accepted.
    EXPECT_EQ(pairs.sorted, c.result) << c.what;
    TDoublePointerList pointers;  // count only
    // Fill reuses the same stream for the count-only header of TDoublePointerList.
    Fill(s, count);
    EXPECT_EQ(pointers.ReadFromStream(s), c.result) << c.what;
    EXPECT_EQ(pointers.Count(), c.result ? c.count : 0) << c.what;
  }
}

TEST(UsefulBaseList, ItemFailureStopsReadingButKeepsCreating) {
  // Three string items; the second claims 50 code units but the data ends.
  std::string bytes("\x03\x00\x00\x00", 4);
  bytes += Golden("astring_abc");
  bytes += std::string("\x32\x00\x00\x00", 4) + "ab";
  bytes += std::string(8, '\0');  // enough bytes for the count to fit
  TUsefulBaseList list(TUsefulBaseListObjectClass::Of<TextItem>());
  TMemoryStream s;
  Fill(s, bytes);
  // The second string's read fails, so the result is false. The third item is still created and
  // appended, but it is not read.
  EXPECT_FALSE(list.ReadFromStream(s));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(static_cast<TextItem*>(list.Items(0))->s, u"abc");
  // The unread third item keeps its empty string.
  EXPECT_EQ(static_cast<TextItem*>(list.Items(2))->s, u"");
}

TEST(UsefulBaseList, NilEntriesAreNeitherCountedNorWritten) {
  IntList list;
  list.AddValues({10, 20, 30});
  // Freeing in place keeps Count at 3 with a nil at index 1.
  list.FreeAndNilOne(1);
  EXPECT_FALSE(list.IndexAssignedOK(1));
  EXPECT_TRUE(list.IndexAssignedOK(2));
  EXPECT_FALSE(list.IndexAssignedOK(-1));
  EXPECT_FALSE(list.IndexAssignedOK(3));
  TMemoryStream s;
  // The header counts 2 and the nil is skipped, so the read copy holds 10 and 30.
  ASSERT_TRUE(list.SaveToStream(s));
  s.SetPosition(0);
  IntList back;
  ASSERT_TRUE(back.ReadFromStream(s));
  EXPECT_EQ(back.Values(), (std::vector<int32_t>{10, 30}));
  list.Sort(CompareInts);  // packs the nil away before comparing
  EXPECT_EQ(list.Values(), (std::vector<int32_t>{10, 30}));
}

TEST(UsefulBaseList, ItemOfAnotherClassRaisesInvalidCast) {
  IntList list;
  // A TextItem fails IsInstance for the IntItem class when it is saved.
  list.Add(new TextItem);
  TMemoryStream s;
  EXPECT_THROW(list.SaveToStream(s), EInvalidCast);
}

TEST(UsefulBaseList, YieldsOncePerItemBothWays) {
  IntList list;
  list.AddValues({1, 2, 3});
  int yields = 0;
  // Counts yields through AYieldProcessProc: three items saved give 3, and reading three back
  // gives 3 more.
  AYieldProcessProc = [&] { ++yields; };
  TMemoryStream s;
  list.SaveToStream(s);
  EXPECT_EQ(yields, 3);
  s.SetPosition(0);
  IntList back;
  back.ReadFromStream(s);
  EXPECT_EQ(yields, 6);
  // Resetting the hook keeps later tests from calling this lambda after its counter is gone.
  AYieldProcessProc = nullptr;
}

class UsefulBaseListFiles : public TempFolderTest {};

TEST_F(UsefulBaseListFiles, RoundTripAndMissingFileRaises) {
  std::u16string name = Path("list.bin");
  IntList list;
  list.AddValues({7, 8});
  ASSERT_TRUE(list.SaveToFile(name));
  IntList back;
  ASSERT_TRUE(back.LoadFromFile(name));
  EXPECT_EQ(back.Values(), (std::vector<int32_t>{7, 8}));
  // Opening a missing file raises EFileError rather than returning false.
  EXPECT_THROW(back.LoadFromFile(Path("absent.bin")), EFileError);
}

TEST(UsefulBaseListSorts, ReverseAndRemoveDuplicates) {
  IntList list;
  list.AddValues({1, 2, 3, 4});
  list.Sort(CompareInts);
  // Reversing keeps sorted true, even though the order is now descending.
  list.ReverseTheSort();
  EXPECT_EQ(list.Values(), (std::vector<int32_t>{4, 3, 2, 1}));
  EXPECT_TRUE(list.sorted);

  IntList dups;
  dups.AddValues({1, 1, 1, 2, 3, 3});
  // A run of three equal neighbours keeps its first item.
  dups.RemoveDuplicates();
  EXPECT_EQ(dups.Values(), (std::vector<int32_t>{1, 2, 3}));
  IntList apart;
  apart.AddValues({1, 2, 1});
  // Only neighbours are compared, so the separated 1s both stay.
  apart.RemoveDuplicates();
  EXPECT_EQ(apart.Values(), (std::vector<int32_t>{1, 2, 1}));

  // The base comparison finds no two items equal.
  TUsefulBaseListSorts plain(TUsefulBaseListObjectClass::Of<IntItem>());
  plain.Add(new IntItem);
  plain.Add(new IntItem);
  // The base ComparedValues returns -1 for every pair, so both items stay.
  plain.RemoveDuplicates();
  EXPECT_EQ(plain.Count(), 2);
}

}  // namespace
}  // namespace vx
