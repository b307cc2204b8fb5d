/*
 * Finds key words. It builds word lists of the study texts and of one or more reference inputs,
 * then scores every word found in either list against the two token totals. Words that pass the p
 * and frequency filters are sorted by the chosen measure and printed as TSV, optionally saved. The
 * saved result holds the settings, four counts and each word's two frequencies, not the scores.
 * ShowKeywordsBody reads these back in that order and recomputes every score through the same
 * Scored.
 */
#include "cli/Keywords_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Corpus_options.h"
#include "cli/Result_files.h"
#include "cli/Tsv_output.h"
#include "cli/Word_lists.h"
#include "platform/MathError.h"
#include "platform/UString.h"
#include "runtime1/definitions/Wdef_old.h"
#include "runtime2/Maths_routines.h"

namespace vx::cli {

const char* const kKeywordsCommandHelp =
    "  keywords --reference REF [--reference REF...] [--max-p P]\n"
    "           [--measure LL|LogRatio|BIC|PercentDiff] [OPTIONS] PATH...\n"
    "               key words of the texts against the reference corpus REF\n"
    "               (each a file, folder or archive): word, frequency in the\n"
    "               texts and in the reference, LL (negative for a negative key\n"
    "               word), LogRatio, BIC, PercentDiff (inf when the reference\n"
    "               lacks the word) and p; words with p <= P (default 0.000001)\n"
    "               and, for a positive key word, at least --min-freq N in the\n"
    "               texts (for a negative one, in the reference), sorted by the\n"
    "               measure (default LL) from most positive to most negative;\n"
    "               then \"#tokens\", \"#ref_tokens\", \"#texts\", \"#ref_texts\"\n";

namespace {

enum class TMeasure { LL, LogRatio, BIC, PercentDiff };

struct Options {
  TCorpusOptions corpus;
  std::vector<std::u16string> references;
  double maxP = 0.000001;
  TMeasure measure = TMeasure::LL;
};

// Names must match exactly, including case, so "ll" is rejected.
bool ParseMeasure(std::string_view v, TMeasure& m) {
  if (v == "LL") m = TMeasure::LL;
  else if (v == "LogRatio") m = TMeasure::LogRatio;
  else if (v == "BIC") m = TMeasure::BIC;
  else if (v == "PercentDiff") m = TMeasure::PercentDiff;
  else return false;
  return true;
}

// The whole argument must parse and lie in [0, 1]. "1e-6" passes, while "0.5x" and "2" fail, and
// NaN fails both range tests.
bool ParseProbability(const char* text, double& p) {
  char* end = nullptr;
  p = std::strtod(text, &end);
  return end != text && *end == '\0' && p >= 0 && p <= 1;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // Shared options are tried first; only what they do not take is checked below.
    const TTaken taken = TakeCorpusOption(argc, argv, i, o.corpus);
    if (taken == TTaken::bad) return false;
    if (taken == TTaken::yes) continue;
    // Any argument not starting with "--" is a path, including one that starts with a single "-".
    if (arg.substr(0, 2) != "--") {
      o.corpus.paths.push_back(FileNameToUtf16(argv[i]));
    } else if (arg == "--reference" && hasValue) {
      o.references.push_back(FileNameToUtf16(argv[++i]));
    } else if (arg == "--max-p" && hasValue) {
      if (!ParseProbability(argv[++i], o.maxP)) return false;
    } else if (arg == "--measure" && hasValue) {
      if (!ParseMeasure(argv[++i], o.measure)) return false;
    } else {
      // Unknown options, and the three options below when they lack a value, end parsing as bad
      // usage.
      return false;
    }
  }
  // At least one path and at least one --reference are required.
  return !o.corpus.paths.empty() && !o.references.empty();
}

struct Totals {
  int64_t tokens = 0, refTokens = 0, texts = 0, refTexts = 0;
};

struct KeyWord {
  std::u16string word;
  int32_t f1 = 0, f2 = 0;
  float LL = 0, LogRatio = 0, BIC = 0;
  double percentDiff = 0;  // +inf when the reference lacks the word
  double p = 1;
  double key = 0;  // the sort key: the chosen measure, signed
};

// Frequencies and totals go into 32-bit fields of the statistics records, so a larger count throws
// rather than being cut down.
int32_t Count32(int64_t n, const char* what) {
  if (n > std::numeric_limits<int32_t>::max())
    throw Exception(Utf8ToUtf16(std::string("too many ") + what + " for the key-word statistics"));
  return static_cast<int32_t>(n);
}

// LL, LogRatio and BIC come from KWStatsCalculated on the word's two frequencies and the two token
// totals; p is ChiTailP of LL.
KeyWord Scored(std::u16string word, int32_t f1, int32_t f2, const Totals& t, TMeasure measure) {
  KeyWord k{std::move(word), f1, f2};
  const Ttwo_KWlongints freqs{f1, f2};
  const Ttwo_KWlongints totals{Count32(t.tokens, "tokens"), Count32(t.refTokens, "tokens")};
  const TKeyword_entry_rec e = KWStatsCalculated(freqs, totals);
  k.LL = e.LL;
  k.LogRatio = e.LogRatio;
  k.BIC = e.BIC_Score;
  try {
    k.percentDiff = PercentDiff(freqs, totals);
  } catch (const EMathError&) {
    k.percentDiff = f1 > 0 ? std::numeric_limits<double>::infinity() : 0;
  }
  k.p = ChiTailP(e.LL);
  switch (measure) {
    case TMeasure::LL: k.key = k.LL; break;
    case TMeasure::LogRatio: k.key = k.LogRatio; break;
    // The BIC key is negated when the record marks the score as negative, so this measure also
    // carries the word's sign.
    case TMeasure::BIC: k.key = e.negative_score ? -k.BIC : k.BIC; break;
    case TMeasure::PercentDiff: k.key = k.percentDiff; break;
  }
  return k;
}

// Sorts by key from largest to smallest and equal keys by word, so the order is the same on every
// run.
void Sort(std::vector<KeyWord>& words) {
  std::sort(words.begin(), words.end(),
            [](const KeyWord& a, const KeyWord& b) { return a.key != b.key ? a.key > b.key : a.word < b.word; });
}

void PrintList(TTsvOutput& out, const std::vector<KeyWord>& words, const Totals& t) {
  // The header has eight names, matching the eight fields of each row below.
  out.Raw("word").Raw("freq").Raw("ref_freq").Raw("LL").Raw("LogRatio").Raw("BIC").Raw("PercentDiff").Raw("p");
  out.EndLine();
  for (const KeyWord& k : words) {
    out.Text(k.word).Number(k.f1).Number(k.f2).Real(k.LL, 8).Real(k.LogRatio, 8).Real(k.BIC, 8);
    // An infinite PercentDiff is written as the literal "inf" instead of going through Real.
    if (std::isinf(k.percentDiff)) {
      out.Raw("inf");
    } else {
      out.Real(k.percentDiff, 8);
    }
    out.Real(k.p, 8).EndLine();
  }
  // The four totals follow the rows, each on its own line after its "#" name.
  out.Raw("#tokens").Number(t.tokens).EndLine();
  out.Raw("#ref_tokens").Number(t.refTokens).EndLine();
  out.Raw("#texts").Number(t.texts).EndLine();
  out.Raw("#ref_texts").Number(t.refTexts).EndLine();
}

// The key words of the two lists that pass the filters.
std::vector<KeyWord> KeyWords(const TWordList& study, const TWordList& reference, const Totals& t,
                              const Options& o) {
  std::vector<KeyWord> words;
  // The sign of LL decides which frequency the minimum applies to. With --min-freq 3, a negative
  // word with f1 0 and f2 5 passes on its 5. A positive word with f1 2 fails however small its p.
  auto consider = [&](const std::u16string& w, int64_t f1, int64_t f2) {
    KeyWord k = Scored(w, Count32(f1, "tokens"), Count32(f2, "tokens"), t, o.measure);
    const bool negative = k.LL < 0;
    if (k.p <= o.maxP && (negative ? f2 : f1) >= o.corpus.minFreq) words.push_back(std::move(k));
  };
  // Study words are scored with their reference frequency or 0. The second loop adds only words
  // the reference alone has, with f1 0, so each word is scored once.
  for (const auto& [w, e] : study.entries) {
    const auto r = reference.entries.find(w);
    consider(w, e.freq, r == reference.entries.end() ? 0 : r->second.freq);
  }
  for (const auto& [w, e] : reference.entries)
    if (study.entries.find(w) == study.entries.end()) consider(w, 0, e.freq);
  Sort(words);
  return words;
}

void SaveBody(TStream& stream, const Options& o, const std::vector<KeyWord>& words, const Totals& t) {
  VX_keywords_settings_type32 s;
  s.settings_language.is_32_version = true;
  s.settings_language.lcid = o.corpus.rules.lcid;
  s.min_LL_P_value = static_cast<float>(o.maxP);
  // The settings field is 16-bit, so a larger --min-freq is stored as 32767.
  s.min_freq = static_cast<int16_t>(std::min<int64_t>(o.corpus.minFreq, std::numeric_limits<int16_t>::max()));
  // These totals pass through Count32, so a total above the 32-bit limit throws here.
  s.source_text_running_words = {Count32(t.tokens, "tokens"), Count32(t.refTokens, "tokens")};
  s.handle_amount = KW_each_word_in_both;
  s.multiple_source_texts = t.texts > 1;
  // The measure is stored as the BIC flag plus a keyness procedure. LL and BIC both store
  // log_likelihood_proc, and ShowKeywordsBody checks the BIC flag first to tell them apart.
  s.plot_keyness_uses_BIC_score = o.measure == TMeasure::BIC;
  s.spare_keyness_proc = o.measure == TMeasure::LogRatio      ? log_ratio_proc
                         : o.measure == TMeasure::PercentDiff ? percent_diff_proc
                                                              : log_likelihood_proc;
  if (!WriteRecord(stream, s)) throw Exception(u"the settings could not be written");
  WriteCounts(stream, {t.tokens, t.refTokens, t.texts, t.refTexts});
  std::vector<T2StringsAnd2IntegersRec> rows;
  rows.reserve(words.size());
  // Rows keep only the two frequencies and the word, in sorted order.
  for (const KeyWord& k : words) rows.push_back({k.f1, k.f2, k.word, {}});
  WriteRows(stream, rows);
}

// Builds the word list of some inputs; false when an input could not be read.
bool ListOf(const std::vector<std::u16string>& paths, const Options& o, TWordList& list) {
  std::vector<std::u16string> texts;
  // The list is built even when gathering failed, so the result can be false while still covering
  // the readable inputs.
  bool ok = GatherCorpusTexts(paths, o.corpus.inputs, texts);
  return BuildWordList(texts, o.corpus.rules, o.corpus.run, {}, list) && ok;
}

}  // namespace

