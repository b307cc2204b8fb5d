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
  return question.buttons == qb_ok_cancel ? qa_cancel : qa_no;
}

}  // namespace vx
