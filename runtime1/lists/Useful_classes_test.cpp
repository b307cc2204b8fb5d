/*
 * Tests the typed lists built on the persistent bases. It checks each item encoding against golden
 * bytes with a save, read and save round trip, header-only lists whose items carry no bytes, and
 * bad string data. It exercises the longint list's sorted insert, binary search, freed holes and
 * block transfer, then cursors, tuple sorts with field selectors, the standalone comparison
 * functions and byte divisions. The rest covers search-word notation and the string lists that
 * attach values to their lines. Golden, Bytes and Fill come from the shared test support, and each
 * test builds its own lists.
 */
#include "runtime1/lists/Useful_classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/Exception.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/lists/List_test_support.h"

namespace vx {
namespace {

using testing::Bytes;
using testing::Fill;
using testing::Golden;

std::vector<int32_t> Values(const TVXLongintList& list) {
  std::vector<int32_t> out;
  // GetAValue gives -1 for a freed entry, so holes show up as -1 in the result.
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetAValue(i));
  return out;
}

// Saves the list, checks the bytes, reads them into `fresh` and saves that
// again: the bytes must come back unchanged.
void ExpectGoldenRoundTrip(TUsefulBaseList& list, TUsefulBaseList& fresh, const char* golden) {
  TMemoryStream saved;
  ASSERT_TRUE(list.SaveToStream(saved)) << golden;
  EXPECT_EQ(Bytes(saved), Golden(golden)) << golden;
  saved.SetPosition(0);
  ASSERT_TRUE(fresh.ReadFromStream(saved)) << golden;
  // Reading must consume every saved byte, with nothing left over.
  EXPECT_EQ(saved.Position(), saved.Size()) << golden;
  TMemoryStream again;
  ASSERT_TRUE(fresh.SaveToStream(again)) << golden;
  // Saving the read copy must reproduce the golden bytes, so reading and saving are inverses for
  // this encoding.
  EXPECT_EQ(Bytes(again), Golden(golden)) << golden;
}

TEST(TypedListStreams, EveryItemEncodingMatchesGoldenBytes) {
  {
    TCardinalList a, b;
    a.AddOne(4294967295u);
    a.AddOne(1);
    // The sort is unsigned, so 4294967295 ends up after 1, and the flag byte carries sorted to the
    // copy.
    a.SortAscendingDefault();
    ExpectGoldenRoundTrip(a, b, "cardinal_sorted");
    EXPECT_EQ(b.GetAValue(1), 4294967295u);
    EXPECT_TRUE(b.sorted);
  }
  {
    TVXInt64List a, b;
    a.AddOne(-2);
    // A value beyond 32 bits must survive the encoding.
    a.AddOne(int64_t{1} << 40);
    ExpectGoldenRoundTrip(a, b, "int64_list");
    EXPECT_EQ(b.GetAValue(1), int64_t{1} << 40);
  }
  {
    TIntegerAndSingleList a, b;
    a.AddOne({7, 1.5f});
    a.AddOne({-1, -0.25f});
    ExpectGoldenRoundTrip(a, b, "integer_and_single");
    EXPECT_EQ(b.GetOne(1).s, -0.25f);
  }
  {
    TCardinalAndFreqList a, b;
    // On an empty list, AddOneOrIncFreq adds the pair as given.
    a.AddOneOrIncFreq({9, -3});
    ExpectGoldenRoundTrip(a, b, "cardinal_and_freq");
  }
  {
    TIntegerAnd3CardinalsList a, b;
    a.AddOne({5, {1, 2, 4000000000u}});
    ExpectGoldenRoundTrip(a, b, "integer_and_3_cardinals");
  }
  {
    TStringColumnAndColourList a, b;
    // A non-ASCII character must survive the UTF-16 string encoding.
    a.AddOne({2, 0x1FFFFFFF, u"h\u00e9"});
    ExpectGoldenRoundTrip(a, b, "string_column_colour");
    EXPECT_EQ(b.GetAString(0), u"h\u00e9");
  }
  {
    T2StringsAnd2IntegersList a, b;
    // An empty second string round-trips as well.
    a.AddOne({1, -2, u"a", u""});
    ExpectGoldenRoundTrip(a, b, "two_strings_two_integers");
    EXPECT_EQ(b.GetTwoStringsAndInt(0).s1, u"a");
  }
  {
    TVXLongintList a, b;
    a.AddOne(5);
    a.AddOne(-1);
    ExpectGoldenRoundTrip(a, b, "longint_5_m1");
  }
}

TEST(TypedListStreams, ItemsWithoutEncodingSaveOnlyTheHeader) {
  // T2LongintList items save nothing but the header, so the copy has ten items whose fields are
  // all zero.
  T2LongintList pairs, back;
  for (int i = 0; i < 10; ++i) pairs.AddOne({i, i});
  ExpectGoldenRoundTrip(pairs, back, "two_longint_10");
  ASSERT_EQ(back.Count(), 10);
  EXPECT_EQ(back.GetADouble(9).long0, 0);
  EXPECT_EQ(back.GetADouble(9).long1, 0);

  TWordFreqAndSourceNumList words, wordsBack;
  words.AddOne({u"a", 1, 1});
  words.AddOne({u"b", 2, 2});
  words.SortOnFreqs();
  ExpectGoldenRoundTrip(words, wordsBack, "word_freq_source_2");

  TDoublePointerList pointers, pointersBack;
  int x = 0;
  // Pointer pairs are not saved either; only the count crosses the stream.
  for (int i = 0; i < 3; ++i) pointers.AddOne({&x, &x});
  ExpectGoldenRoundTrip(pointers, pointersBack, "double_pointer_3");
}

TEST(TypedListStreams, StringItemsFailCleanlyOnBadData) {
  // A column-and-colour item whose string claims more than the stream holds.
  std::string bytes = std::string("\x02\x00\x00\x00", 4) + std::string(8, '\0') + std::string("\x10\x27\x00\x00", 4) +
                      std::string(12, '\0');
  TStringColumnAndColourList list;
  TMemoryStream s;
  Fill(s, bytes);
  // The second item's string claims more than the stream holds: the result is false, both items
  // still exist, and the second string stays empty.
  EXPECT_FALSE(list.ReadFromStream(s));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetAString(1), u"");

