/*
 * Tests the UTF-8 signature checks, character counting, the early-stopping CheckedUTF and the
 * single-sequence check. The sequence test walks every lead byte against second bytes around the
 * 80..BF continuation range, and against third and fourth bytes at its edges, and compares the
 * results with the platform's strict validator.
 */
#include "runtime1/text/Utf8_unit.h"

#include <gtest/gtest.h>

#include "platform/UString.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {
namespace {

TEST(Utf8Signature, Forms) {
  EXPECT_EQ(UTF8SignatureAsUTF8String(), "\xEF\xBB\xBF");
  EXPECT_TRUE(IsUTF8SignatureA("\xEF\xBB\xBFx"));
  // The terminator at the third byte does not match BF, so the compare stops before reading
  // further.
  EXPECT_FALSE(IsUTF8SignatureA("\xEF\xBB"));  // stops at the terminator
  EXPECT_FALSE(IsUTF8SignatureA(nullptr));
  EXPECT_TRUE(IsUTF8Signature({0xEF, 0xBB, 0xBF}));
  EXPECT_FALSE(IsUTF8Signature({0xEF, 0xBB, 0xBE}));
  // Signature bytes read as little-endian UTF-16: EF BB | BF xx.
  const char16_t signedText[] = {0xBBEF, 0x41BF, 0};
  const char16_t oneUnit[] = {0xBBEF, 0};
  const char16_t wrongThird[] = {0xBBEF, 0xBF41, 0};
  EXPECT_TRUE(IsUTF8SignatureW(signedText));
  EXPECT_FALSE(IsUTF8SignatureW(oneUnit));
  EXPECT_FALSE(IsUTF8SignatureW(wrongThird));
  EXPECT_FALSE(IsUTF8SignatureW(nullptr));
}

TEST(Utf8Length, Table) {
  struct Case { std::string bytes; int expected; };
  // "A\x80" counts as its 2 bytes because of the stray continuation byte; the six-byte FC form
  // counts as 1 character, since only lead bytes are looked at.
  for (const Case& c : {Case{"A\xC3\xA9", 2}, Case{"AA\xE2\x82", 4}, Case{"A\x80", 2}, Case{"", 0},
                        Case{"\xF0\x9F\x98\x80x", 2}, Case{"\xFC\x80\x80\x80\x80\x80", 1}, Case{"a\xFE", 2},
                        Case{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 3}}) {
    EXPECT_EQ(UTF8LengthInChars(c.bytes), c.expected) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Checked, StopsAtFirstMultiByteSequence) {
  struct Case { std::string bytes; bool result; bool allSingle; };
  // "a\xC3\xA9\xFF" still passes because the check stops after C3 A9, and "\xC1\x81" fails as an
  // overlong form.
  for (const Case& c : {Case{"abc", true, true}, Case{"a\xC3\xA9" "b", true, false}, Case{"a\xC3\xA9", true, false},
                        Case{"a\xC3", false, true}, Case{"a\x80" "b", false, true},
                        Case{"a\xC3\xA9\xFF", true, false}, Case{"\xC1\x81", false, true},
                        Case{"ab\xF8\x88\x80\x80\x80", false, true}, Case{"", true, true}}) {
    // Starts from the opposite value, so each case proves that CheckedUTF writes the flag.
    bool allSingle = !c.allSingle;
    EXPECT_EQ(CheckedUTF(c.bytes, allSingle), c.result) << testing::PrintToString(c.bytes);
    EXPECT_EQ(allSingle, c.allSingle) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Checked, YieldsForEachLeadByte) {
  int yields = 0;
  // Counts one call per byte the check yields on: a, b and the C3 lead byte, which ends the check.
  AYieldProcessProc = [&] { ++yields; };
  bool allSingle = false;
  CheckedUTF("ab\xC3\xA9zz", allSingle);  // a, b, then the sequence that ends the check
  AYieldProcessProc = nullptr;
  EXPECT_EQ(yields, 3);
}

// The sequence test against the platform's strict UTF-8 validator, which
// differs only in rejecting encoded surrogates (ED A0..BF ..).
TEST(Utf8Sequence, AgreesWithStrictDecoderExceptSurrogates) {
  auto check = [](std::initializer_list<int> seq) {
    std::string s;
    for (int b : seq) s += static_cast<char>(b);
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const bool surrogate = s.size() == 3 && bytes[0] == 0xED && bytes[1] >= 0xA0 && bytes[1] <= 0xBF &&
                           bytes[2] >= 0x80 && bytes[2] <= 0xBF;
    const bool expected = surrogate || (TrailingBytesForUTF8(bytes[0]) + 1 == static_cast<int>(s.size()) &&
                                        IsWellFormedUtf8(s));
    // Only sequences whose length the lead byte announces are asked about.
    if (TrailingBytesForUTF8(bytes[0]) + 1 != static_cast<int>(s.size())) return;
    ASSERT_EQ(IsLegalUTF8Sequence(bytes, static_cast<int>(s.size())), expected) << testing::PrintToString(s);
  };
  for (int a = 0; a < 256; ++a) {
    check({a});
    // Second bytes from 60 to CF cover both edges of the 80..BF continuation range, and 7F, 80, BF
    // and C0 do the same for the later bytes.
    for (int b = 0x60; b < 0xD0; ++b) {
      check({a, b});
      if (a >= 0xE0) for (int c : {0x7F, 0x80, 0xBF, 0xC0}) {
        check({a, b, c});
        for (int d : {0x7F, 0x80, 0xBF, 0xC0}) check({a, b, c, d});
      }
    }
  }
  const uint8_t fiveBytes[] = {0xF8, 0x88, 0x80, 0x80, 0x80};
  EXPECT_FALSE(IsLegalUTF8Sequence(fiveBytes, 5));
  // Shorter rows are padded with zeros; the length passed with each row decides how much is read.
  const uint8_t cases[][4] = {{0xE0, 0x80, 0x80}, {0xED, 0xA0, 0x80}, {0xF4, 0x90, 0x80, 0x80}, {0xC1, 0x81}};
  EXPECT_FALSE(IsLegalUTF8Sequence(cases[0], 3));
  EXPECT_TRUE(IsLegalUTF8Sequence(cases[1], 3));
  EXPECT_FALSE(IsLegalUTF8Sequence(cases[2], 4));
  EXPECT_FALSE(IsLegalUTF8Sequence(cases[3], 2));
}

}  // namespace
}  // namespace vx
