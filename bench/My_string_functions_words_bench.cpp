// The string library's word lists and repeated sentences on the King James
// Bible, against the same work done in Python (bench/words_python_peer.py)
// in the same run. Both sides report the processor time of their best pass
// out of three; both results must agree before anything is reported.
// "speedup" is Python's time divided by ours.
//
// BM_WordListVsPython: SimpleTallierOfTxt over the whole Bible (4.4 million
// characters), against collections.Counter(re.findall(r"[^\W_]+", text)).
// Ours is a case-blind list, sorted in the user's locale; Python's counts
// each spelling apart, so the two are compared with case folded: the same
// words, the same counts.
//
// BM_RepeatedSentencesVsPython: the Bible as its 66 books, one text each
// (each verse a paragraph): TRepeatedChunks adds the sentences of each book
// with their counts in it, overlapping hits included; Python does the same
// with str.find and a dict of sentences.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchTexts.h"
#include "platform/UString.h"
#include "runtime1/text/My_string_functions.h"

namespace {

struct Digest {
  size_t length = 0;
  uint32_t sum = 0;
  bool operator==(const Digest&) const = default;
};

Digest DigestOf(std::u16string_view s) {
  Digest d{s.size(), 0};
  for (size_t i = 0; i + 1 < s.size(); i += 2) d.sum += uint32_t{s[i]} | uint32_t{s[i + 1]} << 16;
  return d;
}

// What the peer printed: its best time, two counts and a digest.
struct PeerResult {
  bool ran = false;
  double seconds = 0;
  unsigned long first = 0, second = 0;
  Digest digest;
};

PeerResult RunPeer(const char* mode, const std::u16string& text) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vx_words_bench_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file, std::ios::binary) << vx::Utf16ToUtf8(text);
  const std::string command =
      std::string("/usr/bin/python3 " VX_SOURCE_DIR "/bench/words_python_peer.py ") + mode + " " + file.string() + " 3";
  PeerResult r;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    unsigned long length = 0, sum = 0;
    r.ran = std::fscanf(pipe, "%lf %lu %lu %lu %lu", &r.seconds, &r.first, &r.second, &length, &sum) == 5;
    r.digest = {length, static_cast<uint32_t>(sum)};
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return r;
}

