#pragma once
// TTMSStylableForm, the base of the tools' windows: it wears the suite's
// current style (GlobalTMSStyle), follows the style changes that the
// controller tool broadcasts, adapts its controls to the screen's
// resolution, restores its controls' state when first shown and saves it
// when destroyed (Readandsaveini), in the file that TheIniName names.
//
// Style: the form styler (TFormStyler) paints the form's background in the
// style's base colour, which Qt hands on to every child that has no palette
// of its own; component style hooks give styled components (list boxes,
// colour combos) the style too.
//
// Tool messages reach forms through one channel per process
// (StartToolMessageListening); message 1256 with code 703 means "the style
// changed": every form then takes GlobalTMSStyle again.
//
// Resolution: CorrigeFormScreenRes sets GlobalMonitorFontScale from the
// form's logical dots per inch (96 = 1.0) and GlobalImageHeight from the
// resolution hooks, and from then on resizes the controls listed in
// ComponentsToResize. GUI thread only.
#include <QtCore/QRect>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ToolMessages.h"
#include "runtime1/painting/Mytmsstylebase.h"
#include "styled/Components_and_controlsu_base.h"

namespace vx {

// The message code that announces a change of the suite's style.
inline constexpr uint16_t kStyleChangedCode = 703;

// Gives a component the style; true when the hook knows the component.
using TComponentStyleHook = std::function<bool(QWidget* component, TTMSStyle style)>;
// Adds a hook that every form styler asks about every control it styles;
// the number returned removes it again.
VX_EXPORT int AddComponentStyleHook(TComponentStyleHook hook);
VX_EXPORT void RemoveComponentStyleHook(int hook);

// How forms adapt to a resolution where that rests on other units: the
// image height nearest a pixel count, giving a control the shared images of
// a height, a control's own correction for a scale (true when it has one),
// and further classes that must adapt. Each may be left empty.
struct TResolutionHooks {
  std::function<int32_t(int32_t pixels)> NearestImageHeight;
  std::function<void(QObject* control, int32_t imageHeight)> SetSharedImages;
  std::function<bool(QObject* control, float scale)> CorrectForScreenResolution;
  std::vector<TComponentClass> ExtraResizeClasses;
};
VX_EXPORT TResolutionHooks& ResolutionHooks();

class VX_EXPORT TFormStyler {
 public:
  explicit TFormStyler(QWidget* form) : form_(form) {}
  TTMSStyle Style() const { return style_; }
  // Paints the form in the style and hands the style to every styled control.
  void SetStyle(TTMSStyle style);
  // Called after each change of style.
  std::function<void(QObject* sender)> OnChange;

 private:
  QWidget* form_;
  TTMSStyle style_ = tms_white;
};

class VX_EXPORT TTMSStylableForm : public QWidget {
 public:
  // FormCreate: the application's font, no size adjustment yet, an empty
  // resize list and no styler.
  explicit TTMSStylableForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  // Saves the controls into the file named when the form was shown.
  ~TTMSStylableForm() override;

  QRect Win_recommended_size;
  bool needs_size_adjust = false;
  TMyComponentList* ComponentsToResize() const { return fComponentsToResize.get(); }
  TFormStyler* GetFormStyler() const { return FormStylerPAI.get(); }

  // Gives the form a styler in GlobalTMSStyle and lists its controls that
  // must adapt to the resolution.
  void AddAFormStyler();
  // Restores the controls, takes the style, adapts to the resolution.
  void FormShow();
  // Takes the style and its background colour.
  void FormActivate();
  // Follows a new style: when the form's colour is not the style's, sets it,
  // gives the styler the style and repaints.
  void MudancaDeEstilo(QObject* sender);
  // A tool message; code 703 makes the form follow GlobalTMSStyle.
  void WMBroadcastByShell(TToolMessage& message);
  // The screen's resolution changed to `dotsPerInch`; `suggested` is the
  // rectangle the system proposes. Rescales the form and its controls.
  void WMDpiChanged(int dotsPerInch, const QRect& suggested);
  void CorrigeFormScreenRes();
  void ReadjustSizeRelevantComponents(int32_t imageHeight);

  // The form's settings file; empty (nothing read or written) unless a
  // form class names one.
  virtual std::u16string TheIniName() const { return {}; }

  // The forms alive now, in order of creation.
  static const std::vector<TTMSStylableForm*>& LiveForms();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<TMyComponentList> fComponentsToResize;
  std::unique_ptr<TFormStyler> FormStylerPAI;
  std::u16string fIniName;  // kept at show: no virtual call can reach the class in the destructor
  int fCurrentDpi = 0;
  bool fShownOnce = false;
};

// Opens this process's end of the tool-message channel (ToolMessageFolder)
// and hands every message that arrives to every live form. False when the
// channel cannot be opened; true when it is open already.
VX_EXPORT bool StartToolMessageListening();
VX_EXPORT void StopToolMessageListening();
// Tells every other tool of the suite that the style changed.
VX_EXPORT int BroadcastStyleChange();

}  // namespace vx
