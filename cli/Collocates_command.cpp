/*
 * Runs the collocates command. A TWordMatcher built from --search marks the node words.
 * TokenizeCorpus feeds each text to TCollocateCounter::Add, which counts every word's frequency
 * and the words found left and right of each node inside the window. Collocates turns those counts
 * into rows, Score gives each row one value per measure, and Sort orders the rows before
 * PrintAndSave. The stored form holds two settings records, three counts, the rows (left, right,
 * word), a row count and one pair record per row. ShowCollocatesBody checks these against each
 * other and recomputes the scores from the counts.
 */
#include "cli/Collocates_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Corpus_options.h"
#include "cli/Result_files.h"
#include "cli/Tsv_output.h"
#include "cli/Word_lists.h"
#include "cli/Word_matcher.h"
#include "platform/ByteOrder.h"
#include "platform/MathError.h"
#include "platform/Stream.h"
#include "platform/UString.h"
#include "runtime2/Maths_routines.h"

namespace vx::cli {

const char* const kCollocatesCommandHelp =
    "  collocates --search WORDS [--left N] [--right N] [--within-sentence]\n"
    "             [--measure M] [OPTIONS] PATH...\n"
    "               the collocates of a node word (WORDS in the concord syntax,\n"
    "               wildcards included; matched against the words as listed, so\n"
    "               lower-cased unless --case) in a window of N words on each side\n"
    "               (default 5, at most 25): word, joint, freq, left, right, MI,\n"
    "               MI3, T, Z, LL, LL_2x2, Dice, LogRatio, MI_Durrant, MI_Oakes,\n"
    "               Overlap; sorted by M (one of those measures or joint, default\n"
    "               joint), largest first; --min-freq N applies to the joint\n"
    "               frequency; then \"#tokens\", \"#node_freq\", \"#texts\"\n";

namespace {

// Largest --left or --right. It is checked per side, so a window can span up to 50 words.
constexpr int kMaxSpan = 25;

// Score calls compute with f1 the node frequency, f2 the collocate's frequency, j the joint count,
// n the tokens and s the span (left plus right).
struct Measure {
  const char* name;
  std::function<float(int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s)> compute;
};

// The measures, in the order of the columns.
const std::vector<Measure>& Measures() {
  // The position in this list is both the output column order and the index that --measure
  // selects. Dice and Overlap take the joint count first. LogRatio passes the span as the first
  // horizon.
  static const std::vector<Measure> measures = {
      {"MI", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return SpecificMutualInformation(f1, f2, j, n); }},
      {"MI3", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return MI3(f1, f2, j, n); }},
      {"T", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return T_Score(f1, f2, j, n); }},
      {"Z", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s) { return Z_Score(f1, f2, j, n, s); }},
      {"LL", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s) {
         return Log_Likelihood_SameCorpus_Everts(f1, f2, j, n, s);
       }},
      {"LL_2x2", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return Log_likelihood_from_Java(f1, f2, j, n); }},
      {"Dice", [](int32_t f1, int32_t f2, int32_t j, int32_t, int32_t) { return Dice_Coefficient(j, f1, f2); }},
      {"LogRatio", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t s) {
         const Tdouble_smallint_type horizons{static_cast<int16_t>(s), 0};
         return RelationshipComputation(MI_Log_Ratio, j, f1, f2, n, horizons);
       }},
      {"MI_Durrant", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return MI_Durrant(f1, f2, j, n); }},
      {"MI_Oakes", [](int32_t f1, int32_t f2, int32_t j, int32_t n, int32_t) { return MI_Oakes171(f1, f2, j, n); }},
      {"Overlap", [](int32_t f1, int32_t f2, int32_t j, int32_t, int32_t) { return Overlap_Coefficient(j, f1, f2); }},
  };
  return measures;
}

