#include "cli/view/Stored_concordance.h"

#include <algorithm>

#include "runtime1/definitions/Wdef.h"

namespace vx::view {

namespace {

// A stored context keeps the text's line ends and TABs; a row of the list is
// one line of TAB-separated columns, so, as `verbex concord` does when it
// prints, each control character shows as a space (one unit for one, so the
// hit stays where it was).
std::u16string OneLine(std::u16string text) {
  std::replace_if(text.begin(), text.end(), [](char16_t c) { return c < 0x20; }, u' ');
  return text;
}

}  // namespace

bool HasStoredConcordanceHeader(const std::u16string& path) {
  TVXStored_File_rec rec;
  rec.filename = path;
  return IsAVerbex32BitFileForTool(rec, tt_concord);
}

TConcordance RowsOfStoredConcordance(const cli::TStoredConcordance& stored) {
  TConcordance c;
  c.rows.reserve(stored.lines.size());
  // The loader has checked that every line's text index is in range.
  for (const cli::TStoredConcordance::Line& l : stored.lines)
    c.rows.push_back({OneLine(stored.texts[static_cast<size_t>(l.text)]), l.position + 1, OneLine(l.left),
                      OneLine(l.hit), OneLine(l.right)});
  for (const cli::TStoredConcordance::Word& w : stored.words) c.words.push_back({w.typed, w.hits});
  c.totalWords = stored.settings.run_words_processed;
  return c;
}

bool ReadConcordanceFile(const std::u16string& path, TConcordance& out, std::u16string& error) {
  // Another kind of stored file of the concordancer is refused by the loader.
  if (!HasStoredConcordanceHeader(path)) return ReadConcordanceOutput(path, out, error);
  cli::TStoredConcordance stored;
  if (!cli::LoadConcordance(path, stored, error)) return false;
  out = RowsOfStoredConcordance(stored);
  return true;
}

}  // namespace vx::view
