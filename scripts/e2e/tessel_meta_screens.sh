#!/usr/bin/env bash
# Tessel's screens around the runs, entered from the Fennling launcher on a record
# seeded with coins: the shop buys the first coin-priced ball after row 0; the wheel's
# first spin of the day is free and stores its prize; the sky switch shows the next sky
# and saves it; the settings switch music off and save it; a level won holding 3 keys
# opens the chests, three open (coins, never a ball in Tessel) and closing goes on to
# the win screen. No error line in any log.
set -euo pipefail
game="$1"
flow=tessel_meta_screens
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/tessel.bash"

read -r row price < <(first_coin_ball "$TESSEL_BALLS_CSV")
[ -n "${row:-}" ] || fail "no coin-priced ball after row 0 in $TESSEL_BALLS_CSV"
tessel_first_start data
seed data Coin 10000

{
  echo "$ENTER_TESSEL"
  echo '{"tap": "UI_Main/Btn_shop"}'
  shop_buy_steps "$row"
  echo '{"tap": "UI_Shop/Btn_return"}'
  echo '{"wait_widget": "UI_Main/Btn_shop", "timeout": 5}'
  echo '{"quit": true}'
} > "$tmp/shop.jsonl"
play data "$tmp/shop.jsonl" --dump-prefs > "$tmp/shop.json"
bought="$(record "$tmp/shop.json")"
expect_bought "$bought" "$row" "$price"

cat > "$tmp/wheel.jsonl" <<STEPS
$ENTER_TESSEL
{"tap": "UI_Main/Btn_lottery"}
{"wait_widget": "UI_Turntable/Btn_start", "timeout": 5}
{"tap": "UI_Turntable/Btn_start"}
{"wait": 1}
{"wait_widget": "UI_Turntable/Btn_close", "timeout": 15}
{"tap": "UI_Turntable/Btn_close"}
{"wait_widget": "UI_Main/Btn_shop", "timeout": 5}
{"quit": true}
STEPS
play data "$tmp/wheel.jsonl" --dump-prefs > "$tmp/wheel.json"
spun="$(record "$tmp/wheel.json")"
expect_field "free spin" NoVideoNum "$spun" 1
expect_field "free spin" OutTurntableNum "$spun" 1
# A prize of coins, a ball or a sky: something besides the counters changed.
[ "$(field Coin "$spun")/$(field ballLockArr "$spun")/$(field skyBoxLockArr "$spun")" != \
  "$(field Coin "$bought")/$(field ballLockArr "$bought")/$(field skyBoxLockArr "$bought")" ] \
  || fail "free spin: no prize stored"

cat > "$tmp/sky_music.jsonl" <<STEPS
$ENTER_TESSEL
{"wait": 0.5}
{"screenshot": "$tmp/sky0.png"}
{"tap": "UI_Main/Btn_switchSky"}
{"wait": 0.5}
{"screenshot": "$tmp/sky1.png"}
{"tap": "UI_Main/Btn_Set"}
{"wait_widget": "UI_Set/Image_Bg/Btn_music", "timeout": 5}
{"tap": "UI_Set/Image_Bg/Btn_music"}
{"wait": 0.5}
{"tap": "UI_Set/Image_Bg/Btn_close"}
{"wait_widget": "UI_Main/Btn_Set", "timeout": 5}
{"quit": true}
STEPS
play data "$tmp/sky_music.jsonl" --dump-prefs > "$tmp/sky_music.json"
switched="$(record "$tmp/sky_music.json")"
expect_field "sky switched" skyboxIndex "$switched" "$(( $(field skyboxIndex "$spun") + 1 ))"
# Points of open sky (coins spin and stars twinkle elsewhere): most change with the sky.
changed=0
for point in "300 120" "250 110" "60 190" "500 200" "120 140" "420 130"; do
  # shellcheck disable=SC2086
  [ "$(perl "$(dirname "$0")/png_pixel.pl" "$tmp/sky0.png" $point)" = "$(perl "$(dirname "$0")/png_pixel.pl" "$tmp/sky1.png" $point)" ] \
    || changed=$((changed + 1))
done
[ "$changed" -ge 4 ] || fail "sky switched: $changed of 6 points of the sky changed colour"
expect_field "music off" isMusic "$switched" false
expect_field "music off" isSound "$switched" true

tessel_first_start chests --dump-prefs > "$tmp/chests_first.json"
seed chests Key 3
printf '%s\n' "$ENTER_TESSEL" "$START_RUN" '{"autopilot": true}' \
  '{"wait_widget": "UI_OpenBox/BoxBg/Root_box/Box0", "timeout": 120}' '{"tap": "UI_OpenBox/BoxBg/Root_box/Box0"}' \
  '{"tap": "UI_OpenBox/BoxBg/Root_box/Box4"}' '{"tap": "UI_OpenBox/BoxBg/Root_box/Box8"}' \
  '{"wait_widget": "UI_OpenBox/Btn_close", "timeout": 10}' '{"tap": "UI_OpenBox/Btn_close"}' \
  '{"wait_widget": "UI_GameWin/Btn_Close", "timeout": 5}' '{"quit": true}' > "$tmp/chests.jsonl"
play chests "$tmp/chests.jsonl" --dump-prefs > "$tmp/chests.json"
opened="$(record "$tmp/chests.json")"
expect_field "chests opened" Key "$opened" 0
expect_field "chests opened" ballLockArr "$opened" "$(field ballLockArr "$(record "$tmp/chests_first.json")")"
[ "$(field Coin "$opened")" -ge 30 ] || fail "chests opened: $(field Coin "$opened") coins, expected the chests' (10 or more each)"
echo "$flow: bought ball $row for $price coins; the wheel paid; sky $(field skyboxIndex "$switched") shown and saved; music off saved; three chests opened with 3 keys"
