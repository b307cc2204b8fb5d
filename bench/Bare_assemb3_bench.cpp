// The buffer scanner over the King James Bible repeated to 50 MB or more, as
// UTF-16 with its type array, counting every hit of a search word as the
// engine does (each call starts one character after the last hit). In the
// same run and on the same text: a memchr pass over the UTF-16 buffer for a
// byte that never occurs (the speed of merely reading the memory), glibc's
// POSIX regexec with word boundaries and no case on the text as UTF-8, and,
// once per word, `rg -o -w -i` and `grep -P -o -i` on that UTF-8 text in a file.
// Counters: millions of characters per second for each, the hit counts, and
// "vs_regexec" / "vs_rg" / "vs_grep" = their time divided by the scanner's
// (above 1: the scanner is faster); "of_memchr" = memchr's time divided by the
// scanner's (the share of the physical limit reached).
#include <benchmark/benchmark.h>
#include <regex.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchTexts.h"
#include "platform/CharTypes.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/search/Bare_assemb3.h"
#include "runtime1/search/Search_parsing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kTextUnits = 50u * 1000 * 1000;

struct Corpus {
  std::string utf8;
  std::u16string utf16;
  std::vector<uint16_t> types;
  std::string path;  // the UTF-8 text in a file, for the command-line peers
};

const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    const std::string& bible = vx::bench::BibleText();
    const size_t copies = (kTextUnits + bible.size() - 1) / bible.size();
    for (size_t i = 0; i < copies; ++i) c.utf8 += bible;
    c.utf16.assign(c.utf8.begin(), c.utf8.end());  // the text is ASCII
    c.types.assign(c.utf16.size() + 2, 0);
    vx::GetStringTypeExW(0x0409, vx::CT_CTYPE1, c.utf16.data(), static_cast<int>(c.utf16.size()), c.types.data());
    c.path = "/tmp/vx_scanner_bench_kjv.txt";
    if (FILE* f = std::fopen(c.path.c_str(), "wb")) {
      std::fwrite(c.utf8.data(), 1, c.utf8.size(), f);
      std::fclose(f);
    }
    return c;
  }();
  return corpus;
}

long ScannerHits(const Corpus& c, const vx::TSearch_word_format_rec& w) {
  const auto& up = w.copies[vx::upper_copy];
  const auto& lo = w.copies[vx::lower_copy];
  const auto& ti = w.copies[vx::title_copy];
  const bool cs = w.flags.Contains(vx::myCaseIsSensitive);
  vx::TSearchStatsRec stats;
  bool inHeading = false;
  const auto n = static_cast<uint32_t>(c.utf16.size());
  long hits = 0;
  uint32_t from = 0;
  while (from < n) {
    uint32_t hitChars = 0, exact = 0;
    const void* hit = vx::NewFindWantedInBuffer(
        c.utf16.data() + from, n - from, c.types.data() + from, c.types.data(), c.types.data() + n + 1, up.data(),
        lo.data(), ti.data(), static_cast<uint32_t>(lo.size()), cs, w.flags.Contains(vx::myLeftBounded),
        w.flags.Contains(vx::myRightBounded), true, false, false, hitChars, exact, stats, inHeading, false, false,
        false, false);
    if (hit == nullptr) break;
    ++hits;
    from = static_cast<uint32_t>(static_cast<const char16_t*>(hit) - c.utf16.data()) + 1;
  }
  return hits;
}

long RegexecHits(const Corpus& c, const regex_t& re) {
  long hits = 0;
  const char* p = c.utf8.data();
  const char* end = p + c.utf8.size();
  regmatch_t m[1];
  int flags = 0;
  while (p < end) {
    m[0].rm_so = 0;
    m[0].rm_eo = end - p;
    if (regexec(&re, p, 1, m, flags | REG_STARTEND) != 0) break;
    ++hits;
    p += m[0].rm_eo > m[0].rm_so ? m[0].rm_eo : m[0].rm_so + 1;
    flags = REG_NOTBOL;
  }
  return hits;
}

