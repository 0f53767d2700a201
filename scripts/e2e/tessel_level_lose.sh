#!/usr/bin/env bash
# A lost Tessel run (no spare ball at first: the first fall opens the lose screen)
# either revives or gives up. Reviving grants five balls, spends one putting the ball
# back at the start, and the same run goes on to the win (respawn pickups on the way
# may add balls). Giving up returns to the main screen, which rebuilds the level: the
# next drag starts a run the autopilot wins, and the win screen moves the record on to
# level 2. No error line in any log.
set -euo pipefail
game="$1"
flow=tessel_level_lose
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/tessel.bash"

printf '%s\n' "$ENTER_TESSEL" "$START_RUN" "$FALL_OFF" '{"wait_widget": "UI_GameLose/Btn_VideoGet", "timeout": 20}' \
  '{"tap": "UI_GameLose/Btn_VideoGet"}' '{"wait_widget": "UI_Game/Btn_pause", "timeout": 5}' "$WIN_RUN" \
  '{"quit": true}' > "$tmp/revive.jsonl"
play revive "$tmp/revive.jsonl" --dump-prefs > "$tmp/revive.json"
revived="$(record "$tmp/revive.json")"
[ -n "$revived" ] || fail "revive: no Tessel record in the store"
# Respawn pickups on the way may add to the four left.
balls="$(field BallNum "$revived")"
[ "$balls" -ge 4 ] || fail "revive: $balls spare balls after the revive, expected at least 4"
[ "$(grep -c '^\[info\] UI_Game_Ctrl_start' "$tmp/revive.log")" = 1 ] || fail "revive: the revived run was not the same run"

printf '%s\n' "$ENTER_TESSEL" "$START_RUN" "$FALL_OFF" '{"wait_widget": "UI_GameLose/Btn_Close", "timeout": 20}' \
  '{"tap": "UI_GameLose/Btn_Close"}' '{"wait_widget": "UI_Main/Btn_shop", "timeout": 10}' '{"wait": 2}' \
  "$START_RUN" "$WIN_RUN" '{"tap": "UI_GameWin/Btn_Close"}' '{"wait_widget": "UI_Main/Btn_shop", "timeout": 10}' \
  '{"quit": true}' > "$tmp/give_up.jsonl"
play give_up "$tmp/give_up.jsonl" --dump-prefs > "$tmp/give_up.json"
gave_up="$(record "$tmp/give_up.json")"
expect_field "gave up, then won" OutLevel "$gave_up" 2
[ "$(grep -c '^\[info\] UI_Game_Ctrl_start' "$tmp/give_up.log")" = 2 ] || fail "give up: no second run from the main screen"
echo "$flow: revived ($balls spare balls at the win) and won the same run; gave up, and the rebuilt level was won from the main screen"
