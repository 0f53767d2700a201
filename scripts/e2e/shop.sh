#!/usr/bin/env bash
# Shop: with 10,000 coins in the DidUdiv record, buying the first coin-priced ball
# after row 0 makes it owned and the ball in use, and takes its price.
set -euo pipefail
game="$1"
flow=shop
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

read -r row price < <(first_coin_ball "$BALLS_CSV")
[ -n "${row:-}" ] || fail "no coin-priced ball after row 0 in $BALLS_CSV"

first_start data
seed data Coin 10000
{
  echo "$MAIN_SCREEN"
  echo '{"tap": "UI_Main/Btn_skin"}'
  shop_buy_steps "$row"
  echo '{"quit": true}'
} > "$tmp/buy.jsonl"
play data "$tmp/buy.jsonl" --dump-prefs > "$tmp/prefs.json"

record="$(record "$tmp/prefs.json")"
[ -n "$record" ] || fail "no DidUdiv record in the store"
expect_bought "$record" "$row" "$price"
echo "shop: bought ball $row for $price coins"
