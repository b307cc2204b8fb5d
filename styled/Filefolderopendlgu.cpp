/*
 * Shows Qt's non-native folder picker and wraps it in an edit box with a button beside it. A click
 * runs OnButtonPressing, then opens the picker at the edit's text through the virtual
 * ChosenExistingFileOrFolder. If a folder is chosen, it is stored, written into the edit, and
 * OnFolderChosen runs.
 */
#include "styled/Filefolderopendlgu.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

#include "styled/Qt_canvas.h"

namespace vx {

const std::u16string _VXSelectFolder = u"Select Folder";
const std::u16string _VXSelect = u"Select";

std::u16string ChosenFolder(const std::u16string& title, const std::u16string& buttonCaption,
                            const std::u16string& suggested) {
  // Parented to the active window, if there is one, so the modal picker sits over it. `suggested`
  // is the start directory and is also preselected below.
  QFileDialog dialog(QApplication::activeWindow(), QStringOf(title), QStringOf(suggested));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setLabelText(QFileDialog::Accept, QStringOf(buttonCaption));
  if (!suggested.empty()) dialog.selectFile(QStringOf(suggested));
  // A cancelled dialog and an accepted one with no selection both give an empty result, which
  // callers read as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst().toStdU16String();
}

TMyOpenFolderDialog::TMyOpenFolderDialog(QWidget* parent)
    : QWidget(parent), fEdit(new QLineEdit(this)), fButton(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Stretch 1 gives all spare width to the edit, and the button keeps its own size.
  layout->addWidget(fEdit, 1);
  layout->addWidget(fButton);
  fButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  fButton->setToolTip(QStringOf(_VXSelectFolder));
  QObject::connect(fButton, &QToolButton::clicked, this, [this] { ButtonClicked(); });
}

std::u16string TMyOpenFolderDialog::Text() const { return fEdit->text().toStdU16String(); }

void TMyOpenFolderDialog::SetText(const std::u16string& text) { fEdit->setText(QStringOf(text)); }

bool TMyOpenFolderDialog::ChosenExistingFileOrFolder(const std::u16string& suggested) {
  const std::u16string chosen = ChosenFolder(_VXSelectFolder, _VXSelect, suggested);
  if (chosen.empty()) return false;
  ffolder = chosen;
  return true;
}

void TMyOpenFolderDialog::ButtonClicked() {
  if (OnButtonPressing) OnButtonPressing(this);
  // The picker opens at the edit's current text, whether typed or chosen earlier. A cancel leaves
  // the edit, Folder() and OnFolderChosen untouched.
  if (!ChosenExistingFileOrFolder(Text())) return;
  SetText(ffolder);
  if (OnFolderChosen) OnFolderChosen(this);
}

}  // namespace vx
