/*
 * TMemIniFile holds the whole settings file in Data: the lines before the first section, then
 * sections in file order, each with its entries in order. Case-folded maps from names to vector
 * positions make lookups fast. Load reads a TStringList and SetStrings clears and parses it. Reads
 * and writes go through Find and FindOrAdd, and GetStrings rebuilds the lines that UpdateFile
 * saves. Because the maps store positions, each erase from a vector is followed by a full rebuild
 * of the matching map.
 */
#include "platform/IniFile.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "platform/UString.h"

namespace vx {
namespace {

// Expects an already trimmed line; "[]" qualifies and names an empty section.
bool IsSectionHeader(std::u16string_view s) { return s.size() >= 2 && s.front() == u'[' && s.back() == u']'; }

// A line of a section: a key with its value, or (keyed false) a comment or
// other line kept as it was.
struct Entry {
  std::u16string key;
  std::u16string value;
  bool keyed = true;
};

struct Section {
  std::u16string name;
  std::vector<Entry> entries;
  // Only keyed entries are indexed. emplace never replaces an existing mapping, so of duplicate
  // keys the first one wins.
  std::unordered_map<std::u16string, size_t> keys;  // folded key -> first entry with it

  const Entry* Find(std::u16string_view ident) const {
    const auto at = keys.find(FoldCase(ident));
    return at == keys.end() ? nullptr : &entries[at->second];
  }
  void Append(Entry entry) {
    if (entry.keyed) keys.emplace(FoldCase(entry.key), entries.size());
    entries.push_back(std::move(entry));
  }
  // Rebuilds in entry order after an erase shifts positions, so each folded key again maps to its
  // first remaining entry.
  void Reindex() {
    keys.clear();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].keyed) keys.emplace(FoldCase(entries[i].key), i);
  }
};

}  // namespace

struct TMemIniFile::Data {
  std::vector<std::u16string> preamble;  // lines before the first section
  std::vector<Section> sections;
  std::unordered_map<std::u16string, size_t> index;  // folded name -> section

  Section* Find(std::u16string_view name) {
    const auto at = index.find(FoldCase(name));
    return at == index.end() ? nullptr : &sections[at->second];
  }
  // Reuses the non-const lookup, which does not modify anything.
  const Section* Find(std::u16string_view name) const { return const_cast<Data*>(this)->Find(name); }

  // A section header met twice continues the first section.
  Section& FindOrAdd(std::u16string_view name) {
    // Adding a section can reallocate the vector, so a Section reference stays valid only until
    // the next new section.
    if (Section* found = Find(name)) return *found;
    index.emplace(FoldCase(name), sections.size());
    sections.push_back(Section{std::u16string(name), {}, {}});
    return sections.back();
  }

  void Erase(std::u16string_view name) {
    const auto at = index.find(FoldCase(name));
    if (at == index.end()) return;
    // Removing a section shifts every later position, so the whole map is rebuilt.
    sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(at->second));
    index.clear();
    for (size_t i = 0; i < sections.size(); ++i) index.emplace(FoldCase(sections[i].name), i);
  }

  // Lines are classified by their trimmed form, but preamble lines are kept exactly as read. A
  // keyed line has an "=" and does not begin with ";", and it is split at the first "=": "  Path =
  // C:\x=y  " gives key "Path" and value "C:\x=y". Blank lines inside sections are dropped because
  // GetStrings writes one after each section.
  void Parse(const TStringList& lines) {
    Section* current = nullptr;
    for (int i = 0; i < lines.Count(); ++i) {
      const std::u16string_view s = TrimView(lines[i]);
      if (IsSectionHeader(s)) {
        current = &FindOrAdd(TrimView(s.substr(1, s.size() - 2)));
      } else if (!current) {
        preamble.push_back(lines[i]);
      } else if (s.empty()) {
        continue;  // one blank line is written after each section
      } else if (const size_t eq = s.find(u'='); eq != std::u16string_view::npos && s.front() != u';') {
        current->Append({std::u16string(TrimView(s.substr(0, eq))), std::u16string(TrimView(s.substr(eq + 1))), true});
      } else {
        current->Append({{}, std::u16string(s), false});
      }
    }
  }
};

TMemIniFile::TMemIniFile(const std::u16string& fileName) : fileName_(fileName), data_(std::make_unique<Data>()) {
  // true: the encoding is detected from the file and stored for later saves.
  Load(true);
}

TMemIniFile::TMemIniFile(const std::u16string& fileName, TTextEncoding encoding)
    : fileName_(fileName), encoding_(encoding), data_(std::make_unique<Data>()) {
  Load(false);
}

TMemIniFile::~TMemIniFile() = default;

