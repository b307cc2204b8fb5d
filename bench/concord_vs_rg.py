#!/usr/bin/python3
"""Whole-process comparison: `verbex concord --count` against ripgrep and grep.

usage: bench/concord_vs_rg.py [VERBEX] [--text KJV] [--mb 50] [--runs 5]

VERBEX is the release program (default build/release/bin/verbex; build it with
`cmake --preset release && cmake --build --preset release --target verbex`).
The script builds nothing. It makes one English text of at least --mb
megabytes once (the King James Bible repeated: KJV, else $VX_KJV_TEXT, else
`bible -f` from Debian's bible-kjv), then times each command over that same
file in this one run, as a whole process from start to exit, best of --runs:

  verbex   verbex concord --count --search WORD FILE   (a UTF-8 text: words
           counted on its bytes, the word's literal start sought on them,
           only the words holding a candidate decoded and scanned)
  rg       rg -o -w -i WORD FILE | wc -l
  grep     grep -P -o -i '(?<![\\p{L}\\p{N}])WORD(?![\\p{L}\\p{N}])' FILE | wc -l

for a common word ("the"), a rare one ("Zerubbabel") and a right-open word
("lov*": rg '\\blov\\w*', grep without the right look-around). It prints a
table of times, MB/s and hit counts, and each peer's time divided by
verbex's (above 1: verbex is faster). The counts must agree.

Last, the start-up of the program and of the ./verbex wrapper beside the
script's folder (its package and build checks) are timed with --version:
the wrapper's overhead is the difference.
"""
import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

WORDS = [
    # (typed for verbex, rg arguments, grep -P pattern)
    ("the", ["-w", "the"], r"(?<![\p{L}\p{N}])the(?![\p{L}\p{N}])"),
    ("Zerubbabel", ["-w", "Zerubbabel"], r"(?<![\p{L}\p{N}])Zerubbabel(?![\p{L}\p{N}])"),
    ("lov*", [r"\blov\w*"], r"(?<![\p{L}\p{N}])lov"),
]


def bible_text(path):
    if path:
        return open(path, "rb").read()
    if os.environ.get("VX_KJV_TEXT") and os.path.getsize(os.environ["VX_KJV_TEXT"]) > 0:
        return open(os.environ["VX_KJV_TEXT"], "rb").read()
    return subprocess.run(["bible", "-f", "gen1:1-rev22:21"], capture_output=True, check=True).stdout


def best_time(command, runs):
    """Best wall time of a shell command and its standard output."""
    best, out = None, b""
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(command, shell=True, capture_output=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
        elapsed = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit(f"failed ({done.returncode}): {command}\n{done.stderr.decode(errors='replace')}")
        out = done.stdout
        best = elapsed if best is None else min(best, elapsed)
    return best, out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("verbex", nargs="?", default="build/release/bin/verbex")
    parser.add_argument("--text")
    parser.add_argument("--mb", type=float, default=50)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    verbex = os.path.abspath(args.verbex)
    if not os.access(verbex, os.X_OK):
        sys.exit(f"no program at {verbex}: build the release preset first")
    for peer in ("rg", "grep", "wc"):
        if shutil.which(peer) is None:
            sys.exit(f"{peer} is not installed (scripts/install-deps installs ripgrep)")

    bible = bible_text(args.text)
    copies = -(-int(args.mb * 1e6) // len(bible))
    with tempfile.NamedTemporaryFile(prefix="vx_concord_bench_", suffix=".txt", delete=False) as f:
        f.write(bible * copies)
        path = f.name
    size = os.path.getsize(path)
    try:
        print(f"text: the King James Bible x{copies}, {size / 1e6:.2f} MB, best of {args.runs} runs\n")
        print(f"| {'word':<10} | {'command':<7} | {'seconds':>8} | {'MB/s':>7} | {'hits':>8} | {'time / verbex':>13} |")
        print(f"|{'-' * 12}|{'-' * 9}|{'-' * 10}|{'-' * 9}|{'-' * 10}|{'-' * 15}|")
        q = shlex.quote
        for typed, rg_args, grep_pattern in WORDS:
            commands = [
                ("verbex", f"{q(verbex)} concord --count --search {q(typed)} {q(path)}"),
                ("rg", f"rg -o -i {' '.join(map(q, rg_args))} {q(path)} | wc -l"),
                ("grep", f"grep -P -o -i {q(grep_pattern)} {q(path)} | wc -l"),
            ]
            results = []
            for name, command in commands:
                seconds, out = best_time(command, args.runs)
                text = out.decode()
                hits = int(text.split("\n")[0].split("\t")[1]) if name == "verbex" else int(text)
                results.append((name, seconds, hits))
            base = results[0][1]
            for name, seconds, hits in results:
                print(f"| {typed:<10} | {name:<7} | {seconds:8.3f} | {size / 1e6 / seconds:7.1f} | {hits:8d} | "
                      f"{seconds / base:13.2f} |")
            if len({hits for _, _, hits in results}) != 1:
                sys.exit(f"the hit counts of {typed!r} differ")
        wrapper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "verbex")
        if os.access(wrapper, os.X_OK):
            bare, _ = best_time(f"{q(verbex)} --version", args.runs * 4)
            wrapped, _ = best_time(f"{q(wrapper)} --version", args.runs * 4)
            print(f"\nstart-up (--version, best of {args.runs * 4}): program {bare * 1000:.1f} ms, "
                  f"./verbex wrapper {wrapped * 1000:.1f} ms, overhead {(wrapped - bare) * 1000:.1f} ms")
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()
