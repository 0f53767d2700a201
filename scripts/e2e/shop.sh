#!/usr/bin/env bash
# Shop: with 10,000 coins in the DidUdiv record, buying the first coin-priced ball
# after row 0 makes it owned and the ball in use, and takes its price.
# Needs the sqlite3 command to seed the record in the store.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
last_error() { grep '^\[error\]' "$1" | tail -n 1; }
fail() { echo "shop: $*" >&2; exit 1; }
command -v sqlite3 > /dev/null || fail "the sqlite3 command is needed to seed the record"

# The first row after row 0 priced in coins (unlock_type 0), and its price.
balls="$(dirname "$game")/content/Resources/Excels/balls.csv"
read -r row price < <(awk -F, 'NR > 2 && $1 > 0 && $4 == 0 { print $1, $5; exit }' "$balls")
[ -n "${row:-}" ] || fail "no coin-priced ball after row 0 in $balls"

run() {  # run SCRIPT-FILE [more options]: headless DidUdiv with adverts off
  local script="$1"; shift
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
    --script "$script" --seconds 60 --log-file "$tmp/game.log" "$@" 2> /dev/null \
    || { status=$?; fail "the game ended with status $status: $(last_error "$tmp/game.log")"; }
}

# First start writes the record; then it gets the coins.
cat > "$tmp/first.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"quit": true}
STEPS
run "$tmp/first.jsonl"
sqlite3 "$tmp/data/prefs.db" \
  "UPDATE prefs SET value = json_set(value, '\$.Coin', 10000) WHERE key = '_SaveKey';"

{
  echo '{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
  echo '{"tap": "UI_Main/Btn_skin"}'
  echo '{"wait_widget": "UI_Shop/Btn_next", "timeout": 5}'
  for _ in $(seq "$row"); do echo '{"tap": "UI_Shop/Btn_next"}'; done
  echo '{"wait_widget": "UI_Shop/Btn_coinGet", "timeout": 5}'
  echo '{"tap": "UI_Shop/Btn_coinGet"}'
  echo '{"wait": 0.5}'
  echo '{"quit": true}'
} > "$tmp/buy.jsonl"
run "$tmp/buy.jsonl" --dump-prefs > "$tmp/prefs.json"

# The record is a JSON text inside the store's JSON: its quotes come escaped.
record="$(grep -o '"_SaveKey":"[^}]*}' "$tmp/prefs.json" | sed 's/\\"/"/g')"
[ -n "$record" ] || fail "no DidUdiv record in the store"
field() { grep -oE "\"$1\":(\"[^\"]*\"|[^,}]*)" <<< "$record" | cut -d: -f2 | tr -d '"'; }
[ "$(field Coin)" = "$((10000 - price))" ] || fail "Coin is $(field Coin), expected $((10000 - price))"
[ "$(field ballIndex)" = "$row" ] || fail "ballIndex is $(field ballIndex), expected $row"
owned="$(field ballLockArr | cut -d, -f"$((row + 1))")"
[ "$owned" = "True" ] || fail "ball $row is '$owned' in ballLockArr, expected True"
echo "shop: bought ball $row for $price coins"
