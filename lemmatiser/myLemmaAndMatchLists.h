#pragma once
// The lemmatiser's lists: TReadFileTree, an ordered tree that fills itself
// from a list file (8-bit in the system ANSI code page, or UTF-16 by its
// byte-order mark), the plain sets TMatchList and TStopList, the lemma list
// TLemmaList (variants keyed to head words), and TShowClass, which collects
// display strings during walks.
//
// Entries are zero-terminated texts in the encoding of the last load; every
// node of a list's tree points to a small record whose first field is the
// entry text, and the tree compares only that field.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lemmatiser/General_Trees.h"
#include "platform/Export.h"
#include "platform/StringList.h"

namespace vx {
class TStream;

// ---- the library's own small text routines and result buffers ----
inline namespace VX_COPY_NS {

constexpr size_t kCopyBufferUnits = 256;  // 255 characters and a terminating zero
extern char copyA[kCopyBufferUnits];
extern char16_t copyW[kCopyBufferUnits];

// Zero the buffer, copy at most 255 units of a zero-terminated text into it
// and return it. The integer argument plays no part.
char* GetCopyOfAnsiEncodedAsAnsi(const char* s, int32_t ignored);
char16_t* GetCopyOfWideSTringEncodedASUnicode(const char16_t* s, int32_t ignored);
// Copies a text of known length, cut to 255 units, into copyW / copyA.
char16_t* CopyIntoCopyW(std::u16string_view s);
char* CopyIntoCopyA(std::string_view s);

// 8-bit text in the system code page to UTF-16, up to its zero byte; a null
// text gives an empty one.
std::u16string ConvertedToWideString(const char* s);
// Holds a "<" with a ">" somewhere after it.
bool HasAffixes(std::u16string_view s);
// Upper-cases a zero-terminated UTF-16 text in place with the locale's rules.
void UppercaseIt(char16_t* s, uint32_t lcid);
// Swaps the bytes of every unit up to the terminating zero.
void StrSwapByteOrder(char16_t* s);
// New copies of zero-terminated texts (none for an empty text) and their release.
char* MyNewPAnsichar(const char* s);
char16_t* MyNewPChar(const char16_t* s);
void DeletePAnsichar(char* s);
void DeletePWideChar(char16_t* s);

}  // namespace VX_COPY_NS

// ---- reader ----

using hundredwidechar = char16_t[101];
using TAnnounceNumberAndMessageProc = std::function<void(int32_t n, const char16_t* mess)>;
using TShowSomeProgressProc = std::function<void(int32_t n)>;
// Entry texts are made, freed and compared through TNewFunct, TDeleteFunct
// and TCompareFunct (runtime1/files/Mykpsmall.h), chosen per load.

// Ordinal comparison of zero-terminated texts by unsigned code unit.
int32_t CompareAnsiOrdinal(void* a, void* b);
int32_t CompareWideOrdinal(void* a, void* b);

class TReadFileTree : public TGeneral_Tree {
 public:
  explicit TReadFileTree(bool aCase_sensitive);
  ~TReadFileTree() override;

  void Clear() override;
  // False at once, list untouched, when the file does not exist; a file that
  // cannot be opened raises.
  bool LoadFromFile(const TAnnounceNumberAndMessageProc& aSetNLinesProc,
                    const TShowSomeProgressProc& aProgressProc, uint32_t anLCID, bool aForceUpperCase,
                    const std::u16string& Filename);
  bool LoadFromStream(TStream& Stream);
  // The same from the bytes of a whole file.
  bool LoadFromBytes(std::string_view bytes);

  bool IsASeed(void* a) override;
  void Do_Found_Match(anything_ptr& item) override;
  void TellTotalLines(int32_t n);
  // The text p in this list's encoding: p itself, or a conversion in copyA /
  // copyW cut to 255 units.
  const void* CopyOfPointer(const void* p, bool p_in_unicode);
  void SetNLinesProc(TAnnounceNumberAndMessageProc proc);
  void SetProgressProc(TShowSomeProgressProc proc);
  const TAnnounceNumberAndMessageProc& NLinesProc() const { return fSetNLinesProc; }
  const TShowSomeProgressProc& ProgressProc() const { return fProgressProc; }

