#pragma once
// Picking a folder: ChosenFolder shows Qt's folder picker, and
// TMyOpenFolderDialog is an edit box with a button beside it that opens the
// picker and puts the chosen folder into the edit. GUI thread only.
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>

#include "platform/Export.h"

namespace vx {

// The captions of the picker.
VX_EXPORT extern const std::u16string _VXSelectFolder;  // "Select Folder"
VX_EXPORT extern const std::u16string _VXSelect;        // "Select"

// Shows the folder picker (folders only; a missing folder may be created),
// titled `title`, its accept button captioned `buttonCaption`, opened at
// `suggested`; modal. The chosen folder, or empty when the user cancels.
// The picker is Qt's own widget dialog, the same on every desktop.
VX_EXPORT std::u16string ChosenFolder(const std::u16string& title, const std::u16string& buttonCaption,
                                      const std::u16string& suggested);

class VX_EXPORT TMyOpenFolderDialog : public QWidget {
 public:
  explicit TMyOpenFolderDialog(QWidget* parent = nullptr);

  // The folder last chosen; empty until one is.
  const std::u16string& Folder() const { return ffolder; }
  QLineEdit* Edit() const { return fEdit; }
  QToolButton* Button() const { return fButton; }
  std::u16string Text() const;
  void SetText(const std::u16string& text);

  // Called when the button is pressed, before the picker shows.
  std::function<void(QObject* sender)> OnButtonPressing;
  // Called after a folder was chosen and put into the edit.
  std::function<void(QObject* sender)> OnFolderChosen;

  // Shows the picker at `suggested`; a chosen folder becomes Folder() and
  // the result is true; cancelling changes nothing and gives false.
  virtual bool ChosenExistingFileOrFolder(const std::u16string& suggested);

 protected:
  // The button's click: the events and the picker, in that order.
  void ButtonClicked();
  std::u16string ffolder;

 private:
  QLineEdit* fEdit;
  QToolButton* fButton;
};

// The same control where a tool asks for a file's place.
class VX_EXPORT TMyOpenFileDialog : public TMyOpenFolderDialog {
 public:
  using TMyOpenFolderDialog::TMyOpenFolderDialog;
};

}  // namespace vx
