#!/usr/bin/env python3
"""Reference hits of bounded, case-insensitive words in the King James Bible.

Usage: make_kjv_scanner_reference.py KJV_TEXT > testdata/kjv_scanner/hits.txt

KJV_TEXT is the Bible as scripts/test dumps it (`bible -f 'gen1:1-rev22:21'`,
Debian package bible-kjv). A word is found where no letter or digit stands
immediately before or after it. For each word one line: the word, the text's
length, the number of hits, the sum of the hit positions (0-based), the sum of
their squares modulo 2^64, and the sum over the hits of the word starts before
each hit (a white-space or control character followed by one that is not).
"""
import bisect
import re
import sys

WORDS = ["the", "and", "LORD", "Jerusalem", "begat", "love", "shalt", "a", "I",
         "Zerubbabel", "Ahasuerus", "selah", "amen", "o"]


def main():
    text = open(sys.argv[1], "rb").read().decode("ascii")
    space_like = lambda c: c.isspace() or ord(c) < 0x20 or c == "\x7f"
    starts = [k for k in range(len(text) - 1) if space_like(text[k]) and not space_like(text[k + 1])]
    for word in WORDS:
        pattern = re.compile(r"(?<![^\W_])" + re.escape(word) + r"(?![^\W_])", re.IGNORECASE)
        hits = [m.start() for m in pattern.finditer(text)]
        squares = sum(h * h for h in hits) % (1 << 64)
        words = sum(bisect.bisect_left(starts, h) for h in hits)
        print(word, len(text), len(hits), sum(hits), squares, words)


if __name__ == "__main__":
    main()
