#pragma once
// Tab-separated output of the corpus commands, gathered into large blocks.
//
// Escaping: every field is written so that it cannot break a line or a
// column. A backslash becomes "\\", a TAB "\t", a line feed "\n", a carriage
// return "\r", and any other control character below U+0020 "\xHH" (two hex
// digits). Nothing else changes; a lone surrogate becomes U+FFFD. Reading a
// field back means undoing those five forms.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vx::cli {

// `bytes` (UTF-8, or a file name's own bytes) escaped as above.
std::string EscapedField(std::string_view bytes);
// The field back from its escaped form; an unknown escape stays as it stands.
std::string UnescapedField(std::string_view field);

class TTsvOutput {
 public:
  explicit TTsvOutput(std::FILE* to = stdout);
  ~TTsvOutput();
  TTsvOutput(const TTsvOutput&) = delete;
  TTsvOutput& operator=(const TTsvOutput&) = delete;

  // One field of text, escaped; a TAB goes before every field but a line's first.
  TTsvOutput& Text(std::u16string_view s);
  TTsvOutput& Bytes(std::string_view utf8);
  TTsvOutput& Number(int64_t value);
  // A float with `digits` significant digits (printf's %.*g).
  TTsvOutput& Real(double value, int digits = 6);
  // A field written as it stands (known to need no escaping).
  TTsvOutput& Raw(std::string_view s);
  void EndLine();
  // Writes what is gathered; false once any write has failed.
  bool Flush();

 private:
  void Separate();
  void Spill();

  std::FILE* to_;
  std::string buffer_;
  bool lineStarted_ = false;
  bool failed_ = false;
};

}  // namespace vx::cli
