/*
 * Makes the platform's in-memory ini file store Booleans as the words in ident_YES and ident_NO
 * and save as UTF-16LE. ReadBool reads a value back by comparing its first character with the
 * first character of the default's word. SaveABackup copies the file on disk beside itself.
 */
#include "runtime1/files/Inifileu2.h"

#include "platform/Files.h"

namespace vx {

std::u16string ident_YES = u"YES";
std::u16string ident_NO = u"NO";

namespace {

bool SameFirstCharacter(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  return a.front() == b.front();
}

}  // namespace

TMyMemIniFile::TMyMemIniFile(const std::u16string& fileName) : TMemIniFile(fileName) { SetEncoding(teUtf16LE); }

bool TMyMemIniFile::ReadBool(std::u16string_view section, std::u16string_view ident, bool def) const {
  const std::u16string& word = def ? ident_YES : ident_NO;
  // A missing key returns `word` itself, so the first characters match and the default comes back
  // unchanged.
  const bool sameStart = SameFirstCharacter(ReadString(section, ident, word), word);
  return sameStart ? def : !def;
}

void TMyMemIniFile::WriteBool(std::u16string_view section, std::u16string_view ident, bool value) {
  WriteString(section, ident, value ? ident_YES : ident_NO);
}

bool TMyMemIniFile::SaveABackup() const {
  if (FileName().empty() || !FileExists(FileName())) return false;
  CopyFileKeepingDates(FileName(), ChangeFileExt(FileName(), u".BAK"));
  return true;
}

}  // namespace vx
