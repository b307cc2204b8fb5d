/*
 * Runs the clusters command: options are parsed, TokenizeCorpus hands each text to
 * TClusterCounter::Add, and the counter's rows are sorted and passed to PrintAndSave for printing
 * and saving. The counter owns a TDictionary that turns each text's own word ids into global
 * numbers, and it keys each cluster by those numbers. SaveBody writes the stored form in this
 * order: settings record, three counts, rows. ShowClustersBody reads it back in the same order and
 * prints it through the same PrintList, so saved and live output match.
 */
#include "cli/Clusters_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/Corpus_options.h"
#include "cli/Result_files.h"
#include "cli/Tsv_output.h"
#include "cli/Word_lists.h"
#include "platform/UString.h"

namespace vx::cli {

const char* const kClustersCommandHelp =
    "  clusters --n N [--within-sentence] [--sort freq|alpha] [OPTIONS] PATH...\n"
    "               clusters of N running words (2 to 10) that do not span two\n"
    "               texts (nor, with --within-sentence, a sentence end): cluster\n"
    "               (words joined by spaces), frequency, number of texts; then\n"
    "               \"#tokens\", \"#clusters\" (counted before --min-freq), \"#texts\"\n";

namespace {

// Upper bound of --n. ParseOptions passes it to ParseWholeNumber, and the usage message prints it.
constexpr int64_t kMaxN = 10;

struct Options {
  TCorpusOptions corpus;
  int n = 0;
  bool withinSentence = false;
  bool alpha = false;
};

// Corpus options are offered to TakeCorpusOption first. Any other argument that does not start
// with "--" is a path. A value option given as the last argument falls through to the final else
// and fails.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const TTaken taken = TakeCorpusOption(argc, argv, i, o.corpus);
    if (taken == TTaken::bad) return false;
    if (taken == TTaken::yes) continue;
    int64_t n = 0;
    if (arg.substr(0, 2) != "--") {
      o.corpus.paths.push_back(FileNameToUtf16(argv[i]));
    } else if (arg == "--n" && hasValue) {
      // --n must be a whole number from 2 to kMaxN, so "1", "11" and "x" all fail with usage
      // status 2.
      if (!ParseWholeNumber(argv[++i], 2, kMaxN, n)) return false;
      o.n = static_cast<int>(n);
    } else if (arg == "--within-sentence") {
      o.withinSentence = true;
    } else if (arg == "--sort" && hasValue) {
      const std::string_view v = argv[++i];
      if (v != "freq" && v != "alpha") return false;
      // When --sort is given more than once, the last one wins.
      o.alpha = v == "alpha";
    } else {
      return false;
    }
  }
  // o.n stays 0 unless --n was parsed, because a parsed value is at least 2. So this requires --n
  // and at least one path.
  return o.n > 0 && !o.corpus.paths.empty();
}

struct Totals {
  int64_t tokens = 0, texts = 0, clusters = 0;
};

struct Row {
  std::u16string cluster;
  int64_t freq = 0, texts = 0;
};

// Counts the clusters of every text, text after text on the calling thread.
// A cluster is keyed by the global numbers of its words, packed as bytes.
class TClusterCounter {
 public:
  explicit TClusterCounter(const Options& o) : o_(o) {}

  // The text number is taken before the increment, so the first text is 0. That keeps it distinct
  // from the -1 that every new Entry starts with in lastText.
  void Add(const TTextTokens& text) {
    totals_.tokens += static_cast<int64_t>(text.ids.size());
    const int64_t textNumber = totals_.texts++;
    // Maps this text's local type ids to dictionary-wide numbers. It is indexed through text.ids
    // below.
    const std::vector<uint32_t> numbers = dictionary_.Numbers(text);
    const size_t n = static_cast<size_t>(o_.n);
    size_t sentence = 0;
    // One buffer of n four-byte slots is overwritten for each window. entries_[key] stores a copy
    // of it, so reusing the buffer is harmless. For n=2 the key is 8 bytes.
    std::string key(n * sizeof(uint32_t), '\0');
    // A text shorter than n tokens yields no cluster. With 6 tokens and n=2, windows start at
    // i=0..4, giving 5 clusters.
    for (size_t i = 0; i + n <= text.ids.size(); ++i) {
      if (o_.withinSentence) {
        while (sentence + 1 < text.sentenceStarts.size() && text.sentenceStarts[sentence + 1] <= i) ++sentence;
        if (sentence + 1 < text.sentenceStarts.size() && text.sentenceStarts[sentence + 1] < i + n) continue;
      }
      for (size_t k = 0; k < n; ++k) {
        const uint32_t g = numbers[text.ids[i + k]];
        std::memcpy(&key[k * sizeof g], &g, sizeof g);
      }
      // operator[] inserts a zeroed Entry the first time a cluster is seen.
      Entry& e = entries_[key];
      ++e.freq;
      // Texts are added one after another, so remembering the last text counts each text only once
      // per cluster.
      if (e.lastText != textNumber) {
        e.lastText = textNumber;
        ++e.texts;
      }
      // Counts every cluster kept, before --min-freq filters the rows.
      ++totals_.clusters;
    }
  }

  const Totals& totals() const { return totals_; }

