#include "platform/UString.h"

#include <cstdint>
#include <cstring>

namespace vx {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The number of ASCII bytes at the start of `in`, tested eight at a time:
// texts are mostly ASCII, and this lets the decoders skip the sequence logic.
size_t AsciiPrefix(std::string_view in) {
  size_t i = 0;
  for (uint64_t word; i + 8 <= in.size(); i += 8) {
    std::memcpy(&word, in.data() + i, 8);
    if ((word & 0x8080808080808080ull) != 0) break;
  }
  while (i < in.size() && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  return i;
}

// Decodes one well-formed UTF-8 sequence at the start of `in`. Returns its
// length in bytes and stores the code point, or returns 0 when the bytes at
// the start do not form a well-formed sequence.
size_t DecodeUtf8(std::string_view in, char32_t& cp) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  size_t len;
  char32_t min;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    min = 0x80;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    min = 0x800;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    min = 0x10000;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (in.size() < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Walks UTF-16 text, handing each code point (or each lone surrogate, with
// `lone` set) to `emit`.
template <class Emit>
void WalkUtf16(std::u16string_view in, Emit emit) {
  for (size_t i = 0; i < in.size(); ++i) {
    char16_t u = in[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      emit(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (in[i + 1] - 0xDC00), false);
      ++i;
    } else {
      emit(static_cast<char32_t>(u), u >= 0xD800 && u <= 0xDFFF);
    }
  }
}

// Decodes UTF-8, calling `bad` for each byte that starts no well-formed
// sequence; `bad` appends what stands for it.
template <class Bad>
std::u16string DecodeUtf8With(std::string_view in, Bad bad) {
  std::u16string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    char32_t cp;
    size_t len = DecodeUtf8(in.substr(i), cp);
    if (len == 0) {
      bad(out, static_cast<unsigned char>(in[i]));
      ++i;
    } else {
      AppendUtf16(out, cp);
      i += len;
    }
  }
  return out;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  AppendUtf8ToUtf16(utf8, out);
  return out;
}

void AppendUtf8ToUtf16(std::string_view utf8, std::u16string& out) {
  // Maximal-subpart replacement: a truncated but valid prefix of a sequence
  // becomes a single U+FFFD, as the Unicode standard recommends. No byte
  // gives more than one unit (a four-byte sequence gives two), so the text
  // never outgrows room for one unit per byte.
  const size_t old = out.size();
  out.resize(old + utf8.size());
  char16_t* dst = out.data() + old;
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t run = AsciiPrefix(utf8.substr(i));
    for (size_t k = 0; k < run; ++k) dst[k] = static_cast<unsigned char>(utf8[i + k]);
    dst += run;
    i += run;
    if (i == utf8.size()) break;
    char32_t cp;
    size_t len = DecodeUtf8(utf8.substr(i), cp);
    if (len != 0) {
      if (cp < 0x10000) {
        *dst++ = static_cast<char16_t>(cp);
      } else {
        *dst++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        *dst++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      }
      i += len;
      continue;
    }
    // Skip the lead byte and any continuation bytes that could still have
    // belonged to a well-formed sequence started by it.
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t need = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 1;
    size_t j = i + 1;
    for (; j < i + need && j < utf8.size(); ++j) {
      const unsigned char c = static_cast<unsigned char>(utf8[j]);
      unsigned char lo = 0x80, hi = 0xBF;
      if (j == i + 1) {
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
      }
      if (c < lo || c > hi) break;
    }
    *dst++ = static_cast<char16_t>(kReplacement);
    i = j;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  AppendUtf16ToUtf8(utf16, out);
  return out;
}

void AppendUtf16ToUtf8(std::u16string_view utf16, std::string& out) {
  WalkUtf16(utf16, [&](char32_t cp, bool lone) { AppendUtf8(out, lone ? kReplacement : cp); });
}

bool IsWellFormedUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiPrefix(bytes.substr(i));
    if (i == bytes.size()) break;
    char32_t cp;
    size_t len = DecodeUtf8(bytes.substr(i), cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::u16string FileNameToUtf16(std::string_view bytes) {
  return DecodeUtf8With(bytes, [](std::u16string& out, unsigned char byte) {
    out.push_back(static_cast<char16_t>(0xDC00 + byte));
  });
}

std::string Utf16ToFileName(std::u16string_view name) {
  std::string out;
  out.reserve(name.size());
  WalkUtf16(name, [&](char32_t cp, bool lone) {
    if (lone && cp >= 0xDC80 && cp <= 0xDCFF) {
      out.push_back(static_cast<char>(cp - 0xDC00));
    } else {
      AppendUtf8(out, lone ? kReplacement : cp);
    }
  });
  return out;
}

size_t StrLenW(const char16_t* s) {
  if (s == nullptr) return 0;
  size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

std::u16string AsciiUpper(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return out;
}

std::u16string AsciiLower(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

bool SameTextAscii(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && AsciiUpper(a) == AsciiUpper(b);
}

std::u16string_view TrimView(std::u16string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

std::u16string Trim(std::u16string_view s) { return std::u16string(TrimView(s)); }

std::u16string IntToStr(long long value) {
  std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

}  // namespace vx
