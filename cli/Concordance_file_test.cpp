#include "cli/Concordance_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"

namespace vx::cli {
namespace {

class ConcordanceFileTest : public TempFolderTest {
 protected:
  static TStoredConcordance Sample() {
    TStoredConcordance c;
    c.textSettings.language_info.lcid = 0x0409;
    SetSearchWordField(c.settings.concordance_word, u"love/lov*");
    c.settings.entries = 2;
    c.settings.context_horizons = {3, 4};
    c.words = {{u"love", 1}, {u"lov*", 1}};
    c.texts = {u"/t/a.txt", u"/t/b\u00E9.zip/m.txt"};
    c.lines = {{1, 0, 17, 3, u"left ", u"love", u" right"}, {0, 1, 5000000000LL, 900, u"", u"lovely", u"\U0001D49C"}};
    return c;
  }
  static uint32_t Le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
  }
};

// Saved, read back field for field, with the header and records where the
// stored format puts them.
TEST_F(ConcordanceFileTest, RoundTripAndLayout) {
  const TStoredConcordance c = Sample();
  std::u16string error;
  ASSERT_TRUE(SaveConcordance(Path("c.cnc"), c, error)) << Utf16ToUtf8(error);
  const std::string bytes = ReadBytes("c.cnc");
  EXPECT_EQ(Le32(bytes, 0), 36u);  // the concordancer's signature
  EXPECT_EQ(bytes.substr(16, 14), std::string("\x0D" "Concordance32"));
  const size_t settings = 57 + 3028;
  EXPECT_EQ(Le32(bytes, 57 + 4), 0x0409u);                         // the text settings' locale
  EXPECT_EQ(bytes.substr(settings, 4), std::string("l\0o\0", 4));  // concordance_word
  EXPECT_EQ(Le32(bytes, settings + 1708), 0x00040003u);            // context_horizons
  const size_t words = settings + 2580;
  EXPECT_EQ(Le32(bytes, words), 2u);
  EXPECT_EQ(Le32(bytes, words + 4), 8u);  // "love<TAB>1<TAB>0"

  TStoredConcordance back;
  ASSERT_TRUE(LoadConcordance(Path("c.cnc"), back, error)) << Utf16ToUtf8(error);
  EXPECT_EQ(SearchWordField(back.settings.concordance_word), u"love/lov*");
  EXPECT_EQ(back.settings.entries, 2);
  EXPECT_EQ(back.textSettings.language_info.lcid, 0x0409u);
  ASSERT_EQ(back.words.size(), 2u);
  EXPECT_EQ(back.words[1].typed, u"lov*");
  EXPECT_EQ(back.words[1].hits, 1);
  EXPECT_EQ(back.texts, c.texts);
  ASSERT_EQ(back.lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.lines[i].text, c.lines[i].text);
    EXPECT_EQ(back.lines[i].word, c.lines[i].word);
    EXPECT_EQ(back.lines[i].position, c.lines[i].position);
    EXPECT_EQ(back.lines[i].wordsBefore, c.lines[i].wordsBefore);
    EXPECT_EQ(back.lines[i].left + back.lines[i].hit + back.lines[i].right,
              c.lines[i].left + c.lines[i].hit + c.lines[i].right);
    EXPECT_EQ(back.lines[i].hit, c.lines[i].hit);
  }
}

// Cut short anywhere, or with a count or index that cannot be right: an
// error, never a crash or a huge allocation.
TEST_F(ConcordanceFileTest, DamagedFilesAreRefused) {
  std::u16string error;
  ASSERT_TRUE(SaveConcordance(Path("c.cnc"), Sample(), error));
  const std::string good = ReadBytes("c.cnc");
  TStoredConcordance back;
  for (size_t cut = 0; cut < good.size(); cut += (cut < 57 + 3028 + 2580 ? 997 : 1)) {
    EXPECT_FALSE(LoadConcordance(WriteBytes("cut.cnc", good.substr(0, cut)), back, error)) << cut;
    EXPECT_TRUE(back.lines.empty());
  }
  EXPECT_FALSE(LoadConcordance(WriteBytes("long.cnc", good + "x"), back, error));
  const size_t words = 57 + 3028 + 2580;
  // The line count follows the words ("love<TAB>1<TAB>0", "lov*<TAB>1<TAB>0") and the texts.
  size_t lines = words + 4 + 2 * (4 + 2 * 8) + 4;
  for (const auto& t : Sample().texts) lines += 4 + 2 * t.size();
  ASSERT_EQ(Le32(good, lines), 2u);
  struct Patch {
    size_t at;
    uint32_t value;
  } patches[] = {
      {words, 0x7FFFFFFF},      // more words than bytes
      {words, 0xFFFFFFFF},      // a negative count
      {lines, 0x10000000},
      {lines + 4, 7},           // a line of a text that is not there
      {lines + 8, 2},           // ... of a search word that is not there
      {words + 4, 0x40000000},  // a string longer than the file
  };
  for (const Patch& p : patches) {
    std::string bad = good;
    for (int i = 0; i < 4; ++i) bad[p.at + static_cast<size_t>(i)] = static_cast<char>(p.value >> (8 * i));
    EXPECT_FALSE(LoadConcordance(WriteBytes("bad.cnc", bad), back, error)) << p.at;
    EXPECT_FALSE(error.empty());
  }
  // Another kind of stored list is no concordance.
  std::string other = good;
  std::memcpy(&other[17], "Collocate", 9);
  EXPECT_FALSE(LoadConcordance(WriteBytes("other.cnc", other), back, error));
}

