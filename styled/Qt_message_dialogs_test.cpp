/*
 * Tests the Qt message boxes through the runtime's message routines, using a shown owner window.
 * It covers placement, title, default button and check box, the time-out, each button's answer,
 * the box without buttons and the plain box. The routines block in exec, so each test schedules
 * its checks with WhenShown before calling them, and the scheduled code must end the dialog.
 */
#include "styled/Qt_message_dialogs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <functional>

#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/definitions/Wdef.h"
#include "runtime2/Dont_remind_me_dlg.h"
#include "styled/testing/Offscreen_render.h"

namespace vx {
namespace {

using namespace std::chrono_literals;

// Runs `act` on the message dialog once it is on screen; `act` must end it.
void WhenShown(std::function<void(TQtMessageDialog&)> act, int triesLeft = 200) {
  // Polls every 5 milliseconds, up to 200 more times, for the active modal widget, and acts only
  // once it is visible.
  QTimer::singleShot(5, [act, triesLeft] {
    auto* dialog = dynamic_cast<TQtMessageDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) return act(*dialog);
    if (triesLeft > 0) return WhenShown(act, triesLeft - 1);
    ADD_FAILURE() << "no message dialog appeared";
  });
}

// A shown owner window, the Qt presenter, and a read-write folder for the
// never-show markers.
class QtMessageDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 20 ms tick lets the time-out end quickly.
    SetMessagePresenter(std::make_unique<TQtMessagePresenter>(20ms));
    // mkdtemp replaces the Xs in place to make a unique folder, where the never-show markers are
    // written.
    char pattern[] = "/tmp/vx_qtdlg_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Global_user_ReadWrite_folder = FileNameToUtf16(dir_.string());
    // The owner has a known geometry so that centring can be checked.
    owner_.setGeometry(60, 40, 520, 420);
    owner_.show();
  }
  void TearDown() override {
    SetMessagePresenter(nullptr);
    Global_user_ReadWrite_folder.clear();
    // Runs the pending deleteLater of each dialog before the folder is removed and the next test
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::remove_all(dir_);
  }

  QWidget owner_;
  std::filesystem::path dir_;
};

TEST_F(QtMessageDialogTest, CentredOnItsOwnerWithTheCheckBoxBesideTheButtonsAndTheDefaultFocused) {
  // The \r must become a line break, and <b> must stay literal text.
  const std::u16string message = u"Save the word list?\rIt has 1,234 entries <b>unsaved</b>.";
  WhenShown([&](TQtMessageDialog& d) {
    // The centres are compared within a pixel because halving the sizes rounds.
    EXPECT_NEAR(d.frameGeometry().center().x(), owner_.frameGeometry().center().x(), 1);
    EXPECT_NEAR(d.frameGeometry().center().y(), owner_.frameGeometry().center().y(), 1);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("saving"));
    EXPECT_TRUE(d.Button(mbNo)->isDefault());
    EXPECT_EQ(d.focusWidget(), d.Button(mbNo));
    EXPECT_EQ(d.Button(mbOK), nullptr);

    // The check box: 150 wide at the left, its bottom on the buttons' bottom,
    // clear of the buttons, which keep to the client area.
    const QRect box = d.DontShowBox()->geometry();
    // The values 8 and 150 come from the runtime's check box placement.
    EXPECT_EQ(box.left(), 8);
    EXPECT_EQ(box.width(), 150);
    for (TMsgDlgBtn b : {mbYes, mbNo, mbHelp}) {
      EXPECT_EQ(box.bottom(), d.Button(b)->geometry().bottom());
      EXPECT_GT(d.Button(b)->geometry().left(), box.right() + 16);
      EXPECT_LE(d.Button(b)->geometry().right() + 16, d.width());
    }
    EXPECT_EQ(d.MessageLabel()->text(), QStringLiteral("Save the word list?\nIt has 1,234 entries <b>unsaved</b>."));

    const QImage picture = testing::GrabWidget(d);
    EXPECT_FALSE(testing::SavePicture(picture, "message_dialog").empty());
    const QColor background = d.palette().color(QPalette::Window);
    const QRect ink = testing::InkBounds(picture, d.MessageLabel()->geometry(), background);
    EXPECT_GT(ink.height(), d.MessageLabel()->fontMetrics().height());  // two lines of text
    EXPECT_FALSE(testing::InkBounds(picture, box, background).isEmpty());

    // Ticking the box and answering No must leave a marker named after the message in the folder.
    d.DontShowBox()->setChecked(true);
    d.Button(mbNo)->click();
  });
  bool timedOut = true;
  EXPECT_EQ(FormCentredMessageDlg(&owner_, timedOut, u"saving", message, mtConfirmation, {mbYes, mbNo, mbHelp}, 5,
                                  nullptr, mbNo, 0, true),
            mrNo);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(std::filesystem::exists(dir_ / Utf16ToUtf8(DontShowMarkerName(message))));
}

