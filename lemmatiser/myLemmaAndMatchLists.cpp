/*
 * Loads word lists from text into a sorted tree of entry records: match and stop lists hold single
 * texts, and lemma lists hold variant texts linked to head words. LoadFromFile and LoadFromStream
 * feed LoadFromBytes, which picks 8-bit or UTF-16 from the byte-order mark, empties the tree,
 * inserts seed records, and then has CutText split the text into trimmed pieces for the subclass's
 * FormatIsOKA or FormatIsOKW. Entry texts and records are carved from blocks the list owns, and
 * those blocks are released only in Clear, after the tree's nodes. The shared buffers copyA and
 * copyW carry results back to callers, so each call that fills one overwrites what an earlier call
 * returned there.
 */
#include "lemmatiser/myLemmaAndMatchLists.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/CaseMapping.h"
#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/Precompose.h"
#include "platform/Stream.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

// ---------------------------------------------------------------------------
// Small text routines
// ---------------------------------------------------------------------------
inline namespace VX_COPY_NS {

// Shared result buffers. The Copy routines, CopyOfPointer and LemmaVariantsOf all overwrite them,
// so a pointer returned earlier changes under its holder on the next such call.
char copyA[kCopyBufferUnits];
char16_t copyW[kCopyBufferUnits];

namespace {
template <class CharT>
size_t BoundedLength(const CharT* s, size_t limit) {
  // Stops at the first zero or at limit, whichever comes first, so an unterminated input is read
  // at most limit units; null gives 0.
  size_t n = 0;
  if (s != nullptr)
    while (n < limit && s[n] != 0) ++n;
  return n;
}

template <class CharT>
CharT* NewCopy(const CharT* s) {
  size_t n = std::char_traits<CharT>::length(s);
  // An empty text yields nullptr rather than a one-unit copy, so callers must accept null for an
  // empty input. s itself must not be null, because its length is taken first.
  if (n == 0) return nullptr;
  auto* copy = new CharT[n + 1];
  std::memcpy(copy, s, (n + 1) * sizeof(CharT));
  return copy;
}
}  // namespace

char16_t* CopyIntoCopyW(std::u16string_view s) {
  // Zeroing the whole buffer first means the copy, cut to kCopyBufferUnits - 1 units, is always
  // followed by a zero.
  std::memset(copyW, 0, sizeof copyW);
  std::copy_n(s.data(), std::min(s.size(), kCopyBufferUnits - 1), copyW);
  return copyW;
}

char* CopyIntoCopyA(std::string_view s) {
  std::memset(copyA, 0, sizeof copyA);
  std::copy_n(s.data(), std::min(s.size(), kCopyBufferUnits - 1), copyA);
  return copyA;
}

char* GetCopyOfAnsiEncodedAsAnsi(const char* s, int32_t) {
  // The integer argument is ignored; at most kCopyBufferUnits - 1 bytes of s are read, and null
  // gives an empty result.
  return CopyIntoCopyA(std::string_view(s == nullptr ? "" : s, BoundedLength(s, kCopyBufferUnits - 1)));
}

char16_t* GetCopyOfWideSTringEncodedASUnicode(const char16_t* s, int32_t) {
  return CopyIntoCopyW(std::u16string_view(s == nullptr ? u"" : s, BoundedLength(s, kCopyBufferUnits - 1)));
}

std::u16string ConvertedToWideString(const char* s) {
  if (s == nullptr) return {};
  // Converts from the system 8-bit code page and then passes the result through PrecomposePairs;
  // null gives an empty string.
  return PrecomposePairs(AnsiToUtf16(std::string_view(s)));
}

bool HasAffixes(std::u16string_view s) {
  size_t open = s.find(u'<');
  // Needs a '>' after the first '<': "<un>do" gives true, while ">x<" gives false.
  return open != std::u16string_view::npos && s.find(u'>', open + 1) != std::u16string_view::npos;
}

void UppercaseIt(char16_t* s, uint32_t lcid) { UpperCaseInPlace(s, lcid); }

void StrSwapByteOrder(char16_t* s) {
  if (s == nullptr) return;
  // Swaps the two bytes of each unit up to the first zero unit, so 0x4100 becomes 0x0041.
  for (; *s != 0; ++s) *s = static_cast<char16_t>((*s >> 8) | (*s << 8));
}

// Null stays null, and an empty text also gives null through NewCopy.
char* MyNewPAnsichar(const char* s) { return s == nullptr ? nullptr : NewCopy(s); }
char16_t* MyNewPChar(const char16_t* s) { return s == nullptr ? nullptr : NewCopy(s); }
void DeletePAnsichar(char* s) { delete[] s; }
void DeletePWideChar(char16_t* s) { delete[] s; }

}  // namespace VX_COPY_NS

std::u16string EntryText(const void* text, bool in_unicode) {
  if (text == nullptr) return {};
  // in_unicode decides whether the pointer is read as UTF-16 or as 8-bit text to be converted.
  if (in_unicode) return std::u16string(static_cast<const char16_t*>(text));
  return ConvertedToWideString(static_cast<const char*>(text));
}

