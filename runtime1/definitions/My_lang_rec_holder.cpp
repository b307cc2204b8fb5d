/*
 * Builds language records and keeps a string list that owns the holders on its lines. Each attach
 * made through the list's own methods adds an entry to owned_, keyed by the holder's address. The
 * holder is freed when its line is deleted, its object is replaced, or the list is cleared.
 * ListOfAllSystemLanguages probes locale identifiers and wraps each known one in a
 * TMyLangRecHolder for such a list.
 */
#include "runtime1/definitions/My_lang_rec_holder.h"

#include "platform/Locales.h"
#include "runtime1/dates/Locale_utilities.h"

namespace vx {

TLanguageHolder::~TLanguageHolder() = default;

bool TVXDefinedLanguageHolder::SetAllowables(std::u16string_view s) {
  data.allowable_middle_letters = StringToTenWidechar(s);
  return true;
}

bool TVXDefinedLanguageHolder::SetWinFontName(std::u16string_view s) {
  SetARecFontname(data.new_win_font, s);
  return true;
}

bool TVXDefinedLanguageHolder::SetWinFontSize(uint8_t size) {
  data.new_win_font.fontsize = size;
  return true;
}

bool TVXDefinedLanguageHolder::SetCustomLanguage(bool custom) {
  data.custom_language = custom;
  return true;
}

bool TVXDefinedLanguageHolder::SetPreference(Tlang_preference_type preference) {
  data.preference = preference;
  return true;
}

bool TVXDefinedLanguageHolder::SetHyphenBreaks(bool breaks) {
  data.hyphen_breaks_word = breaks;
  return true;
}

TMyLangRec MyLangRecFromLCID(uint32_t lcid) {
  TMyLangRec rec;
  rec.LangName = LocalLanguageNameFromLCID(lcid);
  rec.FLCID = lcid;
  rec.IsInstalled = IsKnownLCID(lcid);
  return rec;
}

TListOfAllNamesStringlist::~TListOfAllNamesStringlist() { TListOfAllNamesStringlist::Clear(); }

void TListOfAllNamesStringlist::Own(TLanguageHolder* holder) {
  // try_emplace leaves an address already in owned_ alone, so a holder attached twice still has
  // one owner and is freed once.
  if (holder != nullptr) owned_.try_emplace(holder, holder);
}

void TListOfAllNamesStringlist::Free(void* object) { owned_.erase(object); }

int TListOfAllNamesStringlist::AddObject(const std::u16string& name, TLanguageHolder* holder) {
  Own(holder);
  return TStringList::AddObject(name, holder);
}

void TListOfAllNamesStringlist::InsertObject(int index, const std::u16string& name, TLanguageHolder* holder) {
  Own(holder);
  TStringList::InsertObject(index, name, holder);
}

void TListOfAllNamesStringlist::SetObjects(int index, TLanguageHolder* holder) {
  void* previous = Objects(index);  // raises for a bad index before anything is taken over
  Own(holder);
  TStringList::SetObjects(index, holder);
  // Reattaching the line's own holder must not free it; any other old holder is freed only after
  // the line stops pointing at it.
  if (previous != holder) Free(previous);
}

TLanguageHolder* TListOfAllNamesStringlist::Holder(int index) const {
  return static_cast<TLanguageHolder*>(Objects(index));
}

void TListOfAllNamesStringlist::Delete(int index) {
  // The object is read before the line goes and freed only after, so the list never points at a
  // freed holder.
  void* object = Objects(index);
  TStringList::Delete(index);
  Free(object);
}

void TListOfAllNamesStringlist::Clear() {
  // Lines are detached first; owned_.clear() then frees every owned holder, including those whose
  // lines SetText dropped.
  for (int i = 0; i < Count(); ++i) TStringList::SetObjects(i, nullptr);
  TStringList::Clear();
  owned_.clear();
}

namespace {

// Windows locale identifiers: a primary language in bits 0-9 (0 stands for
// the user's default), a sub-language in bits 10-15.
constexpr uint32_t kLastPrimaryLanguage = 0x3FF;
constexpr uint32_t kLastSubLanguage = 0x3F;

}  // namespace

std::unique_ptr<TListOfAllNamesStringlist> ListOfAllSystemLanguages() {
  auto list = std::make_unique<TListOfAllNamesStringlist>();
  for (uint32_t primary = 1; primary <= kLastPrimaryLanguage; ++primary) {
    for (uint32_t sub = 0; sub <= kLastSubLanguage; ++sub) {
      // Example: sub 1 and primary 0x09 give 0x0409; primary 0, the user's default, is never
      // probed.
      const uint32_t lcid = (sub << 10) | primary;
      if (!IsKnownLCID(lcid)) continue;
      const TMyLangRec rec = MyLangRecFromLCID(lcid);
      list->AddObject(rec.LangName, new TMyLangRecHolder(rec));
    }
  }
  // Lines arrive in identifier order; sorting puts them in name order.
  list->Sort();
  return list;
}

}  // namespace vx
