#!/usr/bin/env bash
# Adverts on the Android target: the bridge stand-in plays the publisher's class from a
# file of this flow (every interstitial switch on, no gap between interstitials, no
# banner refresh, the "oppo" channel) and logs every call it gets. From the MarshDasher
# launcher (its Android set: privacy and more-games widgets, floating icon, banner)
# into DidUdiv: each screen's banner and interstitial reach the bridge (the menu's
# screens, pause, win and lose, the skin trial, the key chests), level events go to
# "eventLevel", and a video is granted only when the bridge's result reports it
# watched; a result with another code grants nothing.
set -euo pipefail
game="$1"
flow=adverts_android
target=android
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/adverts.bash"

bridge_file() {  # bridge_file FILE VIDEO-CODE VIDEO-MESSAGE
  cat > "$1" <<JSON
{"localConfig": {"app_id": "android-e2e", "version": "1.0.0", "channel": "oppo", "show_log_to_console": true,
                 "is_more_game": true, "is_privacy": true, "first_show_ad_time": 0,
                 "interstitial_show_interval_time": 0, "interstitial_delay_show_time": 0,
                 "native_icon_refresh_time": 15, "banner_refresh_time": -1, "interval_time_show_cp": -1,
                 "ad_location_configs": [], "auto_video_interval": -1, "showPattern": -1,
                 "isInterstitial_GoldCoins": true, "isInterstitial_Pause": true, "isInterstitial_Set": true,
                 "isInterstitial_Shop": true, "isInterstitial_Box": true, "isInterstitial_Turntable": true},
 "rewardVideo": {"seconds": 1.0, "code": $2, "msg": "$3"},
 "resultObject": "NxUtils"}
JSON
}
bridge_file "$tmp/watched.json" 1 ""
bridge_file "$tmp/closed.json" 0 "closed before the end"
# The privacy widget is part of the Chinese launcher only.
watched=(--set "android.file=$tmp/watched.json" --set language=Chinese)

menu_steps > "$tmp/menu.jsonl"
win_steps > "$tmp/win.jsonl"
lose_steps > "$tmp/lose.jsonl"
{ enter_didudiv; tap UI_Main/Btn_addCoin; tap UI_AddCoin/Bg/Btn_videoGet; step '{"wait": 3}' '{"quit": true}'; } \
  > "$tmp/refused.jsonl"

# The launcher's set, all at server init, which the bridge's configuration makes
# happen inside the SDK's start.
launcher_set=("banner 1" "bridge showBanner 1")
main_banner=(hide-banner "bridge hideBanner" "banner 1" "bridge showBanner 1")
hud=("report start 1" "bridge eventLevel 1 start" hide-banner "bridge hideBanner" "banner 4" "bridge showBanner 4"
     custom custom)

advert_play menu menu "$tmp/menu.jsonl" "${watched[@]}"
expect_log menu "aa.b.c.a.getLocalConfig()" 1
on_launcher="#location=0  #parent=My_UI_Main"
expect_log menu "ShowPrivacyWidget #adParame=adParame: $on_launcher #left=-1 #top=-1 #right=0 #bottom=400 #scale=1"
expect_log menu "showMoreGamesWidget #adParame=adParame: $on_launcher #left=0 #top=900 #right=-1 #bottom=-1 #scale=0.8"
icon='aa.b.c.a.showNativeIcon("{"location":0,"isTimeRefresh":false,"parent":null,"left":0.0,"top":650.0'
first_icon="$(grep -n -m1 -F "$icon" "$tmp/menu.log" | cut -d: -f1)"
first_banner="$(grep -n -m1 -F 'aa.b.c.a.showBanner(' "$tmp/menu.log" | cut -d: -f1)"
[ -n "$first_icon" ] && [ "$first_icon" -lt "$first_banner" ] \
  || fail "menu: no floating icon at left 0, top 650 before the launcher's banner"
expect_log menu 'rewardVideoAdCallBack #code=1 #msg=' 3
step "${launcher_set[@]}" "${main_banner[@]}" \
  "interstitial 7" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 8" "bridge showBanner 8" \
  video "bridge showVideo" "${main_banner[@]}" \
  "interstitial 7" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 7" "bridge showBanner 7" \
  "${main_banner[@]}" \
  "interstitial 3" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 2" "bridge showBanner 2" \
  video "bridge showVideo" \
  hide-custom hide-custom \
  "interstitial 2" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 3" "bridge showBanner 3" \
  video "bridge showVideo" "${main_banner[@]}" hide-custom hide-custom | expect_trace menu
menu="$(record "$tmp/menu.json")"
coins="$(field Coin "$menu")"
[ "$coins" -ge 560 ] && [ "$coins" -le 900 ] || fail "menu: Coin is $coins, expected 500 plus two wheel prizes"
expect_field "menu" OutTurntableNum "$menu" 2
[ "$(field ballLockArr "$menu" | cut -d, -f4)" = True ] || fail "menu: the shop's video did not unlock ball 3"

