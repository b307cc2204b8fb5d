// The exported interface, tested the way a host uses it: the shared library
// is loaded by file name and every function is found by name.
#include "lemmatiser/VX7VerbexLemmatiser.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/TestTempFolder.h"
#include "platform/UString.h"

#if defined(__SANITIZE_ADDRESS__)
// Provided by the address sanitizer's run-time.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;
// The unversioned file in the build directory; dlopen is given this path directly rather than the
// soname.
const std::string kLibrary = std::string(VX_BINARY_DIR) + "/libVX7VerbexLemmatiser.so";

// The library loaded afresh, with every export resolved.
struct Lemmatiser {
  void* handle = nullptr;
  LoadedOneFn LoadedOne = nullptr;
  ClearOneFn ClearOne = nullptr;
  CancelOneFn CancelOne = nullptr;
  FoundInTheListFn FoundInTheList = nullptr;
  MatchListWordsCountFn MatchListWordsCount = nullptr;
  StopListWordsCountFn StopListWordsCount = nullptr;
  TraverseMatchesDoingFn TraverseMatchesDoing = nullptr;
  TraverseRelationsDoingFn TraverseRelationsDoing = nullptr;
  TraverseStopsDoingFn TraverseStopsDoing = nullptr;
  TraversedOneFn TraversedOne = nullptr;
  GetAStringFn GetAString = nullptr;
  TallierChangeWordFn TallierChangeWord = nullptr;
  SiftorChangeWordFn SiftorChangeWord = nullptr;
  ProminChangeWordFn ProminChangeWord = nullptr;
  LemmaVariantsOfFn LemmaVariantsOf = nullptr;
  LemmaHeadWordsFn LemmaHeadWords = nullptr;
  LemmaHeadWordsCountFn LemmaHeadWordsCount = nullptr;
  LemmaPairEntriesAltogetherFn LemmaPairEntriesAltogether = nullptr;
  TraverseLemmasDoingFn TraverseLemmasDoing = nullptr;

  // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here rather than at
  // the first call. Each instance takes its own reference on the library, and the library is only
  // unloaded when the last reference is closed.
  Lemmatiser() {
    handle = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(dlerror());
    Find(LoadedOne, "LoadedOne");
    Find(ClearOne, "ClearOne");
    Find(CancelOne, "CancelOne");
    Find(FoundInTheList, "FoundInTheList");
    Find(MatchListWordsCount, "MatchListWordsCount");
    Find(StopListWordsCount, "StopListWordsCount");
    Find(TraverseMatchesDoing, "TraverseMatchesDoing");
    Find(TraverseRelationsDoing, "TraverseRelationsDoing");
    Find(TraverseStopsDoing, "TraverseStopsDoing");
    Find(TraversedOne, "TraversedOne");
    Find(GetAString, "GetAString");
    Find(TallierChangeWord, "TallierChangeWord");
    Find(SiftorChangeWord, "SiftorChangeWord");
    Find(ProminChangeWord, "ProminChangeWord");
    Find(LemmaVariantsOf, "LemmaVariantsOf");
    Find(LemmaHeadWords, "LemmaHeadWords");
    Find(LemmaHeadWordsCount, "LemmaHeadWordsCount");
    Find(LemmaPairEntriesAltogether, "LemmaPairEntriesAltogether");
    Find(TraverseLemmasDoing, "TraverseLemmasDoing");
  }
  // Drops this instance's reference; the library is unloaded, and its static lists destroyed, only
  // when no other handle remains open.
  ~Lemmatiser() { dlclose(handle); }
  Lemmatiser(const Lemmatiser&) = delete;
  Lemmatiser& operator=(const Lemmatiser&) = delete;

  // Throws for a missing export, so a fixture whose constructor fails makes the test fail instead
  // of calling through null.
  template <class Fn>
  void Find(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (fn == nullptr) throw std::runtime_error(std::string("missing export ") + name);
  }

  // A load without callbacks.
  int16_t Load(uint8_t slot, const std::u16string& file, uint8_t kind, bool case_sensitive = true,
               bool commas = false, uint32_t lcid = 0x0409) {
    // The empty braces give callbacks whose code is null, which the library treats as absent;
    // 0x0409 is the Windows locale ID for English (United States).
    return LoadedOne(slot, file.c_str(), kind, {}, {}, lcid, case_sensitive, commas);
  }

