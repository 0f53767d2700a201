#!/usr/bin/env bash
# The lucky wheel, opened from the main screen with adverts off. The first spin of the
# day is free: it records today in TurntableDay and raises both counters, and the coins
# won are stored. A second spin the same day (no video needed without adverts) raises
# only the spin counter.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "lucky wheel: $*" >&2; exit 1; }
# `field` of the DidUdiv record in a --dump-prefs output (the record is a JSON text
# inside the store's JSON, so its quotes are escaped).
has() { grep -qF "\\\"$2\\\":$3" "$1"; }

spin() {  # spin NAME: open the wheel, spin once and wait until the coins have landed
  local name="$1"
  # The buttons hide while the wheel turns and the coins fly (5 s + up to 2 s).
  cat > "$tmp/$name.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_lottery", "timeout": 10}
{"tap": "UI_Main/Btn_lottery"}
{"wait_widget": "UI_Turntable/Btn_start", "timeout": 5}
{"tap": "UI_Turntable/Btn_start"}
{"wait": 1}
{"wait_widget": "UI_Turntable/Btn_close", "timeout": 15}
{"quit": true}
STEPS
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
    --script "$tmp/$name.jsonl" --seconds 40 --log-file "$tmp/$name.log" --dump-prefs > "$tmp/$name.json" \
    || fail "$name: the game stopped with status $?"
}

before="$(date +%m/%d/%Y)"
spin free
after="$(date +%m/%d/%Y)"
has "$tmp/free.json" NoVideoNum 1, || fail "free spin: NoVideoNum is not 1"
has "$tmp/free.json" OutTurntableNum "1}" || fail "free spin: OutTurntableNum is not 1"
has "$tmp/free.json" TurntableDay "\\\"$before " || has "$tmp/free.json" TurntableDay "\\\"$after " \
  || fail "free spin: TurntableDay is not today ($before)"
grep -qE '\\"Coin\\":(30|50|80|100|150|200),' "$tmp/free.json" || fail "free spin: the coins won are not stored"

spin video
has "$tmp/video.json" NoVideoNum 1, || fail "second spin: NoVideoNum changed"
has "$tmp/video.json" OutTurntableNum "2}" || fail "second spin: OutTurntableNum is not 2"
! grep -q '^\[error\]' "$tmp/free.log" "$tmp/video.log" || fail "errors in the log: $(grep -h '^\[error\]' "$tmp"/*.log)"
echo "lucky wheel: free spin and same-day spin stored"
