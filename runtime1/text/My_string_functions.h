#pragma once
// The general string library: splitting, joining, string lists, cleaning,
// case, markup, positions, numbers in human form and ranges.
//
// Text is UTF-16 and a "character" is one code unit; 8-bit text is a
// std::string of bytes in the code page a routine names. Positions are
// 1-based; "not found" is 0 for plain searches and -1 where a routine says
// so. Positions and counts outside the text are clamped, never read beyond
// it. A routine that returns a list hands it to the caller (unique_ptr).
//
// The word and sentence routines read a "letter or digit" as a character of
// Unicode category L* or Nd (per UTF-16 unit); the word lists compare words
// as string lists do by default, case-blind in the user's locale, so "The"
// and "the" are one word, listed as first met.
//
// An "integer text" is a text that reads as a whole as a signed 32-bit
// integer, as the run-time library reads one: blanks (code 32) before it and
// a sign allowed, decimal digits or hexadecimal ones after "$" or "0x",
// nothing after the digits.
//
// Long loops call MyYieldProcess (runtime1/files/Mykpsmall.h) so that the
// host stays responsive. The routines share no state except the descending
// flag and date snapshot of the tab-field sorts and the random source of
// RandomReduceStringlist: sort and reduce on one thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "platform/Export.h"
#include "platform/FormatSettings.h"
#include "platform/List.h"
#include "platform/StringList.h"
#include "platform/TextMeasure.h"
#include "runtime1/lists/Basic_types.h"
#include "runtime1/lists/My_types.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx {

// Classifies `count` characters of `text` into `types` (one 16-bit word per
// character; `infoType` 1, 2 or 4 for CT_CTYPE1, CT_CTYPE2, CT_CTYPE3).
// With `wide` the text is UTF-16, otherwise 8-bit text in the locale's code
// page. True when the classification succeeded.
VX_EXPORT bool GetStringTypeExNT2000(bool wide, uint32_t lcid, uint32_t infoType, const void* text, int count,
                                     uint16_t* types);

// ---- Readable character codes ----

// Replaces readable character codes by the characters: "{CHR(n)}" (either
// case; n decimal, or hexadecimal as "x41", "$41" or "41h") and "#n" (decimal)
// or "#x41;" ("#" then one or more of "Xx$Hh", hexadecimal digits and an
// optional ";"). A code outside 1..0x10FFFF, or one whose number does not
// read, stays as typed; such a "#" code also ends the search for more "#" codes.
VX_EXPORT std::u16string VXFormattedReadableStringToWorkString(std::u16string_view text);
// Writes every character below `limit` as "{CHR(" + its decimal code + ")}".
VX_EXPORT std::u16string VXFormattedWorkStringToReadableString(std::u16string_view text, uint32_t limit);
// Upper-cases a number text and marks hexadecimal with a leading "$": a
// leading "X" becomes "$", a trailing "H" is dropped and "$" put in front.
VX_EXPORT std::u16string BracedNumberStrToDigitalformat(std::u16string_view number);

// ======================= splitting =======================

struct TTwoStringHalves {
  std::u16string before, after;
};
using TArrayOfStringLists = std::vector<std::unique_ptr<TStringList>>;
// Told a running count (lines taken, percent done).
using TTellCountEvent = std::function<void(int32_t count)>;

// Clears `list` and fills it with the pieces of `text` between separators.
// A double quote toggles quoting and is never copied: a closing quote ends a
// piece, and a separator right after a closing quote starts none (a
// separator inside quotes still splits). The piece after the last separator
// is added even when empty; "" gives no piece. Returns the count, negated
// when a quote was left open.
VX_EXPORT int32_t StringToStringList(char16_t separator, std::u16string_view text, TStringList& list);
// Pieces between commas, trimmed; empty pieces kept except after the last comma.
VX_EXPORT std::unique_ptr<TStringList> CommaSeparatedStrings(std::u16string_view text);
// Pieces between separators, untrimmed; a LF right after a separator is
// skipped; the last piece is added even when empty. Without a separator: CR.
VX_EXPORT std::unique_ptr<TStringList> StringListFromString(char16_t separator, std::u16string_view text);
VX_EXPORT std::unique_ptr<TStringList> StringListFromString(std::u16string_view text);
// A list per non-empty line, split by StringToStringList.
VX_EXPORT TArrayOfStringLists ArrayOfStringlists(const TStringList& list, char16_t separator);
// Before and after the first `mark`; without one, the whole text and "".
VX_EXPORT TTwoStringHalves StringHalvesSplitAtMark(std::u16string_view mark, std::u16string_view text);
// Lines of at least n characters each, cut just after the first character
// of a separator: prefix + chunk + CR LF per line, prefix + rest at the end.
VX_EXPORT std::u16string StringInNCharacterChunks(std::u16string_view text, std::u16string_view prefix,
                                                  std::u16string_view separator, int32_t n);
// Every separator character becomes a vertical tab (11).
VX_EXPORT std::u16string FromColumnedWidestringToVerticalTabbed(std::u16string_view text, char16_t separator);
// The same, as the lines of a new list.
VX_EXPORT std::unique_ptr<TStringList> FromColumnedWidestringListToVerticalTabbed(std::u16string_view text,
                                                                                  char16_t separator);
// Splits text carrying coloured words written "<#" hex digits ">" word and a
// blank: plain stretches get object 0, each coloured word (through its
// blank) the colour. Raises EConvertError when the digits are not
// hexadecimal. A "<#" without a ">" after it is plain text.
VX_EXPORT std::unique_ptr<TStringList> StringlistFromStringWithHexColourWords(std::u16string_view text);

// ======================= joining =======================

// list + separator + item, the separator only when list is not empty.
VX_EXPORT std::u16string AddToListWithSeparatorIfNeeded(std::u16string_view list, std::u16string_view item,
                                                        std::u16string_view separator);
