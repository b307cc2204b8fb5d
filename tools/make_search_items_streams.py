#!/usr/bin/env python3
"""Stored search-item lists, written independently of the C++ code.

A list is an int32 item count, then per item one counted wide string
(int32 length in UTF-16 code units, then UTF-16LE text) holding the typed
word, a TAB, the hit count, a TAB and the language number.

  one_item.bin   'cat' with 3 hits, language 1
  two_items.bin  'cat' (3 hits, language 1) and 'naïve café' (0 hits, language 12)

Run from the repository root: python3 tools/make_search_items_streams.py
"""
import struct

OUT = "testdata/search_items/"


def counted(text):
    units = text.encode("utf-16-le")
    return struct.pack("<i", len(units) // 2) + units


def stream(items):
    data = struct.pack("<i", len(items))
    for word, hits, language in items:
        data += counted(f"{word}\t{hits}\t{language}")
    return data


def main():
    files = {
        "one_item.bin": [("cat", 3, 1)],
        "two_items.bin": [("cat", 3, 1), ("na\u00efve caf\u00e9", 0, 12)],
    }
    for name, items in files.items():
        with open(OUT + name, "wb") as f:
            f.write(stream(items))


if __name__ == "__main__":
    main()
