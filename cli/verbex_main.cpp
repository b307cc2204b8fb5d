// verbex: the example host. It loads the suite's libraries and runs them on
// real text from the command line.
#include <cstdio>
#include <cstring>
#include <string>

#include "VerbexVersion.h"
#include "cli/Concord_command.h"
#include "cli/Headings_command.h"
#include "cli/Lemma_command.h"
#include "cli/Clusters_command.h"
#include "cli/Collocates_command.h"
#include "cli/Keywords_command.h"
#include "cli/Show_command.h"
#include "cli/Wordlist_command.h"
#include "cli/Corpus_options.h"
#include "cli/Stats_commands.h"
#include "runtime1/lists/My_types_mini.h"

namespace {

// One help text covers both statistics commands, which is why the assoc row below has an empty
// help.
const char* const kStatsHelp =
    "  keyness F1 F2 T1 T2\n"
    "      key-word scores of a word found F1 times in a text of T1 words and\n"
    "      F2 times in a reference corpus of T2 words\n"
    "  assoc F1 F2 J N [S]\n"
    "      association scores of a node word (frequency F1) and a collocate\n"
    "      (F2) found J times together in a corpus of N words, S window\n"
    "      positions around each node (default 1)\n";

// main passes argv from the command name on. These wrappers step past the name once more, so
// RunKeyness and RunAssoc get argv from the first argument after it.
int Keyness(int argc, char** argv) { return vx::cli::RunKeyness(argc - 1, argv + 1); }
int Assoc(int argc, char** argv) { return vx::cli::RunAssoc(argc - 1, argv + 1); }

// One row per command: its name, its lines of the help text (empty when an
// earlier row's text covers it) and its entry point, which gets argv from the
// command's name on.
struct Command {
  const char* name;
  const char* help;
  int (*run)(int argc, char** argv);
};

// The table's order is both the order of the help text and the order of the lookup in main; the
// first row whose name matches is run.
const Command kCommands[] = {
    {"lemma", vx::kLemmaCommandHelp, vx::RunLemmaCommand},
    {"concord", vx::cli::kConcordCommandHelp, vx::cli::RunConcord},
    {"keyness", kStatsHelp, Keyness},
    {"assoc", "", Assoc},
    {"headings", vx::cli::kHeadingsCommandHelp, vx::cli::RunHeadings},
    {"wordlist", vx::cli::kWordlistCommandHelp, vx::cli::RunWordlist},
    {"keywords", vx::cli::kKeywordsCommandHelp, vx::cli::RunKeywords},
    {"collocates", vx::cli::kCollocatesCommandHelp, vx::cli::RunCollocates},
    {"clusters", vx::cli::kClustersCommandHelp, vx::cli::RunClusters},
    {"show", vx::cli::kShowCommandHelp, vx::cli::RunShow},
};

void PrintHelp() {
  std::printf(
      "Usage: verbex [--help] [--version] [COMMAND ARGS...]\n"
      "\n"
      "The example host of the Verbex support libraries.\n"
      "\n"
      "  --help       show this help\n"
      "  --version    show the suite's major version and the project's version\n"
      "\n"
      "Commands:\n");
  // Every row's help is printed in table order, and the corpus options shared by four commands are
  // printed once after them.
  for (const Command& c : kCommands) std::fputs(c.help, stdout);
  std::fputs("  Options of wordlist, keywords, collocates and clusters:\n", stdout);
  std::fputs(vx::cli::kCorpusOptionsHelp, stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // With no arguments the help is printed and the status is 2 (bad usage); an explicit --help or
  // -h returns 0.
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("verbex %s (suite version %d)\n", VERBEX_PROJECT_VERSION, vx::CurrentVXMajorVersion);
    return 0;
  }
  for (const Command& c : kCommands) {
    // The chosen command's status becomes the program's exit status.
    if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
  }
  // An unknown command is bad usage: a message on stderr and status 2.
  std::fprintf(stderr, "verbex: unknown command '%s' (try --help)\n", argv[1]);
  return 2;
}
