#pragma once
// Saving the state of a form's input controls into a settings file of its
// own, and restoring it the next time the form opens.
//
// The file (TMyIniFile) is an ini file in UTF-16LE with a byte-order mark
// and CR LF line ends, opening with four comment lines and an empty line;
// each control keeps its values in a section named after the control's
// object name. Saves are atomic: a failed save leaves the earlier file.
//
// Controls, walked in child order, the first matching kind deciding (a
// control without an object name, or one of Qt's own parts named "qt_...", is never saved; a widget of no kind is
// searched for controls inside it):
//   QListWidget (TCheckListBox too)  item lines + "i"   only with MEMINI_include_Listboxes
//   QButtonGroup, not exclusive      "checked0".."checkedN"
//   QDateTimeEdit, QDateEdit         "text": the date in the user's short date format
//   QCheckBox outside a button group "checked"
//   QDoubleSpinBox / QSpinBox        "value": float in the user's number format / integer
//   QRadioButton outside a group     "checked"
//   QButtonGroup, exclusive          "i": position of the checked button
//   QComboBox, QFontComboBox         item lines + "i"
//   TMyOpenFileDialog                "text", drive-independent, see below
//   TMyOpenFolderDialog              "text", drive-independent
//   QLineEdit                        "text"; a password edit's text sealed, never plain
//   QPlainTextEdit, QTextEdit        up to 50 lines, only with MEMINI_include_Memos
// Booleans are "1"/"0". Values that do not fit the control are skipped.
//
// Drive-independent paths: a path under the program's drive root
// (ProgramDriveRoot) is kept as "app_drive$" + the rest, and restored under
// the root the program has then, so settings on a USB drive survive being
// mounted elsewhere.
//
// GUI thread only.
#include <QtWidgets/QListWidget>
#include <QtWidgets/QWidget>
#include <string>

#include "platform/Export.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

// Switches, all false until a tool sets them.
VX_EXPORT extern bool MEMINI_include_Listboxes;
VX_EXPORT extern bool MEMINI_include_checklistbox_checkeds;
VX_EXPORT extern bool MEMINI_include_Memos;

// The object that marks a checked line in the lists of ReadMultiString and
// WriteMultiString (any other non-null object counts as checked too).
VX_EXPORT extern void* const kCheckedLineObject;

// A colour as the platform writes it: the identifier of a named colour
// ("clRed", "clBtnFace", "clNone"), otherwise "$" and eight hexadecimal digits.
VX_EXPORT std::u16string ColorToString(TColor colour);
// A colour identifier (any case) or an integer ("$" for hexadecimal); false
// for anything else.
VX_EXPORT bool TryStringToColor(std::u16string_view text, TColor& colour);

// A list box whose items carry check boxes.
class VX_EXPORT TCheckListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;
  QListWidgetItem* AddItem(const QString& text, bool checked);
  bool Checked(int row) const;
};

class VX_EXPORT TMyIniFile : public TMemIniFile {
 public:
  // Loads the file when it exists (whatever its encoding); saves are UTF-16LE.
  explicit TMyIniFile(const std::u16string& fileName);

  // Three forms: "r.g.b" of decimal numbers 0..255 (the default when one of
  // them is not); otherwise an optional "#" and the platform's colour text.
  // An unknown colour text gives the default, as does a missing key.
  TColor ReadColor(std::u16string_view section, std::u16string_view ident, TColor def) const;
  void WriteColor(std::u16string_view section, std::u16string_view ident, TColor value);
  // In the user's number format; `def` when absent or not a number.
  double ReadFloat(std::u16string_view section, std::u16string_view ident, double def) const;
  void WriteFloat(std::u16string_view section, std::u16string_view ident, double value);

  // Replaces `lines` with the section's lines: the values of its keys in
  // order, without a last "i=<integer>" line (an item index). With
  // MEMINI_include_checklistbox_checkeds, lines under "[c" keys get
  // kCheckedLineObject.
  void ReadMultiString(std::u16string_view section, TStringList& lines) const;
  // Erases the section and writes the first `most` lines (all when -1).
  void WriteMultiString(std::u16string_view section, const TStringList& lines, int most = -1);
  // One line under "[v<index>]", or "[c<index>]" when `object` is set and
  // MEMINI_include_checklistbox_checkeds is true.
  void WriteOneString(std::u16string_view section, std::u16string_view text, const void* object, int index);

  // Writes the file atomically: the four header lines (those not already
  // there), an empty line, then the sections. False, with the earlier file
  // kept, when it cannot be written.
  bool UpdateFile();
};

// The form's settings file by the running program's name with ".ini": in the
// program's folder, or with `inUserFolder` in GetMyDocumentsVerbexFolder.
VX_EXPORT std::u16string DefaultIniName(bool inUserFolder);

// Restore every control of `form` from the file; nothing when the name is
// empty or the file is missing.
VX_EXPORT void ReadIni(QWidget* form);
VX_EXPORT void ReadIni(QWidget* form, bool inUserFolder);
VX_EXPORT void ReadIni(QWidget* form, const std::u16string& fileName);
inline void ReadIni(QWidget* form, const char16_t* fileName) { ReadIni(form, std::u16string(fileName)); }
// Store every control of `form` into the file, which then holds this form's
// values only; nothing unless the name's folder part is longer than 2
// characters. The folder is made when missing. False when the file could not
// be written.
VX_EXPORT bool SaveIni(QWidget* form);
VX_EXPORT bool SaveIni(QWidget* form, bool inUserFolder);
VX_EXPORT bool SaveIni(QWidget* form, const std::u16string& fileName);
inline bool SaveIni(QWidget* form, const char16_t* fileName) { return SaveIni(form, std::u16string(fileName)); }

}  // namespace vx
