/*
 * Converts between UTF-16 and the code pages listed in kCodePages, and implements the functions
 * declared in CodePages.h. Each call first turns the code page number into its table position with
 * IndexOf. That position indexes two arrays: process-wide single-byte tables, built once under
 * call_once, and a per-thread cache of open ICU converters. Single-byte pages then convert by
 * table lookup alone. Multi-byte pages go through the thread's converter via IcuConvert, whose
 * callbacks substitute U+FFFD or "?" and raise the flag that becomes *ok. UTF-8 skips both paths
 * and uses the UString helpers; Shift-JIS and the IBM-derived tables are adjusted to match
 * Windows.
 */
#include "platform/CodePages.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/UString.h"

namespace vx {
namespace {

// Pairs a Windows code page number with the ICU converter name that ucnv_open takes.
struct CodePageEntry {
  uint32_t number;
  const char* icuName;
};

// Our own number-to-converter table: ICU knows converters by name only.
constexpr CodePageEntry kCodePages[] = {
    {437, "ibm-437"},        {720, "ibm-720"},          {737, "ibm-737"},       {775, "ibm-775"},
    {850, "ibm-850"},        {852, "ibm-852"},          {855, "ibm-855"},       {857, "ibm-857"},
    {858, "ibm-858"},        {860, "ibm-860"},          {861, "ibm-861"},       {862, "ibm-862"},
    {863, "ibm-863"},        {864, "ibm-864"},          {865, "ibm-865"},       {866, "ibm-866"},
    {869, "ibm-869"},        {874, "windows-874"},      {932, "windows-31j"},   {936, "windows-936"},
    {949, "windows-949"},    {950, "windows-950"},      {1250, "windows-1250"}, {1251, "windows-1251"},
    {1252, "windows-1252"},  {1253, "windows-1253"},    {1254, "windows-1254"}, {1255, "windows-1255"},
    {1256, "windows-1256"},  {1257, "windows-1257"},    {1258, "windows-1258"}, {10000, "macintosh"},
    {20127, "US-ASCII"},     {20866, "KOI8-R"},         {21866, "KOI8-U"},      {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},   {28593, "ISO-8859-3"},     {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},   {28597, "ISO-8859-7"},     {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},
    {28603, "ISO-8859-13"},  {28605, "ISO-8859-15"},    {54936, "gb18030"},       {kCodePageUtf8, "UTF-8"},
};
// Sizes the per-thread converter cache and the table arrays, which IndexOf's result indexes.
constexpr size_t kCodePageCount = std::size(kCodePages);

// ICU's IBM-derived tables (the DOS code pages and windows-31j) swap three
// control bytes, 0x1A, 0x1C and 0x7F; Windows maps them straight through.
// Single-byte tables are mended when they are built, Shift-JIS on the way in
// and out.
constexpr uint32_t kShiftJis = 932;
// Inverse of ApplyControlSwap: turns ICU's output for bytes 0x1A, 0x1C and 0x7F back into the
// control with the same value. For example, ICU decodes byte 0x1A as U+001C, and this maps that
// back to U+001A.
char16_t UndoControlSwap(char16_t c) {
  switch (c) {
    case 0x1C: return 0x1A;
    case 0x7F: return 0x1C;
    case 0x1A: return 0x7F;
    default: return c;
  }
}
// Applied to text before ICU encodes Shift-JIS: U+001A becomes U+001C, which ICU's table writes as
// byte 0x1A.
char16_t ApplyControlSwap(char16_t c) {
  switch (c) {
    case 0x1A: return 0x1C;
    case 0x1C: return 0x7F;
    case 0x7F: return 0x1A;
    default: return c;
  }
}

// Single bytes that Windows' Shift-JIS defines and ICU's does not: 0x80 is
// U+0080, 0xA0 and 0xFD-0xFF are private-use characters.
char16_t ShiftJisExtraByte(uint8_t byte) {
  switch (byte) {
    case 0x80: return 0x0080;
    case 0xA0: return 0xF8F0;
    case 0xFD: return 0xF8F1;
    case 0xFE: return 0xF8F2;
    case 0xFF: return 0xF8F3;
    default: return 0;
  }
}
// Reverse lookup of ShiftJisExtraByte; 0 means none, which is safe because 0 is never one of the
// extra bytes.
uint8_t ShiftJisExtraChar(UChar32 c) {
  for (int b : {0x80, 0xA0, 0xFD, 0xFE, 0xFF})
    if (ShiftJisExtraByte(static_cast<uint8_t>(b)) == c) return static_cast<uint8_t>(b);
  return 0;
}

// Where Windows' table differs from ICU's in a single-byte code page.
struct ByteOverride {
  uint32_t codePage;
  uint8_t byte;
  char16_t character;
};
// Each entry is applied after the ICU-derived table is built, replacing the mapping in both
// directions.
constexpr ByteOverride kByteOverrides[] = {
    {437, 0xE6, 0x00B5},  // MICRO SIGN, where ICU has GREEK SMALL LETTER MU
};

// Linear search; -1 marks a number that is not in kCodePages.
int IndexOf(uint32_t codePage) {
  for (size_t i = 0; i < kCodePageCount; ++i)
    if (kCodePages[i].number == codePage) return static_cast<int>(i);
  return -1;
}

// Deleter so that ConverterPtr closes the converter, including on the early returns in
// ConverterFor.
struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One open converter per code page and thread: converters carry state and
// are not shared between threads, but opening one per call is slow.
struct ThreadConverter {
  ConverterPtr conv;
  uint32_t codePage = 0;
  // Set by the substitute callbacks during a conversion and cleared by ConverterFor before each
  // use.
  bool substituted = false;
};

// Callbacks that substitute U+FFFD / "?" and note that they did, after
// giving the Shift-JIS bytes ICU lacks their Windows meaning.
void ToUnicodeSubstitute(const void* context, UConverterToUnicodeArgs* args, const char* units, int32_t length,
                         UConverterCallbackReason reason, UErrorCode* err) {
  // Reasons after UCNV_IRREGULAR are ICU's reset, close and clone notifications, which need no
  // output.
  if (reason > UCNV_IRREGULAR) return;
  auto* tc = static_cast<ThreadConverter*>(const_cast<void*>(context));
  *err = U_ZERO_ERROR;
  UChar replacement = 0xFFFD;
  // A lone Shift-JIS byte that Windows defines decodes to its Windows character and does not count
  // as a substitution.
  if (tc->codePage == kShiftJis && length == 1 && ShiftJisExtraByte(static_cast<uint8_t>(units[0])) != 0)
    replacement = ShiftJisExtraByte(static_cast<uint8_t>(units[0]));
  else
    tc->substituted = true;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

void FromUnicodeSubstitute(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                           UChar32 codePoint, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;
  auto* tc = static_cast<ThreadConverter*>(const_cast<void*>(context));
  *err = U_ZERO_ERROR;
  char replacement = '?';
  // Only unassigned code points are checked against the extra bytes; an illegal input such as a
  // lone surrogate always becomes "?".
  if (tc->codePage == kShiftJis && reason == UCNV_UNASSIGNED && ShiftJisExtraChar(codePoint) != 0)
    replacement = static_cast<char>(ShiftJisExtraChar(codePoint));
  else
    tc->substituted = true;
  ucnv_cbFromUWriteBytes(args, &replacement, 1, 0, err);
}

ThreadConverter* ConverterFor(int index) {
  // Each thread has its own array, so converter state is never shared. The callbacks' context
  // pointer, &tc, stays valid for the thread's lifetime.
  thread_local std::array<ThreadConverter, kCodePageCount> cache;
  ThreadConverter& tc = cache[static_cast<size_t>(index)];
  if (!tc.conv) {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr conv(ucnv_open(kCodePages[index].icuName, &err));
    // Nothing is stored on failure, so the next call tries to open the converter again.
    if (U_FAILURE(err)) return nullptr;
    ucnv_setToUCallBack(conv.get(), ToUnicodeSubstitute, &tc, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(conv.get(), FromUnicodeSubstitute, &tc, nullptr, nullptr, &err);
    // An ICU call does nothing when err already holds a failure, so this single check covers both
    // callback setters.
    if (U_FAILURE(err)) return nullptr;
    tc.conv = std::move(conv);
    tc.codePage = kCodePages[index].number;
  }
  // Resetting clears any state left by an earlier conversion, and the flag is cleared so that it
  // describes only the coming one.
  ucnv_reset(tc.conv.get());
  tc.substituted = false;
  return &tc;
}

// Whole-buffer conversion through ICU, growing the output on overflow.
// `Step` is ucnv_toUnicode or ucnv_fromUnicode.
template <class Out, class In, class Step>
bool IcuConvert(UConverter* conv, const In* src, size_t srcSize, Out& out, size_t firstGuess, Step step) {
  // The minimum of 16 avoids repeated doubling from a zero or tiny guess.
  out.resize(std::max<size_t>(firstGuess, 16));
  const In* source = src;
  const In* sourceEnd = src + srcSize;
  size_t written = 0;
  for (;;) {
    auto* target = reinterpret_cast<typename Out::value_type*>(out.data()) + written;
    auto* targetStart = target;
    auto* targetEnd = reinterpret_cast<typename Out::value_type*>(out.data()) + out.size();
    UErrorCode err = U_ZERO_ERROR;
    // ICU advances source and target in place. After an overflow the loop resumes where ICU
    // stopped, and the output written so far is kept in `written`.
    step(conv, &target, targetEnd, &source, sourceEnd, nullptr, true, &err);
    written += static_cast<size_t>(target - targetStart);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
      // Resizing may move the buffer, which is why target is recomputed from out.data() on every
      // pass.
      out.resize(out.size() * 2);
      continue;
    }
    // Trims the spare capacity so that out holds exactly the converted units.
    out.resize(written);
    return U_SUCCESS(err);
  }
}

void ToUnicodeStep(UConverter* c, UChar** t, const UChar* te, const char** s, const char* se, int32_t* o,
                   UBool flush, UErrorCode* e) {
  ucnv_toUnicode(c, t, te, s, se, o, flush, e);
}
void FromUnicodeStep(UConverter* c, char** t, const char* te, const UChar** s, const UChar* se, int32_t* o,
                     UBool flush, UErrorCode* e) {
  ucnv_fromUnicode(c, t, te, s, se, o, flush, e);
}

// Tables of a single-byte code page, built once from ICU.
struct SingleByteTables {
  bool singleByte = false;
  char16_t toUnicode[256] = {};
  std::bitset<256> byteDefined;
  std::unique_ptr<uint8_t[]> fromUnicode;  // 64K entries
  std::bitset<65536> charDefined;
};

// Makes `byte` and `c` map to each other, dropping the byte's old character.
void SetMapping(SingleByteTables& t, uint8_t byte, char16_t c) {
  char16_t old = t.toUnicode[byte];
  if (t.charDefined.test(old) && t.fromUnicode[old] == byte) {
    t.charDefined.reset(old);
    t.fromUnicode[old] = '?';
  }
  t.toUnicode[byte] = c;
  t.byteDefined.set(byte);
  t.fromUnicode[c] = byte;
  t.charDefined.set(c);
}

bool DecodeOneByte(int index, uint8_t byte, char16_t& out) {
  ThreadConverter* tc = ConverterFor(index);
  if (!tc) return false;
  char in = static_cast<char>(byte);
  std::u16string result;
  if (!IcuConvert(tc->conv.get(), &in, 1, result, 4, ToUnicodeStep)) return false;
  // A substitution means ICU does not define the byte; more than one unit does not fit the
  // one-entry table.
  if (tc->substituted || result.size() != 1) return false;
  out = result[0];
  return true;
}

bool EncodesTo(int index, char16_t c, uint8_t byte) {
  ThreadConverter* tc = ConverterFor(index);
  if (!tc) return false;
  std::string result;
  if (!IcuConvert(tc->conv.get(), reinterpret_cast<const UChar*>(&c), 1, result, 8, FromUnicodeStep)) return false;
  // True only for an exact round trip; a "?" written by the callback counts as a failure.
  return !tc->substituted && result.size() == 1 && static_cast<uint8_t>(result[0]) == byte;
}

void BuildSingleByte(int index, SingleByteTables& t) {
  ThreadConverter* tc = ConverterFor(index);
  // Multi-byte converters leave the tables empty with singleByte false, so callers fall back to
  // the converter.
  if (!tc || ucnv_getMaxCharSize(tc->conv.get()) != 1) return;
  t.fromUnicode = std::make_unique<uint8_t[]>(65536);
  // Every unencodable character defaults to "?", which gives EncodeSingleByte its substitution
  // without a separate check.
  std::fill_n(t.fromUnicode.get(), 65536, static_cast<uint8_t>('?'));
  for (int b = 0; b < 256; ++b) {
    char16_t c = 0xFFFD;
    // Undefined bytes keep U+FFFD with byteDefined clear, which DecodeSingleByte relies on.
    if (DecodeOneByte(index, static_cast<uint8_t>(b), c)) t.byteDefined.set(static_cast<size_t>(b));
    t.toUnicode[b] = c;
  }
  // Encoding keeps only the round-trip mappings: a byte whose character ICU
  // would not write back as that byte does not make the character encodable.
  for (int b = 255; b >= 0; --b) {
    if (!t.byteDefined.test(static_cast<size_t>(b))) continue;
    char16_t c = t.toUnicode[b];
    if (!EncodesTo(index, c, static_cast<uint8_t>(b))) continue;
    t.fromUnicode[c] = static_cast<uint8_t>(b);
    t.charDefined.set(c);
  }
  const uint32_t number = kCodePages[index].number;
  // Trace of the swap repair: SetMapping(0x1A, U+001A) drops U+001C's byte, and SetMapping(0x1C,
  // U+001C) drops U+007F's byte. At byte 0x7F, fromUnicode[0x1A] is already 0x1A, so the check in
  // SetMapping keeps the earlier fix.
  if (t.toUnicode[0x1A] == 0x1C && t.toUnicode[0x1C] == 0x7F && t.toUnicode[0x7F] == 0x1A) {
    for (uint8_t b : {0x1A, 0x1C, 0x7F}) SetMapping(t, b, UndoControlSwap(t.toUnicode[b]));
  }
  for (const ByteOverride& o : kByteOverrides)
    if (o.codePage == number) SetMapping(t, o.byte, o.character);
  t.singleByte = true;
}

// Builds a page's tables on first use. Concurrent first callers wait in call_once, and later
// callers read the tables without locking.
const SingleByteTables& TablesFor(int index) {
  static std::array<SingleByteTables, kCodePageCount> tables;
  static std::array<std::once_flag, kCodePageCount> once;
  size_t i = static_cast<size_t>(index);
  std::call_once(once[i], [&] { BuildSingleByte(index, tables[i]); });
  return tables[i];
}

void SetOk(bool* ok, bool value) {
  if (ok) *ok = value;
}

void DecodeSingleByte(const SingleByteTables& t, std::string_view bytes, std::u16string& out, bool* ok) {
  out.resize(bytes.size());
  const auto* src = reinterpret_cast<const uint8_t*>(bytes.data());
  char16_t* dst = out.data();
  // Every byte maps to some unit, and undefined bytes map to U+FFFD, so the output length always
  // equals the input length.
  for (size_t i = 0; i < bytes.size(); ++i) dst[i] = t.toUnicode[src[i]];
  if (ok) {
    bool allDefined = true;
    for (size_t i = 0; i < bytes.size() && allDefined; ++i) allDefined = t.byteDefined.test(src[i]);
    *ok = allDefined;
  }
}

std::string EncodeSingleByte(const SingleByteTables& t, std::u16string_view text, bool* ok) {
  std::string out(text.size(), '\0');
  bool allDefined = true;
  size_t j = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (!t.charDefined.test(c)) {
      allDefined = false;
      // A surrogate pair is one character: one "?" for both units.
      if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    }
    // An undefined unit writes fromUnicode's default "?". Because a pair writes one byte for two
    // units, j can lag behind i, and the string is trimmed below.
    out[j++] = static_cast<char>(t.fromUnicode[c]);
  }
  out.resize(j);
  SetOk(ok, allDefined);
  return out;
}

bool HasLoneSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A valid pair is skipped as a whole; any other surrogate unit counts as lone.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      return true;
    }
  }
  return false;
}

