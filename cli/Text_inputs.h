#pragma once
// The texts that the example host's commands read: each command-line input
// may be a text file, a folder or a zip archive. Folders are walked with the
// suite's folder walker, and archives are opened member by member, so that
// a member is one more text, named "<archive>.zip/<stored name>".
//
// Order: the texts of one input come sorted by name (code units), the
// members of an archive in the archive's own order after its name. A file
// named on the command line is taken as it is; masks and hidden-file rules
// apply to what a folder or an archive holds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {
class TStream;
}

namespace vx::cli {

struct TInputOptions {
  std::u16string masks = u"*.txt";  // file masks joined by ";"
  bool recurse = false;             // walk subfolders too
  std::u16string exclude;           // masks of files, members and folders to leave out
  bool hidden = false;              // take names that begin with "."
};

// Takes the input option at argv[i] ("--mask M", "--recurse", "--exclude M",
// "--hidden") into `options`, moving i past its value. False when argv[i]
// is none of them or its value is missing.
bool TakeInputOption(int argc, char** argv, int& i, TInputOptions& options);

// Gets the texts of each input; `report` receives a line for everything that
// could not be read (a missing input, a folder that cannot be listed, a
// damaged archive, a member refused or beyond the numbering), and the walk
// goes on. False when anything was reported.
using TInputReport = std::function<void(const std::u16string& line)>;
bool GatherTexts(const std::vector<std::u16string>& inputs, const TInputOptions& options,
                 std::vector<std::u16string>& texts, const TInputReport& report);

// A stream over one gathered text: the file itself, or the member read from
// its archive (the archive last used by the calling thread stays open for
// that thread's next member; threads may open texts side by side). Null
// when it cannot be read: no regular file, no such member, a damaged member.
std::unique_ptr<TStream> OpenTextStream(const std::u16string& name);

}  // namespace vx::cli
