/*
 * Looks a character up in the sentence-terminator and punctuation tables with binary_search, so
 * every table must be kept sorted in ascending order.
 */
#include "runtime1/text/Sentence_terminators.h"

#include <algorithm>

namespace vx {

bool IsSentenceTerminatorChar(char16_t c) {
  return std::binary_search(basic_sent_terminators.begin(), basic_sent_terminators.end(), c) ||
         std::binary_search(other_sent_terminators.begin(), other_sent_terminators.end(), c);
}

bool IsPunctNotEndingSentence(char16_t c) {
  return std::binary_search(punct_not_ending_sent.begin(), punct_not_ending_sent.end(), c);
}

}  // namespace vx
