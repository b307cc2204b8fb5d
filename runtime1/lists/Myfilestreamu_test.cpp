/*
 * Tests the counted-string writers and readers against stored golden byte sequences, and the file
 * stream's short-string write. It also tests how the readers refuse bad lengths, how writers fail
 * on a stream that accepts nothing, and the zip helpers that return a member's text or copy it to
 * a private temp file. Most tests are case tables run through a fresh TMemoryStream. The read test
 * feeds the goldens back in the order the writers produced them, so each reader must stop exactly
 * at the start of the next record.
 */
#include "runtime1/lists/Myfilestreamu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "platform/Exception.h"
#include "platform/MemoryStream.h"
#include "platform/PrivateTemp.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/lists/List_test_support.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {
namespace {

using testing::Bytes;
using testing::Fill;
using testing::Golden;

// Reads the whole file as raw bytes through the stream buffer; when nothing was written the result
// is the empty string the out-of-range zip case expects.
std::string FileBytes(const std::u16string& name) {
  std::ifstream in(Utf16ToUtf8(name), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each case writes into its own memory stream, so its bytes are compared alone, and the golden
// name is streamed into the failure message to identify the case.
TEST(CountedStrings, WritersMatchGoldenBytes) {
  struct Case {
    const char* golden;
    std::function<void(TStream&)> write;
  };
  // Kept as arrays outside the case list so the lambdas that capture by reference see them for the
  // whole loop.
  const char16_t wideHi[] = u"hi";
  const char16_t wideKnown[] = u"\u00e9z";
  for (const Case& c : {
           // The cases cover empty text, text with a character outside the 16-bit range, a
           // 300-character short string that must be cut to 255, and a null pointer, as well as
           // ordinary values.
           Case{"astring_abc", [](TStream& s) { WriteAString(s, u"abc"); }},
           Case{"astring_empty", [](TStream& s) { WriteAString(s, u""); }},
           Case{"astring_surrogates", [](TStream& s) { WriteAString(s, u"\u00e9\u20ac\U0001F600"); }},
           Case{"shortstring_hello", [](TStream& s) { WriteShortString(s, "hello"); }},
           Case{"shortstring_cut_at_255", [](TStream& s) { WriteShortString(s, std::string(300, 'x')); }},
           Case{"widepchar_hi", [&](TStream& s) { WriteWidePchar(s, wideHi); }},
           Case{"ansipchar_abc", [](TStream& s) { WriteAnsiPchar(s, "abc"); }},
           Case{"knownlength_wide", [&](TStream& s) { EXPECT_TRUE(WriteKnownLengthPointer(s, wideKnown, true, 2)); }},
           Case{"knownlength_ansi", [](TStream& s) { EXPECT_TRUE(WriteUnknownLengthPointer(s, "xyz", false)); }},
           Case{"knownlength_zero", [](TStream& s) { EXPECT_TRUE(WriteUnknownLengthPointer(s, nullptr, true)); }},
       }) {
    TMemoryStream s;
    c.write(s);
    EXPECT_EQ(Bytes(s), Golden(c.golden)) << c.golden;
  }
}

class MyFileStreamTest : public TempFolderTest {};

TEST_F(MyFileStreamTest, WritesShortStrings) {
  {
    // The inner block ends the stream before ReadBytes, so the file is closed when its bytes are
    // read back.
    TMyFileStream file(Path("short.bin"), fmCreate);
    EXPECT_TRUE(file.WriteAShortString("hello"));
  }
  // The file stream must produce the same bytes as the free WriteShortString into memory.
  EXPECT_EQ(ReadBytes("short.bin"), Golden("shortstring_hello"));
}

TEST(CountedStrings, ReadersReturnWhatWasWritten) {
  TMemoryStream s;
  // The concatenation is read back in this order, so a reader that takes one byte too many or too
  // few breaks every later expectation.
  Fill(s, Golden("astring_surrogates") + Golden("shortstring_hello") + Golden("widepchar_hi") +
              Golden("ansipchar_abc") + Golden("knownlength_wide") + Golden("knownlength_ansi") +
              Golden("knownlength_zero"));
  EXPECT_EQ(ReadAString(s), u"\u00e9\u20ac\U0001F600");
  EXPECT_EQ(ReadShortString(s), "hello");
  EXPECT_EQ(std::u16string(ReadWidePchar(s).get()), u"hi");
  EXPECT_EQ(std::string(ReadAnsiPchar(s).get()), "abc");
  TCharBuffer wide = ReadUnknownLengthPointer(s, true);
  ASSERT_TRUE(wide.IsWide());
  EXPECT_EQ(std::u16string(wide.wide.get()), u"\u00e9z");
  // The counter is expected to follow the last buffer read: 2 after the two-character wide text,
  // then 0 after the empty one.
  EXPECT_EQ(temp_pointer_chars_allocated, 2);
  TCharBuffer ansi = ReadUnknownLengthPointer(s, false);
  EXPECT_EQ(std::string(ansi.ansi.get()), "xyz");
  TCharBuffer empty = ReadUnknownLengthPointer(s, true);
  // An empty result is still a buffer holding just the terminator.
  ASSERT_NE(empty.wide, nullptr);  // allocated even when empty
  EXPECT_EQ(empty.wide[0], u'\0');
  EXPECT_EQ(temp_pointer_chars_allocated, 0);
  // Every record was consumed and nothing is left over.
  EXPECT_EQ(s.Position(), s.Size());
}

// Encodes v as the four little-endian bytes the readers expect as a length prefix.
std::string Int32(int32_t v) {
  TMemoryStream s;
  WriteLittleEndian(s, v);
  return Bytes(s);
}

// Every reader refuses a length out of bounds, one the data cannot hold, and
// a stream that ends inside the length, with the file read error naming it.
TEST(CountedStrings, BadLengthsRaiseTheFileReadError) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(TStream&)> read;
    const char16_t* message;
  };
  auto aString = [](TStream& s) { ReadAString(s); };
  auto pointer = [](TStream& s) { ReadUnknownLengthPointer(s, true); };
  auto widePchar = [](TStream& s) { ReadWidePchar(s); };
  const std::u16string limit = u"file read error : ReadAString";
  for (const Case& c : {
           // Cases: a length above the limit even with the data present (5001 two-byte characters
           // need 10002 bytes), a negative length, a length past the data, a stream that ends
           // inside the four-byte length, and INT32_MAX refused even when passed as the limit.
           Case{"astring 5001", Int32(5001) + std::string(10002, 'a'), aString, u"file read error : ReadAString"},
           Case{"astring negative", Int32(-1), aString, u"file read error : ReadAString"},
           Case{"astring past data", Int32(4) + "abc", aString, u"file read error : ReadAString"},
           Case{"astring short length", std::string("\x01\x00", 2), aString, u"file read error : ReadAString"},
           Case{"astring huge", Int32(INT32_MAX), [](TStream& s) { ReadAString(s, INT32_MAX); },
                u"file read error : ReadAString"},
           Case{"pointer 50001", Int32(50001) + std::string(100002, 'a'), pointer,
                u"file read error : ReadUnknownLengthPointer"},
           Case{"pointer negative", Int32(-5), pointer, u"file read error : ReadUnknownLengthPointer"},
           Case{"pointer past data", Int32(3) + "ab", [](TStream& s) { ReadUnknownLengthPointer(s, false); },
                u"file read error : ReadUnknownLengthPointer"},
           Case{"pointer max size", Int32(11) + std::string(22, 'a'),
                [](TStream& s) { ReadUnknownLengthPointerMaxSize(s, true, 10); },
                u"file read error : ReadUnknownLengthPointer"},
           Case{"wide pchar huge", Int32(INT32_MAX), widePchar, u"file read error : ReadWidePchar"},
           Case{"wide pchar 50001", Int32(50001) + std::string(100002, 'a'), widePchar,
                u"file read error : ReadWidePchar"},
           Case{"ansi pchar past data", std::string("\xFF\xFF", 2) + "abc", [](TStream& s) { ReadAnsiPchar(s); },
                u"file read error : ReadAnsiPchar"},
           Case{"short string past data", std::string("\x05", 1) + "ab", [](TStream& s) { ReadShortString(s); },
                u"file read error : ReadShortString"},
       }) {
    TMemoryStream s;
    Fill(s, c.bytes);
    try {
      c.read(s);
      // Reached only when the reader returned normally, which every case here must not do.
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const Exception& e) {
      // The message names the reader that refused, so each case checks which function raised.
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
  }
  // The limit is inclusive.
  TMemoryStream s;
  // Exactly 5000 characters (10000 bytes) is accepted, so the bound is inclusive.
  Fill(s, Int32(5000) + std::string(10000, 'a'));
  EXPECT_EQ(ReadAString(s).size(), 5000u);
}

TEST(CountedStrings, ShortStreamWritesFailTheWayEachWriterSays) {
  // A stream that takes nothing: the known-length writer reports false, the
  // others raise.
  class Full : public TMemoryStream {
   public:
    // Every write request is answered with 0 bytes taken.
    int64_t Write(const void*, int64_t) override { return 0; }
  } full;
  EXPECT_FALSE(WriteKnownLengthPointer(full, "ab", false, 2));
  // Even a null pointer with no characters reports false on this stream.
  EXPECT_FALSE(WriteKnownLengthPointer(full, nullptr, false, 0));
  EXPECT_THROW(WriteAString(full, u"a"), EStreamError);
  EXPECT_THROW(WriteShortString(full, "a"), EStreamError);
  const char16_t text[] = u"a";
  EXPECT_THROW(WriteWidePchar(full, text), EStreamError);
}

// Builds the path of a zip fixture under the test data folder.
std::u16string Fixture(const char* name) { return Utf8ToUtf16(std::string(VX_TESTDATA_DIR "/zip/") + name); }

TEST(ZipContents, ByNumberAndByCombinedName) {
  // A member chosen by its number, here 3.
  EXPECT_EQ(ContentsOfFileWithinZipFile(Fixture("infozip.zip"), 3), u"plain ascii, stored\r\n");
  // The archive path, a backslash and a member name choose that member.
  EXPECT_EQ(ContentsOfFileWithinZipFile(Fixture("infozip.zip") + u"\\utf8.txt"), u"na\u00efve caf\u00e9");
  // A forward slash and a backslash both work as separators inside the combined name.
  EXPECT_EQ(ContentsOfFileWithinZipFile(Fixture("infozip.zip") + u"/docs\\deflated.txt").size(), 4000u);
  // An out-of-range number, a file that is not a zip, an absent member and a member whose checksum
  // fails all raise.
  EXPECT_THROW(ContentsOfFileWithinZipFile(Fixture("infozip.zip"), 99), Exception);
  EXPECT_THROW(ContentsOfFileWithinZipFile(Fixture("notazip.zip"), 1), Exception);
  EXPECT_THROW(ContentsOfFileWithinZipFile(Fixture("infozip.zip") + u"\\absent.txt"), Exception);
  EXPECT_THROW(ContentsOfFileWithinZipFile(Fixture("badcrc.zip") + u"\\bad.txt"), Exception);
}

TEST(ZipContents, OpenedToPrivateTempFileAsUtf16WithCrLf) {
  const std::u16string expectedName = PrivateTempFolder() + u"tempzip.txt";
  // The temp file always has the same name, so it is removed first to make the empty-file check
  // mean something.
  std::remove(Utf16ToUtf8(expectedName).c_str());
  // Out of range: the name comes back but nothing is written.
  EXPECT_EQ(OpenedAZipFileToTempDir(Fixture("names.zip"), 0), expectedName);
  EXPECT_EQ(FileBytes(expectedName), "");

  std::u16string name = OpenedAZipFileToTempDir(Fixture("infozip.zip"), 3);  // "plain ascii, stored\r\n"
  ASSERT_EQ(name, expectedName);
  std::u16string want = u"\uFEFFplain ascii, stored\r\n";
  // The expected file is the UTF-16 code units in memory order, starting with the byte order mark,
  // hence 2 * size bytes.
  EXPECT_EQ(FileBytes(name), std::string(reinterpret_cast<const char*>(want.data()), 2 * want.size()));

  // A planted link is replaced by nothing: the writer refuses to follow it.
  std::remove(Utf16ToUtf8(name).c_str());
  // A per-process target name, so parallel runs do not share it.
  std::string target = "/tmp/vx_tempzip_target_" + std::to_string(::getpid());
  std::ofstream(target) << "keep";
  ASSERT_EQ(::symlink(target.c_str(), Utf16ToUtf8(name).c_str()), 0);
  // With a link planted at the temp name, the writer raises and the link target keeps its text.
  EXPECT_THROW(OpenedAZipFileToTempDir(Fixture("infozip.zip"), 3), EFileError);
  EXPECT_EQ(FileBytes(Utf8ToUtf16(target)), "keep");
  std::remove(Utf16ToUtf8(name).c_str());
  std::remove(target.c_str());
}

TEST(ZipContents, LineEndsBecomeCrLf) {
  // lines.txt holds "a" LF "b" CR LF "c" CR "d".
  std::u16string name = OpenedAZipFileToTempDir(Fixture("infozip.zip"), 8);
  // LF, CRLF and a bare CR each become CRLF, and the last line gets a CRLF as well.
  std::u16string want = u"\uFEFFa\r\nb\r\nc\r\nd\r\n";
  EXPECT_EQ(FileBytes(name), std::string(reinterpret_cast<const char*>(want.data()), 2 * want.size()));
  std::remove(Utf16ToUtf8(name).c_str());
}

}  // namespace
}  // namespace vx