  // Two strings and two integers: the eight-byte head cut short gives false;
  // a bad string length raises the file read error.
  T2StringsAnd2IntegersHolder holder;
  TMemoryStream shortHead;
  Fill(shortHead, std::string(6, '\0'));
  // A head cut short returns false rather than raising.
  EXPECT_FALSE(holder.ReadFromStream(shortHead));
  Fill(s, std::string(8, '\0') + std::string("\xFF\xFF\xFF\xFF", 4) + std::string(8, '\0'));
  // A bad string length raises an Exception instead of returning false.
  EXPECT_THROW(holder.ReadFromStream(s), Exception);
}

TEST(TVXLongintList, SortedAddOneKeepsOrderAndUnsortedAppends) {
  TVXLongintList list;
  for (int32_t v : {5, 1, 3}) list.AddOne(v);
  // Before sorting, AddOne appends.
  EXPECT_EQ(Values(list), (std::vector<int32_t>{5, 1, 3}));
  list.SortAscendingDefault();
  // Once sorted, AddOne inserts in order: 2 goes between 1 and 3.
  list.AddOne(2);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{1, 2, 3, 5}));
  EXPECT_EQ(list.AddOne(3), 2);  // before the equal value
  EXPECT_EQ(Values(list), (std::vector<int32_t>{1, 2, 3, 3, 5}));
  list.AddOne(9);
  // Values beyond both ends go to the ends, and the list stays marked sorted.
  list.AddOne(-4);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{-4, 1, 2, 3, 3, 5, 9}));
  EXPECT_TRUE(list.sorted);

  TVXLongintList odd;
  for (int32_t v : {1, 3, 5}) odd.AddOne(v);
  odd.SortAscendingDefault();
  EXPECT_EQ(odd.Find(4), -1);
  // A missed Find leaves nearest at 2, the index of 5, which is where 4 belongs.
  EXPECT_EQ(odd.nearest, 2);
  odd.AddOne(4);
  EXPECT_EQ(Values(odd), (std::vector<int32_t>{1, 3, 4, 5}));

  TVXLongintList empty;
  empty.SortAscendingDefault();
  EXPECT_EQ(empty.Find(1), -1);
  // In an empty sorted list, Find sets nearest to -1 and AddOne still inserts.
  EXPECT_EQ(empty.nearest, -1);
  empty.AddOne(1);
  EXPECT_EQ(Values(empty), (std::vector<int32_t>{1}));
}

TEST(TVXLongintList, GettersAndSearches) {
  TVXLongintList list;
  for (int32_t v : {7, 8, 9}) list.AddOne(v);
  // An index past the end gives -1, while a negative index raises EListError.
  EXPECT_EQ(list.GetAValue(3), -1);
  EXPECT_THROW(list.GetAValue(-1), EListError);
  EXPECT_EQ(list.IndexOf(9), 2);  // scan of an unsorted list
  EXPECT_EQ(list.IndexOf(4), -1);
  int yields = 0;
  AYieldProcessProc = [&] { ++yields; };
  list.IndexOf(9);
  // Scanning an unsorted list yields once per entry visited, and 9 is the third.
  EXPECT_EQ(yields, 3);
  AYieldProcessProc = nullptr;
  list.InsertOne(0, 6);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{6, 7, 8, 9}));
  // ComparedValues gives -1 when the first value is smaller, and raises for an index past the end.
  EXPECT_EQ(list.ComparedValues(0, 1), -1);
  EXPECT_THROW(list.ComparedValues(0, 4), EListError);
}

TEST(TVXLongintList, FreedEntriesCountAsAbsent) {
  TVXLongintList list;
  for (int32_t v : {10, 20, 30, 40, 50}) list.AddOne(v);
  list.SortAscendingDefault();
  // FindAndFree returns the index and leaves a nil there; Count stays 5.
  EXPECT_EQ(list.FindAndFree(30), 2);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_FALSE(list.IndexAssignedOK(2));
  EXPECT_EQ(list.GetAValue(2), -1);
  // The binary search steps over the hole.
  EXPECT_EQ(list.Find(30), -1);
  EXPECT_EQ(list.Find(40), 3);
  EXPECT_EQ(list.Find(20), 1);
  list.AddOne(35);
  // 35 lands after the hole and before 40.
  EXPECT_EQ(Values(list), (std::vector<int32_t>{10, 20, -1, 35, 40, 50}));
  TMemoryStream s;
  ASSERT_TRUE(list.SaveToStream(s));
  s.SetPosition(0);
  TVXLongintList back;
  ASSERT_TRUE(back.ReadFromStream(s));
  // Saving skips the hole, so the copy holds five values.
  EXPECT_EQ(Values(back), (std::vector<int32_t>{10, 20, 35, 40, 50}));
  list.RemoveDuplicates();
  // RemoveDuplicates packs the hole away.
  EXPECT_EQ(Values(list), (std::vector<int32_t>{10, 20, 35, 40, 50}));
}

// Longint lists move their items through the stream in blocks; across block
// edges, with a short stream and with an item of a derived class the bytes
// and results must be those of item-by-item transfer.
TEST(TVXLongintList, BlockTransferKeepsItemByItemResults) {
  // 70000 items span three blocks of up to 32768 items.
  constexpr int n = 70000;  // more than two blocks
  TVXLongintList list;
  for (int i = 0; i < n; ++i) list.AddOne(i * 7 - 1000);
  // A derived holder fails the exact-type test, so the block path saves it through its own
  // SaveToStream, which writes data plus one.
  class Derived : public TLongIntHolder {
   public:
    bool SaveToStream(TStream& stream) override { return WriteLittleEndian<int32_t>(stream, data + 1); }
  };
  list.FreeAndNilOne(40000);
  // The derived item takes slot 40000, and its data of 0 saves as 1.
  list.SetItems(40000, new Derived());  // saved as 1 by its own encoding
  TMemoryStream saved;
  ASSERT_TRUE(list.SaveToStream(saved));
  // 5 header bytes (count and flag) plus 4 per item; the derived item takes the same 4 bytes.
  ASSERT_EQ(saved.Size(), 5 + 4 * int64_t{n});
  saved.SetPosition(0);
  TVXLongintList back;
  ASSERT_TRUE(back.ReadFromStream(saved));
  ASSERT_EQ(back.Count(), n);
  // These indices sit on both sides of the block edges at 32768 and 65536 and around the derived
  // slot.
  for (int i : {0, 32767, 32768, 39999, 40001, 65535, 65536, n - 1}) EXPECT_EQ(back.GetAValue(i), i * 7 - 1000) << i;
  // The reader builds plain holders, so slot 40000 reads back the saved 1.
  EXPECT_EQ(back.GetAValue(40000), 1);

  // 50000 whole items and half of the next: all n are created, the rest zero.
  saved.SetSize(5 + 4 * 50000 + 2);
  saved.SetPosition(5);
  TVXLongintList cut;
  // The first batch of 32768 is full; the second asks for 32768 but gets 17232 whole items, so the
  // result is false.
  EXPECT_FALSE(cut.LoadTheInstances(saved, n));
  // The partial bytes are consumed too, leaving the stream at its end.
  EXPECT_EQ(saved.Position(), saved.Size());
  ASSERT_EQ(cut.Count(), n);
  EXPECT_EQ(cut.GetAValue(49999), 49999 * 7 - 1000);
  EXPECT_EQ(cut.GetAValue(50000), 0);
  // Items after the short read are created but unread, so they hold 0.
  EXPECT_EQ(cut.GetAValue(n - 1), 0);
}

