#!/usr/bin/env bash
# Skin trial: the main screen offers it on the 4th return to it (here from the pause
# screen) while a coin-priced ball is locked, and never before; with every
# coin-priced ball owned it is not offered at all.
set -euo pipefail
game="$1"
flow=skin_trial
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

offer="有未解锁的，打开皮肤试用界面"
all_owned="全部解锁了+++++++++"

# Four runs, each started by a finger swipe (--touch) and left from the pause
# screen; then LAST-STEP (the trial's close button, or a short wait).
returns() {  # returns LAST-STEP
  echo "$MAIN_SCREEN"
  for _ in 1 2 3 4; do
    echo '{"drag": [[540, 700], [540, 1000]], "seconds": 0.3}'
    echo '{"wait_widget": "UI_Game/Btn_pause", "timeout": 5}'
    echo '{"tap": "UI_Game/Btn_pause"}'
    echo '{"wait_widget": "UI_Pause/Bg/Btn_returnMain", "timeout": 5}'
    echo '{"tap": "UI_Pause/Bg/Btn_returnMain"}'
    echo "$MAIN_SCREEN"
  done
  echo "$1"
  echo '{"quit": true}'
}
# How many main screens had started when LINE was logged first; 0: never logged.
mains_before() {
  awk -v line="[info] $2" '/UI_Main_Ctrl_Start$/ { mains++ } $0 == line { print mains; found = 1; exit }
                           END { if (!found) print 0 }' "$tmp/$1.log"
}

# A first start: every ball but row 0 is locked. The offer comes with the 5th main
# screen (the first one plus four returns) and only then.
returns '{"wait_widget": "UI_SkinTrial/Btn_close", "timeout": 5}' > "$tmp/locked.jsonl"
play locked "$tmp/locked.jsonl" --touch
[ "$(mains_before locked "$offer")" = 5 ] \
  || fail "the offer came with main screen $(mains_before locked "$offer"), expected 5"
[ "$(grep -c "$offer" "$tmp/locked.log")" = 1 ] || fail "the trial was offered more than once"

# Every coin-priced ball owned (video, wheel and chest balls do not count): no offer.
first_start owned
locks="$(awk -F, 'NR > 2 { printf "%s%s", sep, ($4 == 0 ? "True" : "False"); sep = "," }' "$BALLS_CSV")"
seed owned ballLockArr "'$locks'"
returns '{"wait": 0.5}' > "$tmp/owned.jsonl"
play owned "$tmp/owned.jsonl" --touch
[ "$(mains_before owned "$offer")" = 0 ] || fail "offered although every coin-priced ball is owned"
[ "$(mains_before owned "$all_owned")" = 5 ] || fail "no '$all_owned' with the 5th main screen"
echo "skin_trial: offered on the 4th return; not offered with every coin-priced ball owned"
