#!/usr/bin/env bash
# Turns WordNet's morphological exception lists (Debian package wordnet-base,
# lines "variant base [base...]") into a lemmatiser lemma list: one line
# "base -> variant, variant, ..." per base, bases in the order they are first
# met (adj, adv, noun, verb), variants in file order. A variant with several
# bases appears under each of them.
# Usage: wordnet_lemma_list.sh [WORDNET_DIR] > lemmas.txt
set -euo pipefail
dir=${1:-/usr/share/wordnet}
files=()
for pos in adj adv noun verb; do
  [ -r "$dir/$pos.exc" ] || { echo "wordnet_lemma_list: $dir/$pos.exc not found" >&2; exit 1; }
  files+=("$dir/$pos.exc")
done
LC_ALL=C awk '
  NF >= 2 {
    for (i = 2; i <= NF; i++) {
      base = $i
      if (!(base in seen)) { seen[base] = 1; order[++n] = base; list[base] = "" }
      list[base] = list[base] (list[base] == "" ? "" : ", ") $1
    }
  }
  END { for (k = 1; k <= n; k++) print order[k] " -> " list[order[k]] }
' "${files[@]}"
