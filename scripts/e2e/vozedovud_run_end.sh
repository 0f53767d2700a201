#!/usr/bin/env bash
# VozedOvud's ends of a run with adverts on (the debug target grants every video at
# once), entered from the MarshDasher launcher. A won level 1 pays its 50 coins doubled
# by the win screen's video, on top of the coins picked up. Steering the ball off the
# track drowns it: four deaths spend the spare balls and the fifth opens the lose
# screen, whose video revives with 6 spare balls, one spent at once on the respawn. No
# error line in any log.
set -euo pipefail
game="$1"
flow=vozedovud_run_end
target=debug
save_key=Brookrun
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/adverts.bash"

screens="$(dirname "$game")/content/Resources/VozedOvud/UGUI/UI_Prefabs"
if [ ! -f "$screens/UI_Main.prefab.json" ]; then
  echo "$flow: skipped, this build has no VozedOvud main screen"
  exit 0
fi

# The debug target's preview interstitial covers each result screen until closed.
result_screen() { tap 'NativeIntersititialAd(Clone)/Card/BtnClose' "$1"; }
enter_vozedovud() {
  tap My_UI_Main/AllActiveMode/Btn_VozedOvud 5
  step '{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
}
{
  enter_vozedovud
  step '{"autopilot": true}' '{"tap_at": [540, 700]}'
  result_screen 120
  tap UI_GameWin/Btn_VideoGet
  step '{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}' '{"wait": 0.5}' '{"quit": true}'
} > "$tmp/win.jsonl"
# Full-width drags roll the ball sideways into the water again after every respawn.
drown_until_lost() {
  enter_vozedovud
  step '{"tap_at": [540, 700]}'
  for _ in $(seq 40); do step '{"drag": [[100, 700], [1000, 700]], "seconds": 0.5}'; done
  result_screen 60
}
{ drown_until_lost; step '{"wait_widget": "UI_GameLose/Btn_VideoGet", "timeout": 5}' '{"quit": true}'; } > "$tmp/lost.jsonl"
{
  drown_until_lost
  tap UI_GameLose/Btn_VideoGet
  step '{"wait_widget": "UI_Game/Btn_pause", "timeout": 10}' '{"wait": 0.5}' '{"quit": true}'
} > "$tmp/revived.jsonl"

# Coins picked up on the way: each shows the "Coins +10" tip.
picked_up() { echo $(($(grep -c 'Lang/Coins +10$' "$tmp/$1.log" || true) * 10)); }

advert_play win win "$tmp/win.jsonl"
win="$(record "$tmp/win.json")"
[ -n "$win" ] || fail "win: no Brookrun record in the store"
expect_field "win" OutLevel "$win" 2
expect_field "win, 50 doubled by the video" Coin "$win" "$(($(picked_up win) + 100))"

advert_play lost lost "$tmp/lost.jsonl"
expect_log lost "UI_GameLose_Ctrl_Water_Start" 1
expect_log lost "UI_Game_Ctrl_water_start" 1
expect_field "at the lose screen" BallNum "$(record "$tmp/lost.json")" 1

advert_play revived revived "$tmp/revived.jsonl"
expect_field "revived" BallNum "$(record "$tmp/revived.json")" 5
echo "$flow: the win's 50 coins doubled by a video; lost after five drownings, revived with 5 spare balls"
