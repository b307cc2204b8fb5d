#pragma once
// Read-only access to zip archives (libzip underneath).
//
// Members are numbered 1 .. Count() in central-directory order. Members whose
// stored name is absolute ("/x", "\x", "C:x") or has a ".." path part are
// never listed nor read: they are left out of the numbering and reported by
// Refused(). Names are decoded as UTF-8 when the archive flags them so or when
// they are well-formed UTF-8, otherwise in the OEM code page. Every read is
// capped in size, and a damaged archive or member gives false with a message
// in ErrorMessage(), never a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

namespace vx {

struct TZipMember {
  std::u16string Name;        // decoded stored name, folder parts separated by "/"
  uint64_t Size = 0;          // uncompressed size in bytes
  uint64_t CompressedSize = 0;
  int64_t ModifiedUnix = 0;   // seconds since 1970-01-01 (libzip reads the DOS time as local time)
  uint32_t Attributes = 0;    // Windows attribute word: 0x10 folder, 0x20 file, plus stored DOS bits
  bool IsFolder = false;      // a folder entry (its name ends in "/")
  uint64_t Index = 0;         // libzip's index of the entry
};

class VX_EXPORT TZipArchive {
 public:
  // Largest member that the reading functions extract unless told otherwise.
  static constexpr uint64_t DefaultMaxBytes = uint64_t{256} * 1024 * 1024;

  TZipArchive();
  ~TZipArchive();
  TZipArchive(const TZipArchive&) = delete;
  TZipArchive& operator=(const TZipArchive&) = delete;

  // What an archive is opened for: reading also checks every member's local
  // header against the central directory, which costs a seek and a read per
  // member; listing trusts the central directory alone (a member that does
  // not match it fails when it is read).
  enum TOpenFor : uint8_t { zo_reading, zo_listing };

  // Opens the archive read-only (closing any archive opened before). False
  // with ErrorMessage() set when the file is missing or not a sound archive.
  bool Open(std::u16string_view fileName, TOpenFor openFor = zo_reading);
  void Close();
  bool IsOpen() const;

  int Count() const;
  // The member numbered n (1-based), or nullptr when n is out of range.
  const TZipMember* Member(int n) const;
  // Name of member n, or the empty string.
  std::u16string Name(int n) const;
  // Number of the first member of that exact name, or 0. "\" in the name
  // matches a stored "/".
  int IndexOfName(std::u16string_view name) const;
  // Stored names that were left out as unsafe.
  const std::vector<std::u16string>& Refused() const;
  // The archive comment, decoded as the names are.
  std::u16string Comment() const;

  // Reads member n (or the member of that name) into out. False, with out
  // empty, when the member is absent, a folder, larger than maxBytes, or
  // damaged (a bad checksum or compressed stream).
  bool ReadBytes(int n, std::string& out, uint64_t maxBytes = DefaultMaxBytes);
  bool ReadBytes(std::u16string_view name, std::string& out, uint64_t maxBytes = DefaultMaxBytes);
  // As ReadBytes, then decoded: by byte-order mark (UTF-8, UTF-16LE or BE),
  // else as UTF-8 when well-formed, else in the system ANSI code page.
  bool ReadText(int n, std::u16string& out, uint64_t maxBytes = DefaultMaxBytes);
  bool ReadText(std::u16string_view name, std::u16string& out, uint64_t maxBytes = DefaultMaxBytes);

  // Why the last operation failed (empty after a success).
  const std::u16string& ErrorMessage() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// True when a stored member name is absolute or climbs out of the archive's
// root through a ".." path part (either delimiter counts).
VX_EXPORT bool IsUnsafeZipMemberName(std::u16string_view name);

// Text of a file's bytes: by byte-order mark, else UTF-8 when well-formed,
// else the system ANSI code page.
VX_EXPORT std::u16string DecodeZipText(std::string_view bytes);

}  // namespace vx
