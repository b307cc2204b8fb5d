#!/usr/bin/python3
"""Reference hits of typed search words with wildcards in the King James Bible.

Usage: make_kjv_wildcard_reference.py KJV_TEXT > testdata/kjv_scanner/wildcards.tsv

KJV_TEXT is the Bible as scripts/test dumps it (`bible -f 'gen1:1-rev22:21'`,
Debian package bible-kjv): ASCII with LF line ends. Each typed search word is
restated by hand as a Python regular expression from the rules of the search
syntax and the buffer scanner, over these classes of the text's characters:

  letter or digit   [A-Za-z0-9]        a word boundary is "none of these"
  space-like        space, LF          (the text holds no other control)
  punctuation       every other printable ASCII character
  separator         space-like or punctuation

and these rules (not the scanner's code):

  word       bounded at both sides: no letter or digit just before or after
  *w / w*    open at that side; open at right, the hit runs on over the
             letters and digits after it (the "hit characters")
  ==W==      case as typed; every other form ignores case
  ?          one letter, digit or punctuation character
  ^          one letter
  #          a whole run of digits; as the first element the hit starts at
             the run's last digit, so at a bounded left side only a run of
             one digit can start a hit
  a*bc       a star inside a word: it takes the next character whatever it
             is, then every character above U+0020 up to the first b; then
             "c" must follow. If it does not, the character that failed is
             skipped and the search for b goes on, never across a space or
             a control character (retries do not re-open the star), so
             'a*bc' matches 'axbxbc' but not 'axbbc'
  lov* the   a star before a space: the rest of the word, possibly nothing
  " "        a space of the search word: one separator; a space-like one
             takes the whole run of space-like characters after it
  " * "      any one word: the next character, whatever it is, and every
             character up to the next space-like one

Every place where such a match starts is a hit (the scanner starts again one
character after each hit's start), so the patterns are looked for at every
position. Word starts are counted as the scanner counts them: a space-like
character followed by one that is not.

Output, TAB-separated, one line per typed word: the word, the text's length,
the hit count, the sum of the hit positions (0-based), the sum of their
squares modulo 2^64, the sum over the hits of the word starts before each
hit, the sum of the exact hit lengths and the sum of the hit characters.
"""
import bisect
import re
import sys

LD = "[A-Za-z0-9]"
SPACE_LIKE = "[ \\n]"
PUNCT = "[!-/:-@\\[-`{-~]"
# Every repetition below is atomic, as the scanner never goes back on what it
# has taken. (Python 3.11 before 3.11.3 mishandles possessive repeats of a
# group, so atomic groups are used throughout.)
# A space of the search word: one separator, a space-like one with its run.
SPACE = f"(?>{SPACE_LIKE}+|{PUNCT})"
LEFT = f"(?<!{LD})"
RIGHT = f"(?!{LD})"


def star(after, rest):
    """A star inside a word followed by the character `after` and the plain
    letters `rest` (see the module's notes)."""
    skip = f"(?>[^{after}\\x00-\\x20]*)"
    attempts = "|".join(rest[:j] + f"(?!{rest[j]})[^\\x00-\\x20]" for j in range(len(rest)))
    return f"(?s:.){skip}{after}(?>(?:(?:{attempts}){skip}{after})*){rest}"


# typed word: (regular expression with the hit in group h, case-sensitive?,
# bounded at right?)
FORMS = {
    "lov*": (f"{LEFT}(?P<h>lov)", False, False),
    "*eth": (f"(?P<h>eth){RIGHT}", False, True),
    "*ord*": ("(?P<h>ord)", False, False),
    "l*ve": (f"{LEFT}(?P<h>l{star('v', 'e')}){RIGHT}", False, True),
    "b*ed": (f"{LEFT}(?P<h>b{star('e', 'd')}){RIGHT}", False, True),
    "s*th": (f"{LEFT}(?P<h>s{star('t', 'h')}){RIGHT}", False, True),
    "wh?t": (f"{LEFT}(?P<h>wh[!-~]t){RIGHT}", False, True),
    "the?": (f"{LEFT}(?P<h>the[!-~]){RIGHT}", False, True),
    "?ord": (f"{LEFT}(?P<h>[!-~]ord){RIGHT}", False, True),
    "m^n": (f"{LEFT}(?P<h>m[A-Za-z]n){RIGHT}", False, True),
    "^ord": (f"{LEFT}(?P<h>[A-Za-z]ord){RIGHT}", False, True),
    "*#:1": (f"(?P<h>[0-9](?![0-9]):1){RIGHT}", False, True),
    "Ge#:1": (f"{LEFT}(?P<h>Ge(?>[0-9]+):1){RIGHT}", False, True),
    "Psa119:#": (f"{LEFT}(?P<h>Psa119:(?>[0-9]+)){RIGHT}", False, True),
    "#Chr*": (f"{LEFT}(?P<h>[0-9]Chr)", False, False),
    "==LORD==": (f"{LEFT}(?P<h>LORD){RIGHT}", True, True),
    "==Lord==": (f"{LEFT}(?P<h>Lord){RIGHT}", True, True),
    "the * of": (f"{LEFT}(?P<h>the{SPACE}(?s:.)(?>[^ \\n]*){SPACE}of){RIGHT}", False, True),
    "in the * of the": (f"{LEFT}(?P<h>in{SPACE}the{SPACE}(?s:.)(?>[^ \\n]*){SPACE}of{SPACE}the){RIGHT}",
                        False, True),
    "lov* the": (f"{LEFT}(?P<h>lov(?>[A-Za-z0-9]*){SPACE}the){RIGHT}", False, True),
}


def main():
    text = open(sys.argv[1], "rb").read().decode("ascii")
    assert not re.search("[\\x00-\\x09\\x0b-\\x1f\\x7f-\\uffff]", text), "only printable ASCII and LF"
    space_like = lambda c: c in " \n"
    starts = [k for k in range(len(text) - 1) if space_like(text[k]) and not space_like(text[k + 1])]
    extension = re.compile(LD + "*")
    for typed, (pattern, case_sensitive, bounded_right) in FORMS.items():
        flags = 0 if case_sensitive else re.IGNORECASE
        hits, exact, chars = [], 0, 0
        for m in re.finditer(f"(?=(?:{pattern}))", text, flags):
            at, end = m.start("h"), m.end("h")
            hits.append(at)
            exact += end - at
            chars += end - at if bounded_right else extension.match(text, end).end() - at
        squares = sum(h * h for h in hits) % (1 << 64)
        words = sum(bisect.bisect_left(starts, h) for h in hits)
        print("\t".join(str(v) for v in [typed, len(text), len(hits), sum(hits), squares, words, exact, chars]))


if __name__ == "__main__":
    main()
