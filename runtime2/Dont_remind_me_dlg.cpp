/*
 * Shows one message box over an owner window, with an optional time-out and an optional never-show
 * check box, or a plain box when there is no owner. FormCentredMessageDlg builds the request, gets
 * a box from the installed presenter and keeps a TWrapper beside it for the whole call. The
 * wrapper counts timer ticks through a callback bound to itself, closes the box on the last tick,
 * and checks and writes the marker file whose name DontShowMarkerName derives from the message.
 * The wrapper is built after the box so that it is destroyed first, since its destructor stops the
 * box's timer. PlaceDontShowCheckBox is separate geometry for fitting the check box beside the
 * buttons.
 */
#include "runtime2/Dont_remind_me_dlg.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/PrivateTemp.h"
#include "platform/UString.h"
#include "runtime1/files/File_utils.h"

namespace vx {

namespace {

// At most `units` UTF-16 units, one fewer when the cut would split a pair.
std::u16string_view HeadWithoutSplitPair(std::u16string_view s, size_t units) {
  // Short enough to keep whole, so a message of 50 units or fewer names its marker in full.
  if (s.size() <= units) return s;
  // A cut between a high and a low surrogate would leave half a character: with 49 'x' plus a
  // two-unit character (51 units) and units 50, s[49] is high and s[50] low, so only 49 units
  // remain; units > 0 keeps s[units - 1] in range.
  if (units > 0 && IsHighSurrogate(s[units - 1]) && IsLowSurrogate(s[units])) --units;
  return s.substr(0, units);
}

}  // namespace

// ======================= TWrapper =======================

TWrapper::TWrapper(IMessageBox* AForm, std::u16string AnInstruction, int32_t aTimeOut, bool AWithDontShow)
    : current_instruction(std::move(AnInstruction)),
      PaiForm(AForm),
      TimeoutSeconds(aTimeOut),
      WithDontShow(AWithDontShow) {
  // The tick callback captures this, so ticks run only for a positive time-out on a real box, and
  // FTimer records that Quit or the destructor must stop the timer.
  if (TimeoutSeconds > 0 && PaiForm) {
    PaiForm->StartTimer([this] { HandleTimer(PaiForm); });
    FTimer = true;
  }
  // Checked after the timer has started, so Quit stops that timer too; QuitReason then tells the
  // caller not to show the box.
  if (WithDontShow && MarkerExists()) Quit(q_already_saved);
}

TWrapper::~TWrapper() {
  // Stops a timer still running when the box closed without Quit, so no tick reaches a destroyed
  // wrapper; PaiForm must still be alive here.
  if (FTimer && PaiForm) PaiForm->StopTimer();
}

// Resets the tick count and stops the timer before closing, so no later tick can call Quit again;
// FTimer is only set with a non-null PaiForm.
void TWrapper::Quit(TQuitType how) {
  QuitReason = how;
  seconds = 0;
  if (FTimer) {
    PaiForm->StopTimer();
    FTimer = false;
  }
  if (PaiForm) PaiForm->Close();
}

void TWrapper::HandleTimer(void*) {
  // With TimeoutSeconds 5, ticks one to four only count and the fifth closes the box with
  // q_timed_out; Sender is ignored.
  ++seconds;
  if (seconds >= TimeoutSeconds) Quit(q_timed_out);
}

std::u16string TWrapper::Filename() const {
  // An empty result is treated by MarkerExists and WriteMarker as no marker.
  if (current_instruction.empty() || Global_user_ReadWrite_folder.empty()) return {};
  return IncludeTrailingPathDelimiter(Global_user_ReadWrite_folder) + DontShowMarkerName(current_instruction);
}

bool TWrapper::MarkerExists() const {
  const std::u16string name = Filename();
  return !name.empty() && FileExists(name);  // a folder is no marker
}

// Runs after the box has closed, whatever closed it, time-out included; the file holds today's
// date and CRLF in UTF-8, and a failed write, such as a folder already under that name, raises
// EFileError from here.
void TWrapper::WriteMarker(bool ticked) const {
  // Each early return leaves no marker and raises nothing: box unticked, no box, no folder set, or
  // the folder missing.
  if (!ticked || !PaiForm || Global_user_ReadWrite_folder.empty()) return;
  if (!DirectoryExists(Global_user_ReadWrite_folder)) return;
  const std::u16string name = Filename();
  // The folder was checked above, so an empty name can only come from an empty message.
  if (name.empty()) return;
  // A link planted under the marker's name is not followed.
  if (!WriteFileNoFollow(name, Utf16ToUtf8(DateToStr(Date()) + u"\r\n")))
    throw EFileError(u"Cannot create file \"" + name + u"\"");
}

std::u16string DontShowMarkerName(std::u16string_view message) {
  // The 50 units are counted on the raw message before cleaning, so a message cleaned away
  // entirely, such as "/", leaves only the extension as the name.
  return CleanedUpFilename(HeadWithoutSplitPair(message, kDontShowMarkerChars)) + std::u16string(kDontShowMarkerExt);
}

// ======================= layout =======================

void PlaceDontShowCheckBox(TDontShowLayout& layout) {
  // Taken before Width changes so the frame stays fixed: Width 250 and ClientWidth 242 give a
  // frame of 8.
  const int32_t frame = layout.Width - layout.ClientWidth;
  // In that example 2 * 150 = 300 beats 250, so Width becomes 300 and ClientWidth 292.
  layout.Width = std::max(2 * kDontShowCheckBoxWidth, layout.Width);
  layout.ClientWidth = layout.Width - frame;
  // Kept only when there are no buttons: ClientHeight 100 and height 17 give top 67, so the check
  // box spans 67 to 84.
  int32_t top = layout.ClientHeight - layout.CheckBoxHeight - 16;
  for (TRect& b : layout.Buttons) {
    const int32_t shift = kDontShowCheckBoxWidth + 16;
    b.Left += shift;
    b.Right += shift;
    // Each button moves by 166: buttons at 60..135 and 141..216 move to 226..301 and 307..382,
    // raising ClientWidth to 382 + 16 = 398.
    layout.ClientWidth = std::max(layout.ClientWidth, b.Right + 16);
    // Each button overwrites top, so the last one's bottom wins: 85 - 17 = 68.
    top = b.Bottom - layout.CheckBoxHeight;
  }
  // Width follows the grown client area: 398 + 8 = 406.
  layout.Width = layout.ClientWidth + frame;
  layout.CheckBox = {8, top, 8 + kDontShowCheckBoxWidth, top + layout.CheckBoxHeight};
}

// ======================= showing a message =======================

namespace {

TMessageBoxRequest MakeRequest(std::u16string_view title, std::u16string_view message, TMsgDlgType dlgType,
                               TMsgDlgButtons buttons, int32_t helpCtx, TMsgDlgBtn defaultButton) {
  TMessageBoxRequest r;
  r.title = title;
  r.message = message;
  r.type = dlgType;
  r.buttons = buttons;
  r.defaultButton = defaultButton;
  r.helpTopic = helpCtx;
  return r;
}

// The plain box has no title, check box or time-out. Its Help button
// publishes the box's topic only when pressed, so a call without an owner
// leaves Global_MessageHelpCtx alone until the user asks for help.
int32_t ShowPlainBox(TMessageBoxRequest request, const THelpEvent& helpHandler) {
  // Copied out because request is handed on to the presenter; the lambda keeps its own copies of
  // topic and handler.
  const int32_t topic = request.helpTopic;
  // Replaces the handler on the request, so the caller's handler runs only through this lambda,
  // after the topic is published.
  request.helpHandler = [topic, helpHandler](void* sender) {
    Global_MessageHelpCtx = topic;
    if (helpHandler) helpHandler(sender);
  };
  return MessagePresenter().PlainMessageBox(request);
}

}  // namespace

int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view title, std::u16string_view message,
                              TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpCtx,
                              const THelpEvent& helpHandler, TMsgDlgBtn defaultButton, int32_t timeoutSeconds,
                              bool withDontShow) {
  // Built with no title, check box or time-out, which is all the plain box gets.
  TMessageBoxRequest request = MakeRequest(u"", message, dlgType, buttons, helpCtx, defaultButton);
  // Without an owner, timedOut and Global_MessageHelpCtx are left untouched.
  if (!form) return ShowPlainBox(std::move(request), helpHandler);

  // Published before the box is shown, so help asked for while the box is up already sees this
  // topic.
  Global_MessageHelpCtx = helpCtx;
  request.helpHandler = helpHandler;
  request.title = title;
  request.withDontShow = withDontShow;
  // The request gets a time-out of at least 0 (-2 becomes 0) while the wrapper gets the raw value;
  // at or below 0 both mean no timer.
  request.timeoutSeconds = std::max(timeoutSeconds, 0);
  // The wrapper goes before the box, also when something below fails.
  const std::unique_ptr<IMessageBox> box = MessagePresenter().CreateBox(form, request);
  // Declared after box, so it is destroyed first on return or on an exception, stopping the timer
  // while the box still exists.
  TWrapper wrapper(box.get(), request.message, timeoutSeconds, withDontShow);
  if (wrapper.QuitReason == q_already_saved) {
    timedOut = false;
    // The box is never shown; the answer is what the default button would give.
    return AnswerOfButton(defaultButton);
  }
  const int32_t answer = box->ShowModal();
  // Read after ShowModal returns, since a tick inside the modal loop may have set q_timed_out.
  timedOut = wrapper.QuitReason == q_timed_out;
  // An EFileError thrown here still destroys the wrapper and then the box during unwinding.
  if (withDontShow) wrapper.WriteMarker(box->DontShowTicked());
  return answer;
}