TEST(TVXActiveLongintList, CurrentFollowsFreeing) {
  TVXActiveLongintList list;
  // Each add sets current to the new last index, 2.
  for (int32_t v : {10, 20, 30}) list.AddOneAndSetCountCurrent(v);
  EXPECT_EQ(list.GetCurrentItem(), 2);
  EXPECT_EQ(list.CurrentItemValue(), 30);
  list.SetCurrentItem(0);
  EXPECT_EQ(list.FindAndFree(10), 0);
  // With current at 0, freeing value 10 leaves current at 2.
  EXPECT_EQ(list.GetCurrentItem(), 2);
  list.SetCurrentItem(2);
  EXPECT_EQ(list.FindAndFree(30), 2);
  // Freeing the current last entry moves current back to 1, whose value is 20.
  EXPECT_EQ(list.GetCurrentItem(), 1);
  EXPECT_EQ(list.CurrentItemValue(), 20);
  list.SetCurrentItem(5);
  // A current index outside the list gives the value -1.
  EXPECT_EQ(list.CurrentItemValue(), -1);
  list.Clear();
  // Clear resets current to -1.
  EXPECT_EQ(list.GetCurrentItem(), -1);
}

TEST(SingleValueLists, CardinalAndInt64Differences) {
  TCardinalList cards;
  for (uint32_t v : {5u, 1u, 3u}) cards.AddOne(v);
  cards.SortAscendingDefault();
  cards.AddOne(2);  // appends even when sorted
  EXPECT_EQ(cards.GetAValue(3), 2u);
  // An index past the end gives 0 for the cardinal list.
  EXPECT_EQ(cards.GetAValue(4), 0u);
  cards.nearest = 77;
  EXPECT_EQ(cards.Find(3), 1);
  // Cardinal Find returns the index without touching nearest.
  EXPECT_EQ(cards.nearest, 77);  // untouched

  TVXInt64List big;
  for (int64_t v : {int64_t{1} << 40, int64_t{-5}, int64_t{7}}) big.AddOne(v);
  big.SortAscendingDefault();
  big.AddOne(8);
  // Unlike the cardinal list, the sorted int64 list inserts: 8 lands between 7 and 2^40.
  EXPECT_EQ(big.GetAValue(2), 8);
  EXPECT_EQ(big.FindInSorted(int64_t{1} << 40), 3);
  // A negative index gives -1 here rather than raising.
  EXPECT_EQ(big.GetAValue(-1), -1);
  EXPECT_EQ(big.IndexOf(7), 1);
}

TEST(TCardinalAndFreqList, CountsOccurrences) {
  for (bool sortedFirst : {false, true}) {
    TCardinalAndFreqList list;
    if (sortedFirst) list.SortOnCardinals();
    list.AddOneOrIncFreq({7, 5});
    // A repeated cardinal raises its frequency by one, not by the frequency passed in: 5 becomes
    // 6.
    list.AddOneOrIncFreq({7, 5});
    list.AddOneOrIncFreq({3, 1});
    list.AddOneOrIncFreq({9, 2});
    ASSERT_EQ(list.Count(), 3);
    const int at7 = list.IndexOf(7);
    EXPECT_EQ(list.GetACardAndFreq(at7).f, 6);
    if (sortedFirst) {
      // Starting sorted keeps the cardinals in order: 3, 7, 9.
      EXPECT_EQ(list.GetACardAndFreq(0).c, 3u);
      EXPECT_EQ(list.GetACardAndFreq(2).c, 9u);
    }
  }
  TCardinalAndFreqList list;
  list.AddOneOrIncFreq({1, 4});
  list.AddOneOrIncFreq({2, 9});
  list.AddOneOrIncFreq({3, 1});
  list.SortOnFrequencies(true);
  // With true, the highest frequency comes first; with false, the lowest does.
  EXPECT_EQ(list.GetACardAndFreq(0).c, 2u);
  list.SortOnFrequencies(false);
  EXPECT_EQ(list.GetACardAndFreq(0).c, 3u);
  EXPECT_TRUE(list.SetACardAndFreq(0, {8, 8}));
  EXPECT_FALSE(list.SetACardAndFreq(3, {8, 8}));
  // The set fails past the end, and the get there gives a zero cardinal.
  EXPECT_EQ(list.GetACardAndFreq(3).c, 0u);
}

