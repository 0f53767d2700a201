#!/usr/bin/env bash
# VozedOvud's menu, entered from the MarshDasher launcher. With 10,000 coins in the
# "Brookrun" record the shop buys the first coin-priced ball (unlock_type 1): it is
# owned, in use and paid for. The settings screen's music switch stores isMusic false
# and mutes the music channel at once; the next start keeps it off. No error line in
# any log.
set -euo pipefail
game="$1"
flow=vozedovud_menu
save_key=Brookrun
start=(--product MarshDasher)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

screens="$(dirname "$game")/content/Resources/VozedOvud/UGUI/UI_Prefabs"
if [ ! -f "$screens/UI_Main.prefab.json" ]; then
  echo "$flow: skipped, this build has no VozedOvud main screen"
  exit 0
fi
balls="$(dirname "$game")/content/Resources/VozedOvud/Excels/balls_Water.csv"
read -r row price < <(first_coin_ball "$balls" 1)
[ -n "${row:-}" ] || fail "no coin-priced ball after row 0 in $balls"

menu() {  # menu STEP...: the VozedOvud main screen, the steps, back on it, quit
  printf '%s\n' '{"wait_widget": "My_UI_Main/AllActiveMode/Btn_VozedOvud", "timeout": 5}' \
    '{"tap": "My_UI_Main/AllActiveMode/Btn_VozedOvud"}' "$MAIN_SCREEN" "$@" "$MAIN_SCREEN" \
    '{"wait": 0.5}' '{"quit": true}'
}
menu > "$tmp/enter.jsonl"
play data "$tmp/enter.jsonl"
seed data Coin 10000

mapfile -t buy < <(shop_buy_steps "$row")
menu '{"tap": "UI_Main/Btn_skin"}' "${buy[@]}" '{"tap": "UI_Shop/Btn_return"}' > "$tmp/buy.jsonl"
play data "$tmp/buy.jsonl" --dump-prefs > "$tmp/bought.json"
bought="$(record "$tmp/bought.json")"
[ -n "$bought" ] || fail "no Brookrun record in the store"
expect_bought "$bought" "$row" "$price"

menu '{"tap": "UI_Main/Btn_Set"}' '{"wait_widget": "UI_Set/Image_Bg/Btn_music", "timeout": 5}' \
  '{"tap": "UI_Set/Image_Bg/Btn_music"}' '{"wait_log": "UI_Set: music muted, sound on", "timeout": 5}' \
  '{"tap": "UI_Set/Image_Bg/Btn_close"}' > "$tmp/music.jsonl"
play data "$tmp/music.jsonl" --dump-prefs > "$tmp/music.json"
expect_field "music off" isMusic "$(record "$tmp/music.json")" false
expect_field "music off" isSound "$(record "$tmp/music.json")" true
play data "$tmp/enter.jsonl" --dump-prefs > "$tmp/again.json"
expect_field "the next start" isMusic "$(record "$tmp/again.json")" false
echo "$flow: bought ball $row for $price coins; music off stored"
