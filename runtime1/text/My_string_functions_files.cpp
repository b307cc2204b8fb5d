// The string library's code pages, fixed buffers, text files, documents,
// file names and measuring.
#include <algorithm>
#include <cstring>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/Precompose.h"
#include "platform/UString.h"
#include "platform/Zip.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/text/Fileofchar.h"
#include "runtime1/text/My_string_functions.h"

namespace vx {

// ======================= code pages and fixed buffers =======================

char copyA[kShortBufferSize];
char16_t copyW[kShortBufferSize];

namespace {

// The code page a number stands for: 0 the system's ANSI code page, 1 the
// OEM one, any other itself.
uint32_t ResolvedCodePage(uint32_t codePage) {
  if (codePage == 0) return SystemAnsiCodePage();
  if (codePage == 1) return OemCodePage();
  return codePage;
}

uint32_t CodePageOf(LCID locale) { return LCIDToCodePage(static_cast<uint32_t>(locale)); }

std::u16string_view UpToZero(const char16_t* text) { return {text, StrLenW(text)}; }

}  // namespace

std::u16string ConvertedToWideString(uint32_t codePage, const char* text, int32_t length) {
  if (text == nullptr) return {};
  const size_t bytes = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  return CodePageToUtf16(ResolvedCodePage(codePage), std::string_view(text, bytes));
}

std::u16string ConvertedToWideString(LCID locale, const char* text) {
  return ConvertedToWideString(CodePageOf(locale), text, -1);
}

std::u16string ConvertedToWideString(const char* text) { return ConvertedToWideString(0, text, -1); }

std::string ConvertedFromWideString(uint32_t codePage, const char16_t* text) {
  if (text == nullptr) return {};
  return Utf16ToCodePage(ResolvedCodePage(codePage), UpToZero(text));
}

std::string ConvertedFromWideString(LCID locale, const char16_t* text) {
  return ConvertedFromWideString(CodePageOf(locale), text);
}

std::string ConvertedFromWideString(const char16_t* text) { return ConvertedFromWideString(0, text); }

std::u16string EnsurePrecomposed(std::u16string_view text) { return PrecomposePairs(text); }

char16_t WideCharFromCardinal(uint32_t code) { return code < 0x10000 ? static_cast<char16_t>(code) : u'?'; }

std::u16string WideStringFromCardinal(uint32_t code) { return std::u16string(1, WideCharFromCardinal(code)); }

char16_t* GetCopyOfAnsiEncodedAsUnicode(std::string_view text, uint32_t lcid) {
  return CodePageToUtf16Buffer(LCIDToCodePage(lcid), text, copyW);
}

char* GetCopyOfAnsiEncodedAsAnsi(std::string_view text, uint32_t /*unused*/) {
  // Whole characters of the system's code page, as many as fit.
  size_t fits = 0;
  const size_t room = kShortBufferSize - 1;
  if (text.size() <= room || IsSingleByteCodePage(SystemAnsiCodePage())) {
    fits = std::min(text.size(), room);
  } else {
    ForEachCharacter(SystemAnsiCodePage(), text.substr(0, room + 1), [&](size_t offset, size_t length, char32_t) {
      if (offset + length <= room) fits = offset + length;
    });
  }
  std::memset(copyA, 0, sizeof copyA);
  std::memcpy(copyA, text.data(), fits);
  return copyA;
}

char16_t* GetCopyOfWideSTringEncodedASUnicode(std::u16string_view text, uint32_t /*unused*/) {
  size_t fits = std::min(text.size(), kShortBufferSize - 1);
  if (fits < text.size() && fits > 0 && IsHighSurrogate(text[fits - 1]) && IsLowSurrogate(text[fits])) --fits;
  std::fill(std::begin(copyW), std::end(copyW), u'\0');
  std::copy_n(text.begin(), fits, copyW);
  return copyW;
}

char* GetCopyOfWideSTringEncodedAsAnsi(std::u16string_view text, uint32_t lcid) {
  return Utf16ToCodePageBuffer(LCIDToCodePage(lcid), text, copyA);
}

// ======================= text files =======================

std::u16string GetTextFromFile(const std::u16string& fileName) {
  if (!FileExists(fileName)) return {};
  try {
    TStringList lines;
    lines.LoadFromFile(fileName);
    return lines.Text();
  } catch (const Exception&) {
    return {};
  }
}

void AnsiAppendToTextFile(const std::u16string& fileName, const TStringList& lines) {
  TFileStream file(fileName, fmOpenReadWrite | fmShareDenyNone);
  file.Seek(0, soFromEnd);
  std::string bytes;
  for (int i = 0; i < lines.Count(); ++i) bytes.append(Utf16ToAnsi(lines[i])).append("\r\n");
  file.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  file.FlushBuffer();
}

void UnicodeAppendToTextFile(const std::u16string& fileName, const TStringList& lines) {
  AddToFileOfChar(fileName, lines.Text());
}

// ======================= documents =======================

namespace {

void LogDocumentFailure(const std::u16string& fileName, std::u16string_view why) {
  AddToLogFile(u"DOCXFileText: " + fileName + u": " + std::u16string(why));
}

bool IsBlankOrEnd(char16_t c) { return c <= u' '; }

// Whether `tag` (such as "<w:t") stands at `at` as a whole element name:
// followed by a blank, ">" or "/".
bool ElementAt(std::u16string_view xml, size_t at, std::u16string_view tag) {
  if (xml.substr(at, tag.size()) != tag || at + tag.size() >= xml.size()) return false;
  const char16_t next = xml[at + tag.size()];
  return IsBlankOrEnd(next) || next == u'>' || next == u'/';
}

// The value of attribute `name` inside one tag's text, or "".
std::u16string AttributeValue(std::u16string_view tag, std::u16string_view name) {
  for (size_t at = tag.find(name); at != std::u16string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsBlankOrEnd(tag[at - 1])) continue;
    size_t p = at + name.size();
    while (p < tag.size() && IsBlankOrEnd(tag[p])) ++p;
    if (p >= tag.size() || tag[p] != u'=') continue;
    ++p;
    while (p < tag.size() && IsBlankOrEnd(tag[p])) ++p;
    if (p >= tag.size() || (tag[p] != u'"' && tag[p] != u'\'')) continue;
    const size_t close = tag.find(tag[p], p + 1);
    if (close == std::u16string_view::npos) return {};
    return std::u16string(tag.substr(p + 1, close - p - 1));
  }
  return {};
}

// The main document part that the package's relationships name, or 0.
int RelationshipsMainPart(TZipArchive& zip) {
  std::string bytes;
  if (!zip.ReadBytes(u"_rels/.rels", bytes, 1 << 20)) return 0;
  const std::u16string rels = DecodeZipText(bytes);
  constexpr std::u16string_view kType = u"/officeDocument";
  for (size_t at = rels.find(u"<Relationship"); at != std::u16string::npos; at = rels.find(u"<Relationship", at + 1)) {
    const size_t close = rels.find(u'>', at);
    if (close == std::u16string::npos) break;
    const std::u16string_view tag = std::u16string_view(rels).substr(at, close - at);
    if (!AttributeValue(tag, u"Type").ends_with(kType)) continue;
    std::u16string target = AttributeValue(tag, u"Target");
    if (!target.empty() && target.front() == u'/') target.erase(0, 1);
    const int n = zip.IndexOfName(target);
    if (n > 0 && !zip.Member(n)->IsFolder) return n;
  }
  return 0;
}

bool InGlossaryFolder(std::u16string_view name) {
  const std::u16string lower = AsciiLower(name);
  return lower.starts_with(u"glossary/") || lower.find(u"/glossary/") != std::u16string::npos;
}

// The main document part: the one the relationships name, else the first
// "document.xml" outside a glossary folder, else the first one at all; 0
// when there is none.
int MainDocumentPart(TZipArchive& zip) {
  if (const int n = RelationshipsMainPart(zip)) return n;
  int glossary = 0;
  for (int n = 1; n <= zip.Count(); ++n) {
    MyYieldProcess();
    const TZipMember& m = *zip.Member(n);
    if (m.IsFolder || !SameTextAscii(BothSlashesExtractFilename(m.Name), u"document.xml")) continue;
    if (!InGlossaryFolder(m.Name)) return n;
    if (glossary == 0) glossary = n;
  }
  return glossary;
}

// The end of the block of alternate content that opens at `open`, just
// after its closing tag (nested blocks skipped), or npos.
size_t AlternateContentEnd(std::u16string_view xml, size_t open) {
  constexpr std::u16string_view kOpen = u"<mc:AlternateContent", kClose = u"</mc:AlternateContent>";
  int depth = 0;
  for (size_t at = open; at < xml.size();) {
    MyYieldProcess();
    const size_t nextOpen = xml.find(kOpen, at), nextClose = xml.find(kClose, at);
    if (nextClose == std::u16string_view::npos) return std::u16string_view::npos;
    if (nextOpen < nextClose) {
      ++depth;
      at = nextOpen + kOpen.size();
    } else {
      if (--depth == 0) return nextClose + kClose.size();
      at = nextClose + kClose.size();
    }
  }
  return std::u16string_view::npos;
}

// The first `tag` in `xml` from `at` that is not inside a block of alternate
// content opening after `at`, or npos.
size_t FindOutsideNestedBlocks(std::u16string_view xml, size_t at, std::u16string_view tag) {
  while (at < xml.size()) {
    const size_t nested = xml.find(u"<mc:AlternateContent", at), found = xml.find(tag, at);
    if (found == std::u16string_view::npos || found < nested) return found;
    at = AlternateContentEnd(xml, nested);
  }
  return std::u16string_view::npos;
}

// The contents of the block's own fallback (not that of a block nested in
// it), or false when it has none.
bool FallbackOf(std::u16string_view block, std::u16string_view& fallback) {
  const size_t own = FindOutsideNestedBlocks(block, 1, u"<mc:Fallback");
  if (own == std::u16string_view::npos) return false;
  const size_t body = block.find(u'>', own);
  if (body == std::u16string_view::npos) return false;
  const size_t end = FindOutsideNestedBlocks(block, body, u"</mc:Fallback>");
  if (end == std::u16string_view::npos) return false;
  fallback = block.substr(body + 1, end - body - 1);
  return true;
}

// Nested alternate content deeper than this is left as it stands.
constexpr int kMaxAlternateDepth = 32;

// The document with each block of alternate content replaced by its
// fallback; a block without one is kept as it stands.
std::u16string WithFallbacks(std::u16string_view xml, int depth = 0) {
  std::u16string out;
  size_t done = 0;
  for (size_t open = xml.find(u"<mc:AlternateContent"); open != std::u16string_view::npos;
       open = xml.find(u"<mc:AlternateContent", done)) {
    const size_t end = AlternateContentEnd(xml, open);
    if (end == std::u16string_view::npos) break;
    std::u16string_view fallback;
    out.append(xml.substr(done, open - done));
    if (depth < kMaxAlternateDepth && FallbackOf(xml.substr(open, end - open), fallback))
      out.append(WithFallbacks(fallback, depth + 1));
    else
      out.append(xml.substr(open, end - open));
    done = end;
  }
  return out.append(xml.substr(done));
}

// The character that an entity or character reference names, or false.
bool DecodeReference(std::u16string_view ref, std::u16string& out) {
  static constexpr std::pair<std::u16string_view, char16_t> kNamed[] = {
      {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
  for (const auto& [name, c] : kNamed)
    if (ref == name) {
      out += c;
      return true;
    }
  if (ref.size() < 2 || ref[0] != u'#') return false;
  const bool hex = ref[1] == u'x' || ref[1] == u'X';
  const std::u16string_view digits = ref.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return false;
  uint32_t code = 0;
  for (char16_t d : digits) {
    const int v = d >= u'0' && d <= u'9'                  ? d - u'0'
                  : hex && d >= u'a' && d <= u'f'         ? d - u'a' + 10
                  : hex && d >= u'A' && d <= u'F'         ? d - u'A' + 10
                                                          : -1;
    if (v < 0) return false;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(v);
  }
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
  }
  return true;
}

// Run text with its references decoded; a reference that does not read stays.
void AppendDecoded(std::u16string_view text, std::u16string& out) {
  for (size_t at = 0; at < text.size();) {
    const size_t amp = text.find(u'&', at);
    out.append(text.substr(at, amp == std::u16string_view::npos ? std::u16string_view::npos : amp - at));
    if (amp == std::u16string_view::npos) return;
    const size_t semi = text.find(u';', amp);
    if (semi == std::u16string_view::npos || !DecodeReference(text.substr(amp + 1, semi - amp - 1), out)) {
      out += u'&';
      at = amp + 1;
    } else {
      at = semi + 1;
    }
  }
}

// The text of the paragraphs: text elements, tabs and line breaks, and a line
// end where a paragraph closes. A paragraph written "<w:p/>" holds nothing; a
// text box's paragraph closes inside the paragraph around it, whose text goes
// on after it. Paragraph properties (which list tab stops) are passed over.
std::u16string DocumentText(std::u16string_view xml) {
  std::u16string out;
  for (size_t at = xml.find(u'<'); at != std::u16string_view::npos; at = xml.find(u'<', at + 1)) {
    MyYieldProcess();
    if (xml.substr(at).starts_with(u"</w:p>")) {
      out += u"\r\n";
    } else if (ElementAt(xml, at, u"<w:pPr")) {
      const size_t close = xml.find(u'>', at);
      if (close == std::u16string_view::npos) break;
      if (xml[close - 1] != u'/') at = std::min(xml.find(u"</w:pPr>", close), xml.size());
    } else if (ElementAt(xml, at, u"<w:t")) {
      const size_t open = xml.find(u'>', at);
      if (open == std::u16string_view::npos) break;
      if (xml[open - 1] == u'/') continue;  // an empty text element
      const size_t close = xml.find(u"</w:t>", open);
      if (close == std::u16string_view::npos) break;
      AppendDecoded(xml.substr(open + 1, close - open - 1), out);
      at = close;
    } else if (ElementAt(xml, at, u"<w:tab")) {
      out += u'\t';
    } else if (ElementAt(xml, at, u"<w:br") || ElementAt(xml, at, u"<w:cr")) {
      out += u"\r\n";
    }
  }
  return out;
}

}  // namespace

std::u16string DOCXFileText(const std::u16string& fileName, uint64_t maxBytes) {
  if (!FileExists(fileName)) return {};
  TZipArchive zip;
  if (!zip.Open(fileName)) {
    LogDocumentFailure(fileName, zip.ErrorMessage());
    return {};
  }
  const int part = MainDocumentPart(zip);
  if (part == 0) {
    LogDocumentFailure(fileName, u"no document part");
    return {};
  }
  std::string bytes;
  if (!zip.ReadBytes(part, bytes, maxBytes)) {
    LogDocumentFailure(fileName, zip.ErrorMessage());
    return {};
  }
  zip.Close();
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return DocumentText(WithFallbacks(Utf8ToUtf16(bytes)));
}

// ======================= file names =======================

std::u16string BothSlashesExtractFilename(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"/\\");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

std::u16string FilenameWithInsertion(std::u16string_view fileName, std::u16string_view insertion,
                                     bool beforeExtension) {
  const size_t extension = beforeExtension ? ExtractFileExt(fileName).size() : 0;
  std::u16string out(fileName.substr(0, fileName.size() - extension));
  return out.append(insertion).append(fileName.substr(fileName.size() - extension));
}

std::u16string AcceptableFilename(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c > 255 || InvalidFilenameChars.find(c) == std::u16string_view::npos) continue;
    c = c == u'>' ? u')' : c == u'<' ? u'(' : u'_';
  }
  return out;
}

// ======================= measuring =======================

TSize TextSizeOfString(HDC dc, std::u16string_view text) {
  TSize size;
  const char16_t* units = text.empty() ? u"" : text.data();
  if (!GetTextExtentPoint32W(dc, units, static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)), size)) return {};
  return size;
}

int32_t TextWidthOfWideString(HDC dc, std::u16string_view text) { return TextSizeOfString(dc, text).cx; }

}  // namespace vx
