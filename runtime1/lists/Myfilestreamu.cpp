/*
 * Reads and writes length-prefixed text on streams and pulls text out of zip archive members.
 * Writers send a little-endian length and then the raw characters. Readers first get the length
 * from ReadCheckedLength, then ReadChars allocates one character more than that length and stores
 * a terminator. The zip helpers open an archive, find a member by number or by combined name, and
 * return its decoded text, raising Exception with the archive's message on failure.
 * OpenedAZipFileToTempDir encodes that text again, with CR LF line ends, into a fixed file in the
 * private temporary folder.
 */
#include "runtime1/lists/Myfilestreamu.h"

#include <algorithm>
#include <cstring>

#include "platform/Exception.h"
#include "platform/PrivateTemp.h"
#include "platform/TextEncoding.h"
#include "platform/UString.h"
#include "platform/Zip.h"
#include "runtime1/files/Zip_utils.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {

int32_t temp_pointer_chars_allocated = 0;
const char16_t nowt[1] = {u'\0'};

namespace {

void WriteLength(TStream& stream, int32_t length) {
  // Turns a failed length write into an exception, so WriteWidePchar never sends characters after
  // a missing length.
  if (!WriteLittleEndian(stream, length)) throw EStreamError(u"Stream write error");
}

// A new zero-terminated buffer of `length` characters read from the stream.
template <class Char>
std::unique_ptr<Char[]> ReadChars(TStream& stream, int32_t length) {
  // One extra character holds the terminator; callers pass a length that ReadCheckedLength has
  // already returned.
  auto buffer = std::make_unique<Char[]>(static_cast<size_t>(length) + 1);
  // The 64-bit product keeps the byte count from overflowing when the length is large.
  stream.ReadBuffer(buffer.get(), int64_t{length} * static_cast<int64_t>(sizeof(Char)));
  buffer[static_cast<size_t>(length)] = Char(0);
  return buffer;
}

TZipArchive& OpenedOrRaise(TZipArchive& zip, const std::u16string& zipFileName) {
  // Raises with the archive's own reason, so callers learn why opening failed.
  if (!zip.Open(zipFileName)) throw Exception(zip.ErrorMessage());
  return zip;
}

std::u16string TextOrRaise(TZipArchive& zip, std::u16string_view member) {
  std::u16string text;
  if (!zip.ReadText(member, text)) throw Exception(zip.ErrorMessage());
  return text;
}

std::u16string NthMemberName(const TZipArchive& zip, int n) {
  // Checks that the member exists before asking for its name; an unknown number becomes an
  // Exception that names it.
  if (zip.Member(n) == nullptr) throw Exception(u"zip: no member numbered " + IntToStr(n));
  return zip.Name(n);
}

// The text as lines ended by CR LF (breaks at CR LF, CR or LF; a final break
// adds no empty line), in UTF-16LE after a byte-order mark.
std::string Utf16FileWithCrLf(std::u16string_view text) {
  std::u16string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') {
      lines += text[i];
      continue;
    }
    // A CR LF pair counts as one break; skipping its LF keeps it from making a second, empty line.
    // E.g. "a\r\nb\nc" gives "a\r\nb\r\nc\r\n".
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    lines += u"\r\n";
  }
  // Ends the last line when the text has no final break; empty text stays empty.
  if (!text.empty() && text.back() != u'\r' && text.back() != u'\n') lines += u"\r\n";
  return EncodeText(lines, teUtf16LE, true);
}

}  // namespace

bool TMyFileStream::WriteAShortString(std::string_view s) { return WriteShortString(*this, s); }

bool WriteShortString(TStream& stream, std::string_view s) {
  // A length byte cannot say more than 255; longer text is cut rather than
  // stored with a wrapped length.
  const auto length = static_cast<uint8_t>(std::min<size_t>(s.size(), 255));
  stream.WriteBuffer(&length, 1);
  stream.WriteBuffer(s.data(), length);
  return true;
}

std::string ReadShortString(TStream& stream) {
  // The length is checked before the string is sized, so a bad length raises instead of
  // allocating.
  const int32_t length = ReadCheckedLength(stream, 1, 255, 1, u"ReadShortString");
  std::string s(static_cast<size_t>(length), '\0');
  stream.ReadBuffer(s.data(), length);
  return s;
}

