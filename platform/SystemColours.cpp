/*
 * Keeps one process-wide table of system colours, filled at start-up with a fixed default scheme.
 * GetSysColor reads it and SetSysColor overwrites entries in place. Both pass through the same
 * bounds check, so an out-of-range index reads as black and writes nothing.
 */
#include "platform/SystemColours.h"

#include <array>
#include <cstddef>

namespace vx {

namespace {

// Packs red into the low byte, green into the next and blue into the third, so Rgb(0, 120, 215)
// gives 0x00D77800.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// The Windows default scheme.
std::array<uint32_t, kSystemColourCount> colours = {
    Rgb(200, 200, 200), Rgb(0, 0, 0),       Rgb(153, 180, 209), Rgb(191, 205, 219), Rgb(240, 240, 240),
    Rgb(255, 255, 255), Rgb(100, 100, 100), Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(180, 180, 180), Rgb(244, 247, 252), Rgb(171, 171, 171), Rgb(0, 120, 215),   Rgb(255, 255, 255),
    Rgb(240, 240, 240), Rgb(160, 160, 160), Rgb(109, 109, 109), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(255, 255, 255), Rgb(105, 105, 105), Rgb(227, 227, 227), Rgb(0, 0, 0),       Rgb(255, 255, 225),
    Rgb(0, 0, 0),       Rgb(0, 102, 204),   Rgb(185, 209, 234), Rgb(215, 228, 242), Rgb(51, 153, 255),
    Rgb(240, 240, 240)};

// Negative indices are rejected before the cast to size_t, so -1 never wraps to a huge offset.
bool Valid(int index) { return index >= 0 && index < kSystemColourCount; }

}  // namespace

uint32_t GetSysColor(int index) { return Valid(index) ? colours[static_cast<size_t>(index)] : 0; }

void SetSysColor(int index, uint32_t colour) {
  if (Valid(index)) colours[static_cast<size_t>(index)] = colour;
}

}  // namespace vx
