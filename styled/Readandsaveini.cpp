/*
 * Saves the state of a form's named controls to an ini file, and restores it from there. It also
 * turns colours to and from text. SaveIni and ReadIni open a TMyIniFile and hand a TControlPass to
 * PassOver. PassOver walks the object tree, and each named child is offered to the handlers in
 * kKinds in turn until one claims it, using the child's name as its section. Saving clears the
 * file first, then writes it whole: a header, then the sections, written atomically. The MEMINI_
 * switches decide whether list boxes, their check marks and memos are kept at all.
 */
#include "styled/Readandsaveini.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <array>

#include "platform/AtomicFile.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MemoryStream.h"
#include "platform/UserSecrets.h"
#include "runtime1/files/Wingenok.h"
#include "runtime1/text/My_string_functions.h"
#include "styled/Components_and_controlsu_base.h"
#include "styled/Filefolderopendlgu.h"
#include "styled/Qt_canvas.h"
#include "styled/User_and_system_utils.h"

namespace vx {

// Off by default: list boxes and memos are still claimed, so they are not searched for children,
// but nothing is read or written for them.
bool MEMINI_include_Listboxes = false;
bool MEMINI_include_checklistbox_checkeds = false;
bool MEMINI_include_Memos = false;

namespace {
char checkedMarker;
}  // namespace
// The address of a private byte. It serves only as a non-null tag in a string list's object slot,
// to mark a checked line.
void* const kCheckedLineObject = &checkedMarker;

// ---- colour texts ----

namespace {

struct TColourName {
  TColor colour;
  const char16_t* name;
};

// The platform's named colours: the sixteen basic ones, four extra, the
// system colours (0xFF000000 + the system colour number), none and default.
constexpr std::array<TColourName, 51> kColourNames{{
    {0x000000, u"clBlack"},       {0x000080, u"clMaroon"},     {0x008000, u"clGreen"},
    {0x008080, u"clOlive"},       {0x800000, u"clNavy"},       {0x800080, u"clPurple"},
    {0x808000, u"clTeal"},        {0x808080, u"clGray"},       {0xC0C0C0, u"clSilver"},
    {0x0000FF, u"clRed"},         {0x00FF00, u"clLime"},       {0x00FFFF, u"clYellow"},
    {0xFF0000, u"clBlue"},        {0xFF00FF, u"clFuchsia"},    {0xFFFF00, u"clAqua"},
    {0xFFFFFF, u"clWhite"},       {0xC0DCC0, u"clMoneyGreen"}, {0xF0CAA6, u"clSkyBlue"},
    {0xF0FBFF, u"clCream"},       {0xA4A0A0, u"clMedGray"},
    {static_cast<TColor>(0xFF000000), u"clScrollBar"},
    {static_cast<TColor>(0xFF000001), u"clBackground"},
    {static_cast<TColor>(0xFF000002), u"clActiveCaption"},
    {static_cast<TColor>(0xFF000003), u"clInactiveCaption"},
    {static_cast<TColor>(0xFF000004), u"clMenu"},
    {static_cast<TColor>(0xFF000005), u"clWindow"},
    {static_cast<TColor>(0xFF000006), u"clWindowFrame"},
    {static_cast<TColor>(0xFF000007), u"clMenuText"},
    {static_cast<TColor>(0xFF000008), u"clWindowText"},
    {static_cast<TColor>(0xFF000009), u"clCaptionText"},
    {static_cast<TColor>(0xFF00000A), u"clActiveBorder"},
    {static_cast<TColor>(0xFF00000B), u"clInactiveBorder"},
    {static_cast<TColor>(0xFF00000C), u"clAppWorkSpace"},
    {static_cast<TColor>(0xFF00000D), u"clHighlight"},
    {static_cast<TColor>(0xFF00000E), u"clHighlightText"},
    {static_cast<TColor>(0xFF00000F), u"clBtnFace"},
    {static_cast<TColor>(0xFF000010), u"clBtnShadow"},
    {static_cast<TColor>(0xFF000011), u"clGrayText"},
    {static_cast<TColor>(0xFF000012), u"clBtnText"},
    {static_cast<TColor>(0xFF000013), u"clInactiveCaptionText"},
    {static_cast<TColor>(0xFF000014), u"clBtnHighlight"},
    {static_cast<TColor>(0xFF000015), u"cl3DDkShadow"},
    {static_cast<TColor>(0xFF000016), u"cl3DLight"},
    {static_cast<TColor>(0xFF000017), u"clInfoText"},
    {static_cast<TColor>(0xFF000018), u"clInfoBk"},
    {static_cast<TColor>(0xFF00001A), u"clHotLight"},
    {static_cast<TColor>(0xFF00001B), u"clGradientActiveCaption"},
    {static_cast<TColor>(0xFF00001C), u"clGradientInactiveCaption"},
    {static_cast<TColor>(0xFF00001D), u"clMenuHighlight"},
    {static_cast<TColor>(0xFF00001E), u"clMenuBar"},
    {0x1FFFFFFF, u"clNone"},
}};
// Kept out of the table, so that both lookups test it first.
constexpr TColourName kDefaultColourName{0x20000000, u"clDefault"};

}  // namespace

std::u16string ColorToString(TColor colour) {
  if (colour == kDefaultColourName.colour) return kDefaultColourName.name;
  for (const TColourName& c : kColourNames) {
    if (c.colour == colour) return c.name;
  }
  // The value is cast to unsigned before widening, so a colour with its top bit set is formatted
  // as a positive number.
  return Format(u"$%.8x", {static_cast<int64_t>(static_cast<uint32_t>(colour))});
}

bool TryStringToColor(std::u16string_view text, TColor& colour) {
  // Names are compared case-folded; a text that matches no name is handed to TryStrToInt
  // unchanged.
  const std::u16string folded = FoldCase(text);
  if (folded == FoldCase(kDefaultColourName.name)) {
    colour = kDefaultColourName.colour;
    return true;
  }
  for (const TColourName& c : kColourNames) {
    if (FoldCase(c.name) == folded) {
      colour = c.colour;
      return true;
    }
  }
  int32_t value = 0;
  if (!TryStrToInt(text, value)) return false;
  colour = value;
  return true;
}

// ---- check-list box ----

QListWidgetItem* TCheckListBox::AddItem(const QString& text, bool checked) {
  // Passing the list as parent adds the item to it. The user-checkable flag makes the box show a
  // check box for the item.
  auto* item = new QListWidgetItem(text, this);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

bool TCheckListBox::Checked(int row) const {
  const QListWidgetItem* i = item(row);
  // A row out of range has no item and counts as unchecked.
  return i != nullptr && i->checkState() == Qt::Checked;
}

// ---- the settings file ----

namespace {

constexpr std::array<std::u16string_view, 4> kHeaderLines{
    u"Automatically generated file. CAREFUL!!!",
    u"A program from Tessaly created this settings file.",
    u"; Delete it if you want.",
    u"; Modify it at your own risk!",
};

bool IsHeaderLine(std::u16string_view line) {
  for (std::u16string_view h : kHeaderLines) {
    if (line == h) return true;
  }
  return false;
}

bool HasLine(const TStringList& lines, std::u16string_view line) {
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i] == line) return true;
  }
  return false;
}

