#!/usr/bin/env bash
# The game in a real window (under Xvfb, Mesa's software GL): the main screen, a drag
# starts the level and the autopilot plays on. A capture of the X screen taken during the
# run shows the window drawn (the frames reach the screen, not only the back buffer),
# the run draws frames steadily and ends cleanly without an error line.
set -euo pipefail
game="$(realpath "$1")"
flow=window
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"
for tool in xvfb-run xwd perl; do command -v "$tool" > /dev/null || fail "needs $tool"; done

printf '%s\n' "$MAIN_SCREEN" '{"autopilot": true}' "$START_DRAG" '{"wait": 6}' '{"quit": true}' > "$tmp/run.jsonl"
# The window is 540x960, centred on a 1280x1024 screen; the capture is taken 5 s in.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" --scene sceneMain_Sky --set isOpenAd=false --data-dir "$2/data" --script "$2/run.jsonl" \
    --seconds 30 --frame-times "$2/frames.txt" --log-file "$2/game.log" 2> /dev/null &
  game=$!
  sleep 5
  xwd -root -silent > "$2/screen.xwd" || echo "xwd failed" > "$2/xwd.err"
  wait "$game"' _ "$game" "$tmp" || fail "the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/game.log"))"
[ ! -e "$tmp/xwd.err" ] || fail "could not capture the X screen"
! grep -q '^\[error\]' "$tmp/game.log" || fail "$(grep -m1 '^\[error\]' "$tmp/game.log")"

frames=$(($(wc -l < "$tmp/frames.txt") - 1))
[ "$frames" -ge 60 ] || fail "only $frames frames drawn in the run"

# Distinct colours in the window's part of the capture (a ZPixmap, 24 or 32 bits a pixel):
# a drawn frame has sky, track, ball and buttons; a window never swapped is one colour.
colours=$(perl -e '
  local $/; my $d = <STDIN>;
  my @h = unpack("N25", $d);
  my ($size, $format, $bpp, $line, $ncolours) = @h[0, 2, 11, 12, 19];
  die "not a 24- or 32-bit ZPixmap\n" unless $format == 2 && ($bpp == 24 || $bpp == 32);
  my $pixels = $size + 12 * $ncolours;
  my %seen;
  for (my $y = 40; $y < 980; $y += 8) {
    for (my $x = 380; $x < 900; $x += 8) { $seen{substr($d, $pixels + $y * $line + $bpp / 8 * $x, 3)} = 1 }
  }
  print scalar(keys %seen), "\n";' < "$tmp/screen.xwd") || fail "cannot read the screen capture"
[ "$colours" -ge 50 ] || fail "the window shows $colours colours: no frame reached the screen"
echo "$flow: $frames frames in a window, the screen shows the game ($colours colours sampled)"
