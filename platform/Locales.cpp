#include "platform/Locales.h"

#include <atomic>

namespace vx {
namespace {

constexpr uint32_t kLocaleSystemDefault = 0x0800;
constexpr uint32_t kLocaleUserDefault = 0x0400;

std::atomic<uint32_t> g_userDefaultLcid{kLocaleEnglishUS};

bool IsDefaultAlias(uint32_t lcid) {
  return lcid == 0 || lcid == kLocaleUserDefault || lcid == kLocaleSystemDefault;
}

}  // namespace

uint32_t UserDefaultLCID() { return g_userDefaultLcid.load(std::memory_order_relaxed); }

// The aliases cannot be the default itself: setting one is ignored.
void SetUserDefaultLCID(uint32_t lcid) {
  if (!IsDefaultAlias(lcid)) g_userDefaultLcid.store(lcid, std::memory_order_relaxed);
}

uint32_t ResolveLCID(uint32_t lcid) { return IsDefaultAlias(lcid) ? UserDefaultLCID() : lcid; }

}  // namespace vx
