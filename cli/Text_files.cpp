#include "cli/Text_files.h"

#include <algorithm>
#include <cstdint>

#include "cli/Text_inputs.h"
#include "platform/CodePages.h"
#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/search/User_input_wildcard_parsing.h"

namespace vx::cli {

namespace {

constexpr size_t kMaxTextUnits = size_t{1} << 30;

// Where a block of UTF-8 may be cut: before the lead byte of a sequence that
// the block does not hold whole. A lead byte always begins a new character
// for the decoder, so the pieces decode as the whole would.
size_t Utf8CompletePrefix(std::string_view bytes) {
  const size_t n = bytes.size();
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    const auto b = static_cast<unsigned char>(bytes[n - back]);
    if (b < 0x80) return n;
    if (b >= 0xC0) {
      const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      return length > back ? n - back : n;
    }
  }
  return n;
}

// Where a block in a multi-byte code page may be cut: after a byte below
// 0x40, which is never the second byte of a double-byte character.
size_t AnsiCompletePrefix(std::string_view bytes) {
  if (IsSingleByteCodePage(SystemAnsiCodePage())) return bytes.size();
  for (size_t i = bytes.size(); i > 0; --i)
    if (static_cast<unsigned char>(bytes[i - 1]) < 0x40) return i;
  return 0;
}

}  // namespace

TTextFileReader::TTextFileReader(size_t blockBytes) : blockBytes_(std::max<size_t>(blockBytes, 1)) {}

TTextFileReader::~TTextFileReader() = default;

bool TTextFileReader::FillPending() {
  if (atEnd_) return false;
  const size_t old = pending_.size();
  pending_.resize(old + blockBytes_);
  const int64_t got = stream_->Read(pending_.data() + old, static_cast<int64_t>(blockBytes_));
  pending_.resize(old + static_cast<size_t>(std::max<int64_t>(got, 0)));
  atEnd_ = got <= 0;
  // Reading stops short of the size the file had: a read error, not its end.
  if (atEnd_ && stream_->Position() < stream_->Size()) failed_ = true;
  return !atEnd_;
}

size_t TTextFileReader::CompletePrefix() const {
  switch (encoding_) {
    case teUtf8: return Utf8CompletePrefix(pending_);
    case teUtf16LE:
    case teUtf16BE: return pending_.size() & ~size_t{1};
    default: return AnsiCompletePrefix(pending_);
  }
}

bool TTextFileReader::WholeFileIsUtf8() {
  bool wellFormed = true;
  while (wellFormed && FillPending()) {
    const size_t cut = Utf8CompletePrefix(pending_);
    wellFormed = IsWellFormedUtf8(std::string_view(pending_).substr(0, cut));
    pending_.erase(0, cut);
  }
  return wellFormed && pending_.empty();
}

bool TTextFileReader::Open(const std::u16string& path) {
  pending_.clear();
  stream_.reset();
  atEnd_ = true;
  failed_ = false;
  checkedUtf8_ = false;
  try {
    // Only a regular file or a member: a pipe or device cannot be read from
    // an offset (nor twice), so it would pass for an empty text.
    stream_ = OpenTextStream(path);
    if (!stream_) return false;
    atEnd_ = false;
    // Enough bytes to see any byte-order mark.
    while (pending_.size() < 3 && FillPending()) {
    }
    size_t mark = 0;
    encoding_ = DetectTextEncoding(pending_, &mark);
    pending_.erase(0, mark);
    if (encoding_ == teAnsi) {
      // An unmarked file is UTF-8 only when all of it is: look first, then
      // read it again from the start.
      pending_.clear();
      stream_->SetPosition(0);
      if (WholeFileIsUtf8()) encoding_ = teUtf8;
      checkedUtf8_ = encoding_ == teUtf8;
      if (failed_) return false;
      pending_.clear();
      stream_->SetPosition(0);
      atEnd_ = false;
    }
    return true;
  } catch (const Exception&) {
    stream_.reset();
    atEnd_ = true;
    return false;
  }
}

bool TTextFileReader::ReadMore(std::u16string& text) {
  if (!stream_) return false;
  if (!FillPending()) {
    // The end: whatever is left decodes as it stands (a cut sequence as
    // U+FFFD, an odd last byte of UTF-16 dropped).
    if (pending_.empty()) return false;
    AppendDecodedText(pending_, encoding_, text);
    pending_.clear();
    return true;
  }
  const size_t cut = CompletePrefix();
  AppendDecodedText(std::string_view(pending_).substr(0, cut), encoding_, text);
  pending_.erase(0, cut);
  return true;
}

bool TTextFileReader::ReadMoreBytes(std::string& bytes) {
  if (!stream_) return false;
  const bool more = FillPending();
  const bool any = !pending_.empty();
  bytes += pending_;
  pending_.clear();
  return more || any;
}

bool ReadTextFile(const std::u16string& path, std::u16string& text) {
  text.clear();
  TTextFileReader reader;
  if (!reader.Open(path)) return false;
  while (reader.ReadMore(text))
    if (text.size() > kMaxTextUnits) return false;
  return !reader.Failed();
}

void TLineEndMarkedText::Mark(std::u16string_view text) {
  marked_.clear();
  added_.clear();
  marked_.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      marked_ += c;
      continue;
    }
    marked_ += kLineEndAfterCode;
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      ++i;  // the LF of the pair takes the second code
    } else {
      added_.push_back(marked_.size());
    }
    marked_ += kLineEndBeforeCode;
  }
}

size_t TLineEndMarkedText::TextIndex(size_t markedIndex) const {
  const auto addedUpTo = std::upper_bound(added_.begin(), added_.end(), markedIndex) - added_.begin();
  return markedIndex - static_cast<size_t>(addedUpTo);
}

size_t TLineEndMarkedText::TextEnd(size_t markedEnd) const {
  const auto addedBefore = std::lower_bound(added_.begin(), added_.end(), markedEnd) - added_.begin();
  return markedEnd - static_cast<size_t>(addedBefore);
}

}  // namespace vx::cli
