#pragma once
// verbex lemma: folds words into their head words with a lemma list, through
// the lemmatiser library loaded at run time as a tool of the suite loads it.
namespace vx {

// Lines for the program's help text.
extern const char* const kLemmaCommandHelp;

// argv[0] is "lemma". Returns the process's exit status: 0 done, 1 the list
// or text could not be read, 2 bad usage.
int RunLemmaCommand(int argc, char** argv);

}  // namespace vx
