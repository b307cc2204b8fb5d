/*
 * Tests TZipArchive against fixture archives in the test-data folder: listing members and the
 * archive comment, reading member bytes by 1-based number or by name, decoding member text and
 * member names, refusing unsafe names, capped or damaged members, and keeping memory bounded when
 * a member states a false size. Each test opens its own archive object, so nothing carries over
 * between cases. The checks expect a failed read to leave the output empty and ErrorMessage
 * non-empty. Expected bytes come from reference files under the expected folder and are compared
 * whole.
 */
#include "platform/Zip.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/UString.h"

namespace vx {
namespace {

// Builds the UTF-16 path of an archive fixture; VX_TESTDATA_DIR is joined to the literal by
// string-literal concatenation, so it must be a string-literal definition from the build.
std::u16string Fixture(const char* name) {
  return Utf8ToUtf16(std::string(VX_TESTDATA_DIR "/zip/") + name);
}

// Reads a reference file whole, in binary mode so line ends compare as stored; a missing file
// yields an empty string, which makes the comparison fail instead of crashing the test.
std::string Expected(const char* name) {
  std::ifstream in(std::string(VX_TESTDATA_DIR "/zip/expected/") + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Members are numbered from 1; folder entries report IsFolder and carry attribute bit 0x10, and
// the archive comment is decoded like the names.
TEST(Zip, ListsInfoZipArchiveWithFolderEntryAndComment) {
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("infozip.zip"))) << Utf16ToUtf8(zip.ErrorMessage());
  ASSERT_EQ(zip.Count(), 8);
  EXPECT_EQ(zip.Name(1), u"docs/");
  EXPECT_TRUE(zip.Member(1)->IsFolder);
  EXPECT_EQ(zip.Member(1)->Attributes & 0x10u, 0x10u);
  EXPECT_EQ(zip.Name(2), u"docs/deflated.txt");
  EXPECT_FALSE(zip.Member(2)->IsFolder);
  EXPECT_EQ(zip.Member(2)->Size, 4000u);
  EXPECT_LT(zip.Member(2)->CompressedSize, 4000u);  // deflated
  EXPECT_EQ(zip.Member(3)->CompressedSize, zip.Member(3)->Size);  // stored
  // Numbers outside 1..Count at either end give a null member and an empty name rather than
  // failing.
  EXPECT_EQ(zip.Member(0), nullptr);
  EXPECT_EQ(zip.Member(9), nullptr);
  EXPECT_EQ(zip.Name(9), u"");
  EXPECT_EQ(zip.Comment(), u"archive made by Info-ZIP");
  EXPECT_TRUE(zip.Refused().empty());
}

// Each listed member's bytes must equal its reference file exactly; reference names join folder
// and file with a double underscore because they cannot hold a slash.
TEST(Zip, MemberBytesMatchUnzip) {
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("infozip.zip")));
  struct Case {
    const char* member;
    const char* expected;
  };
  for (const Case& c : {Case{"docs/deflated.txt", "infozip__docs_deflated.txt"},
                        Case{"stored.txt", "infozip__stored.txt"}, Case{"utf16.txt", "infozip__utf16.txt"},
                        Case{"ansi.txt", "infozip__ansi.txt"}}) {
    std::string bytes;
    ASSERT_TRUE(zip.ReadBytes(Utf8ToUtf16(c.member), bytes)) << c.member;
    EXPECT_EQ(bytes, Expected(c.expected)) << c.member;
  }
  // By number, and with a backslash for the folder delimiter.
  std::string byNumber, byBackslash;
  ASSERT_TRUE(zip.ReadBytes(2, byNumber));
  ASSERT_TRUE(zip.ReadBytes(u"docs\\deflated.txt", byBackslash));
  EXPECT_EQ(byNumber, Expected("infozip__docs_deflated.txt"));
  EXPECT_EQ(byBackslash, byNumber);
}

