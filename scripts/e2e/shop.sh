#!/usr/bin/env bash
# Shop: with 10,000 coins in the DidUdiv record, buying the first coin-priced ball
# after row 0 makes it owned and the ball in use, and takes its price.
set -euo pipefail
game="$1"
flow=shop
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/flow.bash"

# The first row after row 0 priced in coins (unlock_type 0), and its price.
read -r row price < <(awk -F, 'NR > 2 && $1 > 0 && $4 == 0 { print $1, $5; exit }' "$BALLS_CSV")
[ -n "${row:-}" ] || fail "no coin-priced ball after row 0 in $BALLS_CSV"

first_start data
seed data Coin 10000
{
  echo "$MAIN_SCREEN"
  echo '{"tap": "UI_Main/Btn_skin"}'
  echo '{"wait_widget": "UI_Shop/Btn_next", "timeout": 5}'
  for _ in $(seq "$row"); do echo '{"tap": "UI_Shop/Btn_next"}'; done
  echo '{"wait_widget": "UI_Shop/Btn_coinGet", "timeout": 5}'
  echo '{"tap": "UI_Shop/Btn_coinGet"}'
  echo '{"wait": 0.5}'
  echo '{"quit": true}'
} > "$tmp/buy.jsonl"
play data "$tmp/buy.jsonl" --dump-prefs > "$tmp/prefs.json"

record="$(record "$tmp/prefs.json")"
[ -n "$record" ] || fail "no DidUdiv record in the store"
expect_field "bought" Coin "$record" "$((10000 - price))"
expect_field "bought" ballIndex "$record" "$row"
owned="$(field ballLockArr "$record" | cut -d, -f"$((row + 1))")"
[ "$owned" = "True" ] || fail "ball $row is '$owned' in ballLockArr, expected True"
echo "shop: bought ball $row for $price coins"
