#!/usr/bin/env bash
# The settings screen, opened from the main screen: switching music off stores isMusic
# false and mutes the music channel at once (the screen logs what the sound manager's
# channels do after each switch); the next start switches it back on.
set -euo pipefail
game="$1"
flow=settings
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

toggle_music() {  # toggle_music LOG-LINE: tap the music switch once, then close
  cat > "$tmp/toggle.jsonl" <<STEPS
{"wait_widget": "UI_Main/Btn_Set", "timeout": 10}
{"tap": "UI_Main/Btn_Set"}
{"wait_widget": "UI_Set/Image_Bg/Btn_music", "timeout": 5}
{"tap": "UI_Set/Image_Bg/Btn_music"}
{"wait_log": "$1", "timeout": 5}
{"tap": "UI_Set/Image_Bg/Btn_close"}
{"wait_widget": "UI_Main/Btn_Set", "timeout": 5}
{"quit": true}
STEPS
  play data "$tmp/toggle.jsonl" --dump-prefs > "$tmp/prefs.json"
  record "$tmp/prefs.json"
}

off="$(toggle_music "UI_Set: music muted, sound on")"
expect_field "music off" isMusic "$off" false
expect_field "music off" isSound "$off" true
on="$(toggle_music "UI_Set: music on, sound on")"
expect_field "music on again" isMusic "$on" true
echo "settings: music switch stored and applied"
