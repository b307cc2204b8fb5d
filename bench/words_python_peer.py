#!/usr/bin/python3
"""The Python peer of My_string_functions_words_bench, on the same texts.

usage: words_python_peer.py tally TEXT_FILE REPEATS
       words_python_peer.py repeats BOOKS_FILE REPEATS

tally: the word list as a Python programmer makes it,
    collections.Counter(re.findall(r"[^\\W_]+", text))
and prints
    BEST_PROCESSOR_SECONDS TOKENS TYPES LENGTH CHECKSUM
where TYPES counts the words with case folded (a case-blind word list is
what the benchmark compares with) and LENGTH CHECKSUM digest the lines
"word TAB count LF" of the case-folded words in code-point order.

repeats: the sentences repeated within and across texts. BOOKS_FILE holds the
texts separated by form feeds (U+000C), paragraphs ending in CR LF. Each
text's paragraphs are cut into sentences (a sentence starts at a capital,
other letter or number and ends at ".", "!" or "?" not followed by a digit),
each new sentence's occurrences in its text are counted (overlapping ones
too) with str.find, and a dict of sentences (Python's hash table) gathers
the counts per text. Prints
    BEST_PROCESSOR_SECONDS ENTRIES REPEATED LENGTH CHECKSUM
where REPEATED counts the sentences met in more than one text, and LENGTH
CHECKSUM digest the lines "sentence TAB text:count,... LF" in the order the
sentences were first met.

CHECKSUM is the sum of the UTF-16LE text's 32-bit little-endian words modulo
2**32 (a last odd unit left out), LENGTH its length in UTF-16 units.
"""
import array
import collections
import re
import sys
import time
import unicodedata

BLANKS = "".join(map(chr, range(33)))
TERMINATORS = set("!.?")


def checksum(text):
    data = text.encode("utf-16-le")
    words = array.array("I", data[: len(data) // 4 * 4])
    if sys.byteorder != "little":
        words.byteswap()
    return len(data) // 2, sum(words) & 0xFFFFFFFF


def best_time(run, repeats):
    best, result = float("inf"), None
    for _ in range(repeats):
        start = time.process_time()
        result = run()
        best = min(best, time.process_time() - start)
    return best, result


# ---- tally ----

def tally(text, repeats):
    best, counts = best_time(lambda: collections.Counter(re.findall(r"[^\W_]+", text)), repeats)
    folded = collections.Counter()
    for word, n in counts.items():
        folded[word.lower()] += n
    lines = "".join(f"{w}\t{n}\n" for w, n in sorted(folded.items()))
    print(f"{best:.6f}", sum(counts.values()), len(folded), *checksum(lines))


# ---- repeated sentences ----

def letter_or_digit(c):
    return c.isalpha() or c.isdecimal()


def end_of_sentence(s, start):
    """1-based, as the sentence routines count."""
    seen = False
    n = len(s)
    for p in range(max(start, 1), n + 1):
        c = s[p - 1]
        seen = seen or letter_or_digit(c)
        if seen and (p == n or (c in TERMINATORS and not letter_or_digit(s[p]))):
            return p
    return -1


def first_letter_or_digit(s, start):
    p = max(start, 1)
    while p < len(s) and not letter_or_digit(s[p - 1]):
        p += 1
    return p


def first_valid_start(s, start):
    r = first_letter_or_digit(s, start)
    while r < len(s) and unicodedata.category(s[r - 1]) == "Ll":
        end = end_of_sentence(s, r + 1)
        if end < 0:
            return len(s)
        r = first_letter_or_digit(s, end + 1)
    return r


def sentences_of(text):
    out, start, counted = [], None, 0
    for p, c in enumerate(text):
        k = unicodedata.category(c)
        if k in ("Ll", "Lm") or k[0] == "M":
            counted += 1
        elif k in ("Lo", "Lt", "Lu") or k[0] == "N":
            counted += 1
            if start is None:
                start = p
        elif (k == "Po" and start is not None and c in TERMINATORS
              and (p + 1 == len(text) or unicodedata.category(text[p + 1]) != "Nd")):
            sentence = text[start:p + 1].strip(BLANKS)
            if sentence:
                out.append(sentence)
            start, counted = None, 0
    return out


def occurrences(text, s):
    n, at = 0, text.find(s)
    while at >= 0:
        n += 1
        at = text.find(s, at + 1)
    return n


def add_text(number, text, found):
    met = set()
    start = first_valid_start(text, 1)
    while 1 <= start <= len(text):
        crlf = text.find("\r\n", start - 1)
        paragraph = text[start - 1:crlf if crlf >= 0 else len(text)].strip(BLANKS)
        for s in sentences_of(paragraph):
            if s in met:
                continue
            met.add(s)
            found.setdefault(s, {})[number] = occurrences(text, s)
        if crlf < 0:
            break
        start = first_valid_start(text, crlf + 3)


def repeats(books, repeats_wanted):
    def run():
        found = {}
        for number, text in enumerate(books):
            add_text(number, text, found)
        return found

    best, found = best_time(run, repeats_wanted)
    lines = "".join(s + "\t" + ",".join(f"{f}:{n}" for f, n in files.items()) + "\n" for s, files in found.items())
    print(f"{best:.6f}", len(found), sum(len(files) > 1 for files in found.values()), *checksum(lines))


def main():
    with open(sys.argv[2], encoding="utf-8", newline="") as f:
        text = f.read()
    if sys.argv[1] == "tally":
        tally(text, int(sys.argv[3]))
    else:
        repeats(text.split("\f"), int(sys.argv[3]))


if __name__ == "__main__":
    main()
