/*
 * Turns picture tags into indices in the image lists of each size. The three constant maps are
 * written in index order. SortedByTag sorts a copy of each by tag at compile time, and Lookup
 * binary-searches those copies. MapForSize picks the sorted map for a pixel size. ImageListMainNum
 * first replaces the two running-tool tags with the current tool's icon or gear tag, then looks
 * the tag up. VXicon_table is filled once during this file's initialisation: for each small-list
 * index, it checks whether a tag that reaches that index also appears in each large map.
 */
#include "runtime2/Tool_imagelists.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace vx {

namespace {

// One map entry: a tag and the index of its picture in that map's list; an index repeats when
// several tags share a picture.
struct TagIndex {
  int32_t tag;
  int32_t index;
};

// ---- where each tag's picture sits; several tags may share a picture ----

// Sizes 16, 20, 24, 32, 40 and 48. No tag leads to index 124.
constexpr TagIndex kSmallMap[] = {
    {305, 0}, {51, 1}, {50, 2}, {49, 3}, {159, 4}, {61, 5}, {308, 5}, {160, 6}, {310, 7}, {306, 8},
    {304, 9}, {300, 10}, {302, 11}, {301, 12}, {303, 13}, {307, 14}, {62, 15}, {164, 15}, {309, 16},
    {7, 17}, {10, 18}, {320, 19}, {29, 20}, {11, 21}, {23, 22}, {36, 23}, {169, 23}, {37, 24}, {190, 24},
    {321, 25}, {215, 26}, {38, 27}, {69, 27}, {163, 27}, {40, 28}, {216, 28}, {41, 29},
    {6, 30}, {16, 30}, {57, 30}, {170, 30}, {202, 30}, {205, 30},
    {33, 31}, {52, 32}, {217, 32}, {25, 33}, {322, 34}, {45, 35}, {64, 36}, {73, 36}, {323, 37},
    {0, 38}, {8, 38}, {32, 38}, {1, 39}, {44, 40}, {324, 41}, {34, 42}, {35, 42}, {214, 43},
    {265, 44}, {702, 44}, {5, 45}, {18, 46}, {167, 47}, {325, 48}, {14, 49}, {130, 50}, {53, 51},
    {168, 52}, {334, 53}, {335, 54}, {46, 55}, {65, 56}, {42, 57}, {82, 58}, {83, 59}, {72, 60},
    {172, 60}, {90, 61}, {19, 62}, {48, 62}, {20, 63}, {336, 64}, {79, 65}, {28, 66}, {337, 67},
    {184, 68}, {24, 69}, {2, 70}, {340, 71}, {341, 72}, {342, 73}, {343, 74}, {345, 75}, {346, 76},
    {347, 77}, {348, 78}, {140, 79}, {139, 80}, {103, 81}, {144, 81}, {330, 82},
    {113, 83}, {175, 83}, {189, 83}, {331, 83}, {30, 84}, {332, 84}, {31, 85}, {333, 85}, {4, 86},
    {261, 87}, {260, 88}, {60, 89}, {262, 90}, {270, 91}, {272, 92}, {271, 93}, {273, 94}, {280, 95},
    {281, 96}, {282, 97}, {283, 98}, {284, 99}, {285, 100}, {286, 101}, {287, 102}, {288, 103},
    {289, 104}, {290, 105}, {291, 106}, {293, 107}, {294, 108}, {292, 109}, {295, 110}, {296, 111},
    {192, 112}, {3, 113}, {171, 113}, {12, 114}, {26, 115}, {21, 116}, {78, 116}, {206, 116},
    {203, 117}, {204, 118}, {39, 119}, {93, 119}, {13, 120}, {15, 121}, {187, 121}, {22, 122},
    {86, 122}, {63, 123}, {174, 125}, {179, 126}, {177, 127}, {194, 127}, {43, 128}, {173, 129},
    {95, 130}, {186, 130}, {94, 131}, {225, 132}, {226, 133}, {54, 134}, {132, 134}, {360, 135},
    {361, 136}, {218, 137}, {133, 138}, {134, 139}, {135, 140}, {136, 141}, {137, 142}, {111, 143},
    {110, 144}, {4109, 145}, {344, 146}, {329, 147}, {17, 148},
};

// Size 64: the tools' icons, then the gear pictures.
constexpr TagIndex kMap64[] = {
    {305, 0}, {51, 1}, {50, 2}, {49, 3}, {159, 4}, {61, 5}, {308, 5}, {160, 6}, {310, 7}, {306, 8},
    {304, 9}, {300, 10}, {302, 11}, {301, 12}, {303, 13}, {307, 14}, {62, 15}, {164, 15}, {309, 16},
    {133, 17}, {134, 18}, {135, 19}, {136, 20}, {137, 21},
};

// Sizes 96 and 128: as 64, without the picture of tags 62 and 164.
constexpr TagIndex kMap96[] = {
    {305, 0}, {51, 1}, {50, 2}, {49, 3}, {159, 4}, {61, 5}, {308, 5}, {160, 6}, {310, 7}, {306, 8},
    {304, 9}, {300, 10}, {302, 11}, {301, 12}, {303, 13}, {307, 14}, {309, 15},
    {133, 16}, {134, 17}, {135, 18}, {136, 19}, {137, 20},
};

// Icon tags by tool_type value; -1 where the tool has none.
constexpr std::array<int32_t, kToolTypeCount> kToolIconTags = {
    51, 50, 49, 159, 305, -1, 308, 160, 310, 62, -1, 306, -1, 304, 300, 302, -1, 301, 303, 307, -1, -1};

// Returns a copy of a map sorted by tag, computed as a constant expression, so that Lookup can
// binary-search while the source tables stay in index order.
template <size_t N>
constexpr std::array<TagIndex, N> SortedByTag(const TagIndex (&map)[N]) {
  std::array<TagIndex, N> sorted{};
  std::copy(std::begin(map), std::end(map), sorted.begin());
  std::sort(sorted.begin(), sorted.end(), [](TagIndex a, TagIndex b) { return a.tag < b.tag; });
  return sorted;
}

constexpr auto kSmallByTag = SortedByTag(kSmallMap);
constexpr auto kMap64ByTag = SortedByTag(kMap64);
constexpr auto kMap96ByTag = SortedByTag(kMap96);

// Binary search for tag in a map sorted by tag. Returns -1 when the tag is absent or the span is
// empty, as it is for an unknown size. For example, tag 49 in the small map finds the entry {49,
// 3} and yields 3.
int32_t Lookup(std::span<const TagIndex> byTag, int32_t tag) {
  const auto at = std::lower_bound(byTag.begin(), byTag.end(), tag,
                                   [](TagIndex entry, int32_t t) { return entry.tag < t; });
  return at != byTag.end() && at->tag == tag ? at->index : -1;
}

// Any size other than the nine gets an empty span, so every lookup at such a size, 30 pixels for
// example, yields -1.
std::span<const TagIndex> MapForSize(int32_t size) {
  switch (size) {
    case 16:
    case 20:
    case 24:
    case 32:
    case 40:
    case 48: return kSmallByTag;
    case 64: return kMap64ByTag;
    case 96:
    case 128: return kMap96ByTag;
    default: return {};
  }
}

// Whether the list of a large size holds the picture that sits at `index`
// in the lists for sizes 16 to 48.
bool LargeListHolds(std::span<const TagIndex> large, int32_t index) {
  // Counts any tag that reaches index in the small map and also has an entry in the large map. For
  // index 15, tag 62 is in kMap64, but neither 62 nor 164 is in kMap96, so row 15 is true at 64
  // pixels and false at 96 and 128.
  return std::any_of(std::begin(kSmallMap), std::end(kSmallMap),
                     [&](TagIndex e) { return e.index == index && Lookup(large, e.tag) >= 0; });
}

// Sizes 16 to 48 all share kSmallMap, so every row is true for them. The 64, 96 and 128 columns
// come from LargeListHolds, and 96 and 128 take the same answer because they share a map.
std::array<std::array<bool, kImageDimensionCount>, kIconTableRows> InitialIconTable() {
  std::array<std::array<bool, kImageDimensionCount>, kIconTableRows> table{};
  for (int32_t i = 0; i < kIconTableRows; ++i) {
    for (int d = dim16; d <= dim48; ++d) table[i][d] = true;
    table[i][dim64] = LargeListHolds(kMap64ByTag, i);
    table[i][dim96] = table[i][dim128] = LargeListHolds(kMap96ByTag, i);
  }
  return table;
}

}  // namespace

