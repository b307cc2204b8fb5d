/*
 * Tests the shared-memory maps and lists: naming and creation, recorded-size rules, reads and
 * writes kept within the map, growth seen by another holder, lock turns, damaged layouts and how
 * long a map lives. Then it checks the same behaviour across processes with a peer program and a
 * Python script. The fixture gives each map a name unique to this process and test, and TearDown
 * expects every one of them gone. So any test that leaves a holder open fails. Word lists
 * (frequency and word) and value lists come from memlist_samples.
 */
#include "runtime1/lists/Mystreammemlists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/SharedMemory.h"
#include "platform/UString.h"
#include "platform/testlib/ChildProcess.h"
#include "runtime1/lists/testlib/Memlist_samples.h"

namespace vx {
namespace {

using memlist_samples::SampleValue;
using memlist_samples::TLongintMemList;
using memlist_samples::TWordFreqMemList;

// The peer program and the Python script are found through paths fixed at build time.
const std::string kPeer = VX_BINARY_DIR "/vx_memlist_peer";
const std::string kPythonPeer = VX_SOURCE_DIR "/tools/memmap_peer.py";

// Every test ends with all its maps closed: none may be left behind.
class MemmapTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Each name is unlinked even after a failed check, so later runs do not meet left-over maps.
    for (const std::u16string& name : names_) {
      EXPECT_FALSE(SharedMemoryExists(name)) << Utf16ToUtf8(name);
      UnlinkSharedMemory(name);
    }
  }
  // A list name no other test or run uses.
  std::u16string Fresh() {
    static int counter = 0;
    // The process id and a static counter keep names apart across runs and tests.
    std::u16string name = u"vxtest_" + IntToStr(::getpid()) + u"_" + IntToStr(++counter);
    // The prefixed name is kept, since that is the name the map exists under.
    names_.push_back(kMemmapNamePrefix + name);
    return name;
  }
  // The items of a word list as "freq<TAB>word" lines in UTF-8.
  static std::vector<std::string> Lines(const TWordFreqMemList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(std::to_string(list.Word(i).freq) + "\t" + Utf16ToUtf8(list.Word(i).word));
    return lines;
  }
  static void AddSampleWords(TWordFreqMemList& list) {
    // Samples cover ASCII, accented, CJK and non-BMP words, a negative frequency, INT32_MAX and an
    // empty word.
    list.AddWord(u"the", 1);
    list.AddWord(u"na\u00EFve", 22);
    list.AddWord(u"\u65E5\u672C\u8A9E", -3);
    list.AddWord(u"\U0001D11Eclef", INT32_MAX);
    list.AddWord(u"", 5);
  }

  std::vector<std::u16string> names_;
};

TEST_F(MemmapTest, ANewListMakesItsPrefixedMapAndALaterHolderTakesTheRecordedSize) {
  const std::u16string name = Fresh();
  TWordFreqMemList list(name);
  EXPECT_EQ(list.memmap->Mapname(), u"wordbuf_compartilhar" + name);
  // The system name adds a leading slash to the prefixed name.
  EXPECT_EQ(list.memmap->SystemName(), "/wordbuf_compartilhar" + Utf16ToUtf8(name));
  // Created with the list's wanted size of 4, so 8 bytes and 4 recorded.
  EXPECT_EQ(list.memmap->ViewBytes(), 8);
  EXPECT_EQ(list.memmap->Size(), 4);
  EXPECT_EQ(list.memmap->GetMemL(0), 4);
  EXPECT_NE(list.memmap->MapHandle(), 0);

  // A later holder asking 1000 takes the recorded 4, not its own size.
  TFlexibleSizeMap second(name, 1000);
  EXPECT_EQ(second.Size(), 4);
  EXPECT_EQ(second.ViewBytes(), 8);
}

