#!/usr/bin/python3
"""Whole-process comparison: the folder walker against `find -iname`, and zip
listing against `unzip -Z1`.

usage: bench/walk_vs_find.py [PROGRAM] [--files 100000] [--members 70000] [--runs 7]

PROGRAM is bench/Walk_list_bench.cpp built in the release preset (default
build/release/bin/Walk_list_bench; build it with `cmake --preset release &&
cmake --build --preset release --target Walk_list_bench`). The script builds
nothing else. It makes, in a temporary folder, once:

  a tree of --files files: 1,000 folders in two levels, the files spread over
  them with the extensions .txt (half), .htm, .TXT and .dat;
  an archive of --members members made with Python's zipfile (names in three
  levels of folders, as a corpus would have them).

Then it times each command on the same input in this one run, as a whole
process from start to exit, after one untimed run that warms the caches;
best of --runs, interleaved so that the machine's load falls on both alike.
Two figures each: the wall time, and the processor time (user + system) the
process used, which a busy machine disturbs far less:

  walk:  Walk_list_bench walk ROOT '*.txt'       find ROOT -iname '*.txt'
                                                 find ROOT -iname '*.txt' -printf '%s %T@ %p\n'
  zip:   Walk_list_bench zip ARCHIVE             unzip -Z1 ARCHIVE

The walker reads each found file's size and date (a status call per file),
which a bare `find -iname` never needs; the second find does the same work.

Both sides of a pair must print the same set of names. It prints a table of
the times and each of ours divided by the peer's (below 1: ours is faster).
"""
import argparse
import os
import resource
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile


def make_tree(root, files):
    exts = [".txt", ".htm", ".txt", ".TXT", ".dat", ".txt"]
    for i in range(files):
        folder = os.path.join(root, "d%02d" % (i % 40), "e%02d" % (i // 40 % 25))
        if i < 1000:
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "text%06d%s" % (i, exts[i % len(exts)])), "wb") as f:
            f.write(b"x")


def make_zip(path, members):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
        for i in range(members):
            z.writestr("corpus/part%02d/chapter%03d/text%06d.txt" % (i % 17, i % 131, i), b"")


def cpu_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run(command):
    """Wall time, processor time and standard output of a shell command."""
    cpu = cpu_of_children()
    start = time.perf_counter()
    done = subprocess.run(command, shell=True, capture_output=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"failed ({done.returncode}): {command}\n{done.stderr.decode(errors='replace')}")
    return (elapsed, cpu_of_children() - cpu), done.stdout


def names(out, fields=1):
    """The last of `fields` blank-separated fields of each line."""
    return {line.split(b" ", fields - 1)[-1] for line in out.split(b"\n") if line}


def compare(label, ours, peer, runs, peer_fields=1):
    (_, out_ours), (_, out_peer) = run(ours), run(peer)
    names_ours, names_peer = names(out_ours), names(out_peer, peer_fields)
    if names_ours != names_peer:
        sys.exit(f"{label}: the names differ ({len(names_ours)} against {len(names_peer)})")
    best_ours = best_peer = (float("inf"), float("inf"))
    for _ in range(runs):
        t, _ = run(ours)
        best_ours = tuple(map(min, best_ours, t))
        t, _ = run(peer)
        best_peer = tuple(map(min, best_peer, t))
    return len(names_ours), best_ours, best_peer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="build/release/bin/Walk_list_bench")
    parser.add_argument("--files", type=int, default=100000)
    parser.add_argument("--members", type=int, default=70000)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}: build the release preset first")
    for peer in ("find", "unzip"):
        if shutil.which(peer) is None:
            sys.exit(f"{peer} is not installed")
    q = shlex.quote
    with tempfile.TemporaryDirectory(prefix="vx_walk_bench_") as work:
        root, archive = os.path.join(work, "tree"), os.path.join(work, "corpus.zip")
        make_tree(root, args.files)
        make_zip(archive, args.members)
        walk = f"{q(program)} walk {q(root)} '*.txt'"
        rows = [
            ("walk", "find -iname", compare("walk", walk, f"find {q(root)} -iname '*.txt'", args.runs)),
            ("walk", "find -iname -printf '%s %T@ %p'", compare(
                "walk", walk, f"find {q(root)} -iname '*.txt' -printf '%s %T@ %p\\n'", args.runs, 3)),
            ("zip", "unzip -Z1", compare(
                "zip", f"{q(program)} zip {q(archive)}", f"unzip -Z1 {q(archive)}", args.runs)),
        ]
        inputs = {"walk": f"{args.files} files, '*.txt'", "zip": f"{args.members} members"}
    print(f"best of {args.runs} runs, whole processes\n")
    print("| what | input | names | ours: wall / cpu (s) | peer | peer: wall / cpu (s) | ours / peer: wall / cpu |")
    print("|---|---|---|---|---|---|---|")
    for what, peer_name, (count, (ours, ours_cpu), (peer, peer_cpu)) in rows:
        print(f"| {what} | {inputs[what]} | {count} | {ours:.3f} / {ours_cpu:.3f} | {peer_name} | "
              f"{peer:.3f} / {peer_cpu:.3f} | {ours / peer:.2f} / {ours_cpu / peer_cpu:.2f} |")


if __name__ == "__main__":
    main()
