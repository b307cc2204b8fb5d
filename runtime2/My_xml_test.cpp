#include "runtime2/My_xml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/UString.h"

namespace vx {
namespace {

TEST(LegalXMLElementTypeNamefromString, KeepsTheAsciiLetters) {
  const struct {
    std::u16string_view text;
    const char16_t* want;
  } cases[] = {
      {u"Freq.", u"Freq"},
      {u"% of texts", u"oftexts"},
      {u"Word #", u"Word"},
      {u"Größe", u"Gre"},                   // letters outside ASCII are dropped
      {u"a\U0001D49Cb", u"ab"},             // and so are pairs
      {u"x:y", u"xy"},                      // no namespace prefix survives
      {std::u16string_view(u"\0\tA\u007F", 4), u"A"},
      {u"123", u"_"},                       // nothing left: a name of its own
      {u"", u"_"},
      {u"\u0663\u0664", u"_"},
      {u"\U0001D49C", u"_"},
  };
  for (const auto& c : cases) EXPECT_EQ(LegalXMLElementTypeNamefromString(c.text), c.want) << Utf16ToUtf8(c.text);
}

// Random and hostile texts (empty, digits first, colons, controls, lone
// surrogates, letters outside the BMP) give the names that Python's XML
// parser accepted when tools/make_xml_name_cases.py wrote them.
TEST(LegalXMLElementTypeNamefromString, EveryNameOfTenThousandTextsParses) {
  std::ifstream inputs(VX_TESTDATA_DIR "/xml_names/inputs.u16", std::ios::binary);
  std::ifstream names(VX_TESTDATA_DIR "/xml_names/names.txt");
  ASSERT_TRUE(inputs && names);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(inputs), {}};
  size_t at = 0;
  int count = 0;
  std::string want;
  while (at + 2 <= bytes.size()) {
    const size_t n = bytes[at] | bytes[at + 1] << 8;
    at += 2;
    ASSERT_LE(at + 2 * n, bytes.size());
    std::u16string text;
    for (size_t i = 0; i < n; ++i, at += 2) text += static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
    ASSERT_TRUE(std::getline(names, want));
    ASSERT_EQ(Utf16ToUtf8(LegalXMLElementTypeNamefromString(text)), want) << "text " << count;
    ++count;
  }
  EXPECT_EQ(at, bytes.size());
  EXPECT_EQ(count, 10000);
}

}  // namespace
}  // namespace vx
