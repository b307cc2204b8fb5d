/*
 * Builds word frequency lists and per-text token streams from many texts. Under RunPerText each
 * worker reads and splits one text, either into word counts (CountText) or into a numbered token
 * stream (TokenizeText). The merge callbacks then run in text order, feeding counts through
 * TMerger into the shared TWordList or passing tokens to the caller's take. ListedWords turns the
 * list into sorted rows, and TDictionary numbers words across all texts.
 */
#include "cli/Word_lists.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Exception.h"
#include "platform/UString.h"

namespace vx::cli {

namespace {

// Lets a map of strings be searched with a view, without a copy per word.
struct TWordHash {
  using is_transparent = void;
  // With is_transparent and std::equal_to<>, the maps below can look up a u16string_view directly,
  // so a word is copied only when it is first added.
  size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
};

struct TTextCounts {
  bool read = false;
  int64_t tokens = 0;
  std::unordered_map<std::u16string, int64_t, TWordHash, std::equal_to<>> counts;
};

TTextCounts CountText(const std::u16string& path, const TWordRules& rules, std::atomic<int64_t>& units) {
  TTextCounts t;
  int64_t read = 0;
  t.read = SplitTextFile(
      path, rules,
      [&](std::u16string_view w, bool) {
        ++t.tokens;
        auto it = t.counts.find(w);
        if (it == t.counts.end()) {
          t.counts.emplace(w, 1);
        } else {
          ++it->second;
        }
      },
      &read);
  units += read;
  return t;
}

// Adds one text's counts, folded, to the list.
class TMerger {
 public:
  TMerger(TWordList& list, const TWordFold& fold) : list_(list), fold_(fold) {}

  void Add(TTextCounts& t) {
    // Tokens are added before the fold, so words a stop list leaves out still count among the
    // running words.
    list_.tokens += t.tokens;
    ++list_.texts;
    if (!fold_) {
      for (auto& [word, n] : t.counts) {
        TWordEntry& e = list_.entries[word];
        e.freq += n;
        ++e.texts;
      }
      return;
    }
    // Several words of one text may fold to one entry, and seen_ makes that entry's text count
    // rise once per text; e.g. loved 3 and loves 2 folding to love give freq 5, variants loved 3
    // and loves 2, and one more text.
    seen_.clear();
    for (auto& [word, n] : t.counts) {
      const std::u16string* entry = Folded(word);
      if (entry == nullptr) continue;
      TWordEntry& e = list_.entries[*entry];
      e.freq += n;
      if (*entry != word) e.variants[word] += n;
      if (seen_.insert(*entry).second) ++e.texts;
    }
  }

 private:
  // The entry of a word, asked of the fold once per distinct word; null for a word left out.
  const std::u16string* Folded(const std::u16string& word) {
    auto it = cache_.find(word);
    if (it == cache_.end()) {
      std::u16string entry;
      const bool kept = fold_(word, entry);
      // The answer is cached even when the word is left out, so the fold runs once per distinct
      // word over all texts; the returned pointer stays valid because unordered_map nodes do not
      // move on rehash.
      it = cache_.emplace(word, std::make_pair(kept, std::move(entry))).first;
    }
    return it->second.first ? &it->second.second : nullptr;
  }

