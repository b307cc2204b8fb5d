#pragma once
// verbex concord: finds the typed search words in text files with the suite's
// search engine and prints a concordance line for every hit, or only the
// counts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class TSearchAndDoEngine;
class TSearchWordItems;
}  // namespace vx

namespace vx::cli {

// Lines for the program's help text.
extern const char* const kConcordCommandHelp;

// The parts of a concordance line, as indexes into the text: left context
// [leftStart, hitStart), hit [hitStart, hitEnd), right context
// [hitEnd, rightEnd). Each context holds up to `context` characters (a
// surrogate pair is one character) and stops at the text's ends; no part
// begins or ends inside a surrogate pair.
struct TConcordSpan {
  size_t leftStart, hitStart, hitEnd, rightEnd;
};
TConcordSpan ConcordSpan(std::u16string_view text, size_t hitStart, size_t hitLength, size_t context);

// One hit as the engine reports it.
struct TConcordHit {
  int32_t word;         // index of the search word
  size_t position;      // 0-based index of the hit's first character
  size_t exactLength;   // characters the search text covered
  size_t length;        // the hit with the rest of its word when not bounded at right
  int32_t wordsBefore;  // the engine's word count at the hit's first character
};

// Typed search words (split at slashes and parsed as the suite's tools do)
// and the engine that looks for them, one text after another.
class TConcordancer {
 public:
  TConcordancer(std::u16string_view typed, bool caseSensitive, uint32_t lcid);
  ~TConcordancer();
  TConcordancer(const TConcordancer&) = delete;
  TConcordancer& operator=(const TConcordancer&) = delete;

  // The distinct search words, as typed; empty when nothing searchable was typed.
  int32_t WordCount() const;
  const std::u16string& Typed(int32_t word) const;
  // Hits of each word over every text searched so far.
  int64_t Hits(int32_t word) const { return hits_[static_cast<size_t>(word)]; }

  // Searches one text for every word in turn, calling `onHit` for each hit in
  // text order per word (may be empty to count only). Returns the engine's
  // word count of the text: the word starts it passed (white space or a
  // control character followed by another character).
  int64_t Search(const std::u16string& fileName, std::u16string_view text,
                 const std::function<void(const TConcordHit&)>& onHit);

 private:
  uint32_t lcid_;
  std::unique_ptr<TSearchWordItems> items_;
  std::unique_ptr<TSearchAndDoEngine> engine_;
  std::vector<uint16_t> types_;  // the current text's type entries, reused from text to text
  std::vector<int64_t> hits_;
};

// argv[0] is "concord". Returns the process's exit status: 0 done, 1 a file
// could not be read (the others were still searched), 2 bad usage.
int RunConcord(int argc, char** argv);

}  // namespace vx::cli
