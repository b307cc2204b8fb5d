/*
 * Tests the image-size conversions, the tag-to-index lookups for every size, the tools' icon and
 * gear tags, the running-tool tags and the initial VXicon_table. Lookups are checked both with
 * chosen cases and by scanning a wide range of tags, which shows that each list's indices are all
 * reached with no gaps. RunningToolTags changes the global current_tool_var and sets it back at
 * its end. SizesAndBack reads the size globals and expects their initial values.
 */
#include "runtime2/Tool_imagelists.h"

#include <gtest/gtest.h>

#include <set>

namespace vx {
namespace {

// The pixel sides in TImageDimensions order, written out here rather than taken from
// ImageDimensionSizes, so any change to that table makes these tests fail.
constexpr int32_t kSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128};

TEST(ImageDimensions, SizesAndBack) {
  EXPECT_EQ(GlobalImageDimension, dim20);
  EXPECT_EQ(GlobalImageHeight, 20);
  EXPECT_EQ(GlobalMonitorFontScale, 1.0f);
  for (int d = 0; d < kImageDimensionCount; ++d) {
    const auto dim = static_cast<TImageDimensions>(d);
    EXPECT_EQ(ImageDimensionToInteger(dim), kSizes[d]);
    EXPECT_EQ(IntegerToImageDimension(kSizes[d]), dim);
  }
  // Non-sizes, including zero, negatives and INT32_MIN, must all fall back to dim16.
  for (int32_t n : {17, 0, -16, 30, 1000, INT32_MIN}) EXPECT_EQ(IntegerToImageDimension(n), dim16) << n;
  // 9 is one past dim128, outside the enumeration, and must convert to 0.
  EXPECT_EQ(ImageDimensionToInteger(static_cast<TImageDimensions>(9)), 0);
}

TEST(ImageListMainNum, PicturesBySizeAndTag) {
  // Each case is a tag, a size in pixels and the expected index. Tag 124 marks the gap in the
  // small lists, tag 17 exists only in them, tag 62 only up to 64 pixels, and sizes 30 and 0 are
  // unknown.
  const struct {
    int32_t tag, size, want;
  } cases[] = {
      {49, 20, 3},    {49, 128, 3},   {49, 64, 3},     {17, 24, 148},  {17, 64, -1},
      {49, 30, -1},   {49, 0, -1},    {-1, 16, -1},    {124, 16, -1},  {4109, 48, 145},
      {0, 16, 38},    {32, 40, 38},   {702, 32, 44},   {309, 64, 16},  {309, 96, 15},
      {62, 64, 15},   {62, 96, -1},   {164, 128, -1},  {133, 16, 138}, {133, 64, 17},
      {133, 128, 16}, {137, 96, 20},  {305, 128, 0},   {308, 96, 5},   {61, 64, 5},
      {7, 96, -1},    {5000, 16, -1}, {INT32_MIN, 16, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageListMainNum(c.tag, c.size), c.want) << c.tag << " at " << c.size;
  }
  EXPECT_EQ(ImageListMainNum(49, dim128), 3);
  // A dimension out of range converts to 0 pixels and so finds nothing.
  EXPECT_EQ(ImageListMainNum(49, static_cast<TImageDimensions>(9)), -1);
}

// The pictures each list holds, as the indices that some tag reaches.
std::set<int32_t> IndicesReached(int32_t size) {
  std::set<int32_t> reached;
  // The range -5 to 4999 covers every tag in the maps, the largest being 4109. The two
  // running-tool tags are skipped because their answers depend on current_tool_var.
  for (int32_t tag = -5; tag < 5000; ++tag) {
    if (tag == kRunningToolIconTag || tag == kRunningToolGearTag) continue;
    if (const int32_t i = ImageListMainNum(tag, size); i >= 0) reached.insert(i);
  }
  return reached;
}

TEST(ImageListMainNum, EveryListIsReachedWithoutGaps) {
  std::set<int32_t> small;
  // 148 indices, 0 to 148 without 124, which no tag reaches.
  for (int32_t i = 0; i <= 148; ++i) {
    if (i != 124) small.insert(i);
  }
  for (int32_t size : {16, 20, 24, 32, 40, 48}) EXPECT_EQ(IndicesReached(size), small) << size;
  std::set<int32_t> large;
  for (int32_t i = 0; i <= 21; ++i) large.insert(i);
  EXPECT_EQ(IndicesReached(64), large);
  // The 96- and 128-pixel lists hold one picture fewer than the 64-pixel list, so their indices
  // stop at 20.
  large.erase(21);
  EXPECT_EQ(IndicesReached(96), large);
  EXPECT_EQ(IndicesReached(128), large);
}

TEST(ToolTags, IconsAndGearsOfTheTools) {
  for (int t = 0; t < kToolTypeCount; ++t) {
    SCOPED_TRACE(t);
    const auto tool = static_cast<tool_type>(t);
    const int32_t icon = ToolTypeToTagNumber(tool);
    // These are the tool_type values whose entry in kToolIconTags is -1.
    const bool none = t == 5 || t == 10 || t == 12 || t == 16 || t == 20 || t == 21;
    EXPECT_EQ(icon == -1, none);
    // Every icon is in the small lists and at 64 pixels.
    if (!none) {
      EXPECT_GE(ImageListMainNum(icon, 64), 0);
    }
    // A gear picture is in every list; other tools fall back to their icon.
    const int32_t gear = ToolTypeGearToTagNumber(tool);
    // Only the five tools with gear pictures of their own differ here, and their gear tags must
    // resolve in all nine sizes.
    if (gear != icon) {
      for (int32_t size : kSizes) {
        EXPECT_GE(ImageListMainNum(gear, size), 0) << size;
      }
    }
  }
  // Values 22 and 255 lie past the tool table and must give -1 for both the icon and the gear.
  const struct {
    tool_type tool;
    int32_t icon, gear;
  } cases[] = {{tt_wordlist, 51, 136}, {tt_concord, 50, 133},    {tt_keywords, 49, 135},
               {tt_chargrams, 159, 137}, {tt_concgram, 160, 134}, {tt_controller, 305, 305},
               {tt_text_converter, 62, 62}, {tt_text_compare, 307, 307}, {tt_any_main_tool, -1, -1},
               {static_cast<tool_type>(22), -1, -1}, {static_cast<tool_type>(255), -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToolTypeToTagNumber(c.tool), c.icon) << int{c.tool};
    EXPECT_EQ(ToolTypeGearToTagNumber(c.tool), c.gear) << int{c.tool};
  }
}

// Tags 161 and 66 stand for the running tool's icon and gear in every size.
TEST(ImageListMainNum, RunningToolTags) {
  // current_tool_var is global, so it is saved here and restored at the end. Failed EXPECT checks
  // do not end the test early, so the restore still runs.
  const tool_type saved = current_tool_var;
  for (int t = 0; t < kToolTypeCount; ++t) {
    current_tool_var = static_cast<tool_type>(t);
    // 30 pixels is included so the substitution is also checked where the lookup finds nothing.
    for (int32_t size : {16, 30, 48, 64, 96, 128}) {
      EXPECT_EQ(ImageListMainNum(kRunningToolIconTag, size),
                ImageListMainNum(ToolTypeToTagNumber(current_tool_var), size)) << t << " " << size;
      EXPECT_EQ(ImageListMainNum(kRunningToolGearTag, size),
                ImageListMainNum(ToolTypeGearToTagNumber(current_tool_var), size)) << t << " " << size;
    }
  }
  // Wordlist's icon is tag 51, index 1 in the small lists. tt_any_main_tool has no icon, so tag
  // 161 gives -1. Concord's gear is tag 133, index 17 at 64 pixels.
  current_tool_var = tt_wordlist;
  EXPECT_EQ(ImageListMainNum(161, 48), 1);
  current_tool_var = tt_any_main_tool;
  EXPECT_EQ(ImageListMainNum(161, 48), -1);
  current_tool_var = tt_concord;
  EXPECT_EQ(ImageListMainNum(66, 64), 17);
  current_tool_var = saved;
}

// Rows 0 to 16 and 138 to 142 hold the pictures that the large lists also
// have, except the text converter's icon (row 15), which the lists for 96
// and 128 pixels lack.
TEST(VXiconTable, InitialContents) {
  for (int i = 0; i < kIconTableRows; ++i) {
    SCOPED_TRACE(i);
    for (int d = dim16; d <= dim48; ++d) {
      EXPECT_TRUE(VXicon_table[i][d]);
    }
    // Small indices 0 to 16 are the tools' icons and 138 to 142 are the gear pictures; these are
    // the ones that kMap64 and kMap96 also list.
    const bool large = i <= 16 || (i >= 138 && i <= 142);
    EXPECT_EQ(VXicon_table[i][dim64], large);
    EXPECT_EQ(VXicon_table[i][dim96], large && i != 15);
    EXPECT_EQ(VXicon_table[i][dim128], large && i != 15);
  }
}

}  // namespace
}  // namespace vx
