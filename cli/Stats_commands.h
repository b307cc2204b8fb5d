#pragma once
// The statistics commands of the example host:
//   verbex keyness F1 F2 T1 T2   the key-word record of one word
//   verbex assoc F1 F2 J N [S]   every association measure of one pair
// Each prints NAME<TAB>VALUE lines and returns the exit code (2 for bad
// arguments).

namespace vx::cli {

// `args` are the arguments after the command's name.
int RunKeyness(int count, char** args);
int RunAssoc(int count, char** args);

}  // namespace vx::cli
