/*
 * Keeps one process-wide handler in a function-local static; AskQuestion passes each question to
 * it, or answers without one as shown below.
 */
#include "runtime1/files/User_questions.h"

#include <utility>

namespace vx {
namespace {
TQuestionHandler& Handler() {
  static TQuestionHandler handler;
  return handler;
}
}  // namespace

void SetQuestionHandler(TQuestionHandler handler) { Handler() = std::move(handler); }

TQuestionAnswer AskQuestion(const TQuestion& question) {
  if (Handler()) return Handler()(question);
  // Without a handler: qb_ok gives qa_ok, OK/Cancel gives qa_cancel, and yes/no gives qa_no.
  switch (question.buttons) {
    case qb_ok: return qa_ok;
    case qb_ok_cancel: return qa_cancel;
    default: return qa_no;
  }
}

}  // namespace vx