  // Drops clusters below minFreq and unpacks each key four bytes at a time back into its words,
  // joined by single spaces. The result is in hash-map order, so callers must sort it.
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (const auto& [key, e] : entries_) {
      if (e.freq < o_.corpus.minFreq) continue;
      Row r{{}, e.freq, e.texts};
      for (size_t k = 0; k < key.size(); k += sizeof(uint32_t)) {
        uint32_t g;
        std::memcpy(&g, &key[k], sizeof g);
        if (k > 0) r.cluster += u' ';
        r.cluster += dictionary_.Word(g);
      }
      rows.push_back(std::move(r));
    }
    return rows;
  }

 private:
  struct Entry {
    int64_t freq = 0, texts = 0, lastText = -1;
  };
  // Holds a reference to the caller's Options, which must outlive the counter.
  const Options& o_;
  TDictionary dictionary_;
  std::unordered_map<std::string, Entry> entries_;
  Totals totals_;
};

// By default rows are sorted by frequency, largest first, with ties by cluster. With alpha they
// are sorted by cluster only. Clusters compare by UTF-16 code unit, so "cat ran" comes before "cat
// sat".
void Sort(std::vector<Row>& rows, bool alpha) {
  std::sort(rows.begin(), rows.end(), [alpha](const Row& a, const Row& b) {
    if (!alpha && a.freq != b.freq) return a.freq > b.freq;
    return a.cluster < b.cluster;
  });
}

// Prints a header, one row per cluster, then the three totals. Both RunClusters and
// ShowClustersBody print through this.
void PrintList(TTsvOutput& out, const std::vector<Row>& rows, const Totals& t) {
  out.Raw("cluster").Raw("freq").Raw("texts").EndLine();
  for (const Row& r : rows) out.Text(r.cluster).Number(r.freq).Number(r.texts).EndLine();
  out.Raw("#tokens").Number(t.tokens).EndLine();
  out.Raw("#clusters").Number(t.clusters).EndLine();
  out.Raw("#texts").Number(t.texts).EndLine();
}

// Stored rows hold 32-bit integers, so a larger count throws instead of being truncated.
int32_t Count32(int64_t n) {
  if (n > std::numeric_limits<int32_t>::max()) throw Exception(u"a frequency too large for a stored cluster list");
  return static_cast<int32_t>(n);
}

void SaveBody(TStream& stream, const Options& o, const std::vector<Row>& rows, const Totals& t) {
  TConcSettingsRec32 conc;
  conc.cluster_n_min = conc.cluster_n_max = static_cast<int16_t>(o.n);
  // The stored minimum frequency is a 16-bit field, so any larger --min-freq is saved as
  // INT16_MAX.
  conc.cluster_settings.min_freq = static_cast<int16_t>(std::min<int64_t>(o.corpus.minFreq, INT16_MAX));
  conc.cluster_settings.case_sensitive = o.corpus.rules.caseSensitive;
  conc.context_stop_at = o.withinSentence ? coll_stop_sentence : coll_stop_text;
  if (!WriteRecord(stream, conc)) throw Exception(u"the settings could not be written");
  // The counts are written in the order tokens, texts, clusters. ShowClustersBody reads them back
  // by position in that order.
  WriteCounts(stream, {t.tokens, t.texts, t.clusters});
  std::vector<T2StringsAnd2IntegersRec> stored;
  stored.reserve(rows.size());
  // int1 holds the frequency and int2 the number of texts. The second string is left empty.
  for (const Row& r : rows) stored.push_back({Count32(r.freq), Count32(r.texts), r.cluster, {}});
  WriteRows(stream, stored);
}

}  // namespace

// Returns 2 on bad usage. Otherwise the status from TokenizeCorpus goes to PrintAndSave, which
// decides the final result.
int RunClusters(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: verbex clusters --n N [--within-sentence] [--sort freq|alpha] [OPTIONS] PATH...\n"
                 "       (N from 2 to %lld; verbex --help lists the options)\n",
                 static_cast<long long>(kMaxN));
    return 2;
  }
  TClusterCounter counter(o);
  const int status = TokenizeCorpus(o.corpus, [&](TTextTokens& t) { counter.Add(t); });
  std::vector<Row> rows = counter.Rows();
  Sort(rows, o.alpha);
  return PrintAndSave(
      o.corpus, lt_concordance_cluster_list, status, [&](TTsvOutput& out) { PrintList(out, rows, counter.totals()); },
      [&](TStream& s) { SaveBody(s, o, rows, counter.totals()); });
}

// Rows are printed in their stored order, which was already sorted when they were saved. The
// counts are passed to PrintList in the order they were written.
void ShowClustersBody(TStream& stream, TTsvOutput& out) {
  const auto conc = ReadRecordOrFail<TConcSettingsRec32>(stream, "concordance settings");
  const std::vector<int64_t> counts = ReadCounts(stream, 3);
  const std::vector<T2StringsAnd2IntegersRec> stored = ReadRows(stream);
  for (const std::string& line : SetSettingLines(conc, "conc")) out.Raw("#setting").Bytes(line).EndLine();
  std::vector<Row> rows;
  rows.reserve(stored.size());
  for (const T2StringsAnd2IntegersRec& r : stored) rows.push_back({r.s1, r.int1, r.int2});
  PrintList(out, rows, {counts[0], counts[1], counts[2]});
}

}  // namespace vx::cli
