#pragma once
// A concordance as `verbex concord` prints it, read back for the viewer.
//
// The output is UTF-8 text, one line per hit with five TAB-separated fields
// (the text file's name, the hit's 1-based character position in its text,
// the left context, the hit, the right context), then one line per search
// word (the word as typed, a TAB, its hits), and last "words", a TAB and the
// word count of all the texts. No field holds a TAB or a line end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::view {

struct TConcordanceRow {
  std::u16string file;
  int64_t position = 0;  // 1-based, in UTF-16 units of the text
  std::u16string left, hit, right;
};

struct TSearchWordCount {
  std::u16string typed;
  int64_t hits = 0;
};

struct TConcordance {
  std::vector<TConcordanceRow> rows;  // in the order printed
  std::vector<TSearchWordCount> words;
  int64_t totalWords = 0;
  // The files in the order their first hit was printed.
  std::vector<std::u16string> Files() const;
};

// The largest file read (about 8 million lines of 100-character contexts).
inline constexpr uint64_t kMaxConcordanceBytes = uint64_t{2} << 30;

// Reads the output; false with a message naming the line for anything
// else (a line of other fields, a position or count that is not a number,
// an empty hit, a hit line after the counts, a last line other than the
// "words" count), or when the file cannot be read or is too large.
bool ReadConcordanceOutput(const std::u16string& path, TConcordance& out, std::u16string& error);
// The same for bytes already read.
bool ParseConcordanceOutput(std::string_view bytes, TConcordance& out, std::u16string& error);

}  // namespace vx::view
