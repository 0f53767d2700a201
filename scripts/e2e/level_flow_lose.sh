#!/usr/bin/env bash
# Lose and give up on level 1: the autopilot takes the key and the spare ball, then
# the ball is steered off the track twice. The first fall spends the spare ball; the
# second, with none left, opens the lose screen. Giving up returns to the main screen
# with the level reloaded: the next run takes the key and the spare ball again.
set -euo pipefail
game="$1"
flow=level_flow_lose
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

# Eight seconds in, the ball is past the key and the spare ball of level 1.
fall_twice() {
  echo "$MAIN_SCREEN"
  echo '{"autopilot": true}'
  echo "$START_DRAG"
  echo '{"wait": 8}'
  echo '{"autopilot": false}'
  for fall in 1 2; do
    for _ in 1 2 3 4; do echo '{"drag": [[200, 700], [1000, 700]], "seconds": 0.5}'; done
    [ "$fall" = 2 ] || echo '{"wait": 3}'
  done
  echo '{"wait_widget": "UI_GameLose/Btn_Close", "timeout": 20}'
}
{ fall_twice; echo '{"quit": true}'; } > "$tmp/lost.jsonl"
{
  fall_twice
  echo '{"tap": "UI_GameLose/Btn_Close"}'
  echo "$MAIN_SCREEN"
  echo '{"autopilot": true}'
  echo "$START_DRAG"
  echo '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'
  echo '{"quit": true}'
} > "$tmp/again.jsonl"

play lost "$tmp/lost.jsonl" --dump-prefs > "$tmp/lost.json"
lost="$(record "$tmp/lost.json")"
[ -n "$lost" ] || fail "no DidUdiv record in the store"
expect_field "at the lose screen" Key "$lost" 1
expect_field "at the lose screen" BallNum "$lost" 0

play again "$tmp/again.jsonl" --dump-prefs > "$tmp/again.json"
again="$(record "$tmp/again.json")"
expect_field "after giving up and winning" Key "$again" 2
expect_field "after giving up and winning" BallNum "$again" 1
expect_field "after giving up and winning" OutLevel "$again" 1
echo "$flow: lost with no spare ball, gave up, the reloaded level was played again"