// Atomics let any thread read or set these; relaxed order suffices because no other data is
// published with them.
std::atomic<uint32_t> g_ansiCodePage{1252};
std::atomic<uint32_t> g_oemCodePage{437};

}  // namespace

uint32_t SystemAnsiCodePage() { return g_ansiCodePage.load(std::memory_order_relaxed); }

// Only numbers in kCodePages are accepted: for example, 1251 is stored, while 1200 leaves the
// value unchanged and returns false.
bool SetSystemAnsiCodePage(uint32_t codePage) {
  if (!IsSupportedCodePage(codePage)) return false;
  g_ansiCodePage.store(codePage, std::memory_order_relaxed);
  return true;
}

uint32_t OemCodePage() { return g_oemCodePage.load(std::memory_order_relaxed); }

bool SetOemCodePage(uint32_t codePage) {
  if (!IsSupportedCodePage(codePage)) return false;
  g_oemCodePage.store(codePage, std::memory_order_relaxed);
  return true;
}

bool IsSupportedCodePage(uint32_t codePage) { return IndexOf(codePage) >= 0; }

bool IsSingleByteCodePage(uint32_t codePage) {
  int index = IndexOf(codePage);
  // On the first query this builds the page's tables, which is how the single-byte property is
  // learned.
  return index >= 0 && TablesFor(index).singleByte;
}

