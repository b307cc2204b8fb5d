/*
 * Shows message boxes without a user: whenever no presenter has been installed, MessagePresenter
 * hands out a headless one whose boxes answer by themselves. A headless box waits only while a
 * timer is set. It calls the timer once a second and answers Cancel if that call closes the box.
 * Otherwise it gives the same unattended answer that PlainMessageBox returns at once. Both paths
 * write the box and its answer to the log. The free functions map buttons and dialog types to
 * results, captions and titles through tables indexed by the enum values.
 */
#include "runtime2/Message_dialogs.h"

#include <array>
#include <thread>
#include <utility>

#include "runtime1/files/Logging_utilities.h"
#include "runtime1/files/Mykpsmall.h"

namespace vx {

namespace {

// Indexed by TMsgDlgBtn, in the same order as kAnswers in AnswerOfButton, entry for entry.
constexpr std::array<std::u16string_view, kMsgDlgBtnCount> kCaptions = {
    u"&Yes",    u"&No",  u"OK",         u"Cancel",      u"&Abort", u"&Retry",
    u"&Ignore", u"&All", u"N&o to All", u"Yes to A&ll", u"&Help",  u"&Close"};
constexpr std::array<std::u16string_view, 4> kTitles = {u"Warning", u"Error", u"Information", u"Confirmation"};

// Stays null until SetMessagePresenter stores one; a null entry makes MessagePresenter fall back
// to the headless presenter.
std::unique_ptr<IMessagePresenter>& Installed() {
  static std::unique_ptr<IMessagePresenter> presenter;
  return presenter;
}

// ---- the headless box ----

class THeadlessBox : public IMessageBox {
 public:
  THeadlessBox(TMessageBoxRequest request, const THeadlessMessagePresenter::TOptions& options)
      : request_(std::move(request)), options_(options) {}

  int32_t ShowModal() override {
    showing_ = true;
    closed_ = false;
    const int32_t answer = Run();
    showing_ = false;
    LogBox(request_, answer, closed_);
    return answer;
  }
  // Only a box that is showing can be closed; ShowModal clears closed_ on entry, so a Close call
  // made before showing is forgotten.
  void Close() override {
    if (showing_) closed_ = true;
  }
  void StartTimer(std::function<void()> onTick) override { onTick_ = std::move(onTick); }
  void StopTimer() override { onTick_ = nullptr; }
  bool DontShowTicked() const override { return false; }

  // The box and its answer, on one log line: "message box: Title | text -> answer".
  static void LogBox(const TMessageBoxRequest& request, int32_t answer, bool closedByTimer);

 private:
  // The user answers after answerAfterSeconds ticks, unless the box's timer
  // has closed it by then. Nothing waits for a box without a timer.
  int32_t Run() {
    const int32_t after = options_.answerAfterSeconds;
    // Runs only while a timer is set. With answerAfterSeconds = 3 and a timer that never closes
    // the box, it waits three ticks and then gives the unattended answer. A negative value keeps
    // ticking until the timer closes the box or clears itself.
    for (int32_t tick = 0; onTick_ && (after < 0 || tick < after); ++tick) {
      WaitOneSecond();
      if (onTick_) onTick_();  // may Close the box and stop the timer
      // A box closed by its own timer answers Cancel, whatever its buttons are.
      if (closed_) return mrCancel;
    }
    return THeadlessMessagePresenter::UnattendedAnswer(request_);
  }

  void WaitOneSecond() const {
    // Ten 100 ms steps, yielding before each one; options_.sleep replaces the real wait when it is
    // set.
    for (int i = 0; i < 10; ++i) {
      MyYieldProcess();
      const std::chrono::milliseconds step{100};
      if (options_.sleep) {
        options_.sleep(step);
      } else {
        std::this_thread::sleep_for(step);
      }
    }
  }

