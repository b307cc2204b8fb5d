/*
 * Drives the folder picker in tests by answering its modal dialog from a zero-delay timer. It then
 * checks the edit, Folder(), the order of the callbacks and the captions, and saves a picture of
 * the control.
 */
#include "styled/Filefolderopendlgu.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <filesystem>

#include "platform/TestTempFolder.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

// Answers the next folder picker that opens: chooses `folder`, or cancels
// when it is empty. Records the picker's title and accept caption.
struct PickerAnswer {
  QString folder;
  QString title, caption;
  bool seen = false;
  void Arm() {
    // A zero timer fires inside the modal dialog's own event loop once exec has started, which is
    // how the answer reaches an open picker.
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // If no modal file dialog is open yet, it re-arms and tries again on the next pass of the
      // event loop.
      if (dialog == nullptr) return Arm();
      seen = true;
      title = dialog->windowTitle();
      caption = dialog->labelText(QFileDialog::Accept);
      if (folder.isEmpty()) return dialog->reject();
      dialog->selectFile(folder);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog makes its own accept() protected
    });
  }
};

class FolderDialogTest : public TempFolderTest {};

TEST_F(FolderDialogTest, ChoosingAFolderFillsTheEditAndTellsTheForm) {
  std::filesystem::create_directories(dir_ / "corpus" / "english");
  const QString chosen = QString::fromStdString((dir_ / "corpus" / "english").string());
  TMyOpenFolderDialog control;
  control.resize(260, 28);
  control.SetText(FileNameToUtf16((dir_ / "corpus").string()));
  std::vector<std::string> events;
  control.OnButtonPressing = [&](QObject* sender) { events.push_back(sender == &control ? "pressing" : "?"); };
  control.OnFolderChosen = [&](QObject*) { events.push_back("chosen " + control.Edit()->text().toStdString()); };

  PickerAnswer answer;
  answer.folder = chosen;
  answer.Arm();
  // click() blocks in the picker's exec until the armed answer closes it.
  control.Button()->click();
  ASSERT_TRUE(answer.seen);
  EXPECT_EQ(answer.title, "Select Folder");
  EXPECT_EQ(answer.caption, "Select");
  EXPECT_EQ(QString::fromStdU16String(control.Folder()), chosen);
  // OnButtonPressing runs before the picker opens, and OnFolderChosen runs after the edit already
  // holds the choice.
  EXPECT_EQ(events, (std::vector<std::string>{"pressing", "chosen " + chosen.toStdString()}));

  // Cancelling changes nothing and says nothing of a folder.
  control.SetText(u"typed");
  PickerAnswer cancel;
  cancel.Arm();
  control.Button()->click();
  ASSERT_TRUE(cancel.seen);
  EXPECT_EQ(control.Text(), u"typed");
  EXPECT_EQ(QString::fromStdU16String(control.Folder()), chosen);
  // A cancel still fires OnButtonPressing, giving one more event, but never OnFolderChosen.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back(), "pressing");

  // Shown so that the grab renders the laid-out edit and button.
  control.show();
  testing::SavePicture(testing::GrabWidget(control), "folder_edit");
}

TEST_F(FolderDialogTest, ChosenFolderGivesEmptyTextOnCancel) {
  PickerAnswer cancel;
  cancel.Arm();
  // ChosenFolder takes its title and accept caption from its arguments, not from the _VX
  // constants.
  EXPECT_EQ(ChosenFolder(u"Pick", u"Take", FileNameToUtf16(dir_.string())), u"");
  EXPECT_EQ(cancel.title, "Pick");
  EXPECT_EQ(cancel.caption, "Take");
}

}  // namespace
}  // namespace vx