int RunKeywords(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: verbex keywords --reference REF [--reference REF...] [--max-p P]\n"
                 "                       [--measure LL|LogRatio|BIC|PercentDiff] [OPTIONS] PATH...\n"
                 "       (verbex --help lists the options)\n");
    return 2;
  }
  TWordList study, reference;
  // An unreadable input sets status 1, but the run goes on with whatever was read.
  int status = ListOf(o.corpus.paths, o, study) ? 0 : 1;
  if (!ListOf(o.references, o, reference)) status = 1;
  const Totals t{study.tokens, reference.tokens, study.texts, reference.texts};
  // Scoring needs both totals, so an empty side stops here with status 1 and no output.
  if (t.tokens == 0 || t.refTokens == 0) {
    ReportError(t.tokens == 0 ? "the texts hold no words" : "the reference corpus holds no words");
    return 1;
  }
  std::vector<KeyWord> words;
  // Count32 may throw while scoring; its message is reported and nothing is printed.
  try {
    words = KeyWords(study, reference, t, o);
  } catch (const std::exception& e) {
    ReportError(e.what());
    return 1;
  }
  return PrintAndSave(
      o.corpus, lt_keyword_list, status, [&](TTsvOutput& out) { PrintList(out, words, t); },
      [&](TStream& s) { SaveBody(s, o, words, t); });
}

