#!/usr/bin/env bash
# Adverts on the editor/debug target (the shipped "test" section: no interstitial
# switch on, the SDK log kept after server init). From the MarshDasher launcher into
# DidUdiv: every screen of the menu asks for its banner and the ones that grant
# something for a video get it at once; a level reports its start (again after a
# pause), its win and its loss, each end with an interstitial at position 6 that shows
# as a preview view covering the result screen until closed. A headless run is not the
# desktop editor, so the launcher shows no home adverts.
set -euo pipefail
game="$1"
flow=adverts_debug
target=debug
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/adverts.bash"

AFTER_RESULT=("$(tap 'NativeIntersititialAd(Clone)/Card/BtnClose' 120)")
menu_steps > "$tmp/menu.jsonl"
win_steps > "$tmp/win.jsonl"
lose_steps > "$tmp/lose.jsonl"

advert_play menu menu "$tmp/menu.jsonl"
expect_log menu "[NxCommon]:当前平台为：编辑器"
expect_log menu "My_UI_Main: 组件初始化成功：开始展示广告！" 1
expect_trace menu <<'TRACE'
hide-banner
banner 1
hide-banner
banner 8
video
hide-banner
banner 1
hide-banner
banner 7
hide-banner
banner 1
hide-banner
banner 2
video
hide-custom
hide-custom
hide-banner
banner 3
video
hide-banner
banner 1
hide-custom
hide-custom
TRACE
menu="$(record "$tmp/menu.json")"
coins="$(field Coin "$menu")"
# 500 for the coin video, 30 to 200 for each of the two spins.
[ "$coins" -ge 560 ] && [ "$coins" -le 900 ] || fail "menu: Coin is $coins, expected 500 plus two wheel prizes"
expect_field "menu" OutTurntableNum "$menu" 2
expect_field "menu" NoVideoNum "$menu" 1
[ "$(field ballLockArr "$menu" | cut -d, -f4)" = True ] || fail "menu: the shop's video did not unlock ball 3"

advert_play win win "$tmp/win.jsonl"
expect_trace win <<'TRACE'
hide-banner
banner 1
hide-custom
hide-custom
report start 1
hide-banner
banner 4
custom
custom
hide-custom
hide-custom
hide-banner
banner 5
report start 1
hide-banner
banner 4
custom
custom
hide-custom
hide-custom
report complete 1
interstitial 6
preview-interstitial
hide-banner
banner 6
custom
custom
preview-closed
video
hide-custom
hide-custom
hide-banner
banner 1
hide-custom
hide-custom
TRACE
win="$(record "$tmp/win.json")"
expect_field "win" OutLevel "$win" 2
[ "$(field Coin "$win")" -ge 100 ] || fail "win: Coin is $(field Coin "$win"), expected the level's 50 multiplied by the video"

advert_play lose lose "$tmp/lose.jsonl"
expect_trace lose <<'TRACE'
hide-banner
banner 1
hide-custom
hide-custom
report start 1
hide-banner
banner 4
custom
custom
report fail 1
interstitial 6
preview-interstitial
hide-banner
banner 6
preview-closed
video
hide-custom
hide-custom
TRACE
# The revive refills five spare balls; the respawn spends one.
expect_field "lose" BallNum "$(record "$tmp/lose.json")" 4
echo "$flow: banners of every screen, videos granted at once, level reports and the level-end interstitial preview"
