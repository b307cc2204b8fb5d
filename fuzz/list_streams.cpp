// Saved persistent lists: every typed list class reads a stream, is used the
// way the tools use it (sorted, searched, added to, duplicates removed, items
// freed in place), saved, read back and saved again.
//
// Input: one byte choosing the list class, then the saved list; the bytes
// after what the list read give the values the list is then used with.
//
// Properties: a list, however its reading ended, saves to bytes that read
// back (successfully) to a list saving the same bytes; a sort leaves the
// list in order and every value found where it is; a sorted insertion keeps
// the order.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "runtime1/lists/Useful_classes.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

std::string Saved(TUsefulBaseList& list) {
  TMemoryStream out;
  VX_FUZZ_CHECK(list.SaveToStream(out));
  return std::string(out.Bytes());
}

// The list saves, its bytes read back whole into a fresh list of the same
// class, and that list saves the same bytes.
template <class L>
void CheckRoundTrip(L& list) {
  const std::string once = Saved(list);
  L again;
  auto stream = vx::fuzz::StreamOf(once);
  VX_FUZZ_CHECK(again.ReadFromStream(*stream));
  VX_FUZZ_CHECK(stream->Position() == stream->Size());
  VX_FUZZ_CHECK(Saved(again) == once);
  VX_FUZZ_CHECK(again.Count() == list.AssignedCount());
}

// Values of a single-value list, ascending after its default sort, each
// found by the list's binary search.
template <class L, class V>
void CheckSortedValues(L& list, const std::function<int(V)>& find) {
  list.SortAscendingDefault();
  VX_FUZZ_CHECK(list.sorted);
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetAValue(i - 1) <= list.GetAValue(i));
  for (int i = 0; i < list.Count(); ++i) {
    const int at = find(list.GetAValue(i));
    VX_FUZZ_CHECK(at >= 0 && list.GetAValue(at) == list.GetAValue(i));
  }
}

void UseLongints(TVXLongintList& list, TInput& in) {
  CheckSortedValues<TVXLongintList, int32_t>(list, [&](int32_t v) { return list.Find(v); });
  if (in.Flag()) list.RemoveDuplicates();
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetAValue(i - 1) <= list.GetAValue(i));
  // Sorted insertions of a few values keep the order.
  for (int k = 0; k < 4; ++k) {
    const int32_t v = in.Number<int32_t>();
    const int at = list.AddOne(v);
    VX_FUZZ_CHECK(list.GetAValue(at) == v);
  }
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetAValue(i - 1) <= list.GetAValue(i));
  // Items freed in place are neither saved nor found.
  if (list.Count() > 0) {
    const int32_t v = list.GetAValue(static_cast<int>(in.Below(static_cast<uint32_t>(list.Count()))));
    const int freed = list.FindAndFree(v);
    VX_FUZZ_CHECK(freed >= 0 && !list.IndexAssignedOK(freed));
  }
  const int32_t probe = in.Number<int32_t>();
  const int at = list.IndexOf(probe);
  VX_FUZZ_CHECK(at == -1 || list.GetAValue(at) == probe);
}

void UseActiveLongints(TVXActiveLongintList& list, TInput& in) {
  list.SetCurrentItem(in.Number<int32_t>());
  list.AddOneAndSetCountCurrent(in.Number<int32_t>());
  VX_FUZZ_CHECK(list.GetCurrentItem() == list.Count() - 1);
  if (list.Count() > 0) list.FindAndFree(list.GetAValue(static_cast<int>(in.Below(static_cast<uint32_t>(list.Count())))));
  const int32_t current = list.GetCurrentItem();
  if (current < 0 || current >= list.Count())
    VX_FUZZ_CHECK(list.CurrentItemValue() == -1);
  else
    VX_FUZZ_CHECK(list.CurrentItemValue() == list.GetAValue(current));
}

void UseCardinals(TCardinalList& list, TInput& in) {
  CheckSortedValues<TCardinalList, uint32_t>(list, [&](uint32_t v) { return list.Find(v); });
  if (in.Flag()) list.RemoveDuplicates();
  list.AddOne(in.Number<uint32_t>());
  if (list.Count() > 0) list.InsertOne(static_cast<int>(in.Below(static_cast<uint32_t>(list.Count()))), 7);
}

