#!/usr/bin/env bash
# Whole-process figure: process start to the first frame of an empty scene, headless.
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
