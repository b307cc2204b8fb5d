/*
 * Checks that a combined name splits into the archive path and the member name, that ".zip" is
 * recognised in any case, and that a name counts as inside an archive only while no real file has
 * it.
 */
#include "runtime1/files/Zip_utils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

TEST(ZipUtils, SplitsCombinedNames) {
  struct Case {
    const char16_t* name;
    const char16_t* archive;
    const char16_t* member;
  };
  for (const Case& c : {
           Case{u"C:\\corpus\\a.zip\\texts\\b.txt", u"C:\\corpus\\a.zip", u"texts\\b.txt"},
           Case{u"/data/A.ZIP/texts/b.txt", u"/data/A.ZIP", u"texts/b.txt"},
           Case{u"/d/x.Zip\\b.txt", u"/d/x.Zip", u"b.txt"},
           // The first ".zip" followed by a delimiter wins; one without is skipped.
           Case{u"/d/a.zipper/b.zip\\c.zip\\d", u"/d/a.zipper/b.zip", u"c.zip\\d"},
           Case{u"/d/a.zip", u"", u""},
           Case{u"/d/a.txt\\b", u"", u""},
           Case{u"", u"", u""},
       }) {
    EXPECT_EQ(ZipFileFullFileName(c.name), c.archive) << Utf16ToUtf8(c.name);
    EXPECT_EQ(ZipFileWantedFileNameWithin(c.name), c.member) << Utf16ToUtf8(c.name);
  }
}

TEST(ZipUtils, RecognisesZipExtensions) {
  EXPECT_TRUE(IsZipExtension(u".ZIP"));
  EXPECT_FALSE(IsZipExtension(u"zip"));
  EXPECT_TRUE(IsAZipFile(u"/d/corpus.Zip"));
  // The extension is taken from the last ".", so it is ".txt".
  EXPECT_FALSE(IsAZipFile(u"/d/corpus.zip.txt"));
  EXPECT_FALSE(IsAZipFile(u"/d/zip"));
}

class ZipUtilsFiles : public TempFolderTest {};

TEST_F(ZipUtilsFiles, WithinZipOnlyWhenNoRealFileHasTheName) {
  std::filesystem::create_directories(dir_ / "looks.zip");
  // A real folder named looks.zip holds a real file, so that name is not treated as an archive
  // member.
  EXPECT_FALSE(IsWithinAZipFile(WriteBytes("looks.zip/real.txt", "x")));
  EXPECT_TRUE(IsWithinAZipFile(Path("looks.zip/absent.txt")));
  EXPECT_TRUE(IsWithinAZipFile(u"/no/such/a.ZIP\\b.txt"));
  // No delimiter follows ".zip", so this names the archive itself.
  EXPECT_FALSE(IsWithinAZipFile(u"/no/such/a.zip"));
}

}  // namespace
}  // namespace vx
