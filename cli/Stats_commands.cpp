/*
 * Runs the keyness and assoc commands, which compute statistics from counts given on the command
 * line. Each argument is parsed as a whole number in a checked range, and then the counts are
 * checked against each other. Any failure throws BadArguments, which the command catches and turns
 * into a message, a usage line and exit status 2. Each measure is printed by PrintLine, which
 * catches an EMathError from that one measure so the others still print.
 */
#include "cli/Stats_commands.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/MathError.h"
#include "runtime2/Maths_routines.h"

namespace vx::cli {

namespace {

// Kept apart from std::exception so that only argument problems turn into usage errors.
class BadArguments {
 public:
  explicit BadArguments(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A whole number in min .. 2^31 - 1, or BadArguments naming the argument.
int32_t Count(const char* text, const char* name, int32_t min) {
  const char* end = text + std::strlen(text);
  int64_t value = 0;
  const auto [at, error] = std::from_chars(text, end, value);
  // The whole text must be consumed, and an empty text is refused.
  if (error != std::errc() || at != end || *text == '\0') {
    throw BadArguments(std::string(name) + " must be a whole number, not '" + text + "'");
  }
  if (value < min || value > std::numeric_limits<int32_t>::max()) {
    throw BadArguments(std::string(name) + " must be from " + std::to_string(min) + " to " +
                       std::to_string(std::numeric_limits<int32_t>::max()) + ", not " + text);
  }
  return static_cast<int32_t>(value);
}

void Require(bool condition, const std::string& message) {
  if (!condition) throw BadArguments(message);
}

// One NAME<TAB>VALUE line, 9 significant digits; a measure that is not
// defined for these counts says why instead of printing a number.
void PrintLine(const char* name, const std::function<double()>& compute) {
  try {
    // %.9g keeps nine significant digits; for example, 11.5512345678 prints as 11.5512346.
    std::printf("%s\t%.9g\n", name, compute());
  } catch (const EMathError& e) {
    std::printf("%s\tundefined (%s)\n", name, e.what());
  }
}

int Usage(const char* usage, const BadArguments& bad) {
  std::fprintf(stderr, "verbex: %s\nusage: %s\n", bad.message().c_str(), usage);
  return 2;
}

}  // namespace

// args starts after the command name. Corpus sizes must be at least 1, while frequencies may be 0.
int RunKeyness(int count, char** args) {
  static const char kUsage[] = "verbex keyness F1 F2 T1 T2";
  try {
    Require(count == 4, "keyness takes 4 numbers");
    const int32_t f1 = Count(args[0], "F1", 0);
    const int32_t f2 = Count(args[1], "F2", 0);
    const int32_t t1 = Count(args[2], "T1", 1);
    const int32_t t2 = Count(args[3], "T2", 1);
    // A frequency above its corpus size would describe impossible counts, so it is refused before
    // any measure is computed.
    Require(f1 <= t1, "F1 cannot be above the study corpus size T1");
    Require(f2 <= t2, "F2 cannot be above the reference corpus size T2");
    const Ttwo_KWlongints freqs{f1, f2};
    const Ttwo_KWlongints totals{t1, t2};
    // LL, LogRatio and BIC all come from this one record. PercentDiff and ChiTailP are computed
    // separately, each inside its own PrintLine so that a math error hits only that line.
    const TKeyword_entry_rec entry = KWStatsCalculated(freqs, totals);
    PrintLine("LL", [&] { return entry.LL; });
    PrintLine("LogRatio", [&] { return entry.LogRatio; });
    PrintLine("BIC_Score", [&] { return entry.BIC_Score; });
    PrintLine("PercentDiff", [&] { return PercentDiff(freqs, totals); });
    PrintLine("ChiTailP", [&] { return ChiTailP(entry.LL); });
    return 0;
  } catch (const BadArguments& bad) {
    return Usage(kUsage, bad);
  }
}

int RunAssoc(int count, char** args) {
  static const char kUsage[] = "verbex assoc F1 F2 J N [S]";
  try {
    // S is optional and defaults to 1; when given, it must be at least 1.
    Require(count == 4 || count == 5, "assoc takes 4 or 5 numbers");
    const int32_t f1 = Count(args[0], "F1", 0);
    const int32_t f2 = Count(args[1], "F2", 0);
    const int32_t j = Count(args[2], "J", 0);
    const int32_t n = Count(args[3], "N", 1);
    const int32_t s = count == 5 ? Count(args[4], "S", 1) : 1;
    // The joint frequency cannot exceed either word's frequency, and neither frequency can exceed
    // N.
    Require(j <= f1 && j <= f2, "the joint frequency J cannot be above F1 or F2");
    Require(f1 <= n && f2 <= n, "F1 and F2 cannot be above the corpus size N");
    PrintLine("Log_likelihood_from_Java", [&] { return Log_likelihood_from_Java(f1, f2, j, n); });
    PrintLine("Log_Likelihood_SameCorpus_Dunning",
              [&] { return Log_Likelihood_SameCorpus_Dunning(f1, f2, j, n); });
    PrintLine("Log_Likelihood_SameCorpus_Everts",
              [&] { return Log_Likelihood_SameCorpus_Everts(f1, f2, j, n, s); });
    PrintLine("SpecificMutualInformation",
              [&] { return SpecificMutualInformation(f1, f2, j, n); });
    PrintLine("MI_Durrant", [&] { return MI_Durrant(f1, f2, j, n); });
    PrintLine("MI_Oakes171", [&] { return MI_Oakes171(f1, f2, j, n); });
    PrintLine("MI3", [&] { return MI3(f1, f2, j, n); });
    PrintLine("T_Score", [&] { return T_Score(f1, f2, j, n); });
    PrintLine("Z_Score", [&] { return Z_Score(f1, f2, j, n, s); });
    // Dice and Overlap take the joint frequency first, unlike the measures above.
    PrintLine("Dice_Coefficient", [&] { return Dice_Coefficient(j, f1, f2); });
    PrintLine("Overlap_Coefficient", [&] { return Overlap_Coefficient(j, f1, f2); });
    return 0;
  } catch (const BadArguments& bad) {
    return Usage(kUsage, bad);
  }
}

}  // namespace vx::cli