TEST_F(ConcordanceFileTest, AFailedSaveLeavesTheOldFile) {
  const std::u16string path = WriteBytes("old.cnc", "old contents");
  std::u16string error;
  EXPECT_FALSE(SaveConcordance(Path("no such folder/c.cnc"), Sample(), error));
  EXPECT_FALSE(error.empty());
  // A folder of the file's temporary name stops the save before the rename.
  ASSERT_EQ(std::system(("mkdir '" + Utf16ToUtf8(path) + ".vxtmp'").c_str()), 0);
  EXPECT_FALSE(SaveConcordance(path, Sample(), error));
  EXPECT_EQ(ReadBytes("old.cnc"), "old contents");
}

// The command saves the lines it prints, in the order printed, with the
// words, their hits and the settings it ran with.
TEST_F(ConcordanceFileTest, TheCommandSavesWhatItPrints) {
  const std::string saved = Utf16ToUtf8(Path("saved.cnc"));
  const std::string command = std::string(VX_BINARY_DIR "/verbex concord --context 5 --sort R1- --horizons 4,4 ") +
                              "--context-words '~never' --search 'love/lov*' --save '" + saved + "' " +
                              VX_TESTDATA_DIR "/concord/text.utf8.txt";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string printed;
  char block[4096];
  for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;) printed.append(block, n);
  ASSERT_EQ(pclose(pipe), 0) << printed;

  TStoredConcordance c;
  std::u16string error;
  ASSERT_TRUE(LoadConcordance(Path("saved.cnc"), c, error)) << Utf16ToUtf8(error);
  std::string fromFile;
  for (const auto& l : c.lines)
    fromFile += Utf16ToUtf8(c.texts[static_cast<size_t>(l.text)]) + "\t" + std::to_string(l.position + 1) + "\t" +
                Utf16ToUtf8(l.left + u"\t" + l.hit + u"\t" + l.right) + "\n";
  for (const auto& w : c.words) fromFile += Utf16ToUtf8(w.typed) + "\t" + std::to_string(w.hits) + "\n";
  fromFile += "words\t" + std::to_string(c.settings.run_words_processed) + "\n";
  EXPECT_EQ(fromFile, printed);

  // `verbex show` prints the stored lines as the command printed them.
  FILE* show = popen((VX_BINARY_DIR "/verbex show '" + saved + "'").c_str(), "r");
  ASSERT_NE(show, nullptr);
  std::string shown;
  for (size_t n; (n = fread(block, 1, sizeof block, show)) > 0;) shown.append(block, n);
  ASSERT_EQ(pclose(show), 0) << shown;
  EXPECT_EQ(shown, "#kind\t" + Utf16ToUtf8(list_type_as_string[lt_concordance_list]) + "\n" + printed);
  EXPECT_EQ(c.lines.size(), 2u);  // the last "love" for each word: the others have "never" near
  EXPECT_EQ(SearchWordField(c.settings.concordance_word), u"love/lov*");
  EXPECT_EQ(SearchWordField(c.settings.exclusion_word), u"~never");  // as typed
  EXPECT_TRUE(c.settings.with_exclusion);
  EXPECT_EQ(c.settings.context_horizons[1], 4);
  EXPECT_EQ(c.settings.Treblesort[0], cs_right1);
  EXPECT_FALSE(c.settings.sort_features.boll_ascending[0]);
  EXPECT_EQ(c.settings.entries, 2);
}

}  // namespace
}  // namespace vx::cli
