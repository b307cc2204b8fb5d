// List kinds, their extensions and labels, the stored-file header and the
// identification of stored files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <exception>
#include <string>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {
namespace {

TEST(ListKinds, ListTypeFromFileExt) {
  const struct {
    const char16_t* ext;
    list_type expected;
  } cases[] = {
      {u".LST", lt_word_list},           {u".lst", lt_word_list},
      {u".dcl", lt_detailed_consistency_list}, {u".srt", lt_aligner_plaintext_list},
      {u".mut", lt_relationship_list},   {u".stats", lt_wordlist_index_list},
      {u".types", lt_wordlist_index_list}, {u".Markup", lt_wordlist_index_list},
      {u".base_index", lt_concgram_list}, {u".base_pairs", lt_concgram_list},
      {u".cnc", lt_concordance_list},    {u".cgr", lt_chargram_list},
      {u".kws", lt_keyword_list},        {u".KDB", lt_KW_database_list},
      {u".vwr", lt_viewer_list},         {u".txt", lt_aligner_plaintext_list},
      {u".ali", lt_aligner_list},        {u".doc", spare10},
      {u".col", spare10},                {u"", spare10},
  };
  // The extension is streamed with each failure because the loop gives no other way to tell which
  // row broke.
  for (const auto& c : cases) EXPECT_EQ(ListTypeFromFileExt(c.ext), c.expected) << Utf16ToUtf8(c.ext);
}

// Case is ignored here too: ".kdb" and ".BASE_INDEX_CG" match their lower-case entries. Unknown
// extensions and the empty string fall back to tt_word_buffers, not to tt_no_tool.
TEST(ListKinds, ToolTypeFromFileExt) {
  const struct {
    const char16_t* ext;
    tool_type expected;
  } cases[] = {
      {u".cnc", tt_concord},  {u".base_pairs", tt_concgram}, {u".BASE_INDEX_CG", tt_concgram},
      {u".kws", tt_keywords}, {u".kdb", tt_keywords},        {u".types", tt_wordlist},
      {u".dcl", tt_wordlist}, {u".mut", tt_wordlist},        {u".txt", tt_viewer},
      {u".cgr", tt_chargrams}, {u".xyz", tt_word_buffers},   {u"", tt_word_buffers},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolTypeFromFileExt(c.ext), c.expected) << Utf16ToUtf8(c.ext);
}

TEST(ListKinds, ExtensionsLabelsAndTools) {
  // The list is one semicolon-separated string of dotted, lower-case extensions in a fixed order,
  // so any change to the order or the spelling changes this value.
  EXPECT_EQ(VXFileExtensions(), u".lst;.kws;.kdb;.cnc;.ali;.tokens;.mut;.vwr;.base_pairs;.cgr;.types;.base_index_cg");
  EXPECT_EQ(ListSignature(lt_concordance_list), u"Concordance");
  EXPECT_EQ(ListSignature(lt_notes), u"Notes");
  EXPECT_EQ(ListSignature(lt_aligner_plaintext_list), u" Text List");
  // A kind with no default extension gives an empty string instead of some fallback.
  EXPECT_EQ(DefaultExtFromSaveASFormat(as_default_for_list, lt_kw_cluster_list), u"");
  EXPECT_EQ(DefaultExtFromSaveASFormat(as_default_for_list, lt_concordance_list), u".cnc");
  EXPECT_EQ(DefaultExtFromSaveASFormat(as_Excel_spreadsheet, lt_concordance_list), u".xls");
  EXPECT_EQ(DotlessDefaultExtFromListType(lt_concgram_list), u"base_pairs");
  // Neither a lone dot nor a dotless extension is changed here.
  EXPECT_EQ(CorrectedDefaultExt(u"."), u".");
  EXPECT_EQ(CorrectedDefaultExt(u"lst"), u"lst");
  EXPECT_EQ(DefaultExtFromToolType(tt_concgram), u".base_pairs");
  EXPECT_EQ(DefaultExtFromToolType(tt_text_sorter), u".txt");
  EXPECT_EQ(DefaultExtFromToolType(tt_controller), u".dat");

  // For kinds that belong to no single tool, such as lt_notes and spare10, the answer is the
  // global current_tool_var. The global is restored afterwards so that later tests see its first
  // value. A failed EXPECT does not return early, so the restore still runs.
  const tool_type saved = current_tool_var;
  current_tool_var = tt_chargrams;
  EXPECT_EQ(ToolTypeFromListType(lt_notes), tt_chargrams);
  EXPECT_EQ(ToolTypeFromListType(spare10), tt_chargrams);
  current_tool_var = saved;
  EXPECT_EQ(ToolTypeFromListType(lt_filename_list), tt_controller);
  EXPECT_EQ(ToolTypeFromListType(lt_aligner_list), tt_viewer);

  // The detailed consistency grid gives lt_word_list, not the detailed consistency kind. Grids
  // with no list kind give lt_none_in_use.
  EXPECT_EQ(ListTypeFromGridAlternatives(grid_detailed_consist_relations), lt_word_list);
  EXPECT_EQ(ListTypeFromGridAlternatives(grid_kw_Clusters), lt_none_in_use);
  EXPECT_EQ(ListTypeFromGridAlternatives(grid_chargrams), lt_chargram_list);
  EXPECT_EQ(ListTypeFromGridAlternatives(grid_none), lt_none_in_use);
  EXPECT_EQ(ListTypeToFileDataType(lt_concordance_plot_list), graphic_data);
  EXPECT_EQ(ListTypeToFileDataType(lt_source_text), text_data);
  EXPECT_EQ(ListTypeToFileDataType(lt_word_list), verbex_only_data);
  // IsOrIsLikeTallier accepts the word list itself. IsLikeTallier accepts only kinds that resemble
  // it, such as the index list.
  EXPECT_TRUE(IsOrIsLikeTallier(lt_word_list));
  EXPECT_FALSE(IsLikeTallier(lt_word_list));
  EXPECT_TRUE(IsLikeTallier(lt_wordlist_index_list));
  EXPECT_TRUE(SaveableListTypes.Contains(lt_chargram_list));
  EXPECT_FALSE(SaveableListTypes.Contains(lt_collocate_list));
  EXPECT_TRUE(LemmatisableListTypes.Contains(lt_kw_cluster_list));
}

// Builds a default header whose only change is the label, so DiskFileType has nothing but the
// label to go on.
TCheckSignature HeaderWithLabel(std::string_view label) {
  TCheckSignature header;
  SetHeaderLabel(header, label);
  return header;
}

TEST(StoredFileHeader, DiskFileTypeMatchesTheStoredLabelExactly) {
  EXPECT_EQ(DiskFileType(HeaderWithLabel("Concordance32")), lt_concordance_list);
  EXPECT_EQ(DiskFileType(HeaderWithLabel("Promin Database (v. 2)32")), lt_KW_database_list);
  EXPECT_EQ(DiskFileType(HeaderWithLabel(" Text List32")), lt_aligner_plaintext_list);
  EXPECT_EQ(DiskFileType(HeaderWithLabel("Text List32")), lt_none_in_use);
  EXPECT_EQ(DiskFileType(HeaderWithLabel("Notes")), lt_notes);
  EXPECT_EQ(DiskFileType(HeaderWithLabel("")), lt_none_in_use);
  EXPECT_EQ(DiskFileType(HeaderWithLabel("lt_bol8")), lt_none_in_use);  // kind 42 is never answered
  // Byte for byte: a zero byte inside the stored length is part of the label.
  EXPECT_EQ(DiskFileType(HeaderWithLabel(std::string("Concordance32\0", 14))), lt_none_in_use);
  // A length byte past the field reads no further than the field's 40 characters.
  TCheckSignature header = HeaderWithLabel("Concordance32");
  // The first byte of type_of_data is the label's length. 255 runs past the 40-character field, so
  // HeaderLabel stops at 40 bytes: the 13 label characters and then 27 zero bytes of padding.
  header.type_of_data[0] = 255;
  EXPECT_EQ(HeaderLabel(header), std::string("Concordance32") + std::string(27, '\0'));
  EXPECT_EQ(DiskFileType(header), lt_none_in_use);
  // With the whole field set to 'x', the result shows that exactly 40 bytes after the length byte
  // are read and nothing beyond them.
  header.type_of_data.fill('x');
  header.type_of_data[0] = 255;
  EXPECT_EQ(HeaderLabel(header), std::string(40, 'x'));
}

TEST(StoredFileHeader, WrittenBytesAndReadingBack) {
  TCheckSignature header;
  header.screen_res = 96;
  header.save_width = -2;
  TMemoryStream stream;
  ASSERT_TRUE(DiskSignatureISOKForToolAndList(header, tt_concord, lt_concordance_list, writing, stream));
  // Layout as written: signature 0x24 (36, the concord value), screen_res 96, four zero bytes,
  // save_width -2 as ff ff ff fe read little-endian, then length byte 13 and the label. Four
  // int32s (16 bytes) plus the 41-byte counted field make 57.
  std::string expected("\x24\0\0\0\x60\0\0\0\0\0\0\0\xfe\xff\xff\xff\x0d" "Concordance32", 30);
  expected.resize(57, '\0');
  ASSERT_EQ(stream.Size(), 57);
  std::string written(57, '\0');
  stream.SetPosition(0);
  stream.ReadBuffer(written.data(), 57);
  EXPECT_EQ(written, expected);

  TCheckSignature read;
  stream.SetPosition(0);
  EXPECT_TRUE(DiskSignatureISOKForToolAndList(read, tt_concord, lt_concordance_list, reading, stream));
  EXPECT_EQ(read.screen_res, 96);
  stream.SetPosition(0);
  // Reading checks the tool's signature and also the list kind. This concord header is refused
  // both for tt_wordlist and for the plot list kind.
  EXPECT_FALSE(DiskSignatureISOKForToolAndList(read, tt_wordlist, lt_concordance_list, reading, stream));
  stream.SetPosition(0);
  EXPECT_FALSE(DiskSignatureISOKForToolAndList(read, tt_concord, lt_concordance_plot_list, reading, stream));
  // A stream one byte short of the 57-byte header makes the read fail, rather than giving a partly
  // filled header.
  stream.SetSize(56);
  stream.SetPosition(0);
  EXPECT_FALSE(DiskSignatureISOKForToolAndList(read, tt_concord, lt_concordance_list, reading, stream));
}

TEST(StoredFileHeader, LongestLabelFillsTheField) {
  TCheckSignature header;
  // A 45-character label is cut to the field's 40, and the length byte is set to 40 to match.
  SetHeaderLabel(header, std::string(45, 'L'));
  EXPECT_EQ(header.type_of_data[0], 40);
  EXPECT_EQ(HeaderLabel(header), std::string(40, 'L'));
}

// Each test gets a temporary folder, and current_tool_var is set to tt_concord. TearDown puts the
// old tool back even when expectations fail.
class StoredFileIdentification : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    saved_ = current_tool_var;
    current_tool_var = tt_concord;  // signature 36
  }
  void TearDown() override {
    current_tool_var = saved_;
    TempFolderTest::TearDown();
  }
  std::u16string StoredFile(const char* name, int32_t signature, std::string_view label, size_t bodySize) {
    TCheckSignature header;
    header.signature = signature;
    SetHeaderLabel(header, label);
    const auto bytes = StoredBytes(header);
    return WriteBytes(name, std::string(bytes.begin(), bytes.end()) + std::string(bodySize, '\x7f'));
  }
  tool_type saved_{};
};

