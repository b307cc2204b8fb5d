#include "runtime2/Help_file_includes.h"

#include <string_view>

#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/UString.h"
#include "runtime1/files/Wingenok.h"

namespace vx {

namespace {

// The topic number after the line's first "=" and any blanks (U+0020 only);
// false when there is none or its digits do not read as a number.
bool TopicOfLine(std::u16string_view line, int32_t& topic) {
  size_t at = line.find(u'=');
  if (at == std::u16string_view::npos) return false;
  ++at;
  while (at < line.size() && line[at] == u' ') ++at;
  size_t end = at;
  while (end < line.size() && IsADigitChar(line[end])) ++end;
  return end > at && TryStrToInt(line.substr(at, end - at), topic);
}

// The line's leading run of characters above U+0020.
std::u16string NameOfLine(std::u16string_view line) {
  size_t end = 0;
  while (end < line.size() && line[end] > u' ') ++end;
  return std::u16string(line.substr(0, end));
}

}  // namespace

std::u16string NameFromNumber(int32_t number, const std::u16string& fileName) {
  TStringList lines;
  lines.LoadFromFile(fileName);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::u16string_view line = TrimView(lines[i]);
    int32_t topic = 0;
    if (TopicOfLine(line, topic) && topic == number) return NameOfLine(line);
  }
  return {};
}

}  // namespace vx
