/*
 * Tests secret sealing and its key file, plus the atomic and exclusive file writes and the folder
 * check, each in a fresh temporary folder reached through TempFolderTest's dir_ and Path.
 */
#include "platform/UserSecrets.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx {
namespace {

class UserSecretsTest : public TempFolderTest {
 protected:
  std::u16string KeyFile() const { return Path("key"); }
  unsigned ModeOf(const char* name) const {
    struct stat st {};
    EXPECT_EQ(::stat((dir_ / name).c_str(), &st), 0);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return st.st_mode & 07777;
  }
};

TEST_F(UserSecretsTest, SealsUnderAPrivateKeyAndOpensAgain) {
  const std::u16string secret = u"s\u00E9cret \u05D0 42";
  std::u16string sealed, sealedAgain, opened;
  ASSERT_TRUE(SealSecret(KeyFile(), secret, sealed));
  EXPECT_EQ(ModeOf("key"), 0600u);
  // 32 bytes is the key length, with nothing else stored in the file.
  EXPECT_EQ(std::filesystem::file_size(dir_ / "key"), 32u);
  EXPECT_TRUE(IsSealedSecret(sealed));
  EXPECT_EQ(sealed.find(u"cret"), std::u16string::npos);
  ASSERT_TRUE(SealSecret(KeyFile(), secret, sealedAgain));
  EXPECT_NE(sealed, sealedAgain);  // a fresh nonce every time
  ASSERT_TRUE(OpenSealedSecret(KeyFile(), sealed, opened));
  EXPECT_EQ(opened, secret);
}

TEST_F(UserSecretsTest, RefusesDamagedTextsAndUnsafeOrOtherKeys) {
  std::u16string sealed, opened;
  ASSERT_TRUE(SealSecret(KeyFile(), u"password", sealed));
  std::u16string flipped = sealed;
  // For "password" the base64 part is 64 characters with no padding, so the third from last is a
  // data character and changing it alters the sealed bytes; the tag check then fails.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == u'A' ? u'B' : u'A';
  // Cutting 8 characters leaves 56, that is 42 bytes, still at least nonce plus tag, so that case
  // also reaches the tag check; "!!!" fails base64 decoding and the last text lacks the prefix.
  for (const std::u16string& bad : {flipped, sealed.substr(0, sealed.size() - 8), std::u16string(u"$vxsb1$!!!"),
                                    std::u16string(u"112,97,")}) {
    EXPECT_FALSE(OpenSealedSecret(KeyFile(), bad, opened)) << Utf16ToUtf8(bad);
  }
  EXPECT_FALSE(OpenSealedSecret(Path("missing"), sealed, opened));
  std::u16string other;
  ASSERT_TRUE(SealSecret(Path("key2"), u"password", other));
  // A text sealed under another key fails authentication.
  EXPECT_FALSE(OpenSealedSecret(KeyFile(), other, opened));

  // A key file that others may read is never used, nor replaced.
  ::chmod((dir_ / "key").c_str(), 0644);
  EXPECT_FALSE(OpenSealedSecret(KeyFile(), sealed, opened));
  // Sealing will not make a new key either: the file exists, so KeyOf refuses rather than
  // overwriting it.
  EXPECT_FALSE(SealSecret(KeyFile(), u"x", other));
  EXPECT_EQ(ModeOf("key"), 0644u);
}

TEST_F(UserSecretsTest, AtomicWritesReplaceWholeAndKeepModes) {
  const std::u16string target = WriteBytes("settings.ini", "old");
  ::chmod((dir_ / "settings.ini").c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(target, "new contents"));
  EXPECT_EQ(ReadBytes("settings.ini"), "new contents");
  EXPECT_EQ(ModeOf("settings.ini"), 0640u);
  // Nothing is left beside it, and a target that is a folder is refused.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  std::filesystem::create_directory(dir_ / "folder");
  EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x"));
  EXPECT_FALSE(WriteFileAtomically(Path("no/such/folder/file"), "x"));

  EXPECT_TRUE(CreateFileExclusively(Path("once"), "first", 0600));
  // The second exclusive create fails and leaves the first contents and mode in place.
  EXPECT_FALSE(CreateFileExclusively(Path("once"), "second", 0600));
  EXPECT_EQ(ReadBytes("once"), "first");
  EXPECT_EQ(ModeOf("once"), 0600u);
}

TEST_F(UserSecretsTest, AFolderCanBeMadeOnlyUnderAFolder) {
  WriteBytes("file", "x");
  EXPECT_TRUE(CanCreateFolderAt(Path("new/deeper")));
  EXPECT_TRUE(CanCreateFolderAt(FileNameToUtf16(dir_.string())));
  EXPECT_FALSE(CanCreateFolderAt(Path("file/below")));
  EXPECT_FALSE(CanCreateFolderAt(u"relative/folder"));
  EXPECT_FALSE(CanCreateFolderAt(u""));
}

}  // namespace
}  // namespace vx
