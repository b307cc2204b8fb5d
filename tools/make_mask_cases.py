#!/usr/bin/python3
"""Writes testdata/masks/wildcard_cases.tsv: random names and wildcard
patterns with Python's fnmatch verdict on their case-folded forms. The mask
tests compare the wildcard match with it.

Names and patterns are drawn from a small alphabet (letters in both cases,
accented letters, a dot, a blank) so that matches are frequent; patterns add
"*" and "?". "[" never occurs, since fnmatch reads it as a character class
where a file mask takes it literally; "*.*" is left out, since a file mask
takes it as "every name" where fnmatch wants a dot.

Format: one case per line, UTF-8: name TAB pattern TAB 1 or 0."""
import fnmatch, pathlib, random

rng = random.Random(20240317)
NAME_CHARS = "aAbBcé É. x"
PATTERN_CHARS = "aAbBcéÉ. " + "**??"


def draw(chars, low, high):
    return "".join(rng.choice(chars) for _ in range(rng.randint(low, high)))


rows = set()
while len(rows) < 4000:
    name = draw(NAME_CHARS, 1, 9)
    pattern = draw(PATTERN_CHARS, 1, 6)
    if pattern == "*.*":
        continue
    # Half of the patterns are made from the name itself, so that long
    # matching runs and near misses both occur.
    if rng.random() < 0.5:
        cut = list(name)
        for i in range(len(cut)):
            r = rng.random()
            if r < 0.2:
                cut[i] = "?"
            elif r < 0.35:
                cut[i] = "*"
            elif r < 0.45:
                cut[i] = cut[i].swapcase()
        pattern = "".join(cut)
        if rng.random() < 0.3:
            pattern = pattern[: rng.randint(0, len(pattern))] + rng.choice("*?ab")
    if not pattern or pattern == "*.*":
        continue
    verdict = fnmatch.fnmatchcase(name.casefold(), pattern.casefold())
    rows.add((name, pattern, int(verdict)))

path = pathlib.Path("testdata/masks/wildcard_cases.tsv")
path.parent.mkdir(parents=True, exist_ok=True)
path.write_text("".join("%s\t%s\t%d\n" % r for r in sorted(rows)), encoding="utf-8")
print("wrote", path, len(rows), "cases,", sum(r[2] for r in rows), "matching")
