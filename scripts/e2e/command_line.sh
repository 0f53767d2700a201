#!/usr/bin/env bash
# The command line: bad usage says what is wrong and exits 2; a script that has not
# finished when --seconds or --frames ends the run exits 3 naming its step; SIGINT and
# SIGTERM end the run as a quit does (the store saved, status 0).
set -euo pipefail
game="$1"
flow=command_line
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$flow: $*" >&2; exit 1; }

# expect STATUS PATTERN ARGS...: the run exits with STATUS and, unless 0, its stderr matches PATTERN.
expect() {
  local want="$1" pattern="$2" status=0; shift 2
  "$game" --headless --scene Empty --data-dir "$tmp/data" "$@" > /dev/null 2> "$tmp/err" || status=$?
  [ "$status" -eq "$want" ] || fail "$*: status $status, expected $want ($(head -c 300 "$tmp/err"))"
  [ "$want" -eq 0 ] || grep -qE -- "$pattern" "$tmp/err" || fail "$*: no '$pattern' in: $(head -c 300 "$tmp/err")"
}
dt='--dt: expects seconds above 0 and at most 0.333'
expect 2 "$dt.*got '-1'" --dt -1
expect 2 "$dt.*got 'abc'" --dt abc
expect 2 "$dt.*got 'nan'" --dt nan
expect 2 "$dt.*got '100'" --dt 100
expect 2 "--frames: expects a whole number of frames above 0, got '0'" --frames 0
expect 2 "--seconds: expects a number of seconds above 0, got 'inf'" --seconds inf
expect 2 '--data-dir: expects a value, got an empty one' --data-dir ""
expect 2 '--log-file: expects a value, got an empty one' --log-file ""
expect 2 '--set isOpenAdd: no app switch or setting of that name' --set isOpenAdd=false
echo '{"wait_widget": "UI_Main/Btn_skin", "timout": 5}' > "$tmp/misspelt.jsonl"
expect 2 'misspelt.jsonl line 1: "wait_widget" takes no key "timout"' --script "$tmp/misspelt.jsonl"
echo '{"wait": 100}' > "$tmp/long.jsonl"
expect 3 'long.jsonl line 1 .*still running when --frames ended' --script "$tmp/long.jsonl" --frames 2
expect 3 'long.jsonl line 1 .*still running when --seconds ended' --script "$tmp/long.jsonl" --seconds 1
expect 0 '' --dt 0.05 --set sdk.server=http://127.0.0.1:1 --frames 2

# A signal during play: the run quits after its frame and the first-start record is stored.
for signal in INT TERM; do
  rm -rf "$tmp/play" "$tmp/play.log"
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/play" --seconds 100000 \
    --log-file "$tmp/play.log" > /dev/null 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q 'UI_Main' "$tmp/play.log" 2> /dev/null && break; sleep 0.1; done
  kill -"$signal" "$pid"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: status $status, expected 0"
  grep -q "(SIG$signal): quitting" "$tmp/play.log" || fail "SIG$signal: no quit in the log"
  [ -n "$(sqlite3 "$tmp/play/prefs.db" "SELECT key FROM prefs WHERE key = '_SaveKey';")" ] \
    || fail "SIG$signal: no record stored"
done
echo "$flow: usage errors, unfinished scripts and signals end the run as they should"
