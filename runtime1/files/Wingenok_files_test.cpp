/*
 * Tests the Wingenok helpers that touch real files, inside the temporary folder that
 * TempFolderTest provides as dir_. Path and WriteBytes name and create files in that folder. The
 * areas covered are batch file names, overwrite questions with and without a backup, the subfolder
 * list, and the shutdown note in the log. Each test sets its answers through SetQuestionHandler,
 * and TearDown resets the process-wide state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/Exception.h"
#include "platform/TestTempFolder.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/User_questions.h"
#include "runtime1/text/Myunicodenew.h"
#include "runtime1/files/Wingenok.h"

namespace vx {
namespace {

class WingenokFiles : public TempFolderTest {
 protected:
  // The question handler and the batch counter outlive a test. Clearing them here keeps a later
  // test from inheriting a Yes answer or a raised counter.
  void TearDown() override {
    SetQuestionHandler(nullptr);
    SetBatchFileStartNumberTo(0);
    TempFolderTest::TearDown();
  }
  // Answers every question with `answer` and keeps the texts asked.
  void Answer(TQuestionAnswer answer) {
    // The lambda captures this, so each question is recorded in the asked_ of the test that set
    // the handler.
    SetQuestionHandler([this, answer](const TQuestion& q) {
      asked_.push_back(q.text);
      return answer;
    });
  }
  std::vector<std::u16string> asked_;
};

TEST_F(WingenokFiles, ForcedToBeNewFileAddsCounters) {
  std::u16string fresh = Path("none");
  EXPECT_TRUE(ForcedToBeNewFile(fresh));
  EXPECT_EQ(fresh, Path("none."));

  WriteBytes("a.txt", "x");
  WriteBytes("a_001.txt", "x");
  std::u16string name = Path("a.txt");
  // Trace: a.txt exists, so the counter goes to 1 and the name becomes a_001.txt. That exists too,
  // so the counter goes to 2 and "_002" goes before the extension of the current name.
  EXPECT_TRUE(ForcedToBeNewFile(name));
  // a.txt is taken, so is a_001.txt: that name keeps its counter and gets another.
  EXPECT_EQ(name, Path("a_001_002.txt"));
  EXPECT_EQ(GetBatchFileStartNumber(), 2);

  int yields = 0;
  // The hook captures the local yields by reference, so it is cleared again before that variable
  // goes out of scope.
  AYieldProcessProc = [&] { ++yields; };
  name = Path("a.txt");
  ForcedToBeNewFile(name);
  AYieldProcessProc = nullptr;
  EXPECT_EQ(name, Path("a_003.txt"));
  EXPECT_EQ(yields, 1);  // once per clash

  // The counter rises before use, so 999 gives 1000, shown in four digits because three is only
  // the minimum.
  SetBatchFileStartNumberTo(999);
  name = Path("a.txt");
  ForcedToBeNewFile(name);
  EXPECT_EQ(name, Path("a_1000.txt"));
}

TEST_F(WingenokFiles, ForcedToBeNewFileLooksForTheExtensionInTheNameOnly) {
  // A "." in a folder name is not an extension: the counter never lands in
  // the folder part.
  std::filesystem::create_directory(dir_ / "my.folder");
  WriteBytes("my.folder/plain", "x");
  WriteBytes("my.folder/plain.", "x");
  // "plain" has no extension, so it gets "."; "plain." exists, so the counter 1 goes before that
  // empty extension.
  std::u16string name = Path("my.folder/plain");
  ForcedToBeNewFile(name);
  EXPECT_EQ(name, Path("my.folder/plain_001."));
}

TEST_F(WingenokFiles, OverwriteQuestions) {
  EXPECT_TRUE(OKToOverwrite(Path("missing.txt")));  // nothing to ask
  const std::u16string file = WriteBytes("f.txt", "old");
  // With no handler set, the question gets the refusing answer.
  EXPECT_FALSE(OKToOverwrite(file));  // no host: the safe answer
  Answer(qa_yes);
  EXPECT_TRUE(OKToOverwrite(file));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], u"Overwrite " + file + u"?");

  // An older backup exists to show that the Yes answer replaces it with the current contents,
  // "old".
  WriteBytes("f.bak", "older");
  EXPECT_TRUE(OKToOverwriteWithBackup(file));
  EXPECT_EQ(asked_.back(), u"Overwrite " + file + u" (with backup)?");
  EXPECT_EQ(ReadBytes("f.bak"), "old");

  Answer(qa_no);
  WriteBytes("f.txt", "new");
  // After a No answer, f.bak keeps "old" even though f.txt now holds "new".
  EXPECT_FALSE(OKToOverwriteWithBackup(file));
  EXPECT_EQ(ReadBytes("f.bak"), "old");  // no backup without a Yes
}

TEST_F(WingenokFiles, FailedBackupRaises) {
  Answer(qa_yes);
  const std::u16string file = WriteBytes("g.txt", "x");
  // A folder of the backup's name makes the copy fail.
  std::filesystem::create_directory(dir_ / "g.bak");  // the copy cannot replace a folder
  EXPECT_THROW(OKToOverwriteWithBackup(file), EFileError);
}

TEST_F(WingenokFiles, SubFoldersDepthFirstWithoutHiddenOnes) {
  for (const char* f : {"b", "b/y", "a", "a/x", "a/x/deep", ".hidden", ".hidden/inner", "Caps"})
    std::filesystem::create_directory(dir_ / f);
  WriteBytes("a/file.txt", "x");
  // The link leads to a real folder but must not be listed, nor must its contents be listed twice.
  std::filesystem::create_directory_symlink(dir_ / "a", dir_ / "z_link");
  const std::u16string root = Path("");
  // Path("") ends with a delimiter. Trimming it gives the folder form that the list's first line
  // must repeat exactly.
  const std::u16string top = root.substr(0, root.size() - 1);  // no trailing "/"

  const auto flat = ListOfSubFolders(top, false);
  ASSERT_EQ(flat->Count(), 1);
  EXPECT_EQ(flat->Strings(0), top);

  const auto all = ListOfSubFolders(top, true);
  std::vector<std::u16string> lines;
  for (int i = 0; i < all->Count(); ++i) lines.push_back(all->Strings(i));
  // Names keep their case: paths must still name the folders.
  EXPECT_EQ(lines, (std::vector<std::u16string>{top, Path("Caps"), Path("a"), Path("a/x"), Path("a/x/deep"),
                                                 Path("b"), Path("b/y")}));
  EXPECT_TRUE(sIsADirectory(Path("a/x")));
  EXPECT_FALSE(sIsADirectory(Path("a/file.txt")));
  EXPECT_FALSE(sIsADirectory(Path("nothing")));
}

TEST_F(WingenokFiles, UnitsNoteTheirShutdownInTheLog) {
  const std::u16string log = Path("log.txt");
  SetLogFilename(log);
  keeping_log = false;
  // FinaliseWingenok is called twice, but only the second call, made while the log is kept, may
  // write a note.
  FinaliseWingenok();  // log off: nothing written
  keeping_log = true;
  FinaliseWingenok();
  FinaliseMyunicodenew();
  keeping_log = false;
  FinaliseLogging();
  const std::string bytes = ReadBytes("log.txt");
  std::u16string text;
  // The log is read as little-endian UTF-16 by joining byte pairs. A trailing odd byte is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  const size_t wingenok = text.find(u"quit wingenok, ");
  ASSERT_NE(wingenok, std::u16string::npos);
  // A second match would mean the call made with the log off also wrote its note.
  EXPECT_EQ(text.find(u"quit wingenok, ", wingenok + 1), std::u16string::npos);
  EXPECT_NE(text.find(u"quit myUnicodeNew, "), std::u16string::npos);
  EXPECT_EQ(text.find(u"\r\n"), std::u16string::npos);  // no line ends
}

}  // namespace
}  // namespace vx
