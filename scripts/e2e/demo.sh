#!/usr/bin/env bash
# The headless demo of ./run.sh: from the launcher into DidUdiv, a run the autopilot
# plays, and a screenshot of it.
set -euo pipefail
game="$1"
flow=demo
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

"$game" --headless --set isOpenAd=false --script "$(dirname "$0")/../demo.jsonl" --data-dir "$tmp/data" \
  --screenshot "$tmp/demo.png" --log-file "$tmp/demo.log" 2> /dev/null || fail "the demo exited with status $?"
grep -q 'UI_Game_Ctrl_start' "$tmp/demo.log" || fail "the demo never started a run"
[ -s "$tmp/demo.png" ] || fail "the demo wrote no screenshot"
echo "$flow: the demo played a run and took its picture"