// Filled by InitialIconTable during this file's dynamic initialisation, from the constant maps
// alone.
std::array<std::array<bool, kImageDimensionCount>, kIconTableRows> VXicon_table = InitialIconTable();

int32_t ToolTypeToTagNumber(tool_type t) {
  // The cast to size_t sends any value past the table, 22 or 255 for example, to -1, and a
  // negative value would become a huge unsigned number and do the same, so kToolIconTags is never
  // read out of range.
  return static_cast<size_t>(t) < kToolIconTags.size() ? kToolIconTags[t] : -1;
}

int32_t ToolTypeGearToTagNumber(tool_type t) {
  // Only these five tools have gear tags of their own, 133 to 137. Every other value, including
  // out-of-range ones, gets its icon tag or -1.
  switch (t) {
    case tt_wordlist: return 136;
    case tt_concord: return 133;
    case tt_keywords: return 135;
    case tt_chargrams: return 137;
    case tt_concgram: return 134;
    default: return ToolTypeToTagNumber(t);
  }
}

int32_t ImageListMainNum(int32_t tag, int32_t size) {
  // Tags 161 and 66 are resolved against current_tool_var on every call, so the answer follows the
  // running tool. A tool without an icon turns them into -1, and no map has an entry for -1, so
  // the lookup fails.
  if (tag == kRunningToolIconTag) {
    tag = ToolTypeToTagNumber(current_tool_var);
  } else if (tag == kRunningToolGearTag) {
    tag = ToolTypeGearToTagNumber(current_tool_var);
  }
  return Lookup(MapForSize(size), tag);
}

int32_t ImageListMainNum(int32_t tag, TImageDimensions size) {
  // A value outside the enumeration converts to 0 pixels, which MapForSize treats as unknown, so
  // the result is -1.
  return ImageListMainNum(tag, ImageDimensionToInteger(size));
}

}  // namespace vx
