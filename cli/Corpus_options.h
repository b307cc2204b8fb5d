#pragma once
// The options that the corpus commands (wordlist, keywords, collocates,
// clusters) share, and the gathering of their texts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/Result_files.h"
#include "cli/Text_inputs.h"
#include "cli/Text_jobs.h"
#include "cli/Tsv_output.h"
#include "cli/Word_rules.h"

namespace vx::cli {

// Lines for the help text of the shared options.
extern const char* const kCorpusOptionsHelp;

struct TCorpusOptions {
  TWordRules rules;
  TInputOptions inputs;
  TRunOptions run;
  int64_t minFreq = 1;
  std::u16string save;               // --save FILE: empty for none
  std::vector<std::u16string> paths;  // the inputs
};

enum class TTaken { no, yes, bad };
// Takes the shared option at argv[i] ("--case", "--no-numbers", "--lcid N",
// "--min-freq N", "--quiet", "--threads N", "--save FILE" and the input
// options), moving i past its value; `bad` for a missing or wrong value.
TTaken TakeCorpusOption(int argc, char** argv, int& i, TCorpusOptions& o);

// A whole number in [min, max] written in decimal (or hex after "0x").
bool ParseWholeNumber(const char* text, int64_t min, int64_t max, int64_t& value);

// Gathers the texts of `paths`; each input that cannot be read is reported
// on standard error. False when anything was reported.
bool GatherCorpusTexts(const std::vector<std::u16string>& paths, const TInputOptions& inputs,
                       std::vector<std::u16string>& texts);

// "verbex: MESSAGE" on standard error.
void ReportError(const std::string& message);

// Prints a command's list with `print`, then saves it as a result file of
// `kind` (its body written by `body`) when --save named one. Returns
// `status`, or 1 when the output or the file could not be written.
int PrintAndSave(const TCorpusOptions& o, list_type kind, int status, const std::function<void(TTsvOutput&)>& print,
                 const std::function<void(TStream&)>& body);

}  // namespace vx::cli
