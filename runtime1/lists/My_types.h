#pragma once
// The identity of the suite: the signatures its tools write into stored files,
// the major version, the tools' names and program files, and recognition of
// the running tool from its own program name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/SmallSet.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

// The signature that the current version of each tool writes into the header
// of its stored files, indexed by tool_type.
inline constexpr std::array<int32_t, kToolTypeCount> CurrentSignature = {
    37, 36, 37, 36, 37, 36, 37, 37, 36, 36, 36, 38, 36, 36, 37, 36, 36, 36, 36, 36, 36, 789};

// Search-word flags, stored as one byte (bit n = member n).
enum TMySearchFlag : uint8_t {
  myReplace,
  myConfirmFinds,
  myCaseIsSensitive,
  mySW_To_Avoid,
  myLeftBounded,
  myRightBounded
};
using TMySearchFlags = SmallSet<TMySearchFlag>;
static_assert(sizeof(TMySearchFlags) == 1);

// A version text and a date text, 204 bytes inside stored records.
struct TVersionAndDateRec {
  fiftywidechar version{};
  fiftywidechar date{};
};
static_assert(sizeof(TVersionAndDateRec) == 204);
static_assert(offsetof(TVersionAndDateRec, date) == 102);

// Conversions to single precision, rounded to nearest.
VX_EXPORT float CardinalToSingle(uint32_t c);
VX_EXPORT float IntToSingle(int32_t i);

// "7.0.0.100".
VX_EXPORT std::u16string CurrentVXMajorVersion100Str();
// "Verbex Tools 7.0": the major version formatted with "%4.1f".
VX_EXPORT std::u16string VerbexControllerCaption();

// The maker's download address for versions; the help address builds on it.
// A setting of the host, with a default.
VX_EXPORT std::u16string VerbexDownloadsAddress();
VX_EXPORT void SetVerbexDownloadsAddress(std::u16string_view address);
// The downloads address, the major version in decimal, then "/HTML/".
VX_EXPORT std::u16string VerbexHelpURL();

// The tool's display name; empty for values without one (5, 10, 12, 20, 21
// and anything outside the enumeration).
VX_EXPORT std::u16string Tool_Name(tool_type t);
// The tool's program file name: the display name with blanks as "_", the major
// version, then ".dll" for the programming-interface library or ".exe".
// Empty for tools without a display name.
VX_EXPORT std::u16string GetShortToolFilename(tool_type t);
// The running executable's folder with a trailing delimiter, then the short
// program file name (nothing after the folder when that name is empty).
VX_EXPORT std::u16string GetFullToolFilename(tool_type t);

// The first tool (in value order) whose program file name equals `programName`
// (a file name without folder), ignoring the case of ASCII letters; tt_no_tool
// when none does. Programs here carry no ".exe", so a name also matches a
// program file name with its extension taken off.
VX_EXPORT tool_type ToolFromProgramName(std::u16string_view programName);
// Sets current_tool_var from the running executable's own file name.
VX_EXPORT void SetCurrentTool();

}  // namespace vx
