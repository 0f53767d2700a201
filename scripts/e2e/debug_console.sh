#!/usr/bin/env bash
# The debug console: with --debug-console the main screen carries it; F3 opens its
# window over the screen and F3 closes it again (screenshots show it), and nothing of it
# is written to the working folder (no imgui.ini).
set -euo pipefail
game="$(realpath "$1")"
flow=debug_console
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"
pixel="$(dirname "$(realpath "$0")")/png_pixel.pl"

printf '%s\n' "$MAIN_SCREEN" '{"key": "f3"}' '{"wait": 0.2}' "{\"screenshot\": \"$tmp/open.png\"}" \
  '{"key": "f3"}' '{"wait": 0.2}' "{\"screenshot\": \"$tmp/closed.png\"}" '{"quit": true}' > "$tmp/run.jsonl"
# On the phone target every Debugger line, most of them Chinese, goes to the console.
(cd "$tmp" && play console "$tmp/run.jsonl" --debug-console --target android)
[ ! -e "$tmp/imgui.ini" ] || fail "the console wrote imgui.ini"

# The window's title bar runs along the top, right of the "ShowError" button.
title_bar() { perl "$pixel" "$1" 300 30 || fail "cannot read $1"; }
[ "$(title_bar "$tmp/open.png")" = "41 74 122" ] || fail "F3 did not show the window (title bar: $(title_bar "$tmp/open.png"))"
[ "$(title_bar "$tmp/closed.png")" != "41 74 122" ] || fail "a second F3 did not hide the window"
echo "$flow: F3 shows and hides the console over the main screen"
