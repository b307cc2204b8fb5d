#pragma once
// Test fixture: formatting runs with the en-US settings, and the process-wide
// settings are put back afterwards.
#include <gtest/gtest.h>

#include "platform/FormatSettings.h"

namespace vx {

class EnUsSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = FormatSettings();
    SetFormatSettings(EnUsFormatSettings());
  }
  void TearDown() override { SetFormatSettings(saved_); }

 private:
  TFormatSettings saved_;
};

}  // namespace vx
