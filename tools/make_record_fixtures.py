#!/usr/bin/python3
"""Golden-byte fixtures for the stored settings and entry records.

Reads testdata/definitions/record_layouts.txt (the field maps) and writes, for
every record R there:
  testdata/definitions/R.in.bin      stored bytes with every field a distinct
      value; Booleans hold 2 (or 0), padding, reserved bytes and in-memory
      slots hold the marker 0xA5, which a reader must ignore;
  testdata/definitions/R.out.bin     the bytes a writer must produce for the
      decoded values: Booleans 0 or 1, padding, reserved and in-memory slots 0;
  testdata/definitions/R.values.txt  one line "path=value" per stored field,
      in layout order (arrays as path[i], nested records as path.field).
Values: integers and enumerations in decimal, floats with six decimals,
Booleans 0/1, UTF-16 text up to its first zero (ASCII here), raw bytes in hex.

The script also checks that every record's fields cover it without gaps or
overlaps. Run from the repository root:
  /usr/bin/python3 tools/make_record_fixtures.py
"""
import os
import struct

DIR = "testdata/definitions"
MARKER = 0xA5
SCALARS = {"u8": "B", "enum": "B", "set": "B", "u16": "H", "i16": "h", "u32": "I",
           "i32": "i", "i64": "q", "f32": "f", "f64": "d"}


def read_layouts(path):
    records, current = {}, None
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if parts[0] == "record":
            current = (parts[1], int(parts[2]), [])
            records[parts[1]] = current
        else:
            current[2].append((int(parts[0]), int(parts[1]), parts[2], parts[3]))
    return records


def check_coverage(records):
    for name, size, fields in records.values():
        at = 0
        for off, n, field, _ in fields:
            assert off == at, f"{name}.{field}: offset {off}, expected {at}"
            at += n
        assert at == size, f"{name}: fields end at {at}, size {size}"


class Filler:
    def __init__(self, records):
        self.records = records
        self.k = 0

    def next(self):
        self.k += 1
        return self.k

    def field(self, typ, size, path, inb, outb, at, values):
        if typ in ("pad", "res", "mem"):
            inb[at:at + size] = bytes([MARKER]) * size
            return
        if typ.startswith("rec:"):
            _, rsize, fields = self.records[typ[4:]]
            assert rsize == size, path
            for off, n, name, t in fields:
                self.field(t, n, f"{path}.{name}", inb, outb, at + off, values)
            return
        if typ.startswith("arr:"):
            _, count, elem = typ.split(":", 2)
            count = int(count)
            step = size // count
            for i in range(count):
                self.field(elem, step, f"{path}[{i}]", inb, outb, at + i * step, values)
            return
        k = self.next()
        if typ == "bool":
            stored = 0 if k % 3 == 0 else 2
            inb[at] = stored
            outb[at] = 1 if stored else 0
            values.append(f"{path}={outb[at]}")
        elif typ == "wstr":
            units = size // 2
            text = "".join(chr(ord("A") + (k + i) % 26) for i in range(min(units - 1, 6)))
            raw = text.encode("utf-16-le").ljust(size, b"\0")
            inb[at:at + size] = raw
            outb[at:at + size] = raw
            values.append(f"{path}={text}")
        elif typ == "bytes":
            raw = bytes((k * 7 + i) & 0xFF for i in range(size))
            inb[at:at + size] = raw
            outb[at:at + size] = raw
            values.append(f"{path}={raw.hex()}")
        else:
            fmt = SCALARS[typ]
            assert struct.calcsize(fmt) == size, path
            if path == "spare_stop":
                v = 9  # a stored association-settings record has spare_stop above 5
            elif typ in ("u8", "enum", "set"):
                v = k % 250 + 1
            elif typ in ("i16", "i32"):
                v = (k * 101) * (-1 if k % 2 else 1)
            elif typ in ("u16",):
                v = k * 211
            elif typ == "u32":
                v = 0x80000000 + k * 4099
            elif typ == "i64":
                v = k * (1 << 33) + 5
            else:
                v = (k + 0.5) * (-1 if k % 2 else 1)
            raw = struct.pack("<" + fmt, v)
            inb[at:at + size] = raw
            outb[at:at + size] = raw
            values.append(f"{path}={v:.6f}" if typ in ("f32", "f64") else f"{path}={v}")


def main():
    records = read_layouts(os.path.join(DIR, "record_layouts.txt"))
    check_coverage(records)
    for name, size, fields in records.values():
        inb, outb, values = bytearray(size), bytearray(size), []
        filler = Filler(records)
        for off, n, field, typ in fields:
            filler.field(typ, n, field, inb, outb, off, values)
        with open(os.path.join(DIR, name + ".in.bin"), "wb") as f:
            f.write(inb)
        with open(os.path.join(DIR, name + ".out.bin"), "wb") as f:
            f.write(outb)
        with open(os.path.join(DIR, name + ".values.txt"), "w", newline="\n") as f:
            f.write("\n".join(values) + "\n")


if __name__ == "__main__":
    main()
