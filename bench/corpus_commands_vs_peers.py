#!/usr/bin/python3
"""Whole-process comparison of the corpus commands with the tools a linguist
would otherwise use, on the same texts in one run.

usage: bench/corpus_commands_vs_peers.py [VERBEX] [--text KJV] [--copies 12] [--runs 3]

VERBEX is the release program (default build/release/bin/verbex; build it with
`cmake --preset release && cmake --build --preset release --target verbex`).
The script builds nothing. It writes the King James Bible (--text, else
$VX_KJV_TEXT, else `bible -f` from Debian's bible-kjv) --copies times as that
many files of one folder, and the Old and the New Testament (the lines before
and from "Mat1:1") each --copies times into one file apiece. Then it times,
as whole processes from start to exit, best of --runs (the NLTK peer once):

  wordlist    verbex wordlist --quiet FOLDER
              python3: collections.Counter over re.findall(r"[^\\W_]+") of
                       each file, lower-cased, printed by frequency
              tr:      cat FOLDER/* | tr -cs "[:alnum:]" "\\n" | sort | uniq -c
  collocates  verbex collocates --quiet --search lord --left 5 --right 5 FOLDER
              nltk:    BigramCollocationFinder.from_words(words, window_size=6)
                       of each file, the pairs holding "lord" summed over files
  keywords    verbex keywords --quiet --max-p 1 --reference OT NT
              numpy:   Counter word lists of both, then the log-likelihood,
                       log ratio and BIC of every word vectorised with numpy

Each row gives the seconds, the peer's time divided by verbex's (above 1:
verbex is faster) and a check that both sides agree (tokens and types of the
word list, the joint frequency of "the" with "lord", the number of words
scored). The wordlist row also gives verbex's peak memory (/usr/bin/time -v).
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

PY = "/usr/bin/python3"

COUNTER_PEER = r'''
import collections, os, re, sys
counts = collections.Counter()
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        counts.update(w.lower() for w in re.findall(r"[^\W_]+", f.read()))
out = sys.stdout
for w, n in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
    out.write(f"{w}\t{n}\n")
out.write(f"#tokens\t{sum(counts.values())}\n#types\t{len(counts)}\n")
'''

NLTK_PEER = r'''
import collections, os, re, sys
from nltk.collocations import BigramCollocationFinder
node, span = "lord", 5
joint = collections.Counter()
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        words = [w.lower() for w in re.findall(r"[^\W_]+", f.read())]
    finder = BigramCollocationFinder.from_words(words, window_size=span + 1)
    for (a, b), n in finder.ngram_fd.items():
        if a == node:
            joint[b] += n
        if b == node:
            joint[a] += n
for w, n in joint.most_common():
    print(f"{w}\t{n}")
'''

NUMPY_PEER = r'''
import collections, re, sys
import numpy as np
def counts(path):
    with open(path, encoding="utf-8") as f:
        return collections.Counter(w.lower() for w in re.findall(r"[^\W_]+", f.read()))
study, reference = counts(sys.argv[1]), counts(sys.argv[2])
words = sorted(set(study) | set(reference))
f1 = np.array([study[w] for w in words], dtype=np.float64)
f2 = np.array([reference[w] for w in words], dtype=np.float64)
t1, t2 = f1.sum(), f2.sum()
e1 = t1 * (f1 + f2) / (t1 + t2)
e2 = t2 * (f1 + f2) / (t1 + t2)
with np.errstate(divide="ignore", invalid="ignore"):
    ll = 2 * (np.where(f1 > 0, f1 * np.log(f1 / e1), 0) + np.where(f2 > 0, f2 * np.log(f2 / e2), 0))
    ratio = np.log2(np.maximum(f1 / t1, 1.4e-45) / np.maximum(f2 / t2, 1.4e-45))
bic = ll - np.log(t1 + t2)
signed = np.where(f1 < e1, -ll, ll)
order = np.argsort(-signed, kind="stable")
out = sys.stdout
for i in order:
    out.write(f"{words[i]}\t{int(f1[i])}\t{int(f2[i])}\t{signed[i]:.8g}\t{ratio[i]:.8g}\t{bic[i]:.8g}\n")
'''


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
    return best, out.decode()


def peak_memory_mb(command):
    done = subprocess.run(f"/usr/bin/time -v {command} > /dev/null", shell=True, capture_output=True)
    found = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr.decode())
    return int(found.group(1)) / 1024 if found else float("nan")


def totals(out):
    return {line.split("\t")[0]: int(line.split("\t")[1]) for line in out.splitlines() if line.startswith("#")}


def row(task, name, seconds, base, check):
    print(f"| {task:<10} | {name:<7} | {seconds:8.2f} | {seconds / base:13.2f} | {check} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("verbex", nargs="?", default="build/release/bin/verbex")
    parser.add_argument("--text")
    parser.add_argument("--copies", type=int, default=12)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--tasks", default="wordlist,collocates,keywords", help="which rows to run")
    args = parser.parse_args()
    verbex = os.path.abspath(args.verbex)
    if not os.access(verbex, os.X_OK):
        sys.exit(f"no program at {verbex}: build the release preset first")
    for tool in ("tr", "sort", "uniq", "/usr/bin/time"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed")

    bible = bible_text(args.text)
    split = bible.index(b"\nMat1:1 ") + 1
    q = shlex.quote
    with tempfile.TemporaryDirectory(prefix="vx_corpus_bench_") as tmp:
        folder = os.path.join(tmp, "kjv")
        os.mkdir(folder)
        for k in range(args.copies):
            with open(os.path.join(folder, f"kjv{k:02d}.txt"), "wb") as f:
                f.write(bible)
        ot, nt = os.path.join(tmp, "ot.txt"), os.path.join(tmp, "nt.txt")
        with open(ot, "wb") as f:
            f.write(bible[:split] * args.copies)
        with open(nt, "wb") as f:
            f.write(bible[split:] * args.copies)
        scripts = {}
        for name, text in (("counter", COUNTER_PEER), ("nltk", NLTK_PEER), ("numpy", NUMPY_PEER)):
            scripts[name] = os.path.join(tmp, name + "_peer.py")  # never "nltk.py", which would hide NLTK
            with open(scripts[name], "w") as f:
                f.write(text)

        size = len(bible) * args.copies
        print(f"texts: the King James Bible x{args.copies} ({size / 1e6:.1f} MB, {args.copies} files), "
              f"{os.cpu_count()} cores, best of {args.runs} runs (NLTK once)\n")
        print(f"| {'task':<10} | {'command':<7} | {'seconds':>8} | {'time / verbex':>13} | check |")
        print(f"|{'-' * 12}|{'-' * 9}|{'-' * 10}|{'-' * 15}|-------|")

        tasks = args.tasks.split(",")
        if "wordlist" in tasks:
            word_lists(verbex, folder, scripts, args.runs)
        if "collocates" in tasks:
            collocates(verbex, folder, scripts, args.runs)
        if "keywords" in tasks:
            keywords(verbex, ot, nt, scripts, args.runs)


def word_lists(verbex, folder, scripts, runs):
        q = shlex.quote
        seconds, out = best_time(f"{q(verbex)} wordlist --quiet {q(folder)}", runs)
        ours = totals(out)
        base = seconds
        row("wordlist", "verbex", seconds, base, f"{ours['#tokens']} tokens, {ours['#types']} types")
        seconds, out = best_time(f"{PY} {q(scripts['counter'])} {q(folder)}", runs)
        theirs = totals(out)
        same = theirs["#tokens"] == ours["#tokens"] and theirs["#types"] == ours["#types"]
        row("wordlist", "python3", seconds, base, "same" if same else f"DIFFERS: {theirs}")
        seconds, out = best_time(f"cat {q(folder)}/*.txt | tr -cs '[:alnum:]' '\\n' | sort | uniq -c", runs)
        tr_tokens = sum(int(line.split()[0]) for line in out.splitlines() if len(line.split()) == 2)
        row("wordlist", "tr", seconds, base,
            "same tokens" if tr_tokens == ours["#tokens"] else f"{tr_tokens} tokens (case kept)")
        memory = peak_memory_mb(f"{q(verbex)} wordlist --quiet {q(folder)}")
        print(f"| wordlist   | memory  | {memory:6.1f} MB peak resident (verbex) | | |")



def collocates(verbex, folder, scripts, runs):
        """Collocates of "lord", 5 words each side."""
        q = shlex.quote
        seconds, out = best_time(
            f"{q(verbex)} collocates --quiet --search lord --left 5 --right 5 {q(folder)}", runs)
        base = seconds
        ours = {line.split("\t")[0]: int(line.split("\t")[1]) for line in out.splitlines()[1:] if line[0] != "#"}
        row("collocates", "verbex", seconds, base, f"the: {ours.get('the')}")
        seconds, out = best_time(f"{PY} {q(scripts['nltk'])} {q(folder)}", 1)
        theirs = {line.split("\t")[0]: int(line.split("\t")[1]) for line in out.splitlines()}
        row("collocates", "nltk", seconds, base,
            "same joint frequencies" if theirs == ours else f"DIFFERS (the: {theirs.get('the')})")



def keywords(verbex, ot, nt, scripts, runs):
        """Key words of the New Testament against the Old."""
        q = shlex.quote
        seconds, out = best_time(f"{q(verbex)} keywords --quiet --max-p 1 --reference {q(ot)} {q(nt)}", runs)
        base = seconds
        ours = sum(1 for line in out.splitlines()[1:] if line[0] != "#")
        row("keywords", "verbex", seconds, base, f"{ours} words")
        seconds, out = best_time(f"{PY} {q(scripts['numpy'])} {q(nt)} {q(ot)}", runs)
        theirs = len(out.splitlines())
        row("keywords", "numpy", seconds, base, "same words" if theirs == ours else f"DIFFERS: {theirs}")


if __name__ == "__main__":
    main()
