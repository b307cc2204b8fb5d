/*
 * Tests the form-settings round trip and its helpers. Most tests build a form of named controls,
 * save it with SaveIni into a file under the temporary folder, build a fresh form and check what
 * ReadIni brings back. Others check the saved bytes against a reference file, the effect of the
 * three switches, TMyIniFile's line lists and colours, damaged files, bad file names and
 * drive-independent paths. The fixture points HOME and XDG_CONFIG_HOME into the temporary folder
 * and sets a program path there, so default names land inside it. It also puts the process-wide
 * switches back after each test.
 */
#include "styled/Readandsaveini.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Mounts.h"
#include "platform/TestTempFolder.h"
#include "platform/UString.h"
#include "runtime1/text/My_string_functions.h"
#include "styled/Filefolderopendlgu.h"
#include "styled/User_and_system_utils.h"

namespace vx {
namespace {

// Parents the new control to `parent`, so the form frees it, and gives it the object name that
// becomes its section in the settings file; a control left unnamed is never saved.
template <class T>
T* Named(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(name);
  return w;
}

// A QButtonGroup of `count` buttons of type B inside a group box, named `name`.
template <class B>
QButtonGroup* Group(QWidget* form, const char* name, int count, bool exclusive) {
  // The buttons live in a group box, while the QButtonGroup is a plain object child of the form
  // carrying the name, so its state is written as one group section rather than as separate check
  // boxes or radio buttons.
  auto* box = new QGroupBox(form);
  auto* group = new QButtonGroup(form);
  group->setObjectName(name);
  group->setExclusive(exclusive);
  // The buttons get texts "option 0", "option 1", ... but no object names, so only the group's
  // state reaches the file.
  for (int i = 0; i < count; ++i) group->addButton(new B(QString("option %1").arg(i), box));
  return group;
}

class ReadAndSaveIniTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The switches are globals shared by all tests, so their values before the test are kept here
    // and restored in TearDown.
    saved_ = {MEMINI_include_Listboxes, MEMINI_include_checklistbox_checkeds, MEMINI_include_Memos};
    // With HOME inside the temporary folder, the user's documents folder used by
    // DefaultIniName(true) also falls inside it, as NamesThatAreNoSettingsFile checks under
    // dir_/Documents.
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    // A program path inside the temporary folder makes DefaultIniName(false) that path with ".ini"
    // added.
    SetProgramFileName(Path("app/verbex"));
  }
  void TearDown() override {
    MEMINI_include_Listboxes = saved_[0];
    MEMINI_include_checklistbox_checkeds = saved_[1];
    MEMINI_include_Memos = saved_[2];
    // Empty names clear the program path and the mount table file a test may have set, so later
    // tests do not inherit them.
    SetProgramFileName(u"");
    SetMountTableFile(u"");
    TempFolderTest::TearDown();
  }
  void AllSwitches(bool on) {
    MEMINI_include_Listboxes = MEMINI_include_checklistbox_checkeds = MEMINI_include_Memos = on;
  }
  // The file sits in a "settings" subfolder, so each save also exercises SaveIni making a missing
  // folder.
  std::u16string Ini() const { return Path("settings/form.ini"); }
  std::array<bool, 3> saved_{};
};

// The small form whose settings file is testdata/form_settings/golden.ini
// (made by tools/make_form_settings_golden.py).
std::unique_ptr<QWidget> GoldenForm() {
  auto form = std::make_unique<QWidget>();
  Named<QCheckBox>(form.get(), "Remember")->setChecked(true);
  // Non-ASCII characters check that the text goes through the UTF-16 file intact.
  Named<QLineEdit>(form.get(), "Corpus")->setText(QString::fromUtf16(u"h\u00e9llo w\u00f6rld \u05d0"));
  auto* combo = Named<QComboBox>(form.get(), "Language");
  combo->addItems({"English", QString::fromUtf16(u"Portugu\u00eas"), "Deutsch"});
  combo->setCurrentIndex(1);
  Named<QSpinBox>(form.get(), "Span")->setValue(42);
  Named<QDoubleSpinBox>(form.get(), "Threshold")->setValue(2.5);
  // The third of three exclusive radio buttons is checked, so the group's "i" is its position 2.
  Group<QRadioButton>(form.get(), "Kind", 3, true)->buttons()[2]->setChecked(true);
  auto* colours = Named<TCheckListBox>(form.get(), "Colours");
  colours->AddItem("red", false);
  colours->AddItem("green", true);
  colours->AddItem("blue", false);
  new QLineEdit(form.get());  // no name: never saved
  return form;
}

