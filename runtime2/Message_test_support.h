#pragma once
// For tests only: a presenter that records every box it is asked to show and
// answers as the test says, installed for the length of one test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "runtime1/definitions/Wdef.h"
#include "runtime1/files/Mykpsmall.h"
#include "runtime2/Message_dialogs.h"

namespace vx {

struct TShownBox {
  TOwnerForm owner = nullptr;  // null for the plain box
  bool plain = false;
  TMessageBoxRequest request;
  bool timerRunning = false;  // when it was shown
};

class TRecordingPresenter : public IMessagePresenter {
 public:
  // What the user does with the next boxes.
  int32_t answer = mrOk;
  bool ticksDontShow = false;
  // One-second ticks of the box's timer while it is on screen, if it has one.
  int ticksWhileShown = 0;
  // Runs while a box is on screen (it may press Help, tick the timer, ...).
  std::function<void(IMessageBox& box, const TMessageBoxRequest& request)> whileShown;

  std::vector<TShownBox> shown;
  int boxesCreated = 0;
  int boxesDestroyed = 0;

  std::unique_ptr<IMessageBox> CreateBox(TOwnerForm owner, const TMessageBoxRequest& request) override {
    ++boxesCreated;
    return std::make_unique<Box>(*this, owner, request);
  }
  int32_t PlainMessageBox(const TMessageBoxRequest& request) override {
    shown.push_back({nullptr, true, request, false});
    return answer;
  }

 private:
  class Box : public IMessageBox {
   public:
    Box(TRecordingPresenter& p, TOwnerForm owner, TMessageBoxRequest request)
        : p_(p), owner_(owner), request_(std::move(request)) {}
    ~Box() override { ++p_.boxesDestroyed; }
    int32_t ShowModal() override {
      p_.shown.push_back({owner_, false, request_, static_cast<bool>(onTick_)});
      showing_ = true;
      for (int i = 0; i < p_.ticksWhileShown && onTick_ && !closed_; ++i) {
        const auto tick = onTick_;  // the tick may stop the timer
        tick();
      }
      if (p_.whileShown) p_.whileShown(*this, request_);
      showing_ = false;
      return closed_ ? mrCancel : p_.answer;
    }
    void Close() override { closed_ = closed_ || showing_; }
    void StartTimer(std::function<void()> onTick) override { onTick_ = std::move(onTick); }
    void StopTimer() override { onTick_ = nullptr; }
    bool DontShowTicked() const override { return request_.withDontShow && p_.ticksDontShow; }

   private:
    TRecordingPresenter& p_;
    TOwnerForm owner_;
    TMessageBoxRequest request_;
    std::function<void()> onTick_;
    bool showing_ = false;
    bool closed_ = false;
  };
};

// Installs a recording presenter and puts the shared message state back
// afterwards.
class RecordingPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto presenter = std::make_unique<TRecordingPresenter>();
    rec_ = presenter.get();
    SetMessagePresenter(std::move(presenter));
    Global_TimedOut = false;
    Global_ErrorMessageBusy = false;
    Global_MessageHelpCtx = 0;
  }
  void TearDown() override {
    SetMessagePresenter(nullptr);
    Global_user_ReadWrite_folder.clear();
    Global_HelpProc = nullptr;
    Global_TimedOut = false;
    Global_ErrorMessageBusy = false;
  }
  const TShownBox& Last() const { return rec_->shown.back(); }

  TRecordingPresenter* rec_ = nullptr;
  int ownerWindow_ = 0;
  TOwnerForm owner_ = &ownerWindow_;
};

}  // namespace vx
