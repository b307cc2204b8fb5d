#include "lemmatiser/myLemmaAndMatchLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePages.h"
#include "platform/UString.h"

namespace vx {
namespace {

enum class Enc { ansi, utf16le, utf16be };

// File bytes for an ASCII/Latin-1 text in one of the three list encodings.
std::string FileBytes(std::u16string_view text, Enc enc) {
  std::string out;
  if (enc == Enc::ansi) {
    for (char16_t c : text) out += static_cast<char>(c);
    return out;
  }
  bool be = enc == Enc::utf16be;
  out = be ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
    out += be ? hi : lo;
    out += be ? lo : hi;
  }
  return out;
}

struct Walked {
  std::vector<std::u16string> texts;
  std::vector<std::pair<int32_t, int32_t>> positions;  // (this, out_of)
  std::vector<bool> affixes;
};

Walked WalkMatches(TMatchList& list) {
  Walked w;
  list.ShowProc = [&](TMatchEntryRec t, bool in_unicode, bool affixes, int32_t pos, int32_t out_of) {
    w.texts.push_back(EntryText(t.searchp, in_unicode));
    w.positions.emplace_back(pos, out_of);
    w.affixes.push_back(affixes);
  };
  list.Traverse();
  return w;
}

using Texts = std::vector<std::u16string>;

struct CutCase {
  const char* name;
  std::u16string file;
  bool commas_allowed;
  Texts entries;  // in ordinal order
  int32_t lines;
};

TEST(ReadFileTree, CutsTrimsAndSkipsCommentsInEveryEncoding) {
  const std::vector<CutCase> cases = {
      {"commas cut", u"alpha, beta ,gamma\r\n", false, {u"alpha", u"beta", u"gamma"}, 3},
      {"commas kept", u"alpha, beta ,gamma\r\n", true, {u"alpha, beta ,gamma"}, 1},
      {"comment line", u"; note, not an entry\nzeta", false, {u"zeta"}, 1},
      {"comment after comma", u"alpha, ; beta, gamma\ndelta", false, {u"alpha", u"delta"}, 2},
      {"blank line", u" \t \r\n\tx\t", false, {u"x"}, 1},
      {"every line end", u"a\rb\nc\r\nd\x0C" u"e\r\r\nf", false, {u"a", u"b", u"c", u"d", u"e", u"f"}, 6},
      {"zero ends the text", u"a\nb\0c\nd", false, {u"a", u"b"}, 2},
      {"duplicates counted once stored", u"b\na\nb", false, {u"a", u"b"}, 3},
      {"seed-like entries are real", u"M_8z\nx_8z", false, {u"M_8z", u"x_8z"}, 2},
  };
  for (const auto& c : cases) {
    for (Enc enc : {Enc::ansi, Enc::utf16le, Enc::utf16be}) {
      SCOPED_TRACE(std::string(c.name) + " / encoding " + std::to_string(static_cast<int>(enc)));
      TMatchList list(true);
      list.allow_strings_with_commas = c.commas_allowed;
      ASSERT_TRUE(list.LoadFromBytes(FileBytes(c.file, enc)));
      EXPECT_EQ(list.using_unicode, enc != Enc::ansi);
      EXPECT_EQ(WalkMatches(list).texts, c.entries);
      EXPECT_EQ(list.lines, c.lines);
    }
  }
}

TEST(ReadFileTree, UnicodeLineSeparatorsCutOnlyUtf16) {
  TMatchList wide(true);
  ASSERT_TRUE(wide.LoadFromBytes(FileBytes(u"a\u2028b\u2029c\x0B" u"d", Enc::utf16le)));
  EXPECT_EQ(WalkMatches(wide).texts, (Texts{u"a", u"b", u"c", u"d"}));
  TMatchList narrow(true);
  ASSERT_TRUE(narrow.LoadFromBytes("a\x0B" "b"));
  EXPECT_EQ(WalkMatches(narrow).texts, (Texts{u"a\x0B" u"b"}));
}

TEST(ReadFileTree, ReportsLineCountProgressAndEntryCountInOrder) {
  TMatchList list(true);
  std::vector<std::pair<char, int32_t>> reports;
  list.SetNLinesProc([&](int32_t n, const char16_t* mess) {
    EXPECT_EQ(std::u16string(mess), u"match list");
    reports.emplace_back('L', n);
  });
  list.SetProgressProc([&](int32_t n) { reports.emplace_back('P', n); });
  ASSERT_TRUE(list.LoadFromBytes("one\ntwo\nthree,four\n"));
  // LF-only files report one line; progress comes at line ends while the
  // count is a multiple of 256, never at a comma.
  EXPECT_EQ(reports, (std::vector<std::pair<char, int32_t>>{{'L', 1}, {'P', 0}, {'L', 4}}));

  reports.clear();
  std::string many;
  for (int i = 0; i < 600; ++i) many += "w" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(list.LoadFromBytes(many));
  EXPECT_EQ(reports, (std::vector<std::pair<char, int32_t>>{{'L', 601}, {'P', 0}, {'P', 256}, {'P', 512}, {'L', 600}}));
}

TEST(ReadFileTree, CancelFromProgressStopsAtThePieceBoundary) {
  TMatchList list(true);
  std::vector<int32_t> counts;
  list.SetNLinesProc([&](int32_t n, const char16_t*) { counts.push_back(n); });
  list.SetProgressProc([&](int32_t n) {
    if (n == 256) list.cancelled = true;
  });
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "w" + std::to_string(i) + "\n";
  ASSERT_TRUE(list.LoadFromBytes(many));
  EXPECT_EQ(list.lines, 257);  // the piece whose progress call cancelled is still read
  EXPECT_EQ(counts.back(), 257);
  EXPECT_EQ(WalkMatches(list).texts.size(), 257u);
  list.Clear();
  EXPECT_FALSE(list.cancelled);
}

TEST(ReadFileTree, LoadsAndWalksYieldAndAHookMayCancel) {
  TMatchList list(true);
  int yields = 0;
  AYieldProcessProc = [&] {
    if (++yields == 300) list.cancelled = true;
  };
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "w" + std::to_string(i) + "\n";
  bool loaded = list.LoadFromBytes(many);
  AYieldProcessProc = nullptr;
  ASSERT_TRUE(loaded);
  EXPECT_GT(list.lines, 0);
  EXPECT_LT(list.lines, 100);  // every piece and every tree step yields
}

TEST(ReadFileTree, ShortAndOddInputs) {
  TMatchList list(true);
  int reports = 0;
  list.SetNLinesProc([&](int32_t, const char16_t*) { ++reports; });
  EXPECT_FALSE(list.LoadFromBytes(""));
  EXPECT_FALSE(list.LoadFromBytes("x"));
  EXPECT_EQ(reports, 0);
  // An odd trailing byte of a UTF-16 file is ignored.
  ASSERT_TRUE(list.LoadFromBytes(FileBytes(u"ab\ncd", Enc::utf16le) + "\x41"));
  EXPECT_EQ(WalkMatches(list).texts, (Texts{u"ab", u"cd"}));
  // A UTF-8 mark is part of the first piece of an 8-bit file.
  ASSERT_TRUE(list.LoadFromBytes("\xEF\xBB\xBF" "alpha\nbeta"));
  TMatchEntryRec key{const_cast<char*>("\xEF\xBB\xBF" "alpha")};
  EXPECT_NE(list.WhereIs(anything{&key}), nullptr);
}

TEST(ReadFileTree, WalkSkipsSeedsButCountsThem) {
  TMatchList list(true);
  ASSERT_TRUE(list.LoadFromBytes("un<happy>\n<happy\nhappy>"));
  Walked w = WalkMatches(list);
  EXPECT_EQ(w.texts, (Texts{u"<happy", u"happy>", u"un<happy>"}));
  EXPECT_EQ(w.affixes, (std::vector<bool>{false, false, true}));
  for (auto [pos, out_of] : w.positions) EXPECT_EQ(out_of, 22);
  // Positions count seeds: "<" sorts after the digits and upper-case seeds.
  EXPECT_LT(w.positions[0].first, w.positions[2].first);
  EXPECT_EQ(list.BuildPtrArray({}, {}), 3);
  // Seeds stay ordinary entries for look-ups.
  TMatchEntryRec seed{const_cast<char*>("M_8z")};
  EXPECT_NE(list.WhereIs(anything{&seed}), nullptr);
}

TEST(ReadFileTree, ComparesByUnsignedCodeUnits) {
  auto ansi = [](const char* a, const char* b) {
    return CompareAnsiOrdinal(const_cast<char*>(a), const_cast<char*>(b));
  };
  auto wide = [](const char16_t* a, const char16_t* b) {
    return CompareWideOrdinal(const_cast<char16_t*>(a), const_cast<char16_t*>(b));
  };
  EXPECT_LT(ansi("ab", "abc"), 0);
  EXPECT_GT(ansi("\xE9", "z"), 0);  // bytes are unsigned
  EXPECT_EQ(wide(u"x", u"x"), 0);
  EXPECT_GT(wide(u"\u4E00", u"A"), 0);  // far apart, no 16-bit wrap
  TMatchList list(true);
  ASSERT_TRUE(list.LoadFromBytes(FileBytes(u"A\n\u4E00\na\n\uFFFF", Enc::utf16le)));
  for (const char16_t* w : {u"A", u"\u4E00", u"a", u"\uFFFF"}) {
    TMatchEntryRec key{const_cast<char16_t*>(w)};
    EXPECT_NE(list.WhereIs(anything{&key}), nullptr);
  }
}

// Exact look-ups use the list's index of texts only while the tree is
// ordered by those texts in the encoding of the last load.
TEST(ReadFileTree, ExactLookUpsFollowTheEncodingAndTheOrderingInForce) {
  TMatchList list(true);
  ASSERT_TRUE(list.LoadFromBytes(FileBytes(u"alpha\nbeta", Enc::ansi)));
  ASSERT_TRUE(list.LoadFromBytes(FileBytes(u"gamma\nbeta", Enc::utf16le)));
  TMatchEntryRec beta{const_cast<char16_t*>(u"beta")};
  EXPECT_NE(list.FindExact(&beta), nullptr);
  TMatchEntryRec alpha{const_cast<char16_t*>(u"alpha")};
  EXPECT_EQ(list.FindExact(&alpha), nullptr);
  // A re-sort installs an ordering of its own, here blind to ASCII case; it
  // stays in force for later loads, and "BETA" then finds "beta".
  list.SortBuiltArray([](void* a, void* b) {
    auto* x = static_cast<const char16_t*>(static_cast<TMatchEntryRec*>(a)->searchp);
    auto* y = static_cast<const char16_t*>(static_cast<TMatchEntryRec*>(b)->searchp);
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    for (;; ++x, ++y)
      if (lower(*x) != lower(*y) || *x == 0) return static_cast<int32_t>(lower(*x)) - static_cast<int32_t>(lower(*y));
  });
  ASSERT_TRUE(list.LoadFromBytes(FileBytes(u"beta\ndelta", Enc::utf16le)));
  TMatchEntryRec upper{const_cast<char16_t*>(u"BETA")};
  void* found = list.FindExact(&upper);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(EntryText(static_cast<TMatchEntryRec*>(found)->searchp, true), u"beta");
}

TEST(ReadFileTree, UpperCasesWhenAskedAndConvertsLookUpWords) {
  TMatchList list(false);
  ASSERT_TRUE(list.LoadFromBytes("alpha\nBeta"));
  EXPECT_EQ(WalkMatches(list).texts, (Texts{u"ALPHA", u"BETA"}));

  // A 300-unit wide word looked up in an 8-bit list is cut to 255 bytes.
  std::u16string longword(300, u'q');
  auto* converted = static_cast<const char*>(list.CopyOfPointer(longword.c_str(), true));
  EXPECT_EQ(std::string(converted), std::string(255, 'q'));
  const char* same = "same";
  EXPECT_EQ(list.CopyOfPointer(same, false), same);  // already in the list's encoding

  TMatchList wide(true);
  ASSERT_TRUE(wide.LoadFromBytes(FileBytes(u"x", Enc::utf16le)));
  std::string longbytes(300, '\xC0');
  auto* widened = static_cast<const char16_t*>(wide.CopyOfPointer(longbytes.c_str(), false));
  EXPECT_EQ(std::u16string(widened), std::u16string(255, u'\u00C0'));
}

// Entries of an 8-bit list as stored, in the list's order.
std::vector<std::string> RawEntries(TMatchList& list) {
  std::vector<std::string> out;
  list.ShowProc = [&](TMatchEntryRec t, bool, bool, int32_t, int32_t) {
    out.emplace_back(static_cast<const char*>(t.searchp));
  };
  list.Traverse();
  return out;
}

TEST(ReadFileTree, UpperCasingKeepsCharactersWhoseCapitalTheCodePageLacks) {
  struct Case {
    const char* name;
    uint32_t code_page;
    uint32_t lcid;
    std::string file;
    std::vector<std::string> entries;  // in ordinal order
  };
  const std::vector<Case> cases = {
      // The capital of the micro sign is Greek (not in 1252); that of y with
      // diaeresis is 0x9F; sharp s has no one-letter capital; 0x81 is undefined.
      {"windows-1252", 1252, 0x0409, "\xB5g\n\xFF" "es\nstra\xDF" "e\n\x81x",
       {"STRA\xDF" "E", "\x81X", "\x9F" "ES", "\xB5G"}},
      {"Turkish i, capital not in 1252", 1252, 0x041F, "istanbul", {"iSTANBUL"}},
      {"Turkish i in 1254", 1254, 0x041F, "istanbul", {"\xDDSTANBUL"}},
      // A double-byte character whose second byte is "s" stays whole; the
      // full-width b (82 82) becomes full-width B (82 61).
      {"Shift-JIS", 932, 0x0411, "x\x95\x73\x82\x82", {"X\x95\x73\x82\x61"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetSystemAnsiCodePage(c.code_page));
    TMatchList list(false);
    list.fLCID = c.lcid;
    const bool loaded = list.LoadFromBytes(c.file);
    const std::vector<std::string> entries = RawEntries(list);
    SetSystemAnsiCodePage(1252);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(entries, c.entries);
  }
}

TEST(LemmaList, ClearingThroughTheTreeAlsoDropsHeadWords) {
  // CopyFrom clears the target as a tree; the lemma list's own clean-up must
  // run too, or its head words keep pointers to freed entries.
  TLemmaList source(true), target(true);
  ASSERT_TRUE(target.LoadFromBytes("OLD -> OLDER, OLDEST"));
  ASSERT_TRUE(source.LoadFromBytes("GO -> WENT"));
  int copied = 0;
  target.CopyFrom(source, [&](anything_ptr&) { ++copied; }, true, false);
  EXPECT_EQ(copied, 20);  // the walk of the source, seeds included
  EXPECT_EQ(target.counter, 0);
  EXPECT_EQ(target.headwords.Count(), 0);
  EXPECT_EQ(target.lemma_pair_entries, 0);
  EXPECT_EQ(std::u16string(target.LemmaVariantsOf(u"OLD", u",")), u"");

  TGeneral_Tree& tree = source;
  tree.Clear();
  EXPECT_EQ(source.headwords.Count(), 0);
  EXPECT_EQ(std::u16string(source.LemmaVariantsOf(u"GO", u",")), u"");
}

TEST(LemmaList, ArgumentsInTheResultBufferAreReadFirst) {
  TLemmaList list(true);
  ASSERT_TRUE(list.LoadFromBytes("GO -> WENT, GONE"));
  CopyIntoCopyW(u"GO");
  EXPECT_EQ(std::u16string(list.LemmaVariantsOf(copyW, u",")), u"WENT,GONE");
  CopyIntoCopyW(u"+");
  EXPECT_EQ(std::u16string(list.LemmaVariantsOf(u"GO", copyW)), u"WENT+GONE");
  // A wide word in copyW converted for an 8-bit list, and back.
  CopyIntoCopyW(u"WENT");
  EXPECT_EQ(std::string(static_cast<const char*>(list.CopyOfPointer(copyW, true))), "WENT");
  TMatchList wide(true);
  ASSERT_TRUE(wide.LoadFromBytes(FileBytes(u"x", Enc::utf16le)));
  CopyIntoCopyA("GONE");
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(wide.CopyOfPointer(copyA, false))), u"GONE");
}

