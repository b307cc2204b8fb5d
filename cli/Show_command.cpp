/*
 * Prints a saved file. It first tries the file as a stored concordance, then as a result file, and
 * picks the printer for its list kind. Printing goes through a temporary file, so output appears
 * only once the whole list has printed. The concordance is tried first because its loader's error
 * tells two cases apart: a file that is no concordance at all (go on to result files) and a
 * damaged concordance (stop with that error).
 */
#include "cli/Show_command.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "cli/Concordance_file.h"
#include "cli/Corpus_options.h"
#include "cli/Result_files.h"
#include "cli/Tsv_output.h"
#include "cli/Clusters_command.h"
#include "cli/Collocates_command.h"
#include "cli/Keywords_command.h"
#include "cli/Wordlist_command.h"
#include "platform/UString.h"

namespace vx::cli {

const char* const kShowCommandHelp =
    "  show FILE    print a result file saved with --save: \"#kind\", \"#version\"\n"
    "               and \"#setting\" lines, then the list as its command prints it\n";

namespace {

using TBodyShow = void (*)(TStream&, TTsvOutput&);

// A kind with no printer gives null, which RunShow reports as a kind this program does not read.
TBodyShow ShowerOf(list_type kind) {
  switch (kind) {
    case lt_word_list: return ShowWordListBody;
    case lt_keyword_list: return ShowKeywordsBody;
    case lt_collocate_list: return ShowCollocatesBody;
    case lt_concordance_cluster_list: return ShowClustersBody;
    default: return nullptr;
  }
}

// Prints what `print` writes into memory first, so that a damaged file
// prints one error line and nothing else. 0, or 1 after reporting.
int PrintThroughBuffer(const std::u16string& path, const std::function<void(TTsvOutput&)>& print) {
  std::FILE* buffer = std::tmpfile();
  if (buffer == nullptr) {
    ReportError("no room for a temporary file");
    return 1;
  }
  try {
    TTsvOutput out(buffer);
    print(out);
    // A failed flush is turned into an exception so it gets the same one-line report as a damaged
    // file.
    if (!out.Flush()) throw std::runtime_error("the output could not be written");
  } catch (const std::exception& e) {
    // On failure the buffer is discarded, and nothing reaches stdout.
    std::fclose(buffer);
    ReportError(Utf16ToFileName(path) + ": " + e.what());
    return 1;
  }
  std::rewind(buffer);
  char block[1 << 16];
  size_t n;
  bool written = true;
  while ((n = std::fread(block, 1, sizeof block, buffer)) > 0) written = written && std::fwrite(block, 1, n, stdout) == n;
  std::fclose(buffer);
  if (!written || std::fflush(stdout) != 0) {
    ReportError("the output could not be written");
    return 1;
  }
  return 0;
}

// A stored context keeps the text's line ends and TABs; concord prints each
// character below U+0020 as a blank.
std::u16string AsPrinted(std::u16string s) {
  // Every code unit below 0x20 becomes a blank. For example, "a\tb\n" prints as "a b ".
  for (char16_t& c : s)
    if (c < 0x20) c = u' ';
  return s;
}

// A stored concordance: its lines, search words and word count as concord
// prints them.
void ShowConcordance(const TStoredConcordance& c, TTsvOutput& out) {
  out.Raw("#kind").Text(list_type_as_string[lt_concordance_list]).EndLine();
  for (const TStoredConcordance::Line& l : c.lines)
    out.Text(c.texts[static_cast<size_t>(l.text)]).Number(l.position + 1).Text(AsPrinted(l.left)).Text(AsPrinted(l.hit)).Text(AsPrinted(l.right)).EndLine();
  for (const TStoredConcordance::Word& w : c.words) out.Text(w.typed).Number(w.hits).EndLine();
  out.Raw("words").Number(c.settings.run_words_processed).EndLine();
}

}  // namespace

int RunShow(int argc, char** argv) {
  // Takes exactly one argument, and it may not look like an option.
  if (argc != 2 || std::string(argv[1]).rfind("--", 0) == 0) {
    std::fprintf(stderr, "usage: verbex show FILE\n");
    return 2;
  }
  const std::u16string path = FileNameToUtf16(argv[1]);
  TStoredConcordance concordance;
  std::u16string concordanceError;
  if (LoadConcordance(path, concordance, concordanceError))
    return PrintThroughBuffer(path, [&](TTsvOutput& out) { ShowConcordance(concordance, out); });
  // Only the "not a stored concordance" error lets the file be tried as a result file. Any other
  // concordance error ends the run.
  if (!concordanceError.ends_with(kNotAStoredConcordance)) {
    // A concordance's header, then damage; or a file that cannot be read at all.
    ReportError(Utf16ToUtf8(concordanceError));
    return 1;
  }
  TOpenedResultFile file;
  std::string error;
  if (!OpenResultFile(path, file, error)) {
    ReportError(error);
    return 1;
  }
  const TBodyShow show = ShowerOf(file.kind);
  if (show == nullptr) {
    ReportError(Utf16ToFileName(path) + " holds a " + Utf16ToUtf8(list_type_as_string[file.kind]) +
                ", which this program does not read");
    return 1;
  }
  return PrintThroughBuffer(path, [&](TTsvOutput& out) {
    // The #kind and #version lines come from the header; the kind's printer writes the rest.
    out.Raw("#kind").Text(list_type_as_string[file.kind]).EndLine();
    out.Raw("#version").Number(file.header.signature).EndLine();
    show(*file.body, out);
  });
}

}  // namespace vx::cli
