#!/usr/bin/env bash
# Tessel from its scene (the mode switch set as the launcher sets it): the preload counts
# every page, the level root builds level 1 and the ball; a drag on the main screen
# starts the run, the autopilot wins level 1 picking up coins, and closing the win
# screen stores OutLevel 2 and the coins in the "Tessel" record. No error line in the
# log. Until the Tessel main screen is in the build nothing can start a run: the flow
# then checks the way to the level root and says that the run was not played.
set -euo pipefail
game="$1"
flow=tessel_level_win
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

play_tessel() {  # play_tessel DATA-NAME SCRIPT-FILE: as play, in the Tessel scene
  local data="$1" script="$2"
  "$game" --headless --scene sceneMain_Tessel --set isOpenAd=false --set curGameMode=Tessel --data-dir "$tmp/$data" \
    --script "$script" --seconds 300 --log-file "$tmp/$data.log" --dump-prefs > "$tmp/$data.json" 2> /dev/null \
    || fail "$data: the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/$data.log"))"
  ! grep -q '^\[error\]' "$tmp/$data.log" || fail "$data: $(grep -m1 '^\[error\]' "$tmp/$data.log")"
}
# tessel_record FILE: the Tessel record of a --dump-prefs output.
tessel_record() { grep -o '"Tessel":"[^}]*}' "$1" | sed 's/\\"/"/g'; }

printf '%s\n' '{"wait_log": "GameRootCtrl _playerBall != null", "timeout": 20}' '{"wait": 0.5}' '{"quit": true}' \
  > "$tmp/launch.jsonl"
play_tessel launch "$tmp/launch.jsonl"
pages="$(grep -c '当前加载AB数量：' "$tmp/launch.log" || true)"
[ "$pages" -gt 0 ] || fail "launch: the preload counted no page"
[ -n "$(tessel_record "$tmp/launch.json")" ] || fail "launch: no Tessel record in the store"
if grep -q 'no screen controller class UI_Main_Ctrl_Tessel' "$tmp/launch.log"; then
  echo "$flow: $pages pages preloaded and level 1 built; no Tessel main screen in this build, so no run was played"
  exit 0
fi

cat > "$tmp/win.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_shop", "timeout": 20}
{"autopilot": true}
{"drag": [[540, 700], [540, 900]], "seconds": 0.3}
{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}
{"tap": "UI_GameWin/Btn_Close"}
{"wait": 2}
{"quit": true}
STEPS
play_tessel win "$tmp/win.jsonl"
won="$(tessel_record "$tmp/win.json")"
[ -n "$won" ] || fail "win: no Tessel record in the store"
expect_field "after the win screen" OutLevel "$won" 2
coins="$(field Coin "$won")"
[ "$coins" -gt 50 ] || fail "win: $coins coins, expected the coins picked up plus 50"
echo "$flow: level 1 won by the autopilot; the Tessel record holds OutLevel 2 and $coins coins"
