#!/usr/bin/env bash
# The settings screen, opened from the main screen: switching music off stores isMusic
# false and mutes the music channel at once (the screen logs what the sound manager's
# channels do after each switch); the next start switches it back on.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "settings: $*" >&2; exit 1; }

toggle_music() {  # toggle_music NAME LOG-LINE: tap the music switch once, then close
  cat > "$tmp/$1.jsonl" <<STEPS
{"wait_widget": "UI_Main/Btn_Set", "timeout": 10}
{"tap": "UI_Main/Btn_Set"}
{"wait_widget": "UI_Set/Image_Bg/Btn_music", "timeout": 5}
{"tap": "UI_Set/Image_Bg/Btn_music"}
{"wait_log": "$2", "timeout": 5}
{"tap": "UI_Set/Image_Bg/Btn_close"}
{"wait_widget": "UI_Main/Btn_Set", "timeout": 5}
{"quit": true}
STEPS
  "$game" --headless --scene sceneMain_Sky --set isOpenAd=false --data-dir "$tmp/data" \
    --script "$tmp/$1.jsonl" --seconds 30 --log-file "$tmp/$1.log" --dump-prefs > "$tmp/$1.json" \
    || fail "$1: the game stopped with status $?"
}

toggle_music off "UI_Set: music muted, sound on"
grep -qF '\"isMusic\":false,\"isSound\":true,' "$tmp/off.json" || fail "music off: isMusic is not stored false"
toggle_music on "UI_Set: music on, sound on"
grep -qF '\"isMusic\":true,\"isSound\":true,' "$tmp/on.json" || fail "music on again: isMusic is not stored true"
! grep -q '^\[error\]' "$tmp/off.log" "$tmp/on.log" || fail "errors in the log: $(grep -h '^\[error\]' "$tmp"/*.log)"
echo "settings: music switch stored and applied"
