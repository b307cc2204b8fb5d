#pragma once
// Containers through which the tools hold, list and edit language records:
// the holder that edits one defined language field by field, the record
// naming a language of the system, and the string list of language names
// that owns the objects attached to its lines. Nothing here writes a file;
// the language records inside are stored by the tools in their own records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Export.h"
#include "platform/StringList.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// Base of the objects a TListOfAllNamesStringlist owns.
class VX_EXPORT TLanguageHolder {
 public:
  TLanguageHolder() = default;
  TLanguageHolder(const TLanguageHolder&) = default;
  TLanguageHolder& operator=(const TLanguageHolder&) = default;
  virtual ~TLanguageHolder();
};

// One defined language. versionNumber is the format version of the record it
// was made from. Every setter returns true.
class VX_EXPORT TVXDefinedLanguageHolder : public TLanguageHolder {
 public:
  TVXDefinedLanguageHolder(const fixed_lang_details_rec32& rec, int32_t aVersionNumber)
      : versionNumber(aVersionNumber), data(rec) {}

  int32_t versionNumber;
  fixed_lang_details_rec32 data;

  // The characters that may stand inside a word: at most 10 units of s.
  bool SetAllowables(std::u16string_view s);
  // The typeface's name (at most 100 units) and size; the rest of the typeface stays.
  bool SetWinFontName(std::u16string_view s);
  bool SetWinFontSize(uint8_t size);
  bool SetCustomLanguage(bool custom);
  bool SetPreference(Tlang_preference_type preference);
  bool SetHyphenBreaks(bool breaks);
};

// A language of the system: its name, its locale identifier, and whether the
// system supports it.
struct TMyLangRec {
  std::u16string LangName;
  uint32_t FLCID = 0;
  bool IsInstalled = false;
};

class VX_EXPORT TMyLangRecHolder : public TLanguageHolder {
 public:
  explicit TMyLangRecHolder(const TMyLangRec& rec) : data(rec) {}
  TMyLangRec data;
};

// The record of a locale: its name in its own language (through the locale
// query of Locale_utilities, which a host may replace) and whether the
// platform's locale data knows it.
VX_EXPORT TMyLangRec MyLangRecFromLCID(uint32_t lcid);

// A string list of language names that owns the holders attached to its
// lines: a holder attached through the methods below is freed when its line
// is deleted or its object replaced, when the list is cleared, and with the
// list. A line dropped by any other means (reloading the text) keeps its
// holder alive until the list is cleared or freed. Attach each holder once.
class VX_EXPORT TListOfAllNamesStringlist : public TStringList {
 public:
  TListOfAllNamesStringlist() = default;
  TListOfAllNamesStringlist(const TListOfAllNamesStringlist&) = delete;
  TListOfAllNamesStringlist& operator=(const TListOfAllNamesStringlist&) = delete;
  ~TListOfAllNamesStringlist() override;

  // Null attaches nothing. The list takes the holder over.
  int AddObject(const std::u16string& name, TLanguageHolder* holder);
  void InsertObject(int index, const std::u16string& name, TLanguageHolder* holder);
  void SetObjects(int index, TLanguageHolder* holder);
  // The holder of a line (null when none); a bad index raises EListError.
  TLanguageHolder* Holder(int index) const;
  void Delete(int index);
  void Clear() override;

 private:
  void Own(TLanguageHolder* holder);
  void Free(void* object);

  std::unordered_map<const void*, std::unique_ptr<TLanguageHolder>> owned_;
};

// Every language that the platform's locale data knows, by name in
// ascending order, each line holding a TMyLangRecHolder.
VX_EXPORT std::unique_ptr<TListOfAllNamesStringlist> ListOfAllSystemLanguages();

}  // namespace vx
