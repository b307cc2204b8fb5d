#include "cli/Show_command.h"

#include <cstdio>
#include <exception>
#include <string>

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

TBodyShow ShowerOf(list_type kind) {
  switch (kind) {
    case lt_word_list: return ShowWordListBody;
    case lt_keyword_list: return ShowKeywordsBody;
    case lt_collocate_list: return ShowCollocatesBody;
    case lt_concordance_cluster_list: return ShowClustersBody;
    default: return nullptr;
  }
}

}  // namespace

int RunShow(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).rfind("--", 0) == 0) {
    std::fprintf(stderr, "usage: verbex show FILE\n");
    return 2;
  }
  const std::u16string path = FileNameToUtf16(argv[1]);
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
  // Printed into memory first, so that a damaged file prints one error line and nothing else.
  std::FILE* buffer = std::tmpfile();
  if (buffer == nullptr) {
    ReportError("no room for a temporary file");
    return 1;
  }
  try {
    TTsvOutput out(buffer);
    out.Raw("#kind").Text(list_type_as_string[file.kind]).EndLine();
    out.Raw("#version").Number(file.header.signature).EndLine();
    show(*file.body, out);
    if (!out.Flush()) throw std::runtime_error("the output could not be written");
  } catch (const std::exception& e) {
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

}  // namespace vx::cli
