/*
 * VX7VerbexLemmatiser: the lemmatiser library's exported interface, for hosts
 * written in C or C++. Load the library by its soname,
 * libVX7VerbexLemmatiser.so.0 (an installed run time has no other name unless
 * the development package is installed), with dlopen and find each function
 * by name with dlsym; the typedefs ending in "Fn" are the types to cast the
 * found addresses to.
 *
 * The library keeps four lists for each of 22 slots (one slot per tool of the
 * suite, 0..21): a lemma list (kind 0), a match list (kind 1), a stop list
 * (kind 2) and a relation list (kind 3). A slot outside 0..21 addresses no list
 * and every export answers its failure value (0, a null pointer, or nothing).
 *
 * Binary conventions
 *  - Slots, kinds and Booleans are uint8_t; a Boolean is true when non-zero.
 *  - Wide texts are zero-terminated UTF-16 (char16_t); 8-bit texts are
 *    zero-terminated in the system ANSI code page (windows-1252 by default).
 *  - A callback is a struct of two pointers passed by value, called as
 *    code(data, arguments...). A callback whose code address is below 0x10000
 *    (in particular NULL) is absent and never called.
 *  - No exception crosses an export: a failure gives the failure value, and
 *    a walk that cannot go on ends with what it had reached.
 *
 * Ownership
 *  - The library owns every text it returns; never free one. A pointer into a
 *    list stays valid until that list is cleared, reloaded or the library is
 *    unloaded. Results in the two shared 256-unit buffers (255 characters and
 *    a zero; longer texts are cut) stay valid only until the next call that
 *    fills the same buffer: copy them at once. Such a result may be passed
 *    straight back as an argument: arguments are read before a buffer is
 *    filled.
 *  - Texts passed to callbacks belong to the library and are valid only
 *    during the call.
 *
 * Threads: call the library from one thread. From inside a progress or count
 * callback a host may call CancelOne for the list being loaded, and nothing
 * that changes that list.
 */
#ifndef VX7VERBEXLEMMATISER_H
#define VX7VERBEXLEMMATISER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

/* List kinds. */
enum { as_lemma = 0, as_match = 1, as_stop = 2, as_relation = 3 };

/* One entry of a match, stop or relation list: its text, UTF-16 when the
 * walk's in_unicode is true, else 8-bit. */
typedef struct TMatchEntryRec {
  const void *searchp;
} TMatchEntryRec;

/* One pair of a lemma list: the variant (UTF-16 when in_unicode, else 8-bit)
 * and its head word (always UTF-16). */
typedef struct TLemmaEntryRec {
  const void *variantp;
  const char16_t *headwordp;
} TLemmaEntryRec;

/* Line and entry counts of a load; mess is the list's name ("lemmas",
 * "match list", "stop list"), 101 units with a terminating zero. */
typedef struct TAnnounceNumberAndMessageProc {
  void (*code)(void *data, int32_t n, const char16_t *mess);
  void *data;
} TAnnounceNumberAndMessageProc;

/* Progress of a load: the number of entries accepted so far. */
typedef struct TShowSomeProgressProc {
  void (*code)(void *data, int32_t n);
  void *data;
} TShowSomeProgressProc;

/* One entry of a walk: this_ is its 1-based position and out_of the number of
 * entries in the list's tree (both counting the list's 19 internal entries). */
typedef struct THandleMatchProc {
  void (*code)(void *data, TMatchEntryRec t, uint8_t in_unicode, uint8_t consider_affixes, int32_t this_,
               int32_t out_of);
  void *data;
} THandleMatchProc;

typedef struct THandleLemmaProc {
  void (*code)(void *data, const TLemmaEntryRec *t, uint8_t in_unicode, uint8_t consider_affixes,
               int32_t this_, int32_t out_of);
  void *data;
} THandleLemmaProc;

/* Loads a list file (UTF-16 with a byte-order mark, else 8-bit) into the
 * list of that slot and kind, replacing what it held. Case-insensitive loads
 * upper-case the file for the locale anLCID. allow_strings_with_commas
 * applies to match lists (kind 1) and stays set for their later loads.
 * Returns -1 when loaded (or when the list has ever held an entry), 0 when
 * not: a missing file, a file under 2 bytes, a failure, a bad kind.
 * A missing file empties a lemma list but leaves other lists as they were. */
int16_t LoadedOne(uint8_t slot, const char16_t *file_name, uint8_t kind,
                  TAnnounceNumberAndMessageProc aSetNLinesProc, TShowSomeProgressProc aProgressProc,
                  uint32_t anLCID, uint8_t case_sensitive, uint8_t allow_strings_with_commas);
typedef int16_t (*LoadedOneFn)(uint8_t, const char16_t *, uint8_t, TAnnounceNumberAndMessageProc,
                               TShowSomeProgressProc, uint32_t, uint8_t, uint8_t);