TEST_F(ReadAndSaveIniTest, GoldenBytesAndTheSameFileOnEverySave) {
  AllSwitches(true);
  auto form = GoldenForm();
  // The bytes of the first save must match the reference file exactly, including the byte-order
  // mark, the header and the line ends.
  ASSERT_TRUE(SaveIni(form.get(), Ini()));
  std::ifstream golden(std::string(VX_TESTDATA_DIR) + "/form_settings/golden.ini", std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(golden), {}};
  // Stops the test when the reference file could not be read, rather than comparing against
  // nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ReadBytes("settings/form.ini"), expected);
  // Saving again over the existing file must give the same bytes, so the header lines are not
  // added a second time.
  ASSERT_TRUE(SaveIni(form.get(), Ini()));
  EXPECT_EQ(ReadBytes("settings/form.ini"), expected);
  // Read and written again as a plain file, the header is not repeated.
  TMyIniFile ini(Ini());
  // A file loaded back and rewritten by UpdateFile alone must also be unchanged, because header
  // lines already present are not written again.
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadBytes("settings/form.ini"), expected);
}

// One control of every kind, filled with `values` when set, else left empty.
struct EveryKind {
  // Declared first, so the form exists before the members below use form.get(). The form owns
  // every control through Qt parenting, so destroying the struct frees them all.
  std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
  QListWidget* list = Named<QListWidget>(form.get(), "list");
  TCheckListBox* checks = Named<TCheckListBox>(form.get(), "checks");
  QButtonGroup* checkGroup = Group<QCheckBox>(form.get(), "checkgroup", 3, false);
  QDateEdit* date = Named<QDateEdit>(form.get(), "date");
  QCheckBox* check = Named<QCheckBox>(form.get(), "check");
  QSpinBox* spin = Named<QSpinBox>(form.get(), "spin");
  QDoubleSpinBox* floatSpin = Named<QDoubleSpinBox>(form.get(), "floatspin");
  QRadioButton* radio = Named<QRadioButton>(form.get(), "radio");
  QButtonGroup* radioGroup = Group<QRadioButton>(form.get(), "radiogroup", 5, true);
  QComboBox* combo = Named<QComboBox>(form.get(), "combo");
  QFontComboBox* fonts = Named<QFontComboBox>(form.get(), "fonts");
  TMyOpenFolderDialog* folder = Named<TMyOpenFolderDialog>(form.get(), "folder");
  TMyOpenFileDialog* file = Named<TMyOpenFileDialog>(form.get(), "file");
  QLineEdit* edit = Named<QLineEdit>(form.get(), "edit");
  QLineEdit* password = Named<QLineEdit>(form.get(), "password");
  QPlainTextEdit* memo = Named<QPlainTextEdit>(form.get(), "memo");
  QTextEdit* rich = Named<QTextEdit>(form.get(), "rich");
  // Set in the constructor, because its parent box has to be made there first.
  QLineEdit* nested = nullptr;

  EveryKind() {
    // In password mode the saver seals the text instead of writing it plainly.
    password->setEchoMode(QLineEdit::Password);
    // QSpinBox's default range of 0 to 99 would clamp the -17 used below.
    spin->setRange(-1000, 1000);
    // With Qt's default of two decimals, 3.125 would be rounded and would not come back exactly.
    floatSpin->setDecimals(3);
    // Only an editable combo box accepts setEditText, which the round-trip test relies on.
    combo->setEditable(true);
    // The box has no name, so the saver searches inside it and finds the named line edit.
    auto* box = new QGroupBox(form.get());  // unnamed: searched for named controls
    nested = Named<QLineEdit>(box, "nested");
  }
};