  // Every display string of a list, through the collecting protocol.
  std::vector<std::u16string> Collect(uint8_t slot, uint8_t kind, int32_t max = 1000000) {
    std::vector<std::u16string> out;
    // Every string is read through the wide buffer and copied at once, because the next GetAString
    // overwrites that buffer.
    int32_t n = TraversedOne(slot, max, kind);
    for (int32_t i = 0; i < n; ++i) out.emplace_back(static_cast<const char16_t*>(GetAString(i, 1, 0)));
    return out;
  }
};

using Texts = std::vector<std::u16string>;

// Test files go to a fresh folder; Write gives back the file's name.
class TempFolder : public vx::TempFolderTest {
 protected:
  std::u16string Write(const char* name, const std::string& bytes) const { return WriteBytes(name, bytes); }
};

class LemmatiserExports : public TempFolder {
 protected:
  Lemmatiser lib;
};

// Writes the FF FE byte-order mark and then each unit low byte first: u"GO" becomes FF FE 47 00 4F
// 00.
std::string Utf16Le(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// A null result prints as "(null)", so EXPECT_EQ can compare it as text and show it on failure.
const std::u16string W(const void* p) { return p ? std::u16string(static_cast<const char16_t*>(p)) : u"(null)"; }
const std::string A(const void* p) { return p ? std::string(static_cast<const char*>(p)) : "(null)"; }

// The names of the symbols that a 64-bit ELF shared library defines in its
// dynamic symbol table (what dlsym can find), read from the file itself.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Checks that the field fits inside the file before copying, so a truncated or corrupt image
  // throws instead of reading past the end.
  auto read = [&](auto& into, uint64_t offset) {
    if (offset > image.size() || image.size() - offset < sizeof into) throw std::runtime_error("truncated ELF file");
    std::memcpy(&into, image.data() + offset, sizeof into);
  };
  Elf64_Ehdr header;
  read(header, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error("not a 64-bit ELF file");
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  // The section headers start at e_shoff and lie e_shentsize bytes apart.
  for (size_t i = 0; i < sections.size(); ++i) read(sections[i], header.e_shoff + i * header.e_shentsize);
  std::set<std::string> names;
  for (const Elf64_Shdr& table : sections) {
    if (table.sh_type != SHT_DYNSYM) continue;
    // The sh_link of a dynamic symbol table names the section holding its string table.
    const Elf64_Shdr& strings = sections.at(table.sh_link);
    for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      read(sym, table.sh_offset + at);
      // Undefined symbols are imports, and the null symbol at index 0 is undefined too; local
      // symbols cannot be found with dlsym.
      if (sym.st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym.st_info) == STB_LOCAL) continue;
      if (sym.st_name >= strings.sh_size) throw std::runtime_error("bad symbol name");
      names.insert(image.c_str() + strings.sh_offset + sym.st_name);
    }
  }
  return names;
}

TEST_F(LemmatiserExports, ExportsOnlyTheNamedFunctions) {
  const std::set<std::string> named = {
      "LoadedOne",          "ClearOne",           "CancelOne",          "FoundInTheList",
      "MatchListWordsCount", "StopListWordsCount", "TraverseMatchesDoing", "TraverseRelationsDoing",
      "TraverseStopsDoing", "TraversedOne",       "GetAString",         "TallierChangeWord",
      "SiftorChangeWord",   "ProminChangeWord",   "LemmaVariantsOf",    "LemmaHeadWords",
      "LemmaHeadWordsCount", "LemmaPairEntriesAltogether", "TraverseLemmasDoing"};
  ASSERT_EQ(named.size(), 19u);
  // Compares the whole set, so any extra exported symbol also fails the test.
  EXPECT_EQ(DefinedDynamicSymbols(kLibrary), named);
}

