#pragma once
// Message boxes reach the screen through a presenter that the host installs.
// Runtime packages never link a GUI toolkit: the styled package installs a
// Qt presenter; a host without a screen keeps the headless one, which answers
// at once with the box's default button, or with the safe No/Cancel when the
// box asks a question.
//
// The owner of a box is the host's window, opaque here: the presenter that
// the host installs knows what it points at (the styled package's presenter
// takes a QWidget*). Null means no owner.
//
// Ownership: a presenter builds boxes and hands them to the caller, who
// destroys each one when its call ends. Main (user-interface) thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/SmallSet.h"
#include "runtime1/definitions/Wdef.h"

namespace vx {

using TOwnerForm = void*;

// Icon and default title.
enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn : uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
inline constexpr int kMsgDlgBtnCount = 12;
using TMsgDlgButtons = SmallSet<TMsgDlgBtn, uint16_t>;

// Answers. Help does not close a box; its answer is given only for a box
// that was not shown (its default button stands in for the user).
inline constexpr int32_t mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                         mrNo = 7, mrClose = 8, mrHelp = 9, mrAll = 10, mrNoToAll = 11, mrYesToAll = 12;

// The answer a button gives: Yes, All and Yes to all 6; No and No to all 7;
// OK 1; Cancel 2; Abort 3; Retry 4; Ignore 5; Help 9; Close 8.
VX_EXPORT int32_t AnswerOfButton(TMsgDlgBtn button);
// What a button reports when the user presses it: its own answer, except
// that All, No to all and Yes to all have codes of their own, and Help,
// which does not close the box, reports mrNone.
VX_EXPORT int32_t ModalResultOfButton(TMsgDlgBtn button);
// OK if the set holds OK, else Yes if it holds Yes, else Retry.
VX_EXPORT TMsgDlgBtn DefaultButtonFor(TMsgDlgButtons buttons);
// Captions ("&" marks the key of a shortcut) and the default titles.
VX_EXPORT std::u16string_view ButtonCaption(TMsgDlgBtn button);
VX_EXPORT std::u16string_view DlgTypeTitle(TMsgDlgType type);

// One box, as its caller describes it.
struct TMessageBoxRequest {
  std::u16string title;    // empty: the type's default title
  std::u16string message;  // "\r" breaks a line
  TMsgDlgType type = mtInformation;
  TMsgDlgButtons buttons;
  TMsgDlgBtn defaultButton = mbOK;
  int32_t helpTopic = 0;
  // The Help button's click event (the sender is the button); it does not
  // close the box. Empty: the Help button does nothing.
  THelpEvent helpHandler;
  bool withDontShow = false;   // carries the "Never show this again" check box
  int32_t timeoutSeconds = 0;  // the box closes itself after this; <= 0 never
};

// A box built by a presenter, not yet shown.
class VX_EXPORT IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Shows the box modally, centred on its owner, and returns the answer: the
  // pressed button's modal result, or Cancel when the user closes the window
  // or Close ends it.
  virtual int32_t ShowModal() = 0;
  // Ends the box from code: a box being shown returns Cancel; on a box not
  // yet shown it has no effect.
  virtual void Close() = 0;
  // Calls onTick once a second while the box is shown, until StopTimer.
  virtual void StartTimer(std::function<void()> onTick) = 0;
  virtual void StopTimer() = 0;
  // The never-show check box is ticked (false for a box without one).
  virtual bool DontShowTicked() const = 0;
};

class VX_EXPORT IMessagePresenter {
 public:
  virtual ~IMessagePresenter() = default;
  // A box owned by the window `owner` (not null).
  virtual std::unique_ptr<IMessageBox> CreateBox(TOwnerForm owner, const TMessageBoxRequest& request) = 0;
  // The plain box for calls without an owner: text, type, buttons, default
  // and help only (title, check box and time-out are not offered). Returns
  // the answer when it has gone.
  virtual int32_t PlainMessageBox(const TMessageBoxRequest& request) = 0;
};

// The presenter in use; the headless one until the host installs another.
VX_EXPORT IMessagePresenter& MessagePresenter();
// Installs the host's presenter, which the package then owns; null puts the
// default headless presenter back.
VX_EXPORT void SetMessagePresenter(std::unique_ptr<IMessagePresenter> presenter);

// The presenter of a host without a screen. Nobody reads the box, so it
// answers for the user: the default button's answer, or for a question (a
// confirmation, or a box offering No or Cancel) No when the box has it, else
// Cancel. The simulated user answers after `answerAfterSeconds` ticks; a box
// whose time-out comes first closes itself exactly as a shown one does. A
// box without a time-out is answered at once, whatever the delay. Every box
// and its answer go to the diagnostic log when logging is on.
class VX_EXPORT THeadlessMessagePresenter : public IMessagePresenter {
 public:
  struct TOptions {
    int32_t answerAfterSeconds = 0;  // < 0: the user never answers
    // Sleeps between ticks; the default sleeps for real. The host's yield
    // hook is called about ten times a second while a box waits.
    std::function<void(std::chrono::milliseconds)> sleep;
  };
  THeadlessMessagePresenter() = default;
  explicit THeadlessMessagePresenter(TOptions options) : options_(std::move(options)) {}

  std::unique_ptr<IMessageBox> CreateBox(TOwnerForm owner, const TMessageBoxRequest& request) override;
  int32_t PlainMessageBox(const TMessageBoxRequest& request) override;

  // The answer this presenter gives to a box nobody reads.
  static int32_t UnattendedAnswer(const TMessageBoxRequest& request);

 private:
  TOptions options_;
};

}  // namespace vx
