#!/bin/sh
# The small texts of the concord command's tests: one text, written as UTF-8
# without a byte-order mark and, with iconv, as UTF-16LE and UTF-16BE with one.
# It holds a character outside the BMP (a surrogate pair in UTF-16) next to a
# hit and a hit at each end of the text. And three lines of text with each
# kind of line end (CR LF, LF, CR), for the line-end symbol.
# Usage: tools/make_concord_texts.sh testdata/concord
set -eu
out=${1:?folder}
printf 'Love is kind; \360\235\222\234 love never fails.\nLOVE, lovely caf\303\251 love' > "$out/text.utf8.txt"
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$out/text.utf8.txt"; } > "$out/text.utf16le.txt"
{ printf '\376\377'; iconv -f UTF-8 -t UTF-16BE "$out/text.utf8.txt"; } > "$out/text.utf16be.txt"
printf 'the dog\r\ndog days\r\nhot dog' > "$out/lines.crlf.txt"
printf 'the dog\ndog days\nhot dog' > "$out/lines.lf.txt"
printf 'the dog\rdog days\rhot dog' > "$out/lines.cr.txt"