struct Options {
  TCorpusOptions corpus;
  std::u16string search;
  int left = 5, right = 5;
  bool withinSentence = false;
  // The index into Measures(), set by ParseMeasure.
  int sortColumn = -1;  // a measure's index, or -1 for the joint frequency
};

bool ParseSpan(const char* text, int& value) {
  int64_t n = 0;
  if (!ParseWholeNumber(text, 0, kMaxSpan, n)) return false;
  value = static_cast<int>(n);
  return true;
}

// "joint" selects -1. Any other name must equal a measure's name exactly, or parsing fails.
bool ParseMeasure(std::string_view name, int& column) {
  if (name == "joint") {
    column = -1;
    return true;
  }
  for (size_t m = 0; m < Measures().size(); ++m) {
    if (name == Measures()[m].name) {
      column = static_cast<int>(m);
      return true;
    }
  }
  return false;
}

// Follows the same scheme as the clusters options. An empty --search still counts as given;
// RunCollocates rejects it through matcher.Usable().
bool ParseOptions(int argc, char** argv, Options& o) {
  bool searchGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const TTaken taken = TakeCorpusOption(argc, argv, i, o.corpus);
    if (taken == TTaken::bad) return false;
    if (taken == TTaken::yes) continue;
    if (arg.substr(0, 2) != "--") {
      o.corpus.paths.push_back(FileNameToUtf16(argv[i]));
    } else if (arg == "--search" && hasValue) {
      o.search = Utf8ToUtf16(argv[++i]);
      searchGiven = true;
    } else if (arg == "--left" && hasValue) {
      if (!ParseSpan(argv[++i], o.left)) return false;
    } else if (arg == "--right" && hasValue) {
      if (!ParseSpan(argv[++i], o.right)) return false;
    } else if (arg == "--within-sentence") {
      o.withinSentence = true;
    } else if (arg == "--measure" && hasValue) {
      if (!ParseMeasure(argv[++i], o.sortColumn)) return false;
    } else {
      return false;
    }
  }
  // A window of 0 on both sides is rejected, since it could hold no collocate.
  return searchGiven && !o.corpus.paths.empty() && o.left + o.right > 0;
}

struct Totals {
  int64_t tokens = 0, nodeFreq = 0, texts = 0;
};

struct Collocate {
  std::u16string word;
  int32_t left = 0, right = 0, freq = 0;
  std::vector<double> scores;  // one per measure; NaN when undefined
};

// The measures take 32-bit counts, so larger totals throw rather than wrap.
int32_t Count32(int64_t n) {
  if (n > std::numeric_limits<int32_t>::max()) throw Exception(u"too many words for the association statistics");
  return static_cast<int32_t>(n);
}

// A measure that throws EMathError yields NaN for that column, so the row keeps its other scores.
// A Count32 overflow is not caught here and propagates to the caller.
void Score(Collocate& c, const Totals& t, int32_t span) {
  const int32_t f1 = Count32(t.nodeFreq), n = Count32(t.tokens), j = c.left + c.right;
  c.scores.clear();
  for (const Measure& m : Measures()) {
    double value;
    try {
      value = m.compute(f1, c.freq, j, n, span);
    } catch (const EMathError&) {
      value = std::numeric_limits<double>::quiet_NaN();
    }
    c.scores.push_back(value);
  }
}

// Counts the collocates of every text, text after text on the calling thread.
class TCollocateCounter {
 public:
  TCollocateCounter(const Options& o, TWordMatcher& matcher) : o_(o), matcher_(matcher) {}