TEST_F(StoredFileIdentification, CurrentEarlierAndOtherTools) {
  TVXStored_File_rec rec;
  rec.filename = StoredFile("current.cnc", 36, "Concordance Plot32", 10);
  EXPECT_TRUE(IsAVerbex32BitFile(rec));
  EXPECT_EQ(rec.ListType, lt_concordance_plot_list);
  EXPECT_FALSE(WasAVerbex32BitFile(rec));
  EXPECT_EQ(rec.ListType, lt_concordance_plot_list);
  EXPECT_EQ(WhichToolsVerbex32BitFile(rec), tt_concord);

  rec.filename = StoredFile("earlier.cnc", 35, "Concordance32", 1);
  // Signature 35 is one below the concord value. IsAVerbex32BitFile refuses it and clears
  // ListType, while WasAVerbex32BitFile accepts it and fills ListType. Signature 34 is accepted by
  // neither.
  EXPECT_FALSE(IsAVerbex32BitFile(rec));
  EXPECT_EQ(rec.ListType, lt_none_in_use);
  EXPECT_TRUE(WasAVerbex32BitFile(rec));
  EXPECT_EQ(rec.ListType, lt_concordance_list);

  rec.filename = StoredFile("ancient.cnc", 34, "Concordance32", 1);
  EXPECT_FALSE(WasAVerbex32BitFile(rec));
  EXPECT_EQ(rec.ListType, lt_none_in_use);

  const struct {
    int32_t signature;
    tool_type tool;
  } tools[] = {{37, tt_wordlist}, {36, tt_concord}, {38, tt_viewer}, {789, tt_no_tool}, {0, tt_no_tool}};
  for (const auto& t : tools) {
    rec.filename = StoredFile("tool.dat", t.signature, "Word List32", 1);
    EXPECT_EQ(WhichToolsVerbex32BitFile(rec), t.tool) << t.signature;
    EXPECT_EQ(rec.ListType, t.tool == tt_no_tool ? lt_none_in_use : lt_word_list);
  }
  // After the loop, rec names the signature-0 file.
  EXPECT_FALSE(IsAVerbex32BitFileForTool(rec, tt_wordlist));  // signature 0
}

