# Shared by the adverts_<target>.sh flows (sourced, not a flow itself): DidUdiv with
# adverts on, entered from the MarshDasher launcher on one runtime target, the script
# steps of the three runs (the screens of the menu, a won level, a lost one) and the
# advert trace of a run's log.
# Needs: $game, $tmp, $flow, $target (debug | android | wechat).
source "$(dirname "${BASH_SOURCE[0]}")/flow.bash"

advert_play() {  # advert_play NAME DATA-NAME SCRIPT-FILE [more options]: log $tmp/NAME.log, store $tmp/NAME.json
  local name="$1" data="$2" script="$3" status=0; shift 3
  "$game" --headless --target "$target" --data-dir "$tmp/$data" --script "$script" --seconds 300 \
    --log-file "$tmp/$name.log" --dump-prefs "$@" > "$tmp/$name.json" 2> /dev/null || status=$?
  [ "$status" -eq 0 ] || fail "$name: the game exited with status $status ($(grep -m1 '^\[error\]' "$tmp/$name.log"))"
  ! grep -q '^\[error\]' "$tmp/$name.log" || fail "$name: $(grep -m1 '^\[error\]' "$tmp/$name.log")"
}

# The run's advert requests as the manager logs them, the level reports, and what each
# target does with them (bridge calls, host-platform calls, preview views), one token a
# line. Refresh timers go straight to the agents and leave no manager line.
advert_trace() {  # advert_trace NAME
  sed -nE \
    -e 's/^\[info\] \[NxCommon\]:展示Banner广告 #location=([0-9]+)$/banner \1/p' \
    -e 's/^\[info\] \[NxCommon\]:隐藏Banner广告$/hide-banner/p' \
    -e 's/^\[info\] \[NxCommon\]:当前位置不显示Banner！$/banner-off/p' \
    -e 's/^\[info\] \[NxCommon\]:展示插屏广告 #location=([0-9]+)$/interstitial \1/p' \
    -e 's/^\[info\] \[NxCommon\]:展示激励视频广告$/video/p' \
    -e 's/^\[info\] \[NxCommon\]:显示原生模版广告$/custom/p' \
    -e 's/^\[info\] \[NxCommon\]:隐藏原生模版广告$/hide-custom/p' \
    -e 's/^\[info\] \[NxCommon\]:关卡上报：#levelStatus=([a-z]+) #level=([0-9]+).*/report \1 \2/p' \
    -e 's/^\[info\] \[NxCommon\]:\[createNativeIntersitial\]$/preview-interstitial/p' \
    -e 's/^\[info\] \[NxCommon\]:NativeIntersititialAd btnName >>>BtnClose$/preview-closed/p' \
    -e 's/^\[info\] aa\.b\.c\.a\.(showBanner)\("\{"location":([0-9]+),"isTimeRefresh":false.*/bridge \1 \2/p' \
    -e 's/^\[info\] aa\.b\.c\.a\.(eventLevel)\(([0-9]+), "([a-z]+)"\)$/bridge \1 \2 \3/p' \
    -e 's/^\[info\] aa\.b\.c\.a\.(hideBanner|showInterstitial|showFullScreenVideo|showVideo)\(.*/bridge \1/p' \
    -e 's/^\[info\] host platform: RewardedVideoAd\.Show$/host video/p' \
    -e 's/^\[info\] \[NxCommon\]:reward videoAd close:(True|False)$/host video watched \1/p' \
    -e 's/^\[info\] \[NxCommon\]:Wechat showBannerTimerTask id=.*/host banner/p' \
    "$tmp/$1.log"
}
expect_trace() {  # expect_trace NAME < EXPECTED-TOKENS
  advert_trace "$1" > "$tmp/$1.trace"
  diff - "$tmp/$1.trace" > "$tmp/$1.diff" \
    || fail "$1: advert trace differs (< expected, > logged): $(tr '\n' ' ' < "$tmp/$1.diff")"
}
expect_log() {  # expect_log NAME TEXT [COUNT]: lines holding TEXT, COUNT of them (default: some)
  local got; got="$(grep -cF -- "$2" "$tmp/$1.log" || true)"
  if [ -z "${3:-}" ]; then
    [ "$got" -gt 0 ] || fail "$1: no log line holds '$2'"
  else
    [ "$got" -eq "$3" ] || fail "$1: $got log lines hold '$2', expected $3"
  fi
}

