/*
 * Gathers tab-separated lines into one string and escapes fields so that no value can break a row
 * or a column. Each field call puts a TAB before itself unless it starts the line, then appends
 * its bytes. EndLine ends the row and writes the buffer out once about a megabyte has gathered, so
 * blocks reach the file on line boundaries. Flush writes and flushes the file and keeps a failure
 * flag that stays set; the destructor flushes too and drops that result. UnescapedField undoes
 * what AppendEscaped writes.
 */
#include "cli/Tsv_output.h"

#include <charconv>

#include "platform/UString.h"

namespace vx::cli {

namespace {

constexpr size_t kBlock = size_t{1} << 20;

// Bytes from 0x20 up pass unchanged, so UTF-8 lead and trail bytes and 0x7F are kept; only the
// backslash and controls below 0x20 are escaped, e.g. byte 0x1b becomes \x1b.
void AppendEscaped(std::string_view bytes, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x20 && ch != '\\') {
      out.push_back(ch);
      continue;
    }
    out.push_back('\\');
    switch (ch) {
      case '\\': out.push_back('\\'); break;
      case '\t': out.push_back('t'); break;
      case '\n': out.push_back('n'); break;
      case '\r': out.push_back('r'); break;
      default:
        out.push_back('x');
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
  }
}

// Only lowercase hex digits count, matching what AppendEscaped writes, so an uppercase \x1B is
// kept as it stands by UnescapedField.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EscapedField(std::string_view bytes) {
  std::string out;
  AppendEscaped(bytes, out);
  return out;
}

std::string UnescapedField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (field[i] != '\\' || i + 1 == field.size()) {
      out.push_back(field[i]);
      continue;
    }
    const char e = field[i + 1];
    if (e == '\\' || e == 't' || e == 'n' || e == 'r') {
      out.push_back(e == '\\' ? '\\' : e == 't' ? '\t' : e == 'n' ? '\n' : '\r');
      ++i;
    } else if (e == 'x' && i + 3 < field.size() && HexValue(field[i + 2]) >= 0 && HexValue(field[i + 3]) >= 0) {
      out.push_back(static_cast<char>(HexValue(field[i + 2]) * 16 + HexValue(field[i + 3])));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

TTsvOutput::TTsvOutput(std::FILE* to) : to_(to) { buffer_.reserve(kBlock + 4096); }

TTsvOutput::~TTsvOutput() { Flush(); }

void TTsvOutput::Separate() {
  if (lineStarted_) buffer_.push_back('\t');
  lineStarted_ = true;
}

void TTsvOutput::Spill() {
  if (buffer_.size() >= kBlock) Flush();
}

TTsvOutput& TTsvOutput::Text(std::u16string_view s) {
  Separate();
  std::string utf8;
  AppendUtf16ToUtf8(s, utf8);
  AppendEscaped(utf8, buffer_);
  return *this;
}

TTsvOutput& TTsvOutput::Bytes(std::string_view utf8) {
  Separate();
  AppendEscaped(utf8, buffer_);
  return *this;
}

TTsvOutput& TTsvOutput::Number(int64_t value) {
  Separate();
  // The longest int64 value, with its sign, takes 20 characters, so 24 is enough.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  buffer_.append(digits, end);
  return *this;
}

TTsvOutput& TTsvOutput::Real(double value, int digits) {
  Separate();
  char text[48];
  const int n = std::snprintf(text, sizeof text, "%.*g", digits, value);
  buffer_.append(text, static_cast<size_t>(n));
  return *this;
}

TTsvOutput& TTsvOutput::Raw(std::string_view s) {
  Separate();
  buffer_.append(s);
  return *this;
}

void TTsvOutput::EndLine() {
  buffer_.push_back('\n');
  lineStarted_ = false;
  Spill();
}

bool TTsvOutput::Flush() {
  // failed_ is never reset, so every later Flush returns false; the buffer is cleared even when
  // the write fell short.
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), to_) != buffer_.size()) failed_ = true;
  buffer_.clear();
  if (std::fflush(to_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace vx::cli
