#pragma once
// Whether a single word matches typed search words (split at "/", with the
// suite's wildcards and case rules), as the search engine finds them: the
// engine searches the word standing alone, between two spaces, and the word
// matches when the engine finds a hit in it (the engine holds each search
// word to its bounds: "lord" matches "lord" only, "lov*" words that start
// with "lov", "*eth" words that end with "eth"). Words that need more than one word ("lord god") match no
// single word. Not for use from several threads at once: the engine keeps
// shared state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class TSearchAndDoEngine;
class TSearchWordItems;
}  // namespace vx

namespace vx::cli {

class TWordMatcher {
 public:
  TWordMatcher(std::u16string_view typed, bool caseSensitive, uint32_t lcid);
  ~TWordMatcher();
  TWordMatcher(const TWordMatcher&) = delete;
  TWordMatcher& operator=(const TWordMatcher&) = delete;

  // Something searchable was typed.
  bool Usable() const;
  bool Matches(std::u16string_view word);

 private:
  uint32_t lcid_;
  std::unique_ptr<TSearchWordItems> items_;
  std::unique_ptr<TSearchAndDoEngine> engine_;
  std::u16string buffer_;
  std::vector<uint16_t> types_;
};

}  // namespace vx::cli