TEST(TupleLists, MultiKeySortsAndSelectors) {
  T3LongintList three;
  three.AddOne({1, 2, 9});
  three.AddOne({0, 5, 1});
  three.AddOne({3, 1, 9});
  three.AddOne({2, 5, 0});
  auto order = [&] {
    std::vector<int32_t> out;
    // Packs each triple into one number for comparison: {1,2,9} becomes 129.
    for (int i = 0; i < three.Count(); ++i) out.push_back(three.GetATriple(i).long0 * 100 + three.GetATriple(i).long1 * 10 + three.GetATriple(i).long2);
    return out;
  };
  three.TripleSort(t3_long2, t3_long0, t3_long1);
  // Sorting by long2 gives 0, 1, then the two 9s ordered by long0: 250, 51, 129, 319.
  EXPECT_EQ(order(), (std::vector<int32_t>{250, 51, 129, 319}));
  three.TripleSort(t3_long1, t3_long0, t3_long1);  // by long1, then long0
  EXPECT_EQ(order(), (std::vector<int32_t>{319, 129, 51, 250}));
  three.TripleSort(t3_long2, t3_long2, t3_long0);  // equal first keys: by long2, then long0
  EXPECT_EQ(order(), (std::vector<int32_t>{250, 51, 129, 319}));
  std::vector<int32_t> before = order();
  three.TripleSort(t3_long0, t3_long1, static_cast<T3LongintSort>(7));
  EXPECT_EQ(order(), before);  // a selector out of range does nothing
  // LongIndexOf returns the first index whose chosen field matches, and -1 for a selector out of
  // range.
  EXPECT_EQ(three.LongIndexOf(5, t3_long1), 0);
  EXPECT_EQ(three.LongIndexOf(9, t3_long2), 2);
  EXPECT_EQ(three.LongIndexOf(5, static_cast<T3LongintSort>(3)), -1);

  T4LongintList four;
  four.AddOne({0, 2, 0, 1});
  four.AddOne({0, 1, 0, 1});
  four.AddOne({0, 3, 0, 0});
  four.TripleSort(t4_long3, t4_long3, t4_long1);
  // long3 first puts {0,3,0,0} ahead, then long1 breaks the tie between the two 1s.
  EXPECT_EQ(four.GetAQuad(0).long1, 3);
  EXPECT_EQ(four.GetAQuad(1).long1, 1);
  EXPECT_EQ(four.GetAQuad(2).long1, 2);
  EXPECT_TRUE(four.sorted);
  // An index past the end gives -1 in every field.
  EXPECT_EQ(four.GetAQuad(3).long3, -1);

  T2LongintList two;
  two.AddOne({1, 2});
  two.AddOne({3, 4});
  // TotalOf sums the chosen field (2 + 4), and a bad selector gives 0.
  EXPECT_EQ(two.TotalOf(t2_long1), 6);
  EXPECT_EQ(two.TotalOf(static_cast<T2LongintSort>(2)), 0);
  EXPECT_EQ(two.GetADouble(5).long0, -1);
  EXPECT_EQ(two.GetADouble(5).long1, -1);
  two.IncOne(0, t2_long0);
  two.AddToOneFreq(1, INT32_MAX, t2_long1);  // wraps instead of overflowing
  // IncOne adds one to long0 of entry 0, making 2.
  EXPECT_EQ(two.GetADouble(0).long0, 2);
  // 4 plus INT32_MAX wraps to INT32_MIN + 3.
  EXPECT_EQ(two.GetADouble(1).long1, INT32_MIN + 3);
  two.DoubleSort(t2_long1, t2_long0);
  // Ascending long1 puts the wrapped negative value first, so long0 is 3.
  EXPECT_EQ(two.GetADouble(0).long0, 3);
  EXPECT_FALSE(two.SetADouble(2, {0, 0}));
}

TEST(TWordFreqAndSourceNumList, CursorAndFrequencies) {
  TWordFreqAndSourceNumList list;
  list.AddOne({u"only", 4, 2});
  EXPECT_EQ(list.GetNext().w, u"only");
  EXPECT_EQ(list.GetNext().w, u"");
  EXPECT_EQ(list.GetNext().f, 0);
  // Reading past the end gives an empty word and frequency 0, but the cursor still advances to 3.
  EXPECT_EQ(list.this_, 3);
  list.AddOne({u"more", 9, 1});
  list.AddOne({u"less", -3, 1});
  // The highest frequency is 9, and the negative one does not disturb it.
  EXPECT_EQ(list.HighestFrequency(), 9);
  list.SortOnFreqs();
  EXPECT_EQ(list.GetOne(0).w, u"more");
  // SortOnFreqs orders by frequency, highest first.
  EXPECT_EQ(list.GetOne(2).w, u"less");
  EXPECT_EQ(list.GetOne(-1).w, u"");
  list.Clear();
  EXPECT_EQ(list.this_, 0);
  // Clear resets the cursor and the highest frequency.
  EXPECT_EQ(list.HighestFrequency(), 0);
}

TEST(RecordLists, NeutralValuesForBadIndices) {
  TStringColumnAndColourList row;
  row.AddOne({3, 0xFF, u"x"});
  // Bad indices give neutral results: -1 for numbers, an empty string, and false from setters.
  EXPECT_EQ(row.GetATrueColumn(1), -1);
  EXPECT_EQ(row.GetABackgroundColour(-1), -1);
  EXPECT_EQ(row.GetAString(1), u"");
  EXPECT_FALSE(row.SetAString(1, u"y"));
  EXPECT_TRUE(row.SetATrueColumn(0, 8));
  EXPECT_EQ(row.IndexOfTrueColumn(8), 0);
  EXPECT_EQ(row.IndexOfTrueColumn(3), -1);

  TDoublePointerList pointers;
  int a = 0, b = 0;
  pointers.AddOne({&a, &b});
  T2_Pointer got{nullptr, nullptr};
  EXPECT_FALSE(pointers.GetADoublePointer(1, got));
  // A failed get leaves the output record untouched.
  EXPECT_EQ(got.p1, nullptr);
  EXPECT_TRUE(pointers.GetADoublePointer(0, got));
  EXPECT_EQ(got.p2, &b);

  TIntegerAnd3CardinalsList cards;
  cards.AddOne({-1, {0, 0, 0}});  // as unsigned, -1 is the largest
  cards.AddOne({5, {0, 0, 0}});
  cards.SortAscendingDefault();
  TIntegerAnd3CardinalsRec rec;
  ASSERT_TRUE(cards.GetAValue(0, rec));
  // The ascending sort treats the frequency as unsigned, so 5 comes before -1.
  EXPECT_EQ(rec.freq, 5);
  EXPECT_FALSE(cards.SetAFreq(2, 1));
}

