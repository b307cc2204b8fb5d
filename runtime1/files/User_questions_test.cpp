/*
 * Checks the default answers before any handler is set, that an installed handler receives the
 * question and decides the answer, and that setting nullptr restores the defaults.
 */
#include "runtime1/files/User_questions.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(UserQuestions, SafeAnswerUntilTheHostAnswers) {
  EXPECT_EQ(AskQuestion({u"c", u"t", qb_yes_no, false}), qa_no);
  EXPECT_EQ(AskQuestion({u"c", u"t", qb_ok_cancel, true}), qa_cancel);
  TQuestion seen;
  SetQuestionHandler([&](const TQuestion& q) {
    seen = q;
    return qa_ok;
  });
  EXPECT_EQ(AskQuestion({u"Confirmation", u"Proceed?", qb_ok_cancel, true}), qa_ok);
  EXPECT_EQ(seen.text, u"Proceed?");
  // Resetting here also keeps the captured local from outliving this test inside the global
  // handler.
  SetQuestionHandler(nullptr);
  EXPECT_EQ(AskQuestion({u"c", u"t", qb_ok_cancel, true}), qa_cancel);
}

}  // namespace
}  // namespace vx
