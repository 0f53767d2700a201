#!/usr/bin/env bash
# VozedOvud's level 1 from the MarshDasher launcher: its VozedOvud button opens the
# mode's main screen, a tap on it starts the run, the autopilot rolls the ball over
# the water to the boat, and closing the win screen stores OutLevel 2 and, once its coin flight
# lands, 50 coins (beside the ones picked up) in the "Brookrun" record; no error line in the log. The flow needs the VozedOvud screens: a
# build without its main screen says so and skips.
set -euo pipefail
game="$1"
flow=vozedovud_level_win
# Its record's key; runs start in the MarshDasher launcher.
save_key=Brookrun
start=(--product MarshDasher)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

screens="$(dirname "$game")/content/Resources/VozedOvud/UGUI/UI_Prefabs"
if [ ! -f "$screens/UI_Main.prefab.json" ]; then
  echo "$flow: skipped, this build has no VozedOvud main screen"
  exit 0
fi

cat > "$tmp/win.jsonl" <<'STEPS'
{"wait_widget": "My_UI_Main/AllActiveMode/Btn_VozedOvud", "timeout": 5}
{"tap": "My_UI_Main/AllActiveMode/Btn_VozedOvud"}
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"autopilot": true}
{"tap_at": [540, 700]}
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}
{"tap": "UI_GameWin/Btn_Close"}
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"wait": 0.1}
{"quit": true}
STEPS
play win "$tmp/win.jsonl" --dump-prefs > "$tmp/win.json"
won="$(record "$tmp/win.json")"
[ -n "$won" ] || fail "no Brookrun record in the store"
expect_field "after the win screen" OutLevel "$won" 2
# Coins picked up on the way each show the "Coins +10" tip.
picked="$(($(grep -c 'Lang/Coins +10$' "$tmp/win.log" || true) * 10))"
expect_field "after the win screen's 50" Coin "$won" "$((picked + 50))"
echo "$flow: level 1 won, OutLevel $(field OutLevel "$won")"