// Each of "r.g.b" must be a number 0..255.
bool TryDottedColour(std::u16string_view text, TColor& colour) {
  int32_t parts[3] = {};
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t dot = i < 2 ? text.find(u'.', at) : text.size();
    if (dot == std::u16string_view::npos) return false;
    const std::u16string_view part = text.substr(at, dot - at);
    // Only digits are allowed, so a sign, space or hex prefix is refused before TryStrToInt sees
    // it.
    if (part.empty() || part.find_first_not_of(u"0123456789") != std::u16string_view::npos) return false;
    if (!TryStrToInt(part, parts[i]) || parts[i] > 255) return false;
    at = dot + 1;
  }
  // The first part is the lowest byte: "1.2.3" gives 1 + 512 + 196608 = 197121.
  colour = parts[0] + parts[1] * 256 + parts[2] * 65536;
  return true;
}

}  // namespace

TMyIniFile::TMyIniFile(const std::u16string& fileName) : TMemIniFile(fileName) { SetEncoding(teUtf16LE); }

TColor TMyIniFile::ReadColor(std::u16string_view section, std::u16string_view ident, TColor def) const {
  // A missing key gives the default without any parsing.
  if (!ValueExists(section, ident)) return def;
  std::u16string text = ReadString(section, ident, u"");
  TColor colour = def;
  // Any dot makes the text a dotted colour; if that fails to parse, the default is returned, with
  // no second try as a name or number.
  if (text.find(u'.') != std::u16string::npos) return TryDottedColour(text, colour) ? colour : def;
  // A leading "#" is dropped, and the rest must then be a name or a number.
  if (text.starts_with(u'#')) text.erase(0, 1);
  return TryStringToColor(text, colour) ? colour : def;
}

