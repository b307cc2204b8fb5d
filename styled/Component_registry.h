#pragma once
// The registry of the styled package's components: each unit's Register
// records its classes under a palette page name with a factory, so that a
// host can list them and make any of them by name. It stands in for a form
// designer's component palette. GUI thread only.
#include <QtWidgets/QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Export.h"

namespace vx {

struct TRegisteredComponent {
  std::u16string page;       // palette page, such as "Samples"
  std::u16string className;  // the class's name, such as "TStyledListbox"
  // Makes one, owned by `parent`.
  std::function<QWidget*(QWidget* parent)> create;
};

// Records the components under `page`; a class already recorded is
// replaced, so registering twice lists each class once.
VX_EXPORT void RegisterComponents(const std::u16string& page, std::vector<TRegisteredComponent> components);
// Every class recorded, in the order first recorded.
VX_EXPORT const std::vector<TRegisteredComponent>& RegisteredComponents();

}  // namespace vx
