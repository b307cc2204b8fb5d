#!/usr/bin/python3
"""Writes the column-sorting fixture of the styled list tests:

  testdata/styled/columns.tsv        rows of four TAB-separated columns:
                                     N (numbers), Word (text), Freq. (numbers,
                                     some unreadable or missing), File (text)
  testdata/styled/column_orders.txt  for each column and direction, one line
                                     "<column> <asc|desc> <row indexes in
                                     sorted order>"

Orders are Python's stable sorted (reverse=True keeps equal rows in their
order too). Text compares lower-cased; numbers by value after dropping "%",
with fields that float() cannot read (empty ones included) before all
numbers. The texts keep to characters whose lower case is their case fold
and to the Basic Multilingual Plane, where Python's code-point order is the
UTF-16 order.

Run from the repository root: /usr/bin/python3 tools/make_column_sort_reference.py
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROWS = [
    ["1", "love", "12", "/texts/a.txt"],
    ["2", "Love", "3.5", "/texts/B.txt"],
    ["3", "LOVED", "", "/texts/a.txt"],
    ["4", "lovely", "7%", "/texts/c.txt"],
    ["5", "Éclair", "-2", "/texts/b.txt"],
    ["6", "eclair", "n/a", "/texts/a.txt"],
    ["7", "אהבה", "12", "/texts/hebrew.txt"],
    ["8", "zebra", "0.25", "/texts/z.txt"],
    ["9", "Apple", "12,5", "/texts/b.txt"],
    ["10", "apple", "100", "/texts/A.txt"],
    ["11", "", "3.50", "/texts/c.txt"],
    ["12", "love", "-2", "/texts/a.txt"],
]
NUMERICAL = [True, False, True, False]


def number_key(field):
    text = field.replace("%", "")
    try:
        value = float(text)
    except ValueError:
        return (0, 0.0)
    return (1, value) if text and math.isfinite(value) else (0, 0.0)


def main():
    out_dir = ROOT / "testdata/styled"
    (out_dir / "columns.tsv").write_text("".join("\t".join(r) + "\n" for r in ROWS), encoding="utf-8")
    lines = []
    for column, numerical in enumerate(NUMERICAL):
        key = (lambda i: number_key(ROWS[i][column])) if numerical else (lambda i: ROWS[i][column].lower())
        for name, reverse in (("asc", False), ("desc", True)):
            order = sorted(range(len(ROWS)), key=key, reverse=reverse)
            lines.append(f"{column} {name} " + " ".join(map(str, order)) + "\n")
    (out_dir / "column_orders.txt").write_text("".join(lines))


main()
