#!/usr/bin/env bash
# Without a loadable libSDL2 (a broken libSDL2-2.0.so.0 first on the library path) a
# headless run that takes no picture still runs cleanly: it never needs SDL. A windowed
# run ends with status 1 and an error naming the library.
set -euo pipefail
game="$1"
flow=without_sdl
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

mkdir "$tmp/lib"
: > "$tmp/lib/libSDL2-2.0.so.0"
LD_LIBRARY_PATH="$tmp/lib" "$game" --headless --scene Empty --frames 10 --data-dir "$tmp/data" \
  --log-file "$tmp/headless.log" 2> /dev/null || fail "headless: the game exited with status $?"
! grep -q '^\[error\]' "$tmp/headless.log" || fail "headless: $(grep -m1 '^\[error\]' "$tmp/headless.log")"

status=0
LD_LIBRARY_PATH="$tmp/lib" "$game" --scene Empty --frames 10 --data-dir "$tmp/data" \
  --log-file "$tmp/window.log" 2> "$tmp/window.err" || status=$?
[ "$status" -eq 1 ] || fail "window: expected status 1, got $status"
grep -q '^\[error\] cannot open the game window: libSDL2-2.0.so.0 cannot be loaded (' "$tmp/window.log" \
  || fail "window: no error naming the library: $(grep -m1 '^\[error\]' "$tmp/window.log")"
echo "$flow: headless runs need no libSDL2; a window without it ends with status 1 naming it"
