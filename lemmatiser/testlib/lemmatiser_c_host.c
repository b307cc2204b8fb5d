/* A host written in C: it loads the lemmatiser by file name, finds every
 * export by name and runs a scenario through match, stop, relation and lemma
 * lists, recording what the callbacks receive.
 * Usage: lemmatiser_c_host LIBRARY SCRATCH_FOLDER. Exit status 0 on success. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uchar.h>

#include "lemmatiser/VX7VerbexLemmatiser.h"

/* Counts the failed CHECKs. A failed check does not stop the run; main turns a nonzero count into
   exit status 1. */
static int failures = 0;
#define CHECK(cond)                                                    \
  do {                                                                 \
    if (!(cond)) {                                                     \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                      \
    }                                                                  \
  } while (0)

static void *lib;
/* lib is set by dlopen in main before any lookup. A missing export ends the run with status 2, so
   RESOLVE never leaves a null function pointer. */
static void *Find(const char *name) {
  void *p = dlsym(lib, name);
  if (p == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(2);
  }
  return p;
}

/* The POSIX way to turn a found address into a function pointer. */
#define RESOLVE(name)                   \
  name##Fn name;                        \
  do {                                  \
    void *found_ = Find(#name);         \
    memcpy(&name, &found_, sizeof name); \
  } while (0)

/* Counts UTF-16 units up to the terminating zero, so the text must be terminated. */
static size_t WideLen(const char16_t *s) {
  size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}
/* A null result never matches. Lengths are compared first, so "GO" against "GOX" differs even
   though one is a prefix of the other. */
static int WideEq(const void *a, const char16_t *b) {
  const char16_t *x = (const char16_t *)a;
  if (x == NULL) return 0;
  size_t n = WideLen(b);
  return WideLen(x) == n && memcmp(x, b, n * sizeof(char16_t)) == 0;
}
/* An ASCII file name as UTF-16. */
static const char16_t *Wide(const char *s) {
  /* Four buffers are used in turn, so up to four results stay valid together; the fifth call
     overwrites the first. Each byte is widened as it stands, and names beyond 1023 bytes are cut. */
  static char16_t buf[4][1024];
  static int turn = 0;
  char16_t *out = buf[turn++ % 4];
  size_t i = 0;
  for (; s[i] != 0 && i < 1023; ++i) out[i] = (char16_t)(unsigned char)s[i];
  out[i] = 0;
  return out;
}

/* Holds argv[2], and 900 bytes leaves room within the 1024-byte path for "/" and the file name.
   snprintf cuts anything longer. */
static char folder[900];
/* Ends the run with status 2 if the file cannot be opened or is written short. The returned path
   rotates through four buffers like Wide's, so it survives three more calls. */
static const char *Write(const char *name, const char *bytes, size_t n) {
  static char path[4][1024];
  static int turn = 0;
  char *p = path[turn++ % 4];
  snprintf(p, 1024, "%s/%s", folder, name);
  FILE *f = fopen(p, "wb");
  if (f == NULL || fwrite(bytes, 1, n, f) != n) {
    fprintf(stderr, "cannot write %s\n", p);
    exit(2);
  }
  fclose(f);
  return p;
}

/* What the callbacks received, in order. */
static char events[64][256];
/* Events past the 64th are dropped; Seen then reports a count mismatch. */
static int nevents = 0;
static void Record(const char *text) {
  if (nevents < 64) snprintf(events[nevents++], sizeof events[0], "%s", text);
}
/* Keeps only the low byte of each unit, which is enough for the ASCII words these lists hold. The
   output is cut at size - 1 characters. */
static void Narrow(const char16_t *w, char *out, size_t size) {
  size_t i = 0;
  for (; w[i] != 0 && i + 1 < size; ++i) out[i] = (char)w[i];
  out[i] = 0;
}

static void OnLines(void *data, int32_t n, const char16_t *mess) {
  char text[128], name[102];
  Narrow(mess, name, sizeof name);
  snprintf(text, sizeof text, "%s:lines %d %s", (const char *)data, (int)n, name);
  Record(text);
}
static void OnProgress(void *data, int32_t n) {
  char text[128];
  snprintf(text, sizeof text, "%s:progress %d", (const char *)data, (int)n);
  Record(text);
}
/* searchp holds UTF-16 or bytes according to in_unicode, giving events such as "walk:a affixes=0
   9/22". */
static void OnMatch(void *data, TMatchEntryRec t, uint8_t in_unicode, uint8_t affixes, int32_t pos, int32_t out_of) {
  char text[256], word[64];
  if (in_unicode)
    Narrow((const char16_t *)t.searchp, word, sizeof word);
  else
    snprintf(word, sizeof word, "%s", (const char *)t.searchp);
  snprintf(text, sizeof text, "%s:%s affixes=%d %d/%d", (const char *)data, word, affixes, (int)pos, (int)out_of);
  Record(text);
}
static void OnLemma(void *data, const TLemmaEntryRec *t, uint8_t in_unicode, uint8_t affixes, int32_t pos,
                    int32_t out_of) {
  char text[256], variant[64], head[64];
  (void)affixes;
  (void)pos;
  /* Only variantp follows in_unicode; headwordp below is always read as UTF-16. */
  if (in_unicode)
    Narrow((const char16_t *)t->variantp, variant, sizeof variant);
  else
    snprintf(variant, sizeof variant, "%s", (const char *)t->variantp);
  Narrow(t->headwordp, head, sizeof head);
  snprintf(text, sizeof text, "%s:%s<-%s of %d", (const char *)data, variant, head, (int)out_of);
  Record(text);
}

/* Checks that the events from index `from` on match `expected` exactly, in count and in order. On
   a count mismatch it prints every event received; otherwise it prints the first difference. */
static int Seen(int from, const char *const *expected, int n) {
  if (nevents - from != n) {
    fprintf(stderr, "expected %d events, got %d\n", n, nevents - from);
    for (int i = from; i < nevents; ++i) fprintf(stderr, "  %s\n", events[i]);
    return 0;
  }
  for (int i = 0; i < n; ++i)
    if (strcmp(events[from + i], expected[i]) != 0) {
      fprintf(stderr, "event %d: expected '%s', got '%s'\n", i, expected[i], events[from + i]);
      return 0;
    }
  return 1;
}

/* Exits with status 2 on a usage or setup error, 1 when any check failed, and 0 otherwise. */
int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s LIBRARY SCRATCH_FOLDER\n", argv[0]);
    return 2;
  }
  snprintf(folder, sizeof folder, "%s", argv[2]);
  /* RTLD_NOW binds every symbol at load time, so a broken library fails here instead of at its
     first call. */
  lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (lib == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  /* Each RESOLVE declares a local variable named after the export, typed nameFn from the header. */
  RESOLVE(LoadedOne);
  RESOLVE(ClearOne);
  RESOLVE(CancelOne);
  RESOLVE(FoundInTheList);
  RESOLVE(MatchListWordsCount);
  RESOLVE(StopListWordsCount);
  RESOLVE(TraverseMatchesDoing);
  RESOLVE(TraverseRelationsDoing);
  RESOLVE(TraverseStopsDoing);
  RESOLVE(TraversedOne);
  RESOLVE(GetAString);
  RESOLVE(TallierChangeWord);
  RESOLVE(SiftorChangeWord);
  RESOLVE(ProminChangeWord);
  RESOLVE(LemmaVariantsOf);
  RESOLVE(LemmaHeadWords);
  RESOLVE(LemmaHeadWordsCount);
  RESOLVE(LemmaPairEntriesAltogether);
  RESOLVE(TraverseLemmasDoing);

  /* The second field comes back to the callback as its data argument. */
  TAnnounceNumberAndMessageProc lines = {OnLines, "m"};
  TShowSomeProgressProc progress = {OnProgress, "m"};
  /* A code address below 0x10000 is absent: calling it would crash. */
  TAnnounceNumberAndMessageProc bogus_lines = {(void (*)(void *, int32_t, const char16_t *))(uintptr_t)0x1234, "x"};
  /* These records point at the same address as bogus_lines. Loads given them are still expected to
     return -1, and a traversal given bogus_match is expected to record nothing. */
  TShowSomeProgressProc bogus_progress = {(void (*)(void *, int32_t))(uintptr_t)0x1234, "x"};
  THandleMatchProc bogus_match = {
      (void (*)(void *, TMatchEntryRec, uint8_t, uint8_t, int32_t, int32_t))(uintptr_t)0x1234, "x"};

  /* Match list: line count, progress, entry count; "match list" as mess. */
  const char *words = Write("match.txt", "a\r\n; c\r\nun<happy>, b\r\n", 22);
  /* Marks where this step's events begin, so Seen looks only at what this load produced. */
  int from = nevents;
  CHECK(LoadedOne(0, Wide(words), as_match, lines, progress, 0x0409, 2, 0) == -1);
  {
    const char *const expected[] = {"m:lines 4 match list", "m:progress 0", "m:lines 3 match list"};
    CHECK(Seen(from, expected, 3));
  }
  /* The line starting with ";" gives no entry, and "un<happy>, b" gives two, as the traversal
     below shows. */
  CHECK(MatchListWordsCount(0) == 3);
  /* Case-sensitive by the Boolean byte 2: nothing was upper-cased. */
  CHECK(FoundInTheList(0, "a", 0, as_match) != NULL);
  CHECK(FoundInTheList(0, "A", 0, as_match) == NULL);
  from = nevents;
  /* Entries come back as a, b, un<happy>, which is not the order of the file. */
  TraverseMatchesDoing(0, (THandleMatchProc){OnMatch, "walk"});
  {
    const char *const expected[] = {"walk:a affixes=0 9/22", "walk:b affixes=0 10/22", "walk:un<happy> affixes=1 19/22"};
    CHECK(Seen(from, expected, 3));
  }
  from = nevents;
  /* The traversal must neither call the bogus address nor record anything. */
  TraverseMatchesDoing(0, bogus_match);
  CHECK(nevents == from);

  /* Stop and relation lists, with absent callbacks at 0x1234. */
  CHECK(LoadedOne(0, Wide(words), as_stop, bogus_lines, bogus_progress, 0x0409, 1, 2) == -1);
  /* Loading the same file as a stop list yields the same three entries. */
  CHECK(StopListWordsCount(0) == 3);
  /* The one-line relation file "x,y" yields the two entries x and y. */
  CHECK(LoadedOne(0, Wide(Write("rel.txt", "x,y", 3)), as_relation, bogus_lines, bogus_progress, 0, 1, 0) == -1);
  from = nevents;
  TraverseStopsDoing(0, (THandleMatchProc){OnMatch, "stop"});
  TraverseRelationsDoing(0, (THandleMatchProc){OnMatch, "rel"});
  {
    const char *const expected[] = {"stop:a affixes=0 9/22", "stop:b affixes=0 10/22", "stop:un<happy> affixes=1 19/22",
                                    "rel:x affixes=0 17/21", "rel:y affixes=0 18/21"};
    CHECK(Seen(from, expected, 5));
  }
  CHECK(TraversedOne(0, 10, as_relation) == 2);

  /* Lemma list in UTF-16LE: four reports, the last the pair count. */
  static const char lemma_bytes[] = "\xFF\xFE" "G\0O\0 \0-\0>\0 \0W\0E\0N\0T\0,\0 \0G\0O\0N\0E\0\n\0";
  /* Subtracting 1 drops the C terminator, so the file ends with the two bytes of its final newline
     unit. */
  const char *lemma = Write("lemma.txt", lemma_bytes, sizeof lemma_bytes - 1);
  TAnnounceNumberAndMessageProc lemma_lines = {OnLines, "l"};
  TShowSomeProgressProc lemma_progress = {OnProgress, "l"};
  from = nevents;
  /* The lemma list goes into slot 1 so that the match list in slot 0 stays loaded. */
  CHECK(LoadedOne(1, Wide(lemma), as_lemma, lemma_lines, lemma_progress, 0x0409, 1, 0) == -1);
  {
    const char *const expected[] = {"l:lines 1 lemmas", "l:lines 2 lemmas", "l:lines 2 lemmas"};
    CHECK(Seen(from, expected, 3));
  }
  CHECK(LemmaHeadWordsCount(1) == 1);
  CHECK(LemmaPairEntriesAltogether(1) == 2);
  CHECK(WideEq(LemmaHeadWords(1, 0), u"GO"));
  /* The lower-case "go" is expected to find head word GO, with its variants joined by the "+"
     given. */
  CHECK(WideEq(LemmaVariantsOf(1, u"go", u"+"), u"WENT+GONE"));
  CHECK(WideEq(TallierChangeWord(1, u"WENT", 0, 1), u"GO"));
  CHECK(WideEq(SiftorChangeWord(u"GONE", 0, 2), u"GO"));
  /* The same lookup is expected to give bytes when the last argument is 0 and UTF-16 when it is 2. */
  CHECK(strcmp((const char *)SiftorChangeWord(u"GONE", 0, 0), "GO") == 0);
  CHECK(WideEq(ProminChangeWord(u"GONE", 0, 1), u""));
  CHECK(WideEq(FoundInTheList(1, "WENT", 0, as_lemma), u"GO"));
  from = nevents;
  /* The variants are expected in the order GONE then WENT, each reporting 21 as out_of. */
  TraverseLemmasDoing(1, (THandleLemmaProc){OnLemma, "lem"});
  {
    const char *const expected[] = {"lem:GONE<-GO of 21", "lem:WENT<-GO of 21"};
    CHECK(Seen(from, expected, 2));
  }

  /* copyW is one buffer: a second fetch overwrites the first, and a text of
   * 300 units comes back as its first 255. */
  char longline[301];
  memset(longline, 'z', 300);
  longline[300] = 0;
  /* Slot 2 holds a single line of 300 'z' characters. */
  CHECK(LoadedOne(2, Wide(Write("long.txt", longline, 300)), as_match, bogus_lines, bogus_progress, 0, 1, 0) == -1);
  CHECK(LoadedOne(3, Wide(words), as_match, bogus_lines, bogus_progress, 0, 1, 0) == -1);
  CHECK(TraversedOne(3, 10, as_match) == 3);
  /* Both fetches follow the traversal of slot 3. Equal pointers, and `first` reading "b", show
     that the second fetch rewrote the same buffer. */
  const void *first = GetAString(0, 2, 0);
  const void *second = GetAString(1, 1, 0);
  CHECK(first == second);
  CHECK(WideEq(first, u"b"));
  CHECK(TraversedOne(2, 10, as_match) == 1);
  /* After slot 2 is traversed, its 300-unit entry comes back cut to 255 units, both as UTF-16 here
     and as bytes on the next line. */
  CHECK(WideLen((const char16_t *)GetAString(0, 1, 0)) == 255);
  CHECK(strlen((const char *)GetAString(0, 0, 0)) == 255);

  /* Clearing and cancelling outside a load. */
  CancelOne(3, as_match);
  /* With no load running, cancelling is harmless. Clearing still returns -1 and empties the slot,
     so the traversal below finds 0 entries. */
  CHECK(ClearOne(3, as_match) == -1);
  CHECK(TraversedOne(3, 10, as_match) == 0);
  /* A cleared slot can be loaded again and holds the same three entries as before. */
  CHECK(LoadedOne(3, Wide(words), as_match, bogus_lines, bogus_progress, 0, 1, 0) == -1);
  CHECK(MatchListWordsCount(3) == 3);

  dlclose(lib);
  if (failures != 0) fprintf(stderr, "%d check(s) failed\n", failures);
  return failures == 0 ? 0 : 1;
}
