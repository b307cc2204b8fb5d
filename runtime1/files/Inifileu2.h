#pragma once
// The suite's settings file: the in-memory ini file with Booleans stored as
// the words "YES" and "NO", always saved as UTF-16LE with a byte-order mark,
// and able to leave a backup copy of itself.
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/IniFile.h"

namespace vx {

// The stored forms of true and false.
extern VX_EXPORT std::u16string ident_YES;  // "YES"
extern VX_EXPORT std::u16string ident_NO;   // "NO"

class VX_EXPORT TMyMemIniFile : public TMemIniFile {
 public:
  // Loads the file (empty when missing) whatever its encoding; saves are UTF-16LE.
  explicit TMyMemIniFile(const std::u16string& fileName);

  // Only the first character of the stored value counts, case-sensitively:
  // with default true, anything not starting like ident_YES is false; with
  // default false, anything not starting like ident_NO is true. A key present
  // with an empty value therefore reads as the opposite of the default.
  bool ReadBool(std::u16string_view section, std::u16string_view ident, bool def) const override;
  void WriteBool(std::u16string_view section, std::u16string_view ident, bool value) override;

  // Copies the settings file to the same name with the extension ".BAK",
  // replacing an earlier backup. True when the file existed (whether or not
  // the copy succeeded).
  bool SaveABackup() const;
};

}  // namespace vx
