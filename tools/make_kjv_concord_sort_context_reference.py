#!/usr/bin/python3
"""Sorted concordances and context-word filters of the King James Bible.

Usage: make_kjv_concord_sort_context_reference.py KJV_TEXT > testdata/kjv_concord/sort_context.tsv

KJV_TEXT is the Bible as scripts/test dumps it (ASCII). A word is a run of
letters and digits; everything else separates words. A hit of a typed word is
the word with no letter or digit right before or after it, in any case; for
`lov*` the hit runs to the end of the word. The words around a hit are those
wholly before the word the hit begins in (L1 the nearest) and those after the
word it ends in (R1 the nearest).

sort lines: `sort<TAB>WORD<TAB>KEYS<TAB>POSITIONS`: the 0-based hit positions
in the order Python's stable `sorted` gives them with the keys (L1..L5, C for
the hit itself, R1..R5; a trailing "-" for descending), each key the word in
lower case ("" when the text has no such word), ties in text order.

context lines: `context<TAB>WORD<TAB>CONTEXT WORDS<TAB>LEFT,RIGHT<TAB>POSITIONS`:
the hits kept when at least one of the wanted context words (if any) stands
among the LEFT words before or the RIGHT words after the hit, and none of the
avoided ones (typed with "~") does.
"""
import bisect
import re
import sys

SORTS = [("lamb", "R1,L1-"), ("lov*", "C-,R2,L3"), ("king", "L2-,R1,C")]
CONTEXTS = [("lamb", "god", (5, 5)), ("lamb", "~god/~the", (3, 0)), ("king", "israel/judah", (2, 2)),
            ("lov*", "~thou", (0, 4)), ("king", "~of/~the/~and", (1, 1))]


def hits(text, typed):
    if typed.endswith("*"):
        pattern = r"(?<![A-Za-z0-9])" + re.escape(typed[:-1]) + r"[A-Za-z0-9]*"
    else:
        pattern = r"(?<![A-Za-z0-9])" + re.escape(typed) + r"(?![A-Za-z0-9])"
    return [(m.start(), m.end()) for m in re.finditer(pattern, text, re.I)]


class Words:
    def __init__(self, text):
        spans = [(m.start(), m.end()) for m in re.finditer(r"[A-Za-z0-9]+", text)]
        self.starts = [s for s, _ in spans]
        self.ends = [e for _, e in spans]
        self.text = text

    def around(self, start, end, left, right):
        """(L1, L2, ...) and (R1, R2, ...) in lower case."""
        # the word holding the hit's first character and the one holding its last
        first = bisect.bisect_right(self.starts, start) - 1
        if first < 0 or self.ends[first] < start:
            first += 1
        last = bisect.bisect_left(self.ends, end)
        before = [self.text[self.starts[i]:self.ends[i]].lower() for i in range(first - 1, max(first - 1 - left, -1), -1)]
        after = [self.text[self.starts[i]:self.ends[i]].lower()
                 for i in range(last + 1, min(last + 1 + right, len(self.starts)))]
        return before, after


def sort_key(key, hit, before, after):
    if key == "C":
        return hit.lower()
    side, n = (before if key[0] == "L" else after), int(key[1])
    return side[n - 1] if n <= len(side) else ""


def main():
    text = open(sys.argv[1], encoding="ascii").read()
    words = Words(text)
    for typed, keys in SORTS:
        lines = []
        for start, end in hits(text, typed):
            before, after = words.around(start, end, 5, 5)
            lines.append((start, text[start:end], before, after))
        for key in reversed(keys.split(",")):
            descending = key.endswith("-")
            k = key.rstrip("-")
            lines = sorted(lines, key=lambda l: sort_key(k, l[1], l[2], l[3]), reverse=descending)
        print("sort", typed, keys, ",".join(str(l[0]) for l in lines), sep="\t")
    for typed, context, (left, right) in CONTEXTS:
        wanted = {w for w in context.split("/") if not w.startswith("~")}
        avoided = {w[1:] for w in context.split("/") if w.startswith("~")}
        kept = []
        for start, end in hits(text, typed):
            before, after = words.around(start, end, left, right)
            near = set(before) | set(after)
            if near & avoided or (wanted and not near & wanted):
                continue
            kept.append(start)
        print("context", typed, context, f"{left},{right}", ",".join(map(str, kept)), sep="\t")


if __name__ == "__main__":
    main()
