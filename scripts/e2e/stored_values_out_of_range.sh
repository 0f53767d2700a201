#!/usr/bin/env bash
# Stored values out of range (a level number of 0, a ball and a sky past their tables,
# negative coins): the game brings each into range with a warning, the level is
# played and won, and the save after the win stores the values it used.
set -euo pipefail
game="$1"
flow=stored_values_out_of_range
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

first_start data
seed data OutLevel 0 CurLevel -3 ballIndex 99 skyboxIndex 40 Coin -20
{
  echo "$MAIN_SCREEN"
  echo '{"autopilot": true}'
  echo "$START_DRAG"
  echo '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'
  echo '{"tap": "UI_GameWin/Btn_Close"}'
  echo "$MAIN_SCREEN"
  echo '{"quit": true}'
} > "$tmp/win.jsonl"
play data "$tmp/win.jsonl" --dump-prefs > "$tmp/prefs.json"

balls=$(($(wc -l < "$BALLS_CSV") - 3))  # the last row: two header lines, rows from 0
for warning in "OutLevel 0 is out of range; using 1" "CurLevel -3 is out of range; using 1" \
  "ballIndex 99 is out of range; using $balls" "Coin -20 is out of range; using 0"; do
  grep -qF "save record \"_SaveKey\": $warning" "$tmp/data.log" || fail "no warning \"$warning\""
done
won="$(record "$tmp/prefs.json")"
expect_field "after the win" OutLevel "$won" 2
expect_field "after the win" ballIndex "$won" "$balls"
echo "stored_values_out_of_range: level 1 won from a record with values out of range, stored as used"
