/*
 * Turns a list kind named on the command line into one TAB-separated line per column of that
 * kind's standard column table. RunHeadings reads --help-map and one kind, and ParseListKind
 * resolves the kind from a number or a stored label. HeadingLines then builds the lines through
 * ColumnLine, whose helpers map enum fields to words. Headings and hints are looked up by each
 * column's localization number. The help map is read only while lines are built, so its errors
 * arrive as exceptions that RunHeadings turns into status 1.
 */
#include "cli/Headings_command.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/Exception.h"
#include "platform/UString.h"
#include "runtime2/Base_heading_consts.h"
#include "runtime2/Base_headingsu.h"
#include "runtime2/Help_file_includes.h"
#include "runtime2/My_xml.h"

namespace vx::cli {

const char* const kHeadingsCommandHelp =
    "  headings [--help-map FILE] KIND\n"
    "      the standard columns of a list kind (its number 0-42 or its stored\n"
    "      label, such as \"Concordance32\"): one line per column of index,\n"
    "      heading number, heading, hint, data, decimals, minimum, width,\n"
    "      editable, help topic, alignment, output case, flags and XML name,\n"
    "      TAB-separated; with a help-map file, the help topic's name last\n";

namespace {

// Only spaces are trimmed; a tab at either end stays and makes a label comparison fail.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Case is folded for ASCII letters only, by adding 32 to A-Z, so "WORD LIST32" equals "Word
// List32" while every other byte must match exactly.
bool SameAsciiText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string DataOf(const grid_head_type32& g) {
  // A column that is not numerical reads as text even when its percent flag is set.
  if (!g.numerical) return "text";
  return g.percent_data ? "percent" : "number";
}

std::string AlignmentOf(const grid_head_type32& g) {
  // Any alignment not listed here prints as "other".
  switch (g.alignment) {
    case right_aligned: return "right";
    case conc_aligned: return "concordance";
    case plotting_aligned: return "plot";
    case default_aligned: return "default";
    default: return "other";
  }
}

std::string OutputCaseOf(const grid_head_type32& g) {
  // Every output case other than the three listed prints as "title".
  switch (g.output_case) {
    case as_it_comes_output: return "as-is";
    case lower_case_output: return "lower";
    case upper_case_output: return "upper";
    default: return "title";
  }
}

std::string FlagsOf(const grid_head_type32& g) {
  std::string flags;
  // Flags are joined by commas: both set gives "wrap,case-change", and neither gives an empty
  // field.
  if (g.wordwrap) flags = "wrap";
  if (g.allow_case_change) flags += flags.empty() ? "case-change" : ",case-change";
  return flags;
}

// The shortest decimal form that reads back as the same single.
std::string FloatText(float x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string ColumnLine(const grid_head_type32& g, const std::u16string* helpMap) {
  // The heading text is looked up once and feeds both its own field and the XML name.
  const std::u16string heading = WideHStringFromN(g.localization_number);
  std::string line;
  // A TAB goes before every field but the first. The first field is a number and never empty, so
  // later empty fields still get their TAB and the column count stays fixed.
  const auto field = [&line](const std::string& text) {
    if (!line.empty()) line += '\t';
    line += text;
  };
  field(std::to_string(g.original_column));
  field(std::to_string(g.localization_number));
  field(Utf16ToUtf8(heading));
  // The hint is the string whose number is the heading's number plus kHintNumberOffset.
  field(Utf16ToUtf8(WideHStringFromN(g.localization_number + kHintNumberOffset)));
  field(DataOf(g));
  field(std::to_string(g.decimals));
  field(FloatText(g.minimum));
  field(std::to_string(g.pixel_width96));
  field(g.editable == tanto_faz ? "yes" : "no");
  field(std::to_string(g.HelpContext));
  field(AlignmentOf(g));
  field(OutputCaseOf(g));
  field(FlagsOf(g));
  field(Utf16ToUtf8(LegalXMLElementTypeNamefromString(heading)));
  // Topic 0 is no topic.
  if (helpMap != nullptr) field(g.HelpContext == 0 ? "" : Utf16ToUtf8(NameFromNumber(g.HelpContext, *helpMap)));
  return line + "\n";
}

// Status 2 is the bad-usage status that RunHeadings documents.
int Usage(const char* message) {
  std::fprintf(stderr, "verbex: %s\nusage: verbex headings [--help-map FILE] KIND\n", message);
  return 2;
}

}  // namespace

std::optional<list_type> ParseListKind(std::string_view text) {
  text = TrimBlanks(text);
  int value = -1;
  // Text that is a whole decimal number is taken as the kind's value. "-1" and "43" parse as
  // numbers and are rejected outright, without trying the labels.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
    if (value >= 0 && value < kListTypeCount) return static_cast<list_type>(value);
    return std::nullopt;
  }
  // Other text is compared with each stored label, first in full and then without a final "32":
  // "concordance" matches "Concordance32" on the second try.
  for (int n = 0; n < kListTypeCount; ++n) {
    std::string_view label = TrimBlanks(list_signature32[n]);
    // Blank labels are skipped, so empty text never matches one.
    if (label.empty()) continue;
    if (SameAsciiText(text, label)) return static_cast<list_type>(n);
    if (label.ends_with("32")) label.remove_suffix(2);
    if (SameAsciiText(text, label)) return static_cast<list_type>(n);
  }
  return std::nullopt;
}

std::string HeadingLines(list_type kind, const std::u16string* helpMap) {
  std::string out;
  // A kind with no standard columns yields an empty string.
  for (const grid_head_type32& g : StandardColumnsOf(kind)) out += ColumnLine(g, helpMap);
  return out;
}

int RunHeadings(int argc, char** argv) {
  std::optional<std::u16string> helpMap;
  const char* kindText = nullptr;
  // --help-map may come before or after the kind; given twice, the later file wins.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help-map") == 0) {
      if (++i == argc) return Usage("--help-map needs a file");
      helpMap = FileNameToUtf16(argv[i]);
    } else if (kindText == nullptr) {
      kindText = argv[i];
    } else {
      return Usage("headings takes one list kind");
    }
  }
  if (kindText == nullptr) return Usage("headings needs a list kind");
  const std::optional<list_type> kind = ParseListKind(kindText);
  if (!kind) {
    std::fprintf(stderr, "verbex: '%s' is no list kind (0-42 or a stored label)\n", kindText);
    return 2;
  }
  // This check comes before HeadingLines, so a kind without columns gets status 1 without the help
  // map ever being read.
  if (StandardColumnsOf(*kind).empty()) {
    std::fprintf(stderr, "verbex: list kind %d has no standard columns\n", static_cast<int>(*kind));
    return 1;
  }
  // All lines are built before anything is written, so a help-map failure leaves standard output
  // empty.
  try {
    const std::string lines = HeadingLines(*kind, helpMap ? &*helpMap : nullptr);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
  } catch (const Exception& e) {
    std::fprintf(stderr, "verbex: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace vx::cli
