#!/usr/bin/env bash
# The scratch card of the image tools' scene: strokes over the card until it ends, which
# the scene reports once with the share rubbed away ("scratch card finished: N%", at
# least 90); further strokes change nothing; the prize under the card then shows.
set -euo pipefail
game="$1"
flow=extras_scratch_card
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/image_tools.bash"

{
  echo '{"wait": 0.3}'
  echo "{\"screenshot\": \"$tmp/card.png\"}"
  card_strokes
  echo '{"wait_log": "scratch card finished:", "timeout": 3}'
  card_strokes
  echo '{"wait": 0.3}'
  echo "{\"screenshot\": \"$tmp/prize.png\"}"
  echo '{"quit": true}'
} > "$tmp/scratch.jsonl"
play_extras scratch "$tmp/scratch.jsonl"
finished="$(grep -o 'scratch card finished: [0-9.]*%' "$tmp/scratch.log")" || fail "the card never ended"
[ "$(wc -l <<< "$finished")" -eq 1 ] || fail "the card ended more than once: $finished"
percent="${finished#scratch card finished: }"
percent="${percent%\%}"
awk -v p="$percent" 'BEGIN { exit !(p >= 90 && p <= 100) }' || fail "ended at $percent%, expected 90 to 100"
grep -q 'scratch card started' "$tmp/scratch.log" || fail "no start of the card"
# The middle of the card on the 540 x 960 picture: grey while it is whole, the orange
# prize once it ended.
read -r _ r _ b < <(png_region "$tmp/card.png" 150 480 390 640)
[ "$((r - b))" -lt 40 ] || fail "the card is not grey before the strokes (mean red $r, blue $b)"
read -r _ r _ b < <(png_region "$tmp/prize.png" 150 480 390 640)
[ "$((r - b))" -gt 80 ] || fail "the prize does not show after the card ended (mean red $r, blue $b)"
