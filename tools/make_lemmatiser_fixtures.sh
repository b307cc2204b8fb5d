#!/usr/bin/env bash
# Makes the lemmatiser's encoding fixtures from one UTF-8 source with iconv:
# UTF-16 little- and big-endian with their byte-order marks, and
# windows-1252 without one. Run from the repository root.
set -euo pipefail
dir=testdata/lemmatiser
src=$dir/lemmas.utf8.txt
{ printf '\xEF\xBB\xBF'; cat "$src"; } | iconv -f UTF-8 -t UTF-16LE > $dir/lemmas.utf16le.txt
{ printf '\xEF\xBB\xBF'; cat "$src"; } | iconv -f UTF-8 -t UTF-16BE > $dir/lemmas.utf16be.txt
iconv -f UTF-8 -t WINDOWS-1252 "$src" > $dir/lemmas.cp1252.txt
# A short text for the example host, as UTF-16 with its mark.
{ printf '\xEF\xBB\xBF'; cat $dir/text.utf8.txt; } | iconv -f UTF-8 -t UTF-16LE > $dir/text.utf16le.txt
