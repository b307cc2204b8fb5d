#pragma once
// Counted strings and character buffers on byte streams, the file stream
// with a short-string writer, and text of a file inside a zip archive.
//
// Layouts (little-endian, no terminator stored):
//   short string:         uint8 N, N bytes of ANSI text
//   wide pchar:           int32 N, N UTF-16 code units
//   ANSI pchar:           uint16 N, N bytes
//   known/unknown-length: int32 N, N UTF-16 code units (wide) or N bytes (ANSI)
// Every length read is checked against its limit and against the bytes left
// in the stream before anything is allocated; a bad one raises the
// "file read error : %s" exception naming the reading routine.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/FileStream.h"
#include "platform/Stream.h"

namespace vx {

// The character count read by the last ReadUnknownLengthPointerMaxSize.
VX_EXPORT extern int32_t temp_pointer_chars_allocated;
// An empty zero-terminated text.
VX_EXPORT extern const char16_t nowt[1];

// The longest text ReadUnknownLengthPointer and ReadWidePchar accept.
inline constexpr int32_t DefaultPointerMaxSize = 50000;

// Zero-terminated buffers handed to the caller; freeing them is automatic.
using TWideBuffer = std::unique_ptr<char16_t[]>;
using TAnsiBuffer = std::unique_ptr<char[]>;

// What the unknown-length readers return: wide or ANSI characters, always
// allocated and zero-terminated.
struct TCharBuffer {
  TWideBuffer wide;
  TAnsiBuffer ansi;
  bool IsWide() const { return wide != nullptr; }
  const void* Pointer() const { return IsWide() ? static_cast<const void*>(wide.get()) : ansi.get(); }
};

class VX_EXPORT TMyFileStream : public TFileStream {
 public:
  using TFileStream::TFileStream;
  bool WriteAShortString(std::string_view s);
};

// Writes at most the first 255 bytes of s; true, or a stream exception.
VX_EXPORT bool WriteShortString(TStream& stream, std::string_view s);
VX_EXPORT std::string ReadShortString(TStream& stream);

// Writes the length of the zero-terminated text (0 for nil) and its code
// units; raises EStreamError on a short write.
VX_EXPORT void WriteWidePchar(TStream& stream, const char16_t* p);
// Reads up to DefaultPointerMaxSize code units into a new buffer.
VX_EXPORT TWideBuffer ReadWidePchar(TStream& stream);

// Writes at most the first 65535 bytes of the zero-terminated text.
VX_EXPORT void WriteAnsiPchar(TStream& stream, const char* p);
VX_EXPORT TAnsiBuffer ReadAnsiPchar(TStream& stream);

// Writes len, then len characters from p (2*len bytes when wide). For
// len < 1 the result is whether the length went out; otherwise whether all
// the characters did. A nil p with a positive len writes no characters.
VX_EXPORT bool WriteKnownLengthPointer(TStream& stream, const void* p, bool isWide, int32_t len);
// The same with the length of the zero-terminated text (0 for nil).
VX_EXPORT bool WriteUnknownLengthPointer(TStream& stream, const void* p, bool isWide);
// Reads a length into temp_pointer_chars_allocated and that many characters
// into a new buffer; a zero length gives an allocated empty buffer. A length
// below 0 or above maxSize raises the error naming "ReadUnknownLengthPointer".
VX_EXPORT TCharBuffer ReadUnknownLengthPointerMaxSize(TStream& stream, bool isWide, int32_t maxSize);
VX_EXPORT TCharBuffer ReadUnknownLengthPointer(TStream& stream, bool isWide);

// Text of member n (from 1) of the archive, decoded by byte-order mark, else
// as UTF-8 when well-formed, else in the system ANSI code page. An archive or
// member that cannot be read raises Exception with the reason.
VX_EXPORT std::u16string ContentsOfFileWithinZipFile(const std::u16string& zipFileName, int n);
// The same for a combined name "<archive>.zip\<member>" ("/" also accepted).
VX_EXPORT std::u16string ContentsOfFileWithinZipFile(const std::u16string& fullName);
// Writes member n's text as UTF-16LE with a byte-order mark and CR LF line
// ends to "tempzip.txt" in the user's private temporary folder and returns
// that file name; when n is out of range nothing is written. Raises when the
// archive or member cannot be read or the file cannot be written; empty when
// no private temporary folder can be had.
VX_EXPORT std::u16string OpenedAZipFileToTempDir(const std::u16string& zipFileName, int n);

}  // namespace vx
