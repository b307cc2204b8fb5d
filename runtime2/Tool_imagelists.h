#pragma once
// Image tags and image lists. A tag is the fixed number by which the tools
// and the styled components ask for a picture (a tool's icon, a toolbar or
// menu picture); ImageListMainNum turns it into the picture's index in the
// image list of a given size. Sizes 16 to 48 share one order of pictures,
// size 64 has its own, and sizes 96 and 128 share a third; the larger lists
// hold only the tools' icons and their gear pictures.
//
// Every answer comes from constant tables, except for the two tags that
// stand for the running tool (current_tool_var). An index of -1 means "no
// such picture"; callers draw nothing.
#include <array>
#include <cstdint>

#include "platform/Export.h"
#include "runtime1/lists/My_types_mini.h"
#include "runtime2/Tool_image_basics.h"

namespace vx {

// Tags answered with the running tool's icon and with its gear picture.
inline constexpr int32_t kRunningToolIconTag = 161;
inline constexpr int32_t kRunningToolGearTag = 66;

inline constexpr int kIconTableRows = 149;
// Row i: in which sizes (indexed by TImageDimensions) the picture with index
// i in the lists for sizes 16 to 48 exists. Every row is true for sizes 16
// to 48; for 64, 96 and 128 a row is true when that size's list holds the
// picture. Tools may change it; nothing in the libraries reads it.
VX_EXPORT extern std::array<std::array<bool, kImageDimensionCount>, kIconTableRows> VXicon_table;

// The tag of a tool's icon; -1 for a tool without one.
VX_EXPORT int32_t ToolTypeToTagNumber(tool_type t);
// The tag of the picture for a tool's settings (its gear); the tool's icon
// for tools without a gear picture of their own.
VX_EXPORT int32_t ToolTypeGearToTagNumber(tool_type t);

// The index of the tagged picture in the image list of `size` pixels; -1
// when that list has no such picture or the size is not one of the nine.
VX_EXPORT int32_t ImageListMainNum(int32_t tag, int32_t size);
VX_EXPORT int32_t ImageListMainNum(int32_t tag, TImageDimensions size);

}  // namespace vx
