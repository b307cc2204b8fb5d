// Display ranges, section lists, streamable string lists and batch archives.
#include <gtest/gtest.h>

#include <string>

#include "platform/ByteOrder.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {
namespace {

// Sets only the start, the end and the category; every other field keeps its default.
TExtraFontRec Range(int32_t on, int32_t off, TExtraFontCategory category = efc_tag) {
  TExtraFontRec rec;
  rec.switch_on_at_char = on;
  rec.switch_off_at_char = off;
  rec.applies_to = category;
  return rec;
}

// Rewinds before and after the read, so the caller can then read the same stream from its start.
std::string StreamBytes(TMemoryStream& stream) {
  std::string bytes(static_cast<size_t>(stream.Size()), '\0');
  stream.SetPosition(0);
  stream.ReadBuffer(bytes.data(), stream.Size());
  stream.SetPosition(0);
  return bytes;
}

// Gives the little-endian form that the lists use for their counts and versions.
std::string Int32Bytes(int32_t v) {
  std::string bytes(4, '\0');
  PutLE(reinterpret_cast<uint8_t*>(bytes.data()), v);
  return bytes;
}

TEST(ExtraFontList, AccessDeleteAndSearch) {
  TExtraFontList list;
  list.AddOne(Range(12, -1));
  list.AddOne(Range(12, 18));
  list.AddOne(Range(12, 25));
  EXPECT_FALSE(list.insert_space_between_words);
  // An open end of -1 counts as inside the window [10, 20], so index 0 matches first.
  EXPECT_EQ(list.IndexOfStartAndEnd(10, 20), 0);
  list.Delete(0);
  EXPECT_EQ(list.IndexOfStartAndEnd(10, 20), 0);  // 12 .. 18
  list.Delete(0);
  EXPECT_EQ(list.IndexOfStartAndEnd(10, 20), -1);  // 12 .. 25 ends outside
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetAFontFrec(0).switch_off_at_char, 25);
  // With one item, the indexes -1 and 1 are both outside. Each gives a record whose 72 stored
  // bytes are all zero, and nothing is thrown.
  for (int bad : {-1, 1}) {
    const auto zero = StoredBytes(list.GetAFontFrec(bad));
    EXPECT_EQ(std::string(zero.begin(), zero.end()), std::string(72, '\0'));
  }
  TExtraFontRec bold = Range(3, 4);
  bold.highlight_typeface = {tf_bold};
  list.SetAFontFrec(5, bold);  // outside: nothing happens
  EXPECT_FALSE(list.insert_space_between_words);
  // Index 5 was ignored. Storing the record with the bold highlight at a valid index turns
  // insert_space_between_words on.
  list.SetAFontFrec(0, bold);
  EXPECT_TRUE(list.insert_space_between_words);
  EXPECT_EQ(list.GetAFontFrec(0).switch_on_at_char, 3);
}

