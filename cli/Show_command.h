#pragma once
// verbex show: reads a stored result file back and prints its kind, its
// version (the header's signature), the settings it carries (the fields that
// are set, as "#setting" lines) and its list as TSV, the way the command
// that made it prints it.
namespace vx::cli {

extern const char* const kShowCommandHelp;

// argv[0] is "show". 0 done; 1 the file is no result file, is cut or
// damaged, or holds a kind this program does not make; 2 bad usage.
int RunShow(int argc, char** argv);

}  // namespace vx::cli