  // Grow runs after Numbers because this text may have added new dictionary words. The node flag
  // is worked out once per local type here, and IsNode caches it per global number across texts.
  void Add(const TTextTokens& text) {
    totals_.tokens += static_cast<int64_t>(text.ids.size());
    ++totals_.texts;
    const std::vector<uint32_t> numbers = dictionary_.Numbers(text);
    Grow();
    std::vector<char> node(text.types.size());
    for (size_t k = 0; k < node.size(); ++k) node[k] = IsNode(numbers[k]);
    size_t sentence = 0;  // the sentence start at or before i
    const size_t count = text.ids.size();
    for (size_t i = 0; i < count; ++i) {
      const uint32_t g = numbers[text.ids[i]];
      // Every token counts toward its word's frequency, whether or not a node is near it.
      ++freq_[g];
      while (sentence + 1 < text.sentenceStarts.size() && text.sentenceStarts[sentence + 1] <= i) ++sentence;
      if (!node[text.ids[i]]) continue;
      ++totals_.nodeFreq;
      // Without --within-sentence the window is bounded only by the text, so it never crosses into
      // another text.
      size_t from = 0, to = count;
      if (o_.withinSentence && !text.sentenceStarts.empty()) {
        from = text.sentenceStarts[sentence];
        to = sentence + 1 < text.sentenceStarts.size() ? text.sentenceStarts[sentence + 1] : count;
      }
      // Guards against unsigned underflow. With i=2, left=5 and from=0, lo is 0; with i=10, lo is
      // 5. The node itself is never counted, but another node inside the window is.
      const size_t lo = i >= from + static_cast<size_t>(o_.left) ? i - static_cast<size_t>(o_.left) : from;
      for (size_t k = lo; k < i; ++k) ++left_[numbers[text.ids[k]]];
      // hi is exclusive. With i=3, right=5 and count=6, it is 6, so positions 4 and 5 are counted.
      const size_t hi = std::min(to, i + 1 + static_cast<size_t>(o_.right));
      for (size_t k = i + 1; k < hi; ++k) ++right_[numbers[text.ids[k]]];
    }
  }

  const Totals& totals() const { return totals_; }

  // Rows follow dictionary order. A word with joint 0 is skipped even when minFreq is 0.
  std::vector<Collocate> Collocates() const {
    std::vector<Collocate> rows;
    for (uint32_t g = 0; g < dictionary_.Size(); ++g) {
      const int64_t joint = left_[g] + right_[g];
      if (joint == 0 || joint < o_.corpus.minFreq) continue;
      // Collocate is filled in field order word, left, right, freq, so the word's overall
      // frequency lands in freq.
      rows.push_back({dictionary_.Word(g), Count32(left_[g]), Count32(right_[g]), Count32(freq_[g]), {}});
    }
    return rows;
  }

 private:
  // New isNode_ slots start at -1, meaning the matcher has not been asked about that word yet.
  void Grow() {
    const size_t n = dictionary_.Size();
    freq_.resize(n);
    left_.resize(n);
    right_.resize(n);
    isNode_.resize(n, -1);
  }
  // Asks the matcher at most once per global word.
  bool IsNode(uint32_t g) {
    if (isNode_[g] < 0) isNode_[g] = matcher_.Matches(dictionary_.Word(g)) ? 1 : 0;
    return isNode_[g] == 1;
  }

  const Options& o_;
  TWordMatcher& matcher_;
  TDictionary dictionary_;
  std::vector<int64_t> freq_, left_, right_;
  std::vector<int8_t> isNode_;
  Totals totals_;
};

// NaN scores sort as minus infinity, so they go last and the comparison stays a strict ordering.
// Ties fall back to joint, largest first, then to the word.
void Sort(std::vector<Collocate>& rows, int column) {
  auto key = [column](const Collocate& c) {
    if (column < 0) return static_cast<double>(c.left + c.right);
    const double v = c.scores[static_cast<size_t>(column)];
    return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v;
  };
  std::sort(rows.begin(), rows.end(), [&](const Collocate& a, const Collocate& b) {
    const double ka = key(a), kb = key(b);
    if (ka != kb) return ka > kb;
    if (a.left + a.right != b.left + b.right) return a.left + a.right > b.left + b.right;
    return a.word < b.word;
  });
}