void TMyIniFile::WriteColor(std::u16string_view section, std::u16string_view ident, TColor value) {
  WriteString(section, ident, ColorToString(value));
}

double TMyIniFile::ReadFloat(std::u16string_view section, std::u16string_view ident, double def) const {
  double value = def;
  // A missing key reads as "", which fails to parse and so gives the default. Reading and writing
  // use the same user format settings.
  return TryStrToFloat(ReadString(section, ident, u""), value, UserDefaultFormatSettings) ? value : def;
}

void TMyIniFile::WriteFloat(std::u16string_view section, std::u16string_view ident, double value) {
  WriteString(section, ident, FloatToStr(value, UserDefaultFormatSettings));
}

void TMyIniFile::ReadMultiString(std::u16string_view section, TStringList& lines) const {
  TStringList values;
  ReadSectionValues(section, values);
  if (values.Count() > 0) {
    const std::u16string& last = values[values.Count() - 1];
    int32_t index = 0;
    // Drops the trailing "i=<number>" entry that SaveItems writes after the items, but only when
    // it is the section's last value.
    if (last.starts_with(u"i=") && TryStrToInt(std::u16string_view(last).substr(2), index)) {
      values.Delete(values.Count() - 1);
    }
  }
  lines.Clear();
  for (int i = 0; i < values.Count(); ++i) {
    const std::u16string& line = values[i];
    const size_t eq = line.find(u'=');
    // Each line keeps what follows its first "="; lines without one are skipped.
    if (eq == std::u16string::npos) continue;
    // Only the key says whether the line was checked; a value may hold "[c".
    const bool checked = MEMINI_include_checklistbox_checkeds && line.starts_with(u"[c");
    lines.AddObject(line.substr(eq + 1), checked ? kCheckedLineObject : nullptr);
  }
}

void TMyIniFile::WriteMultiString(std::u16string_view section, const TStringList& lines, int most) {
  // The section is erased first, so items from a longer earlier list do not survive. A negative
  // `most` writes every line.
  EraseSection(section);
  const int count = most < 0 ? lines.Count() : std::min(most, lines.Count());
  for (int i = 0; i < count; ++i) WriteOneString(section, lines[i], lines.Objects(i), i);
}

void TMyIniFile::WriteOneString(std::u16string_view section, std::u16string_view text, const void* object,
                                int index) {
  const bool checked = MEMINI_include_checklistbox_checkeds && object != nullptr;
  // For example, a checked line at index 3 gets the key "[c3]", and an unchecked one "[v3]".
  WriteString(section, (checked ? u"[c" : u"[v") + IntToStr(index) + u"]", text);
}

