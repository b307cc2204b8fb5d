#include "runtime1/text/Widemasks.h"

#include "platform/StringList.h"
#include "platform/UString.h"

namespace vx {

namespace {

// Case folded, and the two path delimiters made one.
inline char16_t Folded(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : (c == u'\\' ? u'/' : c);
  return FoldCaseUnit(c);
}

inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Units taken by the character at name[i]: 2 for a whole surrogate pair.
inline size_t CharUnits(std::u16string_view name, size_t i) {
  return IsHighSurrogate(name[i]) && i + 1 < name.size() && IsLowSurrogate(name[i + 1]) ? 2 : 1;
}

// Greedy match that remembers only the last star: on a mismatch the star
// takes one more character and the rest of the pattern is tried again from
// there. Any earlier star can never do better than the last one, so no
// further backtracking is needed.
bool WildcardMatch(std::u16string_view name, std::u16string_view pattern) {
  size_t n = 0;
  size_t p = 0;
  size_t starP = std::u16string_view::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == u'?') {
      n += CharUnits(name, n);
      ++p;
    } else if (p < pattern.size() && Folded(pattern[p]) == Folded(name[n])) {
      ++n;
      ++p;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1;
      starN += CharUnits(name, starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

void BuildAMask(TMaskArray& masks, std::u16string_view text) {
  masks.clear();
  std::u16string rest;
  const std::u16string_view trimmed = TrimView(text);
  rest.reserve(trimmed.size());
  for (size_t i = 0; i < trimmed.size(); ++i) {
    if (trimmed[i] == u'\r' && i + 1 < trimmed.size() && trimmed[i + 1] == u'\n') {
      rest.push_back(u';');
      ++i;
    } else {
      rest.push_back(trimmed[i]);
    }
  }
  size_t start = 0;
  while (start < rest.size()) {
    const size_t semi = rest.find(u';', start);
    if (semi == std::u16string::npos) {
      masks.push_back(rest.substr(start));
      break;
    }
    masks.push_back(rest.substr(start, semi - start));
    start = semi + 1;
  }
}

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern) {
  if (name.empty() || pattern.empty()) return false;
  if (pattern == u"*.*") return true;
  return WildcardMatch(name, pattern);
}

bool MatchesMask(std::u16string_view name, std::u16string_view mask) {
  if (name.empty()) return false;
  size_t start = 0;
  while (start <= mask.size()) {
    size_t end = mask.find(u';', start);
    if (end == std::u16string_view::npos) end = mask.size();
    std::u16string_view one = mask.substr(start, end - start);
    while (!one.empty() && one.front() == u' ') one.remove_prefix(1);
    if (MatchesWildcard(name, one)) return true;
    start = end + 1;
  }
  return false;
}

int WhereInAMask(std::u16string_view name, const TMaskArray& masks) {
  for (size_t i = 0; i < masks.size(); ++i) {
    if (!masks[i].empty() && MatchesMask(name, masks[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vx
