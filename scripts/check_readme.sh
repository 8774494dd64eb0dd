#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
# Checks the README against the project: every section heading appears once,
# and the data-file examples are what the shipped files hold.
#   scripts/check_readme.sh [README] [DATA_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readme="${1:-$root/README.md}"
data="${2:-$root/data}"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# One copy of each section.
while IFS= read -r heading; do
  fail "the heading \"$heading\" appears more than once"
done < <(grep -E '^#{1,6} ' "$readme" | sort | uniq -d)

# What surprises a player of the paper decks is told: a deck's cards may
# repeat, and a Reshuffle card still hits.
for told in "cards may repeat before it is shuffled again" \
            "Reshuffle card still hits"; do
  tr '\n' ' ' < "$readme" | tr -s ' ' | grep -qF "$told" ||
    fail "the README does not say \"$told\""
done

# The indented example block that follows the first line matching PATTERN.
example_after() {
  awk -v pattern="$1" '
    !found && $0 ~ pattern { found = 1; next }
    found && /^    / { in_block = 1; print substr($0, 5); next }
    found && in_block { exit }
  ' "$readme"
}

rows_of() {
  case "$1" in
    BBData.txt) echo 7 ;; CAData.txt | CLData.txt) echo 6 ;; LightData.txt) echo 10 ;;
    *) return 1 ;;
  esac
}

# "card N of `FILE`": the lines before "..." open card N's block, the lines
# after it close the block (its last rows, then its special text).
card_sentence="$(grep -oE 'card [0-9]+ of `[A-Za-z]+Data\.txt`' "$readme" | head -n 1 || true)"
if [ -z "$card_sentence" ]; then
  fail "no card example (\"card N of \`XXData.txt\`\") found"
else
  card="$(echo "$card_sentence" | awk '{ print $2 }')"
  file="$(echo "$card_sentence" | grep -oE '[A-Za-z]+Data\.txt')"
  size=$(($(rows_of "$file") + 1))
  block="$(tr -d '\r' < "$data/$file" | sed -n "$(((card - 1) * size + 1)),$((card * size))p")"
  example="$(example_after "card $card of")"
  head_part="$(echo "$example" | sed '/^\.\.\.$/,$d')"
  tail_part="$(echo "$example" | sed '1,/^\.\.\.$/d')"
  [ -n "$head_part" ] && [ -n "$tail_part" ] || fail "the card example has no \"...\" between its first and last lines"
  [ "$(echo "$block" | head -n "$(echo "$head_part" | wc -l)")" = "$head_part" ] ||
    fail "the card example does not open card $card of $file"
  [ "$(echo "$block" | tail -n "$(echo "$tail_part" | wc -l)")" = "$tail_part" ] ||
    fail "the card example does not close card $card of $file"
fi

# "lines A to B of the two files": a header naming the two files, then one
# line per file line, the two columns two or more blanks apart.
range="$(grep -oE 'lines [0-9]+ to [0-9]+ of the two files' "$readme" | head -n 1 || true)"
if [ -z "$range" ]; then
  fail "no movement table example (\"lines A to B of the two files\") found"
else
  first="$(echo "$range" | awk '{ print $2 }')"
  last="$(echo "$range" | awk '{ print $4 }')"
  example="$(example_after "lines $first to $last of")"
  read -r left_file right_file <<< "$(echo "$example" | head -n 1)"
  expected="$(paste -d '|' \
    <(tr -d '\r' < "$data/$left_file" | sed -n "${first},${last}p") \
    <(tr -d '\r' < "$data/$right_file" | sed -n "${first},${last}p"))"
  shown="$(echo "$example" | tail -n +2 | sed -E 's/ {2,}/|/')"
  [ "$shown" = "$expected" ] ||
    fail "lines $first to $last of $left_file and $right_file are not as the README shows them"
fi

[ "$failures" -eq 0 ] || exit 1
echo "README: headings once each; the data-file examples match the shipped files"
