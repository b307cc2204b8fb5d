/*
 * Saves and loads the stored concordance in the layout its header sets out, writing every integer
 * little-endian byte by byte whatever the machine's order. WriteBody and ReadBody walk the same
 * order (header, the two settings records, search words, text paths, lines), so a field added to
 * one must go into the other at the same place. ReadBody reads each count with the least size its
 * items take, checks each line's indices against counts already read, and refuses any bytes after
 * the last line. Every failure throws, and SaveConcordance and LoadConcordance turn the throw into
 * false and a message.
 */
#include "cli/Concordance_file.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/UString.h"
#include "runtime1/definitions/Record_fields.h"
#include "runtime1/lists/Useful_classes.h"

namespace vx::cli {

namespace {

// The fewest bytes one stored line takes: four numbers and three empty strings.
constexpr int kMinLineBytes = 4 + 4 + 8 + 8 + 3 * 4;
// Just the 32-bit length of a counted string; an empty string takes only that.
constexpr int kMinStringBytes = 4;

// Signed integers, little-endian.
template <class T>
void WriteLE(TStream& s, T v) {
  uint8_t b[sizeof(T)];
  // Casting to uint64_t first sign-extends, so byte i takes bits 8i..8i+7 of the two's-complement
  // value: int32_t -2 is written FE FF FF FF.
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
  s.WriteBuffer(b, sizeof(T));
}
template <class T>
T ReadLE(TStream& s) {
  uint8_t b[sizeof(T)];
  s.ReadBuffer(b, sizeof(T));
  uint64_t v = 0;
  // Built from the last byte down, so the first byte ends lowest; FF FF FF FF reads back as
  // int32_t -1, which is how a count of 0xFFFFFFFF turns negative.
  for (size_t i = sizeof(T); i > 0; --i) v = (v << 8) | b[i - 1];
  return static_cast<T>(v);
}
void WriteInt32(TStream& s, int32_t v) { WriteLE(s, v); }
void WriteInt64(TStream& s, int64_t v) { WriteLE(s, v); }
int32_t ReadInt32(TStream& s) { return ReadLE<int32_t>(s); }
int64_t ReadInt64(TStream& s) { return ReadLE<int64_t>(s); }

// A count of items each taking at least `itemBytes`, bounded by the bytes left.
int32_t ReadCount(TStream& s, int itemBytes, std::u16string_view what) {
  // Each count is 4 bytes and at most INT32_MAX; itemBytes is the least one item takes,
  // kMinLineBytes for lines and kMinStringBytes for strings.
  return ReadCheckedLength(s, 4, std::numeric_limits<int32_t>::max(), itemBytes, what);
}

void WriteBody(TStream& s, const TStoredConcordance& c) {
  TCheckSignature header;
  // A refused header or settings record becomes an exception, which SaveConcordance turns into
  // false.
  if (!DiskSignatureISOKForToolAndList(header, tt_concord, lt_concordance_list, writing, s) ||
      !WriteRecord(s, c.textSettings) || !WriteRecord(s, c.settings))
    throw Exception(u"the file did not take the header and settings");
  WriteInt32(s, static_cast<int32_t>(c.words.size()));
  // Each word is stored as typed, its hits, and a language field that is always 0: "love" with 1
  // hit is the 8 units "love\t1\t0".
  for (const auto& w : c.words) WriteAString(s, w.typed + u"\t" + Utf8ToUtf16(std::to_string(w.hits)) + u"\t0");
  WriteInt32(s, static_cast<int32_t>(c.texts.size()));
  for (const auto& t : c.texts) WriteAString(s, t);
  WriteInt32(s, static_cast<int32_t>(c.lines.size()));
  // Fields go in the same order ReadBody reads them back in.
  for (const auto& l : c.lines) {
    WriteInt32(s, l.text);
    WriteInt32(s, l.word);
    WriteInt64(s, l.position);
    WriteInt64(s, l.wordsBefore);
    WriteAString(s, l.left);
    WriteAString(s, l.hit);
    WriteAString(s, l.right);
  }
}

// "typed<TAB>hits<TAB>language": the word as typed may hold no TAB.
bool ParseStoredWord(const std::u16string& entry, TStoredConcordance::Word& w) {
  // The first TAB ends the typed word and the second ends the hit count; the language after it is
  // not read. "lov*\t1\t0" gives "lov*" and 1, while "lov*\t1" has no second TAB and is refused.
  const size_t tab = entry.find(u'\t');
  const size_t tab2 = tab == std::u16string::npos ? tab : entry.find(u'\t', tab + 1);
  if (tab2 == std::u16string::npos) return false;
  w.typed = entry.substr(0, tab);
  // A hit count that does not parse, or is negative, refuses the word.
  return TryStrToInt(std::u16string_view(entry).substr(tab + 1, tab2 - tab - 1), w.hits) && w.hits >= 0;
}

void ReadBody(TStream& s, TStoredConcordance& c) {
  TCheckSignature header;
  if (!DiskSignatureISOKForToolAndList(header, tt_concord, lt_concordance_list, reading, s))
    throw Exception(std::u16string(kNotAStoredConcordance));
  if (!ReadRecord(s, c.textSettings) || !ReadRecord(s, c.settings)) throw Exception(u"the settings are cut short");
  const int32_t words = ReadCount(s, kMinStringBytes, u"words");
  for (int32_t i = 0; i < words; ++i) {
    TStoredConcordance::Word w;
    if (!ParseStoredWord(ReadAString(s), w)) throw Exception(u"a damaged search word");
    c.words.push_back(std::move(w));
  }
  const int32_t texts = ReadCount(s, kMinStringBytes, u"texts");
  for (int32_t i = 0; i < texts; ++i) c.texts.push_back(ReadAString(s));
  const int32_t lines = ReadCount(s, kMinLineBytes, u"lines");
  for (int32_t i = 0; i < lines; ++i) {
    TStoredConcordance::Line l;
    l.text = ReadInt32(s);
    l.word = ReadInt32(s);
    l.position = ReadInt64(s);
    l.wordsBefore = ReadInt64(s);
    // Indices are checked against the counts read above, before the line's strings are read: a
    // line of text 7 is refused when only 2 texts were read.
    if (l.text < 0 || l.text >= texts || l.word < 0 || l.word >= words || l.position < 0 || l.wordsBefore < 0)
      throw Exception(u"a line points at no text or search word");
    l.left = ReadAString(s);
    l.hit = ReadAString(s);
    l.right = ReadAString(s);
    c.lines.push_back(std::move(l));
  }
  // A file must end exactly where its counts say; even one extra byte marks it as damaged.
  if (s.Position() != s.Size()) throw Exception(u"bytes after the last line");
}

std::u16string Message(const std::exception& e) { return Utf8ToUtf16(e.what()); }

}  // namespace

void SetSearchWordField(search_word_type32& field, std::u16string_view text) {
  field.fill(0);
  // The field is zeroed first and at most one unit fewer than it holds is copied, so its last unit
  // always stays 0; longer text is cut without notice.
  std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
}

std::u16string SearchWordField(const search_word_type32& field) {
  // With no 0 unit, the whole field is taken.
  const auto end = std::find(field.begin(), field.end(), u'\0');
  return std::u16string(field.begin(), end);
}

bool SaveConcordance(const std::u16string& path, const TStoredConcordance& c, std::u16string& error) {
  // The temporary name sits beside the target, in the same folder.
  const std::u16string temp = path + u".vxtmp";
  try {
    {
      // The inner block ends the stream's lifetime before ReplaceFile works on its file.
      TFileStream s(temp, fmCreate);
      WriteBody(s, c);
      s.FlushBuffer();
    }
    if (!ReplaceFile(temp, path)) throw Exception(u"cannot put the file in place");
    return true;
  } catch (const std::exception& e) {
    // The temporary file is removed; when the failure came before ReplaceFile, the file at path is
    // untouched.
    DeleteFile(temp);
    error = u"cannot save " + path + u": " + Message(e);
    return false;
  }
}

bool LoadConcordance(const std::u16string& path, TStoredConcordance& c, std::u16string& error) {
  // c is reset both before the load and after a failure, so a failed load never leaves part of a
  // file's lines in it.
  c = TStoredConcordance{};
  try {
    // fmShareDenyWrite asks that nothing else writes the file while it is being read.
    TFileStream s(path, fmOpenRead | fmShareDenyWrite);
    ReadBody(s, c);
    return true;
  } catch (const std::exception& e) {
    error = path + u": " + Message(e);
    c = TStoredConcordance{};
    return false;
  }
}

}  // namespace vx::cli
