/*
 * Runs the wordlist command and shows saved word lists. RunWordlist parses options, loads lemma
 * and stop lists into the lemmatiser when asked, and counts every gathered text through
 * BuildWordList with the fold from FoldWith. It then passes PrintList and SaveBody to
 * PrintAndSave. SaveBody writes a settings record, three totals and one stored row per word.
 * ShowWordListBody reads them back in that order and prints them with the same PrintList, so both
 * paths give the same columns.
 */
#include "cli/Wordlist_command.h"

#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Corpus_options.h"
#include "cli/Lemmatiser_library.h"
#include "cli/Result_files.h"
#include "cli/Tsv_output.h"
#include "cli/Word_lists.h"
#include "platform/CaseMapping.h"
#include "platform/UString.h"

namespace vx::cli {

const char* const kWordlistCommandHelp =
    "  wordlist [--sort freq|alpha] [--lemmas FILE] [--stop FILE] [OPTIONS] PATH...\n"
    "               the words of the texts: word, frequency, percent of the\n"
    "               running words, number of texts; then the lines \"#tokens\",\n"
    "               \"#types\" (entries listed before --min-freq) and \"#texts\";\n"
    "               --lemmas folds variants into the head words of a lemma list\n"
    "               (a last column lists the variants), --stop leaves out the\n"
    "               words of a stop list (they still count as tokens)\n";

namespace {

struct Options {
  TCorpusOptions corpus;
  TWordOrder order = TWordOrder::freq;
  std::u16string lemmas, stop;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const TTaken taken = TakeCorpusOption(argc, argv, i, o.corpus);
    if (taken == TTaken::bad) return false;
    if (taken == TTaken::yes) continue;
    // Any argument not starting with two dashes is a path, even a single-dash one.
    if (arg.substr(0, 2) != "--") {
      o.corpus.paths.push_back(FileNameToUtf16(argv[i]));
    } else if (arg == "--sort" && hasValue) {
      const std::string_view v = argv[++i];
      if (v != "freq" && v != "alpha") return false;
      o.order = v == "freq" ? TWordOrder::freq : TWordOrder::alpha;
    } else if (arg == "--lemmas" && hasValue) {
      o.lemmas = FileNameToUtf16(argv[++i]);
    } else if (arg == "--stop" && hasValue) {
      o.stop = FileNameToUtf16(argv[++i]);
    } else {
      // An unknown option, or --sort, --lemmas or --stop given last with no value, fails the
      // parse, as does a --sort value other than freq or alpha.
      return false;
    }
  }
  // At least one path is required.
  return !o.corpus.paths.empty();
}

struct Totals {
  int64_t tokens = 0, types = 0, texts = 0;
};

void PrintList(TTsvOutput& out, const std::vector<TWordRow>& rows, const Totals& totals) {
  bool variants = false;
  // The variants column appears only when some row has variants, so a list made without --lemmas
  // keeps four columns.
  for (const TWordRow& r : rows) variants = variants || !r.variants.empty();
  out.Raw("word").Raw("freq").Raw("percent").Raw("texts");
  if (variants) out.Raw("variants");
  out.EndLine();
  for (const TWordRow& r : rows) {
    out.Text(r.word).Number(r.freq);
    // Percent of all running words, e.g. freq 5 of 200 tokens gives 2.5; zero tokens give 0 rather
    // than a division by zero.
    out.Real(totals.tokens > 0 ? static_cast<double>(r.freq) * 100 / static_cast<double>(totals.tokens) : 0);
    out.Number(r.texts);
    if (variants) out.Text(r.variants);
    out.EndLine();
  }
  out.Raw("#tokens").Number(totals.tokens).EndLine();
  out.Raw("#types").Number(totals.types).EndLine();
  out.Raw("#texts").Number(totals.texts).EndLine();
}

int32_t StoredCount(int64_t n) {
  // Stored rows hold 32-bit counts, so a larger frequency or text count stops the save with an
  // exception.
  if (n > std::numeric_limits<int32_t>::max()) throw Exception(u"a frequency too large for a stored word list");
  return static_cast<int32_t>(n);
}

void SaveBody(TStream& stream, const Options& o, const std::vector<TWordRow>& rows, const Totals& totals) {
  textsett_rec32 settings;
  settings.language_info.is_32_version = true;
  settings.language_info.lcid = o.corpus.rules.lcid;
  settings.numbers_included = o.corpus.rules.numbers;
  if (!WriteRecord(stream, settings)) throw Exception(u"the settings could not be written");
  WriteCounts(stream, {totals.tokens, totals.types, totals.texts});
  std::vector<T2StringsAnd2IntegersRec> stored;
  stored.reserve(rows.size());
  // SaveBody and ShowWordListBody agree that int1 is the frequency, int2 the number of texts, s1
  // the word and s2 the variants.
  for (const TWordRow& r : rows) stored.push_back({StoredCount(r.freq), StoredCount(r.texts), r.word, r.variants});
  WriteRows(stream, stored);
}

// The lists of the lemmatiser that fold words; false (reported) when one
// cannot be loaded.
bool LoadLists(TLemmatiserLibrary& lib, const Options& o) {
  if (!lib.Ready()) {
    ReportError("the lemmatiser library could not be loaded");
    return false;
  }
  const bool caseSensitive = o.corpus.rules.caseSensitive;
  if (!o.lemmas.empty() && !lib.Load(o.lemmas, as_lemma, caseSensitive, o.corpus.rules.lcid)) {
    ReportError("no lemma list could be read from " + Utf16ToFileName(o.lemmas));
    return false;
  }
  if (!o.stop.empty() && !lib.Load(o.stop, as_stop, caseSensitive, o.corpus.rules.lcid)) {
    ReportError("no stop list could be read from " + Utf16ToFileName(o.stop));
    return false;
  }
  return true;
}

// Words go to the lists upper-cased when case does not matter (the lists
// were loaded so); head words come back as the lists spell them, and are
// lower-cased like every word.
TWordFold FoldWith(TLemmatiserLibrary& lib, const Options& o) {
  const TWordRules rules = o.corpus.rules;
  const bool lemmas = !o.lemmas.empty(), stop = !o.stop.empty();
  // lib is captured by reference, so it must outlive the returned fold; RunWordlist keeps both to
  // its end.
  return [&lib, rules, lemmas, stop](const std::u16string& word, std::u16string& entry) {
    const std::u16string key = rules.caseSensitive ? word : UpperCaseLocale(word, rules.lcid);
    // A stop word is left out even when the lemma list has a head word for it.
    if (stop && lib.IsStopWord(key)) return false;
    const char16_t* head = lemmas ? lib.HeadWord(key) : nullptr;
    if (head == nullptr) {
      // A word without a head word is its own entry.
      entry = word;
    } else {
      entry = rules.caseSensitive ? std::u16string(head) : LowerCaseLocale(head, rules.lcid);
    }
    return true;
  };
}

}  // namespace

