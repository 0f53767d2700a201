#!/usr/bin/env bash
# Adverts on the host mini-game platform: the platform stand-in plays its shipped
# file, the config and report server is gss_stub.pl on 127.0.0.1 (setting sdk.server)
# with a configuration of this flow (every interstitial switch on, the banner of
# position 8 switched off, the SDK log kept). The first start logs in, stores the
# server's uid and loads the configuration; later starts only load it, with the uid.
# Banners, interstitials and custom adverts stop at the switches and logs; rewarded
# videos play on the platform; level reports go to the server. When server init comes
# after the player has left the launcher (a slow login), the launcher's set still
# brings the menu its banner. Without a server the SDK falls back to the local
# "wechat" section, still reaches server init once, and its first-show delay (30 s)
# holds the banners back while videos still play.
set -euo pipefail
game="$1"
flow=adverts_wechat
target=wechat
tmp="$(mktemp -d)"
stub_pid=""
trap '[ -z "$stub_pid" ] || kill "$stub_pid" 2> /dev/null; rm -rf "$tmp"' EXIT
source "$(dirname "$0")/adverts.bash"

cat > "$tmp/gconfig.json" <<'JSON'
{"app_id": "wx-e2e", "version": "9.9.9", "show_log_to_console": true, "first_show_ad_time": 0,
 "interstitial_show_interval_time": 0, "interstitial_delay_show_time": 0, "native_icon_refresh_time": -1,
 "banner_refresh_time": -1, "interval_time_show_cp": -1, "auto_video_interval": -1, "showPattern": -1,
 "video_pos_id": "adunit-e2e-video", "banner_pos_id": "adunit-e2e-banner",
 "ad_location_configs": [{"location": 8, "show_banner_ad": "false", "show_intersitial_ad": "true"}],
 "isInterstitial_GoldCoins": true, "isInterstitial_Pause": true, "isInterstitial_Set": true,
 "isInterstitial_Shop": true, "isInterstitial_Box": true, "isInterstitial_Turntable": true}
JSON

server_play() {  # server_play NAME DATA-NAME SCRIPT-FILE: a run against a fresh stub; its requests in $tmp/NAME.requests
  rm -f "$tmp/port"
  perl "$(dirname "$0")/gss_stub.pl" "$tmp/gconfig.json" "$tmp/$1.requests" "$tmp/port" 60 &
  stub_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/port" ] && break; sleep 0.02; done
  [ -s "$tmp/port" ] || fail "$1: the stub server did not start"
  advert_play "$@" --set "sdk.server=http://127.0.0.1:$(cat "$tmp/port")"
  kill "$stub_pid"
  wait "$stub_pid" 2> /dev/null || true
  stub_pid=""
  touch "$tmp/$1.requests"
}
expect_requests() {  # expect_requests NAME < EXPECTED-QUERIES: the run's requests, in any order
  sed -E 's/^GET \/gss\?(.*) HTTP\/1\.[01]$/\1/' "$tmp/$1.requests" | sort > "$tmp/$1.got"
  sort | diff - "$tmp/$1.got" > "$tmp/$1.rdiff" \
    || fail "$1: server requests differ (< expected, > sent): $(tr '\n' ' ' < "$tmp/$1.rdiff")"
}
expect_login() {  # expect_login NAME: a first start's login report, then dropped from the run's requests
  local login="m=login&device_data=%7B[^&]*&code=desktop-login-code${suffix/uid=4242/uid=0}"
  grep -qE "^GET /gss\\?${login//./\\.} " "$tmp/$1.requests" \
    || fail "$1: no login report with the system information and the login code, uid 0"
  grep -v '^GET /gss?m=login&' "$tmp/$1.requests" > "$tmp/$1.rest" || true
  mv "$tmp/$1.rest" "$tmp/$1.requests"
}
# Requests carry the local section's app_id and version, and the uid the server gave.
suffix="&zez=true&app_id=wx5c9a3e1d2b4f6a70&channel=wechat&device_uid=0&uid=4242&game_version=1.0.0"

# Server init comes over the network: the player is still at the launcher when it
# does, and the platform has loaded its video before the first one is asked for. A
# headless run's seconds pass far faster than the stub's on a loaded machine: wait up to
# just under the SDK's own 60 s deadline.
BEFORE_ENTER_WAIT=('{"wait_log": "My_UI_Main: 组件初始化成功：开始展示广告！", "timeout": 50}')
BEFORE_ENTER=("${BEFORE_ENTER_WAIT[@]}")
BEFORE_VIDEO=('{"wait_log": "reward video OnLoad", "timeout": 5}')
menu_steps > "$tmp/menu.jsonl"
win_steps > "$tmp/win.jsonl"
lose_steps > "$tmp/lose.jsonl"

launcher_set=("banner 1" "host banner" custom custom)
main_banner=(hide-banner "banner 1" "host banner")
watched=(video "host video" "host video watched True")