// a + TAB + b, the TAB only when a is not empty.
VX_EXPORT std::u16string AddWithTab(std::u16string_view a, std::u16string_view b);
// The non-empty lines from `firstIndex` on, joined by the separator. Once
// the text is at least `maxLength` long, " etc." ends it when lines remain.
VX_EXPORT std::u16string StringListToString(char16_t separator, const TStringList& list, int32_t firstIndex,
                                            int32_t maxLength);
VX_EXPORT std::u16string StringListToString(char16_t separator, const TStringList& list);
// The last names of folders 0 .. lastIndex, joined by "+".
VX_EXPORT std::u16string FolderNamesAsText(const TStringList& folders, int32_t lastIndex);
// Each line followed by `format` applied to its object read as a signed
// 32-bit number. Raises EConvertError when the format takes no integer.
VX_EXPORT std::u16string StringListAsStringWithPointersFormattedAs(const TStringList& list,
                                                                  std::u16string_view format);

// ======================= tab-separated fields =======================

// Settings for reading dates after a TAB: the user's locale with "/" and
// ":" as separators, "dd/mm/yyyy" and "hh:nn:ss". Made when the library loads.
VX_EXPORT extern TFormatSettings Global_StringToDateTimeFormat;

// Before / after the first TAB; both "" when there is no TAB.
VX_EXPORT std::u16string PreTabPart(std::u16string_view s);
VX_EXPORT std::u16string AfterTabPart(std::u16string_view s);
VX_EXPORT std::u16string PreTabPathAndFilenameOf(std::u16string_view s);
// The file-name part ("/" or "\" delimited) of PreTabPart.
VX_EXPORT std::u16string PreTabFilenameOf(std::u16string_view s);
// DigitsOnlyOf(AfterTabPart(s)) read as an integer; -1 when it does not read.
VX_EXPORT int32_t AfterTabIntegerOf(std::u16string_view s);
// AfterTabPart read with Global_StringToDateTimeFormat; Now() when it does not read.
VX_EXPORT TDateTime AfterTabDateOf(std::u16string_view s);
// The first line whose PreTabPart is exactly `name`, or -1.
VX_EXPORT int32_t IndexOfPreTabFnameOnly(const TStringList& list, std::u16string_view name);
// The text after the first "="; "" when there is none.
VX_EXPORT std::u16string ValueString(std::u16string_view s);

// ======================= sorting and editing lists =======================

// Comparisons for TStringList::CustomSort; the descending flag set by
// SetSortDescendingAndSort reverses each. File names ascending (upper-cased,
// by code unit); dates latest first; integers largest first.
VX_EXPORT int StringListCompareStringsFilenamePreTab(TStringList& list, int indexA, int indexB);
VX_EXPORT int StringListCompareStringsDateAfterTab(TStringList& list, int indexA, int indexB);
VX_EXPORT int StringListCompareStringsIntegerAfterTab(TStringList& list, int indexA, int indexB);
// Sets the descending flag (it keeps its value afterwards) and sorts. The
// date comparison reads "now" (the date of a line that holds none) once per
// sort here, so that every comparison of one sort agrees.
VX_EXPORT void SetSortDescendingAndSort(bool descending, TStringList& list, TStringListSortCompare compare);
// Reverses the lines; each object becomes minus the line's former index.
VX_EXPORT void ReverseAStringList(TStringList& list);

// Keys typed in the order wanted, "b,a": a new list of the non-empty keys,
// each with its rank (0, 1, ...) as object, longest key first.
VX_EXPORT std::unique_ptr<TStringList> CustomSortPreparedStringlist(std::u16string_view keys);
// The line with every occurrence of each key replaced by the character of
// code rank + 64, keys taken in list order.
VX_EXPORT std::u16string NormalisedLineForCustomSort(std::u16string_view line, const TStringList& keys);
// The lines in the order of their normalised forms (equal forms keep their
// order); each object is the index the line had.
VX_EXPORT std::unique_ptr<TStringList> CustomLinesSorted(const TStringList& lines, const TStringList& keys);

// Each line becomes line + separator + its object's bits read as a 32-bit
// float, with thousands separators and no decimals.
VX_EXPORT void FormatStringListWithPOintersAsSingles(TStringList& list, std::u16string_view separator);

using TLineConditionFunct = std::function<bool(const std::u16string& line)>;
using TLineConversionEvent = std::function<TConvertedStringAnd2BooleansRec(const std::u16string& line)>;
// Deletes the lines for which `test` is true; a null list is ignored.
VX_EXPORT void StringListRemoveLinesMeetingCondition(TStringList* list, const TLineConditionFunct& test);
// A new list: lines the conversion chucks are left out, converted ones
// replaced.
VX_EXPORT std::unique_ptr<TStringList> StringListRemovingAnyLines(const TStringList& list,
                                                                  const TLineConversionEvent& convert);
// Deletes lines at random until at most max(n, 0) remain; the new count.
VX_EXPORT int32_t RandomReduceStringlist(TStringList& list, int32_t n);
// Trims every line but the last: a shortened line gets one trailing blank;
// a blank line is deleted, or with `collapse` only when the next line is
// empty. `progress` (may be empty) hears the percent done after each change
// and may set `goingOn` to false to stop.
VX_EXPORT void TrimAStringlist(TStringList& list, bool collapse, const TTellCountEvent& progress, bool& goingOn);
VX_EXPORT void TrimAStringlist(TStringList& list, const TTellCountEvent& progress, bool& goingOn);

// ======================= list classes =======================