int RunWordlist(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: verbex wordlist [--sort freq|alpha] [--lemmas FILE] [--stop FILE] [OPTIONS] PATH...\n"
                         "       (verbex --help lists the options)\n");
    return 2;
  }
  TLemmatiserLibrary lib;
  TWordFold fold;
  if (!o.lemmas.empty() || !o.stop.empty()) {
    if (!LoadLists(lib, o)) return 1;
    fold = FoldWith(lib, o);
  }
  std::vector<std::u16string> texts;
  // A gathering failure sets status 1, but the texts that were gathered are still counted and
  // listed.
  int status = GatherCorpusTexts(o.corpus.paths, o.corpus.inputs, texts) ? 0 : 1;
  TWordList list;
  if (!BuildWordList(texts, o.corpus.rules, o.corpus.run, fold, list)) status = 1;
  // #types counts every entry before --min-freq removes rows.
  const Totals totals{list.tokens, static_cast<int64_t>(list.entries.size()), list.texts};
  const std::vector<TWordRow> rows = ListedWords(list, o.corpus.minFreq, o.order);
  return PrintAndSave(
      o.corpus, lt_word_list, status, [&](TTsvOutput& out) { PrintList(out, rows, totals); },
      [&](TStream& s) { SaveBody(s, o, rows, totals); });
}

void ShowWordListBody(TStream& stream, TTsvOutput& out) {
  const auto settings = ReadRecordOrFail<textsett_rec32>(stream, "text settings");
  const std::vector<int64_t> counts = ReadCounts(stream, 3);
  const std::vector<T2StringsAnd2IntegersRec> stored = ReadRows(stream);
  // Each settings line becomes a #setting line with the setting as one escaped field.
  for (const std::string& line : SetSettingLines(settings, "textsett")) out.Raw("#setting").Bytes(line).EndLine();
  std::vector<TWordRow> rows;
  rows.reserve(stored.size());
  for (const T2StringsAnd2IntegersRec& r : stored) rows.push_back({r.s1, r.int1, r.int2, r.s2});
  // Percent is recomputed from the stored token total.
  PrintList(out, rows, {counts[0], counts[1], counts[2]});
}

}  // namespace vx::cli
