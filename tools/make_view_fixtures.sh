#!/bin/sh
# The viewer's fixture: a concordance of two small texts (testdata/view/
# english.txt, from the First Epistle of John in the King James Version, and
# hebrew.txt, Hebrew sentences with an English name and a number in one),
# printed by verbex concord, then the orders Python sorts its rows in.
# Run from the repository root after building verbex:
#   sh tools/make_view_fixtures.sh build/asan/bin/verbex
set -eu
verbex=${1:?the verbex program}
cd testdata/view
"$verbex" concord --search 'love/lov*/אהבה' --context 30 english.txt hebrew.txt > concordance.txt
cd ../..
/usr/bin/python3 tools/make_view_sort_reference.py