void UseInt64s(TVXInt64List& list, TInput& in) {
  CheckSortedValues<TVXInt64List, int64_t>(list, [&](int64_t v) { return list.FindInSorted(v); });
  if (in.Flag()) list.RemoveDuplicates();
  const int64_t v = in.Number<int64_t>();
  VX_FUZZ_CHECK(list.GetAValue(list.AddOne(v)) == v);
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetAValue(i - 1) <= list.GetAValue(i));
}

void UseIntegersAndSingles(TIntegerAndSingleList& list, TInput& in) {
  list.SortAscendingDefault();
  bool ordered = true;  // a NaN compares equal to everything, so no order is promised
  for (int i = 0; i < list.Count(); ++i)
    if (std::isnan(list.GetOne(i).s)) ordered = false;
  for (int i = 1; ordered && i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetOne(i - 1).s <= list.GetOne(i).s);
  for (int i = 0; ordered && i < list.Count(); ++i) {
    const int at = list.Find(list.GetOne(i).s);
    VX_FUZZ_CHECK(at >= 0 && list.GetOne(at).s == list.GetOne(i).s);
  }
  list.Find(in.Number<float>());
  list.AddOne({in.Number<int32_t>(), in.Number<float>()});
}

void UseIntegersAnd3Cardinals(TIntegerAnd3CardinalsList& list, TInput& in) {
  list.SortAscendingDefault();
  TIntegerAnd3CardinalsRec a, b;
  for (int i = 1; i < list.Count(); ++i) {
    VX_FUZZ_CHECK(list.GetAValue(i - 1, a) && list.GetAValue(i, b));
    VX_FUZZ_CHECK(static_cast<uint32_t>(a.freq) <= static_cast<uint32_t>(b.freq));
  }
  if (list.Count() > 0) VX_FUZZ_CHECK(list.SetAFreq(0, in.Number<int32_t>()));
  VX_FUZZ_CHECK(!list.GetAValue(list.Count(), a));
}

void UseCardinalsAndFreqs(TCardinalAndFreqList& list, TInput& in) {
  list.SortOnCardinals();
  for (int i = 1; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetACardAndFreq(i - 1).c <= list.GetACardAndFreq(i).c);
  // A value already held gains one; a new one goes in with its frequency.
  const TCardinalAndFreq cf{in.Number<uint32_t>(), in.Number<int32_t>()};
  const int before = list.Count();
  const int held = list.Find(cf.c);
  const int32_t had = held >= 0 ? list.GetACardAndFreq(held).f : 0;
  list.AddOneOrIncFreq(cf);
  const int now = list.Find(cf.c);
  VX_FUZZ_CHECK(now >= 0);
  if (held >= 0) {
    VX_FUZZ_CHECK(list.Count() == before && list.GetACardAndFreq(now).f == static_cast<int32_t>(uint32_t(had) + 1));
  } else {
    VX_FUZZ_CHECK(list.Count() == before + 1 && list.GetACardAndFreq(now).f == cf.f);
  }
  list.SortOnFrequencies(in.Flag());
}

template <class L, class Sort>
void UseTuples(L& list, TInput& in, int fields) {
  // Selectors come from the input, out-of-range ones included.
  const auto pick = [&] { return static_cast<Sort>(in.Below(static_cast<uint32_t>(fields + 2))); };
  switch (in.Below(3)) {
    case 0: list.SortDefault(pick()); break;
    case 1: list.DoubleSort(pick(), pick()); break;
    default:
      if constexpr (requires { list.TripleSort(pick(), pick(), pick()); }) list.TripleSort(pick(), pick(), pick());
  }
  if (list.Count() > 0) list.IncOne(0, pick());
  list.LongIndexOf(0, pick());
}

void UseWordFreqs(TWordFreqAndSourceNumList& list, TInput&) {
  list.SortOnFreqs();
  VX_FUZZ_CHECK(list.HighestFrequency() == 0);
  for (int i = 0; i <= list.Count(); ++i) list.GetNext();
  VX_FUZZ_CHECK(list.this_ == list.Count() + 1);
}

