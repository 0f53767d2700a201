#!/usr/bin/env bash
# Kill soak: plays with the autopilot and SIGKILLs the game at a random moment, N
# times on one data folder. After each kill the store must pass SQLite's integrity
# check, every record in it must parse as JSON, no record may be lost, no OutLevel or
# Coin may go backwards (autopilot play only wins levels and picks up coins), and the
# game must start on the store and read its record. Before each run the record's keys
# are set to 0, so that no key chest stands between a win and the next level.
#   scripts/kill_soak.sh N [GAME]
set -euo pipefail
runs="${1:?usage: scripts/kill_soak.sh N [GAME]}"
game="${2:-$(dirname "$0")/../build/bin/rollingball}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
data="$tmp/data"
db="$data/prefs.db"
fail() { echo "kill soak, kill $1: $2" >&2; echo "data folder kept in $tmp.kept" >&2; cp -a "$tmp" "$tmp.kept"; exit 1; }

# Round after round of level wins, more than any run lives to play.
{
  echo '{"autopilot": true}'
  for _ in $(seq 200); do
    echo '{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
    echo '{"drag": [[540, 700], [540, 900]], "seconds": 0.3}'
    echo '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'
    echo '{"tap": "UI_GameWin/Btn_Close"}'
  done
} > "$tmp/play.jsonl"

declare -A best  # record key and member -> highest value seen
records_seen=""
for kill in $(seq "$runs"); do
  [ ! -f "$db" ] || sqlite3 "$db" "UPDATE prefs SET value = json_set(value, '\$.Key', 0)
                                   WHERE key = '_SaveKey' AND json_valid(value);"
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$data" \
    --script "$tmp/play.jsonl" --seconds 600 > /dev/null 2>&1 &
  pid=$!
  sleep "$((RANDOM % 1500 / 1000)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  [ -f "$db" ] || continue  # killed before the store was made

  [ "$(sqlite3 "$db" 'PRAGMA integrity_check;')" = ok ] || fail "$kill" "the store fails its integrity check"
  broken="$(sqlite3 "$db" "SELECT key FROM prefs WHERE type = 'string' AND value LIKE '{%' AND NOT json_valid(value);")"
  [ -z "$broken" ] || fail "$kill" "records that do not parse: $broken"
  records="$(sqlite3 "$db" "SELECT key FROM prefs WHERE type = 'string' AND json_valid(value) AND value LIKE '{%' ORDER BY key;")"
  for key in $records_seen; do
    grep -qxF "$key" <<< "$records" || fail "$kill" "record $key is gone"
  done
  records_seen="$records"
  while IFS='|' read -r key member value; do
    [ -n "$value" ] || continue
    previous="${best[$key.$member]:-$value}"
    [ "$value" -ge "$previous" ] || fail "$kill" "$key $member went back from $previous to $value"
    best[$key.$member]="$value"
  done < <(sqlite3 "$db" "SELECT key, 'OutLevel', json_extract(value, '\$.OutLevel') FROM prefs WHERE type = 'string' AND json_valid(value)
                          UNION ALL SELECT key, 'Coin', json_extract(value, '\$.Coin') FROM prefs WHERE type = 'string' AND json_valid(value);")
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --frames 3 --data-dir "$data" \
    --log-file "$tmp/open.log" > /dev/null 2>&1 || fail "$kill" "the game cannot start on the store"
  ! grep -q 'cannot be read' "$tmp/open.log" || fail "$kill" "$(grep -m1 'cannot be read' "$tmp/open.log")"
done
summary=""
for k in "${!best[@]}"; do summary="$summary $k=${best[$k]}"; done
echo "kill soak: $runs kills, the store held every time;$summary"
