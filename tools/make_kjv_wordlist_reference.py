#!/usr/bin/python3
"""Reference word list of the King James Bible for `verbex wordlist`.

Usage: make_kjv_wordlist_reference.py KJV_TEXT > testdata/kjv_wordlist/words.tsv

KJV_TEXT is the Bible as scripts/test dumps it (`bible -f 'gen1:1-rev22:21'`,
Debian package bible-kjv). The text is cut into five texts by lines: text k
holds lines [k * L // 5, (k + 1) * L // 5) of its L lines (each with its line
end, cut at LF only), as the test cuts it. A word is a run of letters and digits
(`re.findall(r"[^\\W_]+")`), lower-cased; collections.Counter counts them.

Output, TAB-separated: one line per word, in code-point order: the word, its
frequency, the number of texts it occurs in; then "#tokens", "#types" and
"#texts" lines.
"""
import collections
import re
import sys

TEXTS = 5


def main():
    with open(sys.argv[1], "rb") as f:
        lines = [line.decode("utf-8") for line in f.readlines()]  # cut at LF only
    total = collections.Counter()
    ranges = collections.Counter()
    for k in range(TEXTS):
        part = "".join(lines[k * len(lines) // TEXTS:(k + 1) * len(lines) // TEXTS])
        counts = collections.Counter(w.lower() for w in re.findall(r"[^\W_]+", part))
        total.update(counts)
        ranges.update(counts.keys())
    out = sys.stdout
    for word in sorted(total):
        out.write(f"{word}\t{total[word]}\t{ranges[word]}\n")
    out.write(f"#tokens\t{sum(total.values())}\n#types\t{len(total)}\n#texts\t{TEXTS}\n")


main()