server_play menu wx "$tmp/menu.jsonl"
expect_log menu "[NxCommon]:当前平台为：微信小游戏"
expect_log menu "[NxCommon]:上报登录成功 result:{\"uid\":4242}" 1
expect_log menu "[NxCommon]:组件初始化成功！" 1
expect_log menu "host platform: CreateRewardedVideoAd(adunit-e2e-video)" 1
expect_login menu
expect_requests menu <<< "m=gconfig$suffix"
step "${launcher_set[@]}" "${main_banner[@]}" \
  "interstitial 7" hide-banner "banner 8" banner-off "${watched[@]}" "${main_banner[@]}" \
  "interstitial 7" hide-banner "banner 7" "host banner" "${main_banner[@]}" \
  "interstitial 3" hide-banner "banner 2" "host banner" "${watched[@]}" \
  hide-custom hide-custom "interstitial 2" hide-banner "banner 3" "host banner" "${watched[@]}" \
  "${main_banner[@]}" hide-custom hide-custom | expect_trace menu
menu="$(record "$tmp/menu.json")"
coins="$(field Coin "$menu")"
[ "$coins" -ge 560 ] && [ "$coins" -le 900 ] || fail "menu: Coin is $coins, expected 500 plus two wheel prizes"
[ "$(field ballLockArr "$menu" | cut -d, -f4)" = True ] || fail "menu: the shop's video did not unlock ball 3"
grep -qF '"st_key_uid":4242' "$tmp/menu.json" || fail "menu: the server's uid is not stored under st_key_uid"

hud=("report start 1" hide-banner "banner 4" "host banner" custom custom)
server_play win wx "$tmp/win.jsonl"
expect_log win "host platform: Login" 0
step "m=gconfig$suffix" "m=rlevel&level_id=1&status=start$suffix" "m=rlevel&level_id=1&status=start$suffix" \
  "m=rlevel&level_id=1&status=complete$suffix" | expect_requests win
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${hud[@]}" hide-custom hide-custom \
  "interstitial 5" hide-banner "banner 5" "host banner" "${hud[@]}" hide-custom hide-custom \
  "report complete 1" "interstitial 6" hide-banner "banner 6" "host banner" custom custom \
  "${watched[@]}" hide-custom hide-custom "${main_banner[@]}" hide-custom hide-custom | expect_trace win
expect_field "win" OutLevel "$(record "$tmp/win.json")" 2

server_play lose lose "$tmp/lose.jsonl"
expect_login lose
step "m=gconfig$suffix" "m=rlevel&level_id=1&status=start$suffix" "m=rlevel&level_id=1&status=fail$suffix" \
  | expect_requests lose
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${hud[@]}" \
  "report fail 1" "interstitial 6" hide-banner "banner 6" "host banner" \
  "${watched[@]}" hide-custom hide-custom | expect_trace lose
expect_field "lose" BallNum "$(record "$tmp/lose.json")" 4

# A slow login: the player is in the menu before server init. The main screen's banner
# is refused then, and the launcher's set, shown at server init, brings it.
cp "$(dirname "$game")/content/Resources/NxConfig/host_platform.json" "$tmp/slow_login.json"
sed -i 's/"login": {"seconds": [0-9.]*/"login": {"seconds": 5/' "$tmp/slow_login.json"
grep -q '"login": {"seconds": 5' "$tmp/slow_login.json" || fail "late: cannot slow the platform's login down"
BEFORE_ENTER=()
{ enter_didudiv; step "${BEFORE_ENTER_WAIT[@]}" '{"wait": 0.5}' '{"quit": true}'; } > "$tmp/late.jsonl"
server_play late late "$tmp/late.jsonl" --set "hostsdk.file=$tmp/slow_login.json"
step "${main_banner[@]:0:2}" "${launcher_set[@]}" hide-custom hide-custom | expect_trace late

# No server: port 1 on the loopback refuses at once. The SDK log after server init is
# kept by the app switch (the local section drops it).
{ enter_didudiv; tap UI_Main/Btn_addCoin; step "${BEFORE_VIDEO[@]}"; tap UI_AddCoin/Bg/Btn_videoGet; step '{"wait": 3}' '{"quit": true}'; } \
  > "$tmp/offline.jsonl"
advert_play offline offline "$tmp/offline.jsonl" --set sdk.server=http://127.0.0.1:1 --set isDirectOpenAdShowLog=true
expect_log offline "[NxCommon]:上报登录失败 result:"
expect_log offline "[NxCommon]:获取配置失败,使用本地配置！result:" 1
expect_log offline "[NxCommon]:组件初始化成功！" 1
expect_log offline "[NxCommon]:验证当前广告显示时间：#showAdTime=30 #interval=0"
# Custom adverts are refused before their log line.
step "banner 1" hide-banner "banner 1" hide-banner "banner 8" "${watched[@]}" hide-custom hide-custom \
  | expect_trace offline
expect_field "offline" Coin "$(record "$tmp/offline.json")" 500
! grep -q 'st_key_uid' "$tmp/offline.json" || fail "offline: a uid was stored without a server"
echo "$flow: login, configuration and level reports on the server, switches and videos on the platform, local fallback without a server"
