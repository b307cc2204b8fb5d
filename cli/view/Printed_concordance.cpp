/*
 * Reads the TAB-separated text that `verbex concord` printed back into a TConcordance. The bytes
 * are cut into lines, and Split cuts each line into fields. Five fields make a hit row and two
 * make a search-word count. The last count must be "words" and becomes the total word count. Each
 * failure goes through Fail, which puts the 1-based line number into the message, and
 * ReadConcordanceOutput then adds the path in front.
 */
#include "cli/view/Printed_concordance.h"

#include <algorithm>
#include <charconv>

#include "platform/Files.h"
#include "platform/UString.h"

namespace vx::view {

namespace {

// An empty line yields one empty field and "a\t" yields "a" plus an empty field, so the field
// count is always the number of TABs plus one.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Accepts only a whole, non-empty run of decimal digits that fits in int64_t: "12x", "+4", "-4"
// and a twenty-digit number all return false.
bool ReadCount(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}

// Returns false so that a check can end the parse with a single `return Fail(...)`.
bool Fail(std::u16string& error, size_t line, std::u16string_view what) {
  error = u"line " + IntToStr(static_cast<long long>(line)) + u": " + std::u16string(what);
  return false;
}

}  // namespace

// Keeps the first appearance of each name by searching the list built so far, so the cost grows
// with rows times distinct files.
std::vector<std::u16string> TConcordance::Files() const {
  std::vector<std::u16string> files;
  for (const TConcordanceRow& row : rows)
    if (std::find(files.begin(), files.end(), row.file) == files.end()) files.push_back(row.file);
  return files;
}

bool ParseConcordanceOutput(std::string_view bytes, TConcordance& out, std::u16string& error) {
  // Everything is filled here and moved into out only at the end, so out is left as it was on any
  // failure.
  TConcordance read;
  std::vector<TSearchWordCount> counts;
  size_t number = 0;
  while (!bytes.empty()) {
    ++number;
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Output saved on another system may end its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Without a final newline, the last line takes the rest of the bytes. A final newline ends the
    // loop with no empty line after it, while a blank line elsewhere has one field and fails.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    const std::vector<std::string_view> fields = Split(line);
    if (fields.size() == 5) {
      // All hit rows must come before the first count line.
      if (!counts.empty()) return Fail(error, number, u"a hit after the counts");
      TConcordanceRow row;
      // Position 0 is refused because positions are 1-based.
      if (!ReadCount(fields[1], row.position) || row.position == 0)
        return Fail(error, number, u"the position is not a number");
      row.file = FileNameToUtf16(fields[0]);
      row.left = Utf8ToUtf16(fields[2]);
      row.hit = Utf8ToUtf16(fields[3]);
      row.right = Utf8ToUtf16(fields[4]);
      if (row.hit.empty()) return Fail(error, number, u"the hit is empty");
      read.rows.push_back(std::move(row));
    } else if (fields.size() == 2) {
      int64_t count = 0;
      if (!ReadCount(fields[1], count)) return Fail(error, number, u"the count is not a number");
      counts.push_back({Utf8ToUtf16(fields[0]), count});
    } else {
      return Fail(error, number, u"not a line of verbex concord output");
    }
  }
  // The last count is the texts' word count; a search word may be "words" too.
  if (counts.empty() || counts.back().typed != u"words")
    return Fail(error, number, u"the closing \"words\" line is missing");
  // For example, "words\t1\nwords\t5" gives a total of 5 and one search word "words" with 1 hit.
  read.totalWords = counts.back().hits;
  counts.pop_back();
  read.words = std::move(counts);
  out = std::move(read);
  return true;
}

bool ReadConcordanceOutput(const std::u16string& path, TConcordance& out, std::u16string& error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, kMaxConcordanceBytes)) {
    error = u"cannot read " + path;
    return false;
  }
  if (!ParseConcordanceOutput(bytes, out, error)) {
    // The parse message already names the line, so the result reads "path: line N: what".
    error = path + u": " + error;
    return false;
  }
  return true;
}

}  // namespace vx::view
