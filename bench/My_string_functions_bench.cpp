// The string library on 50 million characters of the King James Bible.
//
// BM_SplitLinesAndTabFields: the Bible as "Ge1<TAB>1<TAB>In the beginning..."
// lines ending in CR LF, cut into lines (StringListFromString) and each line
// into its TAB fields (StringToStringList), against the same work written
// plainly: std::string_view and memchr over the same characters as bytes
// (peer "memchr", half the bytes to move), and std::u16string_view::find over
// the same UTF-16 text (peer "u16view"). Every side keeps each line and each
// field as a string of its own, as the list does. Counters "vs_memchr" and
// "vs_u16view" are our time divided by the peer's (below 1: ours is faster).
//
// BM_CleaningVsPython/N/kept_memory: one cleaning or case routine over the
// Bible (LF line ends) against the same change made by Python
// (bench/strings_python_peer.py: re, str.translate, str.upper) on the same
// text in the same run. Both sides report the processor time of their best
// pass; both results must agree (length and word sum) before anything is
// reported. "speedup" is Python's time divided by ours; the last routine
// row sums all routines. Each result is a new string of about 100 MB (ours,
// UTF-16) or 50 MB (Python's one byte per ASCII character), and on a virtual
// machine the page faults of such fresh memory can cost more than the work:
// with kept_memory 1 both processes run with glibc's malloc told to keep and
// reuse freed memory (no mmap, no trimming), so the times are the work
// itself; with 0 they include the fresh memory, as a one-off call would.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchTexts.h"
#include "platform/UString.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime1/text/My_string_functions.h"