TEST(ReadFileTree, LoadedOkStaysSetAndStopListHasItsName) {
  TStopList stop(true);
  EXPECT_EQ(std::u16string(stop.name_of_process), u"stop list");
  EXPECT_FALSE(stop.LoadedOK());
  ASSERT_TRUE(stop.LoadFromBytes("x\n"));
  EXPECT_TRUE(stop.LoadedOK());
  stop.Clear();
  ASSERT_TRUE(stop.LoadFromBytes("; nothing\n"));
  EXPECT_TRUE(stop.LoadedOK());
}

TEST(ShowClass, CollectsAtMostOneMoreThanTheLimit) {
  TMatchList list(true);
  ASSERT_TRUE(list.LoadFromBytes("a\nb\nc\nd\ne"));
  TShowClass show;
  show.max_To_Show = 1;
  list.ShowProc = [&](TMatchEntryRec t, bool u, bool a, int32_t p, int32_t o) { show.ShowAMatch(t, u, a, p, o); };
  list.Traverse();
  EXPECT_EQ(show.StringList.Count(), 2);
}

// ---- lemma lists ----

const char16_t* kLemmaFile =
    u"GO -> GOES, GOING, GONE, WENT\r\n"
    u"BE -> AM, ARE, IS\r\n"
    u"WAS, WERE\r\n"
    u"; irregular verbs\r\n"
    u"GO -> GO\r\n"
    u"GOER -> WENT\r\n";