TEST_F(LemmatiserExports, ResultsPassedStraightBackAreReadBeforeTheBuffersClear) {
  // The usual pattern of a host: take a head word, then ask for its variants
  // or look it up elsewhere, passing the returned pointer as it is.
  ASSERT_EQ(lib.Load(0, Write("lemmas.txt", "GO -> WENT, GONE\r\n"), as_lemma), -1);
  ASSERT_EQ(lib.Load(0, Write("match.txt", "GO\r\nWENT\r\n"), as_match), -1);
  ASSERT_EQ(lib.Load(1, Write("wide.txt", Utf16Le(u"GO\r\n")), as_match), -1);
  auto head = [&](uint16_t wide) { return lib.TallierChangeWord(0, "WENT", 0, wide); };
  // head(1) returns a pointer into the wide buffer, and LemmaVariantsOf writes its answer into
  // that same buffer.
  EXPECT_EQ(W(lib.LemmaVariantsOf(0, static_cast<const char16_t*>(head(1)), u",")), u"WENT,GONE");
  EXPECT_EQ(A(lib.FoundInTheList(0, head(1), 1, as_match)), "GO");   // wide word, 8-bit list
  EXPECT_EQ(W(lib.FoundInTheList(1, head(0), 0, as_match)), u"GO");  // 8-bit word, wide list
  ASSERT_EQ(lib.TraversedOne(0, 10, as_match), 2);
  // String 1 of the collected match list is "WENT", held in the wide buffer and passed back as a
  // wide word.
  EXPECT_EQ(A(lib.FoundInTheList(0, lib.GetAString(1, 1, 0), 1, as_match)), "WENT");
  // A separator in the buffer is read first too.
  EXPECT_EQ(W(lib.LemmaVariantsOf(0, u"GO", static_cast<const char16_t*>(lib.GetAString(0, 1, 0)))), u"WENTGOGONE");
}

TEST_F(LemmatiserExports, MatchStopAndRelationLists) {
  std::u16string words = Write("words.txt", "beta\r\nalpha, gamma\r\nalpha\r\n");
  ASSERT_EQ(lib.Load(0, words, as_match), -1);
  ASSERT_EQ(lib.Load(0, words, as_stop), -1);
  ASSERT_EQ(lib.Load(0, Write("rel.txt", "rel"), as_relation), -1);
  // The comma splits "alpha, gamma", so four pieces are accepted but only three distinct entries
  // are kept, sorted.
  EXPECT_EQ(lib.MatchListWordsCount(0), 4);  // repeats counted
  EXPECT_EQ(lib.StopListWordsCount(0), 4);
  EXPECT_EQ(lib.Collect(0, as_match), (Texts{u"alpha", u"beta", u"gamma"}));
  EXPECT_EQ(lib.Collect(0, as_relation), (Texts{u"rel"}));
  EXPECT_EQ(lib.Collect(1, as_match), Texts{});  // slots are separate

  // Look-ups convert the word into the list's (8-bit) encoding.
  EXPECT_EQ(A(lib.FoundInTheList(0, u"gamma", 1, as_stop)), "gamma");
  EXPECT_EQ(A(lib.FoundInTheList(0, "beta", 0, as_match)), "beta");
  EXPECT_EQ(lib.FoundInTheList(0, "delta", 0, as_match), nullptr);
  EXPECT_EQ(lib.FoundInTheList(0, nullptr, 0, as_match), nullptr);
  EXPECT_EQ(A(lib.FoundInTheList(0, "M_8z", 0, as_stop)), "M_8z");  // seeds answer look-ups

  // A missing file keeps the list; a file without entries still answers -1
  // because the list has held data.
  EXPECT_EQ(lib.Load(0, Path("absent.txt"), as_match), 0);
  EXPECT_EQ(lib.Collect(0, as_match).size(), 3u);
  // A file holding only a comment line empties the list and still answers -1.
  EXPECT_EQ(lib.Load(0, Write("none.txt", "; nothing\r\n"), as_match), -1);
  EXPECT_EQ(lib.Collect(0, as_match), Texts{});

  EXPECT_EQ(lib.ClearOne(0, as_stop), -1);
  EXPECT_EQ(lib.Collect(0, as_stop), Texts{});
  EXPECT_EQ(lib.StopListWordsCount(0), 0);
}

TEST_F(LemmatiserExports, CommasInMatchListsStayAllowedForLaterLoads) {
  std::u16string file = Write("phrases.txt", "alpha, beta ,gamma\n");
  ASSERT_EQ(lib.Load(2, file, as_match, true, true), -1);
  // With commas allowed, the whole line is one entry, spaces included; the stop list below splits
  // it into three.
  EXPECT_EQ(lib.Collect(2, as_match), (Texts{u"alpha, beta ,gamma"}));
  // Stop lists never allow commas.
  ASSERT_EQ(lib.Load(2, file, as_stop, true, true), -1);
  EXPECT_EQ(lib.Collect(2, as_stop).size(), 3u);
}

