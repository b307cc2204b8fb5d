/*
 * Loads a lemma list into the lemmatiser library, then runs in one of two modes. With bare words,
 * it looks each one up and prints the word and its head word, or an empty field when there is
 * none. With --text paths, it gathers the input files, splits each text into words and maps every
 * word to its head word (or to itself when it has none). It then prints head-word frequencies,
 * highest count first. A case-insensitive run upper-cases the list at load time and every
 * looked-up word with the same locale, so the two steps must stay in step.
 */
#include "cli/Lemma_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/Lemmatiser_library.h"
#include "cli/Text_files.h"
#include "cli/Text_inputs.h"
#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "platform/UString.h"

namespace vx {

const char* const kLemmaCommandHelp =
    "  lemma --list FILE [--ignore-case] WORD...\n"
    "               print each word, a TAB and its head word (empty when the\n"
    "               word is no variant in the lemma list FILE)\n"
    "  lemma --list FILE [--ignore-case] [INPUT OPTIONS] --text PATH [--text PATH...]\n"
    "               fold every word of UTF-8 or UTF-16 texts and print each\n"
    "               head word with its frequency in all of them, most frequent\n"
    "               first; PATH and the input options as for concord\n";

namespace {

// Used both when loading the list and when upper-casing words for lookup; if the two differed,
// case-insensitive lookups could miss entries the list holds.
constexpr uint32_t kLocale = 0x0409;  // upper-casing of case-insensitive loads

struct Options {
  std::u16string list;
  std::vector<std::u16string> texts;
  cli::TInputOptions inputs;
  bool ignore_case = false;
  std::vector<std::string> words;
};

// --list and --text take the next argument only when one follows. Without it the flag falls
// through to the "--" check and fails. TakeInputOption may consume further arguments and advance
// i. Any other "--" argument is bad usage, and everything else is a word to look up.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--list" && i + 1 < argc)
      o.list = FileNameToUtf16(argv[++i]);
    else if (arg == "--text" && i + 1 < argc)
      o.texts.push_back(FileNameToUtf16(argv[++i]));
    else if (cli::TakeInputOption(argc, argv, i, o.inputs))
      continue;
    else if (arg == "--ignore-case")
      o.ignore_case = true;
    else if (arg.rfind("--", 0) == 0)
      return false;
    else
      o.words.push_back(arg);
  }
  // A list is required, plus exactly one mode: words without texts, or texts without words. Giving
  // both, or neither, is bad usage.
  return !o.list.empty() && (o.texts.empty() != o.words.empty());
}

// The lemmatiser, loaded and called as the corpus commands do.
class Lemmatiser {
 public:
  bool Ready() const { return lib_.Ready(); }
  bool Load(const std::u16string& list, bool ignore_case) {
    // The flag is inverted here because the library takes case sensitivity, and every list is
    // loaded as a lemma list.
    return lib_.Load(list, as_lemma, !ignore_case, kLocale);
  }
  const char16_t* HeadWord(const std::u16string& word) { return lib_.HeadWord(word); }

 private:
  cli::TLemmatiserLibrary lib_;
};

// Runs of letters, with the marks that follow a letter.
std::vector<std::u16string> Words(const std::u16string& text) {
  // Anything that is not a letter ends a word. A nonspacing mark joins a word only after a letter,
  // so a leading mark is dropped. For example, "a-b" gives "a" and "b".
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t c : text) {
    bool letter = (CharType(CT_CTYPE1, c) & C1_ALPHA) != 0;
    bool mark = !word.empty() && (CharType(CT_CTYPE3, c) & C3_NONSPACING) != 0;
    if (letter || mark) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  // Keeps the last word when the text ends inside one.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The word is printed as typed, but under --ignore-case the upper-cased form is what gets looked
// up.
void PrintFolds(Lemmatiser& lib, const Options& o) {
  for (const std::string& w : o.words) {
    std::u16string key = Utf8ToUtf16(w);
    if (o.ignore_case) key = UpperCaseLocale(key, kLocale);
    const char16_t* head = lib.HeadWord(key);
    // The returned pointer is only valid until the next call, so it is converted at once.
    std::printf("%s\t%s\n", w.c_str(), head ? Utf16ToUtf8(head).c_str() : "");
  }
}

// Head words and their frequencies over every text counted.
struct Frequencies {
  // Caches each distinct word form's head word, so the library is asked once per form. A word
  // without a head word maps to itself and is counted under its own spelling.
  std::unordered_map<std::u16string, std::u16string> folded;  // word -> head word
  std::unordered_map<std::u16string, long> counts;
};

void CountText(Lemmatiser& lib, const std::u16string& text, bool ignore_case, Frequencies& f) {
  for (std::u16string& w : Words(text)) {
    if (ignore_case) w = UpperCaseLocale(w, kLocale);
    auto it = f.folded.find(w);
    if (it == f.folded.end()) {
      const char16_t* head = lib.HeadWord(w);
      // Copied into a string because the library's pointer is overwritten by the next lookup.
      it = f.folded.emplace(w, head ? std::u16string(head) : w).first;
    }
    // Counted by head word, so every variant of one lemma adds to a single row.
    ++f.counts[it->second];
  }
}

void PrintFrequencies(const std::unordered_map<std::u16string, long>& counts) {
  std::vector<std::pair<std::u16string, long>> rows(counts.begin(), counts.end());
  // Highest count first, with ties ordered by head word in UTF-16 code-unit order. For example,
  // {B:3, A:3, C:5} prints C, A, B.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  for (const auto& [head, n] : rows) std::printf("%s\t%ld\n", Utf16ToUtf8(head).c_str(), n);
}

}  // namespace

int RunLemmaCommand(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: verbex lemma --list FILE [--ignore-case] (WORD... | [INPUT OPTIONS] --text PATH...)\n");
    return 2;
  }
  Lemmatiser lib;
  // Fails with status 1 when the library or one of its two exports is missing, before any list is
  // read.
  if (!lib.Ready()) {
    std::fprintf(stderr, "verbex: the lemmatiser library could not be loaded\n");
    return 1;
  }
  if (!lib.Load(o.list, o.ignore_case)) {
    std::fprintf(stderr, "verbex: no lemma list could be read from %s\n", Utf16ToFileName(o.list).c_str());
    return 1;
  }
  if (o.texts.empty()) {
    PrintFolds(lib, o);
    return 0;
  }
  std::vector<std::u16string> names;
  // Gathering problems are reported line by line and set status 1. The run still goes on with
  // whatever names were gathered.
  int status = cli::GatherTexts(o.texts, o.inputs, names, [](const std::u16string& line) {
    std::fprintf(stderr, "verbex: %s\n", Utf16ToFileName(line).c_str());
  }) ? 0 : 1;
  Frequencies f;
  std::u16string text;
  for (const std::u16string& name : names) {
    // An unreadable file is reported and skipped. The frequencies of the rest are still printed,
    // with exit status 1.
    if (!cli::ReadTextFile(name, text)) {
      std::fprintf(stderr, "verbex: cannot read %s\n", Utf16ToFileName(name).c_str());
      status = 1;
      continue;
    }
    CountText(lib, text, o.ignore_case, f);
  }
  PrintFrequencies(f.counts);
  return status;
}

}  // namespace vx