// Reads what SaveBody wrote, in the same order: settings, four counts, then rows.
void ShowKeywordsBody(TStream& stream, TTsvOutput& out) {
  const auto settings = ReadRecordOrFail<VX_keywords_settings_type32>(stream, "key-word settings");
  const std::vector<int64_t> counts = ReadCounts(stream, 4);
  const std::vector<T2StringsAnd2IntegersRec> rows = ReadRows(stream);
  // The settings come first, each as a "#setting" line ahead of the list's header.
  for (const std::string& line : SetSettingLines(settings, "keywords")) out.Raw("#setting").Bytes(line).EndLine();
  const Totals t{counts[0], counts[1], counts[2], counts[3]};
  // Non-positive totals are rejected as a bad file, since every score divides the work between
  // both totals.
  if (t.tokens <= 0 || t.refTokens <= 0) FailRead("counts");
  // Decodes the measure the way SaveBody encoded it: the BIC flag first, then the keyness
  // procedure, and LL otherwise.
  const TMeasure measure = settings.plot_keyness_uses_BIC_score               ? TMeasure::BIC
                           : settings.spare_keyness_proc == log_ratio_proc    ? TMeasure::LogRatio
                           : settings.spare_keyness_proc == percent_diff_proc ? TMeasure::PercentDiff
                                                                              : TMeasure::LL;
  std::vector<KeyWord> words;
  words.reserve(rows.size());
  // The p and frequency filters are not applied again. Rows print in their stored order, which
  // SaveBody wrote sorted, with every score recomputed.
  for (const T2StringsAnd2IntegersRec& r : rows) {
    if (r.int1 < 0 || r.int2 < 0) FailRead("list");
    words.push_back(Scored(r.s1, r.int1, r.int2, t, measure));
  }
  PrintList(out, words, t);
}

}  // namespace vx::cli
