/*
 * Checks the centred message box against a recording presenter, which logs each request, answers
 * as told and can tick the check box or the timer, and against the headless presenter with a sleep
 * that only counts. Each test gets a fresh temporary folder as the read-write folder, so markers
 * written or planted by one test never reach another. The cases cover the plain box without an
 * owner, titles and computed defaults, writing, sharing and honouring markers, marker-name
 * cleaning, the check-box layout, time-outs and logging.
 */
#include "runtime2/Dont_remind_me_dlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/UString.h"
#include "runtime1/files/Logging_utilities.h"
#include "runtime2/Message_test_support.h"

namespace vx {
namespace {

// A recording presenter and a fresh read-write folder for the markers.
class CentredDlgTest : public RecordingPresenterTest {
 protected:
  void SetUp() override {
    RecordingPresenterTest::SetUp();
    // mkdtemp replaces the six X's in place and creates the folder, so pattern then holds its
    // path; null means no folder was made.
    char pattern[] = "/tmp/vx_dlg_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    folder_ = FileNameToUtf16(dir_.string());
    // Points the code under test at this folder, so markers land here.
    Global_user_ReadWrite_folder = folder_;
  }
  void TearDown() override {
    RecordingPresenterTest::TearDown();
    // Runs after the base teardown and clears any markers, including a folder planted under a
    // marker's name.
    std::filesystem::remove_all(dir_);
  }

  // A confirmation with Yes (default), No and the check box.
  int32_t AskWithBox(std::u16string_view message, bool& timedOut) {
    // Timeout 0 means no timer, and Yes is computed as default from Yes and No, so a suppressed
    // call answers mrYes.
    return FormCentredMessageDlg(owner_, timedOut, message, mtConfirmation, {mbYes, mbNo}, 0, nullptr, 0, true);
  }
  std::filesystem::path MarkerPath(std::u16string_view message) const {
    return dir_ / Utf16ToUtf8(DontShowMarkerName(message));
  }
  // The content does not matter; only the marker's existence suppresses the box.
  void PlantMarker(std::u16string_view message) const { std::ofstream(MarkerPath(message)) << "x"; }

