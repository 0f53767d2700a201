#!/usr/bin/env bash
# Whole-process figure: from the tap on the Fennling launcher's Tessel button to Tessel's
# main screen, headless, including the counted preload of its pages. Each run is timed
# twice, once entering Tessel and once quitting at the launcher; the figure is the
# difference of the medians (process start, launcher and teardown cancel out).
# Usage: bench/tessel_entry.sh build/bin/rollingball [runs]
set -euo pipefail
game="$1"; runs="${2:-20}"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
launcher='{"wait_widget": "My_UI_Main/Modes/Btn_TesselBall", "timeout": 10}'
printf '%s\n' "$launcher" '{"quit": true}' > "$tmp/launcher.jsonl"
printf '%s\n' "$launcher" '{"tap": "My_UI_Main/Modes/Btn_TesselBall"}' \
  '{"wait_widget": "UI_Main/Btn_shop", "timeout": 20}' '{"quit": true}' > "$tmp/enter.jsonl"
median_us() {  # median_us SCRIPT: median wall time of $runs runs, each on a fresh store
  local times=() i start end
  for i in $(seq "$runs"); do
    rm -rf "$tmp/data"
    start=$(date +%s%N)
    "$game" --headless --product Fennling --set isOpenAd=false --data-dir "$tmp/data" --script "$1" > /dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "${sorted[runs / 2]}"
}
base=$(median_us "$tmp/launcher.jsonl")
entered=$(median_us "$tmp/enter.jsonl")
echo "launcher alone: median $base us; launcher, tap and Tessel's main screen: median $entered us"
echo "tap Tessel to its main screen over $runs runs: $(( (entered - base) / 1000 )) ms"