TEST_F(LemmatiserExports, CollectingProtocolLimitsAndBuffers) {
  ASSERT_EQ(lib.Load(0, Write("five.txt", "a\nb\nc\nd\ne"), as_match), -1);
  // The limit is max + 1: max 0 collects one string and max 3 collects four.
  EXPECT_EQ(lib.TraversedOne(0, 0, as_match), 1);
  EXPECT_EQ(lib.TraversedOne(0, 3, as_match), 4);
  EXPECT_EQ(A(lib.GetAString(3, 0, 0)), "d");
  EXPECT_EQ(lib.GetAString(-1, 1, 0), nullptr);
  EXPECT_EQ(lib.GetAString(4, 1, 0), nullptr);
  EXPECT_EQ(lib.TraversedOne(0, 10, 9), 0);  // bad kind empties the collector
  EXPECT_EQ(lib.GetAString(0, 1, 0), nullptr);

  // Texts through the buffers are cut to 255 units.
  std::string longword(300, 'x');
  ASSERT_EQ(lib.Load(1, Write("long.txt", longword), as_match), -1);
  ASSERT_EQ(lib.TraversedOne(1, 10, as_match), 1);
  EXPECT_EQ(W(lib.GetAString(0, 1, 0)).size(), 255u);
  EXPECT_EQ(A(lib.GetAString(0, 0, 0)).size(), 255u);
}

TEST_F(LemmatiserExports, LemmaListsFoldVariants) {
  std::u16string file = Write("lemmas.txt",
                           "GO -> GOES, GOING, GONE, WENT\r\nBE -> AM, ARE, IS\r\nWAS, WERE\r\n; verbs\r\n"
                           "GO -> GO\r\nGOER -> WENT\r\n");
  // The same file goes into three slots, so slot 2 can be cleared later while slot 1 keeps its
  // data.
  for (uint8_t slot : {0, 1, 2}) ASSERT_EQ(lib.Load(slot, file, as_lemma), -1);
  EXPECT_EQ(lib.LemmaHeadWordsCount(0), 3);
  // GO gives four pairs and BE gives five, because the "WAS, WERE" line without an arrow extends
  // BE. "GO -> GO" adds no pair, and WENT stays under GO although GOER also lists it.
  EXPECT_EQ(lib.LemmaPairEntriesAltogether(0), 9);
  EXPECT_EQ(W(lib.LemmaHeadWords(0, 0)), u"BE");
  // Head words are sorted: BE, GO, GOER. GOER is a head word even though its only variant was
  // already taken.
  EXPECT_EQ(W(lib.LemmaHeadWords(0, 2)), u"GOER");
  EXPECT_EQ(lib.LemmaHeadWords(0, 3), nullptr);
  EXPECT_EQ(lib.LemmaHeadWords(0, -1), nullptr);
  EXPECT_EQ(W(lib.LemmaVariantsOf(0, u"go", u", ")), u"GOES, GOING, GONE, WENT");
  EXPECT_EQ(W(lib.LemmaVariantsOf(0, u"BE", nullptr)), u"AMAREISWASWERE");
  EXPECT_EQ(W(lib.LemmaVariantsOf(0, u"NOTHING", u", ")), u"");

  // The word must already be in the list's (8-bit) encoding.
  EXPECT_EQ(W(lib.TallierChangeWord(0, "WENT", 0, 1)), u"GO");
  EXPECT_EQ(A(lib.TallierChangeWord(0, "WERE", 0, 0)), "BE");
  EXPECT_EQ(A(lib.TallierChangeWord(0, "WALK", 0, 0)), "");
  EXPECT_EQ(lib.TallierChangeWord(0, nullptr, 0, 1), nullptr);
  EXPECT_EQ(W(lib.FoundInTheList(0, u"GONE", 1, as_lemma)), u"GO");  // converted first
  EXPECT_EQ(lib.FoundInTheList(0, "M_8z", 0, as_lemma), nullptr);

  // The lemma display form is "variant (head word)"; AM sorts first among the variants.
  EXPECT_EQ(lib.Collect(0, as_lemma).front(), u"AM (BE)");
  lib.ClearOne(2, as_lemma);
  EXPECT_EQ(W(lib.SiftorChangeWord("GOES", 0, 1)), u"GO");   // slot 1
  EXPECT_EQ(W(lib.ProminChangeWord("GOES", 0, 1)), u"");     // slot 2, cleared
  // A missing file empties a lemma list, unlike the match list earlier in
  // MatchStopAndRelationLists.
  ASSERT_EQ(lib.Load(0, Path("absent.txt"), as_lemma), 0);
  EXPECT_EQ(lib.LemmaPairEntriesAltogether(0), 0);  // a missing file empties a lemma list
  EXPECT_EQ(lib.LemmaHeadWordsCount(0), 0);
}

