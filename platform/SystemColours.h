#pragma once
// The platform's system colours (window background, button face, highlight
// ...), numbered as Windows numbers them (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR
// = 30). They start as the Windows default scheme and the host may change
// them to follow its own desktop theme. Colours are 0x00BBGGRR.
#include <cstdint>

#include "platform/Export.h"

namespace vx {

inline constexpr int kSystemColourCount = 31;

// The colour of system colour `index`; 0 (black) for an index outside 0 .. 30.
VX_EXPORT uint32_t GetSysColor(int index);
// Sets one system colour; nothing happens for an index outside 0 .. 30.
VX_EXPORT void SetSysColor(int index, uint32_t colour);

}  // namespace vx