TEST(ExtraFontList, SortsByStartThenCategoryAndSearchesSorted) {
  TExtraFontList list;
  list.AddOne(Range(30, 31, efc_sort1));
  list.AddOne(Range(5, 6, efc_sort2));
  list.AddOne(Range(30, 32, efc_tag));
  list.AddOne(Range(5, 7, efc_context_word));
  list.AddOne(Range(9, 9, efc_unknown));
  // Records are sorted by start. Ties are ordered by category, as the expected arrays give.
  list.SortOnStartpoints();
  const int32_t starts[] = {5, 5, 9, 30, 30};
  const TExtraFontCategory kinds[] = {efc_context_word, efc_sort2, efc_unknown, efc_tag, efc_sort1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.GetAFontFrec(i).switch_on_at_char, starts[i]) << i;
    EXPECT_EQ(list.GetAFontFrec(i).applies_to, kinds[i]) << i;
  }
  ASSERT_TRUE(list.sorted);
  // IndexOfStart is used once the sorted flag is set, and it needs an exact start: 7 is not a
  // start, so it gives -1.
  EXPECT_EQ(list.IndexOfStart(9), 2);
  EXPECT_EQ(list.IndexOfStart(7), -1);
  list.Clear();
  EXPECT_FALSE(list.sorted);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ExtraFontList, SavedFormAndReadingBack) {
  TExtraFontList list;
  TExtraFontRec rec = Range(1, 4, efc_sort3);
  rec.default_typeface = {tf_italics};
  list.AddOne(rec);
  list.AddOne(Range(7, -1));
  TMemoryStream stream;
  // The saved form is the count, then version 3, then each record's 72 stored bytes. EFVersion
  // reports 3 afterwards.
  EXPECT_TRUE(list.XSaveToStream(stream, 0));
  EXPECT_EQ(list.EFVersion(), 3);
  const std::string bytes = StreamBytes(stream);
  const auto first = StoredBytes(rec);
  const auto second = StoredBytes(Range(7, -1));
  EXPECT_EQ(bytes, Int32Bytes(2) + Int32Bytes(3) + std::string(first.begin(), first.end()) +
                       std::string(second.begin(), second.end()));

  TExtraFontList read;
  read.AddOne(Range(100, 101));  // reading appends
  // Reading appends, so the one record already present plus the two read give three. Base version
  // 20 selects the versioned layout.
  EXPECT_TRUE(read.XReadFromStream(stream, 20));
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.GetAFontFrec(1).applies_to, efc_sort3);
  EXPECT_EQ(read.GetAFontFrec(1).default_typeface, Ttypeface_Set{tf_italics});
  EXPECT_EQ(read.GetAFontFrec(2).switch_off_at_char, -1);
  EXPECT_TRUE(read.insert_space_between_words);
}

TEST(ExtraFontList, OldLayoutsTakeTheirTypefaceFromTheSpareSet) {
  // Before base version 20: a count and 28-byte ranges, no version.
  std::string old = Int32Bytes(2);
  // Each 28-byte record gets start faces+1 and has its typeface byte at offset 24. Reading copies
  // that byte into both the default and the highlight sets, and EFVersion reports 0.
  for (uint8_t faces : {0, 0x05}) {
    std::string item(28, '\0');
    PutLE(reinterpret_cast<uint8_t*>(item.data()), int32_t{faces + 1});
    item[24] = static_cast<char>(faces);
    old += item;
  }
  TMemoryStream stream;
  stream.WriteBuffer(old.data(), static_cast<int64_t>(old.size()));
  stream.SetPosition(0);
  TExtraFontList list;
  EXPECT_TRUE(list.XReadFromStream(stream, 19));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.EFVersion(), 0);
  EXPECT_TRUE(list.GetAFontFrec(0).highlight_typeface.Empty());
  EXPECT_EQ(list.GetAFontFrec(1).default_typeface.ToBits(), 0x05);
  EXPECT_EQ(list.GetAFontFrec(1).highlight_typeface.ToBits(), 0x05);
  EXPECT_TRUE(list.insert_space_between_words);
}

// Each input throws EStreamError instead of returning false. The last gives a huge count with data
// for only one record.
TEST(ExtraFontList, DamagedStreamsRaiseAStreamError) {
  const std::string cases[] = {
      "",                                                      // no count
      Int32Bytes(1),                                           // no version
      Int32Bytes(-3) + Int32Bytes(3) + std::string(100, 'x'),  // a negative count: its size, data short
      Int32Bytes(0x7fffffff) + Int32Bytes(3) + std::string(72, '\0'),
  };
  for (const std::string& bytes : cases) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    stream.SetPosition(0);
    TExtraFontList list;
    EXPECT_THROW(list.XReadFromStream(stream, 20), EStreamError) << bytes.size();
  }
}

