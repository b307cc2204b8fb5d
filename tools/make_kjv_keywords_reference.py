#!/usr/bin/python3
"""Reference key words of the King James Bible for `verbex keywords`.

Usage: make_kjv_keywords_reference.py KJV_TEXT > testdata/kjv_keywords/keywords.tsv

The Bible is cut into five texts by lines as tools/make_kjv_wordlist_reference.py
cuts it; the study corpus is the last text (most of the New Testament), the
reference corpus the first two. Words are counted with collections.Counter over
re.findall(r"[^\\W_]+"), lower-cased.

The scores are the UCREL log-likelihood calculation done by hand, in double
precision:
  E1 = t1 (f1 + f2) / (t1 + t2), E2 = t2 (f1 + f2) / (t1 + t2)
  LL = 2 (f1 ln(f1 / E1) + f2 ln(f2 / E2)), a zero frequency adding nothing,
       negated when f1 < E1 (a negative key word)
  LogRatio = log2((f1 / t1) / (f2 / t2))      (both frequencies above 0)
  BIC = |LL| - ln(t1 + t2)
  PercentDiff = (f1 / t1 - f2 / t2) / (f2 / t2) * 100   (f2 above 0)
  p = scipy.stats.chi2.sf(|LL|, 1)

Output, TAB-separated, one line per word of WORDS: the word, f1, f2, LL,
LogRatio, BIC, PercentDiff, p (an empty field where a formula is undefined);
then "#tokens" and "#ref_tokens" lines.
"""
import collections
import math
import re
import sys

from scipy.stats import chi2

TEXTS = 5
WORDS = ["jesus", "things", "but", "faith", "love", "said", "the", "and", "israel", "king", "lord", "son",
         "bread", "came", "gold", "one", "brethren", "judgment", "filled"]


def counts(text):
    return collections.Counter(w.lower() for w in re.findall(r"[^\W_]+", text))


def main():
    with open(sys.argv[1], "rb") as f:
        lines = [line.decode("utf-8") for line in f.readlines()]
    parts = ["".join(lines[k * len(lines) // TEXTS:(k + 1) * len(lines) // TEXTS]) for k in range(TEXTS)]
    study = counts(parts[4])
    reference = counts(parts[0]) + counts(parts[1])
    t1, t2 = sum(study.values()), sum(reference.values())
    out = sys.stdout
    for w in WORDS:
        f1, f2 = study[w], reference[w]
        e1 = t1 * (f1 + f2) / (t1 + t2)
        e2 = t2 * (f1 + f2) / (t1 + t2)
        ll = 2 * ((f1 * math.log(f1 / e1) if f1 else 0) + (f2 * math.log(f2 / e2) if f2 else 0))
        signed = -ll if f1 < e1 else ll
        log_ratio = math.log2((f1 / t1) / (f2 / t2)) if f1 and f2 else ""
        bic = ll - math.log(t1 + t2)
        diff = (f1 / t1 - f2 / t2) / (f2 / t2) * 100 if f2 else ""
        p = chi2.sf(ll, 1)
        out.write("\t".join(str(x) for x in [w, f1, f2, repr(signed), repr(log_ratio) if log_ratio != "" else "",
                                              repr(bic), repr(diff) if diff != "" else "", repr(p)]) + "\n")
    out.write(f"#tokens\t{t1}\n#ref_tokens\t{t2}\n")


main()