template <class Run>
double BestSeconds(Run run) {
  double best = 1e300;
  for (int pass = 0; pass < 3; ++pass) {
    const std::clock_t start = std::clock();
    run();
    best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return best;
}

void Report(benchmark::State& state, double ours, double python) {
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["python_ms"] = python * 1e3;
  state.counters["speedup"] = python / ours;
}

// ---- word lists ----

const std::u16string& Bible() {
  static const std::u16string text = vx::Utf8ToUtf16(vx::bench::BibleText());
  return text;
}

// Count, tokens and digest of our list, with case folded as Python's side is.
PeerResult Summary(const vx::TStringListWithFreqPointers& list) {
  std::vector<std::pair<std::u16string, int32_t>> folded;
  unsigned long tokens = 0;
  for (int i = 0; i < list.Count(); ++i) {
    const auto n = static_cast<int32_t>(reinterpret_cast<intptr_t>(list.Objects(i)));
    folded.emplace_back(vx::AsciiLower(list[i]), n);
    tokens += static_cast<unsigned long>(n);
  }
  std::sort(folded.begin(), folded.end());
  std::u16string lines;
  for (const auto& [word, n] : folded) lines += word + u"\t" + vx::IntToStr(n) + u"\n";
  PeerResult r;
  r.first = tokens;
  r.second = folded.size();
  r.digest = DigestOf(lines);
  return r;
}

void BM_WordListVsPython(benchmark::State& state) {
  const PeerResult python = RunPeer("tally", Bible());
  const PeerResult ours = Summary(*vx::SimpleTallierOfTxt(Bible(), 1, false));
  if (!python.ran) return state.SkipWithError("the Python peer did not run");
  if (ours.first != python.first || ours.second != python.second || !(ours.digest == python.digest))
    return state.SkipWithError("our word list and Python's disagree");
  double best = 0;
  for (auto _ : state) best = BestSeconds([] { benchmark::DoNotOptimize(vx::SimpleTallierOfTxt(Bible(), 1, false)); });
  state.counters["types"] = static_cast<double>(ours.second);
  Report(state, best, python.seconds);
}

BENCHMARK(BM_WordListVsPython)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- repeated sentences ----

// The books: verses without their references, each ending in CR LF. A book's
// verses share the letters before the chapter number ("Ge", "1Sa").
const std::vector<std::u16string>& Books() {
  static const std::vector<std::u16string> books = [] {
    std::vector<std::u16string> out;
    std::string current = "\x01";
    std::string text;
    const std::string& bible = vx::bench::BibleText();
    for (size_t at = 0; at < bible.size();) {
      const size_t end = std::min(bible.find('\n', at), bible.size());
      const std::string line = bible.substr(at, end - at);
      at = end + 1;
      const size_t blank = line.find(' ');
      if (blank == std::string::npos) continue;
      size_t digits = line[0] >= '0' && line[0] <= '9' ? 1 : 0;
      while (digits < blank && !(line[digits] >= '0' && line[digits] <= '9')) ++digits;
      const std::string book = line.substr(0, digits);
      if (book != current && !text.empty()) out.push_back(vx::Utf8ToUtf16(text)), text.clear();
      current = book;
      text += line.substr(blank + 1) + "\r\n";
    }
    out.push_back(vx::Utf8ToUtf16(text));
    return out;
  }();
  return books;
}

std::unique_ptr<vx::TRepeatedChunks> FindRepeats() {
  auto finder = std::make_unique<vx::TRepeatedChunks>();
  finder->SetSettings(false, 0, nullptr, nullptr, nullptr, 1, 0);
  finder->processing = true;
  for (size_t b = 0; b < Books().size(); ++b) finder->AddedToRepeatedSentencesInTxt(static_cast<int32_t>(b), Books()[b]);
  return finder;
}

PeerResult Summary(const vx::TStringlistWithListOfOccurrences& list) {
  std::u16string lines;
  for (int i = 0; i < list.Count(); ++i) {
    const vx::TListOfOccurrences& files = *list.GetAListOfOccurrences(i);
    lines += list[i] + u"\t";
    for (int k = 0; k < files.Count(); ++k)
      lines += (k > 0 ? u"," : u"") + vx::IntToStr(files.GetADouble(k).long0) + u":" +
               vx::IntToStr(files.GetADouble(k).long1);
    lines += u"\n";
  }
  PeerResult r;
  r.first = static_cast<unsigned long>(list.Count());
  r.second = static_cast<unsigned long>(list.Repeateds());
  r.digest = DigestOf(lines);
  return r;
}

void BM_RepeatedSentencesVsPython(benchmark::State& state) {
  std::u16string joined;
  for (const std::u16string& book : Books()) joined += (joined.empty() ? u"" : u"\f") + book;
  const PeerResult python = RunPeer("repeats", joined);
  const PeerResult ours = Summary(*FindRepeats()->chunks_list);
  if (!python.ran) return state.SkipWithError("the Python peer did not run");
  if (Books().size() != 66) return state.SkipWithError("the Bible did not split into 66 books");
  if (ours.first != python.first || ours.second != python.second || !(ours.digest == python.digest))
    return state.SkipWithError("our repeated sentences and Python's disagree");
  double best = 0;
  for (auto _ : state) best = BestSeconds([] { benchmark::DoNotOptimize(FindRepeats()); });
  state.counters["sentences"] = static_cast<double>(ours.first);
  state.counters["in_several_books"] = static_cast<double>(ours.second);
  Report(state, best, python.seconds);
}

BENCHMARK(BM_RepeatedSentencesVsPython)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
