#pragma once
// The centred message box that shows every message of the suite: a modal box
// over its owner window with an optional title, an optional "Never show this
// again" check box and an optional time-out. The box itself comes from the
// installed presenter (runtime2/Message_dialogs.h).
//
// Never-show markers: ticking the check box leaves a marker file in the
// user's read-write folder (Global_user_ReadWrite_folder), named after the
// message's first 50 characters, cleaned of every character that could
// leave that folder or upset a file system. While the marker exists, every
// call with the check box and a message that begins the same way answers at
// once as if its default button had been pressed, in every later run. Only
// the marker's existence counts; it holds the date it was written.
//
// Main thread only. Failure: an error while writing a marker (EFileError) is
// passed on to the caller after the box has gone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"
#include "platform/Rect.h"
#include "runtime2/Message_dialogs.h"

namespace vx {

inline constexpr std::u16string_view _VXNeverShowThisAgain = u"Never show this again";

// Why a box went away.
enum TQuitType : uint8_t { q_ordinary_close, q_already_saved, q_timed_out };

inline constexpr int32_t kDontShowCheckBoxWidth = 150;
inline constexpr std::u16string_view kDontShowMarkerExt = u".VXDontTellMeAgain";
// How much of a message names its marker, in UTF-16 units.
inline constexpr size_t kDontShowMarkerChars = 50;

// Accompanies one box for one call: counts the time-out's ticks, closes the
// box and says why, and keeps the never-show marker. Ticks arrive through
// the box's own timer, which runs only while a time-out is set.
class VX_EXPORT TWrapper {
 public:
  // May end the box at once (QuitReason q_already_saved) when it carries the
  // check box and the message's marker exists.
  TWrapper(IMessageBox* AForm, std::u16string AnInstruction, int32_t aTimeOut, bool AWithDontShow);
  ~TWrapper();  // stops the timer
  TWrapper(const TWrapper&) = delete;
  TWrapper& operator=(const TWrapper&) = delete;

  // Ends the box for the given reason.
  void Quit(TQuitType how);
  // One tick; the tick that completes the time-out closes the box.
  void HandleTimer(void* Sender);
  // The marker file's full name; empty without a message or a read-write
  // folder.
  std::u16string Filename() const;
  bool MarkerExists() const;
  // Writes the marker when the box was ticked and the read-write folder
  // exists. Raises EFileError when the file cannot be written.
  void WriteMarker(bool ticked) const;

  TQuitType QuitReason = q_ordinary_close;
  std::u16string current_instruction;
  bool FTimer = false;  // the box's timer is running
  IMessageBox* PaiForm = nullptr;
  int32_t TimeoutSeconds = 0;  // <= 0: never
  int32_t seconds = 0;         // ticks counted so far
  bool WithDontShow = false;
};

// The marker's file name for a message (without the folder): its first 50
// UTF-16 units, cut before a split surrogate pair, cleaned, then the marker
// extension.
VX_EXPORT std::u16string DontShowMarkerName(std::u16string_view message);

// Where the check box goes, on a box laid out without it. The box grows to
// at least twice the check box's width, every button moves right by the
// check box's width + 16 (the client area grows to hold it), and the check
// box sits at left 8 with its bottom on the buttons' bottom (the last
// button's), or 16 above the client area's bottom when there is no button.
// Width and ClientWidth differ by the frame, which stays the same.
struct TDontShowLayout {
  int32_t Width = 0;
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  std::vector<TRect> Buttons;  // in the box's order
  int32_t CheckBoxHeight = 0;
  TRect CheckBox;  // set by PlaceDontShowCheckBox
};
VX_EXPORT void PlaceDontShowCheckBox(TDontShowLayout& layout);

// Shows `message` in a box over `form` and returns the answer. Without a
// form the plain box is shown: title, check box and time-out are ignored,
// and neither `timedOut` nor Global_MessageHelpCtx changes. With a form,
// Global_MessageHelpCtx becomes `helpCtx`, the Help button calls
// `helpHandler`, and `timedOut` says whether the time-out closed the box.
// A suppressed box answers its default button's AnswerOfButton.
VX_EXPORT int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view title,
                                        std::u16string_view message, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                        int32_t helpCtx, const THelpEvent& helpHandler, TMsgDlgBtn defaultButton,
                                        int32_t timeoutSeconds, bool withDontShow);
// The default button is computed from the buttons (DefaultButtonFor).
VX_EXPORT int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view title,
                                        std::u16string_view message, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                        int32_t helpCtx, const THelpEvent& helpHandler, int32_t timeoutSeconds,
                                        bool withDontShow);
// No title: the type's default title.
VX_EXPORT int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view message,
                                        TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpCtx,
                                        const THelpEvent& helpHandler, TMsgDlgBtn defaultButton, int32_t timeoutSeconds,
                                        bool withDontShow);
VX_EXPORT int32_t FormCentredMessageDlg(TOwnerForm form, bool& timedOut, std::u16string_view message,
                                        TMsgDlgType dlgType, TMsgDlgButtons buttons, int32_t helpCtx,
                                        const THelpEvent& helpHandler, int32_t timeoutSeconds, bool withDontShow);

}  // namespace vx
