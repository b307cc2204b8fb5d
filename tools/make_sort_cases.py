#!/usr/bin/env python3
"""Writes testdata/sort/sort_cases.txt: random key triples with many ties and,
for several key orders and directions, the triples as Python's sorted()
orders them. The sort tests compare the multi-key list sort against it.

Format: "rows N" then N lines "a b c"; then blocks "case KIND v0 v1 v2 d0 d1 d2"
followed by N lines of the sorted triples. KIND is single, double or treble
(how many keys take part), v are the key columns, d is 1 for descending."""
import itertools, pathlib, random

rng = random.Random(20261216)
N = 300
rows = [(rng.randrange(4), rng.randrange(4), rng.randrange(10) - 5) for _ in range(N)]

def expected(kind, cols, dirs):
    used = {"single": 1, "double": 2, "treble": 3}[kind]
    key = lambda r: tuple((-r[c] if d else r[c]) for c, d in zip(cols[:used], dirs[:used]))
    return sorted(rows, key=key)

out = ["rows %d" % N] + ["%d %d %d" % r for r in rows]
cases = [("treble", (0, 1, 2), d) for d in itertools.product((0, 1), repeat=3)]
cases += [("treble", (2, 0, 1), (0, 1, 0)), ("treble", (1, 2, 0), (1, 0, 1))]
cases += [("double", (0, 1, 1), (0, 0, 0)), ("double", (1, 0, 0), (1, 0, 0)), ("double", (2, 1, 1), (0, 1, 0))]
cases += [("single", (2, 2, 2), (0, 0, 0)), ("single", (0, 0, 0), (1, 0, 0))]
for kind, cols, dirs in cases:
    out.append("case %s %d %d %d %d %d %d" % ((kind,) + cols + dirs))
    out += ["%d %d %d" % r for r in expected(kind, cols, dirs)]
path = pathlib.Path("testdata/sort/sort_cases.txt")
path.parent.mkdir(parents=True, exist_ok=True)
path.write_text("\n".join(out) + "\n")
print("wrote", path)
