#!/usr/bin/env bash
# End-to-end checks of the built game: runs it headless as a user or a script would.
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

"$game" --help > "$tmp/help.txt"
grep -q -- "--headless" "$tmp/help.txt"
"$game" --headless --scene Empty --frames 10 --data-dir "$tmp/data"
status=0; "$game" --no-such-option > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "unknown option: expected status 2, got $status" >&2; exit 1; }
status=0; "$game" --headless --scene NoSuchScene --frames 1 --data-dir "$tmp/data" 2> /dev/null || status=$?
[ "$status" -eq 1 ] || { echo "missing scene: expected status 1, got $status" >&2; exit 1; }
echo "end-to-end checks passed"
