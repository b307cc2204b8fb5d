/*
 * Checks the search-record list, the per-folder file list and the folder walker from several
 * sides. Lists are filled through Rec, saved to memory streams and compared byte for byte with
 * golden files, then read back, including damaged copies that must raise. Each sort order is
 * checked together with the binary search that depends on it. The walker tests build files in a
 * temporary folder, or a large tree made by an external script, and run HandleAllFilesIn or
 * ProcessAllSubDirectories with different masks and switches. They then compare the names, counts
 * and events that come back. The yield hook is one process-wide global, so the walk fixture clears
 * it after each test.
 */
#include "runtime1/files/Perusedir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/FileDates.h"
#include "platform/MemoryStream.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {
namespace {

// Builds a record from the five fields that the stream tests care about; the name is moved in
// rather than copied.
TMySearchRec Rec(double when, int32_t size, int32_t attr, int16_t number, std::u16string name) {
  TMySearchRec r;
  r.DateTime = when;
  r.Size = size;
  r.Attr = attr;
  r.Number_Within_Zip = number;
  r.ShortName = std::move(name);
  return r;
}

// Record equality as these tests mean it: the same five fields that Rec sets, each compared
// exactly, with the date compared as a double.
bool SameRec(const TMySearchRec& a, const TMySearchRec& b) {
  return a.DateTime == b.DateTime && a.Size == b.Size && a.Attr == b.Attr &&
         a.Number_Within_Zip == b.Number_Within_Zip && a.ShortName == b.ShortName;
}

// Reads a golden file whole in binary mode, so no line-end translation can alter the bytes; a file
// that cannot be opened yields an empty string.
std::string Golden(const char* name) {
  std::ifstream in(std::string(VX_TESTDATA_DIR "/folders/") + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The two records of the golden files (tools/make_folder_list_golden.py).
const TMySearchRec kRec1 = Rec(44197.5, 1234, 0x20, 0, u"a.txt");
// This record covers a negative size, a nonzero member number, and a name holding a non-ASCII
// letter and a character outside the basic plane, so the golden bytes pin down how surrogate pairs
// are written.
const TMySearchRec kRec2 = Rec(25569.0, -1, 0x21, 7, u"/data/c.zip/docs/é😀.txt");

TEST(MySearchRecList, StreamMatchesGoldenBytes) {
  TMySearchRecList list;
  list.AddRec(kRec1);
  list.AddRec(kRec2);
  TMemoryStream out;
  EXPECT_TRUE(list.SaveToStream(out));
  EXPECT_EQ(std::string(out.Bytes()), Golden("list.bin"));

  // Reading appends to what the list holds.
  TMemoryStream in;
  // Each Golden call builds its own temporary string; both live until the end of the statement, so
  // the data pointer stays valid while Write copies from it.
  in.Write(Golden("list.bin").data(), static_cast<int64_t>(Golden("list.bin").size()));
  // Writing leaves the position at the end, so without this rewind the read would find no bytes.
  in.SetPosition(0);
  TMySearchRecList read;
  // The record placed here first shows that reading appends: the two streamed records land at
  // indices 1 and 2 behind it.
  read.AddRec(kRec2);
  EXPECT_TRUE(read.ReadFromStream(in));
  ASSERT_EQ(read.Count(), 3);
  EXPECT_TRUE(SameRec(read.GetAMySearchRec(1), kRec1));
  EXPECT_TRUE(SameRec(read.GetAMySearchRec(2), kRec2));
}

TEST(Folderful, StreamMatchesGoldenBytes) {
  TFolderful folder(u"/data/corpus");
  EXPECT_EQ(folder.DirName(), u"/data/corpus/");
  folder.ListOfFiles()->AddRec(kRec2);
  folder.ListOfFiles()->AddRec(kRec1);
  // By date, 44197.5 comes before 25569.0, so the stream holds kRec1 first even though it was
  // added second.
  folder.SetCurrentSort(sr_sort_by_date);  // later dates first: kRec1, kRec2
  folder.SetStarts(10);
  // A negative end value checks that the field goes through the stream as a signed number.
  folder.SetEnds(-3);
  folder.Setdirnum(5);
  TMemoryStream out;
  folder.SaveToStream(out);
  EXPECT_EQ(std::string(out.Bytes()), Golden("folder.bin"));

  TMemoryStream in;
  in.Write(out.Memory(), out.Size());
  in.SetPosition(0);
  TFolderful read(u"/elsewhere");
  read.ListOfFiles()->AddRec(kRec2);  // reading empties the list first
  read.ReadFromStream(in);
  EXPECT_EQ(read.DirName(), u"/data/corpus/");
  EXPECT_EQ(read.Starts(), 10);
  EXPECT_EQ(read.Ends(), -3);
  EXPECT_EQ(read.dirnum(), 5);
  EXPECT_EQ(read.CurrentSort(), sr_sort_by_date);
  // The folder's own order comes back, but the list's order is reset to none while keeping the
  // saved sequence, so records stay in date order without the list claiming to be sorted.
  EXPECT_EQ(read.ListOfFiles()->GetSort(), sr_sort_none);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_TRUE(SameRec(read.fGetASearchRec(0), kRec1));
  EXPECT_TRUE(SameRec(read.fGetASearchRec(1), kRec2));

  // The empty golden stream must read as a blank name with no records and then write back to
  // exactly the same bytes.
  TFolderful empty(u"x");
  TMemoryStream blank;
  blank.Write(Golden("folder_empty.bin").data(), static_cast<int64_t>(Golden("folder_empty.bin").size()));
  blank.SetPosition(0);
  empty.ReadFromStream(blank);
  EXPECT_EQ(empty.DirName(), u"");
  EXPECT_EQ(empty.Count(), 0);
  TMemoryStream again;
  empty.SaveToStream(again);
  EXPECT_EQ(std::string(again.Bytes()), Golden("folder_empty.bin"));
}

TEST(MySearchRecList, DamagedStreamsRaiseAndNeverAllocateFromTheCount) {
  const std::string list = Golden("list.bin");
  std::string negative = list, huge = list;
  // Byte 3 is the high byte of the leading record count, so 0x80 turns the count negative and 0x7f
  // makes it far larger than the bytes that follow.
  negative[3] = '\x80';
  huge[3] = '\x7f';
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Every damaged stream must raise Exception rather than return false; the case name is attached
  // to the message so the failing case can be identified.
  for (const Case& c : {Case{"negative count", negative}, Case{"count beyond the bytes", huge},
                        Case{"cut inside a record", list.substr(0, 20)},
                        Case{"cut inside a name", list.substr(0, list.size() - 3)}, Case{"empty", ""}}) {
    TMemoryStream in;
    in.Write(c.bytes.data(), static_cast<int64_t>(c.bytes.size()));
    in.SetPosition(0);
    TMySearchRecList read;
    EXPECT_THROW(read.ReadFromStream(in), Exception) << c.what;
  }
  std::string badSort = Golden("folder.bin");
  // Byte 0 of a folder stream holds its sort order; 6 names none of the orders, so reading must
  // raise.
  badSort[0] = 6;
  TMemoryStream in;
  in.Write(badSort.data(), static_cast<int64_t>(badSort.size()));
  in.SetPosition(0);
  TFolderful folder(u"/x");
  EXPECT_THROW(folder.ReadFromStream(in), Exception);
}

// A NaN date is saved as it is but read back as 0.0. Find by date can then still locate the
// record, which a NaN key never could, because every comparison with NaN is false.
TEST(MySearchRecList, ADateThatIsNoNumberReadsAsDayZeroAndIsFound) {
  TMySearchRecList stored;
  stored.AddRec(Rec(std::numeric_limits<double>::quiet_NaN(), 5, 0x20, 0, u"damaged.txt"));
  stored.AddRec(kRec1);
  TMemoryStream bytes;
  stored.SaveToStream(bytes);
  bytes.SetPosition(0);
  TMySearchRecList read;
  ASSERT_TRUE(read.ReadFromStream(bytes));
  EXPECT_EQ(read.GetAMySearchRec(0).DateTime, 0.0);
  read.SetSort(sr_sort_by_date);
  EXPECT_EQ(read.GetAMySearchRec(read.Find(Rec(0.0, 5, 0x20, 0, u"damaged.txt"))).ShortName, u"damaged.txt");
  EXPECT_EQ(read.GetAMySearchRec(read.Find(kRec1)).ShortName, kRec1.ShortName);
}

// Collects the short names in list order, so a whole sort result can be compared at once.
std::vector<std::u16string> Names(const TMySearchRecList& list) {
  std::vector<std::u16string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetAMySearchRec(i).ShortName);
  return names;
}

// Five records whose keys differ in every order.
void FillFive(TMySearchRecList& list) {
  // Clear lets the same list be refilled for each case.
  list.Clear();
  list.AddRec(Rec(300, 50, 0x21, 0, u"beta.TXT"));
  list.AddRec(Rec(100, 10, 0x20, 0, u"Alpha.doc"));
  list.AddRec(Rec(500, 40, 0x01, 0, u"gamma"));
  list.AddRec(Rec(200, 30, 0x22, 0, u"delta.htm"));
  list.AddRec(Rec(400, 20, 0x10, 0, u"Epsilon.a"));
}

// Worked orders for the five records: by size 10, 20, 30, 40, 50 ascending; by date 500 down to
// 100; by attribute 0x01, 0x10, 0x20, 0x21, 0x22. Names and extensions compare without regard to
// case, with no extension first, so .TXT sorts after .htm.
TEST(MySearchRecList, SortsFiveWays) {
  struct Case {
    TMySearchRecSort order;
    std::vector<std::u16string> names;
  };
  for (const Case& c : {
           Case{sr_sort_by_name, {u"Alpha.doc", u"beta.TXT", u"delta.htm", u"Epsilon.a", u"gamma"}},
           Case{sr_sort_by_date, {u"gamma", u"Epsilon.a", u"beta.TXT", u"delta.htm", u"Alpha.doc"}},
           Case{sr_sort_by_size, {u"Alpha.doc", u"Epsilon.a", u"delta.htm", u"gamma", u"beta.TXT"}},
           Case{sr_sort_by_attr, {u"gamma", u"Epsilon.a", u"Alpha.doc", u"beta.TXT", u"delta.htm"}},
           Case{sr_sort_by_extension, {u"gamma", u"Epsilon.a", u"Alpha.doc", u"delta.htm", u"beta.TXT"}},
       }) {
    TMySearchRecList list;
    FillFive(list);
    list.SetSort(c.order);
    EXPECT_EQ(list.GetSort(), c.order);
    // The order is cast to int so that a failure message prints a number.
    EXPECT_EQ(Names(list), c.names) << int(c.order);
    // Every record is found by the binary search of its order; one that
    // differs only in the case of its name is not.
    for (int i = 0; i < list.Count(); ++i) {
      TMySearchRec r = list.GetAMySearchRec(i);
      EXPECT_EQ(list.Find(r), i);
      // Every name holds a lower-case letter, so the upper-cased copy always differs. Find
      // therefore matches names exactly, even though the name order ignores case.
      r.ShortName = AsciiUpper(r.ShortName);
      EXPECT_EQ(list.Find(r), -1);
    }
    // Searching leaves the list's sort setting unchanged.
    EXPECT_EQ(list.GetSort(), c.order);
  }
}

TEST(MySearchRecList, FindsAmongEqualKeysAndForgetsTheOrderWhenAdded) {
  TMySearchRecList list;
  // Nine records share size 7 and differ only by name; "small" has size 3 and sorts before all of
  // them.
  for (int i = 0; i < 9; ++i) list.AddRec(Rec(100, 7, 0x20, 0, u"f" + IntToStr(i)));
  list.AddRec(Rec(100, 3, 0x20, 0, u"small"));
  list.SetSort(sr_sort_by_size);
  // Nine equal sizes: the probe lands on one that is not the record.
  EXPECT_EQ(list.GetAMySearchRec(list.Find(Rec(100, 7, 0x20, 0, u"f8"))).ShortName, u"f8");
  // The key matches "f8", but the date does not; Find compares more than the sort key.
  EXPECT_EQ(list.Find(Rec(101, 7, 0x20, 0, u"f8")), -1);
  // Adding a record drops the sort order, yet Find still locates the new last record with the
  // order at none.
  list.AddRec(Rec(1, 1, 0, 0, u"tiny"));
  EXPECT_EQ(list.GetSort(), sr_sort_none);
  EXPECT_EQ(list.Find(Rec(1, 1, 0, 0, u"tiny")), list.Count() - 1);
  // An index outside the list yields an empty record rather than raising: a blank name here, size
  // 0 just past the end.
  EXPECT_EQ(list.GetAMySearchRec(-1).ShortName, u"");
  EXPECT_EQ(list.GetAMySearchRec(list.Count()).Size, 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// The fixture supplies the temporary folder dir_ and the WriteBytes, ReadBytes and Path helpers
// used below.
class FolderfulTest : public TempFolderTest {};

TEST_F(FolderfulTest, AccessorsRenameAndSwitchingOff) {
  WriteBytes("old.txt", "x");
  TFolderful folder(FileNameToUtf16(dir_.string()));
  folder.ListOfFiles()->AddRec(Rec(100, 1, 0x20, 0, u"old.txt"));
  folder.ListOfFiles()->AddRec(Rec(200, 9, 0x20, 3, u"/c/a.zip/m.txt"));
  // A plain file's full name is the folder's path joined to its short name.
  EXPECT_EQ(folder.fGetAFullname(0), Path("old.txt"));
  // A member's name already holds its archive's path.
  EXPECT_EQ(folder.fGetAFullname(1), u"/c/a.zip/m.txt");
  // The record with a nonzero member number and an archive path in its name counts as a zip
  // member; the plain file does not.
  EXPECT_FALSE(folder.fGetIsZipfile(0));
  EXPECT_TRUE(folder.fGetIsZipfile(1));
  EXPECT_EQ(folder.GetAFileSize(1), 9);
  // Index 2 is past the two records, so the size is -1 and the name is blank.
  EXPECT_EQ(folder.GetAFileSize(2), -1);
  EXPECT_EQ(folder.fGetAShortName(2), u"");
  const TMySimpleSearchRec simple = folder.fGetASimpleSearchRec(1);
  EXPECT_EQ(simple.ShortName, u"/c/a.zip/m.txt");
  EXPECT_EQ(simple.folder_number, 0);
  EXPECT_EQ(simple.DateTime, 200);

  // Renaming moves the file on disk and updates the stored short name, as the read of new.txt
  // confirms.
  folder.fSetAFullName(0, Path("new.txt"));
  EXPECT_EQ(folder.fGetAShortName(0), u"new.txt");
  EXPECT_EQ(ReadBytes("new.txt"), "x");
  // An invalid index raises, and the next line checks that the folder itself was left in place.
  EXPECT_THROW(folder.fSetAFullName(-1, Path("elsewhere")), Exception);
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
  try {
    // A zip member cannot be renamed; the message names the member's full stored path.
    folder.fSetAFullName(1, Path("member.txt"));
    ADD_FAILURE() << "renaming a member must fail";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "cannot rename /c/a.zip/m.txt");
  }

  // With processing switched off, Count reports 0 and Empty is true while the underlying list
  // still holds both records; the switch hides records without discarding them.
  folder.SetFolder_Processing_Files(false);
  EXPECT_EQ(folder.Count(), 0);
  EXPECT_TRUE(folder.Empty());
  EXPECT_EQ(folder.ListOfFiles()->Count(), 2);
  folder.SetFolder_Processing_Files(true);
  // After switching back on, Clear really empties the list, so a full name at index 0 comes back
  // blank.
  folder.Clear();
  EXPECT_EQ(folder.Count(), 0);
  EXPECT_EQ(folder.fGetAFullname(0), u"");
}

// ---------------------------------------------------------------------------
// Walks of real folders.

class PeruseDirWalk : public TempFolderTest {
 protected:
  // Lines use the script's own format so the two sets can be compared directly.
  struct Found {
    std::set<std::string> files;   // "F path" and "M archive/member", as the fixture script writes them
    std::set<std::string> problems;  // "P archive"
  };

  // Some tests install a yield hook that captures their locals; clearing it before the base
  // teardown keeps later tests from calling into freed frames.
  void TearDown() override {
    AYieldProcessProc = nullptr;
    TempFolderTest::TearDown();
  }

  // The external script builds its fixture tree under this subfolder.
  std::u16string Root() const { return FileNameToUtf16((dir_ / "tree").string()); }

  // Every folder's files, as a host would gather them: the root's, then
  // each subfolder's as the walker reports it.
  Found WalkAll(TPeruseDir& walker) {
    Found found;
    // Each folder gets a fresh TFolderful filled through the walker, and each entry is tagged M
    // for a zip member or F for a plain file.
    auto take = [&](const std::u16string& folder) {
      TFolderful f(folder);
      f.FillList(walker);
      for (int i = 0; i < f.Count(); ++i)
        found.files.insert((f.fGetIsZipfile(i) ? "M " : "F ") + Utf16ToFileName(f.fGetAFullname(i)));
    };
    walker.OnFoundDir = take;
    // Archive problems are reported through LastProblemFile, and the sender must be the walker
    // itself.
    walker.OnZipProblem = [&](void* sender) {
      EXPECT_EQ(sender, &walker);
      found.problems.insert("P " + Utf16ToFileName(walker.LastProblemFile()));
    };
    // The root's own files are taken first; the subfolder walk then reports only the folders below
    // it.
    take(Root());
    walker.ProcessAllSubDirectories(Root());
    return found;
  }

  // Parent folders are created first, so nested names such as "a/x.txt" work.
  void Touch(const char* name, const std::string& bytes = "text\n") {
    std::filesystem::create_directories((dir_ / name).parent_path());
    WriteBytes(name, bytes);
  }
};

// The fixture tree of tools/make_walk_fixture.py against what Python's
// os.walk, fnmatch and zipfile find in it.
TEST_F(PeruseDirWalk, FindsWhatPythonFinds) {
  // The script builds the tree and prints one line per entry that Python finds; lines starting
  // with P are archive problems, and all others are files.
  const std::string command =
      "/usr/bin/python3 " VX_SOURCE_DIR "/tools/make_walk_fixture.py '" + (dir_ / "tree").string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  Found expected;
  char line[4096];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string s(line);
    // The trailing newline is stripped so lines match the walker's entries exactly.
    if (!s.empty() && s.back() == '\n') s.pop_back();
    (s[0] == 'P' ? expected.problems : expected.files).insert(s);
  }
  // A nonzero exit status means the script failed, and the expected set is then not trusted.
  ASSERT_EQ(pclose(pipe), 0);
  // The tree holds more entries than a 16-bit signed number can count, the type of
  // Number_Within_Zip.
  ASSERT_GT(expected.files.size(), 32767u);

  // "skipme" is a folder exclusion, as the folder-mask test shows for the fourth argument;
  // ZipsExamined below shows that archives are opened.
  TPeruseDir walker(u"*.txt;*.htm", u"*", u"*.txt;*.htm", u"skipme", u"", true, true, false, false, false);
  int started = 0, done = 0;
  walker.OnZipStartReading = [&](const std::u16string&) { ++started; };
  walker.OnDoneZipReading = [&](int32_t handled) { done = handled; };
  const Found found = WalkAll(walker);
  EXPECT_EQ(found.problems, expected.problems);
  // Sizes are compared first, then both set differences; only the first missing and the first
  // extra entry are printed, so a failure stays readable.
  EXPECT_EQ(found.files.size(), expected.files.size());
  std::vector<std::string> missing, extra;
  // set_difference needs sorted ranges, which std::set provides.
  std::set_difference(expected.files.begin(), expected.files.end(), found.files.begin(), found.files.end(),
                      std::back_inserter(missing));
  std::set_difference(found.files.begin(), found.files.end(), expected.files.begin(), expected.files.end(),
                      std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : missing[0]);
  EXPECT_TRUE(extra.empty()) << "first extra: " << (extra.empty() ? "" : extra[0]);
  // The Latin-1 name came through as its own bytes.
  EXPECT_TRUE(found.files.count("F " + (dir_ / "tree").string() + "/caf\xe9.txt"));
  // empty, nested, evil, CAPS and big were opened; the damaged one was not.
  EXPECT_EQ(started, 5);
  EXPECT_EQ(done, 5);
  EXPECT_EQ(walker.ZipsExamined(), 5);
  EXPECT_EQ(walker.TotalFilesInZips(), 32767 + 4);
  // sub, sub/deeper, folder.txt and zips; not the loop back up, the hidden
  // folder or the excluded ones.
  EXPECT_EQ(walker.SubDirsFound(), 4);
}

// Case insensitivity shows in b.TXT matching *.txt. notes.txt.bak never matches *.txt, because its
// extension is .bak. x.Zip appears only when archives are treated as files.
TEST_F(PeruseDirWalk, MasksExclusionsAndSwitches) {
  for (const char* name : {"a.txt", "b.TXT", "c.htm", "notes.txt.bak", "._res.txt", ".hidden.txt", "x.Zip"})
    Touch(name);
  const std::u16string root = FileNameToUtf16(dir_.string());
  struct Case {
    const char* what;
    const char16_t* masks;
    const char16_t* extExclude;
    bool macOS, treatZips, hidden;
    std::set<std::u16string> names;
  };
  for (const Case& c : {
           Case{"two masks", u"*.txt;*.htm", u"", true, false, false, {u"a.txt", u"b.TXT", u"c.htm"}},
           Case{"a blank before a mask is kept", u"*.txt; *.htm", u"", true, false, false, {u"a.txt", u"b.TXT"}},
           Case{"a file two masks match is taken once", u"*.txt;a*", u"", true, false, false, {u"a.txt", u"b.TXT"}},
           Case{"excluded extension", u"*.*", u".bak;.htm", true, false, false, {u"a.txt", u"b.TXT"}},
           Case{"archives as files", u"*.*", u".bak", true, true, false, {u"a.txt", u"b.TXT", u"c.htm", u"x.Zip"}},
           Case{"hidden accepted, resource forks not", u"*.txt", u"", true, false, true,
                {u"a.txt", u"b.TXT", u".hidden.txt"}},
           Case{"hidden and resource forks", u"*.txt", u"", false, false, true,
                {u"a.txt", u"b.TXT", u".hidden.txt", u"._res.txt"}},
       }) {
    // Arguments follow the Case fields: masks, then the extension exclusions, the macOS switch,
    // the archives-as-files switch and the hidden switch, with the others left fixed.
    TPeruseDir walker(c.masks, u"*", u"*", u"", c.extExclude, c.macOS, false, c.treatZips, false, c.hidden);
    TMySearchRecList list;
    EXPECT_TRUE(walker.HandleAllFilesIn(root, &list)) << c.what;
    std::set<std::u16string> names;
    for (const std::u16string& n : Names(list)) names.insert(n);
    EXPECT_EQ(names, c.names) << c.what;
    // A count equal to the set's size shows that no name was listed twice, which matters where two
    // masks match the same file.
    EXPECT_EQ(list.Count(), static_cast<int>(names.size())) << c.what;
  }
}

TEST_F(PeruseDirWalk, ZipPassOpensArchivesOfTheMaskNamePart) {
  // Each archive body is the 22-byte end record alone, enough for the walker to open the archive
  // and find no members.
  const std::string body = "PK\x05\x06" + std::string(18, '\0');  // an empty archive
  for (const char* name : {"ab1.zip", "AB2.ZIP", "cd.zip"}) Touch(name, body);
  const std::u16string root = FileNameToUtf16(dir_.string());
  struct Case {
    const char16_t* masks;
    int opened;
  };
  // Worked cases: the name part ab* of "ab*.txt" matches ab1.zip and AB2.ZIP but not cd.zip,
  // giving 2, while "*.txt" opens all three.
  for (const Case& c : {Case{u"ab*.txt", 2}, Case{u"*.txt", 3}, Case{u"ab*", 3}, Case{u"cd.htm;ab*.txt", 1}}) {
    TPeruseDir walker(c.masks, u"*", u"*", u"", u"", true, true, false, false, false);
    // No list is given, so only the archive counters matter here.
    walker.HandleAllFilesIn(root, nullptr);
    EXPECT_EQ(walker.ZipsExamined(), c.opened) << Utf16ToUtf8(c.masks);
  }
}

TEST_F(PeruseDirWalk, TheHostsEventsDecideAndMayStopTheWalk) {
  for (int i = 0; i < 10; ++i) Touch(("f" + std::to_string(i) + ".txt").c_str());
  const std::u16string root = FileNameToUtf16(dir_.string());

  TPeruseDir picky(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  // The names below "f5" are f0 to f4, so five of the ten files are accepted.
  picky.OnCheckFileAcceptable = [](TMySearchRec sr, bool inZip) { return !inZip && sr.ShortName < u"f5"; };
  TMySearchRecList list;
  EXPECT_TRUE(picky.HandleAllFilesIn(root, &list));
  EXPECT_EQ(list.Count(), 5);

  // A folder that cannot be opened (a link that loops on itself) is
  // reported, not taken for an empty one.
  std::filesystem::create_symlink("self", dir_ / "self");
  TPeruseDir reporting(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  std::u16string reported;
  reporting.OnFolderProblem = [&](const std::u16string& folder) { reported = folder; };
  EXPECT_FALSE(reporting.HandleAllFilesIn(Path("self"), nullptr));
  EXPECT_EQ(reported, Path("self"));
  EXPECT_EQ(reporting.LastProblemFile(), Path("self"));

  TPeruseDir failing(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  // An exception thrown by the host's event does not escape; HandleAllFilesIn returns false
  // instead.
  failing.OnCheckFileAcceptable = [](TMySearchRec, bool) -> bool { throw Exception(u"host failure"); };
  EXPECT_FALSE(failing.HandleAllFilesIn(root, nullptr));

  TPeruseDir walker(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  int yields = 0;
  // On its third call the hook switches processing off, which stops the walk after three files.
  AYieldProcessProc = [&] {
    if (++yields == 3) walker.SetPeruse_Processing_Files(false);
  };
  list.Clear();
  EXPECT_TRUE(walker.HandleAllFilesIn(root, &list));
  EXPECT_EQ(list.Count(), 3);
  // The switch stays off, so a later call returns false and adds nothing.
  EXPECT_FALSE(walker.HandleAllFilesIn(root, &list));
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(PeruseDirWalk, SubfolderWalkSeesFoldersMadeAfterTheFilesWereTaken) {
  Touch("a/x.txt");
  const std::u16string root = FileNameToUtf16(dir_.string());
  TPeruseDir walker(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  // Files are taken before b and b/c exist; the subfolder walk must still find them, so it lists
  // the root's folders again.
  walker.HandleAllFilesIn(root, nullptr);
  std::filesystem::create_directories(dir_ / "b" / "c");
  std::set<std::u16string> found;
  walker.OnFoundDir = [&](const std::u16string& folder) {
    found.insert(folder);
    walker.HandleAllFilesIn(folder, nullptr);  // as hosts do; the walk then reuses that listing
  };
  walker.ProcessAllSubDirectories(root);
  EXPECT_EQ(found, (std::set<std::u16string>{Path("a"), Path("b"), Path("b/c")}));
}

// The new file's 07 seconds come back as 06, an even second. The 1975 time comes back as
// EncodeDate(1970, 1, 1). The size 5 is the five bytes of "text\n".
TEST_F(PeruseDirWalk, DatesInTwoSecondStepsAndNothingBefore1980) {
  Touch("old.txt");
  Touch("new.txt");
  TLocalTime t;
  t.Year = 1975, t.Month = 6, t.Day = 1, t.Hour = 12;
  int64_t seconds = 0;
  ASSERT_TRUE(LocalTimeToUnix(t, seconds));
  ASSERT_TRUE(SetFileModifiedTime(Path("old.txt"), seconds));
  t.Year = 2021, t.Month = 3, t.Day = 4, t.Hour = 5, t.Minute = 6, t.Second = 7;
  ASSERT_TRUE(LocalTimeToUnix(t, seconds));
  ASSERT_TRUE(SetFileModifiedTime(Path("new.txt"), seconds));

  TPeruseDir walker(u"*.txt", u"*", u"*", u"", u"", true, false, false, false, false);
  TMySearchRecList list;
  walker.HandleAllFilesIn(FileNameToUtf16(dir_.string()), &list);
  list.SetSort(sr_sort_by_name);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetAMySearchRec(0).DateTime, EncodeDate(2021, 3, 4) + EncodeTime(5, 6, 6, 0));
  EXPECT_EQ(list.GetAMySearchRec(1).DateTime, EncodeDate(1970, 1, 1));
  EXPECT_EQ(list.GetAMySearchRec(1).Size, 5);
  EXPECT_EQ(list.GetAMySearchRec(1).Attr, 0x20);
}

TEST(PeruseDir, ExcludedFolderMasksGetTheirPathMark) {
  TPeruseDir walker(u"*.txt", u"*", u"*", u"old;*\\tmp; *\\x", u".bak", true, false, false, false, false);
  EXPECT_EQ(walker.DirExcludeMasks(), (TMaskArray{u"*\\old", u"*\\tmp", u"*\\ *\\x"}));
  // The backslash of a mask matches the '/' of a path, and case is ignored ("OLD"). The mask must
  // cover the whole last name, so "older" is not excluded.
  EXPECT_TRUE(walker.IsExcludedFolder(u"/data/corpus/old"));
  EXPECT_TRUE(walker.IsExcludedFolder(u"/data/OLD"));
  EXPECT_FALSE(walker.IsExcludedFolder(u"/data/older"));
  EXPECT_TRUE(walker.HasExcludedExtension(u"a.BAK"));
  // "bak" holds no dot, so it has no extension to exclude.
  EXPECT_FALSE(walker.HasExcludedExtension(u"bak"));
  EXPECT_TRUE(TPeruseDir::IsDot_UnderscoreFile(u"._x"));
  EXPECT_FALSE(TPeruseDir::IsDot_UnderscoreFile(u"_.x"));
}

}  // namespace
}  // namespace vx
