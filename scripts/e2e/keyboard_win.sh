#!/usr/bin/env bash
# Level 1 won with the keyboard alone: after the start drag only held keys steer
# (up to roll, right through the bend, left into the last one), and the win screen
# comes up.
set -euo pipefail
game="$1"
flow=keyboard_win
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

cat > "$tmp/keys.jsonl" <<STEPS
$MAIN_SCREEN
$START_DRAG
{"wait_log": "UI_Game_Ctrl_start"}
{"key": "up", "seconds": 2}
{"wait": 2}
{"key": "right", "seconds": 1}
{"wait": 3.5}
{"key": "left", "seconds": 0.5}
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 20}
{"quit": true}
STEPS
play won "$tmp/keys.jsonl"
echo "$flow: the keyboard won level 1"