// A string list that tells `OnTellContagem` how many lines it has taken
// while it takes a long text: at 255, 511, 767 ... and once at the end.
class VX_EXPORT TNotifyStringlist : public TStringList {
 public:
  explicit TNotifyStringlist(TTellCountEvent aOnTellContagem);
  TTellCountEvent OnTellContagem;  // may be empty
  // With CR LF, lines end at CR, LF or CR LF; otherwise at each LineBreak.
  // Either way the text ends at its first 0 character and a final line end
  // starts no further line. An empty LineBreak counts as CR LF.
  std::u16string LineBreak = u"\r\n";
  void SetTextStr(std::u16string_view text);
  void SetText(std::u16string_view text) { SetTextStr(text); }

 private:
  void TakeLines(std::u16string_view text, int32_t& counter);
};

// Lines of TAB-separated fields, one of which may name an existing file.
class VX_EXPORT TFilenamesStringlist : public TStringList {
 public:
  // The first field that names an existing file, or "".
  static std::u16string FilenameInLine(std::u16string_view line);
  static bool IsAnExistingFilename(std::u16string_view name);
  // Each line becomes the file name it holds; lines holding none go.
  void ReduceToExistingFilenames();
};

struct TInsertedTextRec {
  int32_t text_convert_num = 0;
  int32_t hit_number = 0;
  int32_t hit_place_in_chars = 0;  // 1-based
  int32_t exact_hit_len = 0;
};

class VX_EXPORT TInsertedTextHolder {
 public:
  explicit TInsertedTextHolder(const TInsertedTextRec& e) : data(e) {}
  TInsertedTextRec data;
};

// Hit positions in ascending order. The list owns its TInsertedTextHolder
// items: the caller adds them with Add (or AddOne), and deleting, replacing
// or clearing frees them.
class VX_EXPORT TInsertedTextPositionList : public TList {
 public:
  TInsertedTextPositionList() = default;
  ~TInsertedTextPositionList() override;
  int AddOne(const TInsertedTextRec& e);
  void Clear() override;
  // The hit's hit_place_in_chars; 0 for a bad index or an empty slot.
  int32_t GetAHitStart(int index) const;
  // A copy of the record; an empty one for a bad index or an empty slot.
  TInsertedTextRec GetOne(int index) const;

 protected:
  void Notify(void* item, TListNotification action) override;
};

// Copies text with each listed hit of `find` replaced. With at_left a hit's
// position is where it starts, with at_right the position just after it. A
// hit that overlaps the one before it or runs past the text's end is skipped,
// so no text is copied twice and no replacement stands for text not there.
VX_EXPORT void CopyStringsReplacing(std::u16string_view text, std::u16string_view find,
                                    std::u16string_view replacement, std::u16string& result, TRightOrLeft side,
                                    const TInsertedTextPositionList& positions);

// ======================= cleaning =======================

VX_EXPORT std::u16string StrippedOfChar(std::u16string_view s, char16_t c);
// Without any character that occurs in `set`.
VX_EXPORT std::u16string StrippedOfChars(std::u16string_view s, std::u16string_view set);
VX_EXPORT std::u16string StrippedOfCommas(std::u16string_view s);
// Without each "&" that is not followed by "&": "&&" gives "&", "&a" gives "a".
VX_EXPORT std::u16string StrippedOfSingleAmpersands(std::u16string_view s);
// Every run of blanks (code 32) reduced to one blank.
VX_EXPORT std::u16string StrippedDoubleSpaces(std::u16string_view s);
// Without each blank (32) whose next character that is neither white space
// nor a letter or digit is punctuation (NextValidCharIsPunctuation).
VX_EXPORT std::u16string StrippedSpacesBeforePunctuation(std::u16string_view s);
// Without the blanks (32) that open a line after a CR LF.
VX_EXPORT std::u16string StrippedSpacesAtLineStarts(std::u16string_view s);
// Each run of characters 0..32 becomes one blank; only the first `max`
// characters are read ("" when max < 1).
VX_EXPORT std::u16string StripWhiteSpaceAndCRLFW(std::u16string_view s, int32_t max);
// A run of two or more CR/LF characters that begins with CR becomes its
// first and last character (normally one CR LF).
VX_EXPORT std::u16string StrippedMultipleLineEnds(std::u16string_view s);
// A run of CR/LF characters beginning with CR that is longer than maxPairs
// pairs becomes the CR and its last 2 * maxPairs - 1 characters.
VX_EXPORT std::u16string StrippedMultipleLineEnds(std::u16string_view s, int32_t maxPairs);
// Lines that hold only characters 0..32 removed with their line breaks.
VX_EXPORT std::u16string RemovedEmptyLinesOf(std::u16string_view s);
// A LF without a CR before it and a CR without a LF after it each become CR
// LF; `count` receives the number of characters inserted.
VX_EXPORT std::u16string UnixStringToWindowsStringW(int32_t& count, std::u16string_view s);
VX_EXPORT std::string UnixStringToWindowsString(int32_t& count, std::string_view s);
// Without Unicode white space at either end.
VX_EXPORT std::u16string WideTrimSpaceOnly(std::u16string_view s);
// Trimmed and put between double quotes / trimmed and without any double quote.
VX_EXPORT std::u16string DoubleQuotesAdded(std::u16string_view s);
VX_EXPORT std::u16string DoubleQuotesRemoved(std::u16string_view s);
VX_EXPORT std::u16string RemovedInitialChar(std::u16string_view s, char16_t c);
// s when n >= its length, else its first n characters (max(n, 0)) and,
// with `ellipsis`, U+2026.
VX_EXPORT std::u16string FirstXCharactersOfString(std::u16string_view s, int32_t n, bool ellipsis);
VX_EXPORT std::u16string BackwardsStr(std::u16string_view s);
VX_EXPORT std::u16string InterspersedWithSpaces(std::u16string_view s);

// "(" in front unless s begins with it, ")" at the end unless s ends with it.
VX_EXPORT std::u16string Bracketed(std::u16string_view s);
VX_EXPORT std::u16string Angle_Bracketed(std::u16string_view s);
VX_EXPORT bool IsAngleBracketed(std::u16string_view s);
// Without a leading "<" and a trailing ">".
VX_EXPORT std::u16string UNAngle_Bracketed(std::u16string_view s);