void UseStringsWithColumns(TStringColumnAndColourList& list, TInput& in) {
  for (int i = 0; i < list.Count(); ++i) {
    const int at = list.IndexOfTrueColumn(list.GetATrueColumn(i));
    VX_FUZZ_CHECK(at >= 0 && at <= i);
    VX_FUZZ_CHECK(list.GetAStringColumnAndColour(i).s == list.GetAString(i));
  }
  list.AddOne({in.Number<int32_t>(), in.Number<int32_t>(), in.Units(8)});
}

void UseTwoStrings(T2StringsAnd2IntegersList& list, TInput& in) {
  for (int i = 0; i < list.Count(); ++i) list.GetTwoStringsAndInt(i);
  list.AddOne({in.Number<int32_t>(), in.Number<int32_t>(), in.Units(4), in.Units(4)});
}

void UseDoublePointers(TDoublePointerList& list, TInput&) {
  T2_Pointer rec;
  for (int i = 0; i < list.Count(); ++i) VX_FUZZ_CHECK(list.GetADoublePointer(i, rec) && rec.p1 == nullptr);
}

// Reads the list (a damaged one may read in part, or raise the file read
// error), uses it and checks that it still saves and reads back.
template <class L>
void Fuzz(TInput& in, void (*use)(L&, TInput&)) {
  TInput values = in;  // the bytes after the list give the values added
  const std::string_view saved = in.Rest();
  L list;
  auto stream = vx::fuzz::StreamOf(saved);
  try {
    list.ReadFromStream(*stream);
  } catch (const vx::Exception&) {
    // A string holder's bad length; the items read so far stay.
  }
  values.Bytes(static_cast<size_t>(stream->Position()));
  CheckRoundTrip(list);
  use(list, values);
  CheckRoundTrip(list);
}

// A list of bare 16-bit values, read as a count and that many values.
void FuzzSmallints(TInput& in) {
  const int32_t n = in.Number<int32_t>();
  TSmallintList list;
  auto stream = vx::fuzz::StreamOf(in.Rest());
  const bool whole = list.ReadFromStream(n, *stream);
  const int16_t wanted = static_cast<int16_t>(n);
  VX_FUZZ_CHECK(list.Count() <= std::max<int>(wanted, 0));
  VX_FUZZ_CHECK(!whole || list.Count() == std::max<int>(wanted, 0));
  TMemoryStream out;
  VX_FUZZ_CHECK(list.SaveToStream(out));
  TSmallintList again;
  out.SetPosition(0);
  VX_FUZZ_CHECK(again.ReadFromStream(list.Count(), out) && again.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) VX_FUZZ_CHECK(again.GetAValue(i) == list.GetAValue(i));
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  switch (in.Byte() % 16) {
    case 0: return Fuzz<TVXLongintList>(in, UseLongints);
    case 1: return Fuzz<TVXActiveLongintList>(in, UseActiveLongints);
    case 2: return Fuzz<TCardinalList>(in, UseCardinals);
    case 3: return Fuzz<TVXInt64List>(in, UseInt64s);
    case 4: return Fuzz<TIntegerAndSingleList>(in, UseIntegersAndSingles);
    case 5: return Fuzz<TIntegerAnd3CardinalsList>(in, UseIntegersAnd3Cardinals);
    case 6: return Fuzz<TCardinalAndFreqList>(in, UseCardinalsAndFreqs);
    case 7: return Fuzz<T2LongintList>(in, +[](T2LongintList& l, TInput& i) { UseTuples<T2LongintList, T2LongintSort>(l, i, 2); });
    case 8: return Fuzz<T3LongintList>(in, +[](T3LongintList& l, TInput& i) { UseTuples<T3LongintList, T3LongintSort>(l, i, 3); });
    case 9: return Fuzz<T4LongintList>(in, +[](T4LongintList& l, TInput& i) { UseTuples<T4LongintList, T4LongintSort>(l, i, 4); });
    case 10: return Fuzz<TWordFreqAndSourceNumList>(in, UseWordFreqs);
    case 11: return Fuzz<TStringColumnAndColourList>(in, UseStringsWithColumns);
    case 12: return Fuzz<T2StringsAnd2IntegersList>(in, UseTwoStrings);
    case 13: return Fuzz<TDoublePointerList>(in, UseDoublePointers);
    default: return FuzzSmallints(in);
  }
}