TEST_F(ReadAndSaveIniTest, EveryKindOfControlComesBackAsItWas) {
  AllSwitches(true);
  // A real file and folder exist so the dialog paths come back as saved; the paths test below
  // shows that a missing file is restored as its folder.
  std::filesystem::create_directories(dir_ / "corpus" / "texts");
  std::ofstream(dir_ / "corpus" / "texts" / "a.txt") << "x";
  const QString folder = QString::fromStdString((dir_ / "corpus").string());
  const QString file = QString::fromStdString((dir_ / "corpus" / "texts" / "a.txt").string());
  {
    EveryKind k;
    k.list->addItems({"one", "two", "three"});
    k.list->setCurrentRow(2);
    k.checks->AddItem("x", true);
    k.checks->AddItem("y", false);
    k.checkGroup->buttons()[0]->setChecked(true);
    k.checkGroup->buttons()[2]->setChecked(true);
    k.date->setDate(QDate(2024, 2, 29));
    k.check->setChecked(true);
    k.spin->setValue(-17);
    k.floatSpin->setValue(3.125);
    k.radio->setChecked(true);
    k.radioGroup->buttons()[3]->setChecked(true);
    k.combo->addItems({"alpha", "beta"});
    k.combo->setEditText("typed");
    // The last font is chosen so that the reading form, set to index 0 first, shows a real change.
    k.fonts->setCurrentIndex(k.fonts->count() - 1);
    k.folder->SetText(folder.toStdU16String());
    k.file->SetText(file.toStdU16String());
    k.edit->setText("plain text = with equals");
    k.password->setText("Op3n sesame");
    k.memo->setPlainText("line 1\nline 2\n\nline 4");
    k.rich->setPlainText("rich 1\nrich 2");
    k.nested->setText("inside a box");
    ASSERT_TRUE(SaveIni(k.form.get(), Ini()));
    EXPECT_EQ(k.combo->itemText(0), "typed");  // the typed text joined the items
  }
  const std::string bytes = ReadBytes("settings/form.ini");
  // Neither the password nor its PwdToNumStr form may appear anywhere in the file, as UTF-16 bytes
  // or as UTF-8.
  for (const std::u16string& secret : {std::u16string(u"Op3n sesame"), PwdToNumStr(u"Op3n sesame")}) {
    const std::string utf16(reinterpret_cast<const char*>(secret.data()), secret.size() * 2);
    EXPECT_EQ(bytes.find(utf16), std::string::npos);
    EXPECT_EQ(bytes.find(Utf16ToUtf8(secret)), std::string::npos);
  }

  EveryKind r;
  // Starts the fonts at index 0, so the restored last index cannot be the combo's own default.
  r.fonts->setCurrentIndex(0);
  ReadIni(r.form.get(), Ini());
  EXPECT_EQ(r.list->count(), 3);
  EXPECT_EQ(r.list->currentRow(), 2);
  EXPECT_EQ(r.list->item(1)->text(), "two");
  ASSERT_EQ(r.checks->count(), 2);
  EXPECT_TRUE(r.checks->Checked(0));
  EXPECT_FALSE(r.checks->Checked(1));
  EXPECT_TRUE(r.checkGroup->buttons()[0]->isChecked());
  EXPECT_FALSE(r.checkGroup->buttons()[1]->isChecked());
  EXPECT_TRUE(r.checkGroup->buttons()[2]->isChecked());
  EXPECT_EQ(r.date->date(), QDate(2024, 2, 29));
  EXPECT_TRUE(r.check->isChecked());
  EXPECT_EQ(r.spin->value(), -17);
  EXPECT_DOUBLE_EQ(r.floatSpin->value(), 3.125);
  EXPECT_TRUE(r.radio->isChecked());
  EXPECT_TRUE(r.radioGroup->buttons()[3]->isChecked());
  // Three items: the typed text plus "alpha" and "beta".
  EXPECT_EQ(r.combo->count(), 3);
  EXPECT_EQ(r.combo->currentText(), "typed");
  EXPECT_EQ(r.fonts->currentIndex(), r.fonts->count() - 1);
  EXPECT_EQ(QString::fromStdU16String(r.folder->Text()), folder);
  EXPECT_EQ(QString::fromStdU16String(r.file->Text()), file);
  EXPECT_EQ(r.edit->text(), "plain text = with equals");
  EXPECT_EQ(r.password->text(), "Op3n sesame");
  EXPECT_EQ(r.memo->toPlainText(), "line 1\nline 2\n\nline 4");
  EXPECT_EQ(r.rich->toPlainText(), "rich 1\nrich 2");
  EXPECT_EQ(r.nested->text(), "inside a box");
}

