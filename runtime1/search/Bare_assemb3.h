#pragma once
// The buffer scanner: finds the next place where one parsed search word occurs
// in a text buffer, counting words, sentences, paragraphs, headings and
// sections on the way, and the routines that prepare its character-type array.
//
// The scanner reads two parallel arrays that the caller owns: the text (8-bit
// or UTF-16) and one 16-bit type entry per character plus two trailing 0
// entries. Every decision about letters, digits, spaces and punctuation comes
// from the type entries, never from the characters.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/CharTypes.h"
#include "platform/Export.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

// ---- Type entries ----
// The basic Windows classification (C1_* of platform/CharTypes.h: upper 0x0001,
// lower 0x0002, digit 0x0004, space 0x0008, punctuation 0x0010, control
// 0x0020, blank 0x0040, alphabetic 0x0100, defined 0x0200) plus the tag flag.
inline constexpr uint16_t kTypeTag = 0x0800;
// A text marker: bit 15 set, its kind (text_segments_type) in the low 11 bits.
inline constexpr uint16_t kTypeMarker = 0x8000;
inline constexpr uint16_t kTypeMarkerKindMask = 0x07FF;

// The scanner's character classes, as masks over a type entry.
inline constexpr uint16_t kSpaceLikeMask = 0x0068;      // space, control, blank
inline constexpr uint16_t kSeparatorMask = 0x0078;      // space-like or punctuation
inline constexpr uint16_t kLetterOrDigitMask = 0x0104;  // alphabetic or digit
inline constexpr uint16_t kWildcardCharMask = 0x0114;   // letter, punctuation or digit
// A sentence-end marker that also carries the tag flag; its low bits look like
// a digit, but it never counts as one.
inline constexpr uint16_t kNotADigitEntry = 0x880F;
// Entries written by the routines that prepare the type array.
inline constexpr uint16_t kInWordLetterEntry = 0x0302;  // defined, alphabetic, lower case
inline constexpr uint16_t kInWordDigitEntry = 0x0204;   // defined, digit
inline constexpr uint16_t kZeroWidthJoinerEntry = 0x0200;

// ---- Text markers ----
// The kinds of standard text markers (text_segments_type, 14 to 21).
inline constexpr text_segments_type ts_sentence_start = 14;
inline constexpr text_segments_type ts_sentence_end = 15;
inline constexpr text_segments_type ts_paragraph_start = 16;
inline constexpr text_segments_type ts_paragraph_end = 17;
inline constexpr text_segments_type ts_heading_start = 18;
inline constexpr text_segments_type ts_heading_end = 19;
inline constexpr text_segments_type ts_section_start = 20;
inline constexpr text_segments_type ts_section_end = 21;
inline constexpr int32_t kTextSegmentCount = text_segments_last - text_segments_first + 1;

// How many markers of each kind the current text holds, indexed by kind.
struct TTagsFoundArray {
  std::array<int32_t, kTextSegmentCount> counts{};
  int32_t& operator[](text_segments_type kind) { return counts[static_cast<size_t>(kind - text_segments_first)]; }
  int32_t operator[](text_segments_type kind) const {
    return counts[static_cast<size_t>(kind - text_segments_first)];
  }
};

// Running text statistics, indexed 0 = words, 1 = sentences, 2 = paragraphs,
// 3 = headings, 4 = sections. `number`[0] counts word starts, `number`[1..4]
// the units ended so far, `position`[1..4] the word counter within the current
// unit; `out_of`[1..4] repeats `position` whenever the scanner returns.
struct TSearchStatsRec {
  std::array<int32_t, 5> number{};
  std::array<int32_t, 5> position{};
  std::array<int32_t, 5> out_of{};
};