TEST_F(MemmapTest, AnEmptyListRecordsFourAndLoadsWithoutReadingAnItem) {
  const std::u16string name = Fresh();
  TWordFreqMemList writer(name);
  ASSERT_TRUE(writer.memmap->Checksize(64));
  // A positive number planted where an item would start; it is read only if T is ignored.
  ASSERT_TRUE(writer.memmap->SetMemL(4, 12));  // an old item that must not be read
  ASSERT_TRUE(writer.CopyToMemmap());
  // An empty list records T = 4, so the load loop starts at p = 4 = Size() and reads nothing.
  EXPECT_EQ(writer.memmap->GetMemL(0), 4);

  TWordFreqMemList reader(name);
  reader.AddWord(u"stale", 1);
  EXPECT_TRUE(reader.LoadFromMemmap());
  EXPECT_EQ(reader.Count(), 0);
  EXPECT_EQ(reader.reads, 0);
}

TEST_F(MemmapTest, WordsCrossBetweenTwoHoldersAndAMoveEmptiesTheWriter) {
  const std::u16string name = Fresh();
  TWordFreqMemList writer(name), reader(name);
  AddSampleWords(writer);
  const std::vector<std::string> expected = Lines(writer);
  // T computed the same way CopyToMemmap does, as a check of what it records.
  int64_t total = 4;
  for (int i = 0; i < writer.Count(); ++i) total += writer.ItemSizeInMemmap(i);

  ASSERT_TRUE(writer.MoveToMemmap());
  EXPECT_EQ(writer.Count(), 0);
  EXPECT_TRUE(writer.data_only_in_memmap);
  EXPECT_EQ(writer.memmap->GetMemL(0), total);
  EXPECT_EQ(writer.memmap->Size(), total);

  ASSERT_TRUE(reader.LoadFromMemmap());
  EXPECT_EQ(Lines(reader), expected);
  EXPECT_FALSE(reader.data_only_in_memmap);
  // The writer's own map holds the moved items, so a move can be undone by loading.
  ASSERT_TRUE(writer.LoadFromMemmap());  // back from the map into the writer itself
  EXPECT_EQ(Lines(writer), expected);
}

TEST_F(MemmapTest, ReadsStayWithinTheRecordedSize) {
  TFlexibleSizeMap map(Fresh(), 16);
  // Fills the 20-byte view one byte at a time with the letters a to t.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(map.WriteToMemmap("abcdefghijklmnopqrst" + i, i, 1));
  struct Case {
    int64_t offset, count, bytes;
    const char* text;
  };
  const Case cases[] = {
      {4, 3, 3, "efg"},   {14, 10, 2, "op"},  // never past the recorded 16 bytes
      {16, 4, 0, ""},     {17, 1, 0, ""},     {-1, 4, 0, ""},
      {0, -1, 0, ""},     {INT64_MAX, 1, 0, ""}, {INT64_MIN, 1, 0, ""},
  };
  for (const Case& c : cases) {
    char buffer[32] = {};
    EXPECT_EQ(map.ReadFromMemmap(buffer, c.offset, c.count), c.bytes) << c.offset;
    EXPECT_STREQ(buffer, c.text) << c.offset;
    // Position is offset plus bytes read, including the failing cases where nothing was read.
    EXPECT_EQ(map.Position(), c.offset + c.bytes) << c.offset;
  }
}

