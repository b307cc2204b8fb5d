#pragma once
// Reading the texts that the example host's commands work on.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextEncoding.h"

namespace vx {
class TStream;
}

namespace vx::cli {

// A text file read as UTF-16 a block at a time, so that a long text never
// needs all of its bytes and characters in memory at once. The encoding is
// the byte-order mark's (UTF-8, UTF-16LE, UTF-16BE); a file without one is
// UTF-8 when all of it is well-formed UTF-8 (checked block by block before
// the first character is handed out), otherwise in the system code page.
// A character is never cut between two blocks.
class TTextFileReader {
 public:
  explicit TTextFileReader(size_t blockBytes = size_t{1} << 20);
  ~TTextFileReader();
  TTextFileReader(const TTextFileReader&) = delete;
  TTextFileReader& operator=(const TTextFileReader&) = delete;

  // False when the file is no regular file or cannot be opened or read. A
  // zip member named "<archive>.zip/<member>" is read as a file is.
  bool Open(const std::u16string& path);
  TTextEncoding Encoding() const { return encoding_; }
  // Appends the characters of the next block (possibly none) to `text`;
  // false once the whole file has been handed out.
  bool ReadMore(std::u16string& text);
  // Reading stopped before the end of the file (a read error).
  bool Failed() const { return failed_; }
  // The file has no byte-order mark and all of it was found to be
  // well-formed UTF-8 (ASCII included) when it was opened.
  bool CheckedUtf8() const { return checkedUtf8_; }
  // Instead of ReadMore: appends the next block's bytes as they are in the
  // file (after any byte-order mark); false once all have been handed out.
  bool ReadMoreBytes(std::string& bytes);

 private:
  // Reads the next block onto the end of pending_; false at the end of the file.
  bool FillPending();
  // The length of pending_'s longest prefix that ends between two characters.
  size_t CompletePrefix() const;
  bool WholeFileIsUtf8();

  size_t blockBytes_;
  std::unique_ptr<TStream> stream_;
  TTextEncoding encoding_ = teAnsi;
  std::string pending_;      // bytes read and not yet decoded
  bool atEnd_ = true;
  bool failed_ = false;
  bool checkedUtf8_ = false;
};

// A whole text file's characters, read as TTextFileReader reads them. False
// when the file cannot be read or holds more than 2^30 characters.
bool ReadTextFile(const std::u16string& path, std::u16string& text);

// Text prepared for the search engine with its line ends marked the way the
// line-end symbol "/\" expects (runtime1/search/User_input_wildcard_parsing.h):
// every line end, whether CR LF, a lone LF (the usual Linux text) or a lone
// CR, becomes the pair U+0013 U+0010, a line end after one word and before
// the next. A CR LF keeps its two places; a lone LF or CR becomes U+0013 and
// gains a U+0010 after it, so the marked text is one unit longer per lone
// line end, and positions are mapped back to the text's own.
class TLineEndMarkedText {
 public:
  // Marks `text` (a CR LF must not be cut between two calls).
  void Mark(std::u16string_view text);
  const std::u16string& Units() const { return marked_; }
  // The index in the text of the character at `markedIndex`; an added U+0010
  // maps to the line end it belongs to, so a hit that starts there starts at
  // the LF or CR.
  size_t TextIndex(size_t markedIndex) const;
  // The index in the text just past a stretch that ends before `markedEnd`.
  size_t TextEnd(size_t markedEnd) const;

 private:
  std::u16string marked_;
  std::vector<size_t> added_;  // marked indexes of the added units, ascending
};

}  // namespace vx::cli
