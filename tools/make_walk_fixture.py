#!/usr/bin/python3
"""Builds a folder tree for the folder-walk tests and prints what a walk of it
must find, worked out with Python's os.walk, fnmatch and zipfile.

usage: tools/make_walk_fixture.py ROOT [MASKS] [EXCLUDE]

ROOT must not exist yet. MASKS (default "*.txt;*.htm") are file masks joined
by ";"; EXCLUDE (default "skipme") is a folder name left out at any depth.
The tree holds nested folders, a folder whose name matches the masks, hidden
files and a hidden folder, a symbolic link to a file, a dangling link, a
link that loops back up, a FIFO, a name in Latin-1 bytes (not UTF-8), an
empty archive, an archive with absolute and "../" member names, a damaged
archive, an archive whose extension is in capitals, and one of 40,000
members.

Output, one line each, names as raw file-system bytes:
  F <path>                 a plain file the walk accepts (ROOT/sub/name)
  M <archive>/<member>     an archive member it accepts
  P <archive>              an archive with a problem to report (damaged,
                           unsafe names, or members past number 32767)
The rules applied here: folders and files whose names start with "." are
left out; only regular files count (links followed, so a FIFO or a dangling
link does not); a name matches when fnmatch matches it case-folded; archives
(".zip" in any case) are listed member by member instead of as files:
folder entries are no files, absolute names and names with a ".." part are
refused, and members are numbered from 1 in central-directory order, only up
to 32767.
"""
import fnmatch
import os
import sys
import zipfile

MAX_MEMBER_NUMBER = 32767
BIG_MEMBERS = 40000


def write(path, data=b"text\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def build(root):
    os.makedirs(root)
    for name in ["a.txt", "B.TXT", "c.htm", "d.doc", ".hidden.txt", "._mac.txt", "notes.txt.bak"]:
        write(os.path.join(root, name))
    write(os.path.join(root, "folder.txt", "inner.txt"))
    write(os.path.join(root, "sub", "e.txt"))
    write(os.path.join(root, "sub", "deeper", "f.TXT"))
    write(os.path.join(root, "sub", "deeper", "g.htm"))
    write(os.path.join(root, ".hiddendir", "h.txt"))
    write(os.path.join(root, "skipme", "i.txt"))
    write(os.path.join(root, "sub", "skipme", "j.txt"))
    write(os.fsencode(root) + b"/caf\xe9.txt", b"caf\xe9\n")
    os.symlink("a.txt", os.path.join(root, "link.txt"))
    os.symlink("nowhere.txt", os.path.join(root, "dangling.txt"))
    os.symlink("..", os.path.join(root, "sub", "loop"))
    os.mkfifo(os.path.join(root, "pipe.txt"))

    zips = os.path.join(root, "zips")
    os.makedirs(zips)
    zipfile.ZipFile(os.path.join(zips, "empty.zip"), "w").close()
    with zipfile.ZipFile(os.path.join(zips, "nested.zip"), "w") as z:
        z.writestr("docs/", b"")
        z.writestr("docs/x.txt", b"x\n")
        z.writestr("docs/y.htm", b"<p>y</p>\n")
        z.writestr("z.doc", b"z\n")
    with zipfile.ZipFile(os.path.join(zips, "evil.zip"), "w") as z:
        z.writestr("../x.txt", b"outside\n")
        z.writestr("ok.txt", b"ok\n")
        z.writestr("/abs.txt", b"absolute\n")
        z.writestr("a/../../y.txt", b"climbs\n")
    with zipfile.ZipFile(os.path.join(zips, "CAPS.ZIP"), "w") as z:
        z.writestr("q.txt", b"q\n")
    with zipfile.ZipFile(os.path.join(zips, "big.zip"), "w", zipfile.ZIP_STORED) as z:
        for i in range(BIG_MEMBERS):
            z.writestr("m%05d.txt" % i, b"")
    with open(os.path.join(zips, "damaged.zip"), "wb") as f:
        f.write(b"PK\x03\x04" + b"\x00" * 40 + b"not really an archive")


def matches(name, masks):
    return any(fnmatch.fnmatchcase(name.casefold(), m.casefold()) for m in masks)


def unsafe(name):
    parts = name.replace("\\", "/").split("/")
    return name.startswith(("/", "\\")) or (len(name) > 1 and name[1] == ":") or ".." in parts


def expect(root, masks, exclude):
    lines = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d.casefold() != exclude.casefold()]
        for name in files:
            path = os.path.join(folder, name)
            if name.startswith(".") or not os.path.isfile(path):
                continue
            if name.casefold().endswith(".zip"):
                lines += members(path, masks)
            elif matches(name, masks):
                lines.append(b"F " + os.fsencode(path))
    return lines


def members(path, masks):
    try:
        infos = zipfile.ZipFile(path).infolist()
    except zipfile.BadZipFile:
        return [b"P " + os.fsencode(path)]
    out = []
    problem = False
    for number, info in enumerate(infos, start=1):
        if number > MAX_MEMBER_NUMBER:
            problem = True
            break
        if unsafe(info.filename):
            problem = True
            continue
        if info.filename.endswith("/") or not matches(info.filename, masks):
            continue
        out.append(b"M " + os.fsencode(path) + b"/" + info.filename.encode("utf-8"))
    if problem:
        out.append(b"P " + os.fsencode(path))
    return out


def main():
    root = sys.argv[1]
    masks = (sys.argv[2] if len(sys.argv) > 2 else "*.txt;*.htm").split(";")
    exclude = sys.argv[3] if len(sys.argv) > 3 else "skipme"
    build(root)
    out = sys.stdout.buffer
    for line in sorted(expect(root, masks, exclude)):
        out.write(line + b"\n")


main()