  virtual bool FormatIsOKA(const std::string& s) = 0;
  virtual bool FormatIsOKW(const std::u16string& s) = 0;
  virtual void SetUsingUnicode(bool value);

  bool LoadedOK() const { return This_list_has_data; }
  void SetName(std::u16string_view name);

  bool This_list_has_data = false;
  bool force_upper_case = false;
  uint32_t fLCID = 0;
  hundredwidechar name_of_process = {};
  // The text functions of the last load's encoding. The list keeps its own
  // entries in its entry blocks; these copy and free texts the same way.
  TDeleteFunct deletefunct = nullptr;
  TCompareFunct basiccomparefunct = nullptr;
  TNewFunct newfunct = nullptr;
  int32_t lines = 0;
  bool cancelled = false;
  bool using_unicode = false;
  bool allow_strings_with_commas = false;

 protected:
  // Inserts the nineteen shaping entries, each a record of type Rec around a
  // new copy of the seed text. Seeds are known by their records.
  template <class Rec>
  void InsertSeeds();
  template <class Rec>
  bool AddEntry(Rec* rec);
  // The record a failed insertion met; when it was a seed, a real entry with
  // the same text takes it over and it stops being a seed.
  void* TakeOverSeed();
  // Disposes of a node's entry: clears the node's pointer (the record and
  // its text go with the entry blocks).
  void DisposeEntry(anything_ptr& item);

  // Entry records and their texts come from blocks that the list owns, so a
  // large load costs a few allocations instead of two per entry. They go all
  // at once when the list is cleared or destroyed; an entry dropped before
  // then (a repeated one) leaves its room unused until that time.
  // A copy of a zero-terminated text in the list's encoding; none (null)
  // for an empty text.
  void* NewText(const void* text);
  template <class Rec>
  Rec* NewRecord(void* text);

  // How the system code page treats each byte, taken at the start of each
  // 8-bit load. A piece made only of bytes that decode to a character and
  // encode back to themselves (`exact`) can be worked on byte by byte with
  // the same outcome as through its UTF-16 conversion; `usable` is false for
  // code pages with characters of more than one byte.
  struct AnsiBytes {
    bool usable = false;
    bool exact[256] = {};
    bool space[256] = {};  // decodes to a character up to U+0020
    // True when every byte of s is exact.
    bool AllExact(std::string_view s) const;
  };
  AnsiBytes fAnsiBytes;
  void TakeAnsiBytes();

  TAnnounceNumberAndMessageProc fSetNLinesProc;
  TShowSomeProgressProc fProgressProc;

 private:
  template <class CharT>
  void CutText(std::basic_string<CharT>& text);
  struct KeyTextOrder;
  struct KeyTextHash;
  void IndexByKeyText();

  std::vector<void*> fSeeds;
  anything_ptr fLastMatch = nullptr;

  void* EntryBytes(size_t bytes);
  std::vector<std::unique_ptr<char[]>> fEntryBlocks;
  char* fEntryCursor = nullptr;
  size_t fEntryLeft = 0;
  size_t fEntryBlockSize = 0;
  std::string fPiece;  // the piece being judged, reused
  std::u16string fPieceWide;
  template <class CharT>
  std::basic_string<CharT>& PieceBuffer() {
    if constexpr (sizeof(CharT) == 1)
      return fPiece;
    else
      return fPieceWide;
  }
};

struct TMatchEntryRec {
  void* searchp;
};

using THandleMatchProc = std::function<void(TMatchEntryRec t, bool in_unicode, bool consider_affixes,
                                            int32_t this_, int32_t out_of)>;

class TMatchList : public TReadFileTree {
 public:
  explicit TMatchList(bool aCase_sensitive);
  ~TMatchList() override;
  void Seed_Tree() override;
  bool FormatIsOKA(const std::string& s) override;
  bool FormatIsOKW(const std::u16string& s) override;
  void Do_In_Order(anything_ptr& item) override;
  void Do_Deleting(anything_ptr& item) override;

