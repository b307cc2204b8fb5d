#pragma once
// Word lists of many texts, made on every core: each worker counts the words
// of one text (Word_rules.h), and the counts are merged in the texts' order
// on the calling thread, where words may also be folded into entries (head
// words of a lemma list) or left out (stop words).
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/Corpus_options.h"

namespace vx::cli {

struct TWordEntry {
  int64_t freq = 0;
  int64_t texts = 0;                                   // texts it occurs in
  std::unordered_map<std::u16string, int64_t> variants;  // forms folded into it, with their frequencies
};

// Maps a word to its entry (itself, or its head word); false leaves the word
// out of the list (it still counts among the tokens). Called on the calling
// thread only.
using TWordFold = std::function<bool(const std::u16string& word, std::u16string& entry)>;

struct TWordList {
  std::unordered_map<std::u16string, TWordEntry> entries;
  int64_t tokens = 0;  // running words of the texts read
  int64_t texts = 0;   // texts read
};

// Counts the words of `texts` into `list`. A text that cannot be read is
// reported on standard error and skipped; false when that happened.
bool BuildWordList(const std::vector<std::u16string>& texts, const TWordRules& rules, const TRunOptions& run,
                   const TWordFold& fold, TWordList& list);

// One line of a listed word list.
struct TWordRow {
  std::u16string word;
  int64_t freq = 0;
  int64_t texts = 0;
  std::u16string variants;  // "form freq, form freq" by frequency, or empty
};
enum class TWordOrder { freq, alpha };
// The entries found at least minFreq times, by frequency (descending, ties
// by word) or by word; words are ordered by their UTF-16 code units.
std::vector<TWordRow> ListedWords(const TWordList& list, int64_t minFreq, TWordOrder order);

// The running words of one text as numbers into the text's own dictionary.
struct TTextTokens {
  bool read = false;
  std::vector<std::u16string> types;     // distinct words, numbered by first occurrence
  std::vector<uint32_t> ids;             // one per running word
  std::vector<uint32_t> sentenceStarts;  // the running words that start a sentence, ascending
};
TTextTokens TokenizeText(const std::u16string& path, const TWordRules& rules, std::atomic<int64_t>& units);

// Gathers the corpus's texts and tokenizes them, one per worker, handing each
// text's tokens to `take` in the texts' order. 0, or 1 after reporting a
// text that could not be gathered or read (the others are still taken).
int TokenizeCorpus(const TCorpusOptions& o, const std::function<void(TTextTokens&)>& take);

// The words of all texts, numbered 0, 1, 2 ... in the order they are first met.
class TDictionary {
 public:
  uint32_t Id(const std::u16string& word);
  size_t Size() const { return words_.size(); }
  const std::u16string& Word(uint32_t id) const { return *words_[id]; }
  // The global number of each of a text's own words.
  std::vector<uint32_t> Numbers(const TTextTokens& text);

 private:
  std::unordered_map<std::u16string, uint32_t> ids_;
  std::vector<const std::u16string*> words_;  // keys of ids_, which never move
};

}  // namespace vx::cli
