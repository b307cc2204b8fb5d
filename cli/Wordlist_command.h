#pragma once
// verbex wordlist: the words of the texts with their frequencies, their
// share of the running words and the number of texts each occurs in.
//
// Stored form (list kind "Word List32"): the text settings record
// (textsett_rec32: the locale, whether numbers are words), the counts
// (tokens, types, texts) as a TVXInt64List stream, and the rows as a
// T2StringsAnd2IntegersList stream (int1 frequency, int2 texts, s1 the word,
// s2 its variants).
namespace vx {
class TStream;
}

namespace vx::cli {

class TTsvOutput;

extern const char* const kWordlistCommandHelp;

// argv[0] is "wordlist". 0 done, 1 an input could not be read or the result
// not saved (the rest was still done), 2 bad usage.
int RunWordlist(int argc, char** argv);

// Prints the body of a stored word list (after its header) as `show` does;
// the file read error when it is damaged.
void ShowWordListBody(TStream& stream, TTsvOutput& out);

}  // namespace vx::cli
