/*
 * Writes and reads stored result files. Saving builds the header and the caller's body in a memory
 * stream, then writes a temporary file and replaces the target. Opening checks that the file
 * exists, opens it, reads and validates the header, and leaves the stream just after it for the
 * caller. The helpers store counts and rows as list streams; on the read side, missing or
 * mismatched data becomes the file read error through FailRead.
 */
#include "cli/Result_files.h"

#include <exception>

#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/MemoryStream.h"
#include "platform/UString.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx::cli {

namespace {

// A kind's expected signature is that of the tool that makes it. OpenResultFile refuses any other.
int32_t SignatureOfKind(list_type kind) { return CurrentSignature[ToolTypeFromListType(kind)]; }

}  // namespace

void FailRead(const char* what) { RaiseFileReadError(Utf8ToUtf16(what)); }

bool SaveResultFile(const std::u16string& path, list_type kind, const std::function<void(TStream&)>& body,
                    std::string& error) {
  TMemoryStream stream;
  try {
    TCheckSignature header;
    // The header is written first; if it fails, the body is never run.
    if (!DiskSignatureISOKForToolAndList(header, ToolTypeFromListType(kind), kind, writing, stream)) {
      error = "the header could not be written";
      return false;
    }
    // An exception from the body is caught below, and nothing on disk has been touched yet.
    body(stream);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // For example, "k.kws" is first written as "k.kws.vxtmp". On any failure the temporary file is
  // deleted, leaving the old target as it was.
  const std::u16string temp = path + u".vxtmp";
  if (!WriteFileBytes(temp, stream.Bytes()) || !ReplaceFile(temp, path)) {
    DeleteFile(temp);
    error = "cannot write " + Utf16ToFileName(path);
    return false;
  }
  return true;
}

bool OpenResultFile(const std::u16string& path, TOpenedResultFile& file, std::string& error) {
  const std::string name = Utf16ToFileName(path);
  if (!FileExists(path)) {
    error = "cannot read " + name;
    return false;
  }
  try {
    file.body = std::make_unique<TFileStream>(path, fmOpenRead | fmShareDenyNone);
  } catch (const std::exception& e) {
    error = "cannot read " + name + ": " + e.what();
    return false;
  }
  // A file shorter than the header fails here. A successful read leaves the stream at the start of
  // the body.
  if (!ReadRecord(*file.body, file.header)) {
    error = name + " is no result file (shorter than a header)";
    return false;
  }
  // A label that names no list kind comes back as lt_none_in_use.
  file.kind = DiskFileType(file.header);
  if (file.kind == lt_none_in_use) {
    error = name + " is no result file (no list kind's label)";
    return false;
  }
  if (file.header.signature != SignatureOfKind(file.kind)) {
    error = name + " holds a " + Utf16ToUtf8(list_type_as_string[file.kind]) + " of another version (signature " +
            std::to_string(file.header.signature) + ")";
    return false;
  }
  return true;
}

void WriteCounts(TStream& stream, const std::vector<int64_t>& counts) {
  TVXInt64List list;
  for (int64_t c : counts) list.AddOne(c);
  if (!list.SaveToStream(stream)) throw Exception(u"the counts could not be written");
}

std::vector<int64_t> ReadCounts(TStream& stream, size_t expected) {
  TVXInt64List list;
  // A different number of counts than the caller expects is treated as damage, the same as a cut
  // stream.
  if (!list.ReadFromStream(stream) || static_cast<size_t>(list.Count()) != expected) FailRead("counts");
  std::vector<int64_t> counts;
  for (int i = 0; i < list.Count(); ++i) counts.push_back(list.GetAValue(i));
  return counts;
}

void WriteRows(TStream& stream, const std::vector<T2StringsAnd2IntegersRec>& rows) {
  T2StringsAnd2IntegersList list;
  for (const T2StringsAnd2IntegersRec& r : rows) list.AddOne(r);
  if (!list.SaveToStream(stream)) throw Exception(u"the list could not be written");
}

std::vector<T2StringsAnd2IntegersRec> ReadRows(TStream& stream) {
  T2StringsAnd2IntegersList list;
  if (!list.ReadFromStream(stream)) FailRead("list");
  std::vector<T2StringsAnd2IntegersRec> rows;
  // Reserves once, since the row count is known from the list.
  rows.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) rows.push_back(list.GetTwoStringsAndInt(i));
  return rows;
}

}  // namespace vx::cli