TEST_F(QtMessageDialogTest, TheTimeOutClosesTheBox) {
  bool timedOut = false;
  // Nothing is clicked here: only the time-out ends the box, which answers mrCancel and sets
  // timedOut.
  EXPECT_EQ(
      FormCentredMessageDlg(&owner_, timedOut, u"This box closes itself.", mtInformation, {mbOK}, 0, nullptr, 3, false),
      mrCancel);
  EXPECT_TRUE(timedOut);
}

TEST_F(QtMessageDialogTest, EachButtonGivesItsAnswerAndHelpKeepsTheBoxOpen) {
  const TMsgDlgButtons all = {mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                              mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,  mbClose};
  int helped = 0;
  const THelpEvent help = [&](void* sender) {
    EXPECT_NE(sender, nullptr);
    ++helped;
  };
  for (int b = 0; b < kMsgDlgBtnCount; ++b) {
    const auto button = static_cast<TMsgDlgBtn>(b);
    if (button == mbHelp) continue;
    WhenShown([&](TQtMessageDialog& d) {
      // Help runs the handler and leaves the box open, while Global_MessageHelpCtx holds the 321
      // passed in.
      d.Button(mbHelp)->click();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(Global_MessageHelpCtx, 321);
      d.Button(button)->click();
    });
    bool t = false;
    EXPECT_EQ(FormCentredMessageDlg(&owner_, t, u"Which?", mtConfirmation, all, 321, help, mbOK, 0, false),
              ModalResultOfButton(button))
        << b;
  }
  // Help is clicked once in each round, and there is one round per other button.
  EXPECT_EQ(helped, kMsgDlgBtnCount - 1);
  // Escape, or the window's close control: Cancel.
  WhenShown([](TQtMessageDialog& d) { d.close(); });
  bool t = false;
  EXPECT_EQ(FormCentredMessageDlg(&owner_, t, u"Close me", mtWarning, {mbYes, mbNo}, 0, nullptr, 0, false), mrCancel);
}

TEST_F(QtMessageDialogTest, WithoutButtonsTheCheckBoxSitsAboveTheBottom) {
  WhenShown([](TQtMessageDialog& d) {
    const QRect box = d.DontShowBox()->geometry();
    EXPECT_EQ(box.left(), 8);
    // With no buttons, the box still sits one margin above the bottom and below the message.
    EXPECT_EQ(box.bottom() + 1, d.height() - 16);
    EXPECT_GT(box.top(), d.MessageLabel()->geometry().bottom());
    testing::SavePicture(testing::GrabWidget(d), "message_dialog_no_buttons");
    d.reject();
  });
  bool t = false;
  EXPECT_EQ(FormCentredMessageDlg(&owner_, t, u"Nothing to press.", mtWarning, {}, 0, nullptr, 0, true), mrCancel);
}

TEST_F(QtMessageDialogTest, ThePlainBoxHasNoTitleCheckBoxOrTimeOut) {
  // Replaces the test's presenter with one using the default tick.
  InstallQtMessagePresenter();
  EXPECT_NE(dynamic_cast<TQtMessagePresenter*>(&MessagePresenter()), nullptr);
  WhenShown([](TQtMessageDialog& d) {
    // With no owner, the plain box has no parent and is centred on the screen.
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(d.DontShowBox(), nullptr);
    const QRect screen = d.screen()->availableGeometry();
    EXPECT_NEAR(d.frameGeometry().center().x(), screen.center().x(), 1);
    d.Button(mbOK)->click();
  });
  bool t = false;
  EXPECT_EQ(FormCentredMessageDlg(nullptr, t, u"ignored", u"Plain", mtError, {mbOK}, 0, nullptr, 1, true), mrOk);
}

}  // namespace
}  // namespace vx