// Collects every callback report in order; when cancel_at equals a progress value, the callback
// cancels the load of the given slot and kind.
struct Recorded {
  std::vector<std::pair<std::string, int32_t>> reports;
  int cancel_at = -1;
  Lemmatiser* lib = nullptr;
  uint8_t slot = 0, kind = 0;
};

void OnLines(void* data, int32_t n, const char16_t* mess) {
  static_cast<Recorded*>(data)->reports.emplace_back("lines " + vx::Utf16ToUtf8(mess), n);
}
void OnProgress(void* data, int32_t n) {
  auto* r = static_cast<Recorded*>(data);
  r->reports.emplace_back("progress", n);
  // Cancelling from inside the load's own progress callback is the reentrant call the header
  // allows.
  if (n == r->cancel_at) r->lib->CancelOne(r->slot, r->kind);
}

TEST_F(LemmatiserExports, LoadReportsAndCancelling) {
  Recorded rec;
  rec.lib = &lib;
  std::u16string name = Write("l.txt", "; list\r\nGO -> WENT, GONE\r\nBE -> IS, IS, BE\r\n\r\n");
  ASSERT_EQ(lib.LoadedOne(3, name.c_str(), as_lemma, {OnLines, &rec}, {OnProgress, &rec}, 0x0409, 1, 0), -1);
  // Carriage returns + 1, progress, pieces accepted, pairs stored.
  using R = std::vector<std::pair<std::string, int32_t>>;
  // The file has four carriage returns, which gives 5 lines; then one progress report, 4 pieces
  // accepted, and finally 3 pairs stored out of the five variants written.
  EXPECT_EQ(rec.reports, (R{{"lines lemmas", 5}, {"progress", 0}, {"lines lemmas", 4}, {"lines lemmas", 3}}));

  std::string many;
  for (int i = 0; i < 2000; ++i) many += "w" + std::to_string(i) + "\n";
  name = Write("many.txt", many);
  // Cancels when progress reports 512. The load stops with 513 pieces yet still answers -1, and
  // the last count report gives that figure.
  rec = Recorded{{}, 512, &lib, 3, as_stop};
  ASSERT_EQ(lib.LoadedOne(3, name.c_str(), as_stop, {OnLines, &rec}, {OnProgress, &rec}, 0x0409, 1, 0), -1);
  EXPECT_EQ(lib.StopListWordsCount(3), 513);
  EXPECT_EQ(rec.reports.back(), (std::pair<std::string, int32_t>{"lines stop list", 513}));
  // A cancel given while no load runs has no effect on the next load.
  lib.CancelOne(3, as_stop);
  ASSERT_EQ(lib.Load(3, name, as_stop), -1);
  EXPECT_EQ(lib.StopListWordsCount(3), 2000);
}

TEST_F(LemmatiserExports, CaseInsensitiveLoadsUpperCaseForTheLocale) {
  std::u16string file = Write("i.txt", Utf16Le(u"istanbul\nstra\u00DFe"));
  // Under the Turkish locale ID 0x041F, i upper-cases to U+0130, which sorts after the S of
  // STRASSE; ß is left unchanged in both locales.
  ASSERT_EQ(lib.Load(4, file, as_match, false, false, 0x041F), -1);  // Turkish
  EXPECT_EQ(lib.Collect(4, as_match), (Texts{u"STRA\u00DFE", u"\u0130STANBUL"}));
  ASSERT_EQ(lib.Load(4, file, as_match, false, false, 0x0409), -1);
  EXPECT_EQ(lib.Collect(4, as_match), (Texts{u"ISTANBUL", u"STRA\u00DFE"}));
}

