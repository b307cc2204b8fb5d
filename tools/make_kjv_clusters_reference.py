#!/usr/bin/python3
"""Reference 3-word clusters of the King James Bible for `verbex clusters`.

Usage: make_kjv_clusters_reference.py KJV_TEXT > testdata/kjv_clusters/clusters3.tsv

The Bible is cut into five texts by lines as tools/make_kjv_wordlist_reference.py
cuts it. Words: re.findall(r"[^\\W_]+"), lower-cased. Each text's clusters are
nltk.ngrams(words, 3) (clusters never span two texts), counted with
collections.Counter.

Output, TAB-separated: the clusters found at least 40 times, by frequency
(descending) then cluster: the words joined by spaces, the frequency, the
number of texts; then "#tokens", "#clusters" (every cluster counted) and
"#texts" lines.
"""
import collections
import re
import sys

from nltk import ngrams

TEXTS = 5
N = 3
MIN_FREQ = 40


def main():
    with open(sys.argv[1], "rb") as f:
        lines = [line.decode("utf-8") for line in f.readlines()]
    total, ranges = collections.Counter(), collections.Counter()
    tokens = 0
    for k in range(TEXTS):
        part = "".join(lines[k * len(lines) // TEXTS:(k + 1) * len(lines) // TEXTS])
        words = [w.lower() for w in re.findall(r"[^\W_]+", part)]
        tokens += len(words)
        counts = collections.Counter(" ".join(g) for g in ngrams(words, N))
        total.update(counts)
        ranges.update(counts.keys())
    out = sys.stdout
    for cluster, freq in sorted(total.items(), key=lambda item: (-item[1], item[0])):
        if freq >= MIN_FREQ:
            out.write(f"{cluster}\t{freq}\t{ranges[cluster]}\n")
    out.write(f"#tokens\t{tokens}\n#clusters\t{sum(total.values())}\n#texts\t{TEXTS}\n")


main()
