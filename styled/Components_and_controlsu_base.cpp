/*
 * Walks a form's QObject tree to collect or act on its named controls, sets declared properties by
 * name, and decodes tool messages. Every walk goes through WalkForm and VisitTree, which pass each
 * named object to a callback. The public walkers differ only in the test they apply there: they
 * either add matches to a TMyComponentList, which owns one heap holder per line, or call an action
 * on them. The property helpers all go through DeclaredProperty, so only properties declared to
 * the meta-object system are read or written.
 */
#include "styled/Components_and_controlsu_base.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaProperty>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <cstdint>
#include <memory>

namespace vx {

// Calls this class's Clear explicitly, so the holders are freed before the string list itself is
// torn down.
TMyComponentList::~TMyComponentList() { TMyComponentList::Clear(); }

void TMyComponentList::Clear() {
  // The holders are deleted before the base clears the lines, because clearing first would lose
  // the only pointers to them.
  for (int i = 0; i < Count(); ++i) delete Holder(i);
  TStringList::Clear();
}

void TMyComponentList::AddComponent(QObject* component, const TComponentClass& classe) {
  // The unique_ptr owns the holder until AddObject returns, so a throwing AddObject cannot leak
  // it; ownership passes to the list only after that.
  auto holder = std::make_unique<TMyComponentHolder>();
  holder->data = {classe, component};
  AddObject(component->objectName().toStdU16String(), holder.get());
  holder.release();
}

bool TMyComponentList::HoldsComponent(const QObject* component) const {
  // Compares object pointers, not names, so two components with the same name are told apart; each
  // call is one pass over the list.
  for (int i = 0; i < Count(); ++i) {
    if (Holder(i)->data.obj == component) return true;
  }
  return false;
}

bool IsNamedComponent(const QObject* object) {
  const QString name = object->objectName();
  // An empty name, or one starting "qt_" as Qt names its internal parts, does not make a
  // component.
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool IsSelfContainedControl(const QObject* object) {
  return qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QTabBar*>(object) ||
         qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QComboBox*>(object) ||
         qobject_cast<const QLineEdit*>(object) || qobject_cast<const QAbstractItemView*>(object) ||
         qobject_cast<const QAbstractSlider*>(object) || qobject_cast<const QTextEdit*>(object) ||
         qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QMenuBar*>(object) ||
         qobject_cast<const QProgressBar*>(object) || qobject_cast<const QLabel*>(object);
}

namespace {

// Pre-order: a named object is visited before its descendants. Unnamed containers are still walked
// through, so a named control inside an unnamed widget is reached. A self-contained control is
// visited itself but never entered.
void VisitTree(QObject* object, const std::function<void(QObject*)>& visit) {
  if (IsNamedComponent(object)) visit(object);
  if (IsSelfContainedControl(object)) return;
  // A copy: a visit may add or remove children.
  const QObjectList children = object->children();
  for (QObject* child : children) VisitTree(child, visit);
}

// Every named component of the form, events running before each child of the form.
void WalkForm(QObject* form, const std::function<void(QObject*)>& visit) {
  // The form itself is never visited, only what lies below it; a null form walks nothing.
  if (form == nullptr) return;
  const QObjectList children = form->children();
  for (QObject* child : children) {
    // Pending events run before each top-level child, so a callback may see widgets that changed
    // partway through the walk.
    QCoreApplication::processEvents();
    VisitTree(child, visit);
  }
}

// The declared property, or an invalid one. Dynamic properties are never looked at.
QMetaProperty DeclaredProperty(const QObject* object, const char* name) {
  if (object == nullptr || name == nullptr) return {};
  const int index = object->metaObject()->indexOfProperty(name);
  return index < 0 ? QMetaProperty() : object->metaObject()->property(index);
}

bool OrdinalOf(const QVariant& value, int& ordinal) {
  // A string passes canConvert, but toInt then fails unless the string reads as a number, so such
  // a property has no ordinal.
  if (!value.isValid() || !value.canConvert<int>()) return false;
  bool ok = false;
  ordinal = value.toInt(&ok);
  return ok;
}

}  // namespace

void FindComponentsWPropertyOfTypes(QObject* form, TMyComponentList* list, const char* propertyName, int value) {
  if (list == nullptr) return;
  WalkForm(form, [&](QObject* c) {
    // Added with an empty class, so its holder has an empty name and a null test.
    if (ObjHasPropertyAndNotValue(c, propertyName, value)) list->AddComponent(c, {});
  });
}

void LoadAllRelevantComponentsOfForm(QObject* form, const std::vector<TComponentClass>& classes,
                                     TMyComponentList* list) {
  if (list == nullptr || classes.empty()) return;
  WalkForm(form, [&](QObject* c) {
    // Skipping objects already held lets repeated calls merge into one list without duplicates;
    // each object keeps the class from the load that first added it.
    if (list->HoldsComponent(c)) return;
    for (const TComponentClass& k : classes) {
      // Only the first matching class is recorded, in the order given in `classes`.
      if (k.is(c)) return list->AddComponent(c, k);
    }
    const QMetaProperty images = DeclaredProperty(c, "Images");
    // For objects of no listed class, a readable, non-null "Images" property still makes them
    // relevant; they are recorded with an empty class.
    if (images.isValid() && !images.read(c).isNull()) list->AddComponent(c, {});
  });
}

void SetAllOfXTypesComponentsToDoThis(QObject* form, const TComponentAction& action,
                                      const std::vector<TComponentClass>& classes) {
  if (!action) return;
  WalkForm(form, [&](QObject* c) {
    for (const TComponentClass& k : classes) {
      // There is no break, so an object that belongs to two listed classes gets the action twice.
      if (k.is(c)) action(c);
    }
  });
}

void SetAllOfThisComponentsToDoThis(QObject* form, const TComponentAction& action, const TComponentClass& classe) {
  SetAllOfXTypesComponentsToDoThis(form, action, {classe});
}

void SetAllOfTheseComponentsToDoThis(QObject* form, const TComponentAction& action, const TComponentClass& class1,
                                     const TComponentClass& class2) {
  SetAllOfXTypesComponentsToDoThis(form, action, {class1, class2});
}

bool TrySetPropValue(QObject* object, const char* propertyName, const QVariant& value) {
  const QMetaProperty property = DeclaredProperty(object, propertyName);
  if (!property.isValid() || !property.isWritable()) return false;
  QVariant converted = value;
  // The copy is converted, not the caller's value. An invalid QVariant or an unconvertible type
  // stops here, and nothing is written.
  if (!converted.convert(property.metaType())) return false;
  return property.write(object, converted);
}

bool TrySetPropValue(QObject* object, const char* propertyName, QObject* value) {
  return TrySetPropValue(object, propertyName, QVariant::fromValue(value));
}

bool ObjHasPropertyAndNotValue(const QObject* object, const char* propertyName, int value) {
  const QMetaProperty property = DeclaredProperty(object, propertyName);
  int ordinal = 0;
  return property.isValid() && OrdinalOf(property.read(object), ordinal) && ordinal != value;
}

namespace {

Tcode_and_tool CodeAndToolOf(int64_t first) {
  // Only the low 32 bits of the parameter count. For example, (1 << 16) | 703 gives code 703 and
  // tool 1.
  const auto word = static_cast<uint32_t>(static_cast<uint64_t>(first));
  Tcode_and_tool decoded;
  decoded.code = static_cast<uint16_t>(word & 0xFFFF);
  // The tool comes from bits 16 to 23; anything above bit 23 is dropped by the cast to uint8_t.
  decoded.calling_tool = static_cast<tool_type>(static_cast<uint8_t>(word >> 16));
  return decoded;
}

}  // namespace

void MessageFromCallingProgram(TToolMessage& message, my_message_type& decoded) {
  decoded.code_and_tool = CodeAndToolOf(message.WParam);
  // The most negative value has no positive counterpart; it stays as it is.
  decoded.window_which_sent_it = message.LParam < 0 && message.LParam != INT64_MIN ? -message.LParam : message.LParam;
  message.Result = 0;
}

void MessageExtraFromCallingProgram(TToolMessage& message, my_extra_message_type& decoded) {
  decoded.code_and_tool = CodeAndToolOf(message.WParam);
  // Truncated to its low 32 bits, so -123456 stays -123456.
  decoded.additional = static_cast<int32_t>(message.LParam);
  message.Result = 0;
}

}  // namespace vx
