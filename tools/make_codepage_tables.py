#!/usr/bin/python3
"""Writes the code-page reference tables in testdata/codepages/ from Python's codecs.

One file per code page, cp<number>.txt. Each line is a run
    <bytes hex> <first code point hex> <count>
meaning that <count> byte sequences, starting at <bytes> and counting up in the
last byte, decode to <count> consecutive code points. Only single bytes and
lead+trail pairs that Python decodes to exactly one character are listed; what
Python leaves undefined is left out.

Run from the repository root: /usr/bin/python3 tools/make_codepage_tables.py
"""
import os

CODE_PAGES = {
    437: "cp437", 850: "cp850", 866: "cp866", 874: "cp874",
    1250: "cp1250", 1251: "cp1251", 1252: "cp1252", 1253: "cp1253", 1254: "cp1254",
    1255: "cp1255", 1256: "cp1256", 1257: "cp1257", 1258: "cp1258",
    932: "cp932", 936: "gbk", 949: "cp949", 950: "cp950",
}
DOUBLE_BYTE = {932, 936, 949, 950}


def decode_one(codec, data):
    try:
        text = data.decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def entries(number, codec):
    """Yields (byte sequence, code point) for every sequence Python defines."""
    for b in range(256):
        cp = decode_one(codec, bytes([b]))
        if cp is not None:
            yield bytes([b]), cp
    if number not in DOUBLE_BYTE:
        return
    for lead in range(0x81, 0x100):
        if decode_one(codec, bytes([lead])) is not None:
            continue  # a byte that stands alone cannot lead a pair
        for trail in range(256):
            cp = decode_one(codec, bytes([lead, trail]))
            if cp is not None:
                yield bytes([lead, trail]), cp


def runs(items):
    run = None
    for seq, cp in items:
        if run and len(seq) == len(run[0]) and seq[:-1] == run[0][:-1] \
                and seq[-1] == run[0][-1] + run[2] and cp == run[1] + run[2]:
            run[2] += 1
            continue
        if run:
            yield run
        run = [seq, cp, 1]
    if run:
        yield run


def main():
    out_dir = os.path.join("testdata", "codepages")
    os.makedirs(out_dir, exist_ok=True)
    for number, codec in sorted(CODE_PAGES.items()):
        lines = [f"{seq.hex()} {cp:04x} {count}" for seq, cp, count in runs(entries(number, codec))]
        with open(os.path.join(out_dir, f"cp{number}.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
