#!/usr/bin/env bash
# The screenshot of the image tools' scene: P grabs the screen into the small image at
# the bottom right ("write a pic"), which then shows the whole scene in small instead of
# its plain frame; the grab itself writes no file.
set -euo pipefail
game="$1"
flow=extras_screenshot
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/image_tools.bash"

cat > "$tmp/shot.jsonl" <<STEPS
{"wait": 0.5}
{"screenshot": "$tmp/before.png"}
{"key": "p"}
{"wait_log": "write a pic", "timeout": 5}
{"wait": 0.1}
{"screenshot": "$tmp/after.png"}
{"quit": true}
STEPS
play_extras shot "$tmp/shot.jsonl"
[ "$(grep -c 'write a pic' "$tmp/shot.log")" -eq 1 ] || fail "one P, expected one 'write a pic'"
[ -s "$tmp/before.png" ] && [ -s "$tmp/after.png" ] || fail "no pictures of the scene"
# The image's pixels on the 540 x 960 picture: a plain frame has few colours, the scene many.
read -r before _ < <(png_region "$tmp/before.png" 368 680 502 920)
read -r after _ < <(png_region "$tmp/after.png" 368 680 502 920)
[ "$before" -lt 500 ] || fail "the image shows $before colours before the shot, expected its plain frame"
[ "$after" -gt 1000 ] || fail "the image shows $after colours after the shot, expected the scene"
[ "$(find "$tmp/shot" -type f -name '*.png' | wc -l)" -eq 0 ] || fail "the grab wrote a file"