int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view title, std::u16string_view message,
                              TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpCtx,
                              const THelpEvent& helpHandler, int32_t timeoutSeconds, bool withDontShow) {
  // DefaultButtonFor picks the default, e.g. Yes for Yes/No and Retry for Abort/Ignore.
  return FormCentredMessageDlg(form, timedOut, title, message, dlgType, buttons, helpCtx, helpHandler,
                               DefaultButtonFor(buttons), timeoutSeconds, withDontShow);
}

int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view message, TMsgDlgType dlgType,
                              TMsgDlgButtons buttons, int32_t helpCtx, const THelpEvent& helpHandler,
                              TMsgDlgBtn defaultButton, int32_t timeoutSeconds, bool withDontShow) {
  // An empty title lets the box show its type's default title.
  return FormCentredMessageDlg(form, timedOut, u"", message, dlgType, buttons, helpCtx, helpHandler, defaultButton,
                               timeoutSeconds, withDontShow);
}

int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view message, TMsgDlgType dlgType,
                              TMsgDlgButtons buttons, int32_t helpCtx, const THelpEvent& helpHandler,
                              int32_t timeoutSeconds, bool withDontShow) {
  // Both defaults at once: no title and a computed default button.
  return FormCentredMessageDlg(form, timedOut, u"", message, dlgType, buttons, helpCtx, helpHandler,
                               DefaultButtonFor(buttons), timeoutSeconds, withDontShow);
}

}  // namespace vx
