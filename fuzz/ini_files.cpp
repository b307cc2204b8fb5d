// Settings files: the suite's ini file (YES/NO Booleans, saved as UTF-16LE)
// loaded from any bytes, read the way a tool reads its settings, changed,
// saved and loaded again.
//
// Input: the file's bytes.
//
// Properties: every key listed in a section reads back its listed value;
// the file saved and loaded again holds the same lines, sections and values,
// and a value written before saving reads back after loading.
#include <string>
#include <vector>

#include "fuzz/support/Fuzz_support.h"
#include "platform/StringList.h"
#include "runtime1/files/Inifileu2.h"

namespace {

using namespace vx;

std::vector<std::u16string> LinesOf(const TStringList& list) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

std::vector<std::u16string> Contents(const TMyMemIniFile& ini) {
  TStringList lines;
  ini.GetStrings(lines);
  return LinesOf(lines);
}

// Every section's keys and values, as a tool reads them one by one.
std::vector<std::u16string> Values(const TMyMemIniFile& ini) {
  std::vector<std::u16string> all;
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::u16string& section = sections.Strings(s);
    VX_FUZZ_CHECK(ini.SectionExists(section));
    TStringList keys, values;
    ini.ReadSection(section, keys);
    ini.ReadSectionValues(section, values);
    all.push_back(u"[" + section + u"]");
    for (int k = 0; k < keys.Count(); ++k) {
      const std::u16string& key = keys.Strings(k);
      const std::u16string value = ini.ReadString(section, key, u"\uFFFF absent");
      VX_FUZZ_CHECK(ini.ValueExists(section, key) && value != u"\uFFFF absent");
      ini.ReadInteger(section, key, 0);
      ini.ReadBool(section, key, true);
      all.push_back(key + u"=" + value);
    }
  }
  return all;
}

}  // namespace

VX_FUZZ_TARGET(vx::fuzz::TBudget{}) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string file = vx::fuzz::ScratchFile("settings.ini", bytes);
  std::vector<std::u16string> lines, values;
  {
    TMyMemIniFile ini(file);
    values = Values(ini);
    ini.WriteBool(u"Fuzz", u"Flag", false);
    ini.WriteString(u"Fuzz", u"Text", u"a = b");
    lines = Contents(ini);
    values = Values(ini);
    ini.UpdateFile();
  }
  TMyMemIniFile again(file);
  VX_FUZZ_CHECK(Contents(again) == lines);
  VX_FUZZ_CHECK(Values(again) == values);
  VX_FUZZ_CHECK(!again.ReadBool(u"Fuzz", u"Flag", true));
  VX_FUZZ_CHECK(again.ReadString(u"Fuzz", u"Text", u"") == u"a = b");
}
