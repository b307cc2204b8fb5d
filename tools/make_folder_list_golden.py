#!/usr/bin/python3
"""Writes the golden bytes of the found-file list and folder-list streams,
laid out field by field with Python's struct from the format's table:

  list:   int32 N, then N times: float64 DateTime, int32 Size, int32 Attr,
          int16 Number_Within_Zip, 2 zero bytes, int32 count + UTF-16LE units
  folder: uint8 sort, int32 Starts, int32 Ends, int32 dirnum,
          int32 count + UTF-16LE units of DirName, then the list

Files (testdata/folders):
  list.bin          the two records below
  folder.bin        sort 2 (by date), Starts 10, Ends -3, dirnum 5,
                    DirName "/data/corpus/", the two records
  folder_empty.bin  everything zero, empty DirName, no records"""
import pathlib
import struct

RECORDS = [
    # DateTime, Size, Attr, Number_Within_Zip, ShortName
    (44197.5, 1234, 0x20, 0, "a.txt"),
    (25569.0, -1, 0x21, 7, "/data/c.zip/docs/\u00e9\U0001F600.txt"),
]


def counted(text):
    units = text.encode("utf-16-le")
    return struct.pack("<i", len(units) // 2) + units


def records(recs):
    out = struct.pack("<i", len(recs))
    for when, size, attr, number, name in recs:
        out += struct.pack("<diih", when, size, attr, number) + b"\x00\x00" + counted(name)
    return out


def folder(sort, starts, ends, dirnum, name, recs):
    return struct.pack("<Biii", sort, starts, ends, dirnum) + counted(name) + records(recs)


out = pathlib.Path("testdata/folders")
out.mkdir(parents=True, exist_ok=True)
(out / "list.bin").write_bytes(records(RECORDS))
(out / "folder.bin").write_bytes(folder(2, 10, -3, 5, "/data/corpus/", RECORDS))
(out / "folder_empty.bin").write_bytes(folder(0, 0, 0, 0, "", []))
print("wrote", ", ".join(sorted(p.name for p in out.iterdir())))
