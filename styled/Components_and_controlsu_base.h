#pragma once
// Finding and acting on the controls of a form, setting declared properties
// by name without failing, and decoding the messages that the suite's tools
// send each other.
//
// A walk visits the form's children in order (letting pending events run
// before each, so a caller must not free the form during a walk) and, below
// each, every descendant at every depth. A "named" component has an object
// name; the parts that Qt builds into its own controls (names beginning
// "qt_", and whatever lies inside a self-contained control) are not
// components of the form. A class is a TComponentClass: a name and a test that sees through
// C++ inheritance, so classes of our own without a meta-object of their own
// count as themselves. Properties are those the class declares to Qt's
// meta-object system: nothing here ever creates a dynamic property.
// GUI thread only.
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/Export.h"
#include "platform/StringList.h"
#include "platform/ToolMessages.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

struct TComponentClass {
  const char* name = "";
  bool (*is)(const QObject*) = nullptr;
};

// The class T as a TComponentClass.
template <class T>
TComponentClass ComponentClassOf(const char* name) {
  return {name, [](const QObject* o) { return dynamic_cast<const T*>(o) != nullptr; }};
}

struct TMyComponentRec {
  TComponentClass classe;
  QObject* obj = nullptr;
};

class VX_EXPORT TMyComponentHolder {
 public:
  TMyComponentRec data;
};

// Lines of component names whose objects are TMyComponentHolder*, owned by
// the list: Clear and destruction free them.
class VX_EXPORT TMyComponentList : public TStringList {
 public:
  TMyComponentList() = default;
  ~TMyComponentList() override;
  TMyComponentList(const TMyComponentList&) = delete;
  TMyComponentList& operator=(const TMyComponentList&) = delete;
  void Clear() override;
  // Appends a line for the component with a holder of its own.
  void AddComponent(QObject* component, const TComponentClass& classe);
  TMyComponentHolder* Holder(int index) const { return static_cast<TMyComponentHolder*>(Objects(index)); }
  // The component is already in the list.
  bool HoldsComponent(const QObject* component) const;
};

using TComponentAction = std::function<void(QObject* component)>;

// The object is a component of a form: named, and not one of Qt's own parts.
VX_EXPORT bool IsNamedComponent(const QObject* object);
// The control's children are parts that Qt builds into it (the arrows of a
// tab bar, the edit of a spin box), never the form's components: buttons,
// tab bars, spin boxes, combos, edits, item views, sliders, text edits, menu
// bars, progress bars and labels. Walks do not look inside them.
VX_EXPORT bool IsSelfContainedControl(const QObject* object);

// Adds each named component with a declared property `propertyName` whose
// ordinal value (an integer, Boolean or enumeration read as an integer)
// differs from `value`. Nothing when `list` is null.
VX_EXPORT void FindComponentsWPropertyOfTypes(QObject* form, TMyComponentList* list, const char* propertyName,
                                              int value);
// Adds each named component that is of one of `classes`, or has a declared
// property "Images" holding a value, unless the list holds it already.
VX_EXPORT void LoadAllRelevantComponentsOfForm(QObject* form, const std::vector<TComponentClass>& classes,
                                               TMyComponentList* list);
// Calls `action` with each named component, once for each class of
// `classes` that it belongs to. Nothing when `action` is empty.
VX_EXPORT void SetAllOfXTypesComponentsToDoThis(QObject* form, const TComponentAction& action,
                                                const std::vector<TComponentClass>& classes);
VX_EXPORT void SetAllOfThisComponentsToDoThis(QObject* form, const TComponentAction& action,
                                              const TComponentClass& classe);
VX_EXPORT void SetAllOfTheseComponentsToDoThis(QObject* form, const TComponentAction& action,
                                               const TComponentClass& class1, const TComponentClass& class2);

// Sets the declared, writable property to the value (converted as Qt
// converts); false, with nothing changed, when there is no such property or
// the value does not fit.
VX_EXPORT bool TrySetPropValue(QObject* object, const char* propertyName, const QVariant& value);
VX_EXPORT bool TrySetPropValue(QObject* object, const char* propertyName, QObject* value);
// The class declares the property and its ordinal value differs from `value`.
VX_EXPORT bool ObjHasPropertyAndNotValue(const QObject* object, const char* propertyName, int value);

// Decodes a tool message: code := low 16 bits of the first parameter,
// calling tool := its next 16 bits, window := the absolute value of the
// second parameter; the message's result := 0.
VX_EXPORT void MessageFromCallingProgram(TToolMessage& message, my_message_type& decoded);
// The same, with `additional` := the second parameter as it is.
VX_EXPORT void MessageExtraFromCallingProgram(TToolMessage& message, my_extra_message_type& decoded);

}  // namespace vx
