#!/bin/sh
# Batch archives for the stored-file identification tests, made by zip itself
# with its archive comment (-z reads the comment from standard input):
#   batch_cnc.zip        comment "Verbex Batch file .cnc", two members
#   batch_bare.zip       comment "Verbex Batch file " (18 characters only)
#   batch_other.zip      comment "Some other comment .cnc"
#   batch_unknown.zip    comment "Verbex Batch file .xyz" (no list kind has that extension)
#   batch_empty.zip      comment "Verbex Batch file .lst", no member (an empty archive)
#   damaged.zip          batch_cnc.zip cut short
# Run from the repository root: sh tools/make_batch_zips.sh
set -e
out=testdata/definitions/batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'first\n' > "$work/one.txt"
printf 'second\n' > "$work/two.txt"
rm -f "$out"/*.zip
batch() {  # batch <archive> <comment> <files...>
  archive=$1; comment=$2; shift 2
  (cd "$work" && printf '%s' "$comment" | zip -q -X -z "$archive" "$@")
  mv "$work/$archive" "$out/$archive"
}
batch batch_cnc.zip "Verbex Batch file .cnc" one.txt two.txt
batch batch_bare.zip "Verbex Batch file " one.txt
batch batch_other.zip "Some other comment .cnc" one.txt
batch batch_unknown.zip "Verbex Batch file .xyz" one.txt
# zip refuses to make an archive without members: an empty archive is just
# the end-of-central-directory record, written here with its comment.
python3 -c '
import struct, sys
c = b"Verbex Batch file .lst"
sys.stdout.buffer.write(struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, 0, 0, 0, 0, len(c)) + c)
' > "$out/batch_empty.zip"
head -c 60 "$out/batch_cnc.zip" > "$out/damaged.zip"