// Switches on for the save, then off for the read and the second save: the list and the memo keep
// their own text, and because a save keeps only this form's values, their sections disappear. The
// line edit's section stays, since line edits do not depend on a switch.
TEST_F(ReadAndSaveIniTest, SwitchesOffLeaveListsAndMemosAlone) {
  AllSwitches(true);
  {
    EveryKind k;
    k.list->addItems({"kept"});
    k.memo->setPlainText("kept");
    k.checks->AddItem("a", true);
    ASSERT_TRUE(SaveIni(k.form.get(), Ini()));
  }
  AllSwitches(false);
  EveryKind r;
  r.list->addItems({"mine"});
  r.memo->setPlainText("mine");
  ReadIni(r.form.get(), Ini());
  EXPECT_EQ(r.list->item(0)->text(), "mine");
  EXPECT_EQ(r.memo->toPlainText(), "mine");
  ASSERT_TRUE(SaveIni(r.form.get(), Ini()));
  TMyIniFile ini(Ini());
  EXPECT_FALSE(ini.SectionExists(u"list"));
  EXPECT_FALSE(ini.SectionExists(u"memo"));
  EXPECT_TRUE(ini.SectionExists(u"edit"));
}

TEST_F(ReadAndSaveIniTest, MemosKeepAtMostFiftyLines) {
  AllSwitches(true);
  QStringList lines;
  // Sixty lines are saved, but only the first 50 come back.
  for (int i = 0; i < 60; ++i) lines << QString::number(i);
  EveryKind k;
  k.memo->setPlainText(lines.join('\n'));
  ASSERT_TRUE(SaveIni(k.form.get(), Ini()));
  EveryKind r;
  ReadIni(r.form.get(), Ini());
  EXPECT_EQ(r.memo->toPlainText(), lines.mid(0, 50).join('\n'));
}

// With the switch on, the checked line's key is "[c1]"; with it off, every key is "[v<index>]".
// The "[c9]" inside the item text is not taken as a key. The "i" line written after the lines is
// dropped by ReadMultiString, so three lines come back. Only the checked line gets an object, and
// only with the switch on.
TEST_F(ReadAndSaveIniTest, CheckedLinesFollowTheSwitch) {
  TStringList lines;
  lines.AddObject(u"a", nullptr);
  lines.AddObject(u"b [c9]", kCheckedLineObject);
  lines.AddObject(u"c", nullptr);
  for (bool keepChecks : {true, false}) {
    MEMINI_include_checklistbox_checkeds = keepChecks;
    TMyIniFile ini(Path("lines.ini"));
    ini.WriteMultiString(u"s", lines);
    ini.WriteInteger(u"s", u"i", 1);
    TStringList keys;
    ini.ReadSection(u"s", keys);
    EXPECT_EQ(keys.CommaText(), keepChecks ? u"[v0],[c1],[v2],i" : u"[v0],[v1],[v2],i");
    TStringList back;
    ini.ReadMultiString(u"s", back);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back[1], u"b [c9]");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.Objects(i) != nullptr, keepChecks && i == 1) << i;
  }
  TMyIniFile ini(Path("lines.ini"));
  // most = 2 writes only the first two of the three lines.
  ini.WriteMultiString(u"t", lines, 2);
  TStringList back;
  ini.ReadMultiString(u"t", back);
  EXPECT_EQ(back.Count(), 2);
}

