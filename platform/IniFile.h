#pragma once
// The in-memory settings file: sections of name=value lines, read from the
// file when created and written back only when UpdateFile is called.
//
// Section and key names match without regard to case. Order is kept: lines
// before the first section, sections, keys and comment lines are written back
// where they were. Names and values are trimmed of blanks when read from the
// file; a value may itself contain "=" (the line is split at the first one).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/StringList.h"
#include "platform/TextEncoding.h"

namespace vx {

class VX_EXPORT TMemIniFile {
 public:
  // Loads the file when it exists, decoding it by its byte-order mark (no
  // mark: the system ANSI code page); later saves use the encoding found.
  explicit TMemIniFile(const std::u16string& fileName);
  // Loads the file as `encoding` and saves in it.
  TMemIniFile(const std::u16string& fileName, TTextEncoding encoding);
  virtual ~TMemIniFile();
  TMemIniFile(const TMemIniFile&) = delete;
  TMemIniFile& operator=(const TMemIniFile&) = delete;

  const std::u16string& FileName() const { return fileName_; }
  TTextEncoding Encoding() const { return encoding_; }
  void SetEncoding(TTextEncoding encoding) { encoding_ = encoding; }

  // The value of the key, empty when present without a value; `def` when absent.
  std::u16string ReadString(std::u16string_view section, std::u16string_view ident,
                            std::u16string_view def) const;
  // Sets the key, appending the section and the key when they are new.
  void WriteString(std::u16string_view section, std::u16string_view ident, std::u16string_view value);
  // Decimal, or hexadecimal after "$" or "0x"; `def` when absent or not a number.
  int32_t ReadInteger(std::u16string_view section, std::u16string_view ident, int32_t def) const;
  void WriteInteger(std::u16string_view section, std::u16string_view ident, int32_t value);
  // Stored as "1" and "0"; any integer other than 0 reads as true, anything
  // that is not an integer as `def`.
  virtual bool ReadBool(std::u16string_view section, std::u16string_view ident, bool def) const;
  virtual void WriteBool(std::u16string_view section, std::u16string_view ident, bool value);

  // Each replaces the contents of `strings`: the keys of a section, the
  // section names, or the section's lines as name=value.
  void ReadSection(std::u16string_view section, TStringList& strings) const;
  void ReadSections(TStringList& strings) const;
  void ReadSectionValues(std::u16string_view section, TStringList& strings) const;

  void EraseSection(std::u16string_view section);
  void DeleteKey(std::u16string_view section, std::u16string_view ident);
  bool SectionExists(std::u16string_view section) const;
  bool ValueExists(std::u16string_view section, std::u16string_view ident) const;

  // Writes everything to the file in Encoding() (UTF byte-order mark
  // included); raises EFileError or EStreamError when it cannot.
  void UpdateFile();
  // Forgets every line.
  void Clear();
  // The file's lines as they would be written, and their replacement.
  void GetStrings(TStringList& lines) const;
  void SetStrings(const TStringList& lines);
  // Points at another file, loading it when `reload`.
  void Rename(const std::u16string& fileName, bool reload);

 private:
  struct Data;
  void Load(bool detect);

  std::u16string fileName_;
  TTextEncoding encoding_ = teAnsi;
  std::unique_ptr<Data> data_;
};

}  // namespace vx