TEST(SectionStarts, StreamAndSearch) {
  TSectionStartsList list;
  list.AddSection(0, u"Prologue");
  list.AddSection(120, u"Chapter 1");
  list.AddSection(800, u"Chapter 2");
  TMemoryStream stream;
  ASSERT_TRUE(list.SaveToStream(stream));
  // The layout is count 3, the start position 0, then the name as a counted UTF-16 string:
  // "Prologue" has 8 units.
  EXPECT_EQ(StreamBytes(stream).substr(0, 8), Int32Bytes(3) + Int32Bytes(0));
  EXPECT_EQ(StreamBytes(stream).substr(8, 4), Int32Bytes(8));  // the name as a counted wide string

  TSectionStartsList read;
  ASSERT_TRUE(read.ReadFromStream(stream));
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.GetASection(1).w, u"Chapter 1");
  EXPECT_EQ(read.GetASection(2).start_byte_position, 800);
  // Indexes outside the list give start -1 and an empty name.
  EXPECT_EQ(read.GetASection(3).start_byte_position, -1);
  EXPECT_EQ(read.GetASection(-1).w, u"");

  // Position 500 lies in the section that starts at 120, which is number 2. At exactly 800 the
  // next section already applies. A first argument of 2 gives number 0 for the same position.
  const TSectionStartInfo inFirstChapter = read.SectionFromBytePosition(0, 500);
  EXPECT_EQ(inFirstChapter.section, u"Chapter 1");
  EXPECT_EQ(inFirstChapter.section_number, 2);
  EXPECT_EQ(read.SectionFromBytePosition(0, 800).section, u"Chapter 2");
  EXPECT_EQ(read.SectionFromBytePosition(2, 500).section_number, 0);

  read.Sort(SortSectionTags);
  EXPECT_EQ(read.GetASection(0).w, u"Prologue");
}

TEST(SectionStarts, DamagedStreams) {
  TSectionStartsList list;
  TMemoryStream empty;
  EXPECT_FALSE(list.ReadFromStream(empty));
  // The first section (start 5, name "A") is complete. The two bytes "xy" are too few for the next
  // start, so reading fails with one section kept.
  const std::string cutPosition = Int32Bytes(2) + Int32Bytes(5) + Int32Bytes(1) + std::string("A\0", 2) + "xy";
  TMemoryStream stream;
  stream.WriteBuffer(cutPosition.data(), static_cast<int64_t>(cutPosition.size()));
  stream.SetPosition(0);
  EXPECT_FALSE(list.ReadFromStream(stream));
  EXPECT_EQ(list.Count(), 1);
  // A name length near 2^31 throws instead of giving false.
  const std::string hugeName = Int32Bytes(1) + Int32Bytes(5) + Int32Bytes(0x7ffffff0);
  TMemoryStream bad;
  bad.WriteBuffer(hugeName.data(), static_cast<int64_t>(hugeName.size()));
  bad.SetPosition(0);
  EXPECT_THROW(list.ReadFromStream(bad), std::exception);
}

TEST(StreamableStringlist, CurrentAndSixteenBitForms) {
  TMyStreamableStringlist list;
  TMemoryStream stream;
  ASSERT_TRUE(list.SaveToStream(stream));
  // An empty list is written as a bare count of 0.
  EXPECT_EQ(StreamBytes(stream), Int32Bytes(0));
  EXPECT_TRUE(list.ReadFromStream(stream));
  EXPECT_EQ(list.Count(), 0);

  list.Add(u"run");
  list.Add(u"ran");
  TMemoryStream saved;
  ASSERT_TRUE(list.SaveToStream(saved));
  // A non-empty list writes a negative count (-2) to mark the current form, then each string as an
  // int32 count of UTF-16 units followed by its bytes.
  EXPECT_EQ(StreamBytes(saved), Int32Bytes(-2) + Int32Bytes(3) + std::string("r\0u\0n\0", 6) + Int32Bytes(3) +
                                    std::string("r\0a\0n\0", 6));
  TMyStreamableStringlist read;
  read.Add(u"old");
  ASSERT_TRUE(read.ReadFromStream(saved));
  // Reading replaces what was there: "old" is gone and two strings remain.
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read[1], u"ran");

  // A positive count marks the 16-bit form, in which each string is a length byte followed by ANSI
  // bytes converted with AnsiToUtf16.
  const std::string old = Int32Bytes(2) + "\x04" "caf\xe9" + "\x02" "ok";
  TMemoryStream oldStream;
  oldStream.WriteBuffer(old.data(), static_cast<int64_t>(old.size()));
  oldStream.SetPosition(0);
  ASSERT_TRUE(read.ReadFromStream(oldStream));
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read[0], AnsiToUtf16("caf\xe9"));
  EXPECT_EQ(read[1], u"ok");
}

