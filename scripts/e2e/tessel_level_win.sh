#!/usr/bin/env bash
# Tessel picked in the Fennling launcher: the preload counts its pages, a drag on the
# main screen starts the run, the autopilot wins level 1 picking up coins, and closing
# the win screen pays: the "Tessel" record holds OutLevel 2 and the coins, and the main
# screen is back. A restart reads that record back unchanged. A run killed while it is
# paused in level 2 (coins picked up, nothing saved yet) leaves the record as it was.
# No error line in any log.
set -euo pipefail
game="$1"
flow=tessel_level_win
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/tessel.bash"

printf '%s\n' "$ENTER_TESSEL" "$START_RUN" "$WIN_RUN" '{"tap": "UI_GameWin/Btn_Close"}' \
  '{"wait_widget": "UI_Main/Btn_shop", "timeout": 10}' '{"wait": 2}' '{"quit": true}' > "$tmp/win.jsonl"
play data "$tmp/win.jsonl" --dump-prefs > "$tmp/win.json"
pages="$(grep -c '当前加载AB数量：' "$tmp/data.log" || true)"
[ "$pages" -gt 0 ] || fail "win: the preload counted no page"
won="$(record "$tmp/win.json")"
[ -n "$won" ] || fail "win: no Tessel record in the store"
expect_field "after the win screen" OutLevel "$won" 2
coins="$(field Coin "$won")"
[ "$coins" -gt 50 ] || fail "win: $coins coins, expected the coins picked up plus 50"

printf '%s\n' "$ENTER_TESSEL" '{"quit": true}' > "$tmp/restart.jsonl"
play data "$tmp/restart.jsonl" --dump-prefs > "$tmp/restart.json"
[ "$(record "$tmp/restart.json")" = "$won" ] || fail "restart: the record read back is $(record "$tmp/restart.json"), stored was $won"

# Killed without a chance to save once the pause line says the run is under way. A
# paused headless run spends its wait in a blink: a long one leaves the time to kill.
printf '%s\n' "$ENTER_TESSEL" "$START_RUN" '{"autopilot": true}' '{"wait": 6}' '{"tap": "UI_Game/Btn_pause"}' \
  '{"wait": 1000000}' > "$tmp/killed.jsonl"
"$game" --headless "${start[@]}" --set isOpenAd=false --data-dir "$tmp/data" --script "$tmp/killed.jsonl" \
  --seconds 2000000 --log-file "$tmp/killed.log" 2> /dev/null &
pid=$!
for _ in $(seq 600); do grep -q '^\[info\] run paused, ball at' "$tmp/killed.log" 2> /dev/null && break; sleep 0.1; done
grep -q '^\[info\] run paused, ball at' "$tmp/killed.log" || { kill "$pid" 2> /dev/null; fail "killed: the run was never paused"; }
kill -KILL "$pid" || fail "killed: the game had ended before the kill"
wait "$pid" 2> /dev/null || true
! grep -q '^\[error\]' "$tmp/killed.log" || fail "killed: $(grep -m1 '^\[error\]' "$tmp/killed.log")"
play data "$tmp/restart.jsonl" --dump-prefs > "$tmp/after_kill.json"
[ "$(record "$tmp/after_kill.json")" = "$won" ] || fail "killed: the record is $(record "$tmp/after_kill.json"), stored was $won"
echo "$flow: $pages pages preloaded, level 1 won by the autopilot; the Tessel record holds OutLevel 2 and $coins coins, read back the same after a restart and after a run killed mid-level"