std::u16string CodePageToUtf16(uint32_t codePage, std::string_view bytes, bool* ok) {
  std::u16string out;
  CodePageToUtf16(codePage, bytes, out, ok);
  return out;
}

void CodePageToUtf16(uint32_t codePage, std::string_view bytes, std::u16string& out, bool* ok) {
  if (codePage == kCodePageUtf8) {
    SetOk(ok, IsWellFormedUtf8(bytes));
    out = Utf8ToUtf16(bytes);
    return;
  }
  int index = IndexOf(codePage);
  // For an unknown number t stays null, tc below is null too, and the result is cleared with ok
  // false.
  const SingleByteTables* t = index < 0 ? nullptr : &TablesFor(index);
  if (t && t->singleByte) return DecodeSingleByte(*t, bytes, out, ok);
  ThreadConverter* tc = t ? ConverterFor(index) : nullptr;
  // Decoding rarely yields more units than bytes, so bytes.size()+1 usually fits on the first
  // pass.
  if (!tc || !IcuConvert(tc->conv.get(), bytes.data(), bytes.size(), out, bytes.size() + 1, ToUnicodeStep)) {
    SetOk(ok, false);
    out.clear();
    return;
  }
  SetOk(ok, !tc->substituted);
  // Runs after ICU decodes so that Shift-JIS control bytes come out as the same-valued controls.
  if (codePage == kShiftJis) std::transform(out.begin(), out.end(), out.begin(), UndoControlSwap);
}