// ---------------------------------------------------------------------------
// Entry functions chosen per load
// ---------------------------------------------------------------------------
namespace {

template <class Unit, class CharT>
int32_t CompareOrdinal(void* a, void* b) {
  auto* x = static_cast<const CharT*>(a);
  auto* y = static_cast<const CharT*>(b);
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  // The last units are compared as Unit, so for 8-bit text a byte such as 0xE9 sorts after 'a'
  // (0x61) instead of going negative as a signed char.
  return static_cast<int32_t>(static_cast<Unit>(*x)) - static_cast<int32_t>(static_cast<Unit>(*y));
}

void* NewAnsi(void* text) { return MyNewPAnsichar(static_cast<const char*>(text)); }
void* NewWide(void* text) { return MyNewPChar(static_cast<const char16_t*>(text)); }
void DeleteAnsi(void* text) { DeletePAnsichar(static_cast<char*>(text)); }
void DeleteWide(void* text) { DeletePWideChar(static_cast<char16_t*>(text)); }

// Every entry record starts with its text pointer.
void* KeyText(void* record) {
  void* text;
  // Copies the leading pointer out of the raw bytes, without treating the record as any particular
  // type.
  std::memcpy(&text, record, sizeof text);
  return text;
}
void SetKeyText(void* record, void* text) { std::memcpy(record, &text, sizeof text); }

// Each letter starts one seed text, the letter followed by "_8z"; the static_assert ties
// kSeedCount to the string's length.
constexpr char16_t kSeedLetters[] = u"MFSCU\u00C0}P\u00E0JTmfscupjt";
constexpr size_t kSeedCount = 19;
static_assert(sizeof kSeedLetters / sizeof kSeedLetters[0] == kSeedCount + 1);

template <class CharT>
bool IsLineEnd(CharT c) {
  // Goes through the unsigned type, so a negative char maps to 0x80..0xFF and never matches the
  // UTF-16-only line ends.
  switch (static_cast<uint32_t>(static_cast<std::make_unsigned_t<CharT>>(c))) {
    case 0x00:
    case 0x0A:
    case 0x0C:
    case 0x0D:
      return true;
    case 0x0B:
    case 0x2028:
    case 0x2029:
      return sizeof(CharT) == 2;
    default:
      return false;
  }
}

template <class CharT>
bool IsSpaceOrControl(CharT c) {
  // Every unit from NUL to space counts, so tabs and other control codes are trimmed as well.
  return static_cast<std::make_unsigned_t<CharT>>(c) <= 0x20;
}

template <class CharT>
std::basic_string_view<CharT> TrimmedView(std::basic_string_view<CharT> s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpaceOrControl(s[b])) ++b;
  while (e > b && IsSpaceOrControl(s[e - 1])) --e;
  return s.substr(b, e - b);
}

template <class CharT>
std::basic_string<CharT> Trimmed(std::basic_string_view<CharT> s) {
  return std::basic_string<CharT>(TrimmedView(s));
}

template <class CharT>
void CutAtFirstZero(std::basic_string<CharT>& text) {
  size_t z = text.find(CharT(0));
  // Anything after the first zero unit is dropped and never parsed.
  if (z != std::basic_string<CharT>::npos) text.resize(z);
}

void UpperCaseText(std::u16string& text, uint32_t lcid) { UppercaseIt(text.data(), lcid); }

// The capital of one 8-bit character in the code page, or nothing when the
// code page does not define the character or cannot hold its capital.
std::optional<std::string> CapitalInCodePage(uint32_t code_page, std::u16string wide, uint32_t lcid) {
  // The original is kept only to tell whether upper-casing changed anything.
  const std::u16string original = wide;
  UppercaseIt(wide.data(), lcid);
  if (wide == original) return std::nullopt;  // undefined bytes (U+FFFD) included
  bool ok = true;
  // ok turns false when the code page cannot represent the capital, and the character then keeps
  // its bytes.
  std::string back = Utf16ToCodePage(code_page, wide, &ok);
  if (!ok) return std::nullopt;
  return back;
}

