#include "cli/Text_inputs.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/MemoryStream.h"
#include "platform/UString.h"
#include "platform/Zip.h"
#include "runtime1/files/Perusedir.h"
#include "runtime1/files/Zip_utils.h"
#include "runtime1/text/Widemasks.h"

namespace vx::cli {

namespace {

// One found text and where it sorts: by file (the archive for a member),
// then by member number.
struct TFound {
  std::u16string sortName;
  int number = 0;
  std::u16string name;
};

class TGatherer {
 public:
  TGatherer(const TInputOptions& options, const TInputReport& report)
      : walker_(options.masks, u"*", options.masks, options.exclude, u"", true, true, false, false, options.hidden),
        recurse_(options.recurse),
        hidden_(options.hidden),
        report_(report) {
    BuildAMask(exclude_, options.exclude);
    walker_.SetWalkHiddenFolders(options.hidden);
    // An archive left out by name may be damaged or too large: no matter.
    walker_.OnZipProblem = [this](void*) {
      if (!Excluded(ExtractFileName(walker_.LastProblemFile()))) Report(walker_.LastZipProblem());
    };
    walker_.OnFolderProblem = [this](const std::u16string&) { Report(walker_.LastZipProblem()); };
    walker_.OnCheckFileAcceptable = [this](TMySearchRec rec, bool inZip) { return Acceptable(rec, inZip); };
    walker_.OnFoundDir = [this](const std::u16string& folder) { Folder(folder); };
  }

  bool ok() const { return ok_; }

  void Input(const std::u16string& input, std::vector<std::u16string>& texts) {
    found_.clear();
    if (DirectoryExists(input)) {
      Folder(input);
      if (recurse_) walker_.ProcessAllSubDirectories(input);
    } else if (RegularFileExists(input) && IsAZipFile(input)) {
      TMySearchRecList list;
      walker_.AddAZip(&list, ExtractFilePath(input), ExtractFileName(input));
      Take(list, u"");
    } else if (RegularFileExists(input)) {
      found_.push_back({input, 0, input});
    } else {
      Report(input);
    }
    std::sort(found_.begin(), found_.end(), [](const TFound& a, const TFound& b) {
      return a.sortName != b.sortName ? a.sortName < b.sortName : a.number < b.number;
    });
    for (TFound& f : found_) texts.push_back(std::move(f.name));
  }

 private:
  void Report(const std::u16string& line) {
    ok_ = false;
    if (report_) report_(u"cannot read " + line);
  }

  // The exclusions apply to a file's name, and to a member's name and its
  // archive's; a member in a folder whose name begins with "." is as hidden
  // as a file there.
  bool Acceptable(const TMySearchRec& rec, bool inZip) const {
    if (!inZip) return !Excluded(ExtractFileName(rec.ShortName));
    const std::u16string archive = ZipFileFullFileName(rec.ShortName);
    const std::u16string member = ZipFileWantedFileNameWithin(rec.ShortName);
    if (!hidden_ && HasHiddenPart(member)) return false;
    return !Excluded(ExtractFileName(member)) && !Excluded(ExtractFileName(archive));
  }

  bool Excluded(const std::u16string& name) const { return !exclude_.empty() && WhereInAMask(name, exclude_) >= 0; }

  static bool HasHiddenPart(std::u16string_view path) {
    for (size_t i = 0; i < path.size(); ++i)
      if (path[i] == u'.' && (i == 0 || IsPathDelimiterChar(path[i - 1]))) return true;
    return false;
  }

  void Folder(const std::u16string& folder) {
    TMySearchRecList list;
    walker_.HandleAllFilesIn(folder, &list);
    Take(list, IncludeTrailingPathDelimiter(folder));
  }

  // A plain file's record holds its bare name; a member's, its archive's path.
  void Take(const TMySearchRecList& list, const std::u16string& folder) {
    for (int i = 0; i < list.Count(); ++i) {
      const TMySearchRec rec = list.GetAMySearchRec(i);
      if (rec.Number_Within_Zip > 0) {
        found_.push_back({ZipFileFullFileName(rec.ShortName), rec.Number_Within_Zip, rec.ShortName});
      } else {
        found_.push_back({folder + rec.ShortName, 0, folder + rec.ShortName});
      }
    }
  }

  TPeruseDir walker_;
  TMaskArray exclude_;
  bool recurse_;
  bool hidden_;
  const TInputReport& report_;
  std::vector<TFound> found_;
  bool ok_ = true;
};

// The archive that the last member came from, with its names indexed, so
// that reading every member of a large archive costs one opening.
struct TOpenArchive {
  std::u16string path;
  TZipArchive zip;
  std::unordered_map<std::u16string, int> numbers;

  bool Use(const std::u16string& archive) {
    if (zip.IsOpen() && path == archive) return true;
    numbers.clear();
    path = archive;
    if (!zip.Open(archive)) return false;
    for (int n = zip.Count(); n >= 1; --n) numbers[zip.Member(n)->Name] = n;  // the first of a name wins
    return true;
  }
};

// One per thread, so that workers reading members side by side never share
// an archive handle; each closes with its thread.
TOpenArchive& LastArchive() {
  thread_local TOpenArchive archive;
  return archive;
}

// Splits at each ".zip" followed by a delimiter in turn, since a folder too
// may be called "x.zip": the archive is the first part that is a regular file.
bool SplitMemberName(const std::u16string& name, std::u16string& archive, std::u16string& member) {
  size_t from = 0;
  for (;;) {
    const std::u16string rest = name.substr(from);
    const std::u16string head = ZipFileFullFileName(rest);
    if (head.empty()) return false;
    if (RegularFileExists(name.substr(0, from) + head)) {
      archive = name.substr(0, from) + head;
      member = ZipFileWantedFileNameWithin(rest);
      return true;
    }
    from += head.size() + 1;
  }
}

std::unique_ptr<TStream> OpenMember(const std::u16string& name) {
  std::u16string archive, member;
  if (!SplitMemberName(name, archive, member)) return nullptr;
  TOpenArchive& open = LastArchive();
  if (!open.Use(archive)) return nullptr;
  const auto at = open.numbers.find(member);
  std::string bytes;
  if (at == open.numbers.end() || !open.zip.ReadBytes(at->second, bytes)) return nullptr;
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  stream->SetPosition(0);
  return stream;
}

}  // namespace

bool TakeInputOption(int argc, char** argv, int& i, TInputOptions& options) {
  const std::string_view arg = argv[i];
  const bool hasValue = i + 1 < argc;
  if (arg == "--recurse") {
    options.recurse = true;
  } else if (arg == "--hidden") {
    options.hidden = true;
  } else if ((arg == "--mask" || arg == "--exclude") && hasValue) {
    (arg == "--mask" ? options.masks : options.exclude) = FileNameToUtf16(argv[++i]);
  } else {
    return false;
  }
  return true;
}

bool GatherTexts(const std::vector<std::u16string>& inputs, const TInputOptions& options,
                 std::vector<std::u16string>& texts, const TInputReport& report) {
  TGatherer gatherer(options, report);
  for (const std::u16string& input : inputs) gatherer.Input(input, texts);
  return gatherer.ok();
}

std::unique_ptr<TStream> OpenTextStream(const std::u16string& name) {
  if (!RegularFileExists(name)) return OpenMember(name);
  try {
    return std::make_unique<TFileStream>(name, fmOpenRead);
  } catch (const Exception&) {
    return nullptr;
  }
}

}  // namespace vx::cli