// ======================= replacing =======================

// Every c1 becomes c2 in place; the number replaced.
VX_EXPORT int32_t Replace1With2In(char16_t c1, char16_t c2, std::u16string& s);
VX_EXPORT int32_t Replace1With2In(char c1, char c2, std::string& s);
// a becomes c, then b becomes d; the sum of both counts.
VX_EXPORT int32_t Replace2With4In(char16_t a, char16_t b, char16_t c, char16_t d, std::u16string& s);
// s with each of `characters` replaced by c, and the number replaced.
VX_EXPORT TStringAndIntegerRec ReplaceAnyOfTheseWithChar(std::u16string_view characters, std::u16string_view s,
                                                         char16_t c);

inline constexpr uint32_t rfReplaceAll = 1;
inline constexpr uint32_t rfIgnoreCase = 2;
// Replaces the first `find` in 8-bit text of the system ANSI code page, or
// every one with rfReplaceAll. With rfIgnoreCase both sides are compared
// character by character after the user locale's upper-casing, so letters
// outside ASCII match too; the bytes not replaced are kept as they were.
// Text and find end at their first 0 byte; an empty text or find gives s.
VX_EXPORT std::string AnsiStringReplace(std::string_view s, std::string_view find, std::string_view replacement,
                                        uint32_t flags);

// ======================= case =======================

// Defined with the definitions vocabulary (runtime1/definitions/Wdef.h):
// upper_case_output, title_case_output, lower_case_output, as_it_comes_output.
enum TOutput_results_case : uint8_t;

// s lower-cased with its first character upper-cased; with `everyWord` also
// every character after one of code 0-47, 58-64 or 91-96.
VX_EXPORT std::u16string TitleCase(std::u16string_view s, bool everyWord);
// Upper, title (TitleCasedString), lower case or unchanged.
VX_EXPORT std::u16string OutputConvertedStr(TOutput_results_case how, std::u16string_view s);
// Map a zero-terminated text in place by the locale's rules: UTF-16 with
// `wide`, else 8-bit text in the locale's code page (a letter whose other
// case has no byte of its own stays). The first two return `text`;
// Capitalise returns the units mapped with the terminator, 0 for null.
VX_EXPORT void* WinLowerCased(uint32_t locale, void* text, bool wide);
VX_EXPORT void* WinUpperCased(uint32_t locale, void* text, bool wide);
VX_EXPORT int32_t Capitalise(uint32_t locale, void* text, bool wide);
// s is not empty and its first character is an upper-case letter (Lu).
VX_EXPORT bool FirstLetterIsCapitalised(std::u16string_view s);
// The first lower-case letter (Ll) when no Lt, Lu, Nd, Nl, No or Sc
// character comes before it; otherwise the 0 character.
VX_EXPORT char16_t FirstCharIsLowerCase(std::u16string_view s);

// ======================= markup =======================

// The text between the first "<tag>" and the first "</tag>" when the open
// tag comes first; otherwise found is false and value "".
VX_EXPORT void SimpleTagValue(std::u16string_view tag, std::u16string_view text, bool& found,
                              std::u16string& value);
VX_EXPORT void TrimmedSimpleTagValue(std::u16string_view tag, std::u16string_view text, bool& found,
                                     std::u16string& value);
// The text between the first startMark and the first endMark after it; ""
// when either is missing.
VX_EXPORT std::u16string ExtractMarkupDataFromText(std::u16string_view text, std::u16string_view startMark,
                                                   std::u16string_view endMark);
// <x> with 5 gives <x "5">; a text not ending in ">" stays.
VX_EXPORT std::u16string TagOnNumbered(std::u16string_view tag, int32_t n);
// The first "</" becomes "<".
VX_EXPORT std::u16string TagSwitchedOn(std::u16string_view tag);
// "/" after a leading "<", or in front without one; "" stays "".
VX_EXPORT std::u16string TagSwitchedOff(std::u16string_view tag);
// Drops each stretch from an open character through the first close
// character after it when the close is at most maxSpan characters on (with
// no close, the rest of the text when that is as near); maxSpan < 1 drops nothing.
VX_EXPORT std::u16string WithoutMarkup(std::u16string_view s, char16_t open, char16_t close, int32_t maxSpan);
// "</p>", "</div>" and "</head>", in any letter case, become CR LF.
VX_EXPORT std::u16string ParaDivHeadingEndToCRLF(std::u16string_view s);
// A word's affixes, marked "<un>do", "walk<ing>", "ab<c>de".
VX_EXPORT TPalavra PalavraFromString(std::u16string_view word);
VX_EXPORT bool HasAffixes(std::u16string_view word);

// ======================= positions =======================

// Both positive: the smaller; a is 0: b; b is 0: a; otherwise 0.
VX_EXPORT int32_t NearerOfTwo(int32_t a, int32_t b);
VX_EXPORT int32_t PosExNearer(std::u16string_view text, std::u16string_view s1, std::u16string_view s2,
                              int32_t start);
