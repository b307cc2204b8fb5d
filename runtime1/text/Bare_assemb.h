#pragma once
// Allocation-free routines over raw text buffers: search, comparison,
// in-place cleaning and checksums. Every buffer is a pointer plus a count of
// characters (bytes for the 8-bit forms, UTF-16 code units for the W forms)
// that the caller owns; nothing here allocates, keeps state or throws.
// Null pointers and counts <= 0 give the routine's neutral result.
#include <cstdint>

#include "platform/Export.h"
#include "runtime1/text/Bare_assemb_types.h"

namespace vx {

// ---- Search: a pointer to the first character of the hit, or null ----

// First exact occurrence of the zero-terminated `find` in the first
// `bufferLength` characters of `buffer`.
VX_EXPORT const char* FastStrPos(const char* buffer, const char* find, int bufferLength);
VX_EXPORT const char16_t* FastStrPosW(const char16_t* buffer, const char16_t* find, int bufferLength);

// First occurrence where every character equals the matching character of
// either form (forms may mix within one hit). The two zero-terminated forms
// are the find string in its two cases and must be equally long; no case
// mapping happens here. Every start from 0 to bufferLength - find length is
// tried, as in the exact search.
VX_EXPORT const char* FastStrIPos(const char* buffer, const char* form1, const char* form2, int bufferLength);
VX_EXPORT const char16_t* FastStrIPosW(const char16_t* buffer, const char16_t* form1, const char16_t* form2,
                                       int bufferLength);

// First of the first `count` characters equal to `c`.
VX_EXPORT const char* FastStrScan(const char* buffer, char c, int count);
VX_EXPORT const char16_t* FastStrScanW(const char16_t* buffer, char16_t c, int count);

// ---- Comparison ----

// The first `count` characters are equal (true for count <= 0).
VX_EXPORT bool EqualContentsA(const char* a, const char* b, int count);
VX_EXPORT bool EqualContentsW(const char16_t* a, const char16_t* b, int count);

// count - (k + 1) where k is the index of the first difference; 0 when the
// first `count` characters are all equal.
VX_EXPORT int HowFarEqualContentsA(const char* a, const char* b, int count);
VX_EXPORT int HowFarEqualContentsW(const char16_t* a, const char16_t* b, int count);

// ---- Length-keeping rewrites of the first `count` characters ----

VX_EXPORT void ReplaceCharacterBySpace(char* buffer, char c, int count);
VX_EXPORT void ReplaceCharacterBySpaceW(char16_t* buffer, char16_t c, int count);
// Every character below 32, NUL included, becomes a space.
VX_EXPORT void ReplaceControlCharsBySpaceA(char* buffer, int count);
VX_EXPORT void ReplaceControlCharsBySpaceW(char16_t* buffer, int count);
// Every CR becomes a space, and so does an LF right after such a CR.
VX_EXPORT void ReplaceCarriageReturnsBySpaceA(char* buffer, int count);
VX_EXPORT void ReplaceCarriageReturnsBySpaceW(char16_t* buffer, int count);
VX_EXPORT void ReplaceTabsBySpace(char* buffer, int count);
VX_EXPORT void BlankOutSomeBytesA(char* buffer, int count);
VX_EXPORT void BlankOutSomeBytesW(char16_t* buffer, int count);
VX_EXPORT void ZeroSomeBytesW(char16_t* buffer, int count);

// `types` runs parallel to `buffer` (one CT_CTYPE1 word per code unit).
// Each U+200D gets the type "defined" (0x0200) ...
VX_EXPORT void SetZeroWidthJoinersToDefined(const char16_t* buffer, uint16_t* types, int count);
// ... and each U+200C "defined and alphabetic" (0x0300).
VX_EXPORT void SetZeroWidthNonJoinersToDefinedAlpha(const char16_t* buffer, uint16_t* types, int count);

// a-z become A-Z; a byte above 'z' found among the first m letters of
// `lower` becomes the letter at the same place in `upper` (m = the shorter
// list's length).
VX_EXPORT void CapitaliseABuffer(char* buffer, const ANSILower_or_upperStr_type& lower,
                                 const ANSILower_or_upperStr_type& upper, int count);

// Within each run of bytes above 32, the lower-case letters before the run's
// first capital become spaces; everything from that capital on stays.
VX_EXPORT void CutLowercaseWords(char* buffer, const ANSILower_or_upperStr_type& lower,
                                 const ANSILower_or_upperStr_type& upper, int count);

// The buffer holds a string of `firstLength` units followed by one of
// `secondLength` units; afterwards the second comes first. Done in place by
// cycles of a rotation. Nothing happens when the first unit is 0.
VX_EXPORT void Swap2Strings(char16_t* buffer, int firstLength, int secondLength);

// Writes `findLength` units of `replacement` over every non-overlapping
// occurrence of the first `findLength` units of `find`, left to right,
// resuming after each replaced hit. A replacement shorter than findLength
// is padded with spaces, so the buffer keeps its length. Returns the number
// of replacements.
VX_EXPORT int SearchAndReplaceFastW(char16_t* buffer, const char16_t* find, const char16_t* replacement,
                                    int bufferLength, int findLength);

// ---- Compacting rewrites (text moves towards the buffer start) ----
// Those that write a terminating NUL need room for it at index count.

// Drops every stretch from `opening` to the next `closing` inclusive; an
// opening character without a closing one is dropped alone. NUL-terminated.
VX_EXPORT void ClearBetweenChars(char* buffer, char opening, char closing, int count);
// As ClearBetweenChars, but a stretch is found only within `maxSpan` bytes
// (delimiters included), and when `remove` is false it becomes spaces.
VX_EXPORT void CleanBetweenChars(char* buffer, char opening, char closing, int count, int maxSpan, bool remove);
// Every run of consecutive CR LF pairs keeps one pair; a NUL follows the
// kept text when anything was cut.
VX_EXPORT void CutDoubleCRLFsW(char16_t* buffer, int count);
// Drops every LF byte; returns the new length (no terminator written).
VX_EXPORT int LengthConvertedToUnix(char* buffer, int count);
// Every run of spaces (32 only) keeps one; NUL-terminated; returns the new
// length in code units.
VX_EXPORT int RemoveRedundantSpaceW(char16_t* buffer, int count);

// ---- Tests and checksums ----

// The first two bytes are a UTF-16 byte-order mark, FF FE or FE FF.
VX_EXPORT bool UnicodeSigned(const void* bytes);
// The first two bytes are the big-endian mark FE FF.
VX_EXPORT bool UnicodeByteReversed(const void* bytes);
// Sum of the first `wordCount` little-endian 16-bit words, wrapping at 2^16.
VX_EXPORT uint16_t My2Checksum(const void* data, int wordCount);
// Sum of the first byteCount / 4 little-endian 32-bit words, wrapping at
// 2^32; up to three trailing bytes are ignored.
VX_EXPORT uint32_t My4Checksum(const void* data, int byteCount);

}  // namespace vx
