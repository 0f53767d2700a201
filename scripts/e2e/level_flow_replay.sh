#!/usr/bin/env bash
# Replay of a win: a run that wins level 1 with the autopilot and closes the win
# screen is recorded; its replay in a fresh data folder stores the same record.
set -euo pipefail
game="$1"
flow=level_flow_replay
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

cat > "$tmp/win.jsonl" <<STEPS
$MAIN_SCREEN
{"autopilot": true}
$START_DRAG
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}
{"tap": "UI_GameWin/Btn_Close"}
$MAIN_SCREEN
{"quit": true}
STEPS
play recorded "$tmp/win.jsonl" --record "$tmp/win.rec" --dump-prefs > "$tmp/recorded.json"
# A replay takes its input, clock, seed and settings from the recording and runs no
# script; app switches (isOpenAd) are not recorded, so they are given again.
"$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/replayed" --replay "$tmp/win.rec" \
  --log-file "$tmp/replayed.log" --dump-prefs > "$tmp/replayed.json" 2> "$tmp/replayed.err" \
  || fail "the replay exited with status $?: $(tail -n 3 "$tmp/replayed.err")"
! grep -q '^\[error\]' "$tmp/replayed.log" || fail "replay: $(grep -m1 '^\[error\]' "$tmp/replayed.log")"
recorded="$(record "$tmp/recorded.json")"
replayed="$(record "$tmp/replayed.json")"
[ -n "$recorded" ] || fail "no DidUdiv record after the recorded run"
expect_field "the recorded run" OutLevel "$recorded" 2
[ "$replayed" = "$recorded" ] || fail "the replay stored $replayed, the recorded run $recorded"
echo "$flow: the replay stored the recorded win's record"
