/*
 * Checks GatherTexts and OpenTextStream against a fixture tree that an external Python script
 * builds once for the whole suite; the script's output lists the texts a walk must find and the
 * inputs it must report. Gather runs GatherTexts with a reporter that records each reported path
 * and checks that the returned flag agrees with whether anything was reported. The tests compare a
 * full walk, option-by-option cases, streams opened from archive members, and the verbex binary's
 * own output run through a shell. SetUpTestSuite must run first, because every test reaches the
 * tree through dir_.
 */
#include "cli/Text_inputs.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/MemoryStream.h"
#include "platform/Stream.h"
#include "platform/UString.h"

namespace vx::cli {
namespace {

// Runs a shell command; its standard output, and its exit status.
std::string RunCommand(const std::string& command, int& status) {
  // popen runs the command through the shell, so the caller must quote paths; when no pipe can be
  // made, status is -1 and the output is empty.
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char block[4096];
  // Reads until fread returns 0, at the end of the output or on an error, and appends only the n
  // bytes actually read.
  for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;) out.append(block, n);
  const int raw = pclose(pipe);
  // A command ended by a signal gives -1 rather than an exit code, so a test expecting 0 or 1
  // fails.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// Single quotes make the shell take a path with spaces as one argument.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The tree of tools/make_walk_fixture.py, made once for all the tests here,
// with what Python's os.walk, fnmatch and zipfile say a walk must find.
class GatheredTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable array; on success
    // it holds the new folder's name.
    char pattern[] = "/tmp/vx_inputs_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // These are made here and deleted in TearDownTestSuite, so they exist only while the suite
    // runs.
    dir_ = new std::filesystem::path(pattern);
    expected_ = new std::set<std::string>;
    problems_ = new std::set<std::string>;
    int status = 0;
    const std::string out =
        RunCommand("/usr/bin/python3 " VX_SOURCE_DIR "/tools/make_walk_fixture.py " + Quoted(Tree()), status);
    ASSERT_EQ(status, 0);
    size_t at = 0;
    // Each output line is a one-letter tag, a separator and a path; substr(2) drops the tag and
    // separator. Lines tagged 'P' name inputs the walk must report, and every other line names a
    // text it must find.
    while (at < out.size()) {
      const size_t end = out.find('\n', at);
      const std::string line = out.substr(at, end - at);
      (line[0] == 'P' ? problems_ : expected_)->insert(line.substr(2));
      at = end + 1;
    }
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*dir_);
    delete dir_;
    delete expected_;
    delete problems_;
  }

  static std::string Tree() { return (*dir_ / "tree").string(); }
  static std::u16string UTree() { return FileNameToUtf16(Tree()); }

  // The texts of the inputs, as names in bytes; the archives reported.
  std::vector<std::string> Gather(const std::vector<std::u16string>& inputs, const TInputOptions& options) {
    std::vector<std::u16string> texts;
    reported_.clear();
    const bool ok = GatherTexts(inputs, options, texts, [&](const std::u16string& line) {
      // Every report must begin with the 12 characters "cannot read "; those are stripped and
      // anything from ": " on is cut off, so only the path is compared.
      EXPECT_EQ(line.substr(0, 12), u"cannot read ");
      const std::u16string what = line.substr(12);
      reported_.insert(Utf16ToFileName(what.substr(0, what.find(u": "))));
    });
    // GatherTexts returns false exactly when it reported something, so its result must match
    // whether reported_ is empty.
    EXPECT_EQ(ok, reported_.empty());
    std::vector<std::string> names;
    // Names go back to bytes so that they compare with the byte paths in the expected sets and
    // cases.
    for (const std::u16string& t : texts) names.push_back(Utf16ToFileName(t));
    return names;
  }

  static std::filesystem::path* dir_;
  static std::set<std::string>* expected_;
  static std::set<std::string>* problems_;
  std::set<std::string> reported_;
};

std::filesystem::path* GatheredTexts::dir_ = nullptr;
std::set<std::string>* GatheredTexts::expected_ = nullptr;
std::set<std::string>* GatheredTexts::problems_ = nullptr;

TEST_F(GatheredTexts, AFolderWalkFindsWhatPythonFinds) {
  TInputOptions options;
  options.masks = u"*.txt;*.htm";
  options.exclude = u"skipme";
  options.recurse = true;
  const std::vector<std::string> names = Gather({UTree()}, options);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), *expected_);
  EXPECT_EQ(names.size(), expected_->size());  // each text once
  EXPECT_EQ(reported_, *problems_);
  // Files by name; an archive's members in its own order, after its name.
  const auto big = std::find(names.begin(), names.end(), Tree() + "/zips/big.zip/m00000.txt");
  ASSERT_NE(big, names.end());
  EXPECT_EQ(*(big + 32766), Tree() + "/zips/big.zip/m32766.txt");
  // Sorting is by code units, so uppercase B (0x42) comes before lowercase names such as a.txt
  // (0x61).
  EXPECT_EQ(names.front(), Tree() + "/B.TXT");
}