void PrintList(TTsvOutput& out, const std::vector<Collocate>& rows, const Totals& t) {
  out.Raw("word").Raw("joint").Raw("freq").Raw("left").Raw("right");
  for (const Measure& m : Measures()) out.Raw(m.name);
  out.EndLine();
  for (const Collocate& c : rows) {
    out.Text(c.word).Number(c.left + c.right).Number(c.freq).Number(c.left).Number(c.right);
    for (double v : c.scores) {
      if (std::isnan(v)) {
        out.Raw("nan");
      } else {
        // A defined score is printed with precision 8; an undefined one is printed as "nan".
        out.Real(v, 8);
      }
    }
    out.EndLine();
  }
  out.Raw("#tokens").Number(t.tokens).EndLine();
  out.Raw("#node_freq").Number(t.nodeFreq).EndLine();
  out.Raw("#texts").Number(t.texts).EndLine();
}

// The suite's record of one pair's association scores.
TMutualInfo_recFeb2016 PairRecord(const Collocate& c, const Totals& t, int32_t index, int32_t span) {
  TMutualInfo_recFeb2016 r;
  r.f1 = Count32(t.nodeFreq);
  r.f2 = c.freq;
  r.joint = c.left + c.right;
  r.w2 = static_cast<uint32_t>(index);
  const Tdouble_smallint_type horizons{static_cast<int16_t>(span), 0};
  for (int k = MI_Dice; k <= MI_Log_Ratio; ++k) {
    try {
      r.scores[static_cast<size_t>(k)] =
          RelationshipComputation(static_cast<TMutualInfoStats>(k), r.joint, r.f1, r.f2, Count32(t.tokens), horizons);
    } catch (const EMathError&) {
      r.scores[static_cast<size_t>(k)] = std::numeric_limits<float>::quiet_NaN();
    }
  }
  return r;
}

// The search is copied only up to the array's size less one, so its last element is never written.
// Rows store left in int1 and right in int2; the word's frequency is kept only in the pair
// records.
void SaveBody(TStream& stream, const Options& o, const std::vector<Collocate>& rows, const Totals& t) {
  TConcSettingsRec32 conc;
  for (size_t k = 0; k < o.search.size() && k + 1 < conc.concordance_word.size(); ++k)
    conc.concordance_word[k] = o.search[k];
  conc.colloc_horizons = {static_cast<int16_t>(o.left), static_cast<int16_t>(o.right)};
  conc.with_collocates = true;
  conc.collocates_stop_at = o.withinSentence ? coll_stop_sentence : coll_stop_none;
  conc.min_coll_freq = static_cast<uint16_t>(std::min<int64_t>(o.corpus.minFreq, UINT16_MAX));
  conc.collocates_case_sensitive = o.corpus.rules.caseSensitive;
  TMutual_info_settings32 mi;
  mi.spare_stop = static_cast<Tcollocates_stop_at_type>(kMutualInfoSettingsMark);
  mi.stop_at = conc.collocates_stop_at;
  mi.omit_numbers = !o.corpus.rules.numbers;
  mi.MI_span = o.left + o.right;
  mi.minima.fill(kNoMutualInfoMinimum);
  if (!WriteRecord(stream, conc) || !WriteRecord(stream, mi)) throw Exception(u"the settings could not be written");
  WriteCounts(stream, {t.tokens, t.nodeFreq, t.texts});
  std::vector<T2StringsAnd2IntegersRec> stored;
  for (const Collocate& c : rows) stored.push_back({c.left, c.right, c.word, {}});
  WriteRows(stream, stored);
  uint8_t count[4];
  // A 4-byte little-endian row count is written before the pair records. ShowCollocatesBody checks
  // it against the number of rows.
  PutLE(count, static_cast<int32_t>(rows.size()));
  stream.WriteBuffer(count, 4);
  for (size_t k = 0; k < rows.size(); ++k)
    if (!WriteRecord(stream, PairRecord(rows[k], t, static_cast<int32_t>(k), o.left + o.right)))
      throw Exception(u"the list could not be written");
}

}  // namespace