TEST_F(ReadAndSaveIniTest, ColoursInEveryFormAndUnknownNamesGiveTheDefault) {
  TMyIniFile ini(Path("colours.ini"));
  const TColor def = 0x123456;
  struct Row {
    const char16_t* stored;
    TColor expected;
  } rows[] = {
      {u"255.128.0", 0x0080FF}, {u"255.x.0", def},         {u"1.2", def},           {u"256.0.0", def},
      {u"#clRed", 0x0000FF},    {u"clbtnface", static_cast<TColor>(0xFF00000F)},   {u"$00FF8040", 0xFF8040},
      {u"#$00102030", 0x102030}, {u"clNoSuchColour", def}, {u"", def},              {u"16711680", 0xFF0000},
  };
  for (const Row& r : rows) {
    ini.WriteString(u"c", u"k", r.stored);
    EXPECT_EQ(ini.ReadColor(u"c", u"k", def), r.expected) << Utf16ToUtf8(r.stored);
  }
  EXPECT_EQ(ini.ReadColor(u"c", u"missing", def), def);
  // Each colour written must read back the same.
  for (TColor c : {TColor(0x0000FF), TColor(0x00FF8040), TColor(0x1FFFFFFF), static_cast<TColor>(0xFF000005)}) {
    ini.WriteColor(u"c", u"k", c);
    EXPECT_EQ(ini.ReadColor(u"c", u"k", def), c);
  }
  // The last colour written in the loop comes out as the name "clWindow" rather than as digits.
  EXPECT_EQ(ini.ReadString(u"c", u"k", u""), u"clWindow");
  ini.WriteColor(u"c", u"k", 0x00FF8040);
  // A colour with no name is written as "$" and eight hexadecimal digits.
  EXPECT_EQ(ini.ReadString(u"c", u"k", u""), u"$00FF8040");
}

// Each bad value leaves its control as it was: radio index 7 with five buttons, combo index 5 with
// one line (one item, nothing selected), a spin value that is not a number, an impossible date, an
// unreadable sealed password and list index -3. The good check box and edit values are still
// restored.
TEST_F(ReadAndSaveIniTest, DamagedFilesRestoreWhatTheyCan) {
  // Out-of-range indexes, values of the wrong kind, an unreadable secret and
  // an older password form, beside values that are good.
  const std::u16string text =
      u"\uFEFF[radiogroup]\r\ni=7\r\n[combo]\r\n[v0]=only\r\ni=5\r\n[spin]\r\nvalue=lots\r\n"
      u"[date]\r\ntext=31/31/31\r\n[check]\r\nchecked=1\r\n[password]\r\ntext=$vxsb1$AAAA\r\n"
      u"[edit]\r\ntext=good\r\n[list]\r\n[v0]=a\r\ni=-3\r\n";
  // The text's UTF-16 code units, byte-order mark first, as raw file bytes.
  std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  WriteBytes("damaged.ini", bytes);
  AllSwitches(true);
  EveryKind r;
  r.radioGroup->buttons()[1]->setChecked(true);
  r.spin->setValue(9);
  r.date->setDate(QDate(2020, 1, 2));
  r.password->setText("unchanged");
  ReadIni(r.form.get(), Path("damaged.ini"));
  EXPECT_TRUE(r.radioGroup->buttons()[1]->isChecked());
  EXPECT_EQ(r.combo->count(), 1);
  EXPECT_EQ(r.combo->currentIndex(), -1);
  EXPECT_EQ(r.spin->value(), 9);
  EXPECT_EQ(r.date->date(), QDate(2020, 1, 2));
  EXPECT_TRUE(r.check->isChecked());
  EXPECT_EQ(r.password->text(), "unchanged");
  EXPECT_EQ(r.edit->text(), "good");
  EXPECT_EQ(r.list->currentRow(), -1);

  // Cut short in the middle of a character, and plain garbage.
  WriteBytes("cut.ini", bytes.substr(0, 61));
  WriteBytes("garbage.ini", std::string("\xFF\xFE\x00\xD8[\x00\x01\x02=\x00", 10));
  EveryKind again;
  ReadIni(again.form.get(), Path("cut.ini"));
  ReadIni(again.form.get(), Path("garbage.ini"));
  // Neither the cut file nor the garbage file sets the spin box, which keeps its 0.
  EXPECT_EQ(again.spin->value(), 0);

  // A password stored in the PwdToNumStr form in a plain file without a byte-order mark is still
  // read back.
  WriteBytes("old.ini", "[password]\r\ntext=" + Utf16ToUtf8(PwdToNumStr(u"abc")) + "\r\n");
  ReadIni(r.form.get(), Path("old.ini"));
  EXPECT_EQ(r.password->text(), "abc");
}