// Upper-cases 8-bit text in the system code page character by character: a
// character whose capital the code page cannot hold (or that the code page
// does not define) keeps its bytes instead of becoming "?".
void UpperCaseText(std::string& text, uint32_t lcid) {
  const uint32_t code_page = SystemAnsiCodePage();
  // For a single-byte code page, a 256-entry table is built once per call and then applied byte by
  // byte.
  if (IsSingleByteCodePage(code_page)) {
    char capital[256];
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      std::optional<std::string> c = CapitalInCodePage(code_page, CodePageToUtf16(code_page, {&byte, 1}), lcid);
      // A capital is used only when it comes back as exactly one byte, so the text's length never
      // changes in this path.
      capital[b] = c && c->size() == 1 ? (*c)[0] : byte;
    }
    for (char& ch : text) ch = capital[static_cast<unsigned char>(ch)];
    return;
  }
  std::string out;
  out.reserve(text.size());
  // Multi-byte code pages are walked one character at a time, copying the original bytes for any
  // character without a representable capital.
  ForEachCharacter(code_page, text, [&](size_t offset, size_t length, char32_t code_point) {
    std::u16string wide;
    if (code_point < 0x10000) {
      wide = std::u16string(1, static_cast<char16_t>(code_point));
    } else {
      // Surrogate pair: for U+1F600, 0xD7C0 + 0x7D gives 0xD83D, and 0xDC00 | 0x200 gives 0xDE00.
      wide = {static_cast<char16_t>(0xD7C0 + (code_point >> 10)), static_cast<char16_t>(0xDC00 | (code_point & 0x3FF))};
    }
    std::optional<std::string> c = CapitalInCodePage(code_page, wide, lcid);
    if (c)
      out += *c;
    else
      out.append(text, offset, length);
  });
  text = std::move(out);
}

}  // namespace

int32_t CompareAnsiOrdinal(void* a, void* b) { return CompareOrdinal<unsigned char, char>(a, b); }
int32_t CompareWideOrdinal(void* a, void* b) { return CompareOrdinal<char16_t, char16_t>(a, b); }

