#!/usr/bin/env bash
# A recording kept from an earlier build still plays the same game: the autopilot won
# level 1 and closed the win screen (fixtures/level1_win.rec); replayed now, the run
# must store the very record it stored then (fixtures/level1_win.record). Any change in
# how the level, the ball or the camera behave moves the ball elsewhere: other pickups,
# or no win before the recorded tap on the win screen's close button.
set -euo pipefail
game="$1"
flow=level_flow_recorded
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"
fixtures="$(dirname "$0")/fixtures"

"$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/replayed" \
  --replay "$fixtures/level1_win.rec" --log-file "$tmp/replayed.log" --dump-prefs > "$tmp/replayed.json" \
  2> "$tmp/replayed.err" || fail "the replay exited with status $?: $(tail -n 3 "$tmp/replayed.err")"
! grep -q '^\[error\]' "$tmp/replayed.log" || fail "replay: $(grep -m1 '^\[error\]' "$tmp/replayed.log")"
replayed="$(record "$tmp/replayed.json")"
expected="$(cat "$fixtures/level1_win.record")"
[ "$replayed" = "$expected" ] || fail "the replay stored $replayed, the recording stored $expected"
echo "$flow: the kept recording replays to the record it stored"
