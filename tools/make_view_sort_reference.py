#!/usr/bin/python3
"""Writes testdata/view/sort_orders.txt: how the viewer's rows of
testdata/view/concordance.txt (verbex concord output) sort on each column.

The rows are taken as the viewer shows them at first: texts in the order of
their first hit, each text's hits by position, numbered N = 1, 2, ... Each
line of the output is "<column> <asc|desc> <N of each row in sorted order>",
from Python's stable sorted (reverse=True keeps equal rows in order too):
  column 0  (N)            by number
  column 1  (Concordance)  by the hit and the text after it, lower-cased
  column 2  (Set)          empty in every row: the order stays
  column 13 (File)         by the file name, lower-cased

Run from the repository root: /usr/bin/python3 tools/make_view_sort_reference.py
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "testdata/view/concordance.txt"
OUT = ROOT / "testdata/view/sort_orders.txt"


def rows():
    hits = []
    for line in SOURCE.read_text(encoding="utf-8").split("\n"):
        fields = line.split("\t")
        if len(fields) == 5:
            hits.append({"file": fields[0], "pos": int(fields[1]), "left": fields[2], "hit": fields[3],
                         "right": fields[4]})
    files = []
    for h in hits:
        if h["file"] not in files:
            files.append(h["file"])
    ordered = sorted(hits, key=lambda h: (files.index(h["file"]), h["pos"]))
    for n, h in enumerate(ordered, 1):
        h["n"] = n
    return ordered


def main():
    table = rows()
    keys = {
        0: lambda h: h["n"],
        1: lambda h: (h["hit"] + h["right"]).lower(),
        2: lambda h: "",
        13: lambda h: h["file"].lower(),
    }
    lines = []
    for column, key in keys.items():
        for name, reverse in (("asc", False), ("desc", True)):
            order = sorted(table, key=key, reverse=reverse)
            lines.append(f"{column} {name} " + " ".join(str(h["n"]) for h in order) + "\n")
    OUT.write_text("".join(lines))


main()
