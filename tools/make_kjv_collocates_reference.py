#!/usr/bin/python3
"""Reference collocates of "lord" in the King James Bible for `verbex collocates`.

Usage: make_kjv_collocates_reference.py KJV_TEXT > testdata/kjv_collocates/lord.tsv

The whole Bible is one text. Words: re.findall(r"[^\\W_]+"), lower-cased. NLTK's
BigramCollocationFinder.from_words(words, window_size=5) counts every pair of
words at most 4 positions apart; the collocates of "lord" with 4 words on
each side are then: right = ngram_fd[("lord", c)], left = ngram_fd[(c, "lord")],
joint = left + right, freq = word_fd[c], and the corpus size is word_fd.N().

The measures are NLTK's BigramAssocMeasures given the same counts (n_ii =
joint, n_ix = the node's frequency, n_xi = freq, n_xx = N). NLTK's finder
would itself divide a windowed pair count by window_size - 1 before scoring;
here the undivided joint frequency goes in, which is the form the suite's
routines take:
  MI   = pmi                 = log2(j N / (f1 f2))
  T    = student_t           = (j - f1 f2 / N) / sqrt(j)
  Dice = dice                = 2 j / (f1 + f2)
  LL_2x2 = likelihood_ratio  over the table (j, f1 - j; f2 - j, N - f1 - f2 + j);
         empty when j > f1, where that table has a negative cell.

Output, TAB-separated: the collocates with a joint frequency of at least 20,
by word: word, joint, freq, left, right, MI, T, LL_2x2, Dice; then "#tokens" and
"#node_freq" lines.
"""
import re
import sys

from nltk.collocations import BigramAssocMeasures, BigramCollocationFinder

NODE = "lord"
SPAN = 4
MIN_JOINT = 20


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        words = [w.lower() for w in re.findall(r"[^\W_]+", f.read())]
    finder = BigramCollocationFinder.from_words(words, window_size=SPAN + 1)
    n = finder.word_fd.N()
    f1 = finder.word_fd[NODE]
    m = BigramAssocMeasures
    out = sys.stdout
    for c in sorted(finder.word_fd):
        right = finder.ngram_fd[(NODE, c)]
        left = finder.ngram_fd[(c, NODE)]
        j = left + right
        if j < MIN_JOINT:
            continue
        f2 = finder.word_fd[c]
        ll = repr(m.likelihood_ratio(j, (f1, f2), n)) if j <= f1 else ""
        row = [c, j, f2, left, right, repr(m.pmi(j, (f1, f2), n)), repr(m.student_t(j, (f1, f2), n)), ll,
               repr(m.dice(j, (f1, f2), n))]
        out.write("\t".join(str(x) for x in row) + "\n")
    out.write(f"#tokens\t{n}\n#node_freq\t{f1}\n")


main()