  TWordList& list_;
  const TWordFold& fold_;
  std::unordered_map<std::u16string, std::pair<bool, std::u16string>> cache_;
  std::unordered_set<std::u16string> seen_;
};

std::u16string VariantsText(const TWordEntry& e) {
  std::vector<std::pair<std::u16string, int64_t>> forms(e.variants.begin(), e.variants.end());
  std::sort(forms.begin(), forms.end(),
            [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
  std::u16string text;
  for (const auto& [form, n] : forms) {
    if (!text.empty()) text += u", ";
    text += form + u" " + Utf8ToUtf16(std::to_string(n));
  }
  return text;
}

}  // namespace

bool BuildWordList(const std::vector<std::u16string>& texts, const TWordRules& rules, const TRunOptions& run,
                   const TWordFold& fold, TWordList& list) {
  bool allRead = true;
  TMerger merger(list, fold);
  RunPerText<TTextCounts>(
      texts.size(), run,
      [&](size_t i, std::atomic<int64_t>& units) { return CountText(texts[i], rules, units); },
      [&](size_t i, TTextCounts& t) {
        if (t.read) {
          merger.Add(t);
        } else {
          // A text the reader could not finish is reported and adds nothing to the list, not even
          // to its text count.
          ReportError("cannot read " + Utf16ToFileName(texts[i]));
          allRead = false;
        }
      },
      [&](size_t i, const std::string& message) {
        ReportError(Utf16ToFileName(texts[i]) + ": " + message);
        allRead = false;
      });
  return allRead;
}

std::vector<TWordRow> ListedWords(const TWordList& list, int64_t minFreq, TWordOrder order) {
  std::vector<TWordRow> rows;
  for (const auto& [word, e] : list.entries) {
    if (e.freq < minFreq) continue;
    rows.push_back({word, e.freq, e.texts, e.variants.empty() ? std::u16string() : VariantsText(e)});
  }
  if (order == TWordOrder::freq) {
    std::sort(rows.begin(), rows.end(),
              [](const TWordRow& a, const TWordRow& b) { return a.freq != b.freq ? a.freq > b.freq : a.word < b.word; });
  } else {
    std::sort(rows.begin(), rows.end(), [](const TWordRow& a, const TWordRow& b) { return a.word < b.word; });
  }
  return rows;
}

TTextTokens TokenizeText(const std::u16string& path, const TWordRules& rules, std::atomic<int64_t>& units) {
  TTextTokens t;
  std::unordered_map<std::u16string, uint32_t, TWordHash, std::equal_to<>> local;
  int64_t read = 0;
  t.read = SplitTextFile(
      path, rules,
      [&](std::u16string_view w, bool newSentence) {
        if (newSentence) t.sentenceStarts.push_back(static_cast<uint32_t>(t.ids.size()));
        auto it = local.find(w);
        if (it == local.end()) {
          // A new word gets the next local number, the count of types so far, so types[id] spells
          // every id.
          it = local.emplace(w, static_cast<uint32_t>(t.types.size())).first;
          t.types.emplace_back(w);
        }
        t.ids.push_back(it->second);
      },
      &read);
  // ids hold 32-bit numbers, so a text with that many running words throws, and that text goes to
  // the error callback instead.
  if (t.ids.size() >= UINT32_MAX) throw Exception(u"too many words in one text");
  units += read;
  return t;
}

uint32_t TDictionary::Id(const std::u16string& word) {
  // emplace leaves an existing entry alone, so a known word returns its old number and a new one
  // gets words_.size(); words_ points at the stored key, which stays put.
  const auto [it, added] = ids_.emplace(word, static_cast<uint32_t>(words_.size()));
  if (added) words_.push_back(&it->first);
  return it->second;
}

std::vector<uint32_t> TDictionary::Numbers(const TTextTokens& text) {
  std::vector<uint32_t> numbers;
  numbers.reserve(text.types.size());
  // Indexed by the text's own numbers: with cat already 0 globally, a text whose types are the,
  // cat gives numbers {1, 0}.
  for (const std::u16string& w : text.types) numbers.push_back(Id(w));
  return numbers;
}

int TokenizeCorpus(const TCorpusOptions& o, const std::function<void(TTextTokens&)>& take) {
  std::vector<std::u16string> texts;
  // A failure to gather some paths sets status 1, but the texts that were gathered are still
  // tokenized.
  int status = GatherCorpusTexts(o.paths, o.inputs, texts) ? 0 : 1;
  RunPerText<TTextTokens>(
      texts.size(), o.run,
      [&](size_t i, std::atomic<int64_t>& units) { return TokenizeText(texts[i], o.rules, units); },
      [&](size_t i, TTextTokens& t) {
        if (t.read) {
          take(t);
        } else {
          ReportError("cannot read " + Utf16ToFileName(texts[i]));
          status = 1;
        }
      },
      [&](size_t i, const std::string& message) {
        ReportError(Utf16ToFileName(texts[i]) + ": " + message);
        status = 1;
      });
  return status;
}

}  // namespace vx::cli