TEST_F(MemmapTest, WritesThatDoNotFitTheMapWriteNothing) {
  const std::u16string name = Fresh();
  TFlexibleSizeMap map(name, 16);  // 20 bytes
  struct Case {
    int64_t offset, count;
    bool ok;
  };
  const Case cases[] = {
      {16, 4, true},  {0, 20, true},        {17, 4, false},       {8, 100, false}, {20, 1, false},
      {-1, 1, false}, {0, -1, false},       {INT64_MAX, 1, false}, {4, INT64_MAX, false},
      {20, 0, true},
  };
  const std::string ones(32, '\1');
  for (const Case& c : cases) {
    const std::string zeros(20, '\0');
    ASSERT_TRUE(map.WriteToMemmap(zeros.data(), 0, 20));
    EXPECT_EQ(map.WriteToMemmap(ones.data(), c.offset, c.count), c.ok) << c.offset << "+" << c.count;
    // A failed write still moves the position to its offset.
    EXPECT_EQ(map.Position(), c.offset + (c.ok ? c.count : 0));
    const auto written = std::count(map.Base(), map.Base() + 20, 1);
    EXPECT_EQ(written, c.ok ? c.count : 0) << c.offset << "+" << c.count;
  }
  // The view is not grown: 8 + 100 gets room for Size() + 4, which already fits, and offsets from
  // 16 are not below Size().
  EXPECT_EQ(map.ViewBytes(), 20);

  // A write past this view fits once another holder has grown the map.
  TFlexibleSizeMap other(name, 0);
  ASSERT_TRUE(other.Checksize(100));
  // The first view does not reach offset 96, so the write refreshes it and finds the grown map.
  EXPECT_TRUE(map.WriteToMemmap(ones.data(), 96, 4));
  EXPECT_EQ(other.GetMemL(96), 0x01010101);
}

TEST_F(MemmapTest, SizesThatCannotBeRecordedAreRefused) {
  const std::u16string name = Fresh();
  for (const int64_t size : {int64_t{-1}, int64_t{INT32_MAX} + 1, INT64_MAX, INT64_MIN}) {
    // Each refused size leaves no view and creates no map under the name.
    TFlexibleSizeMap map(name, size);
    EXPECT_EQ(map.MapHandle(), 0) << size;
    EXPECT_EQ(map.Size(), 0) << size;
    EXPECT_EQ(map.Base(), nullptr) << size;
    EXPECT_FALSE(SharedMemoryExists(kMemmapNamePrefix + name)) << size;
  }
  TFlexibleSizeMap map(name, 8);
  for (const int64_t size : {int64_t{-5}, int64_t{INT32_MAX} + 1}) {
    EXPECT_FALSE(map.Checksize(size)) << size;
    EXPECT_EQ(map.Size(), 8);
  }
  // A list whose size does not fit the stored number is not copied.
  struct Huge : TWordFreqMemList {
    using TWordFreqMemList::TWordFreqMemList;
    // Two items of 2^30 bytes plus the header exceed INT32_MAX.
    int32_t ItemSizeInMemmap(int) override { return INT32_MAX / 2 + 1; }
  } huge(name);
  huge.AddWord(u"a", 1);
  huge.AddWord(u"b", 1);
  EXPECT_FALSE(huge.CopyToMemmap());
  // The copy wrote nothing, so the header still holds the 8 the map was created with.
  EXPECT_EQ(map.GetMemL(0), 8);
}

TEST_F(MemmapTest, DamagedMapsFailToLoadOrEndTheList) {
  // Offsets in a map of the words "ab" (freq 1) and "cde" (freq 2):
  // 0 T = 30, 4 n = 8, 8 freq, 12 "ab", 16 n = 10, 20 freq, 24 "cde".
  struct Case {
    const char* what;
    int64_t offset;
    int32_t value;
    bool ok;
    int count;
  };
  // A T past the map cannot be grown under a read lock; 26 cuts the second item; a non-positive
  // number at 16 ends the list after one item; the sample reader refuses a first-item number of 7.
  const Case cases[] = {
      {"sound", 0, 30, true, 2},
      {"recorded size past the map", 0, 1 << 30, false, 0},
      {"recorded size below 4", 0, 3, false, 0},
      {"recorded size cuts the second item", 0, 26, false, 1},
      {"negative number ends the list", 16, -1, true, 1},
      {"zero number ends the list", 16, 0, true, 1},
      {"item longer than the map", 16, INT32_MAX, false, 1},
      {"item of an odd size", 4, 7, false, 0},
  };
  for (const Case& c : cases) {
    const std::u16string name = Fresh();
    TWordFreqMemList writer(name), reader(name);
    writer.AddWord(u"ab", 1);
    writer.AddWord(u"cde", 2);
    ASSERT_TRUE(writer.CopyToMemmap());
    // 4 + 12 + 14, as in the layout above.
    ASSERT_EQ(writer.memmap->GetMemL(0), 30);
    ASSERT_TRUE(writer.memmap->SetMemL(c.offset, c.value));
    EXPECT_EQ(reader.LoadFromMemmap(), c.ok) << c.what;
    EXPECT_EQ(reader.Count(), c.count) << c.what;
  }
}