# Script steps. A tap waits for its widget and then a few frames, so that the
# screen's start (which may move its panel, the "oppo" shift) has run.
tap() { printf '{"wait_widget": "%s", "timeout": %s}\n{"wait": 0.05}\n{"tap": "%s"}\n' "$1" "${2:-10}" "$1"; }
step() { [ $# -eq 0 ] || printf '%s\n' "$@"; }

# BEFORE_ENTER: steps before the mode is picked (the host platform waits for server
# init there, as a player at the launcher would).
enter_didudiv() {
  step "${BEFORE_ENTER[@]}"
  tap My_UI_Main/AllActiveMode/Btn_DidUdiv
  step "$MAIN_SCREEN"
}
# BEFORE_VIDEO: steps before the first rewarded video (the host platform loads its
# advert after server init).
menu_steps() {  # the coin grant with a video, settings, the wheel (free and video spin), the shop with a video
  enter_didudiv
  tap UI_Main/Btn_addCoin
  step "${BEFORE_VIDEO[@]}"
  tap UI_AddCoin/Bg/Btn_videoGet
  step '{"wait": 3}'
  tap UI_AddCoin/Bg/Btn_close
  tap UI_Main/Btn_Set
  tap UI_Set/Image_Bg/Btn_close
  tap UI_Main/Btn_lottery
  tap UI_Turntable/Btn_start
  step '{"wait": 1}'
  tap UI_Turntable/Btn_start 15
  step '{"wait": 1}'
  tap UI_Turntable/Btn_close 15
  tap UI_Main/Btn_skin
  # Row 3 of the ball table is got by a video.
  for _ in 1 2 3; do tap UI_Shop/Btn_next; done
  tap UI_Shop/Btn_videoGet
  step '{"wait": 2}'
  tap UI_Shop/Btn_return
  step "$MAIN_SCREEN" '{"wait": 0.5}' '{"quit": true}'
}
# AFTER_RESULT: steps before the win or lose screen's video button is tapped (the
# debug target's preview interstitial covers the screen until it is closed).
win_steps() {  # pause and continue, the autopilot wins, the coins multiplied by a video
  enter_didudiv
  step "$START_DRAG"
  tap UI_Game/Btn_pause
  tap UI_Pause/Bg/Btn_continueGame
  step '{"wait_widget": "UI_Game/Btn_pause", "timeout": 5}' '{"autopilot": true}' "${AFTER_RESULT[@]}"
  tap UI_GameWin/Btn_VideoGet 120
  step "$MAIN_SCREEN" '{"wait": 0.5}' '{"quit": true}'
}
lose_steps() {  # two falls without a spare ball lose the level, a video revives
  enter_didudiv
  step '{"autopilot": true}' "$START_DRAG" '{"wait": 1}' '{"autopilot": false}'
  for fall in 1 2; do
    for _ in $(seq 12); do step '{"drag": [[100, 700], [1000, 700]], "seconds": 0.5}'; done
    [ "$fall" = 2 ] || step '{"wait": 3}'
  done
  step "${AFTER_RESULT[@]}"
  tap UI_GameLose/Btn_VideoGet 20
  step '{"wait_widget": "UI_Game/Btn_pause", "timeout": 10}' '{"wait": 0.5}' '{"quit": true}'
}
BEFORE_ENTER=()
BEFORE_VIDEO=()
AFTER_RESULT=()