  THandleMatchProc ShowProc;

 private:
  bool Store(void* text);
};

class TStopList : public TMatchList {
 public:
  explicit TStopList(bool aCase_sensitive);
};

// ---- lemma lists ----

struct TLemmaEntryRec {
  void* variantp;              // the variant in the list's encoding; the key
  const char16_t* headwordp;   // the head word held by the list; nil for a seed
};
using PLemmaEntryRec = TLemmaEntryRec*;

class TLemmaPointerHolder {
 public:
  explicit TLemmaPointerHolder(PLemmaEntryRec e) : data(e) {}
  PLemmaEntryRec data;
};

using THandleLemmaProc = std::function<void(const TLemmaEntryRec* t, bool in_unicode, bool consider_affixes,
                                            int32_t this_, int32_t out_of)>;

// One head word with its variants in file order.
struct THeadWord {
  std::u16string text;
  std::vector<TLemmaPointerHolder> variants;
};

// Head words sorted without regard to case with the user locale's collation;
// a second spelling of a head word finds the first. The texts stay in place
// while they are held, so entries may point to them.
class THeadWordList {
 public:
  // The head word equal to `s` without regard to case, added when absent.
  THeadWord& FindOrAdd(std::u16string_view s);
  THeadWord* Find(std::u16string_view s) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  const THeadWord& Item(int32_t i) const { return *items_[static_cast<size_t>(i)]; }
  void Clear();

 private:
  // Position of `s` or of where it would go; `found` tells which.
  size_t Locate(std::u16string_view s, bool& found) const;
  std::vector<std::unique_ptr<THeadWord>> items_;
  THeadWord* last_ = nullptr;  // repeated look-ups of one head word are common
};

class TLemmaList : public TReadFileTree {
 public:
  explicit TLemmaList(bool aCase_sensitive);
  ~TLemmaList() override;
  void Clear() override;
  void Seed_Tree() override;
  bool FormatIsOKA(const std::string& s) override;
  bool FormatIsOKW(const std::u16string& s) override;
  TLemmaEntryRec FoundVariant(const void* x);
  // The variants of a head word joined by the separator, in copyW (empty
  // when the head word is not held).
  char16_t* LemmaVariantsOf(std::u16string_view headword, std::u16string_view separated_with);
  void Do_In_Order(anything_ptr& item) override;
  void Do_Deleting(anything_ptr& item) override;

  std::string last_replaceA;
  std::u16string last_replaceW;
  THeadWordList headwords;
  int32_t lemma_pair_entries = 0;
  THandleLemmaProc ShowProc;

 private:
  // Stores one valid pair; `variant` is already in the list's encoding.
  void StorePair(const std::u16string& head, const void* variant);
  // FormatIsOKA worked on the bytes of a piece that AnsiBytes allows.
  bool FormatIsOKBytes(std::string_view s);
  // last_replaceA in UTF-16, converted again only when it changes.
  const std::u16string& LastReplaceAWide();

  std::string fWideOfA;
  std::u16string fWideOfAText;
};

// ---- collecting display strings during walks ----

class TShowClass {
 public:
  TShowClass();
  void Clear();
  void ShowAMatch(TMatchEntryRec t, bool in_unicode, bool consider_affixes, int32_t this_, int32_t out_of);
  void ShowARelation(TMatchEntryRec t, bool in_unicode, bool consider_affixes, int32_t this_, int32_t out_of);
  void ShowAStop(TMatchEntryRec t, bool in_unicode, bool consider_affixes, int32_t this_, int32_t out_of);
  void ShowALemma(const TLemmaEntryRec* t, bool in_unicode, bool consider_affixes, int32_t this_,
                  int32_t out_of);

  TStringList StringList;
  int32_t max_To_Show = 0;

 private:
  bool Full();
};

// The text of an entry as UTF-16: read as such, or converted from 8-bit.
std::u16string EntryText(const void* text, bool in_unicode);

}  // namespace vx
