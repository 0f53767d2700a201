#!/usr/bin/env bash
# Key chests: a level won while holding 3 keys opens "UI_OpenBox" instead of the win
# screen; three keys open three chests, and the count-up credits their coins, saved
# with the keys spent (a chest holding the prize ball grants it instead); closing goes
# on to the win screen. The record is seeded with 3 keys after a first start.
set -euo pipefail
game="$1"
flow=key_chests
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

first_start data
seed data Key 3 Coin 500

# The autopilot wins level 1.
cat > "$tmp/chests.jsonl" <<STEPS
$MAIN_SCREEN
{"autopilot": true}
$START_DRAG
{"wait_widget": "UI_OpenBox/BoxBg/Root_box/Box0", "timeout": 120}
{"tap": "UI_OpenBox/BoxBg/Root_box/Box0"}
{"tap": "UI_OpenBox/BoxBg/Root_box/Box4"}
{"tap": "UI_OpenBox/BoxBg/Root_box/Box8"}
{"wait_widget": "UI_OpenBox/Btn_close", "timeout": 10}
{"wait_widget": "UI_OpenBox/Btn_VideoGet", "timeout": 1}
{"tap": "UI_OpenBox/Btn_close"}
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 5}
{"quit": true}
STEPS
play data "$tmp/chests.jsonl" --dump-prefs > "$tmp/out.txt"
log="$tmp/data.log"

start="$(grep -o 'UI_OpenBox_Ctrl_Start: coins [0-9]*, keys [0-9]*' "$log")" \
  || fail "a win with 3 keys did not open UI_OpenBox"
coins0="$(echo "$start" | sed 's/.*coins \([0-9]*\),.*/\1/')"
keys0="$(echo "$start" | sed 's/.*keys \([0-9]*\)/\1/')"
[ "$keys0" -ge 3 ] || fail "the chests opened with $keys0 keys"
opened="$(grep -c 'UI_OpenBox chest [048]: ' "$log" || true)"
[ "$opened" -eq 3 ] || fail "$opened of the three tapped chests opened"
paid="$(grep -o 'UI_OpenBox chest [048]: [0-9]* coins' "$log" | awk '{s += $4} END {print s + 0}')"

record="$(record "$tmp/out.txt")"
[ -n "$record" ] || fail "no DidUdiv record in the store"
expect_field "after the chests" Coin "$record" "$((coins0 + paid))"
expect_field "after the chests" Key "$record" "$((keys0 - 3))"
if grep -q 'UI_OpenBox chest [048]: ball' "$log"; then
  # The prize ball is row 11 of the ball table (its 12th flag).
  owned="$(field ballLockArr "$record" | cut -d, -f12)"
  [ "$owned" = "True" ] || fail "the prize ball was opened but is not owned: $(field ballLockArr "$record")"
fi
echo "key_chests: three chests opened, their coins credited and saved"
