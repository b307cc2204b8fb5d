#pragma once
// verbex headings: prints the standard columns of a list kind, one line per
// column, with TAB-separated fields:
//   index, heading number, heading, hint, data (text, number or percent),
//   decimals, minimum, width (pixels at 96 dpi), editable (yes or no),
//   help topic, alignment, output case, flags (wrap, case-change), XML name
// and, when a help-map file is given, the help topic's name from it (empty
// for topic 0, which is none).
#include <optional>
#include <string>
#include <string_view>

#include "runtime1/definitions/Wdef.h"

namespace vx::cli {

// Lines for the program's help text.
extern const char* const kHeadingsCommandHelp;

// A list kind written as its list_type value (0 to 42) or as its stored
// label ("Concordance32", "Word List32"), the label with or without its
// final "32", in any ASCII case, blanks at either end ignored.
std::optional<list_type> ParseListKind(std::string_view text);

// The lines of a list kind's standard columns, UTF-8, each ending in "\n";
// empty for a kind without a table. With a help-map file the topic names
// are added (EFileError when it cannot be read).
std::string HeadingLines(list_type kind, const std::u16string* helpMap);

// argv[0] is "headings". Returns the process's exit status: 0 done, 1 a kind
// without standard columns or an unreadable help-map file, 2 bad usage.
int RunHeadings(int argc, char** argv);

}  // namespace vx::cli
