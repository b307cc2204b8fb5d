/*
 * Converts file bytes to UTF-16 and back according to an encoding. When decoding, a byte-order
 * mark picks the encoding, and DecodeTextAs strips a mark matching the requested encoding.
 * AppendDecodedText does the per-encoding work without looking for a mark, so readers working a
 * block at a time call it directly. UTF-8 and ANSI go through the UString and CodePages helpers,
 * while UTF-16 in either byte order is handled here one byte pair at a time.
 */
#include "platform/TextEncoding.h"

#include "platform/CodePages.h"
#include "platform/UString.h"

namespace vx {
namespace {

constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// teAnsi, and any value not listed, gives an empty mark. DetectTextEncoding then reports length 0
// and EncodeText writes no mark.
std::string_view MarkOf(TTextEncoding encoding) {
  switch (encoding) {
    case teUtf8: return kUtf8Mark;
    case teUtf16LE: return kUtf16LEMark;
    case teUtf16BE: return kUtf16BEMark;
    default: return {};
  }
}

void AppendUtf16(std::string_view bytes, bool bigEndian, std::u16string& text) {
  const size_t old = text.size();
  // Integer halving drops an odd last byte, so 5 bytes give 2 units.
  text.resize(old + bytes.size() / 2);
  char16_t* out = text.data() + old;
  // high is the offset of the high byte within each pair. Little-endian bytes 41 00 give hi 00 and
  // lo 41, which is U+0041.
  const int high = bigEndian ? 0 : 1;
  for (size_t i = 0; i < bytes.size() / 2; ++i) {
    const auto hi = static_cast<unsigned char>(bytes[2 * i + high]);
    const auto lo = static_cast<unsigned char>(bytes[2 * i + 1 - high]);
    out[i] = static_cast<char16_t>(hi << 8 | lo);
  }
}

std::string EncodeUtf16(std::u16string_view text, bool bigEndian) {
  std::string bytes(text.size() * 2, '\0');
  const int high = bigEndian ? 0 : 1;
  for (size_t i = 0; i < text.size(); ++i) {
    // The shift keeps the high byte and the mask the low byte; each is placed at the offset chosen
    // by high.
    bytes[2 * i + high] = static_cast<char>(text[i] >> 8);
    bytes[2 * i + 1 - high] = static_cast<char>(text[i] & 0xFF);
  }
  return bytes;
}

}  // namespace

TTextEncoding DetectTextEncoding(std::string_view bytes, size_t* markLength) {
  TTextEncoding found = teAnsi;
  for (TTextEncoding e : {teUtf16LE, teUtf16BE, teUtf8}) {
    if (bytes.starts_with(MarkOf(e))) {
      found = e;
      break;
    }
  }
  // The length comes from the found encoding's mark, so text with no mark reports 0.
  if (markLength) *markLength = MarkOf(found).size();
  return found;
}

std::u16string DecodeText(std::string_view bytes, TTextEncoding* found) {
  size_t markLength = 0;
  const TTextEncoding encoding = DetectTextEncoding(bytes, &markLength);
  if (found) *found = encoding;
  return DecodeTextAs(bytes, encoding);
}

std::u16string DecodeTextAs(std::string_view bytes, TTextEncoding encoding) {
  const std::string_view mark = MarkOf(encoding);
  // Only a mark of the requested encoding is removed; any other leading bytes are decoded as text.
  if (!mark.empty() && bytes.starts_with(mark)) bytes.remove_prefix(mark.size());
  std::u16string text;
  AppendDecodedText(bytes, encoding, text);
  return text;
}

void AppendDecodedText(std::string_view bytes, TTextEncoding encoding, std::u16string& text) {
  switch (encoding) {
    case teUtf8: AppendUtf8ToUtf16(bytes, text); break;
    case teUtf16LE: AppendUtf16(bytes, false, text); break;
    case teUtf16BE: AppendUtf16(bytes, true, text); break;
    // Every encoding not listed, teAnsi included, is decoded through the ANSI code page.
    default: text += AnsiToUtf16(bytes); break;
  }
}

std::string EncodeText(std::u16string_view text, TTextEncoding encoding, bool withMark) {
  // With withMark false, or for ANSI, the output starts empty.
  std::string bytes(withMark ? MarkOf(encoding) : std::string_view());
  switch (encoding) {
    case teUtf8: bytes += Utf16ToUtf8(text); break;
    case teUtf16LE: bytes += EncodeUtf16(text, false); break;
    case teUtf16BE: bytes += EncodeUtf16(text, true); break;
    default: bytes += Utf16ToAnsi(text); break;
  }
  return bytes;
}

}  // namespace vx