namespace {

constexpr size_t kTextChars = 50u << 20;

// ---- splitting ----

// "Ge1:1 In the beginning" becomes "Ge1<TAB>1<TAB>In the beginning", CR LF.
const std::string& TabbedBytes() {
  static const std::string text = [] {
    std::string lines;
    const std::string& bible = vx::bench::BibleText();
    for (size_t at = 0; at < bible.size();) {
      size_t end = bible.find('\n', at);
      if (end == std::string::npos) end = bible.size();
      std::string line = bible.substr(at, end - at);
      const size_t colon = line.find(':');
      if (colon != std::string::npos) line[colon] = '\t';
      const size_t blank = line.find(' ');
      if (blank != std::string::npos) line[blank] = '\t';
      lines += line + "\r\n";
      at = end + 1;
    }
    // Lines are repeated whole; the text ends with a complete line.
    std::string out;
    while (out.size() + lines.size() <= kTextChars) out += lines;
    out.append(lines, 0, lines.rfind("\r\n", kTextChars - out.size()) + 2);
    return out;
  }();
  return text;
}

const std::u16string& TabbedText() {
  static const std::u16string text = vx::Utf8ToUtf16(TabbedBytes());
  return text;
}

struct SplitTally {
  size_t lines = 0, fields = 0, chars = 0;
  bool operator==(const SplitTally&) const = default;
};

SplitTally SplitOurs(const std::u16string& text) {
  SplitTally tally;
  const std::unique_ptr<vx::TStringList> lines = vx::StringListFromString(u'\r', text);
  vx::TStringList fields;
  tally.lines = static_cast<size_t>(lines->Count());
  for (int i = 0; i < lines->Count(); ++i) {
    vx::StringToStringList(u'\t', (*lines)[i], fields);
    tally.fields += static_cast<size_t>(fields.Count());
    for (int f = 0; f < fields.Count(); ++f) tally.chars += fields[f].size();
  }
  return tally;
}

// Lines end at CR (a LF after it skipped) and fields at TAB, the last piece
// kept even when empty and an empty line without fields, as the library
// cuts them.
template <class String, class Find>
SplitTally SplitPlain(std::basic_string_view<typename String::value_type> text, Find find) {
  using View = std::basic_string_view<typename String::value_type>;
  SplitTally tally;
  std::vector<String> lines;
  size_t at = 0;
  for (;;) {
    const size_t cr = find(text, '\r', at);
    lines.emplace_back(text.substr(at, cr == View::npos ? View::npos : cr - at));
    if (cr == View::npos) break;
    at = cr + 1;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  std::vector<String> fields;
  for (const String& line : lines) {
    fields.clear();
    if (line.empty()) continue;  // an empty line has no fields
    const View view(line);
    for (size_t start = 0;;) {
      const size_t tab = find(view, '\t', start);
      fields.emplace_back(view.substr(start, tab == View::npos ? View::npos : tab - start));
      if (tab == View::npos) break;
      start = tab + 1;
    }
    tally.fields += fields.size();
    for (const String& f : fields) tally.chars += f.size();
  }
  tally.lines = lines.size();
  return tally;
}

size_t MemchrFind(std::string_view text, char c, size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit == nullptr ? std::string_view::npos : static_cast<size_t>(static_cast<const char*>(hit) - text.data());
}

size_t ViewFind(std::u16string_view text, char16_t c, size_t from) { return text.find(c, from); }

void BM_SplitLinesAndTabFields(benchmark::State& state) {
  const std::u16string& text = TabbedText();
  const std::string& bytes = TabbedBytes();
  const SplitTally ours = SplitOurs(text);
  if (!(ours == SplitPlain<std::string>(bytes, MemchrFind)) ||
      !(ours == SplitPlain<std::u16string>(text, ViewFind))) {
    state.SkipWithError("the splits disagree");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, memchrTime{}, viewTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(SplitOurs(text));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(SplitPlain<std::string>(bytes, MemchrFind));
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(SplitPlain<std::u16string>(text, ViewFind));
    const auto t3 = Clock::now();
    oursTime += t1 - t0;
    memchrTime += t2 - t1;
    viewTime += t3 - t2;
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["lines"] = static_cast<double>(ours.lines);
  state.counters["ours_ms"] = ms(oursTime);
  state.counters["memchr_ms"] = ms(memchrTime);
  state.counters["u16view_ms"] = ms(viewTime);
  state.counters["vs_memchr"] = ms(oursTime) / ms(memchrTime);
  state.counters["vs_u16view"] = ms(oursTime) / ms(viewTime);
}

BENCHMARK(BM_SplitLinesAndTabFields)->Unit(benchmark::kMillisecond)->MinTime(3);

// ---- cleaning and case against Python ----

const std::u16string& BibleText() {
  static const std::u16string text = [] {
    const std::string& bible = vx::bench::BibleText();
    return vx::Utf8ToUtf16(vx::bench::InterleaveAndRepeat(bible, std::string(), 1u << 30, kTextChars));
  }();
  return text;
}

struct Routine {
  const char* name;
  std::function<std::u16string(const std::u16string&)> run;
};

const std::vector<Routine>& Routines() {
  static const std::vector<Routine> routines = {
      {"StrippedDoubleSpaces", [](const std::u16string& t) { return vx::StrippedDoubleSpaces(t); }},
      {"UnixStringToWindowsStringW",
       [](const std::u16string& t) {
         int32_t count = 0;
         return vx::UnixStringToWindowsStringW(count, t);
       }},
      {"StripWhiteSpaceAndCRLFW", [](const std::u16string& t) { return vx::StripWhiteSpaceAndCRLFW(t, INT32_MAX); }},
      {"StrippedOfChars", [](const std::u16string& t) { return vx::StrippedOfChars(t, u",;:."); }},
      {"StrippedSpacesBeforePunctuation",
       [](const std::u16string& t) { return vx::StrippedSpacesBeforePunctuation(t); }},
      {"TitleCase", [](const std::u16string& t) { return vx::TitleCase(t, true); }},
      {"Uppercase", [](const std::u16string& t) { return vx::OutputConvertedStr(vx::upper_case_output, t); }},
      {"Lowercase", [](const std::u16string& t) { return vx::OutputConvertedStr(vx::lower_case_output, t); }},
  };
  return routines;
}

struct Outcome {
  double seconds = 0;
  size_t length = 0;
  uint32_t checksum = 0;
};

Outcome Digest(const std::u16string& s) {
  Outcome d;
  d.length = s.size();
  for (size_t i = 0; i + 1 < s.size(); i += 2) d.checksum += uint32_t{s[i]} | uint32_t{s[i + 1]} << 16;
  return d;
}

// The malloc settings that make freed memory stay with the process.
constexpr const char* kKeptMemoryTunables = "GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967295 ";

void KeepFreedMemory(bool keep) {
  mallopt(M_MMAP_MAX, keep ? 0 : 65536);
  mallopt(M_TRIM_THRESHOLD, keep ? INT32_MAX : 128 * 1024);
  if (!keep) malloc_trim(0);
}

// Python's best times and digests, by routine name (empty when it did not run).
const std::map<std::string, Outcome>& PythonOutcomes(bool keptMemory) {
  static std::map<std::string, Outcome> cached[2];
  std::map<std::string, Outcome>& out = cached[keptMemory];
  if (!out.empty()) return out;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vx_strings_bench_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file, std::ios::binary) << vx::Utf16ToUtf8(BibleText());
  const std::string command = std::string(keptMemory ? kKeptMemoryTunables : "") + "/usr/bin/python3 " VX_SOURCE_DIR
                              "/bench/strings_python_peer.py " + file.string() + " 3";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char name[128];
    Outcome o;
    unsigned long length = 0;
    unsigned long checksum = 0;
    while (std::fscanf(pipe, "%127s %lf %lu %lu", name, &o.seconds, &length, &checksum) == 4) {
      o.length = length;
      o.checksum = static_cast<uint32_t>(checksum);
      out[name] = o;
    }
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return out;
}

// Our best processor time for one routine, after checking that its result
// is Python's.
bool TimeOurs(const Routine& routine, const Outcome& python, benchmark::State& state, double& best) {
  const Outcome mine = Digest(routine.run(BibleText()));
  if (mine.length != python.length || mine.checksum != python.checksum) {
    state.SkipWithError((std::string(routine.name) + ": our result and Python's disagree").c_str());
    return false;
  }
  for (int pass = 0; pass < 3; ++pass) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(routine.run(BibleText()));
    best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return true;
}

void BM_CleaningVsPython(benchmark::State& state) {
  const auto index = static_cast<size_t>(state.range(0));
  const bool kept = state.range(1) != 0;
  const bool all = index >= Routines().size();
  state.SetLabel(all ? "all routines" : Routines()[index].name);
  const std::map<std::string, Outcome>& peer = PythonOutcomes(kept);
  if (peer.size() != Routines().size()) {
    state.SkipWithError("the Python peer did not run");
    return;
  }
  KeepFreedMemory(kept);
  double ours = 0, python = 0;
  for (auto _ : state) {
    ours = python = 0;
    for (size_t i = all ? 0 : index; i < (all ? Routines().size() : index + 1); ++i) {
      double best = 1e300;
      const Outcome& theirs = peer.at(Routines()[i].name);
      if (!TimeOurs(Routines()[i], theirs, state, best)) break;
      ours += best;
      python += theirs.seconds;
    }
  }
  KeepFreedMemory(false);
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["python_ms"] = python * 1e3;
  state.counters["speedup"] = python / ours;
}

BENCHMARK(BM_CleaningVsPython)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1}})
    ->ArgNames({"routine", "kept_memory"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
