#!/usr/bin/env bash
# The built content as a player sees it: the main screen and a run load every picture,
# material and template they name (no "not found" or "cannot decode" errors), and the
# textured ball visibly rolls (two frames of the run differ).
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/roll.jsonl" <<STEPS
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"drag": [[540, 700], [540, 1100]], "seconds": 0.3}
{"autopilot": true}
{"wait": 2}
{"screenshot": "$tmp/a.png"}
{"wait": 0.2}
{"screenshot": "$tmp/b.png"}
{"quit": true}
STEPS
"$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
  --script "$tmp/roll.jsonl" --seconds 30 --log-file "$tmp/game.log"
if grep -E '^\[error\].*(not found|cannot decode|is missing)' "$tmp/game.log" >&2; then
  echo "content looks: the game names assets the content does not have" >&2
  exit 1
fi
[ -s "$tmp/a.png" ] && [ -s "$tmp/b.png" ] || { echo "content looks: no screenshots of the run" >&2; exit 1; }
! cmp -s "$tmp/a.png" "$tmp/b.png" || { echo "content looks: two frames of the run are the same picture" >&2; exit 1; }
