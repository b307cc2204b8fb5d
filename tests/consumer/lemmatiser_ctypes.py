#!/usr/bin/python3
"""The installed lemmatiser loaded by Python's ctypes, as a Python tool would.

Loads a lemma list made from WordNet's morphological exception lists and
folds every variant listed there; the expected head words are read from the
exception files directly (a variant may have several: the list keeps the
first, and any of them is accepted here).

Usage: lemmatiser_ctypes.py LIBRARY WORDNET_LEMMA_LIST_SCRIPT WORDNET_DIR
"""
import ctypes
import os
import subprocess
import sys
import tempfile
from array import array
from collections import defaultdict

SLOT = 5
AS_LEMMA = 0
EN_US = 0x0409

ProgressCode = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_int32)
CountCode = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_int32, ctypes.c_void_p)


class TShowSomeProgressProc(ctypes.Structure):
    _fields_ = [("code", ProgressCode), ("data", ctypes.c_void_p)]


class TAnnounceNumberAndMessageProc(ctypes.Structure):
    _fields_ = [("code", CountCode), ("data", ctypes.c_void_p)]


def utf16z(text):
    """A zero-terminated UTF-16 buffer (char16_t *)."""
    return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")


def from_utf16z(address):
    """The text at a char16_t * the library returned (None for NULL)."""
    if not address:
        return None
    units = ctypes.cast(address, ctypes.POINTER(ctypes.c_uint16))
    out = array("H")
    while units[len(out)]:
        out.append(units[len(out)])
    return out.tobytes().decode("utf-16-le")


def load_library(path):
    lib = ctypes.CDLL(path)
    lib.LoadedOne.restype = ctypes.c_int16
    lib.LoadedOne.argtypes = [ctypes.c_uint8, ctypes.c_void_p, ctypes.c_uint8,
                              TAnnounceNumberAndMessageProc, TShowSomeProgressProc,
                              ctypes.c_uint32, ctypes.c_uint8, ctypes.c_uint8]
    lib.FoundInTheList.restype = ctypes.c_void_p
    lib.FoundInTheList.argtypes = [ctypes.c_uint8, ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint8]
    lib.TallierChangeWord.restype = ctypes.c_void_p
    lib.TallierChangeWord.argtypes = [ctypes.c_uint8, ctypes.c_char_p, ctypes.c_int32, ctypes.c_uint16]
    lib.LemmaVariantsOf.restype = ctypes.c_void_p
    lib.LemmaVariantsOf.argtypes = [ctypes.c_uint8, ctypes.c_void_p, ctypes.c_void_p]
    lib.ClearOne.restype = ctypes.c_int16
    lib.ClearOne.argtypes = [ctypes.c_uint8, ctypes.c_uint8]
    return lib


def exception_bases(wordnet_dir):
    """variant -> the base forms WordNet's exception lists give it."""
    bases = defaultdict(set)
    for pos in ("adj", "adv", "noun", "verb"):
        with open(os.path.join(wordnet_dir, pos + ".exc"), encoding="ascii") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2:
                    bases[fields[0]].update(fields[1:])
    return bases


def main():
    library, script, wordnet_dir = sys.argv[1:4]
    lib = load_library(library)
    failures = []

    with tempfile.TemporaryDirectory() as tmp:
        list_file = os.path.join(tmp, "wordnet_lemmas.txt")
        with open(list_file, "wb") as out:
            subprocess.run(["bash", script, wordnet_dir], stdout=out, check=True)
        progress = []
        on_progress = ProgressCode(lambda data, n: progress.append(n))
        loaded = lib.LoadedOne(SLOT, utf16z(list_file), AS_LEMMA,
                               TAnnounceNumberAndMessageProc(),  # no count callback
                               TShowSomeProgressProc(on_progress, None), EN_US, 1, 0)
    if loaded != -1:
        sys.exit(f"LoadedOne answered {loaded} for the WordNet list")
    if not progress or progress != sorted(progress):
        failures.append(f"progress callback: {progress[:5]}")

    # A pair whose variant is its own head word ("acer acer") is no pair.
    bases = exception_bases(wordnet_dir)
    for variant, heads in sorted(bases.items()):
        heads = heads - {variant}
        head = from_utf16z(lib.FoundInTheList(SLOT, utf16z(variant), 1, AS_LEMMA))
        if head not in (heads or {None}):
            failures.append(f"{variant}: {head!r}, expected one of {sorted(heads) or [None]}")

    # 8-bit words in and the shared wide buffer out; regular forms are no
    # exceptions and give an empty text.
    for word, expected in ((b"went", "go"), (b"mice", "mouse"), (b"walked", ""), (b"the", "")):
        head = from_utf16z(lib.TallierChangeWord(SLOT, word, 0, 1))
        if head != expected:
            failures.append(f"TallierChangeWord {word!r}: {head!r}, expected {expected!r}")
    variants = from_utf16z(lib.LemmaVariantsOf(SLOT, utf16z("mouse"), utf16z(",")))
    if variants != "mice":
        failures.append(f"LemmaVariantsOf mouse: {variants!r}")
    lib.ClearOne(SLOT, AS_LEMMA)
    if lib.FoundInTheList(SLOT, utf16z("went"), 1, AS_LEMMA):
        failures.append("went is still found after ClearOne")

    for f in failures[:20]:
        print(f, file=sys.stderr)
    print(f"{len(bases)} WordNet variants folded, {len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