// Returns 2 on bad usage or a search the matcher cannot use, and 1 when no node is found or
// building and scoring the rows throws. Otherwise the tokenizing status goes to PrintAndSave.
int RunCollocates(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: verbex collocates --search WORDS [--left N] [--right N] [--within-sentence]\n"
                 "                         [--measure M] [OPTIONS] PATH...\n"
                 "       (N from 0 to %d, not both 0; verbex --help lists the options)\n",
                 kMaxSpan);
    return 2;
  }
  TWordMatcher matcher(o.search, o.corpus.rules.caseSensitive, o.corpus.rules.lcid);
  if (!matcher.Usable()) {
    ReportError("nothing to search for in \"" + Utf16ToUtf8(o.search) + "\"");
    return 2;
  }
  TCollocateCounter counter(o, matcher);
  const int status = TokenizeCorpus(o.corpus, [&](TTextTokens& t) { counter.Add(t); });
  const Totals t = counter.totals();
  // Stops before scoring, so no measure is ever computed with a node frequency of 0.
  if (t.nodeFreq == 0) {
    ReportError("\"" + Utf16ToUtf8(o.search) + "\" was not found");
    return 1;
  }
  std::vector<Collocate> rows;
  try {
    rows = counter.Collocates();
    for (Collocate& c : rows) Score(c, t, o.left + o.right);
  } catch (const std::exception& e) {
    ReportError(e.what());
    return 1;
  }
  Sort(rows, o.sortColumn);
  return PrintAndSave(
      o.corpus, lt_collocate_list, status, [&](TTsvOutput& out) { PrintList(out, rows, t); },
      [&](TStream& s) { SaveBody(s, o, rows, t); });
}

// Each stored row must agree with its pair record, and the totals must be positive, or the read
// fails. Scores are recomputed with Score rather than taken from the records, and the rows print
// in their stored order.
void ShowCollocatesBody(TStream& stream, TTsvOutput& out) {
  const auto conc = ReadRecordOrFail<TConcSettingsRec32>(stream, "concordance settings");
  const auto mi = ReadRecordOrFail<TMutual_info_settings32>(stream, "association settings");
  const std::vector<int64_t> counts = ReadCounts(stream, 3);
  const std::vector<T2StringsAnd2IntegersRec> stored = ReadRows(stream);
  uint8_t countBytes[4];
  if (stream.Read(countBytes, 4) != 4) FailRead("association records");
  const int32_t records = GetLE<int32_t>(countBytes);
  if (records != static_cast<int32_t>(stored.size())) FailRead("association records");
  for (const std::string& line : SetSettingLines(conc, "conc")) out.Raw("#setting").Bytes(line).EndLine();
  for (const std::string& line : SetSettingLines(mi, "mi")) out.Raw("#setting").Bytes(line).EndLine();
  const Totals t{counts[0], counts[1], counts[2]};
  if (t.tokens <= 0 || t.nodeFreq <= 0) FailRead("counts");
  // The span is rebuilt from the saved horizons, which equals the left plus right used when the
  // scores were first computed.
  const int32_t span = conc.colloc_horizons[0] + conc.colloc_horizons[1];
  std::vector<Collocate> rows;
  rows.reserve(stored.size());
  for (const T2StringsAnd2IntegersRec& r : stored) {
    const auto rec = ReadRecordOrFail<TMutualInfo_recFeb2016>(stream, "association records");
    if (r.int1 < 0 || r.int2 < 0 || rec.f2 < 0 || rec.joint != r.int1 + r.int2) FailRead("association records");
    Collocate c{r.s1, r.int1, r.int2, rec.f2, {}};
    Score(c, t, span);
    rows.push_back(std::move(c));
  }
  PrintList(out, rows, t);
}

}  // namespace vx::cli