TEST_F(ReadAndSaveIniTest, NamesThatAreNoSettingsFile) {
  EveryKind k;
  k.edit->setText("x");
  // "/a" has a folder part of one character and "a.ini" none, so neither passes the longer-than-2
  // rule; an empty name is refused too. All three return false.
  EXPECT_FALSE(SaveIni(k.form.get(), u"/a"));
  EXPECT_FALSE(SaveIni(k.form.get(), u"a.ini"));
  EXPECT_FALSE(SaveIni(k.form.get(), u""));
  // Reading a missing file or an empty name changes nothing: the edit keeps "x".
  ReadIni(k.form.get(), Path("missing.ini"));
  ReadIni(k.form.get(), u"");
  EXPECT_EQ(k.edit->text(), "x");
  // The program's own name, in its folder or in the user's documents.
  EXPECT_EQ(DefaultIniName(false), Path("app/verbex.ini"));
  EXPECT_EQ(DefaultIniName(true), Path("Documents/verbex7/verbex.ini"));
  // Saving to the user-folder name makes the missing documents folder and writes the file there.
  ASSERT_TRUE(SaveIni(k.form.get(), true));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Documents" / "verbex7" / "verbex.ini"));
}

TEST_F(ReadAndSaveIniTest, PathsOnTheProgramsDriveMoveWithIt) {
  // The two folders stand for two drives, each with the same "texts/a.txt" and a "prog" folder.
  for (const char* drive : {"stickE", "stickF"}) {
    std::filesystem::create_directories(dir_ / drive / "texts");
    std::filesystem::create_directories(dir_ / drive / "prog");
    std::ofstream(dir_ / drive / "texts" / "a.txt") << "x";
  }
  const auto mountAt = [&](const char* drive) {
    // The table has the root and one vfat mount at dir_/<drive>, and the program runs from that
    // mount, so its drive root becomes dir_/<drive>.
    const std::string table = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n2 1 8:17 / " + (dir_ / drive).string() +
                              " rw - vfat /dev/sdb1 rw\n";
    std::ofstream(dir_ / "mountinfo") << table;
    SetMountTableFile(Path("mountinfo"));
    SetProgramFileName(FileNameToUtf16((dir_ / drive / "prog" / "verbex").string()));
  };
  mountAt("stickE");
  EveryKind k;
  k.file->SetText(FileNameToUtf16((dir_ / "stickE" / "texts" / "a.txt").string()));
  k.folder->SetText(FileNameToUtf16((dir_ / "stickE" / "texts").string()));
  ASSERT_TRUE(SaveIni(k.form.get(), Ini()));
  TMyIniFile ini(Ini());
  // Paths under the drive root are stored as "app_drive$" plus the rest.
  EXPECT_EQ(ini.ReadString(u"file", u"text", u""), u"app_drive$texts/a.txt");
  EXPECT_EQ(ini.ReadString(u"folder", u"text", u""), u"app_drive$texts");

  mountAt("stickF");
  EveryKind r;
  ReadIni(r.form.get(), Ini());
  // Mounted at the other folder, the same entries resolve under the new drive root.
  EXPECT_EQ(r.file->Text(), FileNameToUtf16((dir_ / "stickF" / "texts" / "a.txt").string()));
  EXPECT_EQ(r.folder->Text(), FileNameToUtf16((dir_ / "stickF" / "texts").string()));

  // A file that has gone gives its folder; a folder that has gone, nothing.
  std::filesystem::remove(dir_ / "stickF" / "texts" / "a.txt");
  std::filesystem::rename(dir_ / "stickF" / "texts", dir_ / "stickF" / "gone");
  std::filesystem::create_directories(dir_ / "stickF" / "texts");
  // `ini` still holds the values loaded after the first save, so UpdateFile rewrites the file
  // entry unchanged and only the folder entry now points at nothing.
  ini.WriteString(u"folder", u"text", u"app_drive$nowhere");
  ASSERT_TRUE(ini.UpdateFile());
  ReadIni(r.form.get(), Ini());
  // The file is gone, so its folder comes back, with a trailing "/".
  EXPECT_EQ(r.file->Text(), FileNameToUtf16((dir_ / "stickF" / "texts").string() + "/"));
  EXPECT_EQ(r.folder->Text(), u"");
}

}  // namespace
}  // namespace vx
