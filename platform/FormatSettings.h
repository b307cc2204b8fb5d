#pragma once
// The format-settings record that drives number and date formatting, and the
// process-wide settings that formatting uses when no record is given.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Export.h"

namespace vx {

struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t ThousandSeparator = u',';
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';
  std::u16string ShortDateFormat;
  std::u16string LongDateFormat;
  std::u16string ShortTimeFormat;
  std::u16string LongTimeFormat;
  std::u16string TimeAMString;
  std::u16string TimePMString;
  // Index 0 is January.
  std::array<std::u16string, 12> ShortMonthNames;
  std::array<std::u16string, 12> LongMonthNames;
  // Index 0 is Sunday.
  std::array<std::u16string, 7> ShortDayNames;
  std::array<std::u16string, 7> LongDayNames;
  std::u16string CurrencyString;
  // Positive currency layout 0..3 ($1, 1$, $ 1, 1 $) and negative layout
  // 0..15 as the locale tables number them.
  uint8_t CurrencyFormat = 0;
  uint8_t NegCurrFormat = 0;
  uint8_t CurrencyDecimals = 2;
  char16_t ListSeparator = u',';
  // Two-digit years typed by users fall within this many years before the
  // current year (0: the current century).
  uint16_t TwoDigitYearCenturyWindow = 50;
};

// The values the Windows run-time library gives for English (United States).
VX_EXPORT TFormatSettings EnUsFormatSettings();

// The process-wide settings; en-US until the host or the locale layer sets
// them. Not synchronised: set them at start-up, before any formatting.
VX_EXPORT const TFormatSettings& FormatSettings();
VX_EXPORT void SetFormatSettings(const TFormatSettings& settings);

}  // namespace vx
