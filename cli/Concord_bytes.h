#pragma once
// Counting words and hits on the raw bytes of well-formed UTF-8 text, or of
// text in a single-byte system code page, for a concordance that needs only
// the counts.
//
// Most characters of most texts are ASCII: words are counted over runs of
// ASCII bytes sixteen at a time, and a search word is first looked for as
// its literal start (case-blind, ASCII) on the bytes. Only the word that
// holds such a candidate is decoded, classified and scanned, by the same
// scanner the engine uses, so the hits are the engine's hits. Non-ASCII
// characters are decoded where they stand to be classified.
//
// This holds for search words that cannot match across white space (no
// space, star, line-end or tag codes) and begin with a literal ASCII
// character; Usable() says whether every word qualifies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime1/definitions/Wdef.h"

namespace vx::cli {

class TByteCounter {
 public:
  // Whether counting on bytes gives the engine's counts for these words.
  static bool Usable(const std::vector<const TSearch_word_format_rec*>& words);

  // `words`: the parsed search words (not owned; they must outlive the
  // counter). `utf8`: the bytes are UTF-8, else the system code page, which
  // must be a single-byte one that keeps ASCII (SingleByteSystemCodePage).
  TByteCounter(const std::vector<const TSearch_word_format_rec*>& words, uint32_t lcid, bool utf8);
  // Whether the system code page has one byte per character and ASCII as it is.
  static bool SingleByteSystemCodePage();

  // Counts the next region of the text: its words (runs of characters that
  // are not white space or control characters, a run going on from the
  // previous region continuing there) and each search word's hits, added to
  // `hits`. A region must not cut a word: it ends at the text's end or just
  // after a white-space character.
  int64_t CountRegion(std::string_view bytes, std::vector<int64_t>& hits);

  // Where a region of `bytes` may end: just after its last ASCII white-space
  // or control byte; 0 when there is none.
  static size_t RegionEnd(std::string_view bytes);

 private:
  struct Anchor {
    std::string up, lo, ti;  // the literal start's bytes in each case form
  };
  int64_t CountWords(std::string_view bytes);
  int64_t CountNonAscii(std::string_view bytes, size_t& i);
  void CountHits(std::string_view bytes, size_t word, std::vector<int64_t>& hits);
  // The word (run of non-white-space characters) that holds bytes[at].
  void WordAround(std::string_view bytes, size_t at, size_t& start, size_t& end);
  void Decode(std::string_view bytes);  // into units_
  bool SpaceLikeCharBefore(std::string_view bytes, size_t at, size_t& charStart);
  bool SpaceLikeCharAt(std::string_view bytes, size_t at, size_t& charEnd);
  int64_t HitsInWord(size_t word, std::string_view wordBytes);

  std::vector<const TSearch_word_format_rec*> words_;
  std::vector<Anchor> anchors_;
  uint32_t lcid_;
  bool utf8_;
  bool previousSpace_ = true;  // the last unit counted was white space (or none was)
  std::u16string units_;       // scratch: decoded characters
  std::vector<uint16_t> types_;
};

}  // namespace vx::cli
