#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Non-zero exit on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The layers first: a folder including one it does not declare fails fast.
./scripts/check-layers.pl src
./scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
./scripts/end-to-end.sh build/bin/rollingball
# Every authored level must be won by the autopilot.
levels_data="$(mktemp -d)"
build/bin/rollingball --headless --check-levels DidUdiv --data-dir "$levels_data" 2> /dev/null
build/bin/rollingball --headless --check-levels Tessel --data-dir "$levels_data" 2> /dev/null
build/bin/rollingball --headless --check-levels VozedOvud --data-dir "$levels_data" 2> /dev/null
rm -rf "$levels_data"
echo "all tests passed"