/* Empties the list of that slot and kind; -1 (also for a bad kind). */
int16_t ClearOne(uint8_t slot, uint8_t kind);
typedef int16_t (*ClearOneFn)(uint8_t, uint8_t);

/* Asks a running load of that list to stop at its next piece. */
void CancelOne(uint8_t slot, uint8_t kind);
typedef void (*CancelOneFn)(uint8_t, uint8_t);

/* Looks a word (UTF-16 when in_unicode, else 8-bit; converted to the list's
 * encoding and cut to 255 units when they differ) up in a list. Kinds 1..3:
 * the stored entry text, in the list's encoding; kind 0: the head word of
 * the variant (UTF-16). NULL when not found. */
const void *FoundInTheList(uint8_t slot, const void *word, uint8_t in_unicode, uint8_t kind);
typedef const void *(*FoundInTheListFn)(uint8_t, const void *, uint8_t, uint8_t);

/* Pieces accepted by the last load of the match / stop list, repeats included. */
int32_t MatchListWordsCount(uint8_t slot);
typedef int32_t (*MatchListWordsCountFn)(uint8_t);
int32_t StopListWordsCount(uint8_t slot);
typedef int32_t (*StopListWordsCountFn)(uint8_t);

/* Install DoWhat as the list's entry callback (it stays installed) and walk
 * the list in order, calling it once per entry. */
void TraverseMatchesDoing(uint8_t slot, THandleMatchProc DoWhat);
void TraverseRelationsDoing(uint8_t slot, THandleMatchProc DoWhat);
void TraverseStopsDoing(uint8_t slot, THandleMatchProc DoWhat);
typedef void (*TraverseMatchesDoingFn)(uint8_t, THandleMatchProc);
typedef TraverseMatchesDoingFn TraverseRelationsDoingFn;
typedef TraverseMatchesDoingFn TraverseStopsDoingFn;

/* Collects the display strings of a list's entries in order ("variant
 * (head word)" for lemma lists), at most max + 1 of them, and returns how
 * many; fetch them with GetAString(0 .. count - 1). */
int32_t TraversedOne(uint8_t slot, int32_t max, uint8_t kind);
typedef int32_t (*TraversedOneFn)(uint8_t, int32_t, uint8_t);

/* Collected string i in the wide (in_unicode) or the 8-bit buffer; NULL for
 * an index outside the collection. The last argument is ignored. */
const void *GetAString(int32_t i, uint8_t in_unicode, int32_t ignored);
typedef const void *(*GetAStringFn)(int32_t, uint8_t, int32_t);

/* The head word of a variant given in the lemma list's own encoding, in the
 * wide buffer when wide_result is non-zero, else in the 8-bit buffer; an
 * empty text when the word is no variant; NULL for a NULL word. Siftor works
 * on slot 1, Promin on slot 2. */
const void *TallierChangeWord(uint8_t slot, const void *word, int32_t ignored, uint16_t wide_result);
typedef const void *(*TallierChangeWordFn)(uint8_t, const void *, int32_t, uint16_t);
const void *SiftorChangeWord(const void *word, int32_t ignored, uint16_t wide_result);
const void *ProminChangeWord(const void *word, int32_t ignored, uint16_t wide_result);
typedef const void *(*SiftorChangeWordFn)(const void *, int32_t, uint16_t);
typedef SiftorChangeWordFn ProminChangeWordFn;

/* The variants of a head word (found without regard to case), in file
 * order, joined by separated_with (NULL counts as empty), in the wide buffer.
 * Never NULL; empty when the head word is not held. */
const char16_t *LemmaVariantsOf(uint8_t slot, const char16_t *headword, const char16_t *separated_with);
typedef const char16_t *(*LemmaVariantsOfFn)(uint8_t, const char16_t *, const char16_t *);

/* Head word i (0-based, sorted without regard to case), owned by the list;
 * NULL outside 0 .. LemmaHeadWordsCount - 1. */
const char16_t *LemmaHeadWords(uint8_t slot, int32_t i);
typedef const char16_t *(*LemmaHeadWordsFn)(uint8_t, int32_t);
int32_t LemmaHeadWordsCount(uint8_t slot);
typedef int32_t (*LemmaHeadWordsCountFn)(uint8_t);
/* Head-word/variant pairs stored by the last load. */
int32_t LemmaPairEntriesAltogether(uint8_t slot);
typedef int32_t (*LemmaPairEntriesAltogetherFn)(uint8_t);

void TraverseLemmasDoing(uint8_t slot, THandleLemmaProc DoWhat);
typedef void (*TraverseLemmasDoingFn)(uint8_t, THandleLemmaProc);

#ifdef __cplusplus
}
#endif

#endif /* VX7VERBEXLEMMATISER_H */