advert_play win win "$tmp/win.jsonl" "${watched[@]}"
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${hud[@]}" hide-custom hide-custom \
  "interstitial 5" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 5" "bridge showBanner 5" \
  "${hud[@]}" hide-custom hide-custom \
  "report complete 1" "bridge eventLevel 1 complete" "interstitial 6" "bridge showInterstitial" \
  hide-banner "bridge hideBanner" "banner 6" "bridge showBanner 6" custom custom \
  video "bridge showVideo" hide-custom hide-custom "${main_banner[@]}" hide-custom hide-custom | expect_trace win
win="$(record "$tmp/win.json")"
expect_field "win" OutLevel "$win" 2
[ "$(field Coin "$win")" -ge 100 ] || fail "win: Coin is $(field Coin "$win"), expected the level's 50 multiplied by the video"

advert_play lose lose "$tmp/lose.jsonl" "${watched[@]}"
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${hud[@]}" \
  "report fail 1" "bridge eventLevel 1 fail" "interstitial 6" "bridge showInterstitial" \
  hide-banner "bridge hideBanner" "banner 6" "bridge showBanner 6" \
  video "bridge showVideo" hide-custom hide-custom | expect_trace lose
expect_field "lose" BallNum "$(record "$tmp/lose.json")" 4

# Four returns to the menu from the pause screen bring the skin trial, with a video
# for 1000 coins and one for a trial run; it has no banner of its own.
{
  enter_didudiv
  for _ in 1 2 3 4; do
    step "$START_DRAG"
    tap UI_Game/Btn_pause
    tap UI_Pause/Bg/Btn_returnMain
    step "$MAIN_SCREEN"
  done
  tap UI_SkinTrial/Btn_addCoin
  step '{"wait": 4}'
  tap UI_SkinTrial/Btn_skinTrial
  step '{"wait": 2}' '{"quit": true}'
} > "$tmp/trial.jsonl"
advert_play trial trial "$tmp/trial.jsonl" "${watched[@]}"
{
  step "${launcher_set[@]}" "${main_banner[@]}"
  for _ in 1 2 3 4; do
    step hide-custom hide-custom "${hud[@]}" hide-custom hide-custom \
      "interstitial 5" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 5" "bridge showBanner 5" \
      "${main_banner[@]}"
  done
  step video "bridge showVideo" video "bridge showVideo" hide-custom hide-custom
} | expect_trace trial
expect_field "skin trial" Coin "$(record "$tmp/trial.json")" 1000

# A win with 3 keys opens the key chests (banner 4, interstitial 3) instead of the win
# screen, whose level report waits until the chests are closed; a video gives 3 keys.
{ enter_didudiv; step '{"quit": true}'; } > "$tmp/first.jsonl"
advert_play first chests "$tmp/first.jsonl" "${watched[@]}"
seed chests Key 3
{
  enter_didudiv
  step '{"autopilot": true}' "$START_DRAG"
  tap UI_OpenBox/BoxBg/Root_box/Box0 120
  for chest in 4 8; do tap "UI_OpenBox/BoxBg/Root_box/Box$chest"; done
  tap UI_OpenBox/Btn_VideoGet
  step '{"wait_widget": "UI_OpenBox/BoxBg/Root_box/Box1", "timeout": 10}' '{"quit": true}'
} > "$tmp/chests.jsonl"
advert_play chests chests "$tmp/chests.jsonl" "${watched[@]}"
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${hud[@]}" hide-custom hide-custom \
  hide-banner "bridge hideBanner" "banner 4" "bridge showBanner 4" "interstitial 3" "bridge showInterstitial" \
  video "bridge showVideo" | expect_trace chests
expect_field "key chests" Key "$(record "$tmp/chests.json")" 3

# Back to the launcher and into DidUdiv again: the SDK is not started a second time, the
# launcher's set shows again, and the bridge's video result still finds the SDK.
{
  enter_didudiv
  tap UI_Main/Btn_GoMainScene
  enter_didudiv
  tap UI_Main/Btn_addCoin
  tap UI_AddCoin/Bg/Btn_videoGet
  step '{"wait": 3}' '{"quit": true}'
} > "$tmp/again.jsonl"
advert_play again again "$tmp/again.jsonl" "${watched[@]}"
expect_log again "[NxCommon]:Nx广告组件， 版本：1.0.4 init" 1
expect_log again "aa.b.c.a.getLocalConfig()" 1
step "${launcher_set[@]}" "${main_banner[@]}" hide-custom hide-custom "${launcher_set[@]}" "${main_banner[@]}" \
  "interstitial 7" "bridge showInterstitial" hide-banner "bridge hideBanner" "banner 8" "bridge showBanner 8" \
  video "bridge showVideo" hide-custom hide-custom | expect_trace again
expect_field "launcher again" Coin "$(record "$tmp/again.json")" 500

advert_play refused refused "$tmp/refused.jsonl" --set "android.file=$tmp/closed.json"
expect_log refused "aa.b.c.a.showVideo()" 1
expect_log refused "rewardVideoAdCallBack #code=0 #msg=closed before the end" 1
expect_field "refused video" Coin "$(record "$tmp/refused.json")" 0
echo "$flow: launcher set, every screen's bridge calls, eventLevel start/complete/fail, videos granted by the bridge's result only"
