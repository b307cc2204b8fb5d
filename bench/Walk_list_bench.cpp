// The timed process of bench/walk_vs_find.py, which runs it against its
// peers as whole processes on the same input in one run:
//
//   Walk_list_bench walk ROOT MASKS   the folder walker (every subfolder, the
//                                     masks, archives looked into as the
//                                     example host does) printing the full
//                                     name of each file found; peer:
//                                     find ROOT -iname MASK
//   Walk_list_bench zip ARCHIVE       the members of a zip archive, one name
//                                     a line; peer: unzip -Z1 ARCHIVE
//
// Both print with one write at the end, as their peers' buffered output does.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/UString.h"
#include "platform/Zip.h"
#include "runtime1/files/Perusedir.h"

namespace {

int Walk(const std::u16string& root, const std::u16string& masks, std::string& out) {
  vx::TPeruseDir walker(masks, u"*", masks, u"", u"", true, true, false, false, false);
  vx::TMySearchRecList list;
  auto take = [&](const std::u16string& folder) {
    list.Clear();
    walker.HandleAllFilesIn(folder, &list);
    const std::u16string base = vx::IncludeTrailingPathDelimiter(folder);
    for (int i = 0; i < list.Count(); ++i) {
      const vx::TMySearchRec rec = list.GetAMySearchRec(i);
      out += vx::Utf16ToFileName(rec.Number_Within_Zip > 0 ? rec.ShortName : base + rec.ShortName);
      out += '\n';
    }
  };
  walker.OnFoundDir = take;
  take(root);
  walker.ProcessAllSubDirectories(root);
  return 0;
}

int ListZip(const std::u16string& archive, std::string& out) {
  vx::TZipArchive zip;
  if (!zip.Open(archive, vx::TZipArchive::zo_listing)) {
    std::fprintf(stderr, "%s\n", vx::Utf16ToUtf8(zip.ErrorMessage()).c_str());
    return 1;
  }
  for (int n = 1; n <= zip.Count(); ++n) {
    vx::AppendUtf16ToUtf8(zip.Member(n)->Name, out);
    out += '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int status = 2;
  if (argc == 4 && std::strcmp(argv[1], "walk") == 0) {
    status = Walk(vx::FileNameToUtf16(argv[2]), vx::FileNameToUtf16(argv[3]), out);
  } else if (argc == 3 && std::strcmp(argv[1], "zip") == 0) {
    status = ListZip(vx::FileNameToUtf16(argv[2]), out);
  } else {
    std::fprintf(stderr, "usage: Walk_list_bench walk ROOT MASKS | zip ARCHIVE\n");
  }
  if (!out.empty() && std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) return 1;
  return status;
}