TEST_F(MemmapTest, NamesCannotLeaveTheSharedMemoryNamespace) {
  struct Case {
    std::u16string name;
    std::string system;
  };
  const Case cases[] = {
      {u"plain", "/plain"},
      {u"a/b", "/a%2Fb"},
      {u"../../tmp/x", "/%2E.%2F..%2Ftmp%2Fx"},
      {u"/lead", "/%2Flead"},
      {u"100%", "/100%25"},
      {u"tab\tend", "/tab%09end"},
      {u"caf\u00E9", "/caf\xC3\xA9"},
      {u"", ""},
      {std::u16string(255, u'x'), "/" + std::string(255, 'x')},
      {std::u16string(256, u'x'), ""},
      {std::u16string(100, u'/'), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SharedMemorySystemName(c.name), c.system) << Utf16ToUtf8(c.name);

  // Such a map is one object of the namespace, found again by its name.
  const std::u16string name = Fresh() + u"/../x";
  TFlexibleSizeMap map(name, 4);
  EXPECT_NE(map.MapHandle(), 0);
  EXPECT_TRUE(SharedMemoryExists(kMemmapNamePrefix + name));
  // Listed so TearDown checks this name as well.
  names_.push_back(kMemmapNamePrefix + name);
  // The empty name has no system name, so no map is had.
  TMemoryMapFile unnamed(u"", 4);
  EXPECT_EQ(unnamed.MapHandle(), 0);
}

TEST_F(MemmapTest, TheLastHolderRemovesTheMap) {
  const std::u16string name = Fresh();
  auto first = std::make_unique<TFlexibleSizeMap>(name, 4);
  auto second = std::make_unique<TFlexibleSizeMap>(name, 4);
  // Closing one holder resets its fields while the other keeps the map alive.
  first->Close();
  EXPECT_EQ(first->MapHandle(), 0);
  EXPECT_EQ(first->Size(), 0);
  EXPECT_EQ(first->Base(), nullptr);
  EXPECT_TRUE(SharedMemoryExists(kMemmapNamePrefix + name));
  ASSERT_TRUE(first->Remap(4));  // takes the live map again
  first.reset();
  EXPECT_TRUE(SharedMemoryExists(kMemmapNamePrefix + name));
  second.reset();
  EXPECT_FALSE(SharedMemoryExists(kMemmapNamePrefix + name));
}

TEST_F(MemmapTest, ACopyGrowsAMapThatAnotherHolderMadeSmall) {
  const std::u16string name = Fresh();
  TLongintMemList reader(name);  // holds the map at 8 bytes
  TLongintMemList writer(name);
  for (uint32_t k = 0; k < 1000; ++k) writer.AddValue(SampleValue(3, k));
  ASSERT_TRUE(writer.CopyToMemmap());
  // The reader's view stays at 8 bytes until its load refreshes it.
  EXPECT_EQ(reader.memmap->ViewBytes(), 8);
  ASSERT_TRUE(reader.LoadFromMemmap());
  ASSERT_EQ(reader.Count(), 1000);
  for (int k = 0; k < 1000; ++k) ASSERT_EQ(reader.Value(k), SampleValue(3, static_cast<uint32_t>(k))) << k;
}

TEST_F(MemmapTest, WritersAndReadersTakeTurnsOrFailCleanly) {
  const std::u16string name = Fresh();
  TLongintMemList holder(name), writer(name);
  // A short wait keeps the failing lock attempts quick.
  writer.memmap->LockWait = std::chrono::milliseconds(30);
  for (int32_t v : {5, 6, 7}) writer.AddValue(v);

  // A reader in the way: the writer can neither copy nor grow, and a failed
  // move keeps the list.
  ASSERT_TRUE(holder.memmap->LockForReading());
  EXPECT_FALSE(writer.CopyToMemmap());
  EXPECT_FALSE(writer.MoveToMemmap());
  EXPECT_EQ(writer.Count(), 3);
  EXPECT_FALSE(writer.data_only_in_memmap);
  // Checksize cannot take the write lock to grow, so it fails too.
  EXPECT_FALSE(writer.memmap->Checksize(1000));
  // No copy got as far as writing, so the header keeps its 4.
  EXPECT_EQ(holder.memmap->GetMemL(0), 4);
  holder.memmap->Unlock();

  // A writer in the way: the reader fails after its wait, then loads.
  ASSERT_TRUE(writer.CopyToMemmap());
  TLongintMemList reader(name);
  reader.memmap->LockWait = std::chrono::milliseconds(30);
  ASSERT_TRUE(holder.memmap->LockForWriting());
  // The load's read lock cannot be had while the holder writes, and the list stays empty.
  EXPECT_FALSE(reader.LoadFromMemmap());
  EXPECT_EQ(reader.Count(), 0);
  holder.memmap->Unlock();
  ASSERT_TRUE(reader.LoadFromMemmap());
  EXPECT_EQ(reader.Count(), 3);
}

// ---- two processes: the peer program and Python ----

using MemmapProcessTest = MemmapTest;

// Runs the peer's read command and checks what it loaded.
void ExpectPeerReads(const std::u16string& name, uint32_t seed, int count) {
  // The peer prints "loaded 1 N" and then one value per line.
  TestChildProcess peer({kPeer, "read", Utf16ToUtf8(name)});
  ASSERT_TRUE(peer.Started());
  std::string line;
  ASSERT_TRUE(peer.ReadLine(line));
  EXPECT_EQ(line, "loaded 1 " + std::to_string(count));
  for (int k = 0; k < count; ++k) {
    ASSERT_TRUE(peer.ReadLine(line)) << k;
    ASSERT_EQ(line, std::to_string(SampleValue(seed, static_cast<uint32_t>(k)))) << k;
  }
  EXPECT_EQ(peer.Wait(), 0);
}

TEST_F(MemmapProcessTest, AHundredThousandItemsCrossBetweenProcesses) {
  constexpr int kCount = 100000;
  // Another process writes into the map we hold small, and leaves.
  {
    const std::u16string name = Fresh();
    TLongintMemList ours(name);
    // The peer writes seed-11 values into the map this process holds at 8 bytes.
    TestChildProcess peer({kPeer, "write", Utf16ToUtf8(name), std::to_string(kCount), "11"});
    std::string line;
    ASSERT_TRUE(peer.ReadLine(line));
    ASSERT_EQ(line, "copied 1");
    // Closing its input lets the peer exit; the map lives on because this process holds it.
    peer.CloseInput();
    ASSERT_EQ(peer.Wait(), 0);
    ASSERT_TRUE(ours.LoadFromMemmap());
    ASSERT_EQ(ours.Count(), kCount);
    for (int k = 0; k < kCount; ++k) ASSERT_EQ(ours.Value(k), SampleValue(11, static_cast<uint32_t>(k))) << k;
  }
  // We write, another process reads.
  {
    const std::u16string name = Fresh();
    TLongintMemList ours(name);
    for (uint32_t k = 0; k < kCount; ++k) ours.AddValue(SampleValue(12, k));
    ASSERT_TRUE(ours.CopyToMemmap());
    ExpectPeerReads(name, 12, kCount);
  }
}

TEST_F(MemmapProcessTest, AReaderSeesWholeListsWhileAWriterGrowsTheMap) {
  constexpr int kRounds = 40, kStep = 500;
  const std::u16string name = Fresh();
  TLongintMemList reader(name);
  TestChildProcess writer({kPeer, "rounds", Utf16ToUtf8(name), std::to_string(kRounds), std::to_string(kStep)});
  std::string line;
  int wholeLists = 0, last = 0;
  bool done = false;
  while (!done) {
    // A zero timeout polls the peer, so loads continue until its final line arrives.
    done = writer.ReadLine(line, std::chrono::milliseconds(0));
    if (!reader.LoadFromMemmap()) continue;  // failing cleanly is allowed
    const int count = reader.Count();
    // Whole lists have a multiple of kStep items; round r holds r * 1000003 + k.
    ASSERT_EQ(count % kStep, 0);
    const int round = count / kStep;
    // Rounds never go back, so no older list reappears.
    ASSERT_GE(round, last) << "an older list came back";
    for (int k = 0; k < count; ++k) ASSERT_EQ(reader.Value(k), round * 1000003 + k) << "round " << round;
    wholeLists += round > 0 ? 1 : 0;
    last = round;
    // A reader that looks now and then, as tools take turns, leaves the
    // writer gaps to take the lock in.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(line, "done " + std::to_string(kRounds));
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(last, kRounds);
  EXPECT_GT(wholeLists, 0);
}

TEST_F(MemmapProcessTest, TheMapEndsWithItsLastHolderEvenAKilledOne) {
  struct Case {
    const char* what;
    const char* command;  // of the peer, which creates the map
    bool killed;
  };
  const Case cases[] = {{"ends normally", "write", false}, {"is killed", "crash", true}};
  for (const Case& c : cases) {
    const std::u16string name = Fresh();
    const std::u16string fullName = kMemmapNamePrefix + name;
    TestChildProcess peer({kPeer, c.command, Utf16ToUtf8(name), "10", "4"});
    std::string line;
    ASSERT_TRUE(peer.ReadLine(line)) << c.what;
    ASSERT_EQ(line, "copied 1") << c.what;
    if (c.killed) {
      // A process ended by SIGKILL reports 128 plus the signal number.
      EXPECT_EQ(peer.Wait(), 128 + SIGKILL) << c.what;
    }
    EXPECT_TRUE(SharedMemoryExists(fullName)) << c.what;
    {
      // A live map is joined with its list; a left-over one is removed on
      // opening and a fresh, empty map made.
      TLongintMemList ours(name);
      ASSERT_TRUE(ours.LoadFromMemmap()) << c.what;
      EXPECT_EQ(ours.Count(), c.killed ? 0 : 10) << c.what;
      // For the live map T = 4 + 10 * 8 = 84 and the view is T + 4 = 88; the fresh map after the
      // kill has 8 bytes.
      EXPECT_EQ(ours.memmap->ViewBytes(), c.killed ? 8 : 4 + 10 * 8 + 4) << c.what;
      peer.CloseInput();
      EXPECT_EQ(peer.Wait(), c.killed ? 128 + SIGKILL : 0) << c.what;
      EXPECT_TRUE(SharedMemoryExists(fullName)) << c.what;
    }
    EXPECT_FALSE(SharedMemoryExists(fullName)) << c.what;
  }
  // A writer killed half way through a copy into the map we hold: loading
  // fails instead of giving the items it managed to write.
  {
    const std::u16string name = Fresh();
    TLongintMemList ours(name);
    ours.AddValue(42);
    ASSERT_TRUE(ours.CopyToMemmap());
    // The peer is killed in the middle of a copy, so the header keeps its 0 and the load fails.
    TestChildProcess writer({kPeer, "crashmid", Utf16ToUtf8(name), "1000", "500"});
    EXPECT_EQ(writer.Wait(), 128 + SIGKILL);
    EXPECT_FALSE(ours.LoadFromMemmap());
    EXPECT_EQ(ours.Count(), 0);
  }
  // A holder killed while we hold: our list stays, and our close ends the map.
  const std::u16string name = Fresh();
  TestChildProcess holder({kPeer, "hold", Utf16ToUtf8(name)});
  std::string line;
  // The holder prints a line once it holds the map.
  ASSERT_TRUE(holder.ReadLine(line));
  auto ours = std::make_unique<TLongintMemList>(name);
  ours->AddValue(42);
  ASSERT_TRUE(ours->CopyToMemmap());
  holder.Kill(SIGKILL);
  EXPECT_EQ(holder.Wait(), 128 + SIGKILL);
  ASSERT_TRUE(ours->LoadFromMemmap());
  EXPECT_EQ(ours->Count(), 1);
  ours.reset();
  EXPECT_FALSE(SharedMemoryExists(kMemmapNamePrefix + name));
}

TEST_F(MemmapProcessTest, ManyProcessesOpeningAndClosingAtOnceNeverLoseAHeldMap) {
  // With our list held, every opener joins it; with nobody holding, the
  // openers create, share and remove maps among themselves without failing.
  for (const bool held : {true, false}) {
    const std::u16string name = Fresh();
    auto ours = std::make_unique<TLongintMemList>(name);
    for (int32_t v = 0; v < 100; ++v) ours->AddValue(v);
    ASSERT_TRUE(ours->CopyToMemmap());
    if (!held) ours.reset();
    std::vector<std::unique_ptr<TestChildProcess>> peers;
    for (int i = 0; i < 6; ++i) peers.push_back(std::make_unique<TestChildProcess>(std::vector<std::string>{kPeer, "churn", Utf16ToUtf8(name), "100"}));
    // The expected summary line differs between held and not held, and every peer must print it.
    const std::string expected = held ? "churned 0 100 100" : "churned 0 0 0";
    for (auto& peer : peers) {
      std::string line;
      ASSERT_TRUE(peer->ReadLine(line));
      EXPECT_EQ(line, expected) << (held ? "held" : "not held");
      EXPECT_EQ(peer->Wait(), 0);
    }
  }
}

// Python's multiprocessing.shared_memory decodes and encodes the layout on
// its own (tools/memmap_peer.py).
std::vector<std::string> PythonPeer(const std::vector<std::string>& args) {
  // Lines are collected until the script closes its output.
  std::vector<std::string> argv{"/usr/bin/python3", kPythonPeer};
  argv.insert(argv.end(), args.begin(), args.end());
  TestChildProcess python(argv);
  std::vector<std::string> lines;
  for (std::string line; python.ReadLine(line);) lines.push_back(line);
  EXPECT_EQ(python.Wait(), 0);
  return lines;
}

TEST_F(MemmapProcessTest, PythonSharedMemoryReadsAndWritesTheLayout) {
  const std::u16string name = Fresh();
  // Python is given the prefixed name without the leading slash.
  const std::string pythonName = "wordbuf_compartilhar" + Utf16ToUtf8(name);
  TWordFreqMemList ours(name);
  // A fresh list's map: 8 bytes, 4 recorded.
  EXPECT_EQ(PythonPeer({"dump", pythonName}), (std::vector<std::string>{"size 8", "recorded 4"}));

  AddSampleWords(ours);
  ASSERT_TRUE(ours.CopyToMemmap());
  const int64_t total = ours.memmap->Size();
  // The map's size is T + 4 and the recorded number is T.
  std::vector<std::string> expected{"size " + std::to_string(total + 4), "recorded " + std::to_string(total)};
  for (const std::string& line : Lines(ours)) expected.push_back(line);
  EXPECT_EQ(PythonPeer({"dump", pythonName}), expected);

  // Gives Python room to write its three items.
  ASSERT_TRUE(ours.memmap->Checksize(4096));
  // Words take two bytes a character, as in "ab" at offsets 12 to 16, so 38 = 4 + (8 + 4) + (8 +
  // 6) + 8.
  EXPECT_EQ(PythonPeer({"write", pythonName, "7:ox", "-1:\xC3\xA9t\xC3\xA9", "0:"}),
            (std::vector<std::string>{"written 38"}));
  TWordFreqMemList reader(name);
  ASSERT_TRUE(reader.LoadFromMemmap());
  EXPECT_EQ(Lines(reader), (std::vector<std::string>{"7\tox", "-1\t\xC3\xA9t\xC3\xA9", "0\t"}));
}

}  // namespace
}  // namespace vx