namespace {

// FNV-1a over the code units up to the terminating zero: texts that compare
// equal ordinally are equal unit for unit, so they hash alike.
template <class Unit>
uint64_t HashOrdinal(const void* text) {
  // Standard FNV-1a 64-bit offset basis and prime.
  uint64_t hash = 0xCBF29CE484222325ull;
  for (auto* s = static_cast<const Unit*>(text); *s != 0; ++s) {
    hash ^= static_cast<Unit>(*s);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace

// The tree's ordering: the list's text comparison applied to the records'
// texts. A named type, so that the list can tell whether it is still in force.
struct TReadFileTree::KeyTextOrder {
  TReadFileTree* list;
  // Compares the texts the records point to, using whichever ordinal function SetUsingUnicode last
  // chose.
  int32_t operator()(void* a, void* b) const { return list->basiccomparefunct(KeyText(a), KeyText(b)); }
};

// The hash that agrees with KeyTextOrder, for either ordinal comparison.
struct TReadFileTree::KeyTextHash {
  TReadFileTree* list;
  std::optional<uint64_t> operator()(void* record) const {
    // The hash is tied to the current comparison function; any other function gets no hash, and
    // look-ups then descend the tree.
    if (list->basiccomparefunct == CompareAnsiOrdinal) return HashOrdinal<unsigned char>(KeyText(record));
    if (list->basiccomparefunct == CompareWideOrdinal) return HashOrdinal<char16_t>(KeyText(record));
    return std::nullopt;
  }
};

// ---------------------------------------------------------------------------
// TReadFileTree
// ---------------------------------------------------------------------------

TReadFileTree::TReadFileTree(bool aCase_sensitive) : force_upper_case(!aCase_sensitive) {
  // A new list starts in 8-bit mode.
  SetUsingUnicode(false);
  // The ordering must be set before IndexByKeyText, because that call inspects it to decide
  // whether a hash index applies.
  SetCompareFunction(KeyTextOrder{this});
  IndexByKeyText();
  SetNLinesProc({});
  SetProgressProc({});
}

TReadFileTree::~TReadFileTree() = default;

void TReadFileTree::SetName(std::u16string_view name) {
  // The name is zero-filled first and then gets at most 100 units.
  std::fill(std::begin(name_of_process), std::end(name_of_process), u'\0');
  std::copy_n(name.data(), std::min<size_t>(name.size(), 100), name_of_process);
}

void TReadFileTree::Clear() {
  lines = 0;
  cancelled = false;
  // Every node is freed even when a deleting callback fails, so the entries
  // go in either case.
  struct ReleaseEntries {
    TReadFileTree& list;
    ~ReleaseEntries() {
      list.fSeeds.clear();
      list.fLastMatch = nullptr;
      list.fEntryBlocks.clear();
      list.fEntryCursor = nullptr;
      list.fEntryLeft = 0;
      list.fEntryBlockSize = 0;
    }
  } release{*this};
  // The tree's nodes are freed before the blocks: the records live in fEntryBlocks, so the blocks
  // must outlive any deleting callbacks the tree runs.
  TGeneral_Tree::Clear();
}

void TReadFileTree::SetUsingUnicode(bool value) {
  bool changed = value != using_unicode;
  using_unicode = value;
  // The copy, delete and compare functions always switch together, so texts are never copied in
  // one encoding and compared in another.
  newfunct = value ? NewWide : NewAnsi;
  deletefunct = value ? DeleteWide : DeleteAnsi;
  basiccomparefunct = value ? CompareWideOrdinal : CompareAnsiOrdinal;
  // Texts already held were hashed in the other encoding: their look-ups
  // descend the tree until the next load starts from an empty one.
  if (counter == 0)
    IndexByKeyText();
  else if (changed)
    SetKeyHash({});
}

// Exact look-ups (FindExact) go through a hash index of the entry texts
// while the tree is ordered by them; under an ordering given from outside
// (a re-sort) they descend the tree.
void TReadFileTree::IndexByKeyText() {
  // target returns non-null only while the stored ordering is still the KeyTextOrder set by the
  // constructor.
  if (CompareFunction().target<KeyTextOrder>() != nullptr)
    SetKeyHash(KeyTextHash{this});
  else
    SetKeyHash({});
}

void TReadFileTree::SetNLinesProc(TAnnounceNumberAndMessageProc proc) {
  // An empty callback is replaced by a no-op, so TellTotalLines and CutText can call it without
  // checking.
  fSetNLinesProc = proc ? std::move(proc) : [](int32_t, const char16_t*) {};
}

void TReadFileTree::SetProgressProc(TShowSomeProgressProc proc) {
  fProgressProc = proc ? std::move(proc) : [](int32_t) {};
}

void TReadFileTree::TellTotalLines(int32_t n) { fSetNLinesProc(n, name_of_process); }

bool TReadFileTree::IsASeed(void* a) {
  // A linear search over at most kSeedCount pointers; null is never a seed.
  return a != nullptr && std::find(fSeeds.begin(), fSeeds.end(), a) != fSeeds.end();
}

void TReadFileTree::Do_Found_Match(anything_ptr& item) { fLastMatch = item; }

void* TReadFileTree::TakeOverSeed() {
  // fLastMatch is cleared in every case, so a stale match cannot be taken over by a later call.
  anything_ptr met = std::exchange(fLastMatch, nullptr);
  if (met == nullptr || !IsASeed(met->this_)) return nullptr;
  // Once taken over, the seed leaves fSeeds, so Do_In_Order shows it and IsASeed no longer skips
  // it.
  fSeeds.erase(std::find(fSeeds.begin(), fSeeds.end(), met->this_));
  return met->this_;
}

// Inserts a new record; one the tree refuses stays unused in the entry
// blocks.
template <class Rec>
bool TReadFileTree::AddEntry(Rec* rec) {
  return Add_One(anything{rec});
}

void* TReadFileTree::EntryBytes(size_t bytes) {
  // Rounds up to a multiple of 8, for example 13 bytes becoming 16.
  bytes = (bytes + 7) & ~size_t{7};  // records hold pointers
  constexpr size_t kLargestBlock = 256 * 1024;
  // Requests above 64 KiB get their own block, so they never waste the rest of the current one.
  if (bytes > kLargestBlock / 4) {
    // A long text gets a block of its own; the current block goes on.
    fEntryBlocks.push_back(std::make_unique<char[]>(bytes));
    return fEntryBlocks.back().get();
  }
  if (bytes > fEntryLeft) {
    // Block sizes double from 4096 up to 256 KiB; any space left in the previous block is
    // abandoned.
    fEntryBlockSize = std::clamp<size_t>(2 * fEntryBlockSize, 4096, kLargestBlock);
    fEntryBlocks.push_back(std::make_unique<char[]>(fEntryBlockSize));
    fEntryCursor = fEntryBlocks.back().get();
    fEntryLeft = fEntryBlockSize;
  }
  void* at = fEntryCursor;
  fEntryCursor += bytes;
  fEntryLeft -= bytes;
  return at;
}

void* TReadFileTree::NewText(const void* text) {
  const size_t unit = using_unicode ? sizeof(char16_t) : sizeof(char);
  const size_t length = using_unicode ? std::char_traits<char16_t>::length(static_cast<const char16_t*>(text))
                                      : std::char_traits<char>::length(static_cast<const char*>(text));
  // An empty text gets no storage and becomes a null key.
  if (length == 0) return nullptr;
  void* copy = EntryBytes((length + 1) * unit);
  std::memcpy(copy, text, (length + 1) * unit);
  return copy;
}

template <class Rec>
Rec* TReadFileTree::NewRecord(void* text) {
  // Records are never destroyed one by one; their memory goes when the blocks are released.
  static_assert(std::is_trivially_destructible_v<Rec>);
  // The record is value-initialised in place inside the current entry block.
  auto* record = new (EntryBytes(sizeof(Rec))) Rec{};
  SetKeyText(record, text);
  return record;
}

template <class Rec>
void TReadFileTree::InsertSeeds() {
  for (size_t i = 0; i < kSeedCount; ++i) {
    void* text;
    if (using_unicode) {
      // The seed is built in the list's current encoding, so it compares against real entries with
      // the same function.
      char16_t seed[] = {kSeedLetters[i], u'_', u'8', u'z', 0};
      text = NewText(seed);
    } else {
      char seed[] = {static_cast<char>(kSeedLetters[i]), '_', '8', 'z', 0};
      text = NewText(seed);
    }
    Rec* record = NewRecord<Rec>(text);
    // Under an ordering given from outside two seeds may compare equal.
    if (AddEntry(record)) fSeeds.push_back(record);
  }
}

bool TReadFileTree::AnsiBytes::AllExact(std::string_view s) const {
  // Returns false for every input when the byte tables were not usable.
  if (!usable) return false;
  for (char c : s)
    if (!exact[static_cast<unsigned char>(c)]) return false;
  return true;
}

void TReadFileTree::TakeAnsiBytes() {
  const uint32_t code_page = SystemAnsiCodePage();
  // Only single-byte code pages get byte tables; otherwise every 8-bit line takes the conversion
  // path.
  fAnsiBytes.usable = IsSingleByteCodePage(code_page);
  if (!fAnsiBytes.usable) return;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    bool decoded = true, encoded = true;
    const std::u16string wide = CodePageToUtf16(code_page, {&byte, 1}, &decoded);
    const std::string back = Utf16ToCodePage(code_page, wide, &encoded);
    // A byte counts as exact only when it decodes without error to a single UTF-16 unit that
    // encodes back to that same byte.
    fAnsiBytes.exact[b] = decoded && encoded && wide.size() == 1 && back == std::string_view(&byte, 1);
    // Space bytes are those decoding to a unit no greater than a space, which matches how
    // TrimmedView treats UTF-16.
    fAnsiBytes.space[b] = wide.size() == 1 && wide[0] <= u' ';
  }
  // The arrow is found byte by byte.
  fAnsiBytes.usable = fAnsiBytes.exact[static_cast<unsigned char>('-')] && fAnsiBytes.exact[static_cast<unsigned char>('>')] &&
                      CodePageToUtf16(code_page, "->") == u"->";
}

const void* TReadFileTree::CopyOfPointer(const void* p, bool p_in_unicode) {
  // When the encodings already match, p is returned as is, with no copy.
  if (p_in_unicode == using_unicode) return p;
  // p may be one of the buffers itself (a host passing a result straight
  // back): it is read and converted before either buffer is cleared.
  if (using_unicode) {
    auto* s = static_cast<const char*>(p);
    std::u16string converted = AnsiToUtf16(std::string_view(s, BoundedLength(s, kCopyBufferUnits - 1)));
    std::memset(copyA, 0, sizeof copyA);
    return CopyIntoCopyW(converted);
  }
  auto* s = static_cast<const char16_t*>(p);
  std::string converted = Utf16ToAnsi(std::u16string_view(s, BoundedLength(s, kCopyBufferUnits - 1)));
  std::memset(copyW, 0, sizeof copyW);
  return CopyIntoCopyA(converted);
}

bool TReadFileTree::LoadFromFile(const TAnnounceNumberAndMessageProc& aSetNLinesProc,
                                 const TShowSomeProgressProc& aProgressProc, uint32_t anLCID,
                                 bool aForceUpperCase, const std::u16string& Filename) {
  // A missing file returns false before any state changes, so the current entries stay.
  if (!FileExists(Filename)) return false;
  fLCID = anLCID;
  force_upper_case = aForceUpperCase;
  SetNLinesProc(aSetNLinesProc);
  SetProgressProc(aProgressProc);
  // Clearing happens before the file is opened, so a stream that turns out shorter than two bytes
  // leaves the list empty.
  Clear();
  TFileStream stream(Filename, fmOpenRead | fmShareDenyNone);
  return LoadFromStream(stream);
}

bool TReadFileTree::LoadFromStream(TStream& Stream) {
  lines = 0;
  Stream.SetPosition(0);
  int64_t size = Stream.Size();
  // Fewer than two bytes cannot hold a byte-order mark, so nothing is loaded.
  if (size < 2) return false;
  std::string bytes(static_cast<size_t>(size), '\0');
  // Shrinks the buffer to the bytes actually read.
  bytes.resize(static_cast<size_t>(Stream.Read(bytes.data(), size)));
  return LoadFromBytes(bytes);
}

bool TReadFileTree::LoadFromBytes(std::string_view bytes) {
  lines = 0;
  if (bytes.size() < 2) return false;
  auto b0 = static_cast<unsigned char>(bytes[0]);
  auto b1 = static_cast<unsigned char>(bytes[1]);
  // FE FF marks big-endian UTF-16 and FF FE little-endian; anything else is read as 8-bit text,
  // including its first two bytes.
  bool big_endian = b0 == 0xFE && b1 == 0xFF;
  bool unicode = big_endian || (b0 == 0xFF && b1 == 0xFE);
  // A load always starts from an empty tree, so entries of two encodings are
  // never mixed and the seeds go in first.
  if (counter > 0) Clear();
  SetUsingUnicode(unicode);
  Seed_Tree();
  if (unicode) {
    // An odd trailing byte is dropped by the division.
    std::u16string text((bytes.size() - 2) / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                      (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    // Units are assembled little-endian first and then swapped, so big-endian input ends up in the
    // same form.
    if (big_endian) StrSwapByteOrder(text.data());
    // The first announcement is an estimate of one more than the number of CRs; the final count
    // follows once cutting ends.
    TellTotalLines(static_cast<int32_t>(std::count(text.begin(), text.end(), u'\r')) + 1);
    CutText(text);
  } else {
    std::string text(bytes);
    TellTotalLines(static_cast<int32_t>(std::count(text.begin(), text.end(), '\r')) + 1);
    // Byte tables must be ready before CutText, because lemma lists pick their fast path from
    // them.
    TakeAnsiBytes();
    CutText(text);
  }
  CompleteIndex();
  TellTotalLines(lines);
  return true;
}

// Cuts the text into pieces at line ends (and commas unless they are allowed),
// trims them, skips comments and hands the rest to the subclass.
template <class CharT>
void TReadFileTree::CutText(std::basic_string<CharT>& text) {
  CutAtFirstZero(text);
  // Upper-casing happens once, on the whole text, before any piece is judged.
  if (force_upper_case) UpperCaseText(text, fLCID);
  lines = 0;
  const size_t n = text.size();
  const CharT comma = CharT(',');
  size_t pos = 0;
  // Yields on each piece and stops early when cancelled is set.
  while (pos < n && !cancelled) {
    MyYieldProcess();
    size_t end = pos;
    while (end < n && !IsLineEnd(text[end]) && (allow_strings_with_commas || text[end] != comma)) ++end;
    // When commas are allowed, the scan never stops at one, so at_comma can only be true when
    // commas split the text.
    bool at_comma = end < n && text[end] == comma;
    // Progress goes out at line ends whenever the accepted-line count is a multiple of 256,
    // including 0.
    if (!at_comma && lines % 256 == 0) fProgressProc(lines);
    // One buffer serves every piece, so judging a piece allocates nothing.
    std::basic_string<CharT>& piece = PieceBuffer<CharT>();
    piece.assign(TrimmedView(std::basic_string_view<CharT>(text).substr(pos, end - pos)));
    if (!piece.empty()) {
      // A comment piece also swallows the rest of its line, past any commas.
      if (piece[0] == CharT(';')) {
        while (end < n && !IsLineEnd(text[end])) ++end;
      } else {
        bool ok;
        if constexpr (sizeof(CharT) == 1)
          ok = FormatIsOKA(piece);
        else
          ok = FormatIsOKW(piece);
        // Only pieces the subclass accepts are counted in lines.
        if (ok) ++lines;
      }
    }
    if (end < n) {
      bool cr = text[end] == CharT('\r');
      ++end;
      // CR LF is consumed as one line end. For example, "a,b\r\nc" with commas not allowed gives
      // "a", "b" and "c".
      if (cr && end < n && text[end] == CharT('\n')) ++end;
    }
    pos = end;
  }
}

// Only the node's pointer is cleared; the record itself stays in its block until Clear.
void TReadFileTree::DisposeEntry(anything_ptr& item) { item->this_ = nullptr; }

// ---------------------------------------------------------------------------
// Match and stop lists
// ---------------------------------------------------------------------------

TMatchList::TMatchList(bool aCase_sensitive) : TReadFileTree(aCase_sensitive) { SetName(u"match list"); }

// The nodes are deleted here, while the list's members, including the entry blocks, still exist.
TMatchList::~TMatchList() { DeleteAllNodes(); }

TStopList::TStopList(bool aCase_sensitive) : TMatchList(aCase_sensitive) { SetName(u"stop list"); }

void TMatchList::Seed_Tree() {
  InsertSeeds<TMatchEntryRec>();
}

bool TMatchList::Store(void* text) {
  This_list_has_data = true;
  // A text already in the tree is not added again, but if the match is a seed it becomes a real
  // entry.
  if (!AddEntry(NewRecord<TMatchEntryRec>(text))) TakeOverSeed();
  // Every non-empty piece counts as a line, even a duplicate.
  return true;
}

bool TMatchList::FormatIsOKA(const std::string& s) {
  if (s.empty()) return false;
  return Store(NewText(s.c_str()));
}

bool TMatchList::FormatIsOKW(const std::u16string& s) {
  if (s.empty()) return false;
  return Store(NewText(s.c_str()));
}

void TMatchList::Do_Deleting(anything_ptr& item) { DisposeEntry(item); }

void TMatchList::Do_In_Order(anything_ptr& item) {
  if (!ShowProc || item->this_ == nullptr) return;
  auto* rec = static_cast<TMatchEntryRec*>(item->this_);
  // Seeds and records with no text are hidden from the display callback.
  if (rec->searchp == nullptr || IsASeed(rec)) return;
  ShowProc(*rec, using_unicode, HasAffixes(EntryText(rec->searchp, using_unicode)), going, counter);
}

// ---------------------------------------------------------------------------
// Head words
// ---------------------------------------------------------------------------

namespace {
// The user's default locale, compared without regard to case.
constexpr uint32_t kUserDefaultLocale = 0x0400;
}  // namespace

size_t THeadWordList::Locate(std::u16string_view s, bool& found) const {
  size_t lo = 0, hi = items_.size();
  found = false;
  // Head words usually come in order: try the end before searching.
  if (hi > 0) {
    // The comparison ignores case, so "Apple" and "apple" are the same head word.
    int c = CompareStringLocale(kUserDefaultLocale, true, items_[hi - 1]->text, s);
    if (c < 0) return hi;
    found = c == 0;
    if (found) return hi - 1;
  }
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    int c = CompareStringLocale(kUserDefaultLocale, true, items_[mid]->text, s);
    if (c == 0) {
      found = true;
      return mid;
    }
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // When nothing matches, lo is the insertion index: for [a, c] and s = b, the search ends at 1.
  return lo;
}

THeadWord* THeadWordList::Find(std::u16string_view s) const {
  bool found;
  size_t at = Locate(s, found);
  return found ? items_[at].get() : nullptr;
}

THeadWord& THeadWordList::FindOrAdd(std::u16string_view s) {
  // The shortcut compares exactly, while Locate ignores case; a case variant of the last word
  // still finds the same item through Locate.
  if (last_ != nullptr && last_->text == s) return *last_;
  bool found;
  size_t at = Locate(s, found);
  if (!found) {
    auto item = std::make_unique<THeadWord>();
    item->text = std::u16string(s);
    // Items are held by pointer, so inserting never moves an existing THeadWord, and record
    // pointers to its text stay valid.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  }
  last_ = items_[at].get();
  return *last_;
}

void THeadWordList::Clear() {
  last_ = nullptr;
  items_.clear();
}

// ---------------------------------------------------------------------------
// Lemma lists
// ---------------------------------------------------------------------------

TLemmaList::TLemmaList(bool aCase_sensitive) : TReadFileTree(aCase_sensitive) { SetName(u"lemmas"); }

TLemmaList::~TLemmaList() {
  DeleteAllNodes();
  // Head words are cleared after the nodes, since records point into their texts.
  headwords.Clear();
}

void TLemmaList::Clear() {
  TReadFileTree::Clear();
  headwords.Clear();
  lemma_pair_entries = 0;
}

void TLemmaList::Seed_Tree() {
  InsertSeeds<TLemmaEntryRec>();
  // Pair counting restarts with each load, since seeding follows every clear.
  lemma_pair_entries = 0;
}

void TLemmaList::StorePair(const std::u16string& head, const void* variant) {
  This_list_has_data = true;
  // The variant text is copied into the entry blocks, and its record holds that copy.
  auto* rec = NewRecord<TLemmaEntryRec>(NewText(variant));
  THeadWord& hw = headwords.FindOrAdd(head);
  // Points at the head word's own string, which stays put while the list is alive.
  rec->headwordp = hw.text.c_str();
  MyYieldProcess();
  TLemmaEntryRec* stored = rec;
  // A variant already present is refused; its new record stays unused, and the pair is kept only
  // if the match was a seed.
  if (!Add_One(anything{rec})) {
    stored = static_cast<TLemmaEntryRec*>(TakeOverSeed());
    if (stored != nullptr) stored->headwordp = hw.text.c_str();
  }
  if (stored != nullptr) {
    // Most head words have a few variants: room for four at once.
    if (hw.variants.empty()) hw.variants.reserve(4);
    // A refused variant that was not a seed leaves the head word in the list without this variant.
    hw.variants.emplace_back(stored);
    ++lemma_pair_entries;
  }
}

bool TLemmaList::FormatIsOKW(const std::u16string& s) {
  std::u16string head, variant;
  size_t arrow = s.find(u"->");
  if (arrow != std::u16string::npos) {
    head = Trimmed(std::u16string_view(s).substr(0, arrow));
    last_replaceW = head;
    variant = Trimmed(std::u16string_view(s).substr(arrow + 2));
  } else {
    // A line without an arrow reuses the last head word: "go -> went" then "gone" stores the pair
    // (go, gone).
    head = last_replaceW;
    variant = s;
  }
  // A pair whose two sides are equal, or either side empty, is rejected and not counted.
  if (head.empty() || variant.empty() || head == variant) return false;
  StorePair(head, variant.c_str());
  return true;
}

const std::u16string& TLemmaList::LastReplaceAWide() {
  // The UTF-16 head is reconverted only when the 8-bit head has changed since the last call.
  if (fWideOfA != last_replaceA) {
    fWideOfA = last_replaceA;
    fWideOfAText = AnsiToUtf16(last_replaceA);
  }
  return fWideOfAText;
}

bool TLemmaList::FormatIsOKBytes(std::string_view s) {
  auto trimmed = [this](std::string_view t) {
    while (!t.empty() && fAnsiBytes.space[static_cast<unsigned char>(t.front())]) t.remove_prefix(1);
    while (!t.empty() && fAnsiBytes.space[static_cast<unsigned char>(t.back())]) t.remove_suffix(1);
    return t;
  };
  std::string_view head, variant;
  size_t arrow = s.find("->");
  if (arrow != std::string_view::npos) {
    head = trimmed(s.substr(0, arrow));
    last_replaceA.assign(head);
    // The view is pointed at the stored copy, so head and last_replaceA hold the same text.
    head = last_replaceA;
    variant = trimmed(s.substr(arrow + 2));
  } else {
    head = last_replaceA;
    variant = s;
  }
  // Exact bytes decode one to one, so comparing bytes compares the texts.
  if (head.empty() || variant.empty() || head == variant) return false;
  // The variant view is not zero-terminated, so a terminated copy is made for StorePair.
  const std::string stored(variant);
  StorePair(LastReplaceAWide(), stored.c_str());
  return true;
}

bool TLemmaList::FormatIsOKA(const std::string& s) {
  // The byte path needs both the line and the remembered head to be made of exact bytes; otherwise
  // the text goes through UTF-16.
  if (fAnsiBytes.AllExact(s) && fAnsiBytes.AllExact(last_replaceA)) return FormatIsOKBytes(s);
  std::u16string wide = AnsiToUtf16(s);
  std::u16string head, variant;
  size_t arrow = wide.find(u"->");
  if (arrow != std::u16string::npos) {
    head = Trimmed(std::u16string_view(wide).substr(0, arrow));
    last_replaceA = Utf16ToAnsi(head);
    variant = Trimmed(std::u16string_view(wide).substr(arrow + 2));
  } else {
    head = AnsiToUtf16(last_replaceA);
    variant = wide;
  }
  if (head.empty() || variant.empty() || head == variant) return false;
  // The variant is stored back in 8-bit form, matching the list's encoding, while the head word
  // stays UTF-16.
  StorePair(head, Utf16ToAnsi(variant).c_str());
  return true;
}

TLemmaEntryRec TLemmaList::FoundVariant(const void* x) {
  TLemmaEntryRec key{const_cast<void*>(x), nullptr};
  auto* found = static_cast<TLemmaEntryRec*>(FindExact(&key));
  // Returns a copy of the stored record when found; otherwise it returns the key built from x.
  return found != nullptr ? *found : key;
}

char16_t* TLemmaList::LemmaVariantsOf(std::u16string_view headword_in, std::u16string_view separated_with_in) {
  // Either argument may point into copyW (a host passing a head word it was
  // just given): both are copied before the buffer is cleared.
  const std::u16string headword(headword_in);
  const std::u16string separated_with(separated_with_in);
  std::memset(copyW, 0, sizeof copyW);
  THeadWord* hw = headwords.Find(headword);
  // An unknown head word gives an empty string in copyW.
  if (hw == nullptr) return copyW;
  size_t len = 0;
  auto append = [&](std::u16string_view part) {
    // Appending stops short of the last unit, so the result stays zero-terminated when truncated.
    size_t n = std::min(part.size(), kCopyBufferUnits - 1 - len);
    std::copy_n(part.data(), n, copyW + len);
    len += n;
  };
  for (size_t i = 0; i < hw->variants.size(); ++i) {
    append(EntryText(hw->variants[i].data->variantp, using_unicode));
    // The separator goes only between variants: "went" and "gone" with ", " give "went, gone".
    if (i + 1 < hw->variants.size()) append(separated_with);
  }
  return copyW;
}

void TLemmaList::Do_Deleting(anything_ptr& item) { DisposeEntry(item); }

void TLemmaList::Do_In_Order(anything_ptr& item) {
  if (!ShowProc || item->this_ == nullptr) return;
  auto* rec = static_cast<TLemmaEntryRec*>(item->this_);
  if (rec->variantp == nullptr || rec->headwordp == nullptr || IsASeed(rec)) return;
  ShowProc(rec, using_unicode, HasAffixes(EntryText(rec->variantp, using_unicode)), going, counter);
}

// ---------------------------------------------------------------------------
// TShowClass
// ---------------------------------------------------------------------------

TShowClass::TShowClass() = default;

void TShowClass::Clear() { StringList.Clear(); }

// Adding stops only once the count exceeds max_To_Show.
bool TShowClass::Full() { return StringList.Count() > max_To_Show; }

void TShowClass::ShowAMatch(TMatchEntryRec t, bool in_unicode, bool, int32_t, int32_t) {
  if (Full()) return;
  StringList.Add(EntryText(t.searchp, in_unicode));
}

void TShowClass::ShowARelation(TMatchEntryRec t, bool in_unicode, bool consider_affixes, int32_t this_,
                               int32_t out_of) {
  ShowAMatch(t, in_unicode, consider_affixes, this_, out_of);
}

void TShowClass::ShowAStop(TMatchEntryRec t, bool in_unicode, bool consider_affixes, int32_t this_,
                           int32_t out_of) {
  ShowAMatch(t, in_unicode, consider_affixes, this_, out_of);
}

void TShowClass::ShowALemma(const TLemmaEntryRec* t, bool in_unicode, bool, int32_t, int32_t) {
  if (Full() || t == nullptr) return;
  // Shows the variant followed by its head word in parentheses; a null head word gives empty
  // parentheses.
  StringList.Add(EntryText(t->variantp, in_unicode) + u" (" + std::u16string(t->headwordp ? t->headwordp : u"") +
                 u")");
}

}  // namespace vx
