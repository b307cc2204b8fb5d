// A tool outside this tree, built against the installed libraries: one
// routine of each library, each checked against a value known independently.
// Usage: consumer LEMMA_LIST_FILE
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/CodePages.h"
#include "runtime1/dates/Juliandateroutines.h"
#include "runtime2/Maths_routines.h"
#include "styled/Qt_canvas.h"

extern "C" int check_lemmatiser(const char* list_path);

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s: %s\n", what, ok ? "ok" : "FAILED");
  if (!ok) ++failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: consumer LEMMA_LIST_FILE\n");
    return 2;
  }
  // windows-1252: E9 is e acute, 80 the euro sign.
  bool converted = false;
  std::u16string text = vx::CodePageToUtf16(1252, "caf\xE9 \x80", &converted);
  Check(converted && text == u"caf\u00E9 \u20AC", "Platform: windows-1252 text");

  // 1 July 2015, noon (date value 42186.5), as the day number of the
  // calendar shifted by 4500 years that stored files hold.
  Check(vx::DateTimeToJulianAddingConst(42186.5) == 4100795.5, "Runtime1: day number");

  // All 10 hits in the first corpus of two equal ones: 2 * 10 * ln 2.
  float ll = vx::Log_Likelihood_Lancaster(10, 0, 1000, 1000);
  Check(std::fabs(ll - 20.0 * std::log(2.0)) < 1e-4, "Runtime2: log-likelihood");

  // A stored colour is 0x00BBGGRR; 0x1FFFFFFF is no colour at all.
  std::optional<QColor> red = vx::QColorOf(0x000000FF);
  Check(red && *red == QColor(255, 0, 0) && !vx::QColorOf(0x1FFFFFFF), "Styled: Qt colours");

  Check(check_lemmatiser(argv[1]) == 0, "Lemmatiser: folding from C");
  return failures == 0 ? 0 : 1;
}