bool TMyIniFile::UpdateFile() {
  TStringList lines;
  GetStrings(lines);
  // The header heads the file once, however often the file is read and saved.
  TStringList out;
  for (std::u16string_view h : kHeaderLines) {
    // Header lines missing anywhere in the file go first.
    if (!HasLine(lines, h)) out.Add(std::u16string(h));
  }
  int first = 0;
  while (first < lines.Count() && (IsHeaderLine(lines[first]) || lines[first].empty())) ++first;
  for (int i = 0; i < first; ++i) {
    if (IsHeaderLine(lines[i])) out.Add(lines[i]);
  }
  out.Add(u"");
  for (int i = first; i < lines.Count(); ++i) out.Add(lines[i]);
  TMemoryStream bytes;
  out.SaveToStream(bytes, teUtf16LE);
  // The result is whether the atomic write succeeded.
  return WriteFileAtomically(FileName(), bytes.Bytes());
}

}  // namespace vx

// ---- the controls of a form ----

namespace vx {

namespace {

// Only this many memo lines are saved.
constexpr int kMostMemoLines = 50;
// Paths under the program's drive root are saved with this prefix in place of the root.
constexpr std::u16string_view kAppDrive = u"app_drive$";

// One pass over a form, saving into or restoring from the file.
struct TControlPass {
  TMyIniFile& ini;
  bool saving;
  // Set by PassOver to each named control's name in turn.
  std::u16string section;  // the control's name
};

std::u16string Q16(const QString& s) { return s.toStdU16String(); }

TStringList LinesOf(const QStringList& texts) {
  TStringList lines;
  for (const QString& t : texts) lines.Add(Q16(t));
  return lines;
}

QStringList QLinesOf(const TStringList& lines) {
  QStringList texts;
  for (int i = 0; i < lines.Count(); ++i) texts << QStringOf(lines[i]);
  return texts;
}

// Saving writes `value` and gives it back; restoring gives the stored value,
// or `value` when there is none that fits.
bool Keep(TControlPass& p, const std::u16string& key, bool value) {
  if (p.saving) p.ini.WriteBool(p.section, key, value);
  return p.saving ? value : p.ini.ReadBool(p.section, key, value);
}
int32_t Keep(TControlPass& p, const std::u16string& key, int32_t value) {
  if (p.saving) p.ini.WriteInteger(p.section, key, value);
  return p.saving ? value : p.ini.ReadInteger(p.section, key, value);
}
double Keep(TControlPass& p, const std::u16string& key, double value) {
  if (p.saving) p.ini.WriteFloat(p.section, key, value);
  return p.saving ? value : p.ini.ReadFloat(p.section, key, value);
}

// The item index "i": -1 when missing; applied only when it is an item's.
int ReadIndex(const TControlPass& p, int count) {
  const int32_t index = p.ini.ReadInteger(p.section, u"i", -1);
  return index >= 0 && index < count ? index : -1;
}

void SaveItems(TControlPass& p, const TStringList& lines, int index) {
  // The items go first, because WriteMultiString erases the section, and that would also remove an
  // index written earlier.
  p.ini.WriteMultiString(p.section, lines);
  p.ini.WriteInteger(p.section, u"i", index);
}

bool ListBoxKind(QObject* o, TControlPass& p) {
  auto* box = qobject_cast<QListWidget*>(o);
  if (box == nullptr) return false;
  // With list boxes excluded, the box is still claimed, so its children are not walked.
  if (!MEMINI_include_Listboxes) return true;
  // Check marks are kept only for a TCheckListBox, and only while the switch is on.
  const bool checks = dynamic_cast<TCheckListBox*>(box) != nullptr && MEMINI_include_checklistbox_checkeds;
  if (p.saving) {
    TStringList lines;
    for (int i = 0; i < box->count(); ++i) {
      const bool checked = checks && box->item(i)->checkState() == Qt::Checked;
      lines.AddObject(Q16(box->item(i)->text()), checked ? kCheckedLineObject : nullptr);
    }
    SaveItems(p, lines, box->currentRow());
    return true;
  }
  // With no stored section, the box is left as it is.
  if (!p.ini.SectionExists(p.section)) return true;
  TStringList lines;
  p.ini.ReadMultiString(p.section, lines);
  box->clear();
  auto* checkList = dynamic_cast<TCheckListBox*>(box);
  for (int i = 0; i < lines.Count(); ++i) {
    if (checkList != nullptr) {
      checkList->AddItem(QStringOf(lines[i]), checks && lines.Objects(i) != nullptr);
    } else {
      box->addItem(QStringOf(lines[i]));
    }
  }
  const int index = ReadIndex(p, box->count());
  if (index >= 0) box->setCurrentRow(index);
  return true;
}

bool CheckGroupKind(QObject* o, TControlPass& p) {
  auto* group = qobject_cast<QButtonGroup*>(o);
  // Only non-exclusive groups are handled here; exclusive ones go to RadioGroupKind.
  if (group == nullptr || group->exclusive()) return false;
  const QList<QAbstractButton*> buttons = group->buttons();
  for (int i = 0; i < buttons.size(); ++i) {
    // Keys are "checked0", "checked1" and so on, in the group's button order, so adding or
    // reordering buttons shifts their stored states.
    buttons[i]->setChecked(Keep(p, u"checked" + IntToStr(i), buttons[i]->isChecked()));
  }
  return true;
}

bool DateKind(QObject* o, TControlPass& p) {
  auto* picker = qobject_cast<QDateTimeEdit*>(o);
  if (picker == nullptr) return false;
  if (p.saving) {
    const QDate d = picker->date();
    // Only the date is saved, as text in the user's date format, so a change of locale can make it
    // unreadable.
    p.ini.WriteString(p.section, u"text", DateToStr(EncodeDate(d.year(), d.month(), d.day()), UserDefaultFormatSettings));
    return true;
  }
  TDateTime value = 0;
  // A text that does not parse leaves the picker unchanged.
  if (!TryStrToDate(p.ini.ReadString(p.section, u"text", u""), value, UserDefaultFormatSettings)) return true;
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  picker->setDate(QDate(year, month, day));
  return true;
}

// A check box or radio button of its own; those of a button group are the group's.
template <class Button>
bool ButtonKind(QObject* o, TControlPass& p) {
  auto* button = qobject_cast<Button*>(o);
  // A button in a group is not claimed here, so the group's handler decides its state.
  if (button == nullptr || button->group() != nullptr) return false;
  button->setChecked(Keep(p, u"checked", button->isChecked()));
  return true;
}

bool SpinKind(QObject* o, TControlPass& p) {
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(o)) {
    spin->setValue(Keep(p, u"value", spin->value()));
    return true;
  }
  auto* spin = qobject_cast<QSpinBox*>(o);
  if (spin == nullptr) return false;
  // The cast picks the int32_t overload of Keep.
  spin->setValue(Keep(p, u"value", static_cast<int32_t>(spin->value())));
  return true;
}

bool RadioGroupKind(QObject* o, TControlPass& p) {
  auto* group = qobject_cast<QButtonGroup*>(o);
  if (group == nullptr || !group->exclusive()) return false;
  const QList<QAbstractButton*> buttons = group->buttons();
  if (p.saving) {
    // With no checked button, indexOf(nullptr) stores -1, and restoring -1 leaves the buttons as
    // they are.
    p.ini.WriteInteger(p.section, u"i", static_cast<int32_t>(buttons.indexOf(group->checkedButton())));
    return true;
  }
  const int index = ReadIndex(p, static_cast<int>(buttons.size()));
  if (index >= 0) buttons[index]->setChecked(true);
  return true;
}

bool ComboKind(QObject* o, TControlPass& p) {
  auto* combo = qobject_cast<QComboBox*>(o);
  if (combo == nullptr) return false;
  if (p.saving) {
    // A typed text that is no item yet becomes the first item, selected.
    const QString typed = combo->currentText();
    if (combo->isEditable() && !typed.isEmpty() && combo->findText(typed, Qt::MatchExactly) < 0) {
      combo->insertItem(0, typed);
      combo->setCurrentIndex(0);
    }
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    SaveItems(p, LinesOf(texts), combo->currentIndex());
    return true;
  }
  if (!p.ini.SectionExists(p.section)) return true;
  TStringList lines;
  p.ini.ReadMultiString(p.section, lines);
  combo->clear();
  combo->addItems(QLinesOf(lines));
  // When no stored index fits, -1 leaves the combo with no current item.
  combo->setCurrentIndex(ReadIndex(p, combo->count()));
  return true;
}

std::u16string ToDriveIndependent(const std::u16string& path) {
  const std::u16string root = ProgramDriveRoot();
  if (root.empty() || path.size() < root.size()) return path;
  // The root is compared case-insensitively. With root R, the path R + "data/x" becomes
  // "app_drive$data/x".
  if (FoldCase(path.substr(0, root.size())) != FoldCase(root)) return path;
  return std::u16string(kAppDrive) + path.substr(root.size());
}

std::u16string FromDriveIndependent(const std::u16string& path) {
  if (!path.starts_with(kAppDrive)) return path;
  const std::u16string root = ProgramDriveRoot();
  // With no known root, the prefix becomes "/".
  return (root.empty() ? std::u16string(u"/") : root) + path.substr(kAppDrive.size());
}

bool PathEditKind(QObject* o, TControlPass& p) {
  auto* edit = dynamic_cast<TMyOpenFolderDialog*>(o);
  if (edit == nullptr) return false;
  if (p.saving) {
    p.ini.WriteString(p.section, u"text", ToDriveIndependent(edit->Text()));
    return true;
  }
  if (!p.ini.ValueExists(p.section, u"text")) return true;
  std::u16string path = FromDriveIndependent(p.ini.ReadString(p.section, u"text", u""));
  if (dynamic_cast<TMyOpenFileDialog*>(o) != nullptr) {
    // A file that has gone: its folder, when that is still there.
    if (!FileExists(path) && DirectoryExists(ExtractFileDir(path))) path = ExtractFilePath(path);
  } else if (!DirectoryExists(path) && !FileExists(path)) {
    // A path that no longer exists at all is restored as empty.
    path.clear();
  }
  edit->SetText(path);
  return true;
}

bool IsPasswordEdit(const QLineEdit& edit) {
  return edit.echoMode() == QLineEdit::Password || edit.echoMode() == QLineEdit::PasswordEchoOnEdit;
}

// Earlier versions kept a password as decimal character codes, each followed by ",".
bool IsDecimalCodes(std::u16string_view text) {
  // For example, "72,105," is accepted: only digits and commas, ending with a comma.
  return !text.empty() && text.back() == u',' && text.find_first_not_of(u"0123456789,") == std::u16string_view::npos;
}

void SavePassword(TControlPass& p, const std::u16string& secret) {
  std::u16string sealed;
  const std::u16string keyFile = SecretsKeyFileName();
  // Never written in plain: without a usable key the password is not kept.
  if (secret.empty() || !ForceDirectories(ExtractFileDir(keyFile)) || !SealSecret(keyFile, secret, sealed)) {
    // On any failure the stored text is emptied, so a password saved earlier is also overwritten.
    sealed.clear();
  }
  p.ini.WriteString(p.section, u"text", sealed);
}

bool RestorePassword(const TControlPass& p, std::u16string& secret) {
  const std::u16string stored = p.ini.ReadString(p.section, u"text", u"");
  // The decimal form is tried first, then the empty text, then the sealed form. A failed unseal
  // returns false, and the edit keeps its text.
  if (IsDecimalCodes(stored)) {
    secret = FromNumStr(stored);
    return true;
  }
  if (stored.empty()) {
    secret.clear();
    return true;
  }
  return OpenSealedSecret(SecretsKeyFileName(), stored, secret);
}

bool LineEditKind(QObject* o, TControlPass& p) {
  auto* edit = qobject_cast<QLineEdit*>(o);
  if (edit == nullptr) return false;
  const bool password = IsPasswordEdit(*edit);
  if (p.saving) {
    if (password) {
      SavePassword(p, Q16(edit->text()));
    } else {
      p.ini.WriteString(p.section, u"text", Q16(edit->text()));
    }
    return true;
  }
  if (!p.ini.ValueExists(p.section, u"text")) return true;
  std::u16string text = p.ini.ReadString(p.section, u"text", u"");
  // Plain edits always take the stored text.
  if (!password || RestorePassword(p, text)) edit->setText(QStringOf(text));
  return true;
}

template <class Memo>
bool MemoKind(QObject* o, TControlPass& p) {
  auto* memo = qobject_cast<Memo*>(o);
  if (memo == nullptr) return false;
  if (!MEMINI_include_Memos) return true;
  if (p.saving) {
    // Only plain text is kept, split at line breaks and cut to kMostMemoLines lines, so formatting
    // is lost.
    p.ini.WriteMultiString(p.section, LinesOf(memo->toPlainText().split(u'\n')), kMostMemoLines);
    return true;
  }
  if (!p.ini.SectionExists(p.section)) return true;
  TStringList lines;
  p.ini.ReadMultiString(p.section, lines);
  memo->setPlainText(QLinesOf(lines).join(u'\n'));
  return true;
}

using TKind = bool (*)(QObject*, TControlPass&);
// The first handler that returns true claims the control, so the order decides between handlers
// that would accept the same object.
constexpr std::array<TKind, 12> kKinds{
    ListBoxKind,     CheckGroupKind, DateKind,     ButtonKind<QCheckBox>,    SpinKind,
    ButtonKind<QRadioButton>,        RadioGroupKind, ComboKind, PathEditKind, LineEditKind,
    MemoKind<QPlainTextEdit>,        MemoKind<QTextEdit>,
};

void PassOver(QObject* owner, TControlPass& p) {
  for (QObject* child : owner->children()) {
    bool handled = false;
    if (IsNamedComponent(child)) {
      p.section = Q16(child->objectName());
      for (TKind kind : kKinds) {
        // A handler that rejects a control leaves it for the next one, and it also leaves handled
        // false.
        if ((handled = kind(child, p))) break;
      }
    }
    // Controls no handler claimed, and unnamed ones, are searched for named descendants unless
    // they are self-contained.
    if (!handled && !IsSelfContainedControl(child)) PassOver(child, p);
  }
}

// The folder part must be longer than two characters, so a bare name such as "x.ini", whose folder
// part is empty, is refused.
bool FolderPartLongEnough(const std::u16string& fileName) { return ExtractFilePath(fileName).size() > 2; }

}  // namespace

