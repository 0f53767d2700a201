#!/usr/bin/env bash
# `cmake --install` of the build the game comes from, into a fresh prefix: the binary,
# its content, a desktop entry and its icon; the installed binary finds its content
# from any folder: DidUdiv starts, its ball is made and the main screen comes up.
set -euo pipefail
game="$1"
flow=install
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

build="$(cd "$(dirname "$game")/.." && pwd)"
cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.out" || fail "cmake --install failed: $(tail -n 3 "$tmp/install.out")"
for file in bin/rollingball share/rollingball/content/Scenes share/applications/rollingball.desktop \
  share/icons/hicolor/256x256/apps/rollingball.png; do
  [ -e "$tmp/prefix/$file" ] || fail "nothing installed at $file"
done
grep -q '^Exec=rollingball$' "$tmp/prefix/share/applications/rollingball.desktop" || fail "the desktop entry starts no rollingball"
file "$tmp/prefix/share/icons/hicolor/256x256/apps/rollingball.png" | grep -q '256 x 256' || fail "the icon is no 256 x 256 PNG"

game="$tmp/prefix/bin/rollingball"
printf '%s\n' "$MAIN_SCREEN" '{"quit": true}' > "$tmp/main.jsonl"
(cd / && env -u ROLLINGBALL_CONTENT "$game" --headless --scene sceneMain_Sky --set isOpenAd=false \
  --data-dir "$tmp/data" --script "$tmp/main.jsonl" --seconds 30 --log-file "$tmp/installed.log" 2> /dev/null) \
  || fail "the installed game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/installed.log"))"
grep -q 'GameRootCtrl _playerBall != null' "$tmp/installed.log" || fail "the installed game made no ball"
echo "$flow: installed under a prefix, the game starts from /"
