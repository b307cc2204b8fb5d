#pragma once
// Stored result files of the example host's commands.
//
// A result file is the suite's 57-byte header (TCheckSignature: the signature
// of the tool that makes the list kind, CurrentSignature[ToolTypeFromListType
// (kind)], and the kind's stored label), then what the kind carries: its
// settings records and its list streams, which the command that makes the
// kind writes and reads (the `body`).
//
// Saving builds the whole file in memory and puts it in place of the target
// in one step (a temporary file beside it, then a rename), so a failed save
// never leaves a half-written file nor destroys an older one.
//
// Opening reads and checks the header: a file shorter than the header, one
// whose label is no list kind's, or one whose signature is not the one this
// program writes for that kind is refused with a one-line reason. Reading the
// body is the caller's; the helpers below raise the "file read error : %s"
// exception (vx::Exception) on a cut or damaged stream, which callers report
// as one line.
//
// Thread rules: none; every call stands alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime1/definitions/Wdef.h"
#include "runtime1/lists/Basic_types.h"

namespace vx {
class TStream;
}

namespace vx::cli {

// Writes the header of `kind`, then body(stream), into `path`. False with
// `error` set when the body fails (an exception) or the file cannot be put in place.
bool SaveResultFile(const std::u16string& path, list_type kind, const std::function<void(TStream&)>& body,
                    std::string& error);

struct TOpenedResultFile {
  TCheckSignature header;
  list_type kind = lt_none_in_use;
  std::unique_ptr<TStream> body;  // positioned just after the header
};
// False with `error` set for a file that cannot be read or is no result
// file of a kind and version this program writes.
bool OpenResultFile(const std::u16string& path, TOpenedResultFile& file, std::string& error);

// ---- the pieces the commands' bodies are made of ----

// A stored record (Record_fields.h) read whole, or the file read error.
template <class R>
R ReadRecordOrFail(TStream& stream, const char* name);

// Counts as a TVXInt64List stream (its sorted flag false).
void WriteCounts(TStream& stream, const std::vector<int64_t>& counts);
// The counts read back; exactly `expected` of them, or the file read error.
std::vector<int64_t> ReadCounts(TStream& stream, size_t expected);

// Rows of (int1, int2, s1, s2) as a T2StringsAnd2IntegersList stream.
void WriteRows(TStream& stream, const std::vector<T2StringsAnd2IntegersRec>& rows);
std::vector<T2StringsAnd2IntegersRec> ReadRows(TStream& stream);

// The fields of a settings record that hold anything but zero or empty
// text, as "record.field=value" texts (Record_field_text.h), for `show`.
template <class R>
std::vector<std::string> SetSettingLines(const R& rec, const std::string& recordName);

// Raises the file read error naming what was being read.
[[noreturn]] void FailRead(const char* what);

}  // namespace vx::cli

#include "runtime1/definitions/Record_field_text.h"

namespace vx::cli {

template <class R>
std::vector<std::string> SetSettingLines(const R& rec, const std::string& recordName) {
  std::vector<std::string> lines;
  for (const std::string& line : RecordFieldLines(rec)) {
    const std::string value = line.substr(line.find('=') + 1);
    if (value.empty() || value.find_first_not_of("0.") == std::string::npos) continue;
    lines.push_back(recordName + "." + line);
  }
  return lines;
}

template <class R>
R ReadRecordOrFail(TStream& stream, const char* name) {
  R rec{};
  if (!ReadRecord(stream, rec)) FailRead(name);
  return rec;
}

}  // namespace vx::cli
