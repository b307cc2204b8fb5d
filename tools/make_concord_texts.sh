#!/bin/sh
# The small texts of the concord command's tests: one text, written as UTF-8
# without a byte-order mark and, with iconv, as UTF-16LE and UTF-16BE with one.
# It holds a character outside the BMP (a surrogate pair in UTF-16) next to a
# hit and a hit at each end of the text.
# Usage: tools/make_concord_texts.sh testdata/concord
set -eu
out=${1:?folder}
printf 'Love is kind; \360\235\222\234 love never fails.\nLOVE, lovely caf\303\251 love' > "$out/text.utf8.txt"
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$out/text.utf8.txt"; } > "$out/text.utf16le.txt"
{ printf '\376\377'; iconv -f UTF-8 -t UTF-16BE "$out/text.utf8.txt"; } > "$out/text.utf16be.txt"
