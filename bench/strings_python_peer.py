#!/usr/bin/python3
"""The Python peer of My_string_functions_bench: the same cleaning and case
changes, written as a Python programmer would (re, str.translate, str.upper),
over the same text.

usage: strings_python_peer.py TEXT_FILE REPEATS
TEXT_FILE is UTF-8. For each routine prints one line
    NAME BEST_PROCESSOR_SECONDS LENGTH CHECKSUM
where LENGTH is the result's length in UTF-16 units and CHECKSUM the sum of
its UTF-16LE bytes' 32-bit little-endian words modulo 2**32, so that the
benchmark can check that both sides made the same text.
"""
import array
import re
import sys
import time

PUNCT = "".join(re.escape(chr(c)) for c in range(128)
                if chr(c) in "!\"#%&'()*,-./:;?@[\\]_{}")


def unix_to_windows(t):
    return re.sub(r"\r\n|\r|\n", "\r\n", t)


ROUTINES = {
    "StrippedDoubleSpaces": lambda t: re.sub(" {2,}", " ", t),
    "UnixStringToWindowsStringW": unix_to_windows,
    "StripWhiteSpaceAndCRLFW": lambda t: re.sub("[\x00-\x20]+", " ", t),
    "StrippedOfChars": lambda t: t.translate({ord(c): None for c in ",;:."}),
    "StrippedSpacesBeforePunctuation": lambda t: re.sub(" (?=[\x00-\x20]*[" + PUNCT + "])", "", t),
    "TitleCase": lambda t: re.sub(r"(?:^|(?<=[\x00-\x2f\x3a-\x40\x5b-\x60]))(.)", lambda m: m.group(1).upper(),
                                  t.lower(), flags=re.S),
    "Uppercase": lambda t: t.upper(),
    "Lowercase": lambda t: t.lower(),
}


def checksum(text):
    data = text.encode("utf-16-le")
    words = array.array("I", data[: len(data) // 4 * 4])
    if sys.byteorder != "little":
        words.byteswap()
    return len(data) // 2, sum(words) & 0xFFFFFFFF


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as f:
        text = f.read()
    repeats = int(sys.argv[2])
    for name, routine in ROUTINES.items():
        best = float("inf")
        result = None
        for _ in range(repeats):
            start = time.process_time()
            result = routine(text)
            best = min(best, time.process_time() - start)
        length, total = checksum(result)
        print(name, f"{best:.6f}", length, total, flush=True)


if __name__ == "__main__":
    main()
