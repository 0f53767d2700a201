#!/usr/bin/env bash
# Held keys steer the ball where they point: runs of level 1 that hold one key for a
# second and a half after the start drag, then press Escape, which pauses the run as
# the pause button does and logs where the ball is. Left and right end on opposite
# sides of the straight (level 1 runs along +z: right is +x); up ends further along
# than no key, down further back.
set -euo pipefail
game="$1"
flow=keyboard_steering
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

declare -A x z
for key in left right up down none; do
  hold="{\"key\": \"$key\", \"seconds\": 1.5}"
  [ "$key" = none ] && hold='{"wait": 1.5}'
  cat > "$tmp/$key.jsonl" <<STEPS
$MAIN_SCREEN
$START_DRAG
{"wait_log": "UI_Game_Ctrl_start"}
$hold
{"key": "escape"}
{"wait_widget": "UI_Pause/Bg/Btn_continueGame", "timeout": 5}
{"quit": true}
STEPS
  play "$key" "$tmp/$key.jsonl"
  at="$(grep -o 'run paused, ball at ([^)]*)' "$tmp/$key.log")" || fail "$key: Escape did not pause the run"
  read -r x[$key] _ z[$key] <<< "$(sed 's/.*(\(.*\))/\1/; s/,//g' <<< "$at")"
done
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 1 < b) }'; }
below "${x[left]}" "${x[none]}" || fail "holding left ended at x ${x[left]}, not left of ${x[none]}"
below "${x[none]}" "${x[right]}" || fail "holding right ended at x ${x[right]}, not right of ${x[none]}"
below "${z[none]}" "${z[up]}" || fail "holding up ended at z ${z[up]}, not beyond ${z[none]}"
below "${z[down]}" "${z[none]}" || fail "holding down ended at z ${z[down]}, not behind ${z[none]}"
echo "$flow: left x ${x[left]}, right x ${x[right]}, up z ${z[up]}, down z ${z[down]} (no key: ${x[none]}, ${z[none]})"
