#!/usr/bin/env bash
# Compares two builds of the game with bench/frame_rate.sh, run at the same time on two
# pairs of CPUs (2,3 and 4,5, swapped each round): on a shared virtual machine a single
# run varies by a quarter from one minute to the next, so only runs side by side compare.
# One pair of CPUs may be the slower for hours, so the rounds come in twos (odd counts
# are rounded up): each build gets each pair equally often.
# Usage: bench/frame_rate_ab.sh BINARY_A BINARY_B [rounds] [seconds]
set -euo pipefail
here="$(dirname "$0")"
a="$1"; b="$2"; rounds="${3:-4}"; seconds="${4:-8}"
rounds=$(((rounds + 1) / 2 * 2))
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
for ((i = 1; i <= rounds; i++)); do
  if ((i % 2)); then ca=2,3; cb=4,5; else ca=4,5; cb=2,3; fi
  CPUS=$ca "$here/frame_rate.sh" "$a" "$seconds" > "$tmp/a" &
  CPUS=$cb "$here/frame_rate.sh" "$b" "$seconds" > "$tmp/b"
  wait
  echo "A: $(cat "$tmp/a")"
  echo "B: $(cat "$tmp/b")"
done