// ReadText tries a byte-order mark first, then UTF-8, then the ANSI code page; ansi.txt and
// utf8.txt must give the same text, so only the last fallback can make the windows-1252 bytes
// match.
TEST(Zip, TextIsDecodedByMarkThenUtf8ThenAnsi) {
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("infozip.zip")));
  struct Case {
    const char16_t* member;
    std::u16string text;
  };
  for (const Case& c : {Case{u"utf16.txt", u"UTF-16 text: \u00e9\u4e2d"},
                        Case{u"utf8.txt", u"na\u00efve caf\u00e9"},
                        Case{u"ansi.txt", u"na\u00efve caf\u00e9"},  // windows-1252 bytes
                        Case{u"utf8bom.txt", u"\u00e9t\u00e9"}}) {
    std::u16string text;
    ASSERT_TRUE(zip.ReadText(c.member, text)) << Utf16ToUtf8(c.member);
    EXPECT_EQ(text, c.text) << Utf16ToUtf8(c.member);
  }
  // DecodeZipText is checked on raw bytes with no archive; the length is passed explicitly because
  // the bytes hold a zero, which would end a plain C-string constructor early.
  EXPECT_EQ(DecodeZipText(std::string("\xFE\xFF\x00\x41\x4E\x2D", 6)), u"A\u4e2d");
}

// Three of the archive's entries have unsafe names; they are left out of the numbered list and
// reported by Refused instead, so the remaining five are numbered without gaps.
TEST(Zip, NamesFollowFlagThenUtf8ThenOemAndUnsafeNamesAreRefused) {
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("names.zip")));
  ASSERT_EQ(zip.Count(), 5);
  EXPECT_EQ(zip.Name(1), u"caf\u00e9/na\u00efve.txt");
  EXPECT_EQ(zip.Name(2), u"\u00e9t\u00e9.txt");  // CP437 bytes 82 74 82
  EXPECT_EQ(zip.Name(3), u"Gr\u00f6\u00dfe.txt");
  EXPECT_EQ(zip.Name(4), u"a..b.txt");
  EXPECT_EQ(zip.Name(5), u"folder/");
  EXPECT_TRUE(zip.Member(5)->IsFolder);
  EXPECT_EQ(zip.Refused(), (std::vector<std::u16string>{u"../evil.txt", u"/abs.txt", u"sub/../../evil2.txt"}));
  // A refused name cannot be found: IndexOfName gives 0, which is no valid member number, and
  // reading it by name fails.
  EXPECT_EQ(zip.IndexOfName(u"../evil.txt"), 0);
  std::string bytes;
  EXPECT_FALSE(zip.ReadBytes(u"../evil.txt", bytes));
  EXPECT_FALSE(zip.ReadBytes(5, bytes));  // a folder has no contents
  ASSERT_TRUE(zip.ReadBytes(2, bytes));
  EXPECT_EQ(bytes, "cp437 name");
  ASSERT_TRUE(zip.ReadBytes(4, bytes));
  EXPECT_EQ(bytes, Expected("names__a..b.txt"));
  EXPECT_EQ(zip.Comment(), u"Python comment");
}

// Unsafe means a ".." segment under either delimiter, a leading slash or backslash, or a drive
// colon; ".." inside a segment, "...", a trailing slash and the empty name pass.
TEST(Zip, UnsafeNameRule) {
  struct Case {
    const char16_t* name;
    bool unsafe;
  };
  for (const Case& c : {Case{u"../x", true}, Case{u"..", true}, Case{u"a/..", true}, Case{u"a\\..\\b", true},
                        Case{u"/etc/passwd", true}, Case{u"\\x", true}, Case{u"C:x.txt", true},
                        Case{u"a..b", false}, Case{u"...", false}, Case{u"a/b/", false}, Case{u"", false}}) {
    EXPECT_EQ(IsUnsafeZipMemberName(c.name), c.unsafe) << Utf16ToUtf8(c.name);
  }
}

// The third argument caps the member size and is inclusive: 3999 refuses the 4000-byte member and
// empties the output that held "old", while 4000 succeeds and clears ErrorMessage.
TEST(Zip, SizeCapRefusesLargerMembers) {
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("infozip.zip")));
  std::string bytes = "old";
  EXPECT_FALSE(zip.ReadBytes(u"docs/deflated.txt", bytes, 3999));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(zip.ErrorMessage().empty());
  EXPECT_TRUE(zip.ReadBytes(u"docs/deflated.txt", bytes, 4000));
  EXPECT_TRUE(zip.ErrorMessage().empty());
}

