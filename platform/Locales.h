#pragma once
// Windows locale identifiers (LCIDs) on ICU locales.
//
// An LCID holds the primary language in bits 0-9 and the sub-language in
// bits 10-15. LCIDs 0, 0x400 and 0x800 stand for the user's default locale,
// a process-wide setting (default 0x0409, English - United States).
#include <cstdint>

#include "platform/Export.h"

namespace vx {

inline constexpr uint32_t kLocaleEnglishUS = 0x0409;

VX_EXPORT uint32_t UserDefaultLCID();
VX_EXPORT void SetUserDefaultLCID(uint32_t lcid);

// 0, 0x400 and 0x800 become the user's default locale; others stay as they are.
VX_EXPORT uint32_t ResolveLCID(uint32_t lcid);

// The primary language (bits 0-9) of an LCID.
constexpr uint32_t PrimaryLanguageOf(uint32_t lcid) { return lcid & 0x3FF; }

}  // namespace vx
