/*
 * Builds the runtime's message boxes as fixed-size Qt dialogs. The constructor lays out the icon,
 * the plain-text message, the requested buttons and, if asked, the never-show check box. Each
 * button except Help ends the dialog's event loop with its modal result, while Escape or closing
 * gives mrCancel. TQtBox wraps a heap dialog as the runtime's IMessageBox, centring it before exec
 * and relaying the timer. The presenter makes such boxes for an owner, or a stack dialog with no
 * owner for the plain box.
 */
#include "styled/Qt_message_dialogs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime2/Dont_remind_me_dlg.h"
#include "styled/Qt_canvas.h"

namespace vx {

namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
// The text starts to the right of the icon: 16 + 32 + 16 = 64.
constexpr int kTextLeft = kMargin + kIconSize + kMargin;
constexpr int kTextWidthLimit = 420;
constexpr int kButtonMinWidth = 75;
constexpr int kButtonGap = 6;

// Types without a case of their own get the information icon.
QStyle::StandardPixmap IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

// A box built by the Qt presenter; the dialog goes when the box does, unless
// its owner took it with it first.
class TQtBox : public IMessageBox {
 public:
  explicit TQtBox(TQtMessageDialog* dialog) : fDialog(dialog) {}
  ~TQtBox() override {
    // Deletion is deferred until control is back in the event loop.
    if (fDialog) fDialog->deleteLater();
  }
  int32_t ShowModal() override {
    // A box whose dialog is gone answers Cancel.
    if (!fDialog) return mrCancel;
    fDialog->CentreOnOwner();
    return fDialog->exec();
  }
  void Close() override {
    // done makes a running exec return mrCancel.
    if (fDialog && fDialog->isVisible()) fDialog->done(mrCancel);
  }
  void StartTimer(std::function<void()> onTick) override {
    if (fDialog) fDialog->StartTimer(std::move(onTick));
  }
  void StopTimer() override {
    if (fDialog) fDialog->StopTimer();
  }
  bool DontShowTicked() const override {
    return fDialog && fDialog->DontShowBox() && fDialog->DontShowBox()->isChecked();
  }

 private:
  // A QPointer turns null when the dialog is destroyed elsewhere, for example with its owner,
  // which is why every method checks it.
  QPointer<TQtMessageDialog> fDialog;
};

}  // namespace

TQtMessageDialog::TQtMessageDialog(QWidget* owner, const TMessageBoxRequest& request, std::chrono::milliseconds tick)
    : QDialog(owner) {
  setModal(true);
  // An empty title falls back to the type's standard title.
  setWindowTitle(QStringOf(request.title.empty() ? DlgTypeTitle(request.type) : std::u16string_view(request.title)));
  fTimer = new QTimer(this);
  fTimer->setInterval(tick);
  connect(fTimer, &QTimer::timeout, this, [this] {
    // The callback is called through a copy because a tick that calls StopTimer resets fOnTick;
    // the copy keeps the running function alive.
    if (!fOnTick) return;
    const std::function<void()> tick = fOnTick;  // the tick may stop the timer
    tick();
  });
  LayOut(request);
}

void TQtMessageDialog::AddButton(TMsgDlgBtn button, const TMessageBoxRequest& request) {
  auto* b = new QPushButton(QStringOf(ButtonCaption(button)), this);
  // Focus alone makes no button the default, so only the requested default reacts to Enter.
  b->setAutoDefault(false);
  fButtons[button] = b;
  if (button == mbHelp) {
    // Help answers nothing: the box stays.
    const THelpEvent help = request.helpHandler;
    // The handler is captured by value and receives the Help button as sender.
    connect(b, &QPushButton::clicked, this, [b, help] {
      if (help) help(b);
    });
  } else {
    const int32_t answer = ModalResultOfButton(button);
    connect(b, &QPushButton::clicked, this, [this, answer] { done(answer); });
  }
}