TEST_F(StoredFileIdentification, ShortMissingAndArbitraryFilesAreNotStoredFiles) {
  TVXStored_File_rec rec;
  // These are a header with no body, an empty file, a file that does not exist and 300 bytes of
  // 0xc3. Each check answers no and leaves lt_none_in_use. The missing file gives false without
  // throwing.
  for (const std::u16string& name :
       {StoredFile("exact.cnc", 36, "Concordance32", 0), WriteBytes("empty.cnc", ""), Path("missing.cnc"),
        WriteBytes("random.cnc", std::string(300, '\xc3'))}) {
    rec.filename = name;
    EXPECT_FALSE(IsAVerbex32BitFile(rec));
    EXPECT_FALSE(WasAVerbex32BitFile(rec));
    EXPECT_EQ(WhichToolsVerbex32BitFile(rec), tt_no_tool);
    EXPECT_FALSE(IsAnOldVerbexFile(rec));
    EXPECT_EQ(rec.ListType, lt_none_in_use);
  }
}

// Older files start with a counted label whose names differ from the 32-bit labels: "Word Lister",
// not "Word List32". A length of 0xff reads up to the first zero byte.
TEST_F(StoredFileIdentification, SixteenBitEraLabels) {
  const struct {
    std::string bytes;
    bool found;
    list_type kind;
  } cases[] = {
      {std::string("\x0bWord Lister"), true, lt_word_list},
      {std::string("\x0a Text List"), true, lt_aligner_plaintext_list},
      {std::string("\x0c\0Concordancer", 14), true, lt_concordance_list},  // text from offset 2
      {std::string("\xff" "Collocate List\0junk", 20), true, lt_collocate_list},  // cut at the first zero
      {std::string("\x04Word Lister"), false, lt_none_in_use},  // cut to "Word"
      {std::string("\x00Word Lister", 12), false, lt_none_in_use},  // an empty label never matches
      {std::string("\x16Promin Database (v. 2)"), true, lt_KW_database_list},
  };
  TVXStored_File_rec rec;
  for (const auto& c : cases) {
    std::string bytes = c.bytes;
    bytes.resize(60, '\0');
    rec.filename = WriteBytes("old.dat", bytes);
    EXPECT_EQ(IsAnOldVerbexFile(rec), c.found) << c.bytes;
    EXPECT_EQ(rec.ListType, c.kind) << c.bytes;
  }
  std::string exact("\x0bWord Lister");
  exact.resize(41, '\0');
  rec.filename = WriteBytes("exact.dat", exact);
  EXPECT_FALSE(IsAnOldVerbexFile(rec));
}