std::u16string HeadOf(TLemmaList& list, std::u16string_view word) {
  std::u16string w(word);
  std::string a = std::string(w.begin(), w.end());
  TLemmaEntryRec r = list.using_unicode ? list.FoundVariant(w.c_str()) : list.FoundVariant(a.c_str());
  return r.headwordp ? std::u16string(r.headwordp) : u"(none)";
}

TEST(LemmaList, StoresPairsHeadWordsAndCounts) {
  for (Enc enc : {Enc::ansi, Enc::utf16le, Enc::utf16be}) {
    SCOPED_TRACE(static_cast<int>(enc));
    TLemmaList list(true);
    ASSERT_TRUE(list.LoadFromBytes(FileBytes(kLemmaFile, enc)));
    EXPECT_EQ(list.headwords.Count(), 3);
    EXPECT_EQ(list.lemma_pair_entries, 9);
    EXPECT_EQ(list.lines, 10);
    EXPECT_EQ(HeadOf(list, u"WENT"), u"GO");
    EXPECT_EQ(HeadOf(list, u"WERE"), u"BE");
    EXPECT_EQ(HeadOf(list, u"GO"), u"(none)");
    EXPECT_EQ(HeadOf(list, u"M_8z"), u"(none)");
    EXPECT_EQ(std::u16string(list.LemmaVariantsOf(u"GO", u", ")), u"GOES, GOING, GONE, WENT");
    EXPECT_EQ(std::u16string(list.LemmaVariantsOf(u"GOER", u", ")), u"");
    EXPECT_EQ(std::u16string(list.LemmaVariantsOf(u"nothing", u", ")), u"");
    EXPECT_EQ(list.headwords.Item(0).text, u"BE");
  }
}

