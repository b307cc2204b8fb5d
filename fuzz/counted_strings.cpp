// Counted strings and character buffers on a stream, read one after another
// in an order the input chooses, as the stored structures read them; and
// string lists saved with their objects.
//
// Input: a byte giving the number of reads (1-8) and, for each, a byte
// choosing the reader; then the stream. With reader byte 0xFF alone the rest
// is a saved string list (a second byte says whether objects were saved).
//
// Properties: a length the stream cannot hold or over its limit raises the
// file read error, and nothing else goes wrong; a string read consumes
// exactly its length's bytes; what was read, written again with the matching
// writer, reads back the same (the zero-terminated forms up to the first
// zero unit).
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/Exception.h"
#include "runtime1/lists/Myfilestreamu.h"
#include "runtime1/lists/Useful_classes.h"

namespace {

using namespace vx;
using vx::fuzz::TInput;

enum TReader : uint8_t {
  rAString,
  rAStringLimited,
  rShortString,
  rWidePchar,
  rAnsiPchar,
  rUnknownWide,
  rUnknownAnsi,
  rUnknownMaxSize,
  kReaders
};

// One value read: its text as bytes (UTF-16 units two bytes each).
struct TRead {
  TReader reader;
  int32_t limit;
  std::string value;
  bool operator==(const TRead&) const = default;
};

std::string BytesOfUnits(std::u16string_view s) { return {reinterpret_cast<const char*>(s.data()), s.size() * 2}; }

// Reads one value; false when the reader raised the file read error.
bool ReadOne(TStream& stream, TRead& r) {
  const int64_t before = stream.Position();
  try {
    switch (r.reader) {
      case rAString: r.value = BytesOfUnits(ReadAString(stream)); break;
      case rAStringLimited: r.value = BytesOfUnits(ReadAString(stream, r.limit)); break;
      case rShortString: r.value = ReadShortString(stream); break;
      case rWidePchar: r.value = BytesOfUnits(ReadWidePchar(stream).get()); break;
      case rAnsiPchar: r.value = ReadAnsiPchar(stream).get(); break;
      default: {
        const bool wide = r.reader != rUnknownAnsi;
        TCharBuffer b = r.reader == rUnknownMaxSize ? ReadUnknownLengthPointerMaxSize(stream, wide, r.limit)
                                                   : ReadUnknownLengthPointer(stream, wide);
        VX_FUZZ_CHECK(b.IsWide() == wide && b.Pointer() != nullptr);
        VX_FUZZ_CHECK(temp_pointer_chars_allocated >= 0);
        r.value = wide ? BytesOfUnits(b.wide.get()) : std::string(b.ansi.get());
      }
    }
  } catch (const vx::Exception& e) {
    VX_FUZZ_CHECK(std::u16string(e.Message()).rfind(u"file read error : ", 0) == 0);
    return false;
  }
  // The counted wide string is read whole, zeros included.
  if (r.reader == rAString || r.reader == rAStringLimited)
    VX_FUZZ_CHECK(stream.Position() - before == 4 + static_cast<int64_t>(r.value.size()));
  return true;
}

void WriteOne(TStream& stream, const TRead& r) {
  std::u16string units(r.value.size() / 2, u'\0');
  std::memcpy(units.data(), r.value.data(), units.size() * 2);
  switch (r.reader) {
    case rAString:
    case rAStringLimited: VX_FUZZ_CHECK(WriteAString(stream, units)); break;
    case rShortString: VX_FUZZ_CHECK(WriteShortString(stream, r.value)); break;
    case rWidePchar: WriteWidePchar(stream, units.c_str()); break;
    case rAnsiPchar: WriteAnsiPchar(stream, r.value.c_str()); break;
    case rUnknownAnsi: VX_FUZZ_CHECK(WriteUnknownLengthPointer(stream, r.value.c_str(), false)); break;
    default: VX_FUZZ_CHECK(WriteUnknownLengthPointer(stream, units.c_str(), true)); break;
  }
}

void FuzzReads(TInput& in) {
  std::vector<TRead> reads(in.Byte() % 8 + 1);
  for (TRead& r : reads) {
    r.reader = static_cast<TReader>(in.Byte() % kReaders);
    r.limit = r.reader == rAStringLimited || r.reader == rUnknownMaxSize ? in.Number<int32_t>() : 0;
  }
  auto stream = vx::fuzz::StreamOf(in.Rest());
  std::vector<TRead> done;
  for (TRead& r : reads) {
    if (!ReadOne(*stream, r)) break;
    done.push_back(r);
  }
  TMemoryStream out;
  for (const TRead& r : done) WriteOne(out, r);
  out.SetPosition(0);
  for (const TRead& r : done) {
    TRead again{r.reader, r.limit, {}};
    VX_FUZZ_CHECK(ReadOne(out, again));
    VX_FUZZ_CHECK(again == r);
  }
  VX_FUZZ_CHECK(out.Position() == out.Size());
}

std::string Saved(const TMySaveStringList& list) {
  TMemoryStream out;
  list.SaveToStream(out);
  return std::string(out.Bytes());
}

void FuzzSavedStringList(TInput& in) {
  const bool objects = in.Flag();
  TMySaveStringList list(objects);
  auto stream = vx::fuzz::StreamOf(in.Rest());
  try {
    list.LoadFromStream(*stream);
  } catch (const vx::Exception&) {
    // A count or a string the stream cannot hold; the strings read stay.
  }
  const std::string once = Saved(list);
  TMySaveStringList again(objects);
  auto back = vx::fuzz::StreamOf(once);
  again.LoadFromStream(*back);
  VX_FUZZ_CHECK(again.Count() == list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    VX_FUZZ_CHECK(again.Strings(i) == list.Strings(i));
    VX_FUZZ_CHECK(again.Objects(i) == (objects ? list.Objects(i) : nullptr));
  }
  VX_FUZZ_CHECK(Saved(again) == once);
  // The objects are plain numbers, never owned: clearing must not free them.
  again.Clear();
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  TInput in(data, size);
  if (size > 0 && data[0] == 0xFF) {
    in.Byte();
    FuzzSavedStringList(in);
  } else {
    FuzzReads(in);
  }
}
