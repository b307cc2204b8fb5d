/*
 * Gives forms a shared look and follows screen resolution. TFormStyler paints the form's
 * background for a TTMSStyle and offers each child widget to the registered style hooks.
 * TTMSStylableForm keeps a process-wide list of live forms and restores its controls' settings on
 * first show, saving them when destroyed. On DPI changes it resizes itself and adjusts item
 * heights and icon sizes of the controls AddAFormStyler collected, so that list stays empty unless
 * AddAFormStyler ran. A socket-notifier listener passes incoming tool messages to every live form,
 * and a style-change code makes a form re-apply the global style.
 */
#include "styled/Tmsstyleablef.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <cmath>

#include "runtime1/painting/Tms_utils.h"
#include "runtime2/Tool_image_basics.h"
#include "styled/Mytmsadvofficepageru.h"
#include "styled/Qt_canvas.h"
#include "styled/Readandsaveini.h"

namespace vx {

namespace {

// Hooks in order of registration, each with the number AddComponentStyleHook returned, which
// RemoveComponentStyleHook uses to find it.
std::vector<std::pair<int, TComponentStyleHook>>& StyleHooks() {
  static std::vector<std::pair<int, TComponentStyleHook>> hooks;
  return hooks;
}

// Forms constructed and not yet destroyed; read by LiveForms and by message delivery.
std::vector<TTMSStylableForm*>& Forms() {
  static std::vector<TTMSStylableForm*> forms;
  return forms;
}

QColor BackgroundOf(TTMSStyle style) {
  // White when the style's colour cannot be turned into a QColor.
  return QColorOf(GetABaseTMSBackgroundColour(style)).value_or(QColor(Qt::white));
}

QColor FormColour(const QWidget& form) { return form.palette().color(QPalette::Window); }

constexpr int kStandardDpi = 96;

// Rounds to the nearest integer: 800 × 1.5 gives 1200, and 29 × 0.8 = 23.2 gives 23.
int32_t RoundedTimes(int32_t n, double factor) { return static_cast<int32_t>(std::lround(n * factor)); }

// Qt's own item painting with every row of one height.
class TItemHeightDelegate : public QStyledItemDelegate {
 public:
  TItemHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  void SetHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Keeps the width Qt computes and replaces only the height.
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// A list that paints its items itself (a delegate of its own) is left to
// its own resolution correction.
void SetItemHeight(QListView& list, int height) {
  QAbstractItemDelegate* current = list.itemDelegate();
  // Three cases: our delegate just takes the new height; no delegate, or exactly
  // QStyledItemDelegate, is replaced by ours, parented to the list; any other delegate, including
  // subclasses of QStyledItemDelegate, is left alone.
  if (auto* ours = dynamic_cast<TItemHeightDelegate*>(current)) {
    ours->SetHeight(height);
  } else if (current == nullptr || current->metaObject() == &QStyledItemDelegate::staticMetaObject) {
    list.setItemDelegate(new TItemHeightDelegate(&list, height));
  } else {
    return;
  }
  // Makes the view ask for size hints again, so the new height shows.
  list.doItemsLayout();
}

}  // namespace

int AddComponentStyleHook(TComponentStyleHook hook) {
  // Numbers start at 1 and only grow, so a removed hook's number is never handed out again.
  static int last = 0;
  StyleHooks().emplace_back(++last, std::move(hook));
  return last;
}

void RemoveComponentStyleHook(int hook) {
  // Removes every entry with that number; an unknown number changes nothing.
  std::erase_if(StyleHooks(), [hook](const auto& h) { return h.first == hook; });
}

TResolutionHooks& ResolutionHooks() {
  static TResolutionHooks hooks;
  return hooks;
}

// ---- the form styler ----

void TFormStyler::SetStyle(TTMSStyle style) {
  style_ = style;
  QPalette palette = form_->palette();
  palette.setColor(QPalette::Window, BackgroundOf(style));
  // The Window colour is painted only with auto-fill on.
  form_->setAutoFillBackground(true);
  form_->setPalette(palette);
  if (!StyleHooks().empty()) {
    for (QWidget* child : form_->findChildren<QWidget*>()) {
      // For each child, hooks are tried in registration order, and the first that returns true
      // ends the search for that child.
      for (const auto& [number, hook] : StyleHooks()) {
        if (hook(child, style)) break;
      }
    }
  }
  if (OnChange) OnChange(form_);
}

// ---- the form ----

TTMSStylableForm::TTMSStylableForm(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), fComponentsToResize(std::make_unique<TMyComponentList>()) {
  setFont(QApplication::font());
  Forms().push_back(this);
}

TTMSStylableForm::~TTMSStylableForm() {
  std::erase(Forms(), this);
  // fIniName is set only in FormShow, so a form never shown saves nothing.
  if (!fIniName.empty()) SaveIni(this, fIniName);
}

const std::vector<TTMSStylableForm*>& TTMSStylableForm::LiveForms() { return Forms(); }

void TTMSStylableForm::AddAFormStyler() {
  FormStylerPAI = std::make_unique<TFormStyler>(this);
  // Styled before OnChange is set, so this first styling does not call MudancaDeEstilo.
  FormStylerPAI->SetStyle(GlobalTMSStyle);
  FormStylerPAI->OnChange = [this](QObject* sender) { MudancaDeEstilo(sender); };
  std::vector<TComponentClass> classes{
      ComponentClassOf<QCheckBox>("check box"),         ComponentClassOf<QListView>("list box"),
      ComponentClassOf<TVXAdvOfficePager>("pager"),     ComponentClassOf<QTabBar>("tab set"),
      ComponentClassOf<QFontComboBox>("font combo"),    ComponentClassOf<QMenuBar>("menu"),
      ComponentClassOf<QTableView>("draw grid"),        ComponentClassOf<QProgressBar>("progress bar"),
  };
  const auto& extra = ResolutionHooks().ExtraResizeClasses;
  // Control classes added by resolution hooks are collected along with the built-in ones.
  classes.insert(classes.end(), extra.begin(), extra.end());
  LoadAllRelevantComponentsOfForm(this, classes, fComponentsToResize.get());
}

void TTMSStylableForm::FormShow() {
  // Settings are read before styling and resolution correction, which then apply to the restored
  // controls.
  fIniName = TheIniName();
  ReadIni(this, fIniName);
  if (FormStylerPAI) FormStylerPAI->SetStyle(GlobalTMSStyle);
  CorrigeFormScreenRes();
}

void TTMSStylableForm::FormActivate() {
  if (FormStylerPAI) FormStylerPAI->SetStyle(GlobalTMSStyle);
  QPalette p = palette();
  p.setColor(QPalette::Window, BackgroundOf(GlobalTMSStyle));
  setPalette(p);
}

void TTMSStylableForm::MudancaDeEstilo(QObject*) {
  // Lets pending events run first. Returns early when both the background and the styler already
  // match the global style.
  QCoreApplication::processEvents();
  const QColor wanted = BackgroundOf(GlobalTMSStyle);
  if (FormColour(*this) == wanted && (!FormStylerPAI || FormStylerPAI->Style() == GlobalTMSStyle)) return;
  QPalette p = palette();
  p.setColor(QPalette::Window, wanted);
  setAutoFillBackground(true);
  setPalette(p);
  if (FormStylerPAI && FormStylerPAI->Style() != GlobalTMSStyle) FormStylerPAI->SetStyle(GlobalTMSStyle);
  update();
}

void TTMSStylableForm::WMBroadcastByShell(TToolMessage& message) {
  my_message_type decoded;
  MessageFromCallingProgram(message, decoded);
  // Only the style-change code is acted on; other messages are ignored.
  if (decoded.code_and_tool.code == kStyleChangedCode) MudancaDeEstilo(this);
}

void TTMSStylableForm::WMDpiChanged(int dotsPerInch, const QRect& suggested) {
  // Non-positive values are ignored. The first change is measured from 96: going to 144 gives a
  // factor of 1.5, so an 800×600 form becomes 1200×900.
  if (dotsPerInch <= 0) return;
  Win_recommended_size = suggested;
  const int from = fCurrentDpi > 0 ? fCurrentDpi : kStandardDpi;
  if (from != dotsPerInch) {
    const double factor = static_cast<double>(dotsPerInch) / from;
    resize(RoundedTimes(width(), factor), RoundedTimes(height(), factor));
  }
  fCurrentDpi = dotsPerInch;
  CorrigeFormScreenRes();
}

void TTMSStylableForm::CorrigeFormScreenRes() {
  if (parentWidget() != nullptr) setFont(parentWidget()->font());
  const int dpi = fCurrentDpi > 0 ? fCurrentDpi : logicalDpiY();
  // At 144 dpi the scale is 144 / 96 = 1.5. The image-height hook receives dpi / 5 rounded: 144
  // gives 29.
  GlobalMonitorFontScale = static_cast<float>(dpi) / kStandardDpi;
  if (ResolutionHooks().NearestImageHeight) {
    GlobalImageHeight = ResolutionHooks().NearestImageHeight(static_cast<int32_t>(std::lround(dpi / 5.0)));
  }
  // Nothing here resets the flag, so once a form leaves 96 dpi, later corrections keep readjusting
  // even back at 96.
  if (GlobalMonitorFontScale != 1.0f || dpi != kStandardDpi) needs_size_adjust = true;
  if (needs_size_adjust) ReadjustSizeRelevantComponents(GlobalImageHeight);
}

void TTMSStylableForm::ReadjustSizeRelevantComponents(int32_t imageHeight) {
  const TResolutionHooks& hooks = ResolutionHooks();
  // Rows use 0.8 of the image height: 29 gives 23.
  const int32_t itemHeight = RoundedTimes(imageHeight, 0.8);
  for (int i = 0; i < fComponentsToResize->Count(); ++i) {
    QObject* control = fComponentsToResize->Holder(i)->data.obj;
    // Shared images are set for each control; when the correction hook returns true, the built-in
    // adjustments below are skipped.
    if (hooks.SetSharedImages) hooks.SetSharedImages(control, imageHeight);
    if (hooks.CorrectForScreenResolution && hooks.CorrectForScreenResolution(control, GlobalMonitorFontScale)) {
      continue;
    }
    if (auto* list = qobject_cast<QListView*>(control)) {
      SetItemHeight(*list, itemHeight);
      if (list->parentWidget() != nullptr) list->setFont(list->parentWidget()->font());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      box->setIconSize(QSize(imageHeight, imageHeight));
    } else if (auto* grid = qobject_cast<QTableView*>(control)) {
      grid->verticalHeader()->setDefaultSectionSize(itemHeight);
    } else if (auto* pager = qobject_cast<QTabWidget*>(control)) {
      pager->setIconSize(QSize(imageHeight, imageHeight));
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
      tabs->setIconSize(QSize(imageHeight, imageHeight));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      combo->setIconSize(QSize(itemHeight, itemHeight));
    }
  }
}

void TTMSStylableForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Settings are read and the screenChanged connection is made only on the first show. The
  // connection uses the form as context, so it ends when the form is destroyed.
  if (fShownOnce) return;
  fShownOnce = true;
  FormShow();
  if (QWindow* window = windowHandle()) {
    QObject::connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
      if (screen != nullptr) WMDpiChanged(static_cast<int>(std::lround(screen->logicalDotsPerInch())), geometry());
    });
  }
}

void TTMSStylableForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only when the form becomes the active window, not when it loses focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// ---- the tool-message channel ----

namespace {

// The notifier watches the channel's descriptor and fires when a message can be read.
struct TListener {
  TToolMessageChannel channel;
  std::unique_ptr<QSocketNotifier> notifier;
};

std::unique_ptr<TListener>& Listener() {
  static std::unique_ptr<TListener> listener;
  return listener;
}

void DeliverWaitingMessages() {
  TToolMessage message;
  // Checks the listener on every turn, because a form handling a message may stop listening.
  while (Listener() && Listener()->channel.Receive(message)) {
    // A copy: a form may close while it handles the message.
    const std::vector<TTMSStylableForm*> forms = Forms();
    for (TTMSStylableForm* form : forms) {
      // Skips forms destroyed during this delivery; each form gets its own copy of the message.
      if (std::find(Forms().begin(), Forms().end(), form) == Forms().end()) continue;
      TToolMessage copy = message;
      form->WMBroadcastByShell(copy);
    }
  }
}

}  // namespace

bool StartToolMessageListening() {
  // Calling again while listening does nothing. When the channel cannot open, nothing is stored,
  // so a later call tries again.
  if (Listener()) return true;
  auto listener = std::make_unique<TListener>();
  if (!listener->channel.Open(ToolMessageFolder())) return false;
  listener->notifier = std::make_unique<QSocketNotifier>(listener->channel.Fd(), QSocketNotifier::Read);
  QObject::connect(listener->notifier.get(), &QSocketNotifier::activated, [] { DeliverWaitingMessages(); });
  Listener() = std::move(listener);
  return true;
}

void StopToolMessageListening() { Listener().reset(); }

int BroadcastStyleChange() {
  TToolMessage message;
  // The tool number goes above bit 16 and the code into the low 16 bits: tool 3 gives 3 << 16 =
  // 196608, ORed with the code.
  message.WParam = (static_cast<int64_t>(current_tool_var) << 16) | kStyleChangedCode;
  // The listener's own socket name, or empty when not listening, is passed to
  // BroadcastToolMessage, whose result is returned.
  const std::u16string own = Listener() ? Listener()->channel.SocketName() : std::u16string();
  return BroadcastToolMessage(ToolMessageFolder(), message, own);
}

}  // namespace vx
