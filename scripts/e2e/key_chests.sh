#!/usr/bin/env bash
# Key chests: a level won while holding 3 keys opens "UI_OpenBox" instead of the win
# screen; three keys open three chests, and the count-up credits their coins, saved
# with the keys spent (a chest holding the prize ball grants it instead); closing goes
# on to the win screen. The record is seeded with 3 keys straight in the store
# (SQLite, table prefs), after a first start has written it.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "key_chests: $*" >&2; exit 1; }
command -v sqlite3 > /dev/null || fail "needs the sqlite3 command to seed the record"

echo '{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"quit": true}' > "$tmp/first.jsonl"
"$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
  --script "$tmp/first.jsonl" --seconds 20 > /dev/null 2>&1 || fail "the first start failed"
sqlite3 "$tmp/data/prefs.db" \
  "UPDATE prefs SET value = json_set(value, '$.Key', 3, '$.Coin', 500) WHERE key = '_SaveKey';"

# The autopilot wins level 1.
cat > "$tmp/chests.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"drag": [[540, 700], [540, 1000]], "seconds": 0.3}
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
"$game" --headless --touch --autopilot --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
  --script "$tmp/chests.jsonl" --seconds 300 --log-file "$tmp/chests.log" --dump-prefs > "$tmp/out.txt" 2> /dev/null \
  || fail "the chest flow did not finish (status $?): $(grep '^\[error\]' "$tmp/chests.log" | head -1)"

start="$(grep -o 'UI_OpenBox_Ctrl_Start: coins [0-9]*, keys [0-9]*' "$tmp/chests.log")" \
  || fail "a win with 3 keys did not open UI_OpenBox"
coins0="$(echo "$start" | sed 's/.*coins \([0-9]*\),.*/\1/')"
keys0="$(echo "$start" | sed 's/.*keys \([0-9]*\)/\1/')"
[ "$keys0" -ge 3 ] || fail "the chests opened with $keys0 keys"
opened="$(grep -c 'UI_OpenBox chest [048]: ' "$tmp/chests.log" || true)"
[ "$opened" -eq 3 ] || fail "$opened of the three tapped chests opened"
paid="$(grep -o 'UI_OpenBox chest [048]: [0-9]* coins' "$tmp/chests.log" | awk '{s += $4} END {print s + 0}')"

record="$(grep '^{"' "$tmp/out.txt" | grep -o '_SaveKey":"{[^}]*}')"
# A number member of the record (its JSON text sits escaped in the dump).
field() { echo "$record" | grep -o "\\\\\"$1\\\\\":[0-9-]*" | sed 's/.*://'; }
[ "$(field Coin)" -eq $((coins0 + paid)) ] \
  || fail "stored Coin $(field Coin), expected $coins0 + $paid from the three chests"
[ "$(field Key)" -eq $((keys0 - 3)) ] || fail "stored Key $(field Key), expected $((keys0 - 3))"
if grep -q 'UI_OpenBox chest [048]: ball' "$tmp/chests.log"; then
  # The prize ball is row 11 of the ball table (its 12th flag).
  flags="$(echo "$record" | grep -o 'ballLockArr\\":\\"[A-Za-z,]*' | sed 's/.*"//')"
  [ "$(echo "$flags" | cut -d, -f12)" = "True" ] || fail "the prize ball was opened but is not owned: $flags"
fi
echo "key_chests: three chests opened, their coins credited and saved"