TEST_F(LemmatiserExports, OutOfRangeSlotsAndKindsAddressNoList) {
  std::u16string file = Write("x.txt", "GO -> WENT");
  // Slot 22 is the first one out of range, and 255 is the largest uint8_t.
  for (uint8_t slot : {22, 255}) {
    EXPECT_EQ(lib.Load(slot, file, as_lemma), 0);
    EXPECT_EQ(lib.ClearOne(slot, as_match), 0);
    lib.CancelOne(slot, as_match);
    EXPECT_EQ(lib.FoundInTheList(slot, "GO", 0, as_match), nullptr);
    EXPECT_EQ(lib.MatchListWordsCount(slot), 0);
    EXPECT_EQ(lib.StopListWordsCount(slot), 0);
    EXPECT_EQ(lib.TraversedOne(slot, 5, as_match), 0);
    EXPECT_EQ(lib.TallierChangeWord(slot, "WENT", 0, 1), nullptr);
    // LemmaVariantsOf still returns an empty text, never null, for a bad slot.
    EXPECT_EQ(W(lib.LemmaVariantsOf(slot, u"GO", u",")), u"");
    EXPECT_EQ(lib.LemmaHeadWords(slot, 0), nullptr);
    EXPECT_EQ(lib.LemmaHeadWordsCount(slot), 0);
    EXPECT_EQ(lib.LemmaPairEntriesAltogether(slot), 0);
    // Empty callbacks together with a bad slot must return without calling anything.
    lib.TraverseMatchesDoing(slot, {});
    lib.TraverseLemmasDoing(slot, {});
  }
  ASSERT_EQ(lib.Load(0, file, as_match), -1);
  // Kind 7 addresses no list: ClearOne still answers -1, while a load or lookup fails.
  EXPECT_EQ(lib.ClearOne(0, 7), -1);
  EXPECT_EQ(lib.Load(0, file, 7), 0);
  EXPECT_EQ(lib.FoundInTheList(0, "GO -> WENT", 0, 7), nullptr);
  // A match list does not parse "->", so the whole line is one entry.
  EXPECT_EQ(A(lib.FoundInTheList(0, "GO -> WENT", 0, as_match)), "GO -> WENT");
}

TEST_F(LemmatiserExports, EncodingsMadeWithIconvLoadTheSameEntries) {
  std::vector<Texts> lemmas, matches;
  // The same word list stored in three encodings must give identical lemma and match lists.
  for (const char* enc : {"utf16le", "utf16be", "cp1252"}) {
    SCOPED_TRACE(enc);
    std::u16string file =
        vx::FileNameToUtf16(std::string(VX_TESTDATA_DIR) + "/lemmatiser/lemmas." + enc + ".txt");
    ASSERT_EQ(lib.Load(5, file, as_lemma), -1);
    ASSERT_EQ(lib.Load(5, file, as_match), -1);
    lemmas.push_back(lib.Collect(5, as_lemma));
    matches.push_back(lib.Collect(5, as_match));
    EXPECT_EQ(W(lib.FoundInTheList(5, u"\u00E9t\u00E9", 1, as_lemma)), u"\u00EAtre");
    // The head word is found without regard to case, so "üBER" finds the entry whose variant is
    // "übers".
    EXPECT_EQ(W(lib.LemmaVariantsOf(5, u"\u00FCBER", u" ")), u"\u00FCbers");
  }
  EXPECT_EQ(lemmas[0].size(), 10u);
  EXPECT_EQ(lemmas[0], lemmas[1]);
  EXPECT_EQ(lemmas[0], lemmas[2]);
  EXPECT_EQ(matches[0], matches[1]);
  EXPECT_EQ(matches[0], matches[2]);
}