// Called when a unit ends: the number of units of that kind ended before this
// one and the unit's word counter at its end.
using THandleTextSectionProc = void (*)(int32_t aNumber, int32_t aEnds_at);
// Each holds a procedure that does nothing until a tool assigns its own.
VX_EXPORT extern THandleTextSectionProc HandleSentenceEndProc;
VX_EXPORT extern THandleTextSectionProc HandleParagraphEndProc;
VX_EXPORT extern THandleTextSectionProc HandleHeadingEndProc;
VX_EXPORT extern THandleTextSectionProc HandleSectionEndProc;

// ---- The scanner ----
// Finds the next hit of a parsed search text, starting at `textPos`, `count`
// characters before the buffer's end (bytes when `textIsUtf16` is false, UTF-16
// units otherwise). `typePos` is the type entry of the first character,
// `typeStart` the first entry of the whole array and `typeEnd` the second of the
// two 0 entries after the buffer's last character. The three copies of the
// search text (upper, lower and title case) are `searchLength` units long; for
// 8-bit text they hold the 8-bit codes.
//
// Returns the hit's first character, or null when there is none; then
// `hitChars` is the length of the hit (or, not bounded at right, of the whole
// word it begins) and `exactHitLength` the length the search text covered.
// `stats` and `inHeading` carry the running counts over successive calls,
// which should start one character after the previous hit. The four Booleans
// say whether the text holds sentence-, paragraph-, heading- and section-end
// markers. A zero length, null arrays, or a type array shorter than the
// buffer give null and leave the statistics alone. `skipTags` is accepted for
// callers and not used: tags are known by the tag flag of their entries.
VX_EXPORT const void* NewFindWantedInBuffer(const void* textPos, uint32_t count, const uint16_t* typePos,
                                            const uint16_t* typeStart, const uint16_t* typeEnd,
                                            const char16_t* upperCopy, const char16_t* lowerCopy,
                                            const char16_t* titleCopy, uint32_t searchLength, bool caseSensitive,
                                            bool boundedLeft, bool boundedRight, bool textIsUtf16,
                                            bool skipPunctuation, bool skipTags, uint32_t& hitChars,
                                            uint32_t& exactHitLength, TSearchStatsRec& stats, bool& inHeading,
                                            bool hasSentenceEnds, bool hasParagraphEnds, bool hasHeadingEnds,
                                            bool hasSectionEnds);

// ---- Preparing the type array ----

// Marks each allowed in-word character (an apostrophe, a hyphen...) as a
// letter, or as a digit when a digit neighbours it, where letters or digits
// stand on both sides (tags skipped; a side whose `allow_middles_at_*` flag is
// set is not looked at). The buffer's last character is never changed, nor a
// character of a tag. `numAllowed` bounds how many of `allowed` are used.
VX_EXPORT void HandleMiddleChars(const void* text, uint16_t* types, const char16_t* allowed, uint16_t numAllowed,
                                 uint32_t bufferLength, bool textIsUtf16, bool allow_middles_at_right,
                                 bool allow_middles_at_left);

// Marks ".", ",", U+00B7 (and a space when `spacesToo`) between two digits as
// a digit, so that "3.5" and "1,000" read as one number.
VX_EXPORT void HandleMiddleCharsInNumbers(bool textIsUtf16, bool spacesToo, const void* text, uint16_t* types,
                                          uint32_t bufferLength);

// ---- Small buffer routines ----

// 1-based position of the first of `count` elements equal to `value`; 0 when
// none is or count <= 0.
VX_EXPORT int32_t ScanForInt(int32_t value, const int32_t* values, int32_t count);

// Removes every `c` among the first `length` characters, moving the rest
// down, and writes a NUL after the kept text when anything was removed (the
// freed room holds it, so nothing is written past the buffer). Returns the
// kept length. Nothing is touched when length is 0.
VX_EXPORT uint32_t RemoveCharA(char* text, char c, uint32_t length);
VX_EXPORT uint32_t RemoveCharW(char16_t* text, char16_t c, uint32_t length);

// Replaces every `from` among the first `length` units by `to`.
VX_EXPORT void ReplaceChar1ByChar2W(char16_t* text, char16_t from, char16_t to, uint32_t length);

}  // namespace vx