// Icon at the left, the text beside it, the buttons centred in a row below,
// then the check box placed by the runtime's rule. Fixed size.
void TQtMessageDialog::LayOut(const TMessageBoxRequest& request) {
  fIcon = new QLabel(this);
  fIcon->setPixmap(style()->standardIcon(IconOf(request.type)).pixmap(kIconSize, kIconSize));
  fIcon->setGeometry(kMargin, kMargin, kIconSize, kIconSize);

  QString text = QStringOf(request.message);
  // A carriage return starts a new line, just as a newline does.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  fText = new QLabel(this);
  fText->setTextFormat(Qt::PlainText);  // a message is never markup
  fText->setWordWrap(true);
  fText->setText(text);
  // Measured wrapped at 420 pixels in a practically unbounded height, so the label is tall enough
  // for every line.
  const QRect textBounds =
      fText->fontMetrics().boundingRect(QRect(0, 0, kTextWidthLimit, 1 << 20), Qt::TextWordWrap, text);
  fText->setGeometry(kTextLeft, kMargin, textBounds.width() + 2, textBounds.height());

  // Buttons are created in the enum's order, and fButtons keeps that order for the row.
  for (int b = 0; b < kMsgDlgBtnCount; ++b)
    if (request.buttons.Contains(static_cast<TMsgDlgBtn>(b))) AddButton(static_cast<TMsgDlgBtn>(b), request);

  // The button row keeps its height when there is no button, so that the
  // check box never covers the text.
  const int buttonHeight = QPushButton().sizeHint().height();
  // The row starts one margin below whichever is lower, icon or text. A one-line text of height 16
  // ends at row 31, so the icon's 48 wins and the row starts at 64.
  const int buttonTop = std::max(kMargin + kIconSize, fText->geometry().bottom() + 1) + kMargin;
  std::vector<QPushButton*> row;
  int rowWidth = 0;
  for (QPushButton* b : fButtons) {
    if (!b) continue;
    b->resize(std::max(kButtonMinWidth, b->sizeHint().width()), buttonHeight);
    // For example, three 75-pixel buttons make 75 * 3 + 2 * 6 = 237.
    rowWidth += (row.empty() ? 0 : kButtonGap) + b->width();
    row.push_back(b);
  }
  int clientWidth = std::max(fText->geometry().right() + 1 + kMargin, rowWidth + 2 * kMargin);
  const int clientHeight = buttonTop + buttonHeight + kMargin;
  // The row is centred in a width that fits both the text and the row with their margins.
  int left = (clientWidth - rowWidth) / 2;
  for (QPushButton* b : row) {
    b->move(left, buttonTop);
    left += b->width() + kButtonGap;
  }

  if (request.withDontShow) {
    fDontShow = new QCheckBox(QStringOf(_VXNeverShowThisAgain), this);
    TDontShowLayout layout;
    layout.Width = layout.ClientWidth = clientWidth;
    layout.ClientHeight = clientHeight;
    for (QPushButton* b : row) layout.Buttons.push_back(ToTRect(b->geometry()));
    layout.CheckBoxHeight = fDontShow->sizeHint().height();
    // The placement may move the buttons and widen the client area; both are copied back, and the
    // height stays as computed.
    PlaceDontShowCheckBox(layout);
    for (size_t i = 0; i < row.size(); ++i) row[i]->setGeometry(ToQRect(layout.Buttons[i]));
    fDontShow->setGeometry(ToQRect(layout.CheckBox));
    clientWidth = layout.ClientWidth;
  }
  setFixedSize(clientWidth, clientHeight);

  // A default button that is not in the box has a null entry, and then no button is made default.
  if (QPushButton* def = fButtons[request.defaultButton]) {
    def->setDefault(true);
    def->setFocus();
  }
}

void TQtMessageDialog::CentreOnOwner() {
  const QWidget* owner = parentWidget();
  QScreen* screen = owner ? owner->screen() : this->screen();
  // The area is the screen when there is no owner, the owner's frame for a window, and otherwise
  // the owner widget's rectangle in global coordinates.
  const QRect area = !owner              ? screen->availableGeometry()
                     : owner->isWindow() ? owner->frameGeometry()
                                         : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
  winId();  // the native window knows its frame, which is centred too
  const QSize size = frameGeometry().size();
  QPoint topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
  // Kept on the screen, when it fits.
  const QRect room = screen->availableGeometry();
  // The upper bound never drops below the lower one, as std::clamp needs, so an oversized dialog
  // sits at the left or top. On a screen from 0 to 1919, a 400-wide dialog stays between 0 and
  // 1520.
  topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
  topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
  move(topLeft);
}

void TQtMessageDialog::StartTimer(std::function<void()> onTick) {
  fOnTick = std::move(onTick);
  fTimer->start();
}

void TQtMessageDialog::StopTimer() {
  fTimer->stop();
  // The callback is dropped as well, so a timeout already queued does nothing.
  fOnTick = nullptr;
}

// QDialog's own reject would answer 0, but the runtime expects mrCancel.
void TQtMessageDialog::reject() { done(mrCancel); }

std::unique_ptr<IMessageBox> TQtMessagePresenter::CreateBox(TOwnerForm owner, const TMessageBoxRequest& request) {
  // The owner is taken to be a QWidget*, and from here the box holds the dialog.
  return std::make_unique<TQtBox>(new TQtMessageDialog(static_cast<QWidget*>(owner), request, fTick));
}

int32_t TQtMessagePresenter::PlainMessageBox(const TMessageBoxRequest& request) {
  // With no owner, CentreOnOwner centres the dialog on the screen.
  TQtMessageDialog dialog(nullptr, request, fTick);
  dialog.CentreOnOwner();
  return dialog.exec();
}

void InstallQtMessagePresenter() { SetMessagePresenter(std::make_unique<TQtMessagePresenter>()); }

}  // namespace vx
