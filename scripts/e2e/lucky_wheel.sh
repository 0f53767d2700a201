#!/usr/bin/env bash
# The lucky wheel, opened from the main screen with adverts off. The first spin of the
# day is free: it records today in TurntableDay and raises both counters, and the coins
# won are stored. A second spin the same day (no video needed without adverts) raises
# only the spin counter.
set -euo pipefail
game="$1"
flow="lucky wheel"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

# The buttons hide while the wheel turns and the coins fly (5 s + up to 2 s).
cat > "$tmp/spin.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_lottery", "timeout": 10}
{"tap": "UI_Main/Btn_lottery"}
{"wait_widget": "UI_Turntable/Btn_start", "timeout": 5}
{"tap": "UI_Turntable/Btn_start"}
{"wait": 1}
{"wait_widget": "UI_Turntable/Btn_close", "timeout": 15}
{"quit": true}
STEPS

before="$(date +%m/%d/%Y)"
play data "$tmp/spin.jsonl" --dump-prefs > "$tmp/free.json"
after="$(date +%m/%d/%Y)"
free="$(record "$tmp/free.json")"
[ -n "$free" ] || fail "no DidUdiv record in the store"
expect_field "free spin" NoVideoNum "$free" 1
expect_field "free spin" OutTurntableNum "$free" 1
day="$(field TurntableDay "$free")"
[[ "$day" == "$before "* || "$day" == "$after "* ]] || fail "free spin: TurntableDay is '$day', not today ($before)"
grep -qxE '30|50|80|100|150|200' <<< "$(field Coin "$free")" || fail "free spin: Coin is $(field Coin "$free"), no prize of the wheel"

play data "$tmp/spin.jsonl" --dump-prefs > "$tmp/video.json"
second="$(record "$tmp/video.json")"
expect_field "second spin" NoVideoNum "$second" 1
expect_field "second spin" OutTurntableNum "$second" 2
echo "lucky wheel: free spin and same-day spin stored"
