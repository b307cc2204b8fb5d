/*
 * Splits text into words and marks the first word of each sentence. TWordSplitter classifies each
 * block with the locale's character types, builds a word from a run of letters and digits, and
 * passes it on when any other character comes. Sentence ends are tracked across blocks through
 * pendingEnd_ and newSentence_. SplitTextFile feeds a file block by block and SplitWords feeds a
 * whole string, and both end with Finish.
 */
#include "cli/Word_rules.h"

#include "cli/Text_files.h"
#include "platform/CaseMapping.h"
#include "platform/CharTypes.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

namespace {

constexpr uint16_t kWordMask = C1_ALPHA | C1_DIGIT;
constexpr uint16_t kGapMask = C1_SPACE | C1_CNTRL | C1_BLANK;

bool IsTerminator(char16_t c) {
  switch (c) {
    case u'.': case u'!': case u'?': case u'\u2026': case u'\u3002': case u'\uFF01': case u'\uFF0E': case u'\uFF1F':
      return true;
    default:
      return false;
  }
}

// A closing quote or bracket may stand between a stop and the space after it.
bool IsClosing(char16_t c) {
  return c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'\u2019' || c == u'\u201D';
}

}  // namespace

void TWordSplitter::EndWord(const TWordHandler& onWord) {
  if (word_.empty()) return;
  // A digit-only run is dropped when numbers are off, and the new-sentence flag then waits for the
  // next word that is passed on.
  if (rules_.numbers || wordHasLetter_) {
    onWord(word_, newSentence_);
    newSentence_ = false;
  }
  word_.clear();
  wordHasLetter_ = false;
}

void TWordSplitter::Feed(std::u16string_view block, const TWordHandler& onWord) {
  const size_t n = block.size();
  if (n == 0) return;
  // types_ only grows, so one buffer serves every block.
  if (types_.size() < n) types_.resize(n);
  // The locale's classification, block by block: the engine's own table.
  GetStringTypeExNT2000(true, rules_.lcid, CT_CTYPE1, block.data(), static_cast<int>(n), types_.data());
  for (size_t i = 0; i < n; ++i) {
    const uint16_t t = types_[i];
    const char16_t c = block[i];
    if ((t & kWordMask) != 0) {
      pendingEnd_ = false;  // "3.14", "e.g": no white space after the stop
      if ((t & C1_ALPHA) != 0) wordHasLetter_ = true;
      word_.push_back(rules_.caseSensitive ? c : LowerChar(c, rules_.lcid));
      continue;
    }
    EndWord(onWord);
    if (IsTerminator(c)) {
      pendingEnd_ = true;
    } else if ((t & kGapMask) != 0) {
      // E.g. in end." Next the full stop sets pendingEnd_, the closing quote keeps it, and the
      // space makes next start a sentence.
      if (pendingEnd_) newSentence_ = true;
      pendingEnd_ = false;
    } else if (!IsClosing(c)) {
      pendingEnd_ = false;
    }
  }
}

void TWordSplitter::Finish(const TWordHandler& onWord) {
  EndWord(onWord);
  // The next text's first word is flagged as a sentence start, and a stop left pending at this
  // text's end is dropped.
  newSentence_ = true;
  pendingEnd_ = false;
}

bool SplitTextFile(const std::u16string& path, const TWordRules& rules, const TWordHandler& onWord, int64_t* units) {
  TTextFileReader reader;
  if (!reader.Open(path)) return false;
  TWordSplitter splitter(rules);
  std::u16string block;
  for (;;) {
    block.clear();
    const bool more = reader.ReadMore(block);
    // The block read along with the final false is still fed before the loop ends.
    splitter.Feed(block, onWord);
    if (units != nullptr) *units += static_cast<int64_t>(block.size());
    if (!more) break;
  }
  splitter.Finish(onWord);
  return !reader.Failed();
}

std::vector<std::u16string> SplitWords(std::u16string_view text, const TWordRules& rules) {
  std::vector<std::u16string> words;
  TWordSplitter splitter(rules);
  const TWordHandler add = [&](std::u16string_view w, bool) { words.emplace_back(w); };
  splitter.Feed(text, add);
  splitter.Finish(add);
  return words;
}

}  // namespace vx::cli