  TMessageBoxRequest request_;
  THeadlessMessagePresenter::TOptions options_;
  std::function<void()> onTick_;
  bool showing_ = false;
  bool closed_ = false;
};

std::u16string AnswerName(int32_t answer) {
  switch (answer) {
    case mrOk: return u"OK";
    case mrCancel: return u"Cancel";
    case mrAbort: return u"Abort";
    case mrRetry: return u"Retry";
    case mrIgnore: return u"Ignore";
    case mrYes: return u"Yes";
    case mrNo: return u"No";
    case mrClose: return u"Close";
    case mrHelp: return u"Help";
    case mrAll: return u"All";
    case mrNoToAll: return u"No to All";
    case mrYesToAll: return u"Yes to All";
    default: return u"none";
  }
}

void THeadlessBox::LogBox(const TMessageBoxRequest& request, int32_t answer, bool closedByTimer) {
  if (!keeping_log) return;
  std::u16string text = u"message box: ";
  text += request.title.empty() ? std::u16string(DlgTypeTitle(request.type)) : request.title;
  text += u" | ";
  // Replaces each '\r' with " / " and copies every other character unchanged.
  for (char16_t c : request.message) text += c == u'\r' ? std::u16string(u" / ") : std::u16string(1, c);
  text += u" -> " + AnswerName(answer);
  if (closedByTimer) text += u" (timed out)";
  AddToLogFile(text);
}

}  // namespace

int32_t AnswerOfButton(TMsgDlgBtn button) {
  static constexpr std::array<int32_t, kMsgDlgBtnCount> kAnswers = {mrYes,    mrNo,  mrOk, mrCancel, mrAbort, mrRetry,
                                                                    mrIgnore, mrYes, mrNo, mrYes,    mrHelp,  mrClose};
  // Indexes past the table give mrNone. Here All, No to All and Yes to All fold into Yes, No and
  // Yes; ModalResultOfButton keeps them distinct.
  return button < kMsgDlgBtnCount ? kAnswers[button] : mrNone;
}

int32_t ModalResultOfButton(TMsgDlgBtn button) {
  switch (button) {
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    // The Help button closes nothing, so it yields mrNone.
    case mbHelp: return mrNone;
    default: return AnswerOfButton(button);
  }
}

TMsgDlgBtn DefaultButtonFor(TMsgDlgButtons buttons) {
  if (buttons.Contains(mbOK)) return mbOK;
  if (buttons.Contains(mbYes)) return mbYes;
  // Retry is returned even when the set does not contain it.
  return mbRetry;
}

std::u16string_view ButtonCaption(TMsgDlgBtn button) {
  return button < kMsgDlgBtnCount ? kCaptions[button] : std::u16string_view();
}

std::u16string_view DlgTypeTitle(TMsgDlgType type) {
  return type < kTitles.size() ? kTitles[type] : std::u16string_view();
}

IMessagePresenter& MessagePresenter() {
  static THeadlessMessagePresenter headless;
  return Installed() ? *Installed() : headless;
}

void SetMessagePresenter(std::unique_ptr<IMessagePresenter> presenter) { Installed() = std::move(presenter); }

std::unique_ptr<IMessageBox> THeadlessMessagePresenter::CreateBox(TOwnerForm, const TMessageBoxRequest& request) {
  return std::make_unique<THeadlessBox>(request, options_);
}

int32_t THeadlessMessagePresenter::PlainMessageBox(const TMessageBoxRequest& request) {
  const int32_t answer = UnattendedAnswer(request);
  THeadlessBox::LogBox(request, answer, false);
  return answer;
}

int32_t THeadlessMessagePresenter::UnattendedAnswer(const TMessageBoxRequest& request) {
  const TMsgDlgButtons& b = request.buttons;
  // A box counts as a question if it is a confirmation or offers No or Cancel. A warning with only
  // OK answers with its default button's result, mrOk. A Yes/No box answers mrNo.
  const bool question = request.type == mtConfirmation || b.Contains(mbNo) || b.Contains(mbCancel);
  if (!question) {
    const int32_t answer = ModalResultOfButton(request.defaultButton);
    return answer != mrNone ? answer : mrCancel;  // a Help default closes nothing
  }
  // Without a Cancel button the user can still close the window, which
  // answers Cancel.
  return b.Contains(mbNo) ? mrNo : mrCancel;
}

}  // namespace vx
