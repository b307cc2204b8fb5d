/*
 * Parses the options shared by the corpus commands, then prints a command's list and stores it
 * when --save named a file. Each command's own parser calls TakeCorpusOption once per argument. It
 * tries the input options first and fills a TCorpusOptions in place. PrintAndSave and
 * GatherCorpusTexts report failures through ReportError, so every message carries the same
 * "verbex:" prefix.
 */
#include "cli/Corpus_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/UString.h"

namespace vx::cli {

const char* const kCorpusOptionsHelp =
    "      Words are runs of letters and digits of the locale (apostrophes,\n"
    "      hyphens and all other characters separate words), lower-cased:\n"
    "        --case           keep the case of words\n"
    "        --no-numbers     leave out words made of digits alone\n"
    "        --lcid N         the texts' locale (default 0x0409)\n"
    "        --min-freq N     list only entries found at least N times\n"
    "        --save FILE      store the result in FILE (read it with show)\n"
    "        --quiet          no progress line on standard error\n"
    "        --threads N      worker threads (default: one per core)\n"
    "      and the input options of concord; output is TSV with a header line,\n"
    "      fields escaped (\\\\ \\t \\n \\r \\xHH)\n";

// std::from_chars does not accept a "0x" prefix, so the prefix is stripped and base 16 is used:
// "0x0409" parses "0409" as hex, giving 1033. "0x" alone is shorter than three characters, so it
// is read as decimal, stops at 'x' and fails. The range check comes after parsing, so a
// well-formed value outside [min, max] fails too.
bool ParseWholeNumber(const char* text, int64_t min, int64_t max, int64_t& value) {
  std::string_view s = text;
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  const auto [at, error] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // The empty check rejects an empty argument, and the end check rejects trailing text such as
  // "12k".
  return !s.empty() && error == std::errc() && at == s.data() + s.size() && value >= min && value <= max;
}

TTaken TakeCorpusOption(int argc, char** argv, int& i, TCorpusOptions& o) {
  const std::string_view arg = argv[i];
  // hasValue is taken for the option's own index, before i is moved onto its value.
  const bool hasValue = i + 1 < argc;
  int64_t n = 0;
  // Input options are tried before the options below, so they win an argument both would accept.
  if (TakeInputOption(argc, argv, i, o.inputs)) return TTaken::yes;
  if (arg == "--case") {
    o.rules.caseSensitive = true;
  } else if (arg == "--no-numbers") {
    o.rules.numbers = false;
  } else if (arg == "--quiet") {
    o.run.progress = false;
  } else if (arg == "--lcid") {
    // A valued option increments i only when a value exists and leaves i on the value, so the
    // caller's loop step moves past it.
    if (!hasValue || !ParseWholeNumber(argv[++i], 0, 0xFFFF, n)) return TTaken::bad;
    o.rules.lcid = static_cast<uint32_t>(n);
  } else if (arg == "--min-freq") {
    if (!hasValue || !ParseWholeNumber(argv[++i], 1, INT32_MAX, n)) return TTaken::bad;
    o.minFreq = n;
  } else if (arg == "--threads") {
    if (!hasValue || !ParseWholeNumber(argv[++i], 1, 256, n)) return TTaken::bad;
    o.run.threads = static_cast<unsigned>(n);
  } else if (arg == "--save") {
    if (!hasValue) return TTaken::bad;
    // An empty FILE gives an empty save, which PrintAndSave treats as no file to store.
    o.save = FileNameToUtf16(argv[++i]);
  } else {
    return TTaken::no;
  }
  return TTaken::yes;
}

void ReportError(const std::string& message) { std::fprintf(stderr, "verbex: %s\n", message.c_str()); }

// Printing comes first, and the save still runs when printing failed. Either failure makes the
// status 1, and a nonzero status passed in is kept otherwise.
int PrintAndSave(const TCorpusOptions& o, list_type kind, int status, const std::function<void(TTsvOutput&)>& print,
                 const std::function<void(TStream&)>& body) {
  TTsvOutput out;
  print(out);
  if (!out.Flush()) {
    ReportError("the output could not be written");
    status = 1;
  }
  if (o.save.empty()) return status;
  std::string error;
  if (!SaveResultFile(o.save, kind, body, error)) {
    ReportError(error);
    status = 1;
  }
  return status;
}

bool GatherCorpusTexts(const std::vector<std::u16string>& paths, const TInputOptions& inputs,
                       std::vector<std::u16string>& texts) {
  // Each line the gathering reports is UTF-16 and passes through Utf16ToFileName before it is
  // printed.
  return GatherTexts(paths, inputs, texts,
                     [](const std::u16string& line) { ReportError(Utf16ToFileName(line)); });
}

}  // namespace vx::cli
