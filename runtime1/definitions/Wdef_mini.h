#pragma once
// The host's window, the messages with which long operations report progress
// to the host's progress window, and small pairs and arrays of numbers.
#include <array>
#include <cstdint>

#include "platform/Export.h"
#include "platform/SmallSet.h"
#include "runtime1/lists/My_types_mini.h"

namespace vx {

// The window handle of the host tool; 0 at start.
VX_EXPORT extern intptr_t global_own_HWnd;

enum tprogress_types : uint8_t {
  progress_percent_this, progress_percent_overall, progress_mensagem_curta, progress_mensagem_longa,
  progress_show, progress_speed, progress_set_total_words, progress_memory, progress_clear_all,
  progress_clear_bars, progress_error, progress_fatal_error
};
using tProgress_set = SmallSet<tprogress_types, uint16_t>;
using TProgressStringType = std::array<char16_t, 201>;

struct TProgressPoint {
  int32_t x = 0, y = 0;
};

// One progress message.
struct tProgressParams {
  tprogress_types main = progress_percent_this;  // what the message is mainly about
  tProgress_set other_requests;                  // further requests carried along
  std::array<int32_t, 2> percents{};             // this job, overall
  TProgressPoint Centre;                         // the centre of the host's main window
  int32_t total_words = 0;
  int32_t running_words = 0;
  TProgressStringType mensagem_curta{};
  TProgressStringType mensagem_longa{};
};

// Indexed by Tkw_fnames_order.
using Ttwo_KWsingles = std::array<float, 2>;
using Ttwo_KWdoubles = std::array<double, 2>;
// Indexed by text_stats_type.
using TTextStatsIntegerArray = std::array<int32_t, 5>;
// The span positions that sort keys can name: span_L05 (45) .. span_R05 (55).
inline constexpr int kFixedSortSpanFirst = 45;
inline constexpr int kFixedSortSpanLast = 55;

// A system colour (top byte 0xFF, number in the low byte) as its current
// value; any other colour unchanged.
VX_EXPORT TColor MyColourToRGB(TColor colour);

}  // namespace vx
