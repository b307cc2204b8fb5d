/* The lemmatiser from C, linked directly (no dlopen): loads a lemma list and
 * folds one word. Compiled as C11 to show that the installed header is plain C. */
#include <locale.h>
#include <stdio.h>
#include <string.h>
#include <uchar.h>

#include "lemmatiser/VX7VerbexLemmatiser.h"

/* A UTF-8 path as the zero-terminated UTF-16 text the lemmatiser takes. */
static int to_utf16(const char *in, char16_t *out, size_t room) {
  mbstate_t state;
  memset(&state, 0, sizeof state);
  size_t used = 0;
  const char *end = in + strlen(in);
  while (used + 2 < room) {
    size_t n = mbrtoc16(&out[used], in, (size_t)(end - in) + 1, &state);
    if (n == (size_t)-1 || n == (size_t)-2) return 0;
    if (n == 0) return 1; /* the terminating zero is written */
    ++used;
    if (n != (size_t)-3) in += n; /* -3: the second half of a surrogate pair */
  }
  return 0;
}

static int same(const char16_t *a, const char16_t *b) {
  if (a == NULL) return 0;
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

/* 0 when the list at list_path loads and folds "went" to "go" and leaves
 * "walked" alone; else a message on stderr and 1. */
int check_lemmatiser(const char *list_path) {
  char16_t path[4096];
  setlocale(LC_CTYPE, "C.UTF-8");
  if (!to_utf16(list_path, path, sizeof path / sizeof path[0])) {
    fprintf(stderr, "lemmatiser: cannot convert %s\n", list_path);
    return 1;
  }
  TAnnounceNumberAndMessageProc no_counts = {NULL, NULL};
  TShowSomeProgressProc no_progress = {NULL, NULL};
  const uint8_t slot = 3;
  if (LoadedOne(slot, path, as_lemma, no_counts, no_progress, 0x0409, 1, 0) != -1) {
    fprintf(stderr, "lemmatiser: %s did not load\n", list_path);
    return 1;
  }
  const char16_t *went = FoundInTheList(slot, u"went", 1, as_lemma);
  const void *walked = FoundInTheList(slot, u"walked", 1, as_lemma);
  if (!same(went, u"go") || walked != NULL) {
    fprintf(stderr, "lemmatiser: went and walked fold wrongly\n");
    return 1;
  }
  printf("Lemmatiser: went -> go (%d head words)\n", (int)LemmaHeadWordsCount(slot));
  ClearOne(slot, as_lemma);
  return 0;
}
