#pragma once
// The runtime's message boxes on Qt: a dialog of our own (icon, text, a row
// of buttons, and the "Never show this again" check box at the left of the
// button row), centred on its owner window and shown modally, with a QTimer
// for the time-out.
//
// A host installs it once, after creating its QApplication:
//     vx::InstallQtMessagePresenter();
// From then on every message of the runtime packages is a Qt dialog. The
// owner that the host passes to the message routines must be a QWidget*
// (or null for the plain box, centred on the screen). GUI thread only.
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/Export.h"
#include "runtime2/Message_dialogs.h"

namespace vx {

// No signals of its own, so no meta-object: the library exports only what
// this header names.
class VX_EXPORT TQtMessageDialog : public QDialog {
 public:
  // Laid out at once, at a fixed size. The dialog becomes a child of `owner`
  // (when there is one), which deletes it if it is still there.
  TQtMessageDialog(QWidget* owner, const TMessageBoxRequest& request, std::chrono::milliseconds tick);

  // Moves the dialog so that its centre is the owner's centre (the screen's
  // when there is no owner), kept on the owner's screen.
  void CentreOnOwner();

  // The button for `button`, null when the box has none.
  QPushButton* Button(TMsgDlgBtn button) const { return fButtons[button]; }
  QCheckBox* DontShowBox() const { return fDontShow; }
  QLabel* MessageLabel() const { return fText; }

  // One call of onTick per tick while the dialog's event loop runs.
  void StartTimer(std::function<void()> onTick);
  void StopTimer();

  // Escape and the window's close control answer Cancel.
  void reject() override;

 private:
  void LayOut(const TMessageBoxRequest& request);
  void AddButton(TMsgDlgBtn button, const TMessageBoxRequest& request);

  QLabel* fIcon = nullptr;
  QLabel* fText = nullptr;
  QCheckBox* fDontShow = nullptr;
  std::array<QPushButton*, kMsgDlgBtnCount> fButtons{};
  QTimer* fTimer = nullptr;
  std::function<void()> fOnTick;
};

class VX_EXPORT TQtMessagePresenter : public IMessagePresenter {
 public:
  // `tick` is the time-out's second; tests shorten it.
  explicit TQtMessagePresenter(std::chrono::milliseconds tick = std::chrono::seconds(1)) : fTick(tick) {}

  std::unique_ptr<IMessageBox> CreateBox(TOwnerForm owner, const TMessageBoxRequest& request) override;
  int32_t PlainMessageBox(const TMessageBoxRequest& request) override;

 private:
  std::chrono::milliseconds fTick;
};

// Makes the Qt dialogs the runtime packages' message boxes.
VX_EXPORT void InstallQtMessagePresenter();

}  // namespace vx
