/*
 * Exercises the component helpers on a small QWidget form. It covers walks and lists by class,
 * property filters, property writes that must never create a dynamic property, and the bit layout
 * of tool messages.
 */
#include "styled/Components_and_controlsu_base.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>
#include <map>

namespace vx {
namespace {

// A form of named and unnamed controls, some deep inside boxes.
struct Form {
  // Declared first, so it is built before the children below and, as their parent, deletes them.
  QWidget form;
  QCheckBox* top = new QCheckBox(&form);
  QGroupBox* box = new QGroupBox(&form);
  // Left unnamed, but walks still pass through it to reach deep and edit; the unnamed check box is
  // never reported.
  QWidget* inner = new QWidget(box);
  QCheckBox* deep = new QCheckBox(inner);
  QLineEdit* edit = new QLineEdit(inner);
  QCheckBox* unnamed = new QCheckBox(&form);
  QListWidget* list = new QListWidget(&form);
  Form() {
    top->setObjectName("top");
    box->setObjectName("box");
    deep->setObjectName("deep");
    edit->setObjectName("edit");
    list->setObjectName("list");
    deep->setChecked(true);
  }
};

const TComponentClass kCheckBox = ComponentClassOf<QCheckBox>("check box");
const TComponentClass kButton = ComponentClassOf<QAbstractButton>("button");
const TComponentClass kListBox = ComponentClassOf<QListWidget>("list box");

std::u16string NamesOf(const TStringList& list) { return list.CommaText(); }

TEST(ComponentsAndControls, WalksReachNamedControlsAtEveryDepth) {
  Form f;
  std::map<std::string, int> calls;
  const TComponentAction count = [&](QObject* c) { ++calls[c->objectName().toStdString()]; };
  // A check box is both classes, so it is acted on twice.
  SetAllOfTheseComponentsToDoThis(&f.form, count, kCheckBox, kButton);
  // Each check box matches both classes. box is a group box, not a button, and edit matches
  // neither class.
  EXPECT_EQ(calls, (std::map<std::string, int>{{"top", 2}, {"deep", 2}}));
  calls.clear();
  SetAllOfThisComponentsToDoThis(&f.form, count, kListBox);
  EXPECT_EQ(calls, (std::map<std::string, int>{{"list", 1}}));
  // An empty action must return before any walking happens.
  SetAllOfXTypesComponentsToDoThis(&f.form, TComponentAction(), {kCheckBox});  // no action: nothing

  TMyComponentList list;
  LoadAllRelevantComponentsOfForm(&f.form, {kCheckBox, kListBox}, &list);
  // Everything this call matches is already held, so nothing is added and top keeps the class from
  // its first load.
  LoadAllRelevantComponentsOfForm(&f.form, {kCheckBox, kButton}, &list);  // held already: not again
  EXPECT_EQ(NamesOf(list), u"top,deep,list");
  EXPECT_EQ(list.Holder(2)->data.obj, f.list);
  // The recorded class is the first entry of `classes` that matched.
  EXPECT_STREQ(list.Holder(0)->data.classe.name, "check box");
  // An empty class list, or a null list on the next line, returns without touching anything.
  LoadAllRelevantComponentsOfForm(&f.form, {}, &list);
  LoadAllRelevantComponentsOfForm(&f.form, {kCheckBox}, nullptr);
  EXPECT_EQ(list.Count(), 3);

  // Every named control whose "checked" property is not true (1): a group
  // box declares one too.
  TMyComponentList unchecked;
  FindComponentsWPropertyOfTypes(&f.form, &unchecked, "checked", 1);
  // top is unchecked (0), and box, a group box that is not checkable, reads false. deep is checked
  // and so left out, and the others declare no such property.
  EXPECT_EQ(NamesOf(unchecked), u"top,box");
  // Qt's own parts of a control ("qt_..." names) are not the form's components.
  QTabWidget tabs(&f.form);
  tabs.setObjectName("tabs");
  TMyComponentList all;
  LoadAllRelevantComponentsOfForm(&f.form, {ComponentClassOf<QWidget>("widget")}, &all);
  // tabs is not self-contained, so its inside is walked, but its parts carry "qt_" names. edit's
  // own children are never entered. The order follows the creation order of the children.
  EXPECT_EQ(NamesOf(all), u"top,box,deep,edit,list,tabs");
  FindComponentsWPropertyOfTypes(&f.form, nullptr, "checked", 1);
}

TEST(ComponentsAndControls, PropertiesAreSetOnlyWhenDeclaredAndFitting) {
  Form f;
  struct Row {
    const char* property;
    QVariant value;
    bool set;
  } rows[] = {
      {"checked", true, true},           {"text", QString("label"), true}, {"tristate", 1, true},
      {"noSuchProperty", 5, false},      {"checked", QVariant(), false},   {"isActiveWindow", true, false},
      {"icon", QString("not an icon"), false},
  };
  for (const Row& r : rows) {
    QCheckBox box;
    // Each row must succeed exactly when the property is declared and writable and the value
    // converts. A null QVariant, a read-only property and a string given for an icon all fail.
    EXPECT_EQ(TrySetPropValue(&box, r.property, r.value), r.set) << r.property;
    // No outcome may fall back to creating a dynamic property.
    EXPECT_TRUE(box.dynamicPropertyNames().isEmpty()) << r.property;
  }
  EXPECT_FALSE(TrySetPropValue(nullptr, "checked", true));
  QCheckBox box;
  ASSERT_TRUE(TrySetPropValue(&box, "checked", true));
  EXPECT_TRUE(box.isChecked());
  EXPECT_FALSE(ObjHasPropertyAndNotValue(&box, "checked", 1));
  EXPECT_TRUE(ObjHasPropertyAndNotValue(&box, "checked", 0));
  // The enumeration is read as an integer, which the test expects to differ from 0.
  EXPECT_TRUE(ObjHasPropertyAndNotValue(&box, "focusPolicy", 0));  // an enumeration, read as its number
  EXPECT_FALSE(ObjHasPropertyAndNotValue(&box, "text", 0));         // no ordinal value
  EXPECT_FALSE(ObjHasPropertyAndNotValue(&box, "noSuchProperty", 0));

  QLabel label;
  QLineEdit buddy;
  EXPECT_TRUE(TrySetPropValue(&label, "objectName", QString("named")));
  EXPECT_FALSE(TrySetPropValue(&label, "noSuchObject", &buddy));
}

TEST(ComponentsAndControls, ToolMessagesDecode) {
  TToolMessage message;
  // Tool 1 sits in bits 16 and up, and code 703 in the low 16 bits.
  message.WParam = (1 << 16) | 703;
  // A negative window comes back as its absolute value, 5.
  message.LParam = -5;
  message.Result = 99;
  my_message_type decoded;
  MessageFromCallingProgram(message, decoded);
  EXPECT_EQ(decoded.code_and_tool.code, 703);
  EXPECT_EQ(decoded.code_and_tool.calling_tool, static_cast<tool_type>(1));
  EXPECT_EQ(decoded.window_which_sent_it, 5);
  EXPECT_EQ(message.Result, 0);

  // 0x7FFF sits above bit 31 and must be ignored; 21 is the tool and 0xFFFF the highest code.
  message.WParam = (int64_t{0x7FFF} << 32) | (21 << 16) | 0xFFFF;  // only the low 32 bits count
  message.LParam = -123456;
  message.Result = 1;
  my_extra_message_type extra;
  MessageExtraFromCallingProgram(message, extra);
  EXPECT_EQ(extra.code_and_tool.code, 0xFFFF);
  EXPECT_EQ(extra.code_and_tool.calling_tool, static_cast<tool_type>(21));
  EXPECT_EQ(extra.additional, -123456);
  EXPECT_EQ(message.Result, 0);
}

}  // namespace
}  // namespace vx
