#!/usr/bin/python3
"""An outside peer for lists shared between processes: Python's
multiprocessing.shared_memory attaches to a map by name and this script
decodes or encodes its bytes on its own, from the layout alone:

  offset 0   int32 T = 4 + the sizes of all items (little-endian)
  offset 4   items, each an int32 n > 0, then n bytes of data; for a word
             list the data are the int32 frequency and the word in UTF-16LE

Usage (NAME without the leading "/"):
  memmap_peer.py dump NAME
      prints "size <bytes of the map>", "recorded <T>", then "<freq>\t<word>"
      for each item
  memmap_peer.py write NAME FREQ:WORD...
      writes those items and T into the map, which must already be large
      enough; prints "written <T>"
"""
import struct
import sys
from multiprocessing import resource_tracker, shared_memory

# Attaching must not hand the map to Python's resource tracker, which would
# remove it when this script ends: the map belongs to the processes that
# hold it.
resource_tracker.register = lambda name, rtype: None


def dump(shm):
    buf = shm.buf
    (total,) = struct.unpack_from("<i", buf, 0)
    print(f"size {shm.size}")
    print(f"recorded {total}")
    p = 4
    while p + 4 <= min(total, shm.size):
        (n,) = struct.unpack_from("<i", buf, p)
        if n <= 0:
            break
        (freq,) = struct.unpack_from("<i", buf, p + 4)
        word = bytes(buf[p + 8:p + 4 + n]).decode("utf-16-le")
        print(f"{freq}\t{word}")
        p += 4 + n
    del buf


def write(shm, items):
    encoded = b""
    for item in items:
        freq, word = item.split(":", 1)
        data = struct.pack("<i", int(freq)) + word.encode("utf-16-le")
        encoded += struct.pack("<i", len(data)) + data
    total = 4 + len(encoded)
    if total + 4 > shm.size:
        sys.exit(f"the map holds {shm.size} bytes, {total + 4} are needed")
    buf = shm.buf
    buf[0:total] = struct.pack("<i", total) + encoded
    del buf
    print(f"written {total}")


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    command, name = sys.argv[1], sys.argv[2]
    shm = shared_memory.SharedMemory(name=name)
    try:
        if command == "dump":
            dump(shm)
        elif command == "write":
            write(shm, sys.argv[3:])
        else:
            sys.exit(f"unknown command {command}")
    finally:
        shm.close()


if __name__ == "__main__":
    main()