TEST(StreamableStringlist, DamagedStreamsGiveFalseAndKeepWhatWasRead) {
  const std::string cases[] = {
      "",
      Int32Bytes(-3) + Int32Bytes(1) + std::string("a\0", 2),   // ends before the second string
      Int32Bytes(-1) + Int32Bytes(0x7fffffff),                   // a length beyond the data
      Int32Bytes(0x7fffffff) + "\x01" "a",                       // a huge 16-bit-era count
      Int32Bytes(1) + "\xff" "abc",                              // a short string cut short
  };
  // This is the number of strings still held after each failed read. Strings read before the
  // damage are kept; case 3 keeps its one whole string despite the huge count.
  const int kept[] = {0, 1, 0, 1, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    TMemoryStream stream;
    stream.WriteBuffer(cases[i].data(), static_cast<int64_t>(cases[i].size()));
    stream.SetPosition(0);
    TMyStreamableStringlist list;
    EXPECT_FALSE(list.ReadFromStream(stream)) << i;
    EXPECT_EQ(list.Count(), kept[i]) << i;
  }
}

class DefinitionFiles : public TempFolderTest {};

TEST_F(DefinitionFiles, SectionFileHasTheHeaderOfItsKind) {
  const tool_type saved = current_tool_var;
  current_tool_var = tt_concord;
  TSectionStartsList list;
  list.AddSection(42, u"Part A");
  const std::u16string name = Path("text.sections");
  // The file starts with the stored-file header for the current tool: signature 36, and at offset
  // 16 length byte 14 with "Section List32". The list itself begins at 57.
  ASSERT_TRUE(list.SaveToFile(name));
  const std::string bytes = ReadBytes("text.sections");
  EXPECT_EQ(bytes.substr(0, 4), Int32Bytes(36));
  EXPECT_EQ(bytes.substr(16, 15), "\x0eSection List32");
  EXPECT_EQ(bytes.substr(57, 8), Int32Bytes(1) + Int32Bytes(42));

  TSectionStartsList read;
  ASSERT_TRUE(read.ReadFromFile(name));
  EXPECT_EQ(read.GetASection(0).w, u"Part A");
  current_tool_var = tt_wordlist;  // another tool's signature
  TSectionStartsList other;
  // While another tool is current, reading fails and the list stays empty. A missing file also
  // gives false.
  EXPECT_FALSE(other.ReadFromFile(name));
  EXPECT_EQ(other.Count(), 0);
  EXPECT_FALSE(other.ReadFromFile(Path("missing.sections")));
  current_tool_var = saved;
}

TEST(BatchArchives, RecognisedByTheirComment) {
  const std::string dir = std::string(VX_TESTDATA_DIR) + "/definitions/batch/";
  const struct {
    const char* file;
    bool found;
    list_type kind;
    int32_t members;
  } cases[] = {
      {"batch_cnc.zip", true, lt_concordance_list, 2}, {"batch_bare.zip", false, lt_none_in_use, 0},
      {"batch_other.zip", false, lt_none_in_use, 0},   {"batch_empty.zip", false, lt_none_in_use, 0},
      {"batch_unknown.zip", true, lt_none_in_use, 0},  // a batch archive of no known kind
      {"damaged.zip", false, lt_none_in_use, 0},       {"missing.zip", false, lt_none_in_use, 0},
      {"../TExtraFontRec.in.bin", false, lt_none_in_use, 0},
  };
  for (const auto& c : cases) {
    TVXStored_File_rec rec;
    rec.filename = Utf8ToUtf16(dir + c.file);
    // Starting at 99 shows that the member count is always written back, as 0 whenever no known
    // batch kind is found.
    rec.Number_within_Zipfile = 99;
    // batch_unknown is recognised as a batch archive yet gives no list kind. A file that is not a
    // zip archive at all is refused.
    EXPECT_EQ(IsABatchZipFileForListType(rec), c.found) << c.file;
    EXPECT_EQ(rec.ListType, c.kind) << c.file;
    EXPECT_EQ(rec.Number_within_Zipfile, c.members) << c.file;
  }
}

}  // namespace
}  // namespace vx
