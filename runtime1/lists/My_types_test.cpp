/*
 * Tests the suite's identity functions. It checks names and program file names for every tool
 * value and three beyond, recognition of program names in any ASCII case with or without an
 * extension, the running tool and the full file name, and the stored-file signatures and log tags.
 * It also checks the version texts, the float conversions, the 20-byte colour record and the bit
 * layout of small sets. Tests that change shared state, current_tool_var or the downloads address,
 * put it back at the end so that later tests see the defaults.
 */
#include "runtime1/lists/My_types.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <set>

#include "platform/UString.h"

namespace vx {
namespace {

// Lets the loops build any value, including ones past the enumeration such as 22 to 24.
constexpr tool_type Tool(int i) { return static_cast<tool_type>(i); }

// Tools that have a display name, and so a program file.
const std::set<int> kNamedTools = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19};

TEST(ToolIdentity, ProgramFileNamesFollowTheDisplayNames) {
  // Going three past kToolTypeCount checks that values outside the enumeration also give empty
  // names.
  for (int i = 0; i < kToolTypeCount + 3; ++i) {
    SCOPED_TRACE(i);
    const std::u16string name = Tool_Name(Tool(i));
    const std::u16string file = GetShortToolFilename(Tool(i));
    if (!kNamedTools.count(i)) {
      EXPECT_EQ(name, u"");
      EXPECT_EQ(file, u"");
      continue;
    }
    ASSERT_FALSE(name.empty());
    std::u16string expected = name;
    for (auto& c : expected) c = c == u' ' ? u'_' : c;
    // Only value 16, the programming-interface library, gets ".dll"; the 7 is the major version.
    expected += i == 16 ? u"7.dll" : u"7.exe";
    EXPECT_EQ(file, expected);
    EXPECT_EQ(file.find(u' '), std::u16string::npos);
  }
  // The library's name carries the major version through its format.
  EXPECT_NE(Tool_Name(tt_api_library).find(u'7'), std::u16string::npos);
}

TEST(ToolIdentity, EveryProgramNameIsRecognisedWithOrWithoutExtensionInAnyAsciiCase) {
  for (int i : kNamedTools) {
    SCOPED_TRACE(i);
    const std::u16string file = GetShortToolFilename(Tool(i));
    // Drops the four-character extension, so "WordList7.exe" gives "WordList7".
    const std::u16string bare = file.substr(0, file.size() - 4);
    EXPECT_EQ(ToolFromProgramName(file), Tool(i));
    EXPECT_EQ(ToolFromProgramName(AsciiUpper(file)), Tool(i));
    EXPECT_EQ(ToolFromProgramName(AsciiLower(bare)), Tool(i));
  }
}

TEST(ToolIdentity, OtherProgramNamesAreNoTool) {
  // Each name is a near miss: no version, an extra extension, a blank kept, the wrong version, or
  // a leading character.
  for (std::u16string name : {u"", u"verbex", u".exe", u"WordList", u"WordList7.exe.bak", u"WordList 7.exe",
                              u"Text Cleaner7.exe", u"WordList6.exe", u"xWordList7"}) {
    SCOPED_TRACE(Utf16ToUtf8(name));
    EXPECT_EQ(ToolFromProgramName(name), tt_no_tool);
  }
}

TEST(ToolIdentity, SetCurrentToolReadsTheRunningProgramsName) {
  // The test program's own name is no tool's program file.
  current_tool_var = tt_concord;
  // The test program's own file name matches no tool, so this call must replace tt_concord with
  // tt_no_tool.
  SetCurrentTool();
  EXPECT_EQ(current_tool_var, tt_no_tool);
  current_tool_var = tt_controller;
}

TEST(ToolIdentity, FullFileNameIsTheRunningProgramsFolderPlusTheShortName) {
  // Reading /proc/self/exe ties this test to Linux.
  const std::u16string folder =
      Utf8ToUtf16(std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
  // Tools without a name give only the folder, with its trailing delimiter.
  EXPECT_EQ(GetFullToolFilename(tt_no_tool), folder);
  EXPECT_EQ(GetFullToolFilename(tt_any_main_tool), folder);
  EXPECT_EQ(GetFullToolFilename(tt_wordlist), folder + GetShortToolFilename(tt_wordlist));
}

TEST(ToolIdentity, SignaturesOfStoredFiles) {
  EXPECT_EQ(CurrentSignature.size(), 22u);
  EXPECT_EQ(CurrentSignature[tt_no_tool], 789);
  EXPECT_EQ(CurrentSignature[tt_viewer], 38);
  // Covers every value below tt_no_tool except the viewer, whose value is 38.
  for (int i = 0; i < 21; ++i) {
    if (i == 11) continue;
    EXPECT_TRUE(CurrentSignature[i] == 36 || CurrentSignature[i] == 37) << i;
  }
  EXPECT_EQ(CurrentSignature[tt_wordlist], 37);
  EXPECT_EQ(CurrentSignature[tt_concord], 36);
}

TEST(ToolIdentity, LogTags) {
  EXPECT_EQ(ToolLogTag(tt_controller), u"(VX7): ");
  // 22 and 255 lie outside the table and must be caught by the range check, not used as indexes.
  for (int i : {5, 10, 12, 19, 21, 22, 255}) EXPECT_EQ(ToolLogTag(Tool(i)), u"(?\?)") << i;
  const std::regex shape("\\([A-Z]{1,4}\\): ");
  std::set<std::u16string> seen;
  for (int i = 0; i < kToolTypeCount; ++i) {
    // Skips the controller, whose tag is built from the version, and the five values without a
    // tag.
    if (i == 4 || i == 5 || i == 10 || i == 12 || i == 19 || i == 21) continue;
    const std::u16string tag = ToolLogTag(Tool(i));
    EXPECT_TRUE(std::regex_match(Utf16ToUtf8(tag), shape)) << i;
    EXPECT_TRUE(seen.insert(tag).second) << "tag used twice: " << Utf16ToUtf8(tag);
  }
  // 22 values less the 6 skipped leaves 16 tags, and all of them must differ.
  EXPECT_EQ(seen.size(), 16u);
}

TEST(SuiteVersion, VersionTexts) {
  EXPECT_EQ(CurrentVXMajorVersion100Str(), u"7.0.0.100");
  EXPECT_EQ(VerbexControllerCaption(), u"Verbex Tools 7.0");
  const std::u16string saved = VerbexDownloadsAddress();
  SetVerbexDownloadsAddress(u"https://host.example/v");
  EXPECT_EQ(VerbexHelpURL(), u"https://host.example/v7/HTML/");
  // Restores the shared address so that other tests see the default.
  SetVerbexDownloadsAddress(saved);
  EXPECT_EQ(VerbexHelpURL(), saved + u"7/HTML/");
}

TEST(SuiteVersion, ConversionsToSingleRoundToNearestEven) {
  // 16777217 lies halfway between 16777216 and 16777218, and rounding to the even significand
  // picks 16777216. 0xFFFFFFFF rounds up to 2^32.
  EXPECT_EQ(CardinalToSingle(16777217u), 16777216.0f);
  EXPECT_EQ(CardinalToSingle(0xFFFFFFFFu), 4294967296.0f);
  // -16777219 lies halfway between -16777218 and -16777220, and the even significand gives
  // -16777220.
  EXPECT_EQ(IntToSingle(-16777219), -16777220.0f);
  // INT32_MIN is a power of two, so it converts exactly.
  EXPECT_EQ(IntToSingle(-2147483647 - 1), -2147483648.0f);
}

TEST(Colours, StandardRecordsInTheirStoredForm) {
  // Four little-endian 0x00BBGGRR colours, the two typeface sets, two zero bytes.
  const std::array<uint8_t, 20> bog = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                       0xFF, 0x00, 0x00, 0x00, 0x66, 0x00, 0x00, 0x00, 0x00, 0x00};
  const std::array<uint8_t, 20> search = {0xFF, 0xFF, 0xFF, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80, 0x00,
                                          0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x01, 0x00, 0x00};
  std::array<uint8_t, 20> out{};
  // Filling with 0xAA first shows that all 20 bytes are written, including the spare ones.
  out.fill(0xAA);
  StoreColourRecAndTypeface(BogStandardColoursAndTypeface(), out.data());
  EXPECT_EQ(out, bog);
  out.fill(0xAA);
  StoreColourRecAndTypeface(StyleSearchColoursAndTypeface(), out.data());
  EXPECT_EQ(out, search);
  EXPECT_TRUE(StyleSearchColoursAndTypeface().default_typeface.Contains(tf_bold));
  EXPECT_TRUE(BogStandardColoursAndTypeface().highlight_typeface.Empty());
}

TEST(Colours, StoredFormRoundTripKeepsEveryByte) {
  std::array<uint8_t, 20> in{};
  // Distinct falling bytes F1, EA, E3, DC, and so on, so a moved or dropped byte shows; the first
  // colour reads back as 0xDCE3EAF1.
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(0xF1 - 7 * i);
  const TMyCanvasColourRecAndTypeface rec = LoadColourRecAndTypeface(in.data());
  EXPECT_EQ(rec.colourset.colours[tct_text], static_cast<TColor>(0xDCE3EAF1u));
  EXPECT_EQ(rec.default_typeface.ToBits(), in[16]);
  std::array<uint8_t, 20> out{};
  StoreColourRecAndTypeface(rec, out.data());
  EXPECT_EQ(out, in);
}

TEST(SmallSets, MembersAreBitsOfTheStoredByte) {
  TMySearchFlags flags{myCaseIsSensitive, myRightBounded};
  // myCaseIsSensitive is member 2 and myRightBounded is member 5, giving 0x04 | 0x20 = 0x24.
  EXPECT_EQ(flags.ToBits(), 0x24);
  flags.Exclude(myCaseIsSensitive);
  flags.Include(myReplace);
  EXPECT_EQ(flags.ToBits(), 0x21);
  EXPECT_EQ((flags - TMySearchFlags{myReplace}).ToBits(), 0x20);
  // Intersection keeps only myReplace, bit 0.
  EXPECT_EQ((flags * TMySearchFlags{myReplace, myLeftBounded}).ToBits(), 0x01);
  EXPECT_TRUE(TMySearchFlags::FromBits(0xC0).Contains(myReplace) == false);
  // Bits 6 and 7 belong to no member, yet they are kept.
  EXPECT_EQ(TMySearchFlags::FromBits(0xC0).ToBits(), 0xC0);  // unknown bits survive
  TTool_Type_Set tools{tt_no_tool, tt_wordlist};
  // The tool set is 32 bits wide, so tt_no_tool sits at bit 21.
  EXPECT_EQ(tools.ToBits(), (1u << 21) | 1u);
  EXPECT_TRUE(tools.Contains(tt_no_tool) && !tools.Contains(tt_word_buffers));
}

}  // namespace
}  // namespace vx
