/*
 * Keeps the list of registered components in one process-wide vector: RegisterComponents adds to
 * it or replaces entries, and RegisteredComponents returns it.
 */
#include "styled/Component_registry.h"

#include <algorithm>

namespace vx {

namespace {

std::vector<TRegisteredComponent>& Registry() {
  // A function-local static, built on first use, so any unit's Register may call it during
  // startup.
  static std::vector<TRegisteredComponent> registry;
  return registry;
}

}  // namespace

void RegisterComponents(const std::u16string& page, std::vector<TRegisteredComponent> components) {
  std::vector<TRegisteredComponent>& registry = Registry();
  for (TRegisteredComponent& c : components) {
    c.page = page;
    const auto known = std::find_if(registry.begin(), registry.end(),
                                    [&](const TRegisteredComponent& r) { return r.className == c.className; });
    // Replacing the entry in place keeps the class where it was first recorded.
    if (known != registry.end())
      *known = std::move(c);
    else
      registry.push_back(std::move(c));
  }
}

const std::vector<TRegisteredComponent>& RegisteredComponents() { return Registry(); }

}  // namespace vx