TEST(LemmaList, HeadWordRulesAcrossPiecesAndLoads) {
  TLemmaList list(true);
  ASSERT_TRUE(list.LoadFromBytes("orphan\nGo -> goes\nGO -> went\ngone"));
  EXPECT_EQ(list.lemma_pair_entries, 3);  // the orphan line has no head word yet
  EXPECT_EQ(list.headwords.Count(), 1);
  EXPECT_EQ(std::u16string(list.LemmaVariantsOf(u"gO", u"|")), u"goes|went|gone");
  EXPECT_EQ(HeadOf(list, u"went"), u"Go");  // the spelling first met
  // The current head word survives into the next load of the same list.
  list.Clear();
  ASSERT_TRUE(list.LoadFromBytes("again"));
  EXPECT_EQ(HeadOf(list, u"again"), u"GO");
}

TEST(LemmaList, RealEntriesThatLookLikeSeedsAreReported) {
  TLemmaList list(true);
  ASSERT_TRUE(list.LoadFromBytes("x -> M_8z, a_8z"));
  EXPECT_EQ(list.lemma_pair_entries, 2);
  EXPECT_EQ(HeadOf(list, u"M_8z"), u"x");
  std::vector<std::u16string> seen;
  list.ShowProc = [&](const TLemmaEntryRec* t, bool u, bool, int32_t, int32_t out_of) {
    EXPECT_EQ(out_of, 20);  // 19 seeds + a_8z; M_8z took over its seed's node
    seen.push_back(EntryText(t->variantp, u));
  };
  list.Traverse();
  EXPECT_EQ(seen, (Texts{u"M_8z", u"a_8z"}));
}