// The lower of the first places of s1 and s2 in a zero-terminated buffer,
// or null; a null buffer, or a null or empty find, finds nothing.
VX_EXPORT const char* StrPosNearerA(const char* buffer, const char* s1, const char* s2);
VX_EXPORT const char16_t* StrPosNearerW(const char16_t* buffer, const char16_t* s1, const char16_t* s2);
// Position of sub in s, both upper-cased (Unicode simple mapping) / sub
// already upper-cased.
VX_EXPORT int32_t CaseInsensitivePos(std::u16string_view sub, std::u16string_view s);
VX_EXPORT int32_t CaseInsensitiveUpperedPos(std::u16string_view upperSub, std::u16string_view s);
// The first character above code 32, or -1.
VX_EXPORT int32_t FirstCharPosAboveSpace(std::u16string_view s);
// The nearest position after pos (or, backwards, before pos) whose
// character is above 32 and not white space; -1 when there is none.
VX_EXPORT int32_t NextOrLastNonSpaceCharPos(int32_t pos, std::u16string_view s, bool backwards);
// The character there, or the 0 character.
VX_EXPORT char16_t NextOrLastNonSpaceChar(int32_t pos, std::u16string_view s, bool backwards);
// The first c outside double-quoted or apostrophe-quoted stretches of a
// zero-terminated buffer (a quote preceded by a backslash does not close),
// or null; null also when a quote is left open or c is 0.
VX_EXPORT const char* FirstCharInBufferNotInQuotes(const char* buffer, char c);
// The nearest CR or LF at or before pos, or -1.
VX_EXPORT int32_t BeginningOfSameLine(std::u16string_view s, int32_t pos);
// True when, from position `from`, the first character that is neither
// white space (nor 0..32) nor a letter or digit is punctuation.
VX_EXPORT bool NextValidCharIsPunctuation(int32_t from, std::u16string_view s);

// ======================= small helpers =======================

VX_EXPORT std::u16string YesorNo(bool b);
// Some character is a Unicode letter or decimal digit.
VX_EXPORT bool ContainsAlphanumCharacter(std::u16string_view s);
// My4Checksum of the buffer.
VX_EXPORT uint32_t CheckSumOfABufferful(const void* buffer, int32_t length);

// ======================= number lists and ranges =======================

// Expanding a number list writes at most this many numbers: enough for
// every line of a long text, and at most a few megabytes of result. An
// expansion that would write more gives the empty result as a whole, so a
// typing slip such as "1-2000000000" is refused rather than cut short.
inline constexpr int32_t kMaxExpandedNumbers = 1000000;

// Integer lines as an abbreviated list: runs of three or more as "1-3",
// others one by one, "," between ("1,2,3,5" gives "1-3,5"); other lines skipped.
VX_EXPORT std::u16string HumanAbbreviatedNumberListString(const TStringList& list);
VX_EXPORT std::u16string HumanAbbreviatedNumberListString(const TArray_Of_integer& values, int32_t offset);
// "1-3,5" gives "1,2,3,5"; only digits, "," and "-" count; "3-1" gives nothing.
VX_EXPORT std::u16string HumanAbbreviatedNumberListStringExpanded(std::u16string_view list);
// The expanded numbers minus `offset`.
VX_EXPORT TArray_Of_integer HumanAbbreviatedNumberListStringAsIntegers(std::u16string_view list, int32_t offset);
// The n-th number of the expanded list (n < 1: the first; beyond: the
// last), or "".
VX_EXPORT std::u16string ANumberInHumanString(std::u16string_view list, int32_t n);
// Month numbers "01" ... "12" (the first of each) become the user's short month names.
VX_EXPORT std::u16string HumanAbbreviatedNumberListStringToMonths(std::u16string_view text);
// One line per element: the element plus `offset`.
VX_EXPORT std::unique_ptr<TStringList> TArrayOfIntegersToStringlist(const TArray_Of_integer& values,
                                                                   int32_t offset);
// Inserts n's text in ascending order unless a line already is it. Raises
// EConvertError when a line is not an integer.
VX_EXPORT void ForceItemsToInclude(TStringList& list, int32_t n);
// Sets the whole array false, then true where "2,4-7" or "-3" selects
// (numbers are indices, or counted from 1); indices are clamped to the array.
VX_EXPORT void ConvertStringToRangeOfBoolean(std::u16string_view selection, bool numbersAreIndices,
                                             std::vector<bool>& selected);

// ======================= numbers as text =======================

// "1,500" / "1.5K" / "1.5M" / "1.5G" / "1.5Yikes", with the default separators.
VX_EXPORT std::u16string EasiestNRepresentationOfLargeNumber(float value);
// "9Gb", "12Mb", "1500Kb", "1048576bytes": whole units, truncated.
VX_EXPORT std::u16string ValueToByteStr(int64_t bytes);
// p snapped to 0.05 or a power of ten within 1/10000 of it, in fixed
// notation with the user's separators, without trailing zeros ("0.05", "1.").
VX_EXPORT std::u16string PValueStr(long double p);
// With `decimals` decimals (0 .. 18), optional thousands separators and a
// trailing "%" (the value is not scaled), with the user's separators.
VX_EXPORT std::u16string FormattedWithDecimals(float value, int32_t decimals, bool thousands, bool percent);
// "%dst", "%dnd", "%drd" or "%dth" for n (11th, 12th, 13th; -1 gives "%dst").
VX_EXPORT std::u16string OrdinalFormatOf(int32_t n);
// Widths above this count as this: a padded number is a label or a counter.
inline constexpr int32_t kMaxLeftZerosWidth = 1024;
// n padded with zeros to `width` characters, after the sign: -42 to 5 is "-0042".
VX_EXPORT std::u16string WithLeftZeros(int32_t width, int32_t n);

// True for an integer text, or when every character is "%", ",", "." or a
// decimal digit of any script (so also for ""); the text drawer's column
// alignment asks the same question.
VX_EXPORT bool IsANumber(std::u16string_view s);
// s when it is an integer text, else its ASCII digits only.
VX_EXPORT std::u16string DigitsOnlyOf(std::u16string_view s);
// The digits after the first "[" (not counting the text's last character)
// as an integer; 0 without "[". Raises EConvertError when none follow.
VX_EXPORT int32_t IntegerInsideSquareBrackets(std::u16string_view s);
// The first ASCII digit at or after start (below 1 counts as 1), or -1.
VX_EXPORT int32_t PositionOfNumberInString(std::u16string_view s, int32_t start);