  std::filesystem::path dir_;
  std::u16string folder_;
};

TEST_F(CentredDlgTest, WithoutAnOwnerThePlainBoxIgnoresTitleCheckBoxAndTimeOut) {
  // Preset values the plain path must leave alone: 5 for the help topic and true for timedOut.
  Global_MessageHelpCtx = 5;
  bool timedOut = true;
  int helped = 0;
  rec_->answer = mrNo;
  EXPECT_EQ(
      FormCentredMessageDlg(
          nullptr, timedOut, u"T", u"m", mtWarning, {mbYes, mbNo, mbHelp}, 77, [&](void*) { ++helped; }, mbNo, 5, true),
      mrNo);
  ASSERT_EQ(rec_->shown.size(), 1u);
  const TMessageBoxRequest& r = Last().request;
  // The owner-less path: title, check box and time-out are dropped although "T", true and 5 were
  // passed.
  EXPECT_TRUE(Last().plain);
  EXPECT_EQ(r.title, u"");
  EXPECT_FALSE(r.withDontShow);
  EXPECT_EQ(r.timeoutSeconds, 0);
  EXPECT_EQ(r.defaultButton, mbNo);
  EXPECT_EQ(r.helpTopic, 77);
  EXPECT_TRUE(timedOut);
  EXPECT_EQ(Global_MessageHelpCtx, 5);
  // No box object is created on the plain path, so no wrapper or timer exists.
  EXPECT_EQ(rec_->boxesCreated, 0);
  // Its Help button publishes the topic when pressed.
  r.helpHandler(nullptr);
  EXPECT_EQ(Global_MessageHelpCtx, 77);
  // The caller's handler ran once, after the topic was set.
  EXPECT_EQ(helped, 1);
}

TEST_F(CentredDlgTest, AnOwnedBoxGetsTitleTopicAndHelpHandler) {
  int helped = 0;
  rec_->answer = mrRetry;
  // Runs while the box is modal, so it sees the help topic already published and presses Help from
  // inside the box.
  rec_->whileShown = [&](IMessageBox&, const TMessageBoxRequest& r) {
    EXPECT_EQ(Global_MessageHelpCtx, 1234);
    r.helpHandler(nullptr);
  };
  bool timedOut = true;
  EXPECT_EQ(FormCentredMessageDlg(
                owner_, timedOut, u"Title", u"line 1\rline 2", mtError, {mbAbort, mbRetry}, 1234,
                [&](void*) { ++helped; }, mbAbort, 0, false),
            mrRetry);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(Last().owner, owner_);
  EXPECT_EQ(Last().request.title, u"Title");
  EXPECT_EQ(Last().request.message, u"line 1\rline 2");
  EXPECT_EQ(Last().request.type, mtError);
  EXPECT_EQ(Last().request.defaultButton, mbAbort);
  // Timeout 0 never starts the timer.
  EXPECT_FALSE(Last().timerRunning);
  // The box was freed before the call returned.
  EXPECT_EQ(rec_->boxesDestroyed, 1);
}

TEST_F(CentredDlgTest, OverloadsComputeTheDefaultAndDropTheTitle) {
  // Each button set with the default DefaultButtonFor gives it; Abort and Ignore give Retry, a
  // button not in the set.
  const struct {
    TMsgDlgButtons buttons;
    TMsgDlgBtn computed;
  } cases[] = {
      {{mbOK, mbCancel}, mbOK}, {{mbYes, mbNo, mbOK}, mbOK}, {{mbYes, mbNo}, mbYes}, {{mbAbort, mbIgnore}, mbRetry}};
  bool t = false;
  for (const auto& c : cases) {
    FormCentredMessageDlg(owner_, t, u"T", u"m", mtWarning, c.buttons, 0, nullptr, 0, false);
    EXPECT_EQ(Last().request.defaultButton, c.computed);
    EXPECT_EQ(Last().request.title, u"T");
    FormCentredMessageDlg(owner_, t, u"m", mtWarning, c.buttons, 0, nullptr, 0, false);
    EXPECT_EQ(Last().request.defaultButton, c.computed);
    EXPECT_EQ(Last().request.title, u"");
    // An explicit default wins even when, like mbNoToAll here, it is not among the buttons.
    FormCentredMessageDlg(owner_, t, u"m", mtWarning, c.buttons, 0, nullptr, mbNoToAll, 0, false);
    EXPECT_EQ(Last().request.defaultButton, mbNoToAll);
  }
}

TEST_F(CentredDlgTest, TickedBoxLeavesADatedMarkerThatSuppressesLaterBoxes) {
  rec_->ticksDontShow = true;
  rec_->answer = mrNo;
  bool timedOut = false;
  // The recorder ticks the check box and answers No, so the marker is written with today's date
  // and CRLF.
  EXPECT_EQ(AskWithBox(u"Delete the backups?", timedOut), mrNo);
  std::ifstream in(MarkerPath(u"Delete the backups?"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Utf16ToUtf8(DateToStr(Date())) + "\r\n");

  timedOut = true;
  rec_->answer = mrNo;
  EXPECT_EQ(AskWithBox(u"Delete the backups?", timedOut), mrYes);  // the default's answer, unseen
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(rec_->shown.size(), 1u);
  // The suppressed call still created a box and destroyed it, without showing it.
  EXPECT_EQ(rec_->boxesDestroyed, rec_->boxesCreated);

  // Without the check box the same message is shown.
  FormCentredMessageDlg(owner_, timedOut, u"Delete the backups?", mtConfirmation, {mbYes, mbNo}, 0, nullptr, 0, false);
  EXPECT_EQ(rec_->shown.size(), 2u);
}

TEST_F(CentredDlgTest, MessagesSharingTheirFirstFiftyCharactersShareAMarker) {
  // Exactly the 50 units that name the marker.
  const std::u16string head(50, u'm');
  rec_->ticksDontShow = true;
  bool t = false;
  AskWithBox(head + u" first", t);
  AskWithBox(head + u" second", t);
  // The second message differs only after unit 50, so it shares the first one's marker and is not
  // shown.
  EXPECT_EQ(rec_->shown.size(), 1u);
  // 49 'm' then 'x' changes the 50th unit, so the name differs and the box is shown.
  AskWithBox(head.substr(1) + u"x second", t);
  EXPECT_EQ(rec_->shown.size(), 2u);
}

TEST_F(CentredDlgTest, NoMarkerWithoutATickOrAWritableFolder) {
  bool t = false;
  AskWithBox(u"unticked", t);
  EXPECT_FALSE(std::filesystem::exists(MarkerPath(u"unticked")));

  rec_->ticksDontShow = true;
  // A missing subfolder makes WriteMarker return at its directory check, so the second call is
  // shown as well.
  Global_user_ReadWrite_folder = folder_ + u"/missing";
  AskWithBox(u"no folder", t);
  AskWithBox(u"no folder", t);
  // An empty folder gives an empty Filename, so nothing is found or written.
  Global_user_ReadWrite_folder.clear();
  AskWithBox(u"no folder", t);
  // All four calls were shown: one unticked and three without a usable folder.
  EXPECT_EQ(rec_->shown.size(), 4u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(CentredDlgTest, TheMarkerIsWrittenAlsoAfterATimeOut) {
  rec_->ticksDontShow = true;
  // Three ticks inside the modal loop meet the three-second time-out, so the third closes the box
  // with q_timed_out.
  rec_->ticksWhileShown = 3;
  bool timedOut = false;
  EXPECT_EQ(FormCentredMessageDlg(owner_, timedOut, u"slow", mtInformation, {mbOK}, 0, nullptr, 3, true), mrCancel);
  EXPECT_TRUE(timedOut);
  // The marker is written after ShowModal whatever closed the box.
  EXPECT_TRUE(std::filesystem::exists(MarkerPath(u"slow")));
}

TEST_F(CentredDlgTest, ASuppressedBoxAnswersWhatItsDefaultButtonGives) {
  const struct {
    TMsgDlgBtn button;
    int32_t answer;
  } cases[] = {{mbYes, 6},    {mbAll, 6},   {mbYesToAll, 6}, {mbNo, 7},     {mbNoToAll, 7}, {mbOK, 1},
               {mbCancel, 2}, {mbAbort, 3}, {mbRetry, 4},    {mbIgnore, 5}, {mbHelp, 9},    {mbClose, 8}};
  // One planted marker suppresses every case below, since each uses the same message.
  PlantMarker(u"seen before");
  for (const auto& c : cases) {
    bool timedOut = true;
    // Each button is both the only button and the default, so the answer is AnswerOfButton of it.
    EXPECT_EQ(FormCentredMessageDlg(owner_, timedOut, u"seen before", mtInformation, {c.button}, 0, nullptr, c.button,
                                    0, true),
              c.answer)
        << int(c.button);
    // Preset true, so this shows that the suppressed path writes false.
    EXPECT_FALSE(timedOut);
  }
  EXPECT_TRUE(rec_->shown.empty());
}

TEST_F(CentredDlgTest, MarkerNamesStayInTheFolder) {
  const std::u16string clef = u"\U0001D11E";  // two UTF-16 units
  const struct {
    std::u16string message;
    std::u16string name;
  } cases[] = {
      {u"Plain text.", u"Plain text..VXDontTellMeAgain"},
      {u"dir/sub\\name", u"name.VXDontTellMeAgain"},
      {u"../../etc/passwd", u"passwd.VXDontTellMeAgain"},
      {u"..", u"...VXDontTellMeAgain"},
      {u"/", u".VXDontTellMeAgain"},
      {std::u16string(u"a\0b\r\nc:d?*<e>|\"f", 16), u"abcdef.VXDontTellMeAgain"},
      {std::u16string(60, u'x'), std::u16string(50, u'x') + u".VXDontTellMeAgain"},
      {std::u16string(48, u'x') + clef + u"y", std::u16string(48, u'x') + clef + u".VXDontTellMeAgain"},
      // The 50th unit would be the first half of a pair: the pair goes.
      {std::u16string(49, u'x') + clef, std::u16string(49, u'x') + u".VXDontTellMeAgain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DontShowMarkerName(c.message), c.name) << Utf16ToUtf8(c.message);
    // A null form starts no timer and closes nothing, so the wrapper only serves Filename; every
    // name, even from "../../etc/passwd", sits directly in folder_.
    TWrapper w(nullptr, c.message, 0, true);
    EXPECT_EQ(ExtractFilePath(w.Filename()), folder_ + u"/");
  }
  TWrapper unnamed(nullptr, u"", 0, true);
  // An empty message gives no file name at all.
  EXPECT_EQ(unnamed.Filename(), u"");
}

TEST_F(CentredDlgTest, AFailedMarkerWriteReachesTheCallerAfterTheBoxHasGone) {
  std::filesystem::create_directory(MarkerPath(u"blocked"));  // a folder under the marker's name
  rec_->ticksDontShow = true;
  bool t = false;
  // A folder is no marker, so the box is shown; the tick then makes WriteMarker fail on the
  // occupied name.
  EXPECT_THROW(AskWithBox(u"blocked", t), EFileError);
  // The box was freed during unwinding, before the exception reached here.
  EXPECT_EQ(rec_->boxesDestroyed, 1);
}

TEST(DontShowLayout, CheckBoxBesideTheButtonsOrAboveTheBottom) {
  TDontShowLayout withButtons;
  // Frame 8; Width grows to 300 (ClientWidth 292), each button moves by 150 + 16 = 166, and
  // ClientWidth ends at 382 + 16 = 398.
  withButtons.Width = 250;
  withButtons.ClientWidth = 242;
  withButtons.ClientHeight = 100;
  withButtons.Buttons = {{60, 60, 135, 85}, {141, 60, 216, 85}};
  withButtons.CheckBoxHeight = 17;
  PlaceDontShowCheckBox(withButtons);
  EXPECT_EQ(withButtons.Buttons[0], (TRect{226, 60, 301, 85}));
  EXPECT_EQ(withButtons.Buttons[1], (TRect{307, 60, 382, 85}));
  EXPECT_EQ(withButtons.ClientWidth, 398);
  EXPECT_EQ(withButtons.Width, 406);
  // The top is the last button's bottom 85 minus the height 17.
  EXPECT_EQ(withButtons.CheckBox, (TRect{8, 68, 158, 85}));

  TDontShowLayout bare;
  // Frame 0; with no buttons the check box sits 16 above the client bottom: 100 - 17 - 16 = 67.
  bare.Width = bare.ClientWidth = 120;
  bare.ClientHeight = 100;
  bare.CheckBoxHeight = 17;
  PlaceDontShowCheckBox(bare);
  EXPECT_EQ(bare.Width, 300);  // twice the check box
  EXPECT_EQ(bare.CheckBox, (TRect{8, 67, 158, 84}));
}

// ---- the headless presenter, with a clock that only counts ----

class HeadlessDlgTest : public CentredDlgTest {
 protected:
  void Install(int32_t answerAfterSeconds) {
    THeadlessMessagePresenter::TOptions options;
    options.answerAfterSeconds = answerAfterSeconds;
    // The sleep only adds up the time asked for, so time-outs end at once and slept_ shows how
    // long a real run would wait.
    options.sleep = [this](std::chrono::milliseconds ms) { slept_ += ms; };
    SetMessagePresenter(std::make_unique<THeadlessMessagePresenter>(options));
  }
  int32_t Ask(TMsgDlgType type, TMsgDlgButtons buttons, int32_t timeout, bool& timedOut) {
    // No check box; the default comes from DefaultButtonFor.
    return FormCentredMessageDlg(owner_, timedOut, u"m", type, buttons, 0, nullptr, timeout, false);
  }
  std::chrono::milliseconds slept_{0};
};

TEST_F(HeadlessDlgTest, AnswersTheDefaultOrTheSafeChoiceAtOnce) {
  // Answering after 0 seconds means no box sleeps.
  Install(0);
  const struct {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    TMsgDlgBtn def;
    int32_t answer;
  } cases[] = {
      {mtInformation, {mbOK, mbHelp}, mbOK, mrOk},
      {mtWarning, {mbAbort, mbRetry, mbIgnore}, mbIgnore, mrIgnore},
      {mtError, {mbOK, mbAll}, mbAll, mrAll},
      {mtConfirmation, {mbYes, mbNo}, mbYes, mrNo},
      {mtWarning, {mbYes, mbCancel}, mbYes, mrCancel},
      {mtConfirmation, {mbOK, mbHelp}, mbOK, mrCancel},  // a question without No: closed
      {mtConfirmation, {mbCancel, mbYesToAll}, mbYesToAll, mrCancel},
  };
  // A confirmation or a box with Cancel gets No when offered, else Cancel; the others get their
  // default.
  for (const auto& c : cases) {
    bool t = true;
    EXPECT_EQ(FormCentredMessageDlg(owner_, t, u"m", c.type, c.buttons, 0, nullptr, c.def, 0, false), c.answer);
    EXPECT_FALSE(t);
    // The owner-less plain box gets the same answer from the headless presenter.
    EXPECT_EQ(FormCentredMessageDlg(nullptr, t, u"m", c.type, c.buttons, 0, nullptr, c.def, 0, false), c.answer);
  }
  EXPECT_EQ(slept_.count(), 0);
}

TEST_F(HeadlessDlgTest, TimeOutsCloseTheBoxOnTheirLastTick) {
  const struct {
    int32_t answerAfter;
    int32_t timeout;
    int32_t answer;
    bool timedOut;
    int64_t sleptMs;
  } cases[] = {
      {-1, 5, mrCancel, true, 5000},                           // nobody answers
      {5, 5, mrCancel, true, 5000},                            // the box closes on the tick the user would answer on
      {3, 5, mrOk, false, 3000},     {-1, 0, mrOk, false, 0},  // no timer: answered at once
      {-1, -2, mrOk, false, 0},
  };
  for (const auto& c : cases) {
    Install(c.answerAfter);
    slept_ = {};
    // Preset to the opposite of the expected value, so the check proves it was written.
    bool timedOut = !c.timedOut;
    EXPECT_EQ(Ask(mtInformation, {mbOK}, c.timeout, timedOut), c.answer) << c.answerAfter << " " << c.timeout;
    EXPECT_EQ(timedOut, c.timedOut);
    // Slept time is whole seconds: a 5-second time-out makes 5000 ms, and an answer after 3
    // seconds stops at 3000.
    EXPECT_EQ(slept_.count(), c.sleptMs);
  }
}

TEST_F(HeadlessDlgTest, HonoursMarkersWithoutWaiting) {
  Install(-1);
  PlantMarker(u"m");
  bool timedOut = true;
  // Answering after -1 with a 10-second time-out would wait, but the planted marker answers Yes
  // before any timer tick.
  EXPECT_EQ(FormCentredMessageDlg(owner_, timedOut, u"m", mtConfirmation, {mbYes, mbNo}, 0, nullptr, 10, true), mrYes);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(slept_.count(), 0);
}

TEST_F(HeadlessDlgTest, LogsEachBoxWhenLoggingIsOn) {
  Install(-1);
  std::vector<std::u16string> lines;
  SetLogFilename(folder_ + u"/log.txt");
  SetLogWrittenHook([&](const std::u16string& composed) { lines.push_back(composed); });
  bool t = false;
  // Not logged, since keeping_log is still false.
  FormCentredMessageDlg(owner_, t, u"Save it?\rNow", mtConfirmation, {mbYes, mbNo}, 0, nullptr, 0, false);
  keeping_log = true;
  FormCentredMessageDlg(owner_, t, u"Save it?\rNow", mtConfirmation, {mbYes, mbNo}, 0, nullptr, 0, false);
  // A 2-second time-out with nobody answering logs Cancel with "(timed out)".
  FormCentredMessageDlg(owner_, t, u"gone", mtInformation, {mbOK}, 0, nullptr, 2, false);
  // The plain box is logged too, without its title.
  FormCentredMessageDlg(nullptr, t, u"T", u"plain", mtWarning, {mbOK}, 0, nullptr, 0, false);
  keeping_log = false;
  // Hook and log file are reset so that later tests do not log.
  SetLogWrittenHook(nullptr);
  SetLogFilename(u"");
  const std::u16string tag = ToolLogTag(current_tool_var);
  ASSERT_EQ(lines.size(), 3u);
  // The \r in the message is logged as " / ", and each line follows the tool's tag and ends in
  // CRLF.
  EXPECT_EQ(lines[0], tag + u"message box: Confirmation | Save it? / Now -> No\r\n");
  EXPECT_EQ(lines[1], tag + u"message box: Information | gone -> Cancel (timed out)\r\n");
  EXPECT_EQ(lines[2], tag + u"message box: Warning | plain -> OK\r\n");
}

}  // namespace
}  // namespace vx
