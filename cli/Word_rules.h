#pragma once
// The words of a text as the corpus commands (wordlist, keywords, collocates,
// clusters) count them: runs of letters and digits, as the suite's character
// classification of the locale tells them (the classification the search
// engine works on). Every other character ends a word, so apostrophes and
// hyphens separate words ("don't" is "don" and "t"). A run of digits alone is
// a word unless numbers are left out. Words are lower-cased for the locale
// unless case matters.
//
// A sentence ends at ".", "!", "?", "…" (or their full-width forms and the
// ideographic full stop) when white space, a control character or the end of
// the text follows; words that come after such an end start a new sentence.
//
// Text may come in blocks of any size (a surrogate pair or a word may be cut
// between two blocks); the words are the same as for the whole text at once.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::cli {

struct TWordRules {
  uint32_t lcid = 0x0409;
  bool caseSensitive = false;
  bool numbers = true;  // digit-only runs are words
};

// `word` is valid only during the call; `newSentence` is true for the first
// word after a sentence end (and for the text's first word).
using TWordHandler = std::function<void(std::u16string_view word, bool newSentence)>;

class TWordSplitter {
 public:
  explicit TWordSplitter(const TWordRules& rules) : rules_(rules) {}

  // Splits the next block of the text.
  void Feed(std::u16string_view block, const TWordHandler& onWord);
  // Ends the text: hands out a word still open, then gets ready for the next text.
  void Finish(const TWordHandler& onWord);

 private:
  void EndWord(const TWordHandler& onWord);

  TWordRules rules_;
  std::vector<uint16_t> types_;
  std::u16string word_;
  bool wordHasLetter_ = false;
  bool newSentence_ = true;
  bool pendingEnd_ = false;  // a terminator seen; a sentence ends if white space follows
};

// Reads a text file or archive member (as TTextFileReader reads it) and hands
// out its words; `units` (when given) grows by the UTF-16 units read. False
// when the text cannot be read to its end.
bool SplitTextFile(const std::u16string& path, const TWordRules& rules, const TWordHandler& onWord,
                   int64_t* units = nullptr);

// Every word of `text`, whole (for tests and small inputs).
std::vector<std::u16string> SplitWords(std::u16string_view text, const TWordRules& rules);

}  // namespace vx::cli