// Texts stored as code lists: "65,66," (decimal) or "41,42," (hexadecimal)
// for "AB". Reading skips pieces that are not numbers of 0 .. 0xFFFF and
// ignores text after the last ",".
VX_EXPORT std::u16string PwdToNumStr(std::u16string_view s);
VX_EXPORT std::u16string FromNumStr(std::u16string_view s);
VX_EXPORT std::u16string ToHexNumStr(std::u16string_view s);
VX_EXPORT std::u16string FromHexNumStr(std::u16string_view s);

// ======================= whole words =======================
// Positions are 1-based; a position outside the text has no character, so
// it bounds a word.

// i <= 1, or the character before position i is not a letter or digit.
VX_EXPORT bool IsBoundedOnLeft(std::u16string_view s, int32_t i);
// i is past the end, or the character at i (just after a word) is not a
// letter or digit.
VX_EXPORT bool IsBoundedOnRight(std::u16string_view s, int32_t i);
VX_EXPORT bool IsWholeWord(std::u16string_view s, int32_t start, int32_t after);
// start is 1, or start > 1 and the character before it is not a letter or digit.
VX_EXPORT bool BoundedAtLeft(std::u16string_view s, int32_t start, int32_t ignored);
// last (a word's last position) is the text's length, or the character
// after it is not a letter or digit.
VX_EXPORT bool BoundedAtRight(std::u16string_view s, int32_t ignored, int32_t last);
VX_EXPORT bool BoundedWholeWord(std::u16string_view s, int32_t start, int32_t last);
// The first position >= from where sub stands as a whole word (IsWholeWord),
// or 0. The comparison is exact: the caller upper-cases both sides.
VX_EXPORT int32_t WholeWordPositionOfXinUpcaseText(int32_t from, std::u16string_view sub, std::u16string_view text);
// Every position of sub in text, overlapping hits included, that is bounded
// on the left (BoundedAtLeft) when flags hold myLeftBounded and on the right
// (BoundedAtRight) when they hold myRightBounded; ascending.
VX_EXPORT std::unique_ptr<TVXLongintList> PositionsWordFoundIn(std::u16string_view sub, std::u16string_view text,
                                                              TMySearchFlags flags);
// The first such position, or -1.
VX_EXPORT int32_t PosWordFoundIn(std::u16string_view sub, std::u16string_view text, TMySearchFlags flags);
// The number of runs of letters and digits.
VX_EXPORT int32_t BasicWordCount(std::u16string_view s);

// ======================= word and n-gram lists =======================
// The lists are new sorted string lists (the default case-blind locale
// order) whose object slots hold the counts; with `sortByFreq` they are
// unsorted afterwards and ordered by count, highest first, ties by text.

// Words (runs of letters and digits) of at least minLength characters.
VX_EXPORT std::unique_ptr<TStringListWithFreqPointers> SimpleTallierOfTxt(std::u16string_view text,
                                                                         int32_t minLength, bool sortByFreq);
// Overlapping runs of n words, joined by single blanks. Letters and numbers
// (L*, N*) make words; any other character ends a word. Connector and dash
// punctuation, ",", separators, symbols and controls let the n-grams slide
// on; other punctuation and marks end the run of n-grams once it has n
// words. "<" opens a tag that is skipped whole: through the next ">", or,
// past longestTag characters, up to the next character <= 32. `progress`
// (may be empty) hears the percent of the text read when a new n-gram is
// met. Empty for n < 1.
VX_EXPORT std::unique_ptr<TStringListWithFreqPointers> SimpleNGramListOfTxt(std::u16string_view text, int32_t n,
                                                                           int32_t longestTag, bool sortByFreq,
                                                                           const TTellCountEvent& progress);

struct TFreqDifference {
  int32_t first_text_freq = 0;
  int32_t second_text_freq = 0;
  std::u16string wd;  // empty: the texts are similar
};
// Compares the word lists of two texts (upper-cased; words of at least
// minWordLength): down the longer list (the second when they are as long),
// from its most frequent word, the first word of at least minFrequency
// whose counts in the two texts differ by more than largestDifference.
VX_EXPORT TFreqDifference BagOfWordsSimilar(std::u16string_view text1, std::u16string_view text2,
                                            int32_t largestDifference, int32_t minWordLength, int32_t minFrequency);
// How two text files differ in word types and tokens, after markup between
// openTag and closeTag (at most longestTag long) is removed: (0, 0) for
// equal texts; (types not shared, token difference) when the texts are
// within `percentage` percent of each other; (-1, -1) otherwise, and when a
// file cannot be read. differenceWord gets a word that only one text has.
VX_EXPORT T2_longint_rec TypeAndTokenDifferences2Files(const std::u16string& file1, const std::u16string& file2,
                                                       char16_t openTag, char16_t closeTag, int32_t percentage,
                                                       int32_t longestTag, std::u16string& differenceWord);

// ======================= sentences =======================

// "!", "." or "?", or one of the sentence terminators of other scripts;
// never a character up to the blank or from "@" to "}".
VX_EXPORT bool IsPotentialSentenceTerminator(char16_t c);
// The first position p >= from, after a letter or digit has been seen (or
// holding one), where p is the last position or holds a potential
// terminator, and no letter or digit follows it; -1 when there is none.
VX_EXPORT int32_t EndOfSentence(int32_t from, std::u16string_view s);
// The first position >= from holding a letter or digit, else the last one.
VX_EXPORT int32_t FirstLetterOrDigitPosAfterSentenceEnd(std::u16string_view s, int32_t from);
// False only when position i, before the last, holds a lower-case letter.
VX_EXPORT bool FirstCharAfterSentenceEndUpperCase(std::u16string_view s, int32_t i);
// The first letter or digit from `from` that does not begin with a
// lower-case letter, skipping whole sentences that do.
VX_EXPORT int32_t FirstValidStartOfSentence(std::u16string_view s, int32_t from);
// The sentences of a paragraph: a sentence starts at a capital, other
// letter or number (Lu, Lt, Lo, N*) and ends at a potential terminator of
// category Po that is not followed by a digit, once at least minLength
// letters, digits and marks have been read since the last one; each is
// trimmed and kept when longer than minLength. With includeUnterminated
// the text after the last sentence is kept too: from the pending start, or
// all of it when no start has been met.
VX_EXPORT std::unique_ptr<TStringList> SentencesExtractedFromParagraph(bool includeUnterminated, int32_t minLength,
                                                                      std::u16string_view text);
