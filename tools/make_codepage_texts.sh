#!/usr/bin/env bash
# Encodes the sample texts testdata/codepages/text/<code page>.utf8 into
# <code page>.bin with glibc iconv, the independent encoder the code-page
# round-trip tests compare against. Run from the repository root.
set -euo pipefail
cd testdata/codepages/text
for src in *.utf8; do
  cp=${src%.utf8}
  iconv -f UTF-8 -t "CP$cp" "$src" > "$cp.bin"
done
