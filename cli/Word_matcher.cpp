#include "cli/Word_matcher.h"

#include "platform/CharTypes.h"
#include "runtime1/search/Search_engines.h"
#include "runtime1/search/User_input_wildcard_parsing.h"
#include "runtime1/text/My_string_functions.h"

namespace vx::cli {

TWordMatcher::TWordMatcher(std::u16string_view typed, bool caseSensitive, uint32_t lcid)
    : lcid_(lcid),
      items_(std::make_unique<TSearchWordItems>(TIgnore_tag_type{}, lcid, true)),
      engine_(std::make_unique<TSearchAndDoEngine>(true, true, lcid)) {
  items_->AddedSearchWords(std::u16string(typed));
  for (int32_t w = 0; w < items_->Count(); ++w) {
    if (!caseSensitive) continue;
    TMySearchFlags flags = items_->GetAFlag(w);
    flags.Include(myCaseIsSensitive);
    items_->SetAFlag(w, flags);
  }
}

TWordMatcher::~TWordMatcher() = default;

bool TWordMatcher::Usable() const { return items_->Count() > 0; }

bool TWordMatcher::Matches(std::u16string_view word) {
  // The word between two spaces, so that both its ends are word bounds.
  buffer_.assign(u" ");
  buffer_.append(word);
  buffer_.push_back(u' ');
  const size_t n = buffer_.size();
  types_.assign(n + 2, 0);
  GetStringTypeExNT2000(true, lcid_, CT_CTYPE1, buffer_.data(), static_cast<int>(n), types_.data());
  bool whole = false;  // the word matches
  auto found = [&](TSearchAndDoEngine*, TSearchFound_Rec& r) {
    // The engine keeps each word's bounds ("lov*" from the word's start,
    // "*eth" up to its end), so any hit inside the word is a match.
    if (r.hit_pos_in_characters >= 1 &&
        static_cast<size_t>(r.hit_pos_in_characters) + static_cast<size_t>(r.hit_characters) <= word.size() + 1)
      whole = true;
    return true;
  };
  auto counted = [](TSearchAndDoEngine*, TSearchStatsRec&) {};
  engine_->PrepareForConcordancing(u"", buffer_.data(), types_.data(), types_.data() + n + 1, 0,
                                   static_cast<int32_t>(n), 0, false, found, counted);
  engine_->SetBufferDetailsStart(types_.data());
  for (int32_t w = 0; w < items_->Count() && !whole; ++w) {
    engine_->ClearChunkTextStats();
    engine_->SearchAndDo(items_->GetPtr(w), w);
  }
  return whole;
}

}  // namespace vx::cli