TEST_F(LemmatiserExports, BadInputNeverCrashes) {
  std::mt19937 rng(7);
  std::string random(4096, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  std::string big(10 * 1024 * 1024, 'w');
  struct Case {
    const char* name;
    std::string bytes;
    int16_t result;
    int32_t entries;
  };
  const std::vector<Case> cases = {
      {"empty", "", 0, 0},
      {"one byte", "x", 0, 0},
      {"odd UTF-16", Utf16Le(u"ab\ncd") + "Z", -1, 2},
      {"10 MB line", big, -1, 1},
  };
  // A fresh slot for each case, so a -1 can only come from this load and not from the list having
  // held data before.
  uint8_t slot = 10;  // a slot of its own per case: none has held data before
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string file = Write("bad.txt", c.bytes);
    EXPECT_EQ(lib.Load(slot, file, as_match), c.result);
    EXPECT_EQ(lib.MatchListWordsCount(slot), c.entries);
    ++slot;
  }
  // Random bytes, read as 8-bit and as UTF-16: whatever they hold is loaded
  // as entries or dropped, and every list can be walked afterwards.
  std::u16string file = Write("random.txt", random);
  // Putting FF FE at the start makes the same random bytes load as UTF-16 text.
  random[0] = '\xFF';
  random[1] = '\xFE';
  std::u16string file16 = Write("random16.txt", random);
  for (const std::u16string& f : {file, file16}) {
    for (uint8_t kind : {as_lemma, as_match, as_stop, as_relation}) {
      lib.Load(6, f, kind);
      std::vector<std::u16string> all = lib.Collect(6, kind);
      if (kind == as_match) {
        EXPECT_FALSE(all.empty());
      }
    }
  }
}

TEST_F(LemmatiserExports, WordNetExceptionListsFold) {
  const std::string wordnet = "/usr/share/wordnet";
  // Needs the system's WordNet data; a shell script from the source tree turns its exception lists
  // into a lemma file.
  ASSERT_TRUE(fs::exists(wordnet + "/verb.exc")) << "install wordnet-base (scripts/install-deps)";
  std::string out = (dir_ / "wordnet.txt").string();
  std::string cmd = std::string("bash '") + VX_SOURCE_DIR + "/tools/wordnet_lemma_list.sh' " + wordnet + " > '" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  ASSERT_EQ(lib.Load(7, Path("wordnet.txt"), as_lemma), -1);
  EXPECT_GT(lib.LemmaPairEntriesAltogether(7), 5000);
  struct Fold {
    const char* variant;
    const char16_t* head;
  };
  for (Fold f : {Fold{"went", u"go"}, Fold{"mice", u"mouse"}, Fold{"were", u"be"},
                 Fold{"axes", u"ax"},        // also listed under axis: the first pair stays
                 Fold{"better", u"good"},    // also under well
                 Fold{"walked", u""}}) {     // regular forms are not exceptions
    EXPECT_EQ(W(lib.TallierChangeWord(7, f.variant, 0, 1)), f.head) << f.variant;
  }
  // Because axes stays under ax, the head word axis ends up with no variants.
  EXPECT_EQ(W(lib.LemmaVariantsOf(7, u"axis", u",")), u"");
  EXPECT_EQ(W(lib.LemmaVariantsOf(7, u"mouse", u",")), u"mice");
}

// Bytes currently allocated, counted by the address sanitizer when it is present, otherwise taken
// from malloc's in-use total.
size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Without a handle of the fixture's own, so that closing really unloads.
TEST_F(TempFolder, UnloadingFreesEverythingAndReloadingStartsFresh) {
  std::string many;
  for (int i = 0; i < 3000; ++i) many += "head" + std::to_string(i) + " -> v" + std::to_string(i) + "\n";
  std::u16string file = Write("many.txt", many);
  std::u16string none = Write("none.txt", "; nothing\n");
  size_t after_first = 0;
  for (int round = 0; round < 3; ++round) {
    {
      Lemmatiser again;
      // A fresh library: the list never held data, so an empty file answers 0.
      EXPECT_EQ(again.Load(8, none, as_match), 0);
      EXPECT_EQ(again.LemmaPairEntriesAltogether(8), 0);
      ASSERT_EQ(again.Load(8, file, as_lemma), -1);
      ASSERT_EQ(again.Load(8, file, as_match), -1);
      // A limit of 100 collects 101 strings out of the 3000 pairs.
      EXPECT_EQ(again.TraversedOne(8, 100, as_lemma), 101);
    }
    // The level after the first unload is the baseline, and later rounds are measured against it.
    if (round == 0) after_first = AllocatedBytes();
  }
  // Each round allocates megabytes; what is left after unloading must not grow.
  EXPECT_LT(AllocatedBytes(), after_first + 64 * 1024);
}

}  // namespace
