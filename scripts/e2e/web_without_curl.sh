#!/usr/bin/env bash
# Without a loadable libcurl (a broken libcurl.so.4 first on the library path) the game
# still runs: its first web request, the WeChat target's login report at start, fails
# with an error naming the library, and the run ends normally.
set -euo pipefail
game="$1"
flow=web_without_curl
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

mkdir "$tmp/lib"
: > "$tmp/lib/libcurl.so.4"
printf '%s\n' '{"wait_log": "libcurl.so.4 cannot be loaded", "timeout": 10}' '{"wait": 1}' '{"quit": true}' \
  > "$tmp/steps.jsonl"
LD_LIBRARY_PATH="$tmp/lib" "$game" --headless --target wechat --set sdk.server=http://127.0.0.1:9 \
  --data-dir "$tmp/data" --script "$tmp/steps.jsonl" --seconds 30 --log-file "$tmp/game.log" 2> /dev/null \
  || fail "the game exited with status $? ($(tail -n 1 "$tmp/game.log"))"
grep -q '^\[error\] web: requests fail: libcurl.so.4 cannot be loaded (.*libcurl.so.4: ' "$tmp/game.log" \
  || fail "no error naming the library: $(grep -m1 '^\[error\]' "$tmp/game.log")"
grep -q 'result:libcurl.so.4 cannot be loaded' "$tmp/game.log" \
  || fail "the login request did not fail with the library's error"
echo "$flow: requests fail naming libcurl.so.4; the run ends normally"
