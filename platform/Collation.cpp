#include "platform/Collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/Locales.h"

namespace vx {
namespace {

struct CollatorCloser {
  void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

UCollator* OpenCollator(uint32_t lcid, bool ignoreCase) {
  UErrorCode err = U_ZERO_ERROR;
  CollatorPtr collator(ucol_open(IcuLocaleForLCID(lcid).c_str(), &err));
  if (U_FAILURE(err)) {
    err = U_ZERO_ERROR;
    collator.reset(ucol_open("", &err));
    if (U_FAILURE(err)) return nullptr;
  }
  ucol_setStrength(collator.get(), ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
  return collator.release();
}

// Collators by (LCID, ignore case). Comparing with a shared collator is
// thread-safe in ICU; only the map needs the lock. Collators live until the
// process ends.
UCollator* CollatorFor(uint32_t lcid, bool ignoreCase) {
  static std::mutex lock;
  static std::map<std::pair<uint32_t, bool>, CollatorPtr> collators;
  std::lock_guard<std::mutex> guard(lock);
  CollatorPtr& slot = collators[{lcid, ignoreCase}];
  if (!slot) slot.reset(OpenCollator(lcid, ignoreCase));
  return slot.get();
}

// The last collator this thread used, to skip the lock in long sorts.
struct LastCollator {
  uint32_t lcid = 0;
  bool ignoreCase = false;
  UCollator* collator = nullptr;
};

// ICU takes 32-bit lengths (-1 meaning "zero-terminated"): longer texts are
// compared on their first 2^31-1 units.
int32_t LengthOf(std::u16string_view s) {
  return static_cast<int32_t>(std::min<size_t>(s.size(), std::numeric_limits<int32_t>::max()));
}
const UChar* DataOf(std::u16string_view s) { return s.empty() ? u"" : s.data(); }

}  // namespace

int CompareStringLocale(uint32_t lcid, bool ignoreCase, std::u16string_view a, std::u16string_view b) {
  thread_local LastCollator last;
  lcid = ResolveLCID(lcid);
  if (!last.collator || last.lcid != lcid || last.ignoreCase != ignoreCase)
    last = {lcid, ignoreCase, CollatorFor(lcid, ignoreCase)};
  if (!last.collator) return a.compare(b);
  UCollationResult r = ucol_strcoll(last.collator, DataOf(a), LengthOf(a), DataOf(b), LengthOf(b));
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

std::string CollationSortKey(uint32_t lcid, bool ignoreCase, std::u16string_view text) {
  thread_local LastCollator last;
  lcid = ResolveLCID(lcid);
  if (!last.collator || last.lcid != lcid || last.ignoreCase != ignoreCase)
    last = {lcid, ignoreCase, CollatorFor(lcid, ignoreCase)};
  std::string key(text.size() * 4 + 16, '\0');
  if (!last.collator) {
    // No collator at all: the code units, high byte first, order as compare() does.
    key.clear();
    for (char16_t c : text) {
      key += static_cast<char>(c >> 8);
      key += static_cast<char>(c & 0xFF);
    }
    return key;
  }
  auto fill = [&] {
    return ucol_getSortKey(last.collator, DataOf(text), LengthOf(text), reinterpret_cast<uint8_t*>(key.data()),
                           static_cast<int32_t>(std::min<size_t>(key.size(), std::numeric_limits<int32_t>::max())));
  };
  int32_t needed = fill();
  if (needed > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(needed));
    needed = fill();
  }
  // The key ends with a zero byte, which the comparison does not need.
  key.resize(needed > 0 ? static_cast<size_t>(needed) - 1 : 0);
  return key;
}

int LocaleCompareStrings(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  return CompareStringLocale(0, !caseSensitive, a, b);
}

}  // namespace vx
