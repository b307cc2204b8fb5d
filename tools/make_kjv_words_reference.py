#!/usr/bin/python3
"""Word counts and sentences of the King James Bible, counted by Python, for
the word-list and sentence tests.

Usage: make_kjv_words_reference.py KJV_TEXT > testdata/strings/kjv_words.tsv

KJV_TEXT is the Bible as scripts/test dumps it (`bible -f 'gen1:1-rev22:21'`,
Debian package bible-kjv): ASCII, one verse a line, "Ge1:1 In the
beginning...". Each verse is taken without its reference.

Words are runs of letters and digits (re's [^\\W_]+; the text is ASCII). The
word list folds case, as a case-blind list does, keeping the form met first.

Sentences: a verse is cut after ".", "!" or "?" unless a letter or digit
follows at once; the sentence takes the punctuation after it up to the next
blank, and ends only when the next letter or digit is not lower-case (or
none follows). Written as one regular expression.

Rows (TAB-separated):
  input        LENGTH CHECKSUM of the whole file as UTF-16
  words        number of words (tokens)
  types        number of case-folded words
  list         LENGTH CHECKSUM of "form TAB count LF" for every word, by
               count descending, ties by form (code units) ascending
  top          FORM COUNT, for the 20 most frequent words
  sentences    number of sentences over all verses
  sentences_ck LENGTH CHECKSUM of the sentences, each followed by LF
CHECKSUM is the sum of the UTF-16LE text's 32-bit little-endian words modulo
2**32 (a last odd unit is left out), LENGTH its length in UTF-16 units.
"""
import array
import collections
import re
import sys

END = re.compile(r"[.!?](?![A-Za-z0-9])[^\sA-Za-z0-9]*(?=[^A-Za-z0-9]*(?:[A-Z0-9]|$))")


def checksum(text):
    data = text.encode("utf-16-le")
    words = array.array("I", data[: len(data) // 4 * 4])
    if sys.byteorder != "little":
        words.byteswap()
    return len(data) // 2, sum(words) & 0xFFFFFFFF


def sentences(verse):
    out, start = [], 0
    for m in END.finditer(verse, 1):
        piece = verse[start:m.end()].strip(" \t\r\n")
        if piece:
            out.append(piece)
        start = m.end()
    rest = verse[start:].strip(" \t\r\n")
    if rest:
        out.append(rest)
    return out


def main():
    with open(sys.argv[1], encoding="ascii", newline="") as f:
        text = f.read()
    verses = [line.split(" ", 1)[1] if " " in line else "" for line in text.split("\n") if line]

    words = re.findall(r"[^\W_]+", text)
    first_form, counts = {}, collections.Counter()
    for w in words:
        key = w.lower()
        first_form.setdefault(key, w)
        counts[key] += 1
    ranked = sorted(((first_form[k], n) for k, n in counts.items()), key=lambda e: (-e[1], e[0]))

    cut = [s for v in verses for s in sentences(v)]

    print("input", *checksum(text), sep="\t")
    print("words", len(words), sep="\t")
    print("types", len(ranked), sep="\t")
    print("list", *checksum("".join(f"{w}\t{n}\n" for w, n in ranked)), sep="\t")
    for w, n in ranked[:20]:
        print("top", w, n, sep="\t")
    print("sentences", len(cut), sep="\t")
    print("sentences_ck", *checksum("".join(s + "\n" for s in cut)), sep="\t")


if __name__ == "__main__":
    main()
