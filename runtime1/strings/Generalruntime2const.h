#pragma once
// User-visible texts of runtime package 2, each under its resource name.
#include <string_view>

namespace vx {

// Page orientations.
inline constexpr std::u16string_view _VXPortrait = u"portrait";
inline constexpr std::u16string_view _VXLandscape = u"landscape";
// Units of printing margins.
inline constexpr std::u16string_view _VXInches = u"inches";
inline constexpr std::u16string_view _VXCentimetres = u"centimetres";
inline constexpr std::u16string_view _VXPixels = u"pixels";

}  // namespace vx
