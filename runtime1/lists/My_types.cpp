/*
 * Maps each tool value to a display name and a program file name, builds version texts from the
 * major version, and recognises the running tool from the executable's name. Tool_Name is the only
 * source of names: GetShortToolFilename derives file names from it, GetFullToolFilename puts the
 * executable's folder in front, and ToolFromProgramName tries every tool value against those file
 * names. The downloads address is one function-local string that the help address reads and the
 * setter replaces.
 */
#include "runtime1/lists/My_types.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/UString.h"

namespace vx {

namespace {

// A function-local static, so the getter, the setter and VerbexHelpURL all share one string, which
// is built on first use.
std::u16string& DownloadsAddress() {
  static std::u16string address = u"https://www.verbex.example/downloads/version";
  return address;
}

}  // namespace

// A float's significand holds 24 bits, so larger values round, e.g. 16777217 becomes 16777216.
float CardinalToSingle(uint32_t c) { return static_cast<float>(c); }

float IntToSingle(int32_t i) { return static_cast<float>(i); }

std::u16string CurrentVXMajorVersion100Str() { return IntToStr(CurrentVXMajorVersion) + u".0.0.100"; }

std::u16string VerbexControllerCaption() {
  // Width 4 pads "7.0" to " 7.0", so the blank between the words and the number comes from the
  // format.
  return u"Verbex Tools" + Format(u"%4.1f", {static_cast<double>(CurrentVXMajorVersion)});
}

std::u16string VerbexDownloadsAddress() { return DownloadsAddress(); }

void SetVerbexDownloadsAddress(std::u16string_view address) { DownloadsAddress() = address; }

std::u16string VerbexHelpURL() { return DownloadsAddress() + IntToStr(CurrentVXMajorVersion) + u"/HTML/"; }

std::u16string Tool_Name(tool_type t) {
  switch (t) {
    case tt_wordlist: return u"WordList";
    case tt_concord: return u"Concord";
    case tt_keywords: return u"KeyWords";
    case tt_chargrams: return u"CharGrams";
    case tt_controller: return u"Controller";
    case tt_file_tools: return u"File Tools";
    case tt_concgram: return u"Concgram";
    case tt_sampler: return u"Sampler";
    case tt_text_converter: return u"Text Converter";
    case tt_viewer: return u"Viewer Aligner";
    case tt_corpus_builder: return u"Corpus Builder";
    case tt_text_cleaner: return u"Text Cleaner";
    case tt_text_sorter: return u"Text Sorter";
    // The only name that carries the major version, written with %d.
    case tt_api_library: return Format(u"Verbex%d API", {CurrentVXMajorVersion});
    case tt_web_fetcher: return u"Web Fetcher";
    case tt_index_maker: return u"Index Maker";
    case tt_text_compare: return u"Text Compare";
    // Values 5, 10, 12, 20 and 21, and anything out of range, end here; the empty name then
    // empties every derived file name too.
    default: return {};
  }
}

std::u16string GetShortToolFilename(tool_type t) {
  std::u16string name = Tool_Name(t);
  // Without this early return an unnamed tool would still get a version and an extension, and
  // ToolFromProgramName could match it.
  if (name.empty()) return name;
  for (char16_t& c : name) {
    if (c == u' ') c = u'_';
  }
  // E.g. "File Tools" becomes "File_Tools7.exe".
  return name + IntToStr(CurrentVXMajorVersion) + (t == tt_api_library ? u".dll" : u".exe");
}

std::u16string GetFullToolFilename(tool_type t) {
  return ExtractFilePath(ExecutableFileName()) + GetShortToolFilename(t);
}

tool_type ToolFromProgramName(std::u16string_view programName) {
  // Values are tried in order, so the lowest matching tool wins.
  for (int i = 0; i < kToolTypeCount; ++i) {
    const auto t = static_cast<tool_type>(i);
    const std::u16string file = GetShortToolFilename(t);
    if (file.empty()) continue;
    // The second test compares against the file name with its extension removed, e.g. "WordList7".
    if (SameTextAscii(programName, file) || SameTextAscii(programName, ChangeFileExt(file, u""))) return t;
  }
  return tt_no_tool;
}

// Only the file name part is compared, so the folder the program runs from does not change the
// result.
void SetCurrentTool() { current_tool_var = ToolFromProgramName(ExtractFileName(ExecutableFileName())); }

}  // namespace vx
