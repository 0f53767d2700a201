# Shared by the flows (sourced, not a flow itself): headless DidUdiv runs on data
# folders of the flow's own, seeding the stored record, and readers of it.
# Needs: $game (the binary), $tmp (the flow's temporary folder), $flow (its name).
# A flow of another mode sets, before sourcing, $save_key (its record's key) and
# $start (an array: how a run starts, instead of DidUdiv's scene).
save_key="${save_key:-_SaveKey}"
[ -n "${start+set}" ] || start=(--scene sceneMain_Sky)
fail() { echo "$flow: $*" >&2; exit 1; }

play() {  # play DATA-NAME SCRIPT-FILE [more options]: adverts off, the log in $tmp/DATA-NAME.log
  local data="$1" script="$2"; shift 2
  "$game" --headless "${start[@]}" --set isOpenAd=false --data-dir "$tmp/$data" \
    --script "$script" --seconds 300 --log-file "$tmp/$data.log" "$@" 2> /dev/null \
    || fail "$data: the game exited with status $? (log: $(grep -m1 '^\[error\]' "$tmp/$data.log"))"
  ! grep -q '^\[error\]' "$tmp/$data.log" || fail "$data: $(grep -m1 '^\[error\]' "$tmp/$data.log")"
}

# Script steps: the main screen up, then a drag on it starts the level.
MAIN_SCREEN='{"wait_widget": "UI_Main/Btn_skin", "timeout": 10}'
START_DRAG='{"drag": [[540, 700], [540, 900]], "seconds": 0.3}'

first_start() {  # first_start DATA-NAME: the first start writes the record, then quits
  printf '%s\n' "$MAIN_SCREEN" '{"quit": true}' > "$tmp/first_start.jsonl"
  play "$1" "$tmp/first_start.jsonl"
}
seed() {  # seed DATA-NAME MEMBER VALUE [MEMBER VALUE ...]: set members of the stored record
  command -v sqlite3 > /dev/null || fail "the sqlite3 command is needed to seed the record"
  local data="$1" set=""; shift
  while [ $# -ge 2 ]; do set="$set, '\$.$1', $2"; shift 2; done
  sqlite3 "$tmp/$data/prefs.db" "UPDATE prefs SET value = json_set(value$set) WHERE key = '$save_key';"
}

# record FILE: the mode's record of a --dump-prefs output (its quotes come escaped).
record() { grep -o "\"$save_key\":\"[^}]*}" "$1" | sed 's/\\"/"/g'; }
# field NAME RECORD: one member's value.
field() { grep -oE "\"$1\":(\"[^\"]*\"|[^,}]*)" <<< "$2" | cut -d: -f2 | tr -d '"'; }
expect_field() {  # expect_field WHAT NAME RECORD EXPECTED
  local got; got="$(field "$2" "$3")"
  [ "$got" = "$4" ] || fail "$1: $2 is '$got', expected $4"
}
# The DidUdiv ball table as built.
BALLS_CSV="$(dirname "$game")/content/Resources/Excels/balls.csv"

# Buying in the shop, from 10,000 coins: the first row after row 0 priced in coins
# (unlock_type 0, or the mode's UNLOCK-TYPE) of a ball table, and its price, as "ROW PRICE".
first_coin_ball() {  # first_coin_ball CSV [UNLOCK-TYPE]
  awk -F, -v coins="${2:-0}" 'NR > 2 && $1 > 0 && $4 == coins { print $1, $5; exit }' "$1"
}
shop_buy_steps() {  # shop_buy_steps ROW: in the open shop, step on to ball ROW and buy it
  echo '{"wait_widget": "UI_Shop/Btn_next", "timeout": 5}'
  for _ in $(seq "$1"); do echo '{"tap": "UI_Shop/Btn_next"}'; done
  echo '{"wait_widget": "UI_Shop/Btn_coinGet", "timeout": 5}'
  echo '{"tap": "UI_Shop/Btn_coinGet"}'
  echo '{"wait": 0.5}'
}
expect_bought() {  # expect_bought RECORD ROW PRICE: ball ROW owned and in use, PRICE taken from 10,000
  expect_field "bought" Coin "$1" "$((10000 - $3))"
  expect_field "bought" ballIndex "$1" "$2"
  local owned; owned="$(field ballLockArr "$1" | cut -d, -f"$(($2 + 1))")"
  [ "$owned" = "True" ] || fail "bought: ball $2 is '$owned' in ballLockArr, expected True"
}