std::string Utf16ToCodePage(uint32_t codePage, std::u16string_view text, bool* ok) {
  if (codePage == kCodePageUtf8) {
    if (ok) *ok = !HasLoneSurrogate(text);  // a lone surrogate becomes U+FFFD
    return Utf16ToUtf8(text);
  }
  int index = IndexOf(codePage);
  if (index < 0) {
    SetOk(ok, false);
    return {};
  }
  const SingleByteTables& t = TablesFor(index);
  if (t.singleByte) return EncodeSingleByte(t, text, ok);
  std::u16string swapped;
  if (codePage == kShiftJis) {
    // The copy lives until the function returns, so `text` can safely view it during conversion.
    swapped.assign(text);
    std::transform(swapped.begin(), swapped.end(), swapped.begin(), ApplyControlSwap);
    text = swapped;
  }
  std::string out;
  ThreadConverter* tc = ConverterFor(index);
  if (!tc || !IcuConvert(tc->conv.get(), reinterpret_cast<const UChar*>(text.data()), text.size(), out,
                         text.size() * 2 + 1, FromUnicodeStep)) {
    SetOk(ok, false);
    return {};
  }
  SetOk(ok, !tc->substituted);
  return out;
}

std::u16string AnsiToUtf16(std::string_view bytes, bool* ok) {
  return CodePageToUtf16(SystemAnsiCodePage(), bytes, ok);
}
std::string Utf16ToAnsi(std::u16string_view text, bool* ok) { return Utf16ToCodePage(SystemAnsiCodePage(), text, ok); }
std::u16string OemToUtf16(std::string_view bytes, bool* ok) { return CodePageToUtf16(OemCodePage(), bytes, ok); }
std::string Utf16ToOem(std::u16string_view text, bool* ok) { return Utf16ToCodePage(OemCodePage(), text, ok); }

