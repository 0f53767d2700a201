#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in ./build-fuzz and runs each for
# SECONDS from its seeds in fuzz/corpus/<target>/, JOBS targets at a time (default: the
# number of cores). What a run finds stays in build-fuzz/corpus/; crashing inputs go to
# build-fuzz/artifacts/. Logs go to $FUZZ_LOG_DIR (default build-fuzz/logs), one per
# target. Non-zero exit when a target crashed, leaked or timed out. Names after JOBS
# pick targets (with or without the fuzz_ prefix); none means all of them.
#   scripts/fuzz.sh 3600 6
#   scripts/fuzz.sh 600 2 csv fuzz_font
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}"
jobs="${2:-$(nproc)}"
shift $(( $# < 2 ? $# : 2 ))
out="$PWD/build-fuzz"
logs="${FUZZ_LOG_DIR:-$out/logs}"
if [ ! -f "$out/build.ninja" ]; then
  cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER=clang -DRB_FUZZ=ON -DRB_BUILD_TESTS=OFF -DRB_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" > /dev/null
fi
cmake --build "$out" -j "$(nproc)" --target fuzz_targets
mkdir -p "$logs" "$out/artifacts"

run_one() {
  local target="$1" seconds="$2" out="$3" logs="$4"
  mkdir -p "$out/corpus/$target"
  # No leak check: the SDL and SDL_ttf the targets load keep their allocations. The
  # targets' own output (every refused input logs its error) is dropped; libFuzzer's
  # and the sanitizers' reports still reach the log.
  # Undefined behaviour stops the run and leaves its input, as a crash does (but for
  # the library cases listed in fuzz/ubsan.supp).
  if UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/fuzz/ubsan.supp" "$out/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -close_fd_mask=3 \
       -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
       "$out/corpus/$target" "fuzz/corpus/$target" > "$logs/$target.log" 2>&1; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$target.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "$target: FAILED, see $logs/$target.log"
    return 1
  fi
}
export -f run_one
targets() {
  if [ "$#" -eq 0 ]; then
    find "$out/bin" -maxdepth 1 -name 'fuzz_*' -type f -printf '%f\n' | sort
    return
  fi
  local name
  for name in "$@"; do
    name="fuzz_${name#fuzz_}"
    [ -x "$out/bin/$name" ] || { echo "scripts/fuzz.sh: no fuzz target \"$name\" in $out/bin" >&2; exit 2; }
    echo "$name"
  done
}
names="$(targets "$@")"
status=0
printf '%s\n' "$names" \
  | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out" "$logs" || status=1
[ "$status" -eq 0 ] && echo "fuzzing found nothing"
exit "$status"
