#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/Precompose.h"
#include "platform/UString.h"

namespace vx {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

struct Reference {
  std::string bytes;
  char16_t character;
};

// The reference table of a code page, made from Python's codecs by
// tools/make_codepage_tables.py: runs of byte sequences that decode to
// consecutive characters.
std::vector<Reference> ReadReference(uint32_t cp) {
  std::istringstream table(ReadFile(VX_TESTDATA_DIR "/codepages/cp" + std::to_string(cp) + ".txt"));
  std::vector<Reference> refs;
  std::string hex;
  unsigned long first = 0;
  int count = 0;
  while (table >> hex >> std::hex >> first >> std::dec >> count) {
    std::string bytes = FromHex(hex);
    for (int k = 0; k < count; ++k, ++bytes.back())
      refs.push_back({bytes, static_cast<char16_t>(first + static_cast<unsigned long>(k))});
  }
  return refs;
}

// Big5 0xC6A1-0xC8FE is a user-defined block that Windows (and ICU) map to
// private use; Python maps it to the ETEN extensions (kana, symbols).
bool IsBig5UserDefined(uint32_t cp, const std::string& bytes) {
  if (cp != 950 || bytes.size() != 2) return false;
  unsigned pair = static_cast<unsigned>(static_cast<uint8_t>(bytes[0])) << 8 | static_cast<uint8_t>(bytes[1]);
  return pair >= 0xC6A1 && pair <= 0xC8FE;
}

// Every single byte and lead+trail pair of the reference decodes to its
// character. The character encodes back to those bytes, or, where several
// sequences share a character (the duplicated NEC/IBM rows of Shift-JIS), to
// another of its sequences.
class CodePageReference : public ::testing::TestWithParam<uint32_t> {};

TEST_P(CodePageReference, DecodesAndEncodesLikeTheReference) {
  const uint32_t cp = GetParam();
  std::vector<Reference> refs = ReadReference(cp);
  ASSERT_GT(refs.size(), 120u);
  std::multimap<char16_t, std::string> sequencesOf;
  for (const Reference& r : refs) sequencesOf.emplace(r.character, r.bytes);
  auto isSequenceOf = [&](char16_t c, const std::string& bytes) {
    auto [from, to] = sequencesOf.equal_range(c);
    for (auto it = from; it != to; ++it)
      if (it->second == bytes) return true;
    return false;
  };
  std::vector<std::string> failures;
  size_t userDefined = 0;
  for (const Reference& r : refs) {
    bool decodedOk = false, encodedOk = false;
    std::u16string decoded = CodePageToUtf16(cp, r.bytes, &decodedOk);
    if (IsBig5UserDefined(cp, r.bytes)) {
      ++userDefined;
      if (decoded.size() != 1 || decoded[0] < 0xE000 || decoded[0] > 0xF8FF) failures.push_back("950 " + r.bytes);
      continue;
    }
    std::string encoded = Utf16ToCodePage(cp, std::u16string(1, r.character), &encodedOk);
    if (decoded != std::u16string(1, r.character) || !decodedOk || !encodedOk || !isSequenceOf(r.character, encoded))
      failures.push_back(std::to_string(static_cast<uint8_t>(r.bytes[0])) + "/" + std::to_string(r.bytes.size()));
  }
  EXPECT_EQ(userDefined, cp == 950 ? 249u : 0u);
  EXPECT_TRUE(failures.empty()) << failures.size() << " differences, first at lead byte " << failures.front();
}

INSTANTIATE_TEST_SUITE_P(WindowsCodePages, CodePageReference,
                         ::testing::Values(437u, 850u, 866u, 874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u,
                                           1257u, 1258u, 932u, 936u, 949u, 950u));

// Real text encoded by glibc iconv decodes to the original and encodes back
// to iconv's bytes. Code page 1258 keeps Vietnamese tone marks as combining
// characters, so its text is compared after composing pairs and is not
// encoded back (the composed letters are not in the code page).
class CodePageRoundTrip : public ::testing::TestWithParam<uint32_t> {};

TEST_P(CodePageRoundTrip, MatchesIconv) {
  const uint32_t cp = GetParam();
  const std::string dir = VX_TESTDATA_DIR "/codepages/text/";
  std::u16string original = Utf8ToUtf16(ReadFile(dir + std::to_string(cp) + ".utf8"));
  std::string bytes = ReadFile(dir + std::to_string(cp) + ".bin");
  ASSERT_FALSE(original.empty());
  bool ok = false;
  std::u16string decoded = CodePageToUtf16(cp, bytes, &ok);
  EXPECT_TRUE(ok);
  if (cp == 1258) {
    EXPECT_NE(decoded, original);
    EXPECT_EQ(PrecomposePairs(decoded), original);
    return;
  }
  EXPECT_EQ(decoded, original);
  EXPECT_EQ(Utf16ToCodePage(cp, original, &ok), bytes);
  EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(RealText, CodePageRoundTrip,
                         ::testing::Values(874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u,
                                           1256u, 1257u, 1258u));

TEST(CodePages, UnknownCodePageGivesEmptyResultAndFalse) {
  bool ok = true;
  EXPECT_EQ(CodePageToUtf16(12345, "abc", &ok), u"");
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(Utf16ToCodePage(12345, u"abc", &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_FALSE(IsSupportedCodePage(12345));
  std::u16string kept = u"longer old text";
  CodePageToUtf16(12345, "abc", kept, &ok);
  EXPECT_EQ(kept, u"");
  kept = u"longer old text";
  CodePageToUtf16(1252, "\x80x", kept, &ok);  // a kept string takes exactly the new text
  EXPECT_EQ(kept, u"\u20ACx");
  EXPECT_TRUE(ok);
  EXPECT_FALSE(SetSystemAnsiCodePage(12345));
  EXPECT_EQ(SystemAnsiCodePage(), 1252u);
}

TEST(CodePages, UnmappableAndUndefinedAreSubstituted) {
  struct Case {
    uint32_t cp;
    std::u16string text;
    std::string bytes;
  };
  // "?" once per character, a surrogate pair included; lone surrogates too.
  const Case cases[] = {
      {1252, u"a\u0100b", "a?b"},
      {1252, u"x\U0001F600y", "x?y"},
      {1252, u"\xD800z\xDC00", "?z?"},
      {1251, u"\u00E9\u0416", "?\xC6"},
      {932, u"a\u0100\u3042", "a?\x82\xA0"},
      {936, u"\u00E9\U0001F600", "\xA8\xA6?"},
      {kCodePageUtf8, u"a\xD800", "a\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    bool ok = true;
    EXPECT_EQ(Utf16ToCodePage(c.cp, c.text, &ok), c.bytes) << c.cp;
    EXPECT_FALSE(ok) << c.cp;
  }

  // Bytes a code page leaves undefined (the Windows code pages give even
  // their unassigned bytes private-use characters), a lead byte without its trail byte
  // and invalid UTF-8 decode to U+FFFD without losing what follows.
  struct Bad {
    uint32_t cp;
    std::string bytes;
    std::u16string text;
  };
  const Bad bad[] = {
      {20127, "a\x80" "b", u"a\uFFFDb"},
      {932, "a\x82", u"a\uFFFD"},
      {949, "\x81 ", u"\uFFFD "},
      {kCodePageUtf8, "a\xC3(\xED\xA0\x80", u"a\uFFFD(\uFFFD\uFFFD\uFFFD"},
  };
  for (const Bad& b : bad) {
    bool ok = true;
    std::u16string decoded = CodePageToUtf16(b.cp, b.bytes, &ok);
    EXPECT_EQ(decoded.size(), b.text.size()) << b.cp;
    EXPECT_EQ(decoded.front(), b.text.front()) << b.cp;
    EXPECT_EQ(decoded.back(), b.text.back()) << b.cp;
    EXPECT_NE(decoded.find(u'\uFFFD'), std::u16string::npos) << b.cp;
    EXPECT_FALSE(ok) << b.cp;
  }
}

// ICU's Shift-JIS swaps three control bytes; Windows maps them straight.
TEST(CodePages, ShiftJisControlBytesMapStraight) {
  const std::string controls("\x1A\x1C\x7F", 3);
  EXPECT_EQ(CodePageToUtf16(932, controls), u"\x1A\x1C\x7F");
  EXPECT_EQ(Utf16ToCodePage(932, u"\x1A\x1C\x7F"), controls);
}

TEST(CodePages, SystemAndOemCodePagesAreSettings) {
  EXPECT_EQ(OemCodePage(), 437u);
  EXPECT_EQ(OemToUtf16("\x82"), u"\u00E9");
  EXPECT_EQ(AnsiToUtf16("\xE9"), u"\u00E9");
  ASSERT_TRUE(SetSystemAnsiCodePage(1251));
  EXPECT_EQ(AnsiToUtf16("\xC6"), u"\u0416");
  EXPECT_EQ(Utf16ToAnsi(u"\u0416"), "\xC6");
  ASSERT_TRUE(SetSystemAnsiCodePage(1252));
  EXPECT_TRUE(IsSingleByteCodePage(1252));
  EXPECT_FALSE(IsSingleByteCodePage(932));
}

TEST(CodePages, FixedBuffersHoldAt255AndKeepCharactersWhole) {
  char16_t wide[kShortBufferSize];
  std::fill(std::begin(wide), std::end(wide), u'x');
  CodePageToUtf16Buffer(1252, std::string(300, 'a'), wide);
  EXPECT_EQ(std::u16string(wide), std::u16string(255, u'a'));

  // 254 units then a surrogate pair: the pair does not fit and is left out.
  std::u16string text = std::u16string(254, u'b') + u"\U0001F600";
  char narrow[kShortBufferSize];
  Utf16ToCodePageBuffer(kCodePageUtf8, text, narrow);
  EXPECT_EQ(std::string(narrow), std::string(254, 'b'));

  // 127 Japanese characters are 254 bytes; the 128th would need 256.
  std::u16string kana(130, u'\u3042');
  Utf16ToCodePageBuffer(932, kana, narrow);
  EXPECT_EQ(std::string(narrow).size(), 254u);
  EXPECT_EQ(CodePageToUtf16(932, narrow), std::u16string(127, u'\u3042'));

  CodePageToUtf16Buffer(932, Utf16ToCodePage(932, std::u16string(200, u'\u3042')), wide);
  EXPECT_EQ(std::u16string(wide), std::u16string(200, u'\u3042'));
}

}  // namespace
}  // namespace vx
