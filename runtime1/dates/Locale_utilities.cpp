/*
 * Answers locale questions by sending each (LCID, item code) pair through the replaceable
 * GetLocaleDataProc, then turns the text into names, decimal code pages or comma-separated lists.
 * The language-group tests compare only the primary language against fixed tables. The currency
 * and variety builders filter the caller's LCID list by that same primary language before querying
 * each entry. The two name splitters work on the text alone, around its first " (".
 */
#include "runtime1/dates/Locale_utilities.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Locales.h"
#include "platform/UString.h"
#include "runtime1/dates/Lcid_consts.h"

namespace vx {

TGetLocaleFunct GetLocaleDataProc = GetLocaleInfoW;

namespace {

std::u16string Query(uint32_t lcid, uint32_t item) {
  // Every lookup passes through here, so a null routine makes every name empty and every code page
  // 0.
  return GetLocaleDataProc != nullptr ? GetLocaleDataProc(lcid, item) : std::u16string();
}

// A decimal integer with nothing around it; 0 otherwise.
int DecimalOrZero(std::u16string_view text) {
  // Allowing at most nine digits keeps n below 1,000,000,000, so the int never overflows; "437"
  // gives 437, while "1252x" and "" give 0.
  if (text.empty() || text.size() > 9) return 0;
  int n = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c - u'0');
  }
  return n;
}

template <size_t N>
bool PrimaryLanguageIn(uint32_t lcid, const std::array<uint32_t, N>& languages) {
  // Only primary languages are compared, so every sublanguage of a listed language gives the same
  // answer.
  return std::find(languages.begin(), languages.end(), PrimaryLanguageOf(lcid)) != languages.end();
}

constexpr std::u16string_view kVariantMark = u" (";

}  // namespace

std::u16string LocalLanguageNameFromLCID(uint32_t lcid) { return Query(lcid, LOCALE_SLANGUAGE); }
std::u16string EnglishLanguageNameFromLCID(uint32_t lcid) { return Query(lcid, LOCALE_SENGLANGUAGE); }
std::u16string CountryFromLCID(uint32_t lcid) { return Query(lcid, LOCALE_SENGCOUNTRY); }
std::u16string CurrencyFromLCID(uint32_t lcid) { return Query(lcid, LOCALE_SCURRENCY); }
int DOSCodepageFromLCID(uint32_t lcid) { return DecimalOrZero(Query(lcid, LOCALE_IDEFAULTCODEPAGE)); }
int WindowsCodepageFromLCID(uint32_t lcid) { return DecimalOrZero(Query(lcid, LOCALE_IDEFAULTANSICODEPAGE)); }

bool LanguageRequiresUnicode(uint32_t lcid) {
  static constexpr std::array<uint32_t, 9> kLanguages = {LANG_ARABIC, LANG_CHINESE,  LANG_HEBREW,
                                                         LANG_JAPANESE, LANG_KOREAN, LANG_THAI,
                                                         LANG_FARSI, LANG_VIETNAMESE, LANG_PASHTO};
  return PrimaryLanguageIn(lcid, kLanguages);
}

bool LanguageHasCombiningCharacters(uint32_t lcid) {
  static constexpr std::array<uint32_t, 19> kLanguages = {
      LANG_ARABIC,   LANG_THAI,    LANG_FARSI,     LANG_HINDI,  LANG_BENGALI,   LANG_GUJARATI, LANG_ORIYA,
      LANG_TAMIL,    LANG_TELUGU,  LANG_KANNADA,   LANG_MALAYALAM, LANG_TIBETAN, LANG_KHMER,   LANG_LAO,
      LANG_SINHALESE, LANG_AMHARIC, LANG_NEPALI,   LANG_PASHTO, LANG_YORUBA};
  return PrimaryLanguageIn(lcid, kLanguages);
}

std::u16string LCIDAllCurrencyString(uint32_t lcid, const TArrayOfLCID& lcids) {
  std::u16string result;
  for (uint32_t entry : lcids) {
    if (PrimaryLanguageOf(entry) != PrimaryLanguageOf(lcid)) continue;
    const std::u16string symbol = CurrencyFromLCID(entry);
    // result.find looks for a substring, not a whole entry: once "A$" is in the text, a later "$"
    // is skipped.
    if (symbol.empty() || result.find(symbol) != std::u16string::npos) continue;
    if (!result.empty()) result += u',';
    result += symbol;
  }
  return result;
}

std::unique_ptr<TStringList> LCIDSubVarieties(uint32_t lcid, const TArrayOfLCID& lcids) {
  auto list = std::make_unique<TStringList>();
  for (uint32_t entry : lcids) {
    if (PrimaryLanguageOf(entry) != PrimaryLanguageOf(lcid)) continue;
    const std::u16string country = CountryFromLCID(entry);
    // A country name seen before keeps the LCID of its first entry, and later entries with that
    // name are dropped.
    if (list->IndexOf(country) < 0)
      list->AddObject(country, reinterpret_cast<void*>(static_cast<uintptr_t>(entry)));
  }
  list->Sort();
  return list;
}

uint32_t LCIDOfVariety(const TStringList& varieties, int index) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(varieties.Objects(index)));
}

std::u16string ShortenedSysLanguageName(std::u16string_view s) {
  const size_t mark = s.find(kVariantMark);
  return std::u16string(mark == std::u16string_view::npos ? s : s.substr(0, mark));
}

std::u16string SysLanguageVariantName(std::u16string_view s) {
  std::u16string text(s);
  if (const size_t mark = text.find(kVariantMark); mark != std::u16string::npos)
    text = Trim(std::u16string_view(text).substr(mark + kVariantMark.size()));
  // Parentheses are removed even when there is no mark: "Norwegian(Bokmal)" becomes
  // "NorwegianBokmal", and the example above becomes "Traditional Taiwan".
  std::erase_if(text, [](char16_t c) { return c == u'(' || c == u')'; });
  return Trim(text);
}

}  // namespace vx