TEST_F(GatheredTexts, OptionsAndInputsOfEveryKind) {
  const std::string t = Tree();
  struct Case {
    const char* what;
    std::vector<std::u16string> inputs;
    TInputOptions options;
    std::vector<std::string> texts;
    std::set<std::string> reported;
  };
  TInputOptions plain, hidden, htm, htmOnly, bigExcluded;
  htmOnly.masks = u"*.HTM";
  hidden.hidden = true;
  htm.masks = u"*.HTM";
  htm.recurse = true;
  htm.exclude = u"skipme;*.zip";
  // Exclusions also apply to an archive's own name, so problems in these archives are not
  // reported; the case expects an empty reported set.
  bigExcluded.exclude = u"big.zip;evil.zip;damaged.zip";
  for (const Case& c : std::vector<Case>{
           {"one folder, default mask", {UTree()}, plain,
            {t + "/B.TXT", t + "/a.txt", t + "/caf\xE9.txt", t + "/link.txt"}, {}},
           {"hidden files too, never resource forks", {UTree()}, hidden,
            {t + "/.hidden.txt", t + "/B.TXT", t + "/a.txt", t + "/caf\xE9.txt", t + "/link.txt"}, {}},
           {"a file named is taken as it is", {UTree() + u"/d.doc", UTree() + u"/missing.txt"}, plain,
            {t + "/d.doc"}, {t + "/missing.txt"}},
           {"an archive named", {UTree() + u"/zips/nested.zip"}, htmOnly, {t + "/zips/nested.zip/docs/y.htm"}, {}},
           {"masks and exclusions in a walk", {UTree()}, htm, {t + "/c.htm", t + "/sub/deeper/g.htm"}, {}},
           {"an excluded archive is no problem", {UTree() + u"/zips"}, bigExcluded,
            {t + "/zips/CAPS.ZIP/q.txt", t + "/zips/nested.zip/docs/x.txt"}, {}},
       }) {
    // The expected lists are ordered, so each case checks order as well as content; c.what names
    // the failing case.
    EXPECT_EQ(Gather(c.inputs, c.options), c.texts) << c.what;
    EXPECT_EQ(reported_, c.reported) << c.what;
  }
  TInputOptions hiddenWalk;
  hiddenWalk.hidden = true;
  hiddenWalk.recurse = true;
  const std::vector<std::string> all = Gather({UTree()}, hiddenWalk);
  // With hidden files and recursion on, a text inside a folder whose name begins with "." is
  // found, yet ._mac.txt must still be absent.
  EXPECT_NE(std::find(all.begin(), all.end(), t + "/.hiddendir/h.txt"), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), t + "/._mac.txt"), all.end());
}

TEST_F(GatheredTexts, MembersOpenAsStreams) {
  std::unique_ptr<TStream> s = OpenTextStream(UTree() + u"/zips/nested.zip/docs/y.htm");
  ASSERT_NE(s, nullptr);
  // The stream holds the whole member at position 0, so Size is the member's full length.
  std::string bytes(static_cast<size_t>(s->Size()), '\0');
  s->ReadBuffer(bytes.data(), s->Size());
  EXPECT_EQ(bytes, "<p>y</p>\n");
  EXPECT_NE(OpenTextStream(UTree() + u"/zips/CAPS.ZIP/q.txt"), nullptr);
  EXPECT_NE(OpenTextStream(UTree() + u"/a.txt"), nullptr);
  // None of these may open: a member not stored, a folder inside an archive, a name climbing out
  // with "..", a member of damaged.zip, pipe.txt, and an archive that does not exist.
  for (const std::u16string& bad : {UTree() + u"/zips/nested.zip/docs/none.txt", UTree() + u"/zips/nested.zip/docs/",
                                    UTree() + u"/zips/evil.zip/../x.txt", UTree() + u"/zips/damaged.zip/a.txt",
                                    UTree() + u"/pipe.txt", UTree() + u"/missing.zip/a.txt"})
    EXPECT_EQ(OpenTextStream(bad), nullptr) << Utf16ToUtf8(bad);
}

TEST_F(GatheredTexts, TheHostSearchesFoldersAndArchives) {
  int status = 0;
  const std::string verbex = VX_BINARY_DIR "/verbex ";
  // Standard error is discarded, so only the counts on standard output are compared.
  const std::string concord = RunCommand(
      verbex + "concord --count --search 'text/ok/q/x' --recurse --exclude skipme " + Quoted(Tree()) + " 2>/dev/null",
      status);
  // Six files say "text", three members "ok", "q" and "x"; café.txt adds a word.
  EXPECT_EQ(concord, "text\t6\nok\t1\nq\t1\nx\t1\nwords\t10\n");
  EXPECT_EQ(status, 1);  // the damaged archive and the others were reported
  const std::string lines =
      RunCommand(verbex + "concord --search ok --context 0 " + Quoted(Tree() + "/zips/evil.zip") + " 2>/dev/null", status);
  EXPECT_EQ(lines, Tree() + "/zips/evil.zip/ok.txt\t1\t\tok\t\nok\t1\nwords\t1\n");
  // evil.zip still yields its readable member ok.txt, but the run exits 1 because something in it
  // was reported.
  EXPECT_EQ(status, 1);
  const std::string lemma = RunCommand(verbex + "lemma --list " VX_TESTDATA_DIR "/lemmatiser/lemmas.utf8.txt " +
                                           "--mask '*.htm' --recurse --text " + Quoted(Tree() + "/sub/deeper") +
                                           " --text " + Quoted(Tree() + "/zips/nested.zip"),
                                       status);
  EXPECT_EQ(lemma, "p\t2\ntext\t1\ny\t1\n");
  // Nothing is reported here, so the run exits 0; the mask applies to the walked folder and to the
  // named archive alike.
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vx::cli
