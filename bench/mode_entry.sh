#!/usr/bin/env bash
# Headless time from a launcher's mode button to that mode's main screen (VozedOvud's
# in the MarshDasher launcher, its first frame logging "UI_Main_Ctrl_Water_Start";
# Tessel's in the Fennling launcher, its counted preload included): the median of
# whole runs that tap the button and wait for the main screen, less the median of
# runs that quit at the launcher (start-up and teardown cancel out).
# Usage: [MODE=Tessel] bench/mode_entry.sh build/bin/rollingball [runs]
set -euo pipefail
game="$1"; runs="${2:-15}"
case "${MODE:-VozedOvud}" in
  VozedOvud) product=MarshDasher; button=AllActiveMode/Btn_VozedOvud
    arrived='{"wait_log": "UI_Main_Ctrl_Water_Start", "timeout": 10}' ;;
  Tessel) product=Fennling; button=Modes/Btn_TesselBall
    arrived='{"wait_widget": "UI_Main/Btn_shop", "timeout": 20}' ;;
  *) echo "MODE: VozedOvud or Tessel, not ${MODE}" >&2; exit 2 ;;
esac
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
launcher='{"wait_widget": "My_UI_Main/'"$button"'", "timeout": 10}'
printf '%s\n' "$launcher" '{"quit": true}' > "$tmp/stay.jsonl"
printf '%s\n' "$launcher" '{"tap": "My_UI_Main/'"$button"'"}' "$arrived" '{"quit": true}' > "$tmp/enter.jsonl"
median_us() {  # median_us SCRIPT: median wall time of runs on fresh data folders
  local times=() i start
  for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$game" --headless --product "$product" --set isOpenAd=false --data-dir "$tmp/$(basename "$1")$i" \
      --script "$1" --seconds 30 > /dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}
stay=$(median_us "$tmp/stay.jsonl"); enter=$(median_us "$tmp/enter.jsonl")
echo "${button##*/} to its main screen: $(( (enter - stay) / 1000 )) ms (runs: median $((enter / 1000)) ms entering, $((stay / 1000)) ms staying, over $runs runs)"