// The sentences of a text. A non-empty separator simply cuts the text.
// Otherwise the character types of the locale decide: punctuation of
// category Po ends a sentence unless it is one that never does (quotes,
// commas, colons, "@", the ideographic comma and the other punctuation of
// punct_not_ending_sent), or a terminator followed at once by a cased
// letter or a digit ("e.g", "3.5"), or the next letter or digit after it
// is lower-case. The sentence takes the punctuation that follows up to the
// next blank ("?!", closing quotes). Tags ("<" .. ">" within longestTag
// characters) count as punctuation. Pieces are trimmed; empty ones dropped.
VX_EXPORT std::unique_ptr<TStringList> SentencesFromParagraph(std::u16string_view text, std::u16string_view separator,
                                                             uint32_t lcid, int32_t longestTag);
// From the end backwards, skipping everything else: true at a letter,
// number or currency sign, false at punctuation; false when none is found.
VX_EXPORT bool LastCharIsNotPunctuation(std::u16string_view s);

// ======================= repeated text =======================

// The text cut into consecutive chunks of chunkLength characters, each
// trimmed; a chunk still longer than 100 characters is looked for again
// from the next chunk on, overlapping hits included. Each hit adds the chunk
// with (1, hit position) or raises its first count. Once at least `enough`
// chunks are listed and at least `enough` of them repeated, no further hits
// are counted. The result is ordered by count (SortOnFreq) and keeps the
// chunks counted at least minFrequency times. `progress` (may be empty)
// hears the percent of the text cut.
VX_EXPORT std::unique_ptr<TStringListWith2LongintList> RepeatedXCharChunks(int32_t chunkLength, int32_t minFrequency,
                                                                           int32_t enough, std::u16string_view text,
                                                                           const TTellCountEvent& progress);

// (file number, frequency) pairs: where a repeated text occurs, how often.
class VX_EXPORT TListOfOccurrences : public T2LongintList {};

// Repeated texts, each owning its TListOfOccurrences. Texts are told apart
// exactly (code unit by code unit), as the searches that count them are
// exact; a hash index keeps finding a text constant-time.
class VX_EXPORT TStringlistWithListOfOccurrences : public TStringList {
 public:
  TStringlistWithListOfOccurrences();
  ~TStringlistWithListOfOccurrences() override;
  TStringlistWithListOfOccurrences(const TStringlistWithListOfOccurrences&) = delete;
  TStringlistWithListOfOccurrences& operator=(const TStringlistWithListOfOccurrences&) = delete;

  // Finds S (adding it with an empty occurrence list when absent), then adds
  // (file, freq) to its list, or freq to the file's frequency when the file
  // is listed already. Returns S's index.
  int AddOrIncOneByFreq(const std::u16string& S, int32_t fileNumber, int32_t freq);
  // The text's occurrence list; null for a bad index.
  TListOfOccurrences* GetAListOfOccurrences(int index) const;
  // How many texts occur in more than one file.
  int32_t Repeateds() const;
  // Frees the text's list and deletes the text (EListError for a bad index).
  void Delete(int index);
  void Clear() override;
  // By the first listed file number, ascending / by the frequency summed
  // over all files, descending; ties by text, descending.
  void SortAllOccurrencesFileAscending();
  void SortAllOccurrencesFreqDescending();

 private:
  struct Index;
  int IndexOfText(const std::u16string& s);
  void Reorder(const std::vector<int>& order);
  std::unique_ptr<Index> index_;
};

// Finds the sentences that recur in and across texts. A host loads each
// text (LoadATextFile), then adds its sentences (AddToRepeatedSentencesInTxt);
// chunks_list then holds every sentence met at least min_hits times in a
// text, with its frequency per file. The events (may be empty) hear
// progress; Stop, called from an event or the yield hook, ends a running
// call after the current paragraph.
class VX_EXPORT TRepeatedChunks {
 public:
  TRepeatedChunks();
  ~TRepeatedChunks();
  TRepeatedChunks(const TRepeatedChunks&) = delete;
  TRepeatedChunks& operator=(const TRepeatedChunks&) = delete;

  bool processing = false;
  bool include_unterminated_sentences = false;
  int32_t min_sentence_length = 0;  // characters
  int32_t min_hits = 0;
  int32_t tag_span = 0;  // characters
  TTellCountEvent this_reporting;           // percent of the current text
  TTellCountEvent overall_reporting;        // percent of the texts
  TTellCountEvent running_total_reporting;  // entries of chunks_list
  std::u16string txt;                       // the current text without markup
  std::unique_ptr<TVXLongintList> display_index;
  std::unique_ptr<TFolderEfficientFileStringlist> fnames;
  std::unique_ptr<TStringlistWithListOfOccurrences> chunks_list;