TEST(TSmallintList, BareValuesWithoutCount) {
  TSmallintList list;
  list.AddOne(1);
  list.AddOne(-2);
  TMemoryStream s;
  ASSERT_TRUE(list.SaveToStream(s));
  EXPECT_EQ(Bytes(s), Golden("smallint_values"));
  s.SetPosition(0);
  TSmallintList back;
  // A count of 0 reads nothing and returns true.
  EXPECT_TRUE(back.ReadFromStream(0, s));
  EXPECT_EQ(back.Count(), 0);
  ASSERT_TRUE(back.ReadFromStream(2, s));
  EXPECT_EQ(back.GetAValue(1), -2);
  // A count taken as 16 bits: 65537 reads one value.
  s.SetPosition(0);
  TSmallintList wrapped;
  EXPECT_TRUE(wrapped.ReadFromStream(65537, s));
  EXPECT_EQ(wrapped.Count(), 1);
  // The stream ends early: false, and no half value is appended (a short
  // read is reported, a choice of ours).
  TSmallintList cut;
  Fill(s, std::string("\x05\x00\x07", 3));
  EXPECT_FALSE(cut.ReadFromStream(2, s));
  // The second value is cut short: false, with only the first value appended.
  EXPECT_EQ(cut.Count(), 1);
}