bool ForEachCharacter(uint32_t codePage, std::string_view bytes,
                      const std::function<void(size_t offset, size_t length, char32_t codePoint)>& fn) {
  int index = IndexOf(codePage);
  if (index < 0) return false;
  const SingleByteTables& t = TablesFor(index);
  if (t.singleByte) {
    // Undefined bytes are already U+FFFD in the table, so each byte is reported as one character.
    for (size_t i = 0; i < bytes.size(); ++i) fn(i, 1, t.toUnicode[static_cast<uint8_t>(bytes[i])]);
    return true;
  }
  ThreadConverter* tc = ConverterFor(index);
  if (!tc) return false;
  const char* begin = bytes.data();
  const char* source = begin;
  const char* end = begin + bytes.size();
  while (source < end) {
    const char* start = source;
    UErrorCode err = U_ZERO_ERROR;
    UChar32 c = ucnv_getNextUChar(tc->conv.get(), &source, end, &err);
    if (U_FAILURE(err) || source == start) {
      // Cannot happen with the substituting callback; step on regardless.
      c = 0xFFFD;
      // Forcing progress ensures the loop ends even if ICU consumes nothing.
      if (source == start) ++source;
    }
    // The c < 0x80 guard keeps supplementary code points away from the char16_t cast, which would
    // truncate them.
    if (codePage == kShiftJis && c < 0x80) c = UndoControlSwap(static_cast<char16_t>(c));
    fn(static_cast<size_t>(start - begin), static_cast<size_t>(source - start), static_cast<char32_t>(c));
  }
  return true;
}

