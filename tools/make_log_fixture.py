#!/usr/bin/env python3
"""Writes testdata/logging/golden.log: the bytes the log writer must produce
for the scenario in runtime1/files/Logging_utilities_test.cpp (GoldenBytes).
The text is encoded by Python's own UTF-16 codec, independently of ours."""
import pathlib

CRLF = "\r\n"
TAG = "(VX7): "     # the controller
NO_TAG = "(??)"     # a tool value without a tag

text = (
    TAG + "first"                                   # no line end
    + TAG + "second" + CRLF
    + NO_TAG + "caf\u00e9 \u20ac \U0001F600" + CRLF  # a surrogate pair
    + TAG + "outer" + CRLF                          # its hook logs two texts
    + "held 1" + CRLF + "held 2" + CRLF + CRLF      # ...held back to here
    + TAG + "next" + CRLF
    + TAG + "last"                                  # its hook logs one more
    + "held at end" + CRLF                          # written at shutdown
)
data = b"\xff\xfe" + text.encode("utf-16-le")
assert data.decode("utf-16") == text
out = pathlib.Path(__file__).resolve().parent.parent / "testdata" / "logging" / "golden.log"
out.write_bytes(data)
