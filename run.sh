#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Without a display
# it says so and plays a short headless demo (scripts/demo.jsonl: from the launcher
# into DidUdiv, where the autopilot plays level 1) that writes a screenshot of the run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/rollingball "$@"
fi
echo "No display found: playing a short headless demo instead."
shot="$PWD/rollingball-demo.png"
build/bin/rollingball --headless --set isOpenAd=false --script scripts/demo.jsonl --data-dir "$(mktemp -d)" \
  --screenshot "$shot" "$@"
echo "Demo finished; screenshot written to $shot"