TEST(Comparisons, OrdersAndSigns) {
  EXPECT_EQ(CompareLongints(-1, 1), -1);
  EXPECT_EQ(CompareCardinals(0xFFFFFFFFu, 1), 1);
  EXPECT_EQ(CompareInt64s(int64_t{1} << 40, 1), 1);
  EXPECT_EQ(Compare16BitWords(0xFFFF, 1), 1);
  EXPECT_EQ(CompareChars(u'a', u'b'), -1);
  EXPECT_EQ(CompareBytes(200, 200), 0);
  EXPECT_EQ(CompareSingles(2.0f, 1.0f), 1);
  // A NaN compares equal to 1.
  EXPECT_EQ(CompareSingles(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0);
  EXPECT_EQ(CompareDates(45000.5, 45000.0), -1);  // the later first
  // Julian dates also order the later value first.
  EXPECT_EQ(CompareJulianDates(1.0, 2.0), 1);
  EXPECT_EQ(Compare2Strings(u"abc", u"abd"), -1);
  EXPECT_EQ(Compare2Strings(u"B", u"a"), -1);  // ordinal: capitals first
  EXPECT_EQ(Compare2Strings(u"ab", u"ab"), 0);
  // The result is the difference of the first differing code units.
  EXPECT_EQ(CrudeStringComparison(u"abc", u"abz"), u'c' - u'z');
  EXPECT_EQ(CrudeStringComparison(std::u16string(u"ab\0x", 4), u"ab"), 0);  // stops at the first 0
  // When the second string ends first, the result is the first string's next code unit.
  EXPECT_EQ(CrudeStringComparison(u"abc", u"ab"), u'c');
  EXPECT_EQ(CompareIntAnd3CardinalsFreq({-1, {}}, {1, {}}), 1);  // unsigned
  EXPECT_EQ(CompareIntAnd2CardinalsFreq({-1, {}}, {1, {}}), -1);  // signed
  // Only the second cardinal is compared: 5 against 4.
  EXPECT_EQ(Compare2CardinalsCard2({0, 5}, {9, 4}), 1);
  T2_longint_rec x{1, 2}, y{3, 4};
  ExchangeTwoDoubleLongintRecs(x, y);
  // The two records swap entirely.
  EXPECT_EQ(x.long0, 3);
  EXPECT_EQ(y.long1, 2);
}

TEST(Comparisons, LocaleComparisonsThroughTheCollator) {
  const uint32_t english = 0x0409;
  EXPECT_EQ(ComparePWidechar(english, u"apple", u"Banana"), -1);  // not ordinal: a < B
  EXPECT_EQ(ComparePWidechar(english, u"b", u"a"), 1);
  EXPECT_EQ(ComparePWidechar(english, u"Abc", u"abc"), 1);  // case counts by default
  // my_default_sort holds the comparison flags used by default; it is reset so later tests compare
  // with case again.
  my_default_sort = NORM_IGNORECASE;
  EXPECT_EQ(ComparePWidechar(english, u"Abc", u"abc"), 0);
  my_default_sort = 0;
  EXPECT_EQ(ComparePWidechar(0x7FFF, u"a", u"b"), -2);  // no such locale
  // A null string also gives -2.
  EXPECT_EQ(ComparePWidechar(english, nullptr, u"b"), -2);
  EXPECT_EQ(ComparePAnsichar(english, "caf\xE9", "cafe"), 1);  // windows-1252 e-acute after e
  // Here the locale is the last argument, after both strings.
  EXPECT_EQ(LCIDStringComparison(u"apple", u"Banana", english), -1);
}

TEST(ComputedByteDivisions, ExactCutsRoundingHalfToEven) {
  // The cuts are at 10/3 × k, rounded: 3.33, 6.67, 10 give 3, 7, 10.
  EXPECT_EQ(ComputedByteDivisions(10, 3), (std::vector<int64_t>{3, 7, 10}));
  EXPECT_EQ(ComputedByteDivisions(1, 2), (std::vector<int64_t>{0, 1}));  // 0.5 to even
  EXPECT_EQ(ComputedByteDivisions(3, 2), (std::vector<int64_t>{2, 3}));  // 1.5 to even
  // Negative totals mirror the positive cuts.
  EXPECT_EQ(ComputedByteDivisions(-10, 3), (std::vector<int64_t>{-3, -7, -10}));
  EXPECT_TRUE(ComputedByteDivisions(10, 0).empty());
  // A divisor of zero or less gives no cuts.
  EXPECT_TRUE(ComputedByteDivisions(10, -1).empty());
  // A single-precision step would lose bytes here; the cuts must reach the
  // total exactly and differ by the floor or ceiling of Total / N.
  const int64_t total = 10000000007;
  const std::vector<int64_t> cuts = ComputedByteDivisions(total, 7);
  ASSERT_EQ(cuts.size(), 7u);
  EXPECT_EQ(cuts.back(), total);
  int64_t previous = 0;
  for (int64_t cut : cuts) {
    EXPECT_GE(cut - previous, total / 7);
    EXPECT_LE(cut - previous, total / 7 + 1);
    previous = cut;
  }
  // Even INT64_MAX ends exactly on its last cut.
  EXPECT_EQ(ComputedByteDivisions(INT64_MAX, 3).back(), INT64_MAX);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(SearchWordNotation, FlagsFromTypedWordsAndBack) {
  // A plain word gets both bounds.
  const TMySearchFlags both{myLeftBounded, myRightBounded};
  struct Case {
    const char16_t* typed;
    const char16_t* word;
    TMySearchFlags flags;
    bool roundTrips;
  };
  for (const Case& c : {
           Case{u"*ing", u"ing", {myRightBounded}, true},
           Case{u"walk*", u"walk", {myLeftBounded}, true},
           Case{u"*x*", u"x", {}, true},
           Case{u"==Rome==", u"Rome", {myLeftBounded, myRightBounded, myCaseIsSensitive}, true},
           Case{u"~the", u"the", {myLeftBounded, myRightBounded, mySW_To_Avoid}, false},
           Case{u"abc", u"abc", both, true},
           Case{u"=abc", u"=abc", both, true},
           Case{u"==a", u"==a", both, true},
           Case{u"*", u"", {myRightBounded}, false},
           Case{u"", u"", both, true},
       }) {
    std::u16string s = c.typed;
    const TMySearchFlags flags = FlagsFromSW(s);
    EXPECT_EQ(s, c.word) << Utf16ToUtf8(c.typed);
    EXPECT_EQ(flags.ToBits(), c.flags.ToBits()) << Utf16ToUtf8(c.typed);
    if (c.roundTrips) {
      // Only the cases marked to round-trip are rebuilt into their typed form.
      EXPECT_EQ(SWStringPlusFlags(s, flags), c.typed);
    }
  }
  EXPECT_EQ(SWStringPlusFlags(u"abc", {myLeftBounded, myRightBounded, myCaseIsSensitive}), u"==abc==");
  // With no flags, a star goes on each side.
  EXPECT_EQ(SWStringPlusFlags(u"abc", {}), u"*abc*");
}

TEST(SearchWordNotation, KeyPlusValue) {
  // Spaces around the key and value are trimmed.
  EXPECT_EQ(KeyOfKeyPlusValue(u" the = 20 "), u"the");
  EXPECT_EQ(ValueOfKeyPlusValue(u" the = 20 "), 20);
  EXPECT_EQ(KeyOfKeyPlusValue(u"the"), u"");
  // Text with no = gives an empty key and the value 0.
  EXPECT_EQ(ValueOfKeyPlusValue(u"the"), 0);
  // A value that is not a number gives 0.
  EXPECT_EQ(ValueOfKeyPlusValue(u"a=x"), 0);
  EXPECT_EQ(ValueOfKeyPlusValue(u"a=-3"), -3);
  EXPECT_EQ(ValueOfKeyPlusValue(u"a=b=4"), 0);  // the value starts after the first "="
}

class SimpleSearchFiles : public TempFolderTest {};

std::vector<std::u16string> Seeks(const TSimpleSearchlist& list) {
  std::vector<std::u16string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetAValue(i).seek);
  return out;
}

TEST_F(SimpleSearchFiles, LoadsWordsSkippingNotes) {
  TSimpleSearchSettings settings;
  DefaultSimpleSearchSettings(settings);
  EXPECT_EQ(settings.spare_wordcount_multiplier, 1000);
  EXPECT_EQ(settings.markup_search_span, 200);
  TSimpleSearchlist list(settings);
  // Lines starting with ; or //, and blank lines, add no words; words are split at commas and
  // upper-cased.
  ASSERT_TRUE(list.LoadFromFile(WriteBytes("a.txt", "; note\r\n//x\r\ncat, dog\r\n\r\n"), false));
  EXPECT_EQ(Seeks(list), (std::vector<std::u16string>{u"CAT", u"DOG"}));
  // A word without a count wants 1.
  EXPECT_EQ(list.GetAValue(0).n_wanted, 1);
  EXPECT_EQ(list.GetAValue(1).flags.ToBits(), (TMySearchFlags{myLeftBounded, myRightBounded}).ToBits());

  ASSERT_TRUE(list.LoadFromFile(WriteBytes("b.txt", "cat,\ngo -> went, gone\n==Rome==, walk*\n"), false));
  // A second load replaces the first words. The trailing comma adds an empty word, the -> splits
  // like a comma, ==Rome== keeps its case, and the star is stripped into flags.
  EXPECT_EQ(Seeks(list), (std::vector<std::u16string>{u"CAT", u"", u"GO", u"WENT", u"GONE", u"Rome", u"WALK"}));
  EXPECT_EQ(list.GetATypedInSW(5), u"==Rome==");
  EXPECT_EQ(list.GetATypedInSW(6), u"WALK*");
  // GetATypedInSW rebuilds the typed form and gives an empty string past the end.
  EXPECT_EQ(list.GetATypedInSW(7), u"");
  EXPECT_EQ(list.AsText(u" "), u"CAT  GO WENT GONE Rome WALK");  // the empty word still gets a separator

  // UTF-8 with its mark; upper-casing is per code unit.
  ASSERT_TRUE(list.LoadFromFile(WriteBytes("c.txt", "\xEF\xBB\xBF" "caf\xC3\xA9=3, the=20, x"), true));
  EXPECT_EQ(Seeks(list), (std::vector<std::u16string>{u"CAF\u00c9", u"THE", u""}));
  EXPECT_EQ(list.GetAValue(0).n_wanted, 3);
  EXPECT_EQ(list.GetAValue(1).n_wanted, 20);
  // The one-letter word x comes back as an empty seek that wants 1.
  EXPECT_EQ(list.GetAValue(2).n_wanted, 1);

  TSimpleSearchlist copy(TSimpleSearchSettings{1, 2});
  // AddAll returns the number of words copied and takes the source's settings.
  EXPECT_EQ(copy.AddAll(list), 3);
  EXPECT_EQ(copy.Settings.markup_search_span, 200);
  EXPECT_EQ(copy.GetAValue(1).seek, u"THE");

  EXPECT_FALSE(list.LoadFromFile(Path("absent.txt"), false));
  // A missing file returns false and leaves the list empty.
  EXPECT_EQ(list.Count(), 0);
}

TEST(ValuedStringLists, LongintTextAndOrder) {
  TStringListWithALongint list;
  list.SetTextStr(u"the\t57\r\na\tx\n\tlead\t3\nplain");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], u"the");
  // A tab splits the line from its number.
  EXPECT_EQ(list.GetOne(0), 57);
  EXPECT_EQ(list[1], u"a\tx");
  // A line without a valid number gets -1.
  EXPECT_EQ(list.GetOne(1), -1);
  EXPECT_EQ(list[2], u"\tlead\t3");  // a tab at the start: the whole line
  EXPECT_EQ(list.GetOne(3), -1);
  // Past the end, GetOne gives 0.
  EXPECT_EQ(list.GetOne(4), 0);
  EXPECT_EQ(list.HighestFrequency(), 57);
  list.SetOne(3, 60);
  // SortOnFreq puts the highest value first, so plain with 60 leads.
  list.SortOnFreq();
  EXPECT_EQ(list[0], u"plain");
  EXPECT_EQ(list.GetOne(1), 57);
  list.Delete(0);  // frees its holder
  EXPECT_EQ(list.Count(), 3);
  EXPECT_THROW(list.Delete(3), EListError);
  // SetTextStr replaces all earlier lines.
  list.SetTextStr(u"b\t1");
  EXPECT_EQ(list.Count(), 1);
}

