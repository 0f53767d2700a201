#!/usr/bin/env bash
# A store that cannot be written: with prefs.db read-only the game still reaches the
# main screen, a level is won and the main screen comes back; the failed save is
# logged once (no error or warning line comes twice, let alone every frame) and the
# stored record is untouched.
# As root the file's mode does not stop writes, so the game then runs as "nobody".
set -euo pipefail
game="$1"
flow=store_read_only
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

first_start data
before="$(sqlite3 "$tmp/data/prefs.db" "SELECT value FROM prefs WHERE key = '_SaveKey'")"
chmod 444 "$tmp/data/prefs.db"
as_reader=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$tmp"
  find "$tmp/data" ! -name prefs.db -exec chown nobody {} +
  as_reader=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

{
  echo "$MAIN_SCREEN"
  echo '{"autopilot": true}'
  echo "$START_DRAG"
  echo '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 120}'
  echo '{"tap": "UI_GameWin/Btn_Close"}'
  echo "$MAIN_SCREEN"
  echo '{"quit": true}'
} > "$tmp/win.jsonl"
status=0
"${as_reader[@]}" "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
  --script "$tmp/win.jsonl" --seconds 300 --log-file "$tmp/data/run.log" 2> /dev/null || status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status (log: $(grep -m1 '^\[error\]' "$tmp/data/run.log"))"

failures="$(grep -c 'cannot be saved' "$tmp/data/run.log" || true)"
[ "$failures" -eq 1 ] || fail "the failed save was logged $failures times, expected once"
repeated="$(grep -E '^\[(error|warning)\]' "$tmp/data/run.log" | sort | uniq -c | awk '$1 > 1 {print; exit}')"
[ -z "$repeated" ] || fail "a line repeats: $repeated"
after="$(sqlite3 "$tmp/data/prefs.db" "SELECT value FROM prefs WHERE key = '_SaveKey'")"
[ "$after" = "$before" ] || fail "the read-only record changed: $after"
echo "store_read_only: a level won and the main screen back on a read-only store, the failed save logged once"