// Open failures leave the object closed with zero members, and reading by number then fails too.
TEST(Zip, DamagedArchivesFailCleanly) {
  for (const char* name : {"truncated.zip", "notazip.zip", "no-such-file.zip"}) {
    TZipArchive zip;
    EXPECT_FALSE(zip.Open(Fixture(name))) << name;
    EXPECT_FALSE(zip.IsOpen());
    EXPECT_FALSE(zip.ErrorMessage().empty()) << name;
    EXPECT_EQ(zip.Count(), 0);
    std::string bytes;
    EXPECT_FALSE(zip.ReadBytes(1, bytes));
  }
  // A checksum mismatch fails only that member: good.txt in the same archive still reads
  // correctly.
  TZipArchive crc;
  ASSERT_TRUE(crc.Open(Fixture("badcrc.zip")));
  std::string bytes;
  EXPECT_TRUE(crc.ReadBytes(u"good.txt", bytes));
  EXPECT_EQ(bytes, Expected("badcrc__good.txt"));
  EXPECT_FALSE(crc.ReadBytes(u"bad.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(crc.ErrorMessage().empty());

  TZipArchive deflate;
  ASSERT_TRUE(deflate.Open(Fixture("baddeflate.zip")));
  std::u16string text;
  EXPECT_FALSE(deflate.ReadText(1, text));
  EXPECT_TRUE(text.empty());
}

// How far the peak resident memory grows while `work` runs, in KiB. It runs
// in a child process, whose peak starts at what it holds when it begins, so
// that what other tests did before does not count. -1 when the child fails.
long PeakGrowthKiB(const std::function<bool()>& work, bool& result) {
  // The child reports back through a pipe because after fork its memory, including `result`, is
  // separate from the parent's.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  // In the child, ru_maxrss is the peak so far, so the difference counts only what work() added;
  // _exit skips exit handlers and destructors copied from the parent process.
  if (pid == 0) {
    close(fds[0]);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const long ok = work() ? 1 : 0;
    getrusage(RUSAGE_SELF, &after);
    const long report[2] = {after.ru_maxrss - before.ru_maxrss, ok};
    const bool sent = write(fds[1], report, sizeof report) == static_cast<ssize_t>(sizeof report);
    _exit(sent ? 0 : 1);
  }
  // Closing the parent's write end lets read see end of file if the child dies without writing.
  close(fds[1]);
  long report[2] = {-1, 0};
  // A failed fork, a short read or a child that died first leaves report at {-1, 0}: result
  // becomes false and the function returns -1.
  const bool got = pid > 0 && read(fds[0], report, sizeof report) == static_cast<ssize_t>(sizeof report);
  close(fds[0]);
  int status = 0;
  // Waiting reaps the child so it does not stay behind as a zombie.
  if (pid > 0) waitpid(pid, &status, 0);
  result = report[1] != 0;
  return got ? report[0] : -1;
}

TEST(Zip, MemoryFollowsTheDataNotTheStatedSize) {
  // 118 bytes whose member claims 240 MiB (under the default cap) and
  // inflates to four.
  TZipArchive zip;
  ASSERT_TRUE(zip.Open(Fixture("claimsbig.zip"))) << Utf16ToUtf8(zip.ErrorMessage());
  ASSERT_EQ(zip.Member(1)->Size, 240u * 1024 * 1024);
  bool read = true;
  std::string bytes;
  // The read runs only in the child, so `bytes` and the archive's error state in the parent are
  // untouched; the parent reads again below to check them itself.
  const long growth = PeakGrowthKiB([&] { return zip.ReadBytes(1, bytes); }, read);
  ASSERT_GE(growth, 0);
  EXPECT_FALSE(read);  // the data ends before the stated size
  // 32 MiB is far below the stated 240 MiB, so a read that sized its output from the stated size
  // would exceed it.
  EXPECT_LT(growth, 32 * 1024) << "KiB";
  EXPECT_FALSE(zip.ReadBytes(1, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(zip.ErrorMessage().empty());
}

}  // namespace
}  // namespace vx