TEST(LemmaList, WalkAndDisplayStrings) {
  TLemmaList list(true);
  ASSERT_TRUE(list.LoadFromBytes("GO -> WENT, GONE\nBE -> IS"));
  TShowClass show;
  show.max_To_Show = 10;
  std::vector<int32_t> out_ofs;
  list.ShowProc = [&](const TLemmaEntryRec* t, bool u, bool a, int32_t p, int32_t o) {
    out_ofs.push_back(o);
    show.ShowALemma(t, u, a, p, o);
  };
  list.Traverse();
  EXPECT_EQ(out_ofs, (std::vector<int32_t>{22, 22, 22}));
  ASSERT_EQ(show.StringList.Count(), 3);
  EXPECT_EQ(show.StringList.Strings(2), u"WENT (GO)");
}

// Everything a lemma list shows of itself: its walk, head words and variants.
std::vector<std::u16string> Described(TLemmaList& list) {
  std::vector<std::u16string> out;
  TShowClass show;
  show.max_To_Show = 1 << 30;
  list.ShowProc = [&](const TLemmaEntryRec* t, bool u, bool a, int32_t p, int32_t o) { show.ShowALemma(t, u, a, p, o); };
  list.Traverse();
  for (int i = 0; i < show.StringList.Count(); ++i) out.push_back(show.StringList.Strings(i));
  for (int i = 0; i < list.headwords.Count(); ++i) {
    const std::u16string& head = list.headwords.Item(i).text;
    out.push_back(head + u": " + list.LemmaVariantsOf(head, u"|"));
  }
  out.push_back(u"pairs " + Utf8ToUtf16(std::to_string(list.lemma_pair_entries)) + u" lines " +
                Utf8ToUtf16(std::to_string(list.lines)));
  return out;
}

