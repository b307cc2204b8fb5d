#pragma once
// Questions to the user. Runtime packages never show windows themselves: a
// question goes to a handler that the host installs (the styled package's
// dialogs, a command-line prompt). Without one, every question gets the safe
// answer: No, or Cancel.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Export.h"

namespace vx {

// qb_ok: a message that asks nothing; its only answer is qa_ok.
enum TQuestionButtons : uint8_t { qb_yes_no, qb_ok_cancel, qb_ok };
enum TQuestionAnswer : uint8_t { qa_yes, qa_no, qa_ok, qa_cancel };

struct TQuestion {
  std::u16string caption;
  std::u16string text;
  TQuestionButtons buttons = qb_yes_no;
  bool questionIcon = false;
  bool warningIcon = false;
};

using TQuestionHandler = std::function<TQuestionAnswer(const TQuestion&)>;

// Installs the host's handler; an empty one restores the safe default.
// Set it at start-up, before questions can be asked.
VX_EXPORT void SetQuestionHandler(TQuestionHandler handler);
VX_EXPORT TQuestionAnswer AskQuestion(const TQuestion& question);

}  // namespace vx
