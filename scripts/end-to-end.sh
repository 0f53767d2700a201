#!/usr/bin/env bash
# End-to-end checks of the built game: runs it headless as a user or a script would.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

"$game" --help > "$tmp/help.txt"
grep -q -- "--headless" "$tmp/help.txt"
"$game" --headless --scene Empty --frames 10 --data-dir "$tmp/data"
status=0; "$game" --no-such-option > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "unknown option: expected status 2, got $status" >&2; exit 1; }
status=0; "$game" --headless --scene NoSuchScene --frames 1 --data-dir "$tmp/data" 2> /dev/null || status=$?
[ "$status" -eq 1 ] || { echo "missing scene: expected status 1, got $status" >&2; exit 1; }
# A recording broken after its header stops the replay with status 1 and names the line.
printf '%s\n' '{"rollingball-recording":1,"seed":1,"clock":0}' 'not json' > "$tmp/broken.rec"
status=0; "$game" --headless --scene Empty --replay "$tmp/broken.rec" --data-dir "$tmp/data" 2> "$tmp/broken.err" || status=$?
[ "$status" -eq 1 ] || { echo "broken recording: expected status 1, got $status" >&2; exit 1; }
grep -q "broken.rec line 2:" "$tmp/broken.err" || { echo "broken recording: no line named: $(cat "$tmp/broken.err")" >&2; exit 1; }
# First start of the DidUdiv mode: launch, preload, then the main screen; the first-run
# record is stored with both ownership strings.
cat > "$tmp/main_screen.jsonl" <<'STEPS'
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"quit": true}
STEPS
"$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/sky" \
  --script "$tmp/main_screen.jsonl" --seconds 20 --dump-prefs > "$tmp/sky_prefs.json"
grep -q '"_SaveKey":"{\\"DateVersions\\":1,' "$tmp/sky_prefs.json" \
  || { echo "first start: no DidUdiv record with DateVersions first" >&2; exit 1; }
grep -q 'ballLockArr\\":\\"True,False' "$tmp/sky_prefs.json" \
  || { echo "first start: the first ball is not owned" >&2; exit 1; }

# The Fennling launcher comes up without errors; the MarshDasher launcher's DidUdiv
# button leads to the DidUdiv main screen.
echo '{"wait_widget": "My_UI_Main/Modes/Btn_TesselBall", "timeout": 5}' > "$tmp/fenn.jsonl"
"$game" --headless --product Fennling --set isOpenAd=false --data-dir "$tmp/fenn" \
  --script "$tmp/fenn.jsonl" --frames 30 --log-file "$tmp/fenn.log"
! grep -q '^\[error\]' "$tmp/fenn.log" || { echo "Fennling launcher:" >&2; grep '^\[error\]' "$tmp/fenn.log" >&2; exit 1; }
cat > "$tmp/launcher.jsonl" <<'STEPS'
{"wait_widget": "My_UI_Main/AllActiveMode/Btn_DidUdiv", "timeout": 5}
{"tap": "My_UI_Main/AllActiveMode/Btn_DidUdiv"}
{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}
{"quit": true}
STEPS
"$game" --headless --set isOpenAd=false --data-dir "$tmp/launcher" --script "$tmp/launcher.jsonl" --seconds 20

# The flows of single screens and levels, one script each: scripts/e2e/<flow>.sh GAME
for flow in "$(dirname "$0")"/e2e/*.sh; do
  [ -e "$flow" ] || continue
  echo "end-to-end: $(basename "$flow" .sh)"
  bash "$flow" "$game"
done

echo "end-to-end checks passed"