  void Clear();
  void SetSettings(bool includeUnterminated, int32_t tagSpan, TTellCountEvent runningTotal, TTellCountEvent overall,
                   TTellCountEvent thisFile, int32_t minHits, int32_t minSentenceLength);
  // Reads the file into txt without its tags of at most tag_span characters
  // and lists its name; returns its file number, or -1 when it cannot be read.
  int32_t LoadATextFile(const std::u16string& fileName);
  // AddedToRepeatedSentencesInTxt on txt, with the overall and running-total
  // reports. Raises "list not assigned" without chunks_list.
  void AddToRepeatedSentencesInTxt(int32_t fileNumber, int32_t totalFiles);
  // Adds the sentences of each paragraph (CR LF ends one; the text's last
  // paragraph too) that occur at least min_hits times in the text, with
  // their counts, overlapping hits included; returns how many new entries
  // chunks_list got. Raises "chunks_list not assigned" without the list.
  int32_t AddedToRepeatedSentencesInTxt(int32_t fileNumber, std::u16string_view text);
  // The i-th file name, or "".
  std::u16string GetAFilename(int i) const;
  void SortAScendingFilenumbers();
  void SortDescendingFreq();
  void Stop() { processing = false; }
};

// ======================= code pages and fixed buffers =======================

// A locale identifier, for the overloads that would otherwise take it for a
// code page: ConvertedToWideString(LCID{0x0419}, text).
enum class LCID : uint32_t {};

// 8-bit text to UTF-16 in a code page (0 is the system's ANSI code page, 1
// the OEM one); a negative length reads up to the 0 byte. The LCID form uses
// the locale's code page, the plain form the system's; both read up to the
// 0 byte. A null text gives "".
VX_EXPORT std::u16string ConvertedToWideString(uint32_t codePage, const char* text, int32_t length);
VX_EXPORT std::u16string ConvertedToWideString(LCID locale, const char* text);
VX_EXPORT std::u16string ConvertedToWideString(const char* text);
// UTF-16 text, up to its 0 unit, to 8-bit text; characters the code page
// lacks become "?". A null text gives "".
VX_EXPORT std::string ConvertedFromWideString(uint32_t codePage, const char16_t* text);
VX_EXPORT std::string ConvertedFromWideString(LCID locale, const char16_t* text);
VX_EXPORT std::string ConvertedFromWideString(const char16_t* text);
// A base character and the combining marks that compose with it become the
// composed character; the text never grows.
VX_EXPORT std::u16string EnsurePrecomposed(std::u16string_view text);
// The code as one UTF-16 unit; "?" from 65536 on.
VX_EXPORT char16_t WideCharFromCardinal(uint32_t code);
VX_EXPORT std::u16string WideStringFromCardinal(uint32_t code);

// The buffers the four copy routines fill: at most 255 units and a 0, never
// a multi-byte character or a surrogate pair cut in half. Shared by the whole
// process: each call overwrites them, so copy the text out before the next
// call, and use them from one thread.
VX_EXPORT extern char copyA[kShortBufferSize];
VX_EXPORT extern char16_t copyW[kShortBufferSize];
// 8-bit text in the locale's code page, into copyW.
VX_EXPORT char16_t* GetCopyOfAnsiEncodedAsUnicode(std::string_view text, uint32_t lcid);
// 8-bit text in the system's ANSI code page, into copyA as it is.
VX_EXPORT char* GetCopyOfAnsiEncodedAsAnsi(std::string_view text, uint32_t unused);
VX_EXPORT char16_t* GetCopyOfWideSTringEncodedASUnicode(std::u16string_view text, uint32_t unused);
// UTF-16 text into copyA in the locale's code page.
VX_EXPORT char* GetCopyOfWideSTringEncodedAsAnsi(std::u16string_view text, uint32_t lcid);

// ======================= text files and documents =======================

// The file's text (encoding by its byte-order mark, else the system's ANSI
// code page), each line followed by CR LF; "" when it cannot be read.
VX_EXPORT std::u16string GetTextFromFile(const std::u16string& fileName);
// Appends each line and CR LF to an existing file: in the system's ANSI code
// page / as UTF-16 (a new file starting with its byte-order mark). The ANSI
// form raises EFileError when the file cannot be opened, EStreamError when
// it cannot be written.
VX_EXPORT void AnsiAppendToTextFile(const std::u16string& fileName, const TStringList& lines);
VX_EXPORT void UnicodeAppendToTextFile(const std::u16string& fileName, const TStringList& lines);

// The largest document part DOCXFileText reads.
inline constexpr uint64_t kDOCXMaxBytes = uint64_t{64} << 20;
// The paragraphs of a word-processor document (Office Open XML), each
// followed by CR LF: the text of its runs, with character references and
// entities decoded, tabs as TAB and line breaks as CR LF. The main part is
// the one the package's relationships name, else the first "document.xml"
// outside a glossary folder. Alternate content is read through its
// fallback. "" for a missing, damaged or empty document, or a part larger
// than maxBytes; the log tells why.
VX_EXPORT std::u16string DOCXFileText(const std::u16string& fileName, uint64_t maxBytes = kDOCXMaxBytes);

// ======================= file names =======================

// The part after the last "/" or "\"; the whole path without either.
VX_EXPORT std::u16string BothSlashesExtractFilename(std::u16string_view path);
// The insertion appended, or with beforeExtension put in front of the
// extension (ExtractFileExt) when there is one.
VX_EXPORT std::u16string FilenameWithInsertion(std::u16string_view fileName, std::u16string_view insertion,
                                               bool beforeExtension);
// Characters that may not stand in a file name.
inline constexpr std::u16string_view InvalidFilenameChars = u"\"'*./:<>?\\|";
// The text with ">" as ")", "<" as "(" and the other InvalidFilenameChars as "_".
VX_EXPORT std::u16string AcceptableFilename(std::u16string_view text);

// ======================= measuring =======================

// The extent of the whole text in the context's current font; (0, 0) and
// 0 when it cannot be measured.
VX_EXPORT TSize TextSizeOfString(HDC dc, std::u16string_view text);
VX_EXPORT int32_t TextWidthOfWideString(HDC dc, std::u16string_view text);

}  // namespace vx