TEST(ValuedStringLists, PairCountsAddAndSort) {
  TStringListWith2LongintList list;
  EXPECT_EQ(list.AddOrIncOne(u"a", {1, 1}), 0);
  EXPECT_EQ(list.AddOrIncOne(u"b", {1, 5}), 1);
  // Adding an existing string returns its index and adds the pair to its values: long0 becomes 2.
  EXPECT_EQ(list.AddOrIncOne(u"a", {1, 0}), 0);
  list.IncOne(1, t2_long0);
  // IncOne makes b's long0 2 as well.
  list.AddToOneFreq(2, 9, t2_long0);  // out of range: nothing
  EXPECT_EQ(list.GetOne(0).long0, 2);
  EXPECT_EQ(list.GetOne(1).long0, 2);
  // Both long0 values are 2, and Repeateds gives 2; for long1 the values are 1 and 5, and it gives
  // 1.
  EXPECT_EQ(list.Repeateds(t2_long0), 2);
  EXPECT_EQ(list.Repeateds(t2_long1), 1);
  list.AddOne(u"c", {3, 0});
  list.SortOnFreq();  // long0 descending, then long1 ascending
  EXPECT_EQ(list[0], u"c");
  EXPECT_EQ(list[1], u"a");
  EXPECT_EQ(list[2], u"b");
  list.Delete(1);
  // With a deleted, b moves to index 1 and keeps long1 5.
  EXPECT_EQ(list.GetOne(1).long1, 5);
}

TEST(ValuedStringLists, LinesAddedWithoutAHolderCountAsZero) {
  // Lines that came in through the inherited Add or SetText have no holder.
  TStringListWith2LongintList pairs;
  pairs.AddOne(u"b", {3, 2});
  pairs.Add(u"plain");
  pairs.AddOne(u"a", {3, 1});
  // The line without a holder is not counted.
  EXPECT_EQ(pairs.Repeateds(t2_long0), 2);
  EXPECT_EQ(pairs.Repeateds(t2_long1), 1);
  pairs.SortOnFreq();
  // Both 3s lead, ordered by long1, and the plain line sorts as zeros.
  EXPECT_EQ(pairs[0] + u"," + pairs[1] + u"," + pairs[2], u"a,b,plain");

  TFolderEfficientFileStringlist files;
  TMySimpleSearchRec rec;
  rec.ShortName = u"big";
  rec.Size = 9;
  // AddOne with a folder and record stores the short name in files.
  files.AddOne(u"/f/", rec);
  files.files.Add(u"bare");
  rec.ShortName = u"small";
  rec.Size = 1;
  files.AddOne(u"/f/", rec);
  files.DoASort(ss_size, ss_none, true);  // the bare line sorts as size 0
  EXPECT_EQ(files.files[0] + u"," + files.files[1] + u"," + files.files[2], u"bare,small,big");
}

TEST(ValuedStringLists, IntAndSingleSorts) {
  struct Case {
    std::function<void(TStringListWithIntAndSingle&)> sort;
    const char16_t* order;
  };
  // a: (1, 2.0)  b: (1, 3.0)  c: (2, 2.0)  d: (0, 3.0)
  for (const Case& c : {Case{[](auto& l) { l.SortOnInt(true); }, u"dbac"},
                        Case{[](auto& l) { l.SortOnInt(false); }, u"cabd"},
                        Case{[](auto& l) { l.SortOnSingle(true); }, u"cabd"},
                        Case{[](auto& l) { l.SortOnSingle(false); }, u"dbac"},
                        Case{[](auto& l) { l.SortOnStrings(true); }, u"dcba"},
                        Case{[](auto& l) { l.SortOnStrings(false); }, u"abcd"}}) {
    TStringListWithIntAndSingle list;
    list.AddOne(u"b", {1, 3.0f});
    list.AddOne(u"d", {0, 3.0f});
    list.AddOne(u"a", {1, 2.0f});
    list.AddOne(u"c", {2, 2.0f});
    // Each true and false pair gives mirror orders; ties on one field fall to the other, and true
    // puts strings in reverse alphabetical order.
    c.sort(list);
    std::u16string order;
    for (int i = 0; i < list.Count(); ++i) order += list[i];
    EXPECT_EQ(order, c.order);
  }
  TStringListWithASingle singles;
  singles.AddOne(u"low", 0.5f);
  singles.AddOne(u"high", 2.5f);
  singles.SortOnFreq();
  // SortOnFreq puts the larger single first.
  EXPECT_EQ(singles[0], u"high");
  // Past the end, GetOne gives 0.
  EXPECT_EQ(singles.GetOne(9), 0.0f);
}

TEST(ValuedStringLists, FreqPointersSortByNumberThenString) {
  TStringListWithFreqPointers list;
  list.AddObject(u"b", reinterpret_cast<void*>(intptr_t{3}));
  list.AddObject(u"a", reinterpret_cast<void*>(intptr_t{3}));
  list.AddObject(u"c", reinterpret_cast<void*>(intptr_t{-1}));
  list.AddObject(u"d", reinterpret_cast<void*>(intptr_t{7}));
  list.SortOnFreq();
  // The numbers behind the pointers sort highest first, ties fall to the string, and -1 comes
  // last.
  EXPECT_EQ(list[0] + list[1] + list[2] + list[3], u"dabc");
  list.ReverseTheSort();
  // Reversing moves the last line, c, to the front.
  EXPECT_EQ(list[0], u"c");
}

