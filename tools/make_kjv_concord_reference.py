#!/usr/bin/python3
"""Reference concordance of the King James Bible for `verbex concord`.

Usage: make_kjv_concord_reference.py KJV_TEXT > testdata/kjv_concord/hits.tsv

KJV_TEXT is the Bible as scripts/test dumps it (`bible -f 'gen1:1-rev22:21'`,
Debian package bible-kjv). Each search word, as a user types it, is restated
as a regular expression in which a word boundary means that no letter or
digit stands immediately before or after:

  word      bounded both sides, any case
  ==Word==  bounded both sides, case as typed
  word*     bounded at left; the hit runs on to the end of the word
  *word     bounded at right
  word/\    bounded both sides, then a line end (the text's lines end in LF),
            which the hit covers
  /\word    a line end, then the word bounded at right; the hit starts at
            the line end (grep looks for the word at the start of a line)

For every word, `grep -P -o` with the same look-around must find as many hits
as Python's `re`, or the script stops. Word starts are counted as the search
engine counts them: a white-space or control character followed by one that is
not (the end of the text counts as "not"), so the first word of the text has
none before it; a hit that starts at a line end counts the one there.

Output, TAB-separated: a line `length` with the text's length in characters,
a line `words` with the words of the whole text (runs of characters that are
not white space or control characters, as `wc -w` counts them: the concord
command's total), then per search word:
the word as typed, its hit count, the sum of the hit positions (0-based), the
sum of their squares modulo 2^64, the sum over the hits of the word starts
before each hit, and the sum of the hit lengths (for `word*`, the whole word).
"""
import bisect
import re
import subprocess
import sys

WORDS = ["the", "and", "LORD", "==LORD==", "==Lord==", "Jerusalem", "begat", "love", "shalt", "a", "I",
         "Zerubbabel", "Ahasuerus", "selah", "amen", "o", "lov*", "*eth", "*ness", "Beth*",
         "/\\Psa119", "Amen./\\"]
LINE_END = "/\\"

LETTER_OR_DIGIT = r"[^\W_]"          # Python: letters and digits
GREP_LETTER_OR_DIGIT = r"[\p{L}\p{N}]"


def restate(typed):
    """The Python and grep patterns of a typed word, and whether case counts."""
    case_sensitive = len(typed) > 4 and typed.startswith("==") and typed.endswith("==")
    word = typed[2:-2] if case_sensitive else typed
    line_after = word.endswith(LINE_END)
    line_before = word.startswith(LINE_END) and not line_after
    if line_after:
        word = word[:-len(LINE_END)]
    if line_before:
        word = word[len(LINE_END):]
    left = not word.startswith("*")
    word = word.lstrip("*")
    right = not word.endswith("*")
    word = word.rstrip("*")
    body = re.escape(word)
    py = (f"(?<!{LETTER_OR_DIGIT})" if left else "") + body + \
        (f"(?!{LETTER_OR_DIGIT})" if right else f"{LETTER_OR_DIGIT}*")
    grep = (f"(?<!{GREP_LETTER_OR_DIGIT})" if left else "") + body + \
        (f"(?!{GREP_LETTER_OR_DIGIT})" if right else "")
    if line_after:
        py, grep = py + "\n", grep + "$"
    if line_before:
        py, grep = "\n" + py, "^" + grep
    return py, grep, case_sensitive


def grep_count(path, pattern, case_sensitive):
    args = ["grep", "-P", "-o"] + ([] if case_sensitive else ["-i"]) + ["--", pattern, path]
    out = subprocess.run(args, capture_output=True, check=False,
                         env={"LC_ALL": "C.UTF-8"}).stdout
    return out.count(b"\n")


def main():
    path = sys.argv[1]
    text = open(path, "rb").read().decode("ascii")
    space_like = lambda c: c.isspace() or ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F
    ends = len(text) - 1
    starts = [k for k in range(len(text)) if space_like(text[k]) and (k == ends or not space_like(text[k + 1]))]
    print(f"length\t{len(text)}")
    words = sum(1 for k in range(len(text)) if not space_like(text[k]) and (k == 0 or space_like(text[k - 1])))
    print(f"words\t{words}")
    for typed in WORDS:
        py, grep, case_sensitive = restate(typed)
        found = list(re.finditer(py, text, 0 if case_sensitive else re.IGNORECASE))
        hits = [m.start() for m in found]
        by_grep = grep_count(path, grep, case_sensitive)
        if by_grep != len(hits):
            sys.exit(f"{typed}: grep finds {by_grep}, Python {len(hits)}")
        squares = sum(h * h for h in hits) % (1 << 64)
        words = sum(bisect.bisect_right(starts, h) for h in hits)
        lengths = sum(m.end() - m.start() for m in found)
        print(f"{typed}\t{len(hits)}\t{sum(hits)}\t{squares}\t{words}\t{lengths}")


if __name__ == "__main__":
    main()