TEST(LemmaList, EightBitLoadsMatchTheirUtf16Twins) {
  // Random lines of words, arrows, stray "-" and ">", commas, spaces and
  // comments, in 8-bit text and in its UTF-16 conversion: the 8-bit load
  // (byte by byte where the code page allows, through UTF-16 where it does
  // not) must keep exactly what the UTF-16 load keeps.
  struct Case {
    uint32_t code_page;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {1252, {"go", "went", "GO", "\xE9t\xE9", "\xEAtre", "stra\xDF" "e", "\x81x", "a-b", "x>y", "\xFF"}},
      // Shift-JIS: characters of two bytes, some whose second byte is an
      // ASCII letter or a backslash.
      {932, {"go", "went", "\x83\x41", "\x83\x5C", "\x82\x61", "\x95\x73", "a-b", "x>y"}},
  };
  std::mt19937 rng(20251216);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_page);
    const std::vector<std::string> glue = {" -> ", "->", ", ", ",", " ", "\t", "-", ">", "; ", "\r\n", "\n"};
    std::string file;
    for (int i = 0; i < 3000; ++i) file += i % 3 == 0 ? glue[pick(glue.size())] : c.words[pick(c.words.size())];
    ASSERT_TRUE(SetSystemAnsiCodePage(c.code_page));
    bool exact = true;
    const std::u16string wide = AnsiToUtf16(file, &exact);
    TLemmaList narrow(true), twin(true);
    const bool loaded = narrow.LoadFromBytes(file) && twin.LoadFromBytes(FileBytes(wide, Enc::utf16le));
    std::vector<std::u16string> got = Described(narrow), expected = Described(twin);
    SetSystemAnsiCodePage(1252);
    // 8-bit entries are ordered by byte, UTF-16 ones by code unit.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(exact);
    ASSERT_TRUE(loaded);
    EXPECT_GT(narrow.lemma_pair_entries, 100);
    EXPECT_EQ(got, expected);
  }
}

TEST(LemmaList, VariantsAreCutAt255Units) {
  TLemmaList list(true);
  std::string file = "H ->";
  for (int i = 0; i < 100; ++i) file += " v" + std::to_string(1000 + i) + ",";
  ASSERT_TRUE(list.LoadFromBytes(file));
  std::u16string joined = list.LemmaVariantsOf(u"H", u", ");
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.substr(0, 13), u"v1000, v1001,");
}

}  // namespace
}  // namespace vx
