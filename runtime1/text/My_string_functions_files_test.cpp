/*
 * Tests the string library with GoogleTest: conversions between code pages and UTF-16, the shared
 * 256-unit copy buffers, reading and appending text files, paragraph text from DOCX packages,
 * file-name helpers and text measuring. Fixtures derived from TempFolderTest create files in a
 * temporary folder through WriteBytes and Path and read them back with ReadBytes. Some tests
 * change global state (the system ANSI code page, the log file name and keeping_log) and set it
 * back at the end. Document tests compare each fixture's extracted text against a stored expected
 * text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/painting/Recording_canvas.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {
namespace {

// Converting to UTF-8 makes a failing EXPECT_EQ print readable text instead of raw UTF-16 units.
std::string Show(std::u16string_view s) { return Utf16ToUtf8(s); }

TStringList ListOf(const std::vector<std::u16string>& lines) {
  TStringList list;
  for (const std::u16string& line : lines) list.Add(line);
  return list;
}

// ======================= code pages =======================

// The bytes are those of Python's codecs (cp1251, cp932, cp1253).
TEST(CodePages, BothWays) {
  struct Case {
    uint32_t codePage;
    std::string bytes;
    std::u16string text;
  };
  // Each case is checked three ways: with an explicit length, with -1 (so strlen finds the end)
  // and back to bytes. The -1 form works only because no byte string here holds a 0 byte.
  const std::vector<Case> cases = {
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\u041f\u0440\u0438\u0432\u0435\u0442"},
      {932, "\x93\xfa\x96\x7b\x8c\xea abc", u"\u65e5\u672c\u8a9e abc"},  // double bytes: the whole text
      {1253, "\xe1\xe2\xe3", u"\u03b1\u03b2\u03b3"},
      {65001, "caf\xc3\xa9", u"caf\u00e9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertedToWideString(c.codePage, c.bytes.c_str(), static_cast<int32_t>(c.bytes.size())), c.text);
    EXPECT_EQ(ConvertedToWideString(c.codePage, c.bytes.c_str(), -1), c.text);
    EXPECT_EQ(ConvertedFromWideString(c.codePage, c.text.c_str()), c.bytes) << c.codePage;
  }
  // The length counts: a 0 byte inside it is converted too.
  EXPECT_EQ(ConvertedToWideString(1252, "a\0b", 3), std::u16string(u"a\0b", 3));
  // A null text gives an empty result whatever the length, because the function returns before it
  // reads the length.
  EXPECT_EQ(ConvertedToWideString(1252, nullptr, 3), u"");
  EXPECT_EQ(ConvertedFromWideString(1252, nullptr), "");
  // Locale forms take the locale's code page, plain forms the system's.
  EXPECT_EQ(ConvertedToWideString(LCID{0x0419}, "\xCF\xF0"), u"\u041f\u0440");
  EXPECT_EQ(ConvertedFromWideString(LCID{0x0411}, u"\u65e5"), "\x93\xfa");
  // The plain forms below depend on the machine's ANSI page, so the test stops here if it is not
  // 1252; there the CJK character has no mapping and comes back as '?'.
  ASSERT_EQ(SystemAnsiCodePage(), 1252u);
  EXPECT_EQ(ConvertedToWideString("caf\xe9"), u"caf\u00e9");
  EXPECT_EQ(ConvertedFromWideString(u"caf\u00e9 \u65e5"), "caf\xe9 ?");
  EXPECT_EQ(ConvertedToWideString(0, "\xe9", 1), u"\u00e9");
  // Code page 1 is resolved to the OEM code page by ResolvedCodePage.
  EXPECT_EQ(ConvertedToWideString(1, "\x82", 1), u"\u00e9");  // the OEM code page, 437
}

TEST(CodePages, PrecomposedAndSingleCharacters) {
  EXPECT_EQ(EnsurePrecomposed(u"e\u0301te\u0302"), u"\u00e9t\u00ea");
  EXPECT_EQ(EnsurePrecomposed(u"\u212b"), u"\u212b");  // the Angstrom sign stands as it is
  EXPECT_EQ(EnsurePrecomposed(u""), u"");
  EXPECT_EQ(WideCharFromCardinal(0x41), u'A');
  // Code points from 0x10000 up need two UTF-16 units, so they become '?'; 0xFFFF is the largest
  // code point kept.
  EXPECT_EQ(WideCharFromCardinal(0x1F600), u'?');
  EXPECT_EQ(WideCharFromCardinal(0xFFFF), u'\uFFFF');
  EXPECT_EQ(WideStringFromCardinal(0x10000), u"?");
  EXPECT_EQ(WideStringFromCardinal(0x4E2D), u"\u4e2d");
}

// The buffers hold 255 units and a 0; a character is never cut in half, and
// a shorter text leaves nothing of a longer one behind.
TEST(FixedBuffers, CopiesStopAtWholeCharacters) {
  const std::u16string longText(300, u'w');
  EXPECT_EQ(std::u16string(GetCopyOfWideSTringEncodedASUnicode(longText, 0)), longText.substr(0, 255));
  // The function hands back the shared copyW itself; the fill before each copy clears what the
  // 255-unit copy left behind, so units 2 and 255 are 0.
  EXPECT_EQ(GetCopyOfWideSTringEncodedASUnicode(u"ab", 0), copyW);
  EXPECT_EQ(std::u16string(copyW), u"ab");
  EXPECT_EQ(copyW[2], u'\0');
  EXPECT_EQ(copyW[255], u'\0');

  // Trace: the high surrogate sits at index 254 and the low one at 255, so fits starts at 255,
  // sees the pair split and drops to 254. Without its first 'w' the text is 255 units and fits
  // whole.
  const std::u16string pairs = std::u16string(254, u'w') + u"\U0001F600";  // the pair would end at unit 256
  EXPECT_EQ(std::u16string(GetCopyOfWideSTringEncodedASUnicode(pairs, 0)), std::u16string(254, u'w'));
  EXPECT_EQ(std::u16string(GetCopyOfWideSTringEncodedASUnicode(pairs.substr(1), 0)), pairs.substr(1));

  // Code page 932: 128 double-byte characters are 256 bytes; 127 fit.
  std::u16string japanese;
  for (int i = 0; i < 128; ++i) japanese += u'\u3042';
  const char* a = GetCopyOfWideSTringEncodedAsAnsi(japanese, 0x0411);
  EXPECT_EQ(a, copyA);
  // 127 characters of two bytes each make 254 bytes, one character fewer than the 128 given.
  EXPECT_EQ(std::strlen(a), 254u);
  EXPECT_EQ(ConvertedToWideString(932, a, -1), japanese.substr(0, 127));
  EXPECT_EQ(std::string(GetCopyOfWideSTringEncodedAsAnsi(u"caf\u00e9", 0x0409)), "caf\xe9");

  EXPECT_EQ(std::u16string(GetCopyOfAnsiEncodedAsUnicode("\xCF\xF0\xE8", 0x0419)), u"\u041f\u0440\u0438");
  // Under 1252, a single-byte page, the copy simply takes the first 255 bytes.
  EXPECT_EQ(std::string(GetCopyOfAnsiEncodedAsAnsi(std::string(400, 'b'), 0)), std::string(255, 'b'));
  EXPECT_EQ(std::string(GetCopyOfAnsiEncodedAsAnsi("short", 0)), "short");

  // The system's code page decides where a double-byte character begins.
  ASSERT_TRUE(SetSystemAnsiCodePage(932));
  std::string sjis = "x";
  for (int i = 0; i < 127; ++i) sjis += "\x82\xa0";  // 255 bytes, a character ending at each even byte
  // Treating each pair as one two-byte character: 257 bytes exceed room, the walk covers the first
  // 256, characters end at offsets 1, 3, up to 255, and 255 fits. With "xy" in front they end at
  // 1, 2, 4, up to 256, so 254 is the largest end that fits.
  EXPECT_EQ(std::strlen(GetCopyOfAnsiEncodedAsAnsi(sjis + "\x82\xa0", 0)), 255u);
  EXPECT_EQ(std::strlen(GetCopyOfAnsiEncodedAsAnsi("xy" + sjis.substr(1), 0)), 254u);
  SetSystemAnsiCodePage(1252);
}

// ======================= text files =======================

class TextFiles : public TempFolderTest {};

TEST_F(TextFiles, ReadWholeTexts) {
  // The text comes back as lines joined by CRLF with a line end after the last one, whether or not
  // the file ended with one.
  EXPECT_EQ(GetTextFromFile(WriteBytes("ansi.txt", "caf\xe9\nline 2")), u"caf\u00e9\r\nline 2\r\n");
  EXPECT_EQ(GetTextFromFile(WriteBytes("utf8.txt", "\xEF\xBB\xBF\xe4\xb8\xad\r\n\r\nx\r")), u"\u4e2d\r\n\r\nx\r\n");
  EXPECT_EQ(GetTextFromFile(WriteBytes("utf16.txt", std::string("\xFF\xFE" "a\0\r\0\n\0", 8))), u"a\r\n");
  EXPECT_EQ(GetTextFromFile(WriteBytes("empty.txt", "")), u"");
  EXPECT_EQ(GetTextFromFile(Path("none.txt")), u"");
  EXPECT_EQ(GetTextFromFile(FileNameToUtf16(dir_.string())), u"");  // a folder
}

TEST_F(TextFiles, AppendLines) {
  const std::u16string ansi = WriteBytes("ansi.txt", "old\r\n");
  AnsiAppendToTextFile(ansi, ListOf({u"caf\u00e9", u"", u"\u4e2d"}));
  // Each line is written in ANSI followed by CRLF, and a character outside the page becomes '?'. A
  // missing file is opened for reading and writing, not created, so EFileError is thrown.
  EXPECT_EQ(ReadBytes("ansi.txt"), "old\r\ncaf\xe9\r\n\r\n?\r\n");
  EXPECT_THROW(AnsiAppendToTextFile(Path("none.txt"), ListOf({u"x"})), EFileError);

  const std::u16string wide = Path("wide.txt");
  UnicodeAppendToTextFile(wide, ListOf({u"a"}));
  UnicodeAppendToTextFile(wide, ListOf({u"\u4e2d", u""}));
  // Only one byte-order mark appears, at the start, although two appends were made.
  EXPECT_EQ(ReadBytes("wide.txt"), std::string("\xFF\xFE" "a\0\r\0\n\0" "\x2d\x4e\r\0\n\0\r\0\n\0", 18));
}

// ======================= documents =======================

std::u16string Expected(const char* name) {
  std::ifstream in(std::string(VX_TESTDATA_DIR "/docx/") + name + ".txt", std::ios::binary);
  return Utf8ToUtf16(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::u16string Fixture(const char* name) {
  return FileNameToUtf16(std::string(VX_TESTDATA_DIR "/docx/") + name + ".docx");
}

// The documents and the texts python-docx reads from them come from
// tools/make_docx_fixtures.py.
TEST(Documents, TextOfParagraphs) {
  for (const char* name : {"plain", "pythondocx", "glossary", "glossary_norels", "document2", "alternate", "unclosed"}) {
    const std::u16string want = Expected(name);
    // A missing expected file would read as empty and match a failed extraction, so this stops the
    // loop instead.
    ASSERT_FALSE(want.empty()) << name;
    EXPECT_EQ(Show(DOCXFileText(Fixture(name))), Show(want)) << name;
  }
}

class DocumentLog : public TempFolderTest {
 protected:
  // The log is redirected into the temporary folder for each test; TearDown restores the saved
  // name.
  void SetUp() override {
    TempFolderTest::SetUp();
    saved_ = GetLogFilename();
    SetLogFilename(Path("log.txt"));
    keeping_log = true;
  }
  void TearDown() override {
    keeping_log = false;
    SetLogFilename(saved_);
    TempFolderTest::TearDown();
  }
  std::u16string Log() {
    const std::string bytes = ReadBytes("log.txt");
    std::u16string text;
    // The log is read as little-endian UTF-16, skipping its first two bytes.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    return text;
  }

 private:
  std::u16string saved_;
};

TEST_F(DocumentLog, BadDocumentsGiveNoTextAndALogLine) {
  for (const char* name : {"damaged", "notzip", "nodocument", "huge"}) {
    EXPECT_EQ(DOCXFileText(Fixture(name)), u"") << name;
    // The log grows across the loop, so each check looks for the line naming that fixture.
    EXPECT_NE(Log().find(u"DOCXFileText: " + Fixture(name) + u": "), std::u16string::npos) << name;
  }
  EXPECT_EQ(DOCXFileText(Fixture("emptypart")), u"");
  // A caller's maxBytes of 100 makes reading the part fail, so no text is returned.
  EXPECT_EQ(DOCXFileText(Fixture("plain"), 100), u"");  // a smaller limit of the caller's
  EXPECT_EQ(DOCXFileText(Fixture("missing")), u"");
}

// ======================= file names and measuring =======================

TEST(FileNames, PartsInsertionsAndForbiddenCharacters) {
  EXPECT_EQ(BothSlashesExtractFilename(u"word/document.xml"), u"document.xml");
  EXPECT_EQ(BothSlashesExtractFilename(u"C:\\a/b\\c.txt"), u"c.txt");
  EXPECT_EQ(BothSlashesExtractFilename(u"plain"), u"plain");
  // A path ending in a slash gives an empty name.
  EXPECT_EQ(BothSlashesExtractFilename(u"dir/"), u"");

  EXPECT_EQ(FilenameWithInsertion(u"a.txt", u"_1", true), u"a_1.txt");
  EXPECT_EQ(FilenameWithInsertion(u"a", u"_1", true), u"a_1");
  EXPECT_EQ(FilenameWithInsertion(u"a.txt", u"_1", false), u"a.txt_1");
  // Only the last name's extension counts; the dot in the folder name is left alone, and a name
  // without an extension takes the insertion at its end.
  EXPECT_EQ(FilenameWithInsertion(u"/x.d/a.b.txt", u"_1", true), u"/x.d/a.b_1.txt");
  EXPECT_EQ(FilenameWithInsertion(u"/x.d/a", u"_1", true), u"/x.d/a_1");

  EXPECT_EQ(AcceptableFilename(u"a<b>:c.d"), u"a(b)_c_d");
  // Each forbidden character at or below 255 becomes '_', except '<' and '>', which become '(' and
  // ')'.
  EXPECT_EQ(AcceptableFilename(u"\"it's\"*?/\\|"), u"_it_s______");
  EXPECT_EQ(AcceptableFilename(u"\uff1a\u00e9-ok"), u"\uff1a\u00e9-ok");  // above 255: never replaced
}

TEST(Measuring, ExtentsInTheCurrentFont) {
  // Going by the expectations, this canvas measures each character 8 wide and 16 high, so "abc" is
  // 24 by 16.
  TRecordingCanvas canvas(8, 16);
  EXPECT_EQ(TextSizeOfString(&canvas, u"abc"), (TSize{24, 16}));
  EXPECT_EQ(TextWidthOfWideString(&canvas, u"abcd"), 32);
  // With a null DC the extent call fails, and TextSizeOfString returns a default TSize.
  EXPECT_EQ(TextSizeOfString(nullptr, u"abc"), (TSize{0, 0}));
  EXPECT_EQ(TextWidthOfWideString(nullptr, u"abc"), 0);
}

}  // namespace
}  // namespace vx