// A file that is there but cannot be opened is not "no old file": the
// caller hears why. Without a free file descriptor every open fails.
TEST_F(StoredFileIdentification, AnOldFileThatCannotBeOpenedIsReported) {
  std::string bytes("\x0bWord Lister");
  bytes.resize(60, '\0');
  TVXStored_File_rec rec;
  rec.filename = WriteBytes("old.dat", bytes);
  // With descriptors to spare it is an old file. Opening it, and failing to
  // open another, first also lets the sanitizers learn the types involved:
  // they need a descriptor of their own to check one they have not seen.
  EXPECT_TRUE(IsAnOldVerbexFile(rec));
  EXPECT_EQ(rec.ListType, lt_word_list);
  EXPECT_THROW(TFileStream(Path("absent.dat"), fmOpenRead), EFileError);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // dup returns the lowest free descriptor. Setting the soft limit to that number leaves no
  // descriptor that can be handed out, so every later open fails.
  const int lowestFree = dup(0);
  ASSERT_GE(lowestFree, 0);
  close(lowestFree);
  rlimit none = saved;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  std::exception_ptr raised;
  try {
    IsAnOldVerbexFile(rec);
  } catch (...) {
    raised = std::current_exception();  // looked at once descriptors are back
  }
  // The limit is restored before any ASSERT, so a failing check cannot leave the process unable to
  // open files.
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  ASSERT_TRUE(raised);
  try {
    std::rethrow_exception(raised);
  } catch (const Exception& e) {
    // The error message names the file that could not be opened.
    EXPECT_NE(std::string(e.what()).find("old.dat"), std::string::npos) << e.what();
  }
  EXPECT_EQ(rec.ListType, lt_none_in_use);
}

TEST_F(StoredFileIdentification, IndexFilesAreBackedUpAndDeleted) {
  WriteBytes("corpus.types", "types");
  WriteBytes("corpus.stats", "stats");
  WriteBytes("corpus.stats_bak", "old backup");
  // The index files share the list file's stem. Each existing one is backed up with the suffix
  // _bak, and the older corpus.stats_bak is replaced. A missing markup file gets no backup.
  TryToBackupIndexFiles(Path("corpus.lst"));
  EXPECT_EQ(ReadBytes("corpus.types_bak"), "types");
  EXPECT_EQ(ReadBytes("corpus.stats_bak"), "stats");
  EXPECT_FALSE(FileExists(Path("corpus.markup_bak")));

  // Deleting removes the index files but leaves their backups alone.
  TryToDeleteIndexFiles(Path("corpus.lst"));
  EXPECT_FALSE(FileExists(Path("corpus.types")));
  EXPECT_FALSE(FileExists(Path("corpus.stats")));
  EXPECT_TRUE(FileExists(Path("corpus.types_bak")));
}

}  // namespace
}  // namespace vx