void WriteWidePchar(TStream& stream, const char16_t* p) {
  const auto length = static_cast<int32_t>(StrLenW(p));
  WriteLength(stream, length);
  // The byte count is twice the number of code units, computed in 64 bits.
  stream.WriteBuffer(p, 2 * int64_t{length});
}

TWideBuffer ReadWidePchar(TStream& stream) {
  return ReadChars<char16_t>(stream, ReadCheckedLength(stream, 4, DefaultPointerMaxSize, 2, u"ReadWidePchar"));
}

void WriteAnsiPchar(TStream& stream, const char* p) {
  // A nil pointer writes length 0 and then no bytes. Longer text is cut at 65535, so the 16-bit
  // length cannot wrap.
  const auto length = static_cast<uint16_t>(p == nullptr ? 0 : std::min<size_t>(std::strlen(p), 65535));
  stream.WriteBuffer(&length, 2);
  stream.WriteBuffer(p, length);
}

TAnsiBuffer ReadAnsiPchar(TStream& stream) {
  return ReadChars<char>(stream, ReadCheckedLength(stream, 2, 65535, 1, u"ReadAnsiPchar"));
}

bool WriteKnownLengthPointer(TStream& stream, const void* p, bool isWide, int32_t len) {
  const bool lengthWritten = WriteLittleEndian(stream, len);
  // The length goes out first in every case; when len is below 1 nothing follows, so the result is
  // that write alone.
  if (len < 1) return lengthWritten;
  if (p == nullptr) return false;
  const int64_t bytes = int64_t{len} * (isWide ? 2 : 1);
  return stream.Write(p, bytes) == bytes;
}

bool WriteUnknownLengthPointer(TStream& stream, const void* p, bool isWide) {
  size_t len = 0;
  if (p != nullptr) len = isWide ? StrLenW(static_cast<const char16_t*>(p)) : std::strlen(static_cast<const char*>(p));
  // Lengths above INT32_MAX are clamped, so the 32-bit length field cannot wrap to a negative
  // number.
  return WriteKnownLengthPointer(stream, p, isWide, static_cast<int32_t>(std::min<size_t>(len, INT32_MAX)));
}

TCharBuffer ReadUnknownLengthPointerMaxSize(TStream& stream, bool isWide, int32_t maxSize) {
  const int32_t length = ReadCheckedLength(stream, 4, maxSize, isWide ? 2 : 1, u"ReadUnknownLengthPointer");
  // Set as soon as the length passes its check, before the characters are read.
  temp_pointer_chars_allocated = length;
  TCharBuffer buffer;
  // Only one of the two buffers is filled, which is how IsWide tells them apart; a zero length
  // still allocates room for the terminator.
  if (isWide) {
    buffer.wide = ReadChars<char16_t>(stream, length);
  } else {
    buffer.ansi = ReadChars<char>(stream, length);
  }
  return buffer;
}

TCharBuffer ReadUnknownLengthPointer(TStream& stream, bool isWide) {
  return ReadUnknownLengthPointerMaxSize(stream, isWide, DefaultPointerMaxSize);
}

std::u16string ContentsOfFileWithinZipFile(const std::u16string& zipFileName, int n) {
  TZipArchive zip;
  OpenedOrRaise(zip, zipFileName);
  // Opens the archive, then resolves the member's name, then reads it; each step raises on
  // failure.
  return TextOrRaise(zip, NthMemberName(zip, n));
}

std::u16string ContentsOfFileWithinZipFile(const std::u16string& fullName) {
  TZipArchive zip;
  OpenedOrRaise(zip, ZipFileFullFileName(fullName));
  // The combined name is split into the archive's file name and the member's path inside it.
  return TextOrRaise(zip, ZipFileWantedFileNameWithin(fullName));
}

std::u16string OpenedAZipFileToTempDir(const std::u16string& zipFileName, int n) {
  const std::u16string folder = PrivateTempFolder();
  // With no private temporary folder it returns empty before opening the archive.
  if (folder.empty()) return {};
  const std::u16string result = folder + u"tempzip.txt";
  TZipArchive zip;
  OpenedOrRaise(zip, zipFileName);
  if (n >= 1 && n <= zip.Count()) {
    std::string bytes = Utf16FileWithCrLf(TextOrRaise(zip, NthMemberName(zip, n)));
    // A failed write raises EFileError naming the target file.
    if (!WriteFileNoFollow(result, bytes)) throw EFileError(u"Cannot create file \"" + result + u"\"");
  }
  return result;
}

}  // namespace vx
