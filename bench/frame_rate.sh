#!/usr/bin/env bash
# Frame rate of the real game in a window: the DidUdiv main screen over its level at
# 540x960 under Xvfb, Mesa's llvmpipe held to 2 cores (the process pinned to two CPUs,
# LP_NUM_THREADS=2). The first 3 seconds are left out: loading, and the level's first
# frame (about 2.1 s in), which builds its shaders and bakes the sky. Reports frames per
# second from the frame intervals, and the median and p99 of the intervals and of each
# frame's work (input to the frame handed to the screen; its drawing may still run).
# CPUS picks the two CPUs (default 0,1); SCENE another mode's scene, whose main screen is
# measured instead (sceneMain_Water: VozedOvud's).
# Usage: [CPUS=2,3] [SCENE=sceneMain_Water] bench/frame_rate.sh build/bin/rollingball [seconds]
set -euo pipefail
game="$(realpath "$1")"; seconds="${2:-12}"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
command -v xvfb-run > /dev/null || { echo "frame_rate: needs xvfb-run" >&2; exit 1; }

LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c "${CPUS:-0,1}" \
  "$game" --scene "${SCENE:-sceneMain_Sky}" --set isOpenAd=false --seconds "$seconds" --data-dir "$tmp/data" \
  --frame-times "$tmp/frames.txt" 2> "$tmp/game.log" > /dev/null \
  || { echo "frame_rate: the game failed: $(tail -n 3 "$tmp/game.log")" >&2; exit 1; }

awk 'NR > 1 { t += $1; if (t > 3000) { n++; iv[n] = $1; wk[n] = $2; sum += $1 } }
     function pct(a, p,   i, k, tmp, m) {
       m = 0; for (i in a) tmp[++m] = a[i]
       for (i = 2; i <= m; i++) { k = tmp[i]; j = i - 1; while (j > 0 && tmp[j] > k) { tmp[j + 1] = tmp[j]; j-- } tmp[j + 1] = k }
       return tmp[int((m - 1) * p) + 1]
     }
     END {
       if (n == 0) { print "frame_rate: no frames after the first 3 s"; exit 1 }
       printf "frames %d, %.1f fps; interval median %.2f ms, p99 %.2f ms; work median %.2f ms, p99 %.2f ms\n",
              n, 1000 * n / sum, pct(iv, 0.5), pct(iv, 0.99), pct(wk, 0.5), pct(wk, 0.99)
     }' "$tmp/frames.txt"
