#!/usr/bin/env bash
# Whole-process figure: process start to the first frame of an empty scene, headless
# (the process runs one frame and exits: the time includes its teardown). Also says how
# many shared libraries that process loads, since loading them is most of the time.
# Usage: bench/startup.sh build/bin/rollingball [runs]
set -euo pipefail
game="$1"; runs="${2:-20}"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$game" --headless --scene Empty --frames 1 --data-dir "$tmp/d$i" > /dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to first frame over $runs runs: median $(( sorted[runs / 2] )) us, max $(( sorted[runs - 1] )) us"
libraries=$(LD_DEBUG=files "$game" --headless --scene Empty --frames 1 --data-dir "$tmp/libs" 2>&1 > /dev/null |
  grep -c 'generating link map' || true)
echo "shared libraries loaded: $libraries"
