#!/usr/bin/env bash
# Win of level 1: the autopilot wins it, closing the win screen stores OutLevel 2 at
# once and, when the coin flight ends, the coins picked up plus 50. The same run twice
# (the headless game is deterministic): once quitting right after the close, when the
# record holds the coins picked up, once after the flight. Neither log has an error
# line (every effect template is there).
set -euo pipefail
game="$1"
flow=level_flow_win
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

win_and_close() {
  echo "$MAIN_SCREEN"
  echo '{"autopilot": true}'
  echo "$START_DRAG"
  echo '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'
  echo '{"tap": "UI_GameWin/Btn_Close"}'
}
{ win_and_close; echo '{"wait": 0.1}'; echo '{"quit": true}'; } > "$tmp/closed.jsonl"
{ win_and_close; echo "$MAIN_SCREEN"; echo '{"quit": true}'; } > "$tmp/flown.jsonl"

play closed "$tmp/closed.jsonl" --dump-prefs > "$tmp/closed.json"
play flown "$tmp/flown.jsonl" --dump-prefs > "$tmp/flown.json"
closed="$(record "$tmp/closed.json")"
flown="$(record "$tmp/flown.json")"
[ -n "$closed" ] && [ -n "$flown" ] || fail "no DidUdiv record in the store"

picked="$(field Coin "$closed")"
[ "$picked" -gt 0 ] || fail "no coins picked up on level 1"
expect_field "at the close" OutLevel "$closed" 2
expect_field "after the coin flight" OutLevel "$flown" 2
expect_field "after the coin flight" Coin "$flown" "$((picked + 50))"
echo "$flow: $picked coins picked up, $((picked + 50)) after the win screen"