TEST(TMySaveStringList, GoldenBytesAndBadData) {
  TMySaveStringList withObjects(true);
  withObjects.AddObject(u"a", reinterpret_cast<void*>(intptr_t{7}));
  withObjects.AddObject(u"", nullptr);
  TMemoryStream s;
  withObjects.SaveToStream(s);
  EXPECT_EQ(Bytes(s), Golden("savestringlist_objects"));
  s.SetPosition(0);
  TMySaveStringList back(true);
  back.Add(u"kept");
  // Loading appends after the existing line.
  back.LoadFromStream(s);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[1], u"a");
  // The object pointer's number survives the round trip.
  EXPECT_EQ(reinterpret_cast<intptr_t>(back.Objects(1)), 7);

  TMySaveStringList plain(false);
  plain.Add(u"one");
  plain.Add(u"\u4e2d");
  TMemoryStream p;
  plain.SaveToStream(p);
  EXPECT_EQ(Bytes(p), Golden("savestringlist_plain"));

  for (const std::string& bad : {std::string("\x02\x00\x00\x00", 4) + Golden("astring_abc"),  // count past the data
                                 std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8),         // negative length
                                 std::string("\x01\x00", 2)}) {                               // cut count
    TMySaveStringList list(false);
    Fill(s, bad);
    try {
      list.LoadFromStream(s);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      // Each bad stream raises an Exception whose message starts with the file read error prefix.
      EXPECT_TRUE(e.Message().starts_with(u"file read error : ")) << Utf16ToUtf8(e.Message());
    }
  }
  // A count of zero or less reads nothing more, whatever follows it.
  for (const std::string& nothing : {std::string("\xFB\xFF\xFF\xFF", 4) + Golden("astring_abc"),
                                     std::string("\x00\x00\x00\x80", 4), std::string(4, '\0')}) {
    TMySaveStringList none(false);
    none.Add(u"kept");
    Fill(s, nothing);
    none.LoadFromStream(s);
    EXPECT_EQ(none.Count(), 1);
    // Only the four count bytes are consumed, and the existing line stays.
    EXPECT_EQ(s.Position(), 4);
  }
}

TEST(TFolderEfficientFileStringlist, StoresFoldersOnce) {
  TFolderEfficientFileStringlist list;
  list.AddOne(u"C:\\a\\x.txt");
  list.Add(u"C:\\b\\y.txt");
  list.AddOne(u"C:\\a\\z.txt");
  // The inherited Add splits names too, so the three names share two folders.
  EXPECT_EQ(list.folders.Count(), 2);
  EXPECT_EQ(list.GetFullFilename(2), u"C:\\a\\z.txt");
  // Past the end, the full name is empty.
  EXPECT_EQ(list.GetFullFilename(3), u"");
  EXPECT_EQ(list.IndexOfShortName(u"y.txt"), 1);
  // Short names are told apart by case, as Linux folders tell files apart.
  list.AddOne(u"C:\\b\\Y.txt");
  EXPECT_EQ(list.IndexOfShortName(u"Y.txt"), 3);
  EXPECT_EQ(list.IndexOfShortName(u"X.TXT"), -1);
  list.Delete(3);
  EXPECT_EQ(list.IndexOfFullName(u"C:\\a\\x.txt"), 0);
  // The short name matches, but the folder does not.
  EXPECT_EQ(list.IndexOfFullName(u"C:\\b\\x.txt"), -1);  // that name is in another folder
  EXPECT_EQ(list.IndexOfFullName(u"C:\\A\\x.txt"), -1);  // names are case-sensitive
  // A path in another notation finds nothing.
  EXPECT_EQ(list.IndexOfFullName(u"/c/x.txt"), -1);
  std::unique_ptr<TStringList> all = list.GetAsStringlist();
  // Each line ends with CR LF, the last one included.
  EXPECT_EQ(all->Text(), u"C:\\a\\x.txt\r\nC:\\b\\y.txt\r\nC:\\a\\z.txt\r\n");

  list.SetFullFilename(0, u"/new/w.txt");
  EXPECT_EQ(list.GetFullFilename(0), u"/new/w.txt");
  // Setting a full name splits it again into folder and short name.
  EXPECT_EQ(list.files[0], u"w.txt");
  EXPECT_EQ(list.IndexOfFullName(u"/new/w.txt"), 0);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  // Deleting a name keeps its folder, so three folders remain.
  EXPECT_EQ(list.folders.Count(), 3);
  list.Clear();
  // Clear empties both the names and the folders.
  EXPECT_EQ(list.Count() + list.folders.Count(), 0);
}

TEST(TFolderEfficientFileStringlist, SortsByRecordKeys) {
  TFolderEfficientFileStringlist list;
  auto add = [&](const char16_t* folder, const char16_t* name, double date, int32_t size) {
    TMySimpleSearchRec rec;
    rec.ShortName = name;
    rec.DateTime = date;
    rec.Size = size;
    list.AddOne(folder, rec);
  };
  add(u"/f/", u"b", 10.0, 5);
  add(u"/e/", u"a", 30.0, 5);
  add(u"/f/", u"c", 20.0, 1);
  auto names = [&] {
    std::u16string out;
    for (int i = 0; i < list.Count(); ++i) out += list.files[i];
    return out;
  };
  list.DoASort(ss_none, ss_size, false);
  // With ss_none as the first key, the order stays as added.
  EXPECT_EQ(names(), u"bac");
  list.DoASort(ss_date, ss_none, true);  // later dates first
  // true puts the later dates first, and false reverses that.
  EXPECT_EQ(names(), u"acb");
  list.DoASort(ss_date, ss_none, false);
  EXPECT_EQ(names(), u"bca");
  list.DoASort(ss_size, ss_shortname, true);
  // Sizes ascend, and equal sizes fall to the short name: c, then a and b.
  EXPECT_EQ(names(), u"cab");
  list.DoASort(ss_folder, ss_shortname, true);
  // With true, folders sort /f/ before /e/, and short names ascend within a folder.
  EXPECT_EQ(names(), u"bca");
  EXPECT_EQ(list.sort_1, ss_folder);
  // The last sort keys are kept in sort_1 and sort_2.
  EXPECT_EQ(list.sort_2, ss_shortname);
  EXPECT_EQ(list.GetFullFilename(0), u"/f/b");
}

}  // namespace
}  // namespace vx