std::u16string DefaultIniName(bool inUserFolder) {
  // The ini file takes the program's name with ".ini", either next to the program or in the user's
  // documents folder.
  const std::u16string name = ChangeFileExt(ProgramFileName(), u".ini");
  if (!inUserFolder) return name;
  return GetMyDocumentsVerbexFolder() + u"/" + ExtractFileName(name);
}

void ReadIni(QWidget* form) { ReadIni(form, DefaultIniName(false)); }

void ReadIni(QWidget* form, bool inUserFolder) { ReadIni(form, DefaultIniName(inUserFolder)); }

void ReadIni(QWidget* form, const std::u16string& fileName) {
  // Without an existing file nothing is restored, and the controls keep their current state.
  if (form == nullptr || fileName.empty() || !RegularFileExists(fileName)) return;
  TMyIniFile ini(fileName);
  TControlPass pass{ini, false, {}};
  PassOver(form, pass);
}

bool SaveIni(QWidget* form) { return SaveIni(form, DefaultIniName(false)); }

bool SaveIni(QWidget* form, bool inUserFolder) { return SaveIni(form, DefaultIniName(inUserFolder)); }

bool SaveIni(QWidget* form, const std::u16string& fileName) {
  if (form == nullptr || !FolderPartLongEnough(fileName)) return false;
  if (!ForceDirectories(ExtractFileDir(fileName))) return false;
  TMyIniFile ini(fileName);
  // Clearing first means only the sections of the controls seen in this pass are written.
  ini.Clear();
  TControlPass pass{ini, true, {}};
  PassOver(form, pass);
  return ini.UpdateFile();
}

}  // namespace vx