// Runs a shell command that prints a count; returns it with the elapsed time.
long CommandCount(const std::string& command, double& seconds) {
  const auto t0 = Clock::now();
  long count = -1;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    if (std::fscanf(pipe, "%ld", &count) != 1) count = -1;
    pclose(pipe);
  }
  seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return count;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// `typed`: the search word as a user types it; `pattern`: the same search as
// a POSIX extended expression with word boundaries; `pcre`: for grep -P.
void BM_Scanner(benchmark::State& state, const char* typed, const char* pattern, const char* rgWord,
                const char* pcre) {
  const Corpus& c = TheCorpus();
  std::u16string word(typed, typed + std::strlen(typed));
  vx::TSearch_word_format_rec w;
  vx::Parsed_SearchWord(vx::TIgnore_tag_type{}, word, w);
  regex_t re;
  if (regcomp(&re, pattern, REG_EXTENDED | REG_ICASE) != 0) {
    state.SkipWithError("bad expression");
    return;
  }
  Clock::duration ours{}, memchrTime{}, regexTime{};
  long hits = 0, regexHits = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    hits = ScannerHits(c, w);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(std::memchr(c.utf16.data(), 0xFF, c.utf16.size() * 2));
    auto t2 = Clock::now();
    regexHits = RegexecHits(c, re);
    auto t3 = Clock::now();
    ours += t1 - t0;
    memchrTime += t2 - t1;
    regexTime += t3 - t2;
  }
  regfree(&re);
  double rgSeconds = 0, grepSeconds = 0;
  const long rgHits =
      CommandCount(std::string("rg -o -w -i '") + rgWord + "' " + c.path + " | wc -l", rgSeconds);
  const long grepHits = CommandCount(std::string("grep -P -o -i '") + pcre + "' " + c.path + " | wc -l", grepSeconds);

  const double iterations = static_cast<double>(state.iterations());
  const double chars = static_cast<double>(c.utf16.size());
  const double oursPerPass = Seconds(ours) / iterations;
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["regexec_hits"] = static_cast<double>(regexHits);
  state.counters["rg_hits"] = static_cast<double>(rgHits);
  state.counters["grep_hits"] = static_cast<double>(grepHits);
  state.counters["ours_Mchar/s"] = chars / oursPerPass / 1e6;
  state.counters["memchr_Mchar/s"] = chars / (Seconds(memchrTime) / iterations) / 1e6;
  state.counters["regexec_Mchar/s"] = chars / (Seconds(regexTime) / iterations) / 1e6;
  state.counters["rg_Mchar/s"] = chars / rgSeconds / 1e6;
  state.counters["grep_Mchar/s"] = chars / grepSeconds / 1e6;
  state.counters["of_memchr"] = Seconds(memchrTime) / Seconds(ours);
  state.counters["vs_regexec"] = Seconds(regexTime) / Seconds(ours);
  state.counters["vs_rg"] = rgSeconds / oursPerPass;
  state.counters["vs_grep"] = grepSeconds / oursPerPass;
}

BENCHMARK_CAPTURE(BM_Scanner, the, "the", "\\<the\\>", "the", "(?<![\\p{L}\\p{N}])the(?![\\p{L}\\p{N}])")
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Scanner, Zerubbabel, "Zerubbabel", "\\<Zerubbabel\\>", "Zerubbabel",
                  "(?<![\\p{L}\\p{N}])Zerubbabel(?![\\p{L}\\p{N}])")
    ->Unit(benchmark::kMillisecond)->Iterations(3);
// "lov*": bounded at left only, so it finds every word that begins with "lov".
BENCHMARK_CAPTURE(BM_Scanner, lov_star, "lov*", "\\<lov", "lov\\w*", "(?<![\\p{L}\\p{N}])lov")
    ->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