// An empty name or a path that is not a regular file leaves the data empty and the encoding
// unchanged. The error_code overload keeps is_regular_file from throwing.
void TMemIniFile::Load(bool detect) {
  std::error_code error;
  if (fileName_.empty() || !std::filesystem::is_regular_file(Utf16ToFileName(fileName_), error)) return;
  TStringList lines;
  if (detect) {
    lines.LoadFromFile(fileName_);
    encoding_ = lines.Encoding();
  } else {
    lines.LoadFromFile(fileName_, encoding_);
  }
  SetStrings(lines);
}

std::u16string TMemIniFile::ReadString(std::u16string_view section, std::u16string_view ident,
                                       std::u16string_view def) const {
  const Section* s = data_->Find(section);
  const Entry* e = s ? s->Find(ident) : nullptr;
  return std::u16string(e ? std::u16string_view(e->value) : def);
}

// An existing key keeps its stored spelling and position, and only the first of any duplicates is
// changed. A new key goes at the end of its section, and a new section at the end of the file.
void TMemIniFile::WriteString(std::u16string_view section, std::u16string_view ident, std::u16string_view value) {
  Section& s = data_->FindOrAdd(section);
  const auto at = s.keys.find(FoldCase(ident));
  if (at != s.keys.end()) {
    s.entries[at->second].value = std::u16string(value);
  } else {
    s.Append({std::u16string(ident), std::u16string(value), true});
  }
}

int32_t TMemIniFile::ReadInteger(std::u16string_view section, std::u16string_view ident, int32_t def) const {
  // Absent keys read as "", which StrToIntDef turns into def, as it does values that overflow
  // int32 such as 99999999999.
  return StrToIntDef(ReadString(section, ident, u""), def);
}

void TMemIniFile::WriteInteger(std::u16string_view section, std::u16string_view ident, int32_t value) {
  WriteString(section, ident, IntToStr(value));
}

bool TMemIniFile::ReadBool(std::u16string_view section, std::u16string_view ident, bool def) const {
  // The default is passed as 1 or 0 so that a value that is not a number yields def unchanged.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(std::u16string_view section, std::u16string_view ident, bool value) {
  WriteString(section, ident, value ? u"1" : u"0");
}

void TMemIniFile::ReadSection(std::u16string_view section, TStringList& strings) const {
  // The list is cleared even when the section is missing, so the caller gets an empty list.
  strings.Clear();
  if (const Section* s = data_->Find(section))
    for (const Entry& e : s->entries)
      if (e.keyed) strings.Add(e.key);
}

void TMemIniFile::ReadSections(TStringList& strings) const {
  strings.Clear();
  for (const Section& s : data_->sections) strings.Add(s.name);
}

void TMemIniFile::ReadSectionValues(std::u16string_view section, TStringList& strings) const {
  strings.Clear();
  if (const Section* s = data_->Find(section))
    for (const Entry& e : s->entries)
      if (e.keyed) strings.Add(e.key + u"=" + e.value);
}

void TMemIniFile::EraseSection(std::u16string_view section) { data_->Erase(section); }

// Removes the first entry whose key folds alike. With k=1, j=2, K=3, deleting "K" erases k=1, and
// after reindexing "k" reads 3.
void TMemIniFile::DeleteKey(std::u16string_view section, std::u16string_view ident) {
  Section* s = data_->Find(section);
  if (!s) return;
  const auto at = s->keys.find(FoldCase(ident));
  if (at == s->keys.end()) return;
  s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(at->second));
  s->Reindex();
}

bool TMemIniFile::SectionExists(std::u16string_view section) const { return data_->Find(section) != nullptr; }

bool TMemIniFile::ValueExists(std::u16string_view section, std::u16string_view ident) const {
  const Section* s = data_->Find(section);
  return s && s->Find(ident);
}

void TMemIniFile::UpdateFile() {
  TStringList lines;
  GetStrings(lines);
  // Saves in whatever encoding_ holds now, including one changed through SetEncoding after
  // loading.
  lines.SaveToFile(fileName_, encoding_);
}

// Resets the preamble, the sections and both maps. The file name and encoding are kept.
void TMemIniFile::Clear() { *data_ = Data(); }

void TMemIniFile::GetStrings(TStringList& lines) const {
  lines.Clear();
  for (const std::u16string& line : data_->preamble) lines.Add(line);
  for (const Section& s : data_->sections) {
    lines.Add(u"[" + s.name + u"]");
    // Keyed entries are written as key=value with no spaces; other lines as their trimmed text.
    for (const Entry& e : s.entries) lines.Add(e.keyed ? e.key + u"=" + e.value : e.value);
    lines.Add(u"");
  }
}

void TMemIniFile::SetStrings(const TStringList& lines) {
  Clear();
  data_->Parse(lines);
}

// Without reload the contents stay and the next UpdateFile writes them to the new name. With
// reload, an existing file replaces them and sets the encoding by detection; a missing file leaves
// them empty and keeps the old encoding.
void TMemIniFile::Rename(const std::u16string& fileName, bool reload) {
  fileName_ = fileName;
  if (reload) {
    Clear();
    Load(true);
  }
}

}  // namespace vx