char16_t* CodePageToUtf16Buffer(uint32_t codePage, std::string_view bytes, char16_t (&out)[kShortBufferSize]) {
  // Zeroing first leaves every unused slot zero, so the result always ends in a terminating zero.
  std::fill(std::begin(out), std::end(out), u'\0');
  // 255 bytes never give more than 255 units in our code pages, so decoding
  // only what can fit is enough.
  std::u16string text = CodePageToUtf16(codePage, bytes.substr(0, 4 * (kShortBufferSize - 1)));
  size_t n = std::min(text.size(), kShortBufferSize - 1);
  // If the cut would end on a high surrogate, the surrogate is dropped. Example: with a high
  // surrogate at index 254 and more text after it, n falls from 255 to 254.
  if (n > 0 && n < text.size() && IsHighSurrogate(text[n - 1])) --n;  // keep pairs whole
  std::copy_n(text.begin(), n, out);
  return out;
}

char* Utf16ToCodePageBuffer(uint32_t codePage, std::u16string_view text, char (&out)[kShortBufferSize]) {
  std::fill(std::begin(out), std::end(out), '\0');
  constexpr size_t limit = kShortBufferSize - 1;
  std::string bytes = Utf16ToCodePage(codePage, text.substr(0, limit));
  if (bytes.size() > limit) {
    // Cut at a character boundary: shorten the text until its bytes fit.
    size_t units = std::min(text.size(), limit);
    while (bytes.size() > limit && units > 0) {
      --units;
      // After the decrement, text[units] is the unit just dropped. If it is a low surrogate, its
      // high surrogate is dropped as well. Example: 200 hiragana in code page 932 encode to 400
      // bytes, and shrinking stops at 127 units, which is 254 bytes.
      if (units > 0 && IsLowSurrogate(text[units])) --units;
      bytes = Utf16ToCodePage(codePage, text.substr(0, units));
    }
  }
  // The byte after the copied text stays zero from the fill, which terminates the buffer.
  std::memcpy(out, bytes.data(), std::min(bytes.size(), limit));
  return out;
}

}  // namespace vx
