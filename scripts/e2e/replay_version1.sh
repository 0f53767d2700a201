#!/usr/bin/env bash
# A recording made before keys and the pad steered (version 1) still replays as it was
# recorded: fixtures/level1_keys_v1.rec holds level 1 with Up held for 75 frames, Escape
# and A pressed, a drag and the autopilot's win. Its replay stores the same record and
# logs the same lines as the build it was made with. Read as version 2, the same frames
# steer and pause: the version is what keeps the old reading.
set -euo pipefail
game="$1"
flow=replay_version1
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"
fixture="$(dirname "$0")/fixtures/level1_keys_v1"

replay() {  # replay NAME RECORDING: its log in $tmp/NAME.log, its store in $tmp/NAME.json
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/$1" --replay "$2" \
    --log-file "$tmp/$1.log" --dump-prefs > "$tmp/$1.json" 2> "$tmp/$1.err" \
    || fail "$1: the replay exited with status $?: $(tail -n 3 "$tmp/$1.err")"
}
replay v1 "$fixture.rec"
[ "$(record "$tmp/v1.json")" = "$(cat "$fixture.record")" ] \
  || fail "the version 1 replay stored $(record "$tmp/v1.json"), recorded: $(cat "$fixture.record")"
diff -u "$fixture.log" "$tmp/v1.log" > "$tmp/log.diff" || fail "the version 1 replay logged otherwise: $(head -n 12 "$tmp/log.diff")"

sed '1s/"rollingball-recording":1/"rollingball-recording":2/' "$fixture.rec" > "$tmp/as_v2.rec"
replay v2 "$tmp/as_v2.rec"
grep -q 'run paused' "$tmp/v2.log" || fail "read as version 2, Escape did not pause the run"
echo "$flow: the version 1 recording replayed to its record and log"
