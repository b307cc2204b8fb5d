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

#include "cli/Concord_context.h"
#include "cli/Text_files.h"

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

// One hit as the engine reports it, with the text around it.
struct TConcordHit {
  int32_t word;         // index of the search word
  int64_t position;     // 0-based index of the hit's first character in the text
  int32_t exactLength;  // characters the search text covered
  int32_t length;       // the hit with the rest of its word when not bounded at right
  // The engine's word count at the hit's first character, less the start it
  // sees at a separator that opens the text: the words before the hit (the
  // hit's own word included when the hit starts inside it).
  int64_t wordsBefore;
  // Part of the text holding the hit and, as far as the text goes, the
  // context asked for on either side; around[0] is character aroundStart.
  std::u16string_view around;
  int64_t aroundStart;
};
using TConcordHitHandler = std::function<void(const TConcordHit&)>;

// What a concordancer looks for and how much text it keeps around hits.
struct TConcordSettings {
  std::u16string typed;         // search words, split at "/"; "~" marks a word to avoid
  bool caseSensitive = false;
  uint32_t lcid = 0x0409;
  size_t context = 0;           // characters wanted on each side of a hit
  std::u16string contextWords;  // context words, split at "/"; "~" marks a word to avoid
  THorizons horizons;           // where context and avoided words are looked for
  size_t wordsAround = 0;       // whole words wanted on each side of a hit (sort keys)
  size_t pieceUnits = size_t{1} << 16;  // the usual length of a piece in UTF-16 units
};

// Typed search words (split at slashes and parsed as the suite's tools do)
// and the engine that looks for them, one text file after another.
//
// A hit counts only when, within the horizons, one of the context words
// occurs (if any are given, for all words or after a word's own
// " context:=") and none of the avoided words does. Words typed with "~" in
// the search list are avoided by every search word and are not searched for.
//
// A file is read, classified and searched a piece at a time, so that memory
// stays small however long the text. A piece ends where a word starts after
// white space; since a hit of a word without spaces, line-end codes or tags
// never holds white space, no hit can straddle two pieces, and the word
// counts of the pieces add up to the count of the whole text. Words that
// could match across white space make the whole text one piece. When a word
// holds the line-end symbol, the engine searches each piece with its line
// ends marked (TLineEndMarkedText) and hits are mapped back to the text.
class TConcordancer {
 public:
  // `context`: characters wanted on each side of a hit; `pieceUnits`: the
  // usual length of a piece in UTF-16 units.
  TConcordancer(std::u16string_view typed, bool caseSensitive, uint32_t lcid, size_t context,
                size_t pieceUnits = size_t{1} << 16);
  explicit TConcordancer(const TConcordSettings& settings);
  ~TConcordancer();
  TConcordancer(const TConcordancer&) = delete;
  TConcordancer& operator=(const TConcordancer&) = delete;

  // Why the typed words cannot be searched as typed (a form the command does
  // not support); empty when they can. Nothing is searched after a refusal.
  const std::u16string& Refusal() const { return refusal_; }
  // Whether the counts alone of a UTF-8 text (no hit handler) are made on
  // its bytes, decoding only the words that may hold a hit.
  bool CountableOnBytes() const { return countableOnBytes_; }
  // The context and avoided words common to every search word.
  const TContextWords& ContextWords() const { return context_; }

  // The distinct search words, as typed; empty when nothing searchable was typed.
  int32_t WordCount() const;
  const std::u16string& Typed(int32_t word) const;
  // Hits of each word over every text searched so far.
  int64_t Hits(int32_t word) const { return hits_[static_cast<size_t>(word)]; }

  // Searches one text file for every word, calling `onHit` (may be empty)
  // for each hit, piece after piece and within a piece word after word.
  // `words` receives the number of words of the text: runs of characters
  // that are not white space or control characters. (The engine counts word
  // starts, a separator followed by another character, so it misses a first
  // word with no separator before it and counts a separator at the very end;
  // both are put right here.) False when the file cannot be read; an
  // exception when the engine fails.
  bool SearchFile(const std::u16string& path, const TConcordHitHandler& onHit, int64_t& words);

 private:
  void AddSearchWords(const TConcordSettings& settings);
  // Searches text[from, to) for every word; returns its word count.
  int64_t SearchPiece(const std::u16string& path, std::u16string_view text, int64_t textStart, size_t from,
                      size_t to, int64_t wordsBefore, const TConcordHitHandler& onHit);
  // Where the current piece may end, at or after `to`, so that the words
  // needed after its hits are there; reads more of the file as needed.
  size_t EndWithWordsAfter(TTextFileReader& reader, const std::u16string& path, size_t from, size_t to,
                           bool& more);
  // Counts the words and hits of a text checked as UTF-8 on its bytes.
  bool CountOnBytes(TTextFileReader& reader, const std::u16string& path, int64_t& words);
  // Whether the words around text[start, end) let the hit of `word` count.
  bool ContextAccepts(int32_t word, std::u16string_view text, size_t start, size_t end) const;

  uint32_t lcid_;
  size_t margin_;      // units kept on each side of a piece for the contexts
  size_t wordMargin_;  // whole words kept on each side of a piece
  size_t pieceUnits_;
  bool wholeTexts_;    // some word may match across white space
  bool markLineEnds_;  // some word looks for a line end: pieces are searched marked
  TLineEndMarkedText marks_;
  std::unique_ptr<TSearchWordItems> items_;
  std::unique_ptr<TSearchAndDoEngine> engine_;
  std::vector<uint16_t> types_;  // the current piece's type entries, reused
  std::u16string text_;          // the characters read and still needed, reused
  std::vector<int64_t> hits_;
  THorizons horizons_;
  TContextWords context_;               // for every search word
  std::vector<TContextWords> ownContext_;  // after each word's " context:="
  bool anyContext_ = false;
  bool countableOnBytes_ = false;  // counts alone may be made on a UTF-8 text's bytes
  std::u16string refusal_;
  bool firstIsSeparator_ = false;  // the current text's first and last characters
  bool lastIsSeparator_ = false;
};

// argv[0] is "concord". Returns the process's exit status: 0 done, 1 a file
// could not be read (the others were still searched), 2 bad usage.
int RunConcord(int argc, char** argv);

}  // namespace vx::cli
