#!/usr/bin/env bash
# Builds the zip archives under testdata/zip that the zip tests read, with the
# Info-ZIP `zip` command and Python's zipfile, and records each member's
# contents as `unzip -p` extracts it, so the tests compare against an
# independent reader. Run from the repository root; needs zip, unzip, python3.
set -euo pipefail

out=testdata/zip
rm -rf "$out"
mkdir -p "$out/expected"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Info-ZIP: a folder entry, deflated and stored members, a comment ---
mkdir -p "$work/src/docs"
python3 - "$work/src" <<'PY'
import sys, pathlib
src = pathlib.Path(sys.argv[1])
(src / "docs" / "deflated.txt").write_text("the quick brown fox\n" * 200, encoding="ascii")
(src / "stored.txt").write_bytes("plain ascii, stored\r\n".encode("ascii"))
(src / "utf16.txt").write_bytes("\ufeffUTF-16 text: \u00e9\u4e2d".encode("utf-16-le"))
(src / "utf8.txt").write_bytes("na\u00efve caf\u00e9".encode("utf-8"))
(src / "ansi.txt").write_bytes("na\u00efve caf\u00e9".encode("cp1252"))
(src / "utf8bom.txt").write_bytes(b"\xef\xbb\xbf" + "\u00e9t\u00e9".encode("utf-8"))
(src / "lines.txt").write_bytes(b"a\nb\r\nc\rd")
PY
touch -d '2021-03-04 05:06:08' "$work/src/docs" "$work/src"/*.txt "$work/src/docs"/*
(
  cd "$work/src"
  zip -q -X ../infozip.zip docs/ docs/deflated.txt
  zip -q -X -0 ../infozip.zip stored.txt utf16.txt utf8.txt ansi.txt utf8bom.txt lines.txt
  echo "archive made by Info-ZIP" | zip -q -z ../infozip.zip
)
cp "$work/infozip.zip" "$out/"
for m in docs/deflated.txt stored.txt utf16.txt utf8.txt ansi.txt utf8bom.txt lines.txt; do
  unzip -p "$out/infozip.zip" "$m" > "$out/expected/infozip__${m//\//_}"
done

# --- Python zipfile: name encodings, unsafe names, a checksum fault ---
python3 - "$out" <<'PY'
import sys, zipfile, pathlib
out = pathlib.Path(sys.argv[1])

class RawName(zipfile.ZipInfo):
    """A member whose stored name bytes are given as they are, with no UTF-8 flag."""
    def __init__(self, raw, **kw):
        super().__init__(raw.decode("latin-1"), **kw)
        self.raw = raw
    def _encodeFilenameFlags(self):
        return self.raw, self.flag_bits & ~0x800

def add(z, info, data, method=zipfile.ZIP_DEFLATED):
    if isinstance(info, str):
        info = zipfile.ZipInfo(info, date_time=(2020, 1, 2, 3, 4, 6))
    info.compress_type = method
    z.writestr(info, data)

with zipfile.ZipFile(out / "names.zip", "w") as z:
    add(z, "caf\u00e9/na\u00efve.txt", "flagged utf-8 name")                    # 1: UTF-8 flag set
    add(z, RawName("\u00e9t\u00e9.txt".encode("cp437")), "cp437 name")           # 2: unflagged OEM
    add(z, RawName("Gr\u00f6\u00dfe.txt".encode("utf-8")), "unflagged utf-8")    # 3: unflagged UTF-8
    add(z, "../evil.txt", "climbs out")                                           # refused
    add(z, "/abs.txt", "absolute")                                                # refused
    add(z, "sub/../../evil2.txt", "climbs out too")                               # refused
    add(z, "a..b.txt", "dots inside a name are fine", zipfile.ZIP_STORED)         # 4
    add(z, "folder/", b"", zipfile.ZIP_STORED)                                    # 5: folder entry
    z.comment = "Python comment".encode("ascii")

# A stored member whose data no longer matches its checksum.
with zipfile.ZipFile(out / "badcrc.zip", "w") as z:
    add(z, "good.txt", "good data", zipfile.ZIP_STORED)
    add(z, "bad.txt", "checksummed data", zipfile.ZIP_STORED)
data = bytearray((out / "badcrc.zip").read_bytes())
at = data.index(b"checksummed data")
data[at] ^= 0x20
(out / "badcrc.zip").write_bytes(bytes(data))

# A deflated member whose compressed stream is garbage.
with zipfile.ZipFile(out / "baddeflate.zip", "w") as z:
    add(z, "text.txt", "compressible " * 100)
data = bytearray((out / "baddeflate.zip").read_bytes())
start = 30 + len("text.txt")
for i in range(start, start + 16):
    data[i] = 0xFF
(out / "baddeflate.zip").write_bytes(bytes(data))

# A small archive whose one member claims 240 MiB in both of its headers
# while its deflated data holds a few bytes.
with zipfile.ZipFile(out / "claimsbig.zip", "w") as z:
    add(z, "big.txt", "tiny")
data = bytearray((out / "claimsbig.zip").read_bytes())
claim = (240 * 1024 * 1024).to_bytes(4, "little")
data[22:26] = claim                                   # local header: uncompressed size
central = data.index(b"PK\x01\x02")
data[central + 24:central + 28] = claim               # central directory: uncompressed size
(out / "claimsbig.zip").write_bytes(bytes(data))

# An archive cut short (no central directory) and a file that is no archive.
whole = (out / "infozip.zip").read_bytes()
(out / "truncated.zip").write_bytes(whole[: len(whole) // 2])
(out / "notazip.zip").write_bytes(b"this is not a zip archive at all\n" * 4)
PY
unzip -p "$out/names.zip" a..b.txt > "$out/expected/names__a..b.txt"
unzip -p "$out/badcrc.zip" good.txt > "$out/expected/badcrc__good.txt"
echo "fixtures written to $out"
