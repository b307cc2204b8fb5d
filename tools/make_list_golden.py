#!/usr/bin/env python3
"""Writes testdata/lists/golden.txt: the bytes that the persistent lists and
the counted-string routines must produce, assembled with struct and
str.encode('utf-16-le') from the documented layouts. One "name hex" per line."""
import pathlib, struct

def astring(s):
    units = s.encode("utf-16-le")
    return struct.pack("<i", len(units) // 2) + units

def sorts(count, sorted_flag, items=b""):
    return struct.pack("<iB", count, sorted_flag) + items

def plain(count, items=b""):
    return struct.pack("<i", count) + items

cases = {
    # counted strings and buffers
    "astring_abc": astring("abc"),
    "astring_empty": astring(""),
    "astring_surrogates": astring("\u00e9\u20ac\U0001F600"),
    "shortstring_hello": struct.pack("<B", 5) + b"hello",
    "shortstring_cut_at_255": struct.pack("<B", 255) + b"x" * 255,
    "widepchar_hi": struct.pack("<i", 2) + "hi".encode("utf-16-le"),
    "ansipchar_abc": struct.pack("<H", 3) + b"abc",
    "knownlength_wide": struct.pack("<i", 2) + "\u00e9z".encode("utf-16-le"),
    "knownlength_ansi": struct.pack("<i", 3) + b"xyz",
    "knownlength_zero": struct.pack("<i", 0),
    # list headers and item encodings
    "sorts_empty_unsorted": sorts(0, 0),
    "sorts_empty_sorted": sorts(0, 1),
    "longint_5_m1": sorts(2, 0, struct.pack("<ii", 5, -1)),
    "cardinal_sorted": sorts(2, 1, struct.pack("<II", 1, 4294967295)),
    "int64_list": sorts(2, 0, struct.pack("<qq", -2, 1 << 40)),
    "integer_and_single": sorts(2, 0, struct.pack("<if", 7, 1.5) + struct.pack("<if", -1, -0.25)),
    "cardinal_and_freq": sorts(1, 0, struct.pack("<Ii", 9, -3)),
    "integer_and_3_cardinals": plain(1, struct.pack("<iIII", 5, 1, 2, 4000000000)),
    "string_column_colour": plain(1, struct.pack("<ii", 2, 0x1FFFFFFF) + astring("h\u00e9")),
    "two_strings_two_integers": plain(1, struct.pack("<ii", 1, -2) + astring("a") + astring("")),
    "two_longint_10": sorts(10, 0),
    "word_freq_source_2": sorts(2, 1),
    "double_pointer_3": plain(3),
    "smallint_values": struct.pack("<hh", 1, -2),
    "savestringlist_objects": plain(2, struct.pack("<i", 7) + astring("a") + struct.pack("<i", 0) + astring("")),
    "savestringlist_plain": plain(2, astring("one") + astring("\u4e2d")),
}

path = pathlib.Path("testdata/lists/golden.txt")
path.parent.mkdir(parents=True, exist_ok=True)
path.write_text("".join("%s %s\n" % (k, v.hex()) for k, v in cases.items()))
print("wrote", path)
