#pragma once
// The string list: an ordered list of UTF-16 strings, each with an untyped
// object pointer that the list does not own. It can keep itself sorted, find
// strings by binary search, and read and write text files.
//
// String comparison is pluggable. Every list asks one process-wide hook
// (by default the collator of the user's locale, see Collation.h) unless the
// list has an override of its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exception.h"
#include "platform/Export.h"
#include "platform/Stream.h"
#include "platform/TextEncoding.h"

namespace vx {

// Negative, zero or positive as a sorts before, with or after b.
using TStringCompareHook = int (*)(std::u16string_view a, std::u16string_view b, bool caseSensitive);

// Simple case folding of one UTF-16 unit; surrogates stay as they are.
VX_EXPORT char16_t FoldCaseUnit(char16_t c);
VX_EXPORT std::u16string FoldCase(std::u16string_view s);

// Code-unit order; without case sensitivity each unit is first case-folded.
VX_EXPORT int OrdinalCompareStrings(std::u16string_view a, std::u16string_view b, bool caseSensitive);

// The process-wide comparison of string lists; nullptr restores the default,
// the collation of the user's locale (LocaleCompareStrings, Collation.h).
VX_EXPORT void SetStringListCompareHook(TStringCompareHook hook);
VX_EXPORT TStringCompareHook StringListCompareHook();

// Misuse of a string list other than a bad index: a duplicate added under
// dupError, or an operation that would break the order of a sorted list.
class VX_EXPORT EStringListError : public Exception {
 public:
  using Exception::Exception;
};

// What Add does on a sorted list with a string it already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// Compares the lines at two positions, for CustomSort.
using TStringListSortCompare = int (*)(TStringList& list, int index1, int index2);

class VX_EXPORT TStringList {
 public:
  using TCompareProc = std::function<int(std::u16string_view, std::u16string_view, bool caseSensitive)>;

  TStringList() = default;
  virtual ~TStringList();
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;

  // ---- lines and objects; a bad index raises EListError ----
  int Count() const { return static_cast<int>(items_.size()); }
  const std::u16string& Strings(int index) const;
  const std::u16string& operator[](int index) const { return Strings(index); }
  void SetStrings(int index, const std::u16string& s);  // not on a sorted list
  void* Objects(int index) const;
  void SetObjects(int index, void* object);

  // Appends, or on a sorted list inserts in order (see Duplicates). Returns
  // the line's index; under dupIgnore, the index of the line already there.
  int Add(const std::u16string& s);
  int AddObject(const std::u16string& s, void* object);
  // The same, taking over a string that the caller no longer needs.
  int Add(std::u16string&& s);
  int AddObject(std::u16string&& s, void* object);
  void AddStrings(const TStringList& other);
  // Insert, InsertObject and Move raise EStringListError on a sorted list.
  void Insert(int index, const std::u16string& s);
  void InsertObject(int index, const std::u16string& s, void* object);
  void Delete(int index);
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  virtual void Clear();
  // Copies the lines, objects and the sorting settings of `other`.
  void Assign(const TStringList& other);

  // ---- searching ----
  // The first line equal to s (by CompareStrings), or -1; binary search when sorted.
  int IndexOf(std::u16string_view s) const;
  int IndexOfObject(const void* object) const;
  // Binary search of a sorted list: true when s is there. `index` receives
  // the first line not sorting before s (where s is or would go).
  bool Find(std::u16string_view s, int& index) const;

  // ---- order ----
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);
  // A comparison for this list alone, in place of the process-wide hook; an
  // empty one returns to the hook. A sorted list re-sorts.
  void SetCompareProc(TCompareProc compare);
  // The comparison every search and sort of this list uses.
  virtual int CompareStrings(std::u16string_view a, std::u16string_view b) const;
  virtual void Sort();
  // Sorts by `compare`; equal lines may change order. Does not set Sorted.
  void CustomSort(TStringListSortCompare compare);

  // ---- whole text ----
  // Every line followed by CR LF.
  std::u16string Text() const;
  // Replaces the lines; lines end at CR LF, LF or CR; a final line end does
  // not start another line. A sorted list applies Duplicates.
  void SetText(std::u16string_view text);

  // Lines joined by Delimiter; a line holding a blank, control character,
  // the delimiter or the quote character is quoted with inner quotes doubled.
  std::u16string DelimitedText() const;
  void SetDelimitedText(std::u16string_view text);
  std::u16string CommaText() const;  // DelimitedText with "," and '"'
  void SetCommaText(std::u16string_view text);
  char16_t Delimiter() const { return delimiter_; }
  void SetDelimiter(char16_t c) { delimiter_ = c; }
  char16_t QuoteChar() const { return quoteChar_; }
  void SetQuoteChar(char16_t c) { quoteChar_ = c; }
  // When true, only the delimiter separates items (blanks are kept).
  bool StrictDelimiter() const { return strictDelimiter_; }
  void SetStrictDelimiter(bool strict) { strictDelimiter_ = strict; }

  // ---- name=value lines ----
  std::u16string Names(int index) const;           // before the first "=", or empty
  std::u16string ValueFromIndex(int index) const;  // after the first "=", or empty
  int IndexOfName(std::u16string_view name) const;
  std::u16string Values(std::u16string_view name) const;
  // Sets the line of `name` (adding one if needed); an empty value deletes it.
  void SetValues(std::u16string_view name, std::u16string_view value);
  char16_t NameValueSeparator() const { return nameValueSeparator_; }
  void SetNameValueSeparator(char16_t c) { nameValueSeparator_ = c; }

  // ---- files and streams ----
  // Loading replaces the lines with the text from the stream's position to
  // its end, decoded by its byte-order mark (or read as `encoding`), and
  // remembers the encoding found. A file that cannot be opened raises EFileError.
  void LoadFromStream(TStream& stream);
  void LoadFromStream(TStream& stream, TTextEncoding encoding);
  void LoadFromFile(const std::u16string& fileName);
  void LoadFromFile(const std::u16string& fileName, TTextEncoding encoding);
  // Saving writes Text in Encoding(), or in `encoding`, with a byte-order
  // mark when WriteBOM (never for ANSI).
  void SaveToStream(TStream& stream) const;
  void SaveToStream(TStream& stream, TTextEncoding encoding) const;
  void SaveToFile(const std::u16string& fileName) const;
  void SaveToFile(const std::u16string& fileName, TTextEncoding encoding) const;
  TTextEncoding Encoding() const { return encoding_; }
  void SetEncoding(TTextEncoding encoding) { encoding_ = encoding; }
  bool WriteBOM() const { return writeBOM_; }
  void SetWriteBOM(bool write) { writeBOM_ = write; }

 private:
  struct Item {
    std::u16string text;
    void* object = nullptr;
  };

  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
  }
  void CheckUnsorted() const;
  void InsertItem(int index, Item item);
  // Replaces the lines with `lines` (objects nil), in order on a sorted list.
  void SetLines(std::vector<std::u16string> lines);

  std::vector<Item> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  bool caseSensitive_ = false;
  TCompareProc compare_;
  char16_t delimiter_ = u',';
  char16_t quoteChar_ = u'"';
  bool strictDelimiter_ = false;
  char16_t nameValueSeparator_ = u'=';
  TTextEncoding encoding_ = teAnsi;
  bool writeBOM_ = true;
};

}  // namespace vx
