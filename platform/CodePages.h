#pragma once
// 8-bit code pages, named by their Windows numbers, and conversions between
// them and UTF-16.
//
// Single-byte code pages decode and encode through 256-entry and 64K-entry
// tables built once from ICU; multi-byte ones (932, 936, 949, 950, 54936) go
// through ICU converters. 65001 is UTF-8.
//
// Decoding: a byte or sequence the code page does not define becomes U+FFFD.
// Encoding: a character the code page cannot hold becomes "?". In both
// directions `*ok` (when given) is set to false when that happened, and an
// unknown code page number gives an empty result with `*ok` false.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace vx {

inline constexpr uint32_t kCodePageUtf8 = 65001;
// Size of the fixed result buffers: 255 characters and a terminating zero.
inline constexpr size_t kShortBufferSize = 256;

// The process-wide "system ANSI code page" (default 1252) and "OEM code page"
// (default 437). Setting an unsupported number is ignored (returns false).
VX_EXPORT uint32_t SystemAnsiCodePage();
VX_EXPORT bool SetSystemAnsiCodePage(uint32_t codePage);
VX_EXPORT uint32_t OemCodePage();
VX_EXPORT bool SetOemCodePage(uint32_t codePage);

VX_EXPORT bool IsSupportedCodePage(uint32_t codePage);
// True for code pages in which every character is one byte.
VX_EXPORT bool IsSingleByteCodePage(uint32_t codePage);

VX_EXPORT std::u16string CodePageToUtf16(uint32_t codePage, std::string_view bytes, bool* ok = nullptr);
VX_EXPORT std::string Utf16ToCodePage(uint32_t codePage, std::u16string_view text, bool* ok = nullptr);
// Decoding into a string the caller keeps, so that repeated decoding (file
// after file) reuses its memory.
VX_EXPORT void CodePageToUtf16(uint32_t codePage, std::string_view bytes, std::u16string& out, bool* ok = nullptr);

// The same in the system ANSI code page and in the OEM code page.
VX_EXPORT std::u16string AnsiToUtf16(std::string_view bytes, bool* ok = nullptr);
VX_EXPORT std::string Utf16ToAnsi(std::u16string_view text, bool* ok = nullptr);
VX_EXPORT std::u16string OemToUtf16(std::string_view bytes, bool* ok = nullptr);
VX_EXPORT std::string Utf16ToOem(std::u16string_view text, bool* ok = nullptr);

// Walks 8-bit text one character at a time, calling fn(offset, length,
// codePoint) with the character's first byte and byte count; a byte or
// sequence the code page does not define comes as U+FFFD. Nothing is called
// for an unknown code page (the result is then false).
VX_EXPORT bool ForEachCharacter(uint32_t codePage, std::string_view bytes,
                                const std::function<void(size_t offset, size_t length, char32_t codePoint)>& fn);

// Fixed result buffers: `out` is zeroed, then receives at most 255 units /
// bytes of the converted text. A multi-byte character that would not fit
// whole is left out rather than cut in half. Returns `out`.
VX_EXPORT char16_t* CodePageToUtf16Buffer(uint32_t codePage, std::string_view bytes,
                                          char16_t (&out)[kShortBufferSize]);
VX_EXPORT char* Utf16ToCodePageBuffer(uint32_t codePage, std::u16string_view text,
                                      char (&out)[kShortBufferSize]);

}  // namespace vx
